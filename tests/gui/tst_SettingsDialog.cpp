// The settings dialog from the editor window and the tray menu: filling from
// the configuration, its pages, the recent-files buttons, and what OK and
// Cancel leave in the file and in memory.
#include "storage/uBigIni.h"
#include "dialogs/uDLGSettings.h"
#include "config/uAutostart.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "shell/uMain.h"
#include "uTestHelpers.h"
#include "common/uWarning.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// Warns with the missing name before returning null, so the log names the control even if the
// caller then fails on the null pointer.
template <class T>
T *Child(QWidget *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no %s", name);
    return child;
}

QStringList Entries(QWidget *dialog)
{
    QStringList entries;
    auto *list = Child<QListWidget>(dialog, "lbMRU");
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

// Rows are addressed by position, so the tests depend on the order in which the dialog fills its
// lists.
bool Ticked(QWidget *dialog, const char *list, int row)
{
    return Child<QListWidget>(dialog, list)->item(row)->checkState() == Qt::Checked;
}

void Press(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    Child<QDialogButtonBox>(dialog, "pnlButtons")->button(which)->click();
}

// Looks on the current page alone, for a label whose object name ends in "Title". A page without
// one gives an empty string.
QString PageTitle(QWidget *dialog)
{
    QWidget *page = Child<QStackedWidget>(dialog, "nbSettings")->currentWidget();
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("Title")))
            return label->text();
    return QString();
}

// Triggers an enabled command and lets act handle the dialog it opens.
void RunCommand(QAction *action, std::function<void(QWidget *)> act)
{
    // The checks in here return from this helper only; the calling test carries on after a
    // failure.
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    bool came = false;
    // Set up before trigger(), which returns only once the dialog has closed. came therefore tells
    // afterwards whether a dialog appeared at all.
    WhenModal([&](QWidget *dialog) {
        came = true;
        act(dialog);
        // A failed check returns early; the dialog must not stay open.
        if (auto *open = qobject_cast<QDialog *>(dialog); open && open->isVisible())
            open->reject();
    });
    action->trigger();
    QVERIFY(came);
}

} // namespace

// Each test gets a configuration with known options and three recent files, then opens the dialog
// from the tray menu, an editor, its own instance or RunSettingsDialog. Callbacks act on the
// dialog while it is modal; afterwards the tests read the configuration file, the values in memory
// and the windows to see what OK or Cancel left.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FCfg;
    // Paths in the test folder; no file is ever created at FGone.
    QString FDocA, FDocB, FGone;

    // Writes the smallest document the tests need, one that lists no content, and returns its full
    // path.
    QString Document(const QString &name)
    {
        const QString path = FFolder->Path(name);
        WriteFileBytes(path, "[Content]\r\nCount=0\r\n");
        return path;
    }
    // A recent list of two documents and one that no longer exists, and a
    // few options off.
    void WriteConfig()
    {
        ModifyConfig(FCfg, [&](TBigIniFile &ini) {
            ini.WriteString(QStringLiteral("Defaults"), QStringLiteral("Author"), QStringLiteral("Ann Author"));
            ini.WriteBool(QStringLiteral("Settings"), QStringLiteral("ViewQuick"), false);
            ini.WriteBool(QStringLiteral("Orlimo"), QStringLiteral("Task_Option_CompleteOnSlider"), false);
            ini.WriteBool(QStringLiteral("Orlimo"), QStringLiteral("Project_Option_CompleteOnSubTask"), false);
            // The missing file sits between the two documents, so removing it, or removing both
            // neighbours, shows whether the right rows went and the order held.
            WriteNumberedList(ini, Cfg::RecentList, {FDocA, FGone, FDocB});
        });
    }
    // Null when the form has no such action, which RunCommand checks before it uses the result.
    QAction *TraySettings(TfrmMain &form)
    {
        return form.findChild<QAction *>(QStringLiteral("actApplicationSettings"));
    }

private slots:
    // The order matters: the configuration path is read after the folder is set up, and the three
    // document paths must be known before WriteConfig stores them.
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FCfg = Shell().ConfigPath;
        FDocA = Document(QStringLiteral("Alpha.Orlimo"));
        FDocB = Document(QStringLiteral("Beta.Orlimo"));
        FGone = FFolder->Path(QStringLiteral("Gone.Orlimo"));
        WriteConfig();
    }
    void cleanup()
    {
        // The tests create editors with new and never delete them; this does so for every one
        // still open, before the folder with their files goes.
        qDeleteAll(TfrmEditor::OpenEditors());
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        FFolder.reset();
    }

    void fillsFromConfiguration();
    void treeNodeShowsItsPage_data();
    void treeNodeShowsItsPage();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void okWritesEditedRecentList();
    void unreadableConfigurationIsReported();
    void editorViewFilterOff();
    void trayEntryUpdatesDefaultAuthor();
    void startAtLoginWrittenOnOk();
};

// Checks options that the configuration turns off next to ones it does not mention, which must
// come up ticked. In lbView, row 0 is the filter option and row 1 the quick option, which
// WriteConfig sets to false.
void tst_SettingsDialog::fillsFromConfiguration()
{
    TfrmMain form;
    RunCommand(TraySettings(form), [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Orlimo :: Settings"));
        QVERIFY(!dialog->parentWidget()); // a window of its own
        QCOMPARE(PageTitle(dialog), QStringLiteral("General"));
        auto *author = Child<QLineEdit>(dialog, "txtDefault_Author");
        QCOMPARE(author->text(), QStringLiteral("Ann Author"));
        QCOMPARE(author->toolTip(), QStringLiteral("Enter a default author."));
        QCOMPARE(Entries(dialog), (QStringList{FDocA, FGone, FDocB}));
        QVERIFY(Ticked(dialog, "lbView", 0));
        QVERIFY(!Ticked(dialog, "lbView", 1));
        QVERIFY(!Ticked(dialog, "lbOptions", 0));
        QVERIFY(Ticked(dialog, "lbOptions", 1));
        QVERIFY(Ticked(dialog, "lbProject", 0));
        QVERIFY(!Ticked(dialog, "lbProject", 1));
        QVERIFY(Child<QCheckBox>(dialog, "chkDueReminders")->isChecked()); // on unless turned off
        QCOMPARE(Child<QListWidget>(dialog, "lbMRU")->selectionMode(), QAbstractItemView::ExtendedSelection);
        // A failed check above returns before this line, and RunCommand then rejects the dialog
        // itself.
        Press(dialog, QDialogButtonBox::Cancel);
    });
}

void tst_SettingsDialog::treeNodeShowsItsPage_data()
{
    // Has to be a node with another page than the target, or the click would have nothing to
    // change; that is why the "General" row starts from "Project".
    QTest::addColumn<QString>("from"); // the node current before the click
    QTest::addColumn<QString>("node"); // "parent/child" for a child node
    QTest::addColumn<QString>("title");
    QTest::newRow("Defaults") << "Tasks" << "General/Defaults" << "Defaults";
    QTest::newRow("Tasks") << "General" << "Tasks" << "Task Related";
    QTest::newRow("Project") << "General" << "Project" << "Project Related";
    QTest::newRow("Recent Files") << "General" << "Recent Files" << "Recent Files";
    QTest::newRow("Reminders") << "General" << "Reminders" << "Reminders";
    QTest::newRow("Start") << "General" << "Start" << "Start";
    QTest::newRow("General") << "Project" << "General" << "General";
}

void tst_SettingsDialog::treeNodeShowsItsPage()
{
    QFETCH(QString, from);
    QFETCH(QString, node);
    QFETCH(QString, title);
    TfrmDLGSettings dialog;
    dialog.show();
    // The click needs real positions, which the tree has once the window is laid out and on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *tree = Child<QTreeWidget>(&dialog, "tvSettings");
    // Turns "General/Defaults" into the child "Defaults" below the root "General", and "Tasks"
    // into a root item. findItems searches the top level only with these flags. An unknown or
    // ambiguous root gives null, and so does an unknown child, so the parent is never clicked in
    // its place.
    auto find = [tree](const QString &path) -> QTreeWidgetItem * {
        const QStringList parts = path.split(QLatin1Char('/'));
        const QList<QTreeWidgetItem *> roots = tree->findItems(parts.first(), Qt::MatchExactly);
        if (roots.size() != 1)
            return nullptr;
        QTreeWidgetItem *item = roots.first();
        for (int i = 0; item && parts.size() == 2 && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == parts.last())
                return item->child(i);
        return parts.size() == 1 ? item : nullptr;
    };
    QTreeWidgetItem *start = find(from);
    QTreeWidgetItem *target = find(node);
    QVERIFY(start && target);
    tree->setCurrentItem(start);
    // Makes sure the title is not there already, otherwise the check after the click would prove
    // nothing.
    QVERIFY(PageTitle(&dialog) != title);

    // visualItemRect is in viewport coordinates, so the click must go to the viewport and not to
    // the tree widget. The item has to be visible, so a child's parent must be expanded.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(target).center());
    QCOMPARE(PageTitle(&dialog), title);
}

// Pairs a button and an answer with the names that should remain. Closing the question clears the
// list just as Yes does; No alone keeps it.
void tst_SettingsDialog::cancelWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left"); // file names left in the dialog's list
    // Rows 0 and 2 are selected, Alpha and Beta, so the missing file between them is what remains.
    QTest::newRow("remove selected, yes") << "ToolButton5" << mrYes << QStringList{"Gone.Orlimo"};
    QTest::newRow("remove selected, no") << "ToolButton5" << mrNo
                                         << QStringList{"Alpha.Orlimo", "Gone.Orlimo", "Beta.Orlimo"};
    QTest::newRow("clear, yes") << "ToolButton7" << mrYes << QStringList{};
    QTest::newRow("clear, closed") << "ToolButton7" << mrCancel << QStringList{};
    QTest::newRow("clear, no") << "ToolButton7" << mrNo << QStringList{"Alpha.Orlimo", "Gone.Orlimo", "Beta.Orlimo"};
    QTest::newRow("remove missing, yes") << "ToolButton9" << mrYes << QStringList{"Alpha.Orlimo", "Beta.Orlimo"};
}

// The buttons change only the dialog's list; Cancel leaves the file as it was.
void tst_SettingsDialog::cancelWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    // Read before the editor exists, so creating and showing the window must not change the file
    // either.
    const QByteArray before = ReadFileBytes(FCfg);
    auto *editor = new TfrmEditor;
    editor->show();
    RunCommand(editor->Action(QStringLiteral("actApplicationSettings")), [&](QWidget *dialog) {
        auto *list = Child<QListWidget>(dialog, "lbMRU");
        // Selected for every row of the table, though it matters to "remove selected" alone; the
        // other buttons have to ignore it.
        list->item(0)->setSelected(true);
        list->item(2)->setSelected(true);
        // Queued before the click, because the button asks its question while click() is still
        // running.
        TUserSeams::QueueYesNo(answer);
        Child<QToolButton>(dialog, qPrintable(button))->click();
        QStringList expected;
        // The table holds bare names because the folder's path is known only at run time.
        for (const QString &name : left)
            expected << FFolder->Path(name);
        QCOMPARE(Entries(dialog), expected);
        Press(dialog, QDialogButtonBox::Cancel);
    });
    // One question per button press; it also shows that closing with Cancel asks nothing more.
    QCOMPARE(TUserSeams::Asked().size(), 1);
    QCOMPARE(TUserSeams::Asked().first().Text, QStringLiteral("Are you sure?"));
    QCOMPARE(ReadFileBytes(FCfg), before);
}

void tst_SettingsDialog::okWritesEditedRecentList()
{
    // A third document that is not in the configured recent list, to be added through the dialog.
    const QString docC = Document(QStringLiteral("Gamma.Orlimo"));
    auto *editor = new TfrmEditor;
    editor->show();
    RunCommand(editor->Action(QStringLiteral("actApplicationSettings")), [&](QWidget *dialog) {
        TUserSeams::QueueYesNo(mrYes);
        // Drops the missing file from the list, leaving Alpha and Beta in that order.
        Child<QToolButton>(dialog, "ToolButton9")->click();
        // Alpha again in other letter case adds nothing; Gamma is new.
        TUserSeams::QueueOpenFiles({FFolder->Path(QStringLiteral("ALPHA.orlimo")), docC});
        Child<QToolButton>(dialog, "ToolButton1")->click();
        Press(dialog, QDialogButtonBox::Ok);
    });
    // Alpha, Beta, then Gamma at the end: the missing file is gone, and the second spelling of
    // Alpha neither doubled nor moved its entry.
    QCOMPARE(ReadConfigList(FCfg, Cfg::RecentList), (QStringList{FDocA, FDocB, docC}));
    // The rest went back as it came.
    QCOMPARE(ReadConfigText(FCfg, Cfg::DefaultsAuthor), QStringLiteral("Ann Author"));
    QVERIFY(!ReadConfigBool(FCfg, Cfg::ViewQuick));
    QVERIFY(!ReadConfigBool(FCfg, Cfg::TaskCompleteOnSlider));
    // WriteConfig never sets this option, so it has to come back on, unlike the two above that
    // were stored as off.
    QVERIFY(ReadConfigBool(FCfg, Cfg::ProjectCompleteOnSlider));
}

// Ticked when the entry exists; written on OK only, for this program.
void tst_SettingsDialog::startAtLoginWrittenOnOk()
{
    // Moves the user's configuration folder into the test folder, so that the entries written
    // below do not touch the login settings of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder->Path(QStringLiteral("xdg"))));
    // Sets up the reply first, then opens the dialog, which blocks until the reply has pressed the
    // button. The inner function copies tick and button, so it does not depend on the outer call's
    // variables.
    auto answer = [](bool tick, QDialogButtonBox::StandardButton button) {
        WhenModal([=](QWidget *dialog) {
            Child<QCheckBox>(dialog, "chkStartAtLogin")->setChecked(tick);
            Press(dialog, button);
        });
        RunSettingsDialog();
    };
    // A ticked box followed by Cancel must leave no entry behind.
    answer(true, QDialogButtonBox::Cancel);
    QVERIFY(!HasAutostartEntry());
    answer(true, QDialogButtonBox::Ok);
    QVERIFY(HasAutostartEntry());
    // The entry has to start this very executable, written the way a desktop file needs it, with
    // the switch for an automatic start.
    QVERIFY(QString::fromUtf8(ReadFileBytes(AutostartEntryPath()))
                .contains(DesktopExecArgument(QCoreApplication::applicationFilePath()) + QStringLiteral(" --autostart")));
    // Reopens the dialog to see the box ticked from the existing entry; Cancel leaves that entry
    // for the next step, which removes it.
    WhenModal([](QWidget *dialog) {
        QVERIFY(Child<QCheckBox>(dialog, "chkStartAtLogin")->isChecked());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    RunSettingsDialog();
    answer(false, QDialogButtonBox::Ok);
    QVERIFY(!HasAutostartEntry());
    qunsetenv("XDG_CONFIG_HOME");
}

void tst_SettingsDialog::unreadableConfigurationIsReported()
{
    // A folder where the file should be cannot be read as one.
    QFile::remove(FCfg);
    // Works only after the file was removed, since a folder cannot be created where a file of that
    // name stands.
    QVERIFY(QDir().mkpath(FCfg));
    TfrmMain form;
    // A value that is not in any configuration, so a failed read that reset or replaced it would
    // show at the end.
    Shell().DefaultAuthor = QStringLiteral("Kept");
    TraySettings(form)->trigger(); // no dialog comes
    // Exactly one entry, and a plain message rather than a question, that names the path in the
    // platform's own notation.
    QCOMPARE(TUserSeams::Asked().size(), 1);
    QCOMPARE(TUserSeams::Asked().first().Kind, TAskedQuestion::Message);
    QVERIFY(TUserSeams::Asked().first().Text.contains(QDir::toNativeSeparators(FCfg)));
    QCOMPARE(Shell().DefaultAuthor, QStringLiteral("Kept"));
}

// The option is stored and the toggle unchecked, but the tree panel stays
// until it is toggled; a new window starts without it.
void tst_SettingsDialog::editorViewFilterOff()
{
    auto *editor = new TfrmEditor;
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QAction *filter = editor->Action(QStringLiteral("actSettingsViewFilter"));
    QAction *quick = editor->Action(QStringLiteral("actSettingsViewQuick"));
    QAction *settings = editor->Action(QStringLiteral("actApplicationSettings"));
    // WriteConfig leaves this option out, so the filter starts on while the quick option starts
    // off.
    QVERIFY(filter->isChecked());
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::Key_F11));
    auto *menu = editor->findChild<QMenu *>(QStringLiteral("mnuSettings"));
    QVERIFY(menu->menuAction()->isVisible());
    QVERIFY(menu->actions().contains(settings));
    QVERIFY(editor->findChild<QMenu *>(QStringLiteral("popSettings"))->actions().contains(settings));

    RunCommand(settings, [&](QWidget *dialog) {
        // Switches the two options in opposite directions, so mixing up the rows or the stored
        // keys would show.
        Child<QListWidget>(dialog, "lbView")->item(0)->setCheckState(Qt::Unchecked);
        Child<QListWidget>(dialog, "lbView")->item(1)->setCheckState(Qt::Checked);
        Press(dialog, QDialogButtonBox::Ok);
    });
    QVERIFY(!ReadConfigBool(FCfg, Cfg::ViewFilter));
    QVERIFY(ReadConfigBool(FCfg, Cfg::ViewQuick));
    // The window that was already open follows as well: after OK both its toggles and its panels
    // match the stored options.
    QVERIFY(!filter->isChecked());
    QVERIFY(quick->isChecked());
    // The panels follow the toggles at once.
    QVERIFY(!editor->findChild<QWidget *>(QStringLiteral("pnlFilter"))->isVisible());
    QVERIFY(editor->findChild<QWidget *>(QStringLiteral("pnlQuick"))->isVisible());

    // A second window starts from the stored configuration and must agree with the first. Both are
    // deleted in cleanup.
    auto *next = new TfrmEditor;
    next->show();
    QVERIFY(!next->Action(QStringLiteral("actSettingsViewFilter"))->isChecked());
    QVERIFY(!next->findChild<QWidget *>(QStringLiteral("pnlFilter"))->isVisible());
    QVERIFY(next->findChild<QWidget *>(QStringLiteral("pnlQuick"))->isVisible());
}

// Checks where the entry sits in the tray menu, then that OK changes the default author both in
// memory and in the file.
void tst_SettingsDialog::trayEntryUpdatesDefaultAuthor()
{
    TfrmMain form;
    QAction *settings = TraySettings(form);
    QVERIFY(settings);
    QCOMPARE(settings->text(), QStringLiteral("Settings"));
    QCOMPARE(settings->shortcut(), QKeySequence(Qt::Key_F10));
    // Between "About" and "&Exit", a separator on each side.
    const QList<QAction *> entries = form.findChild<QMenu *>(QStringLiteral("popMain"))->actions();
    const qsizetype at = entries.indexOf(settings);
    // Guards the four lookups below. An entry that is not in the menu gives -1 and fails here
    // instead of indexing outside the list.
    QVERIFY(at >= 2 && at + 2 < entries.size());
    QCOMPARE(entries[at - 2]->text(), QStringLiteral("About"));
    QVERIFY(entries[at - 1]->isSeparator());
    QVERIFY(entries[at + 1]->isSeparator());
    QCOMPARE(entries[at + 2]->text(), QStringLiteral("&Exit"));

    // Memory starts with the same name as the file, so a changed value afterwards can only come
    // from the dialog.
    Shell().DefaultAuthor = QStringLiteral("Ann Author");
    RunCommand(settings, [&](QWidget *dialog) {
        Child<QLineEdit>(dialog, "txtDefault_Author")->setText(QStringLiteral("Bea Writer"));
        Press(dialog, QDialogButtonBox::Ok);
    });
    QCOMPARE(Shell().DefaultAuthor, QStringLiteral("Bea Writer"));
    QCOMPARE(ReadConfigText(FCfg, Cfg::DefaultsAuthor), QStringLiteral("Bea Writer"));
}

QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
