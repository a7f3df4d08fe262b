// The editor window on small screens: it keeps within the screen it opens
// on whatever place and size the document stored, its ribbon fits the width
// with every command still at hand, and every dialog it opens lies inside
// the screen. The program runs with two screens of its own, 1024 by 768 and
// 1280 by 800, set apart so that no window straddles them.
#include "editor/uContentsModel.h"
#include "editor/uEditor.h"
#include "editor/uEditorCommands.h"
#include "editor/uRibbon.h"
#include "config/uConfig.h"
#include "config/uShellState.h"
#include "document/uClock.h"
#include "storage/uBigIni.h"
#include "uGuiTestHelpers.h"
#include "uTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// The same rectangles go into the platform's screen file and serve later to look the screens up,
// so both uses change together. The empty stretch from 1024 to 3000 leaves room for windows that
// hang over an edge: one stored 500 left of the laptop screen starts at 2500, far from the small
// screen.
const QRect SmallScreen(0, 0, 1024, 768);
const QRect LaptopScreen(3000, 0, 1280, 800);

// Matches on the exact geometry and returns null when no screen has it. initTestCase checks both
// lookups once, which is why the tests can use the result without a check of their own.
QScreen *ScreenAt(const QRect &geometry)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->geometry() == geometry)
            return screen;
    return nullptr;
}

QString Describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every action a menu offers, its sub-menus' too, filled as they are when
// they open.
QList<QAction *> MenuEntries(QMenu *menu)
{
    QList<QAction *> entries;
    // The menu is never popped up here, so the signal is sent by hand for whatever fills the menu
    // on opening. It has to come before actions() is read, or entries added at that moment would
    // be missed.
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // An action that opens a sub-menu is not listed itself; the recursion adds the entries
        // below it, sending the signal for that sub-menu too.
        if (QMenu *sub = action->menu())
            entries += MenuEntries(sub);
        else
            entries.append(action);
    }
    return entries;
}

// Whether an action on the ribbon runs the command: the command itself, or
// the ribbon's caption for it.
bool Runs(QAction *entry, const QAction *command)
{
    // Compares pointers, not captions, so two commands with the same text are never taken for each
    // other.
    return entry == command || TRibbon::StandsFor(entry) == command;
}

} // namespace

// Qt Test runs init and cleanup around each data row, so a row gets its own folder, document copy
// and window, and a placement stored by one row cannot reach the next.
class tst_SmallScreens : public QObject
{
    Q_OBJECT

public:
    // Before the application exists: the offscreen platform takes its
    // screens from a file named in its argument.
    static void initMain()
    {
        // Static, so that the folder and the screen file outlive this function: the platform
        // plugin reads the file later, when the application object is built.
        static QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("screens.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        const auto screen = [](const char *name, const QRect &r) {
            return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                .arg(QLatin1String(name))
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        file.write(QStringLiteral(R"({"screens": [%1, %2]})")
                       .arg(screen("small", SmallScreen), screen("laptop", LaptopScreen))
                       .toUtf8());
        // Closing flushes the text to disk before the application starts and reads it.
        file.close();
        // The platform is chosen when the application is constructed, so the variable must be set
        // by then; set later, it would change nothing.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    }

private:
    std::unique_ptr<TTempConfig> FFolder;
    // A QPointer turns null if the window is destroyed by other means, so the delete in cleanup
    // cannot hit a dead object.
    QPointer<TfrmEditor> FEditor;
    QString FDoc;

    // Stores a placement in the document, as a window closed there would
    // have left it, and opens the document in a window.
    void OpenWithPlacement(const QRect &stored, bool maximised = false)
    {
        {
            // The inner block ends the ini object's life after UpdateFile and before LoadDocument,
            // so the editor meets a finished file. Left and Top are desktop coordinates; callers
            // add the screen's origin themselves.
            TBigIniFile ini(FDoc);
            ini.WriteInteger(QStringLiteral("Position"), QStringLiteral("Left"), stored.x());
            ini.WriteInteger(QStringLiteral("Position"), QStringLiteral("Top"), stored.y());
            ini.WriteInteger(QStringLiteral("Position"), QStringLiteral("Width"), stored.width());
            ini.WriteInteger(QStringLiteral("Position"), QStringLiteral("Height"), stored.height());
            ini.WriteInteger(QStringLiteral("Position"), QStringLiteral("State"), maximised ? 1 : 0);
            ini.UpdateFile();
        }
        FEditor = new TfrmEditor;
        QVERIFY(FEditor->LoadDocument(FDoc));
        FEditor->show();
        // The tests measure the window right after this call, so it waits until the window is
        // really on the screen and has its final geometry.
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
    }

    // The screen's area holds the window with its frame.
    static void VerifyInside(const QWidget *window, const QRect &area)
    {
        // The frame counts, not just the client area. Touching an edge is allowed: on a 1024 wide
        // area the frame's last column may be 1023.
        QVERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1 at %2 is not inside %3")
                                .arg(QLatin1String(window->metaObject()->className()),
                                     Describe(window->frameGeometry()), Describe(area))));
    }

    TRibbon *Ribbon() const { return FEditor->findChild<TRibbon *>(QStringLiteral("spkNotes")); }

private slots:
    void initTestCase()
    {
        // Runs once before the other tests. Without the two screens the placement tests would
        // measure against whatever screen the platform supplied, so the run stops here.
        QVERIFY2(ScreenAt(SmallScreen) && ScreenAt(LaptopScreen), "the platform did not take the screens");
    }

    void init()
    {
        // The folder comes first because LastDir and the document copy below both point into it.
        FFolder = std::make_unique<TTempConfig>();
        Shell().ConfigPath = ConfigPath();
        Shell().LastDir = FFolder->Dir.path() + QLatin1Char('/');
        Shell().DefaultAuthor = QStringLiteral("Dee Fault");
        // The tests write placements into the document, so they work on a copy and leave the
        // fixture as it is.
        FDoc = CopyFixture(QStringLiteral("editor.Orlimo"), FFolder->Path(QStringLiteral("Work.Orlimo")));
        SetFixedNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0)));
    }

    void cleanup()
    {
        // The window goes first and the folder last, with the wait for backups between them, so
        // that neither still needs the files when the folder is removed.
        delete FEditor;
        ClearFixedNow();
        WaitForBackups();
        TakeBackupErrors();
        FFolder.reset();
    }

    void windowKeepsToItsScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("stored");  // relative to the screen's top left
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("asStored"); // the place and size fit: taken as they are
        // Runs the five placements on both screens, ten rows in all. The stored rectangles are
        // relative, so the same figures serve both.
        for (const auto &[name, screen] : {std::pair{"1024x768", SmallScreen}, std::pair{"1280x800", LaptopScreen}}) {
            const auto row = [name](const char *what) -> QTestData & { return QTest::addRow("%s: %s", name, what); };
            row("800 by 600 inside") << screen << QRect(60, 50, 800, 600) << false << true;
            // On the small screen this is 924,718 with 800 by 600, so just 100 by 50 pixels of it
            // lie on the screen and the window has to be moved.
            row("past the right and bottom edges")
                << screen << QRect(screen.width() - 100, screen.height() - 50, 800, 600) << false << false;
            // The stored rectangle still overlaps the screen by 300 by 300 pixels, its bottom
            // right part, so the screen it belongs to remains clear.
            row("left of and above the screen") << screen << QRect(-500, -300, 800, 600) << false << false;
            // Wider and higher than both screens, so moving the window is not enough; it must
            // shrink as well.
            row("larger than the screen") << screen << QRect(10, 10, 1600, 1100) << false << false;
            row("maximised") << screen << QRect(100, 100, 800, 600) << true << false;
        }
    }
    void windowKeepsToItsScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, stored);
        QFETCH(bool, maximised);
        QFETCH(bool, asStored);
        // Turns the relative place into a desktop one: 60,50 on the laptop screen is stored as
        // 3060,50, and on the small screen it stays 60,50.
        OpenWithPlacement(stored.translated(screen.topLeft()), maximised);
        // Checked before the area, because a window that had jumped to the other screen would
        // still lie inside that screen's area.
        QCOMPARE(FEditor->screen(), ScreenAt(screen));
        VerifyInside(FEditor, FEditor->screen()->availableGeometry());
        QCOMPARE(FEditor->isMaximized(), maximised);
        if (asStored) {
            QCOMPARE(FEditor->pos(), stored.translated(screen.topLeft()).topLeft());
            QCOMPARE(FEditor->size(), stored.size());
        }
        if (!maximised) {
            // Only as small as the screen makes it.
            QVERIFY(FEditor->width() >= std::min(stored.width(), screen.width() - 16));
            // height() leaves out the frame that VerifyInside counts, hence the allowance of 40.
            // On the small screen a stored 600 must stay 600, while a stored 1100 may shrink to
            // 728 but no further.
            QVERIFY(FEditor->height() >= std::min(stored.height(), screen.height() - 40));
        }
    }

    // A window without a document opens at its design size where the
    // screen holds it, else as large as the screen.
    void newWindowFitsThePrimaryScreen()
    {
        FEditor = new TfrmEditor;
        FEditor->show();
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        VerifyInside(FEditor, area);
        // With 1024 pixels available the window must be at least 1008 wide; with 1280 it must
        // reach the full 1171. This catches a window that fits merely because it opened too small.
        QVERIFY(FEditor->width() >= std::min(1171, area.width() - 16));
    }

    void everyRibbonCommandIsAtHand_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("narrowest");
        QTest::newRow("1024x768, full width") << SmallScreen << false;
        QTest::newRow("1280x800, full width") << LaptopScreen << false;
        QTest::newRow("narrowest window") << SmallScreen << true;
    }
    void everyRibbonCommandIsAtHand()
    {
        QFETCH(QRect, screen);
        QFETCH(bool, narrowest);
        // 4000 is wider than both screens, so the window has to be cut down to the width of its
        // screen, which is the width the ribbon is then tested at.
        OpenWithPlacement(QRect(screen.topLeft(), QSize(4000, 700)));
        // Narrows the window to the least width its layout asks for, the case in which panes are
        // expected to collapse.
        if (narrowest)
            FEditor->resize(FEditor->minimumSizeHint().width(), FEditor->height());
        // Lets the resize events and the ribbon's new layout run before anything is measured.
        QTest::qWait(20);
        VerifyInside(FEditor, FEditor->screen()->availableGeometry());
        TRibbon *ribbon = Ribbon();
        QTabWidget *tabs = ribbon->Tabs();
        QVERIFY(ribbon->width() <= FEditor->width());

        // Where each command is at hand on each tab: a button in view, or an
        // entry of a collapsed pane's menu.
        int collapsedPanes = 0;
        // Gathers the menu entries that run a command across all tabs, for the state checks after
        // the loop.
        QList<QAction *> entriesSeen;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // Buttons on a tab that is not current are not visible, so each tab is brought to the
            // front and given time for its layout before its buttons are examined.
            tabs->setCurrentIndex(tab);
            QTest::qWait(10);
            QList<QAction *> onButtons, inMenus;
            for (TRibbonPane *pane : tabs->widget(tab)->findChildren<TRibbonPane *>()) {
                const QList<QToolButton *> buttons = pane->findChildren<QToolButton *>();
                for (QToolButton *button : buttons) {
                    // Hidden buttons, such as those on a collapsed pane, do not count as being at
                    // hand.
                    if (!button->isVisible())
                        continue;
                    // Wholly within the ribbon, never cut off at its edge.
                    const int right = button->mapTo(ribbon, QPoint(button->width(), 0)).x();
                    QVERIFY2(right <= ribbon->width(), qPrintable(button->text()));
                    // A button without a default action adds no command to the list, though its
                    // right edge has been checked above.
                    if (button->defaultAction())
                        onButtons.append(button->defaultAction());
                }
                // The two states must agree: a collapsed pane shows the button that opens its
                // menu, and an open pane hides it.
                QCOMPARE(pane->IsCollapsed(), pane->CollapsedButton()->isVisible());
                if (pane->IsCollapsed()) {
                    ++collapsedPanes;
                    inMenus += MenuEntries(pane->CollapsedButton()->menu());
                }
            }
            // Pairs the tab with its entry in the command table by title. The begin and end come
            // from separate calls, so EditorCommands::Ribbon() must hand out the same container
            // each time.
            const auto described = std::find_if(
                EditorCommands::Ribbon().begin(), EditorCommands::Ribbon().end(),
                [&](const EditorCommands::TRibbonTab &t) { return tabs->tabText(tab) == QLatin1String(t.Title); });
            QVERIFY(described != EditorCommands::Ribbon().end());
            for (const EditorCommands::TRibbonPane &pane : described->Panes) {
                for (const EditorCommands::TRibbonButton &button : pane.Buttons) {
                    QAction *command = FEditor->Action(QLatin1String(button.Name));
                    // A command that is itself hidden is not expected on the ribbon.
                    if (!command->isVisible())
                        continue;
                    const auto runs = [command](QAction *a) { return Runs(a, command); };
                    const bool shown = std::any_of(onButtons.cbegin(), onButtons.cend(), runs);
                    const auto entry = std::find_if(inMenus.cbegin(), inMenus.cend(), runs);
                    QVERIFY2(shown || entry != inMenus.cend(),
                             qPrintable(QStringLiteral("%1 on %2").arg(QLatin1String(button.Name), tabs->tabText(tab))));
                    if (entry != inMenus.cend())
                        entriesSeen.append(*entry);
                }
            }
        }
        // Makes sure the narrow row really exercised the menus; with no pane collapsed the entry
        // checks below would pass on an empty list.
        if (narrowest)
            QVERIFY(collapsedPanes > 0);

        // A collapsed pane's entries are the commands' own: they are enabled,
        // checked and run with them.
        const auto followTheirCommands = [&] {
            // Refreshes the commands' states at once by calling the timer's handler, so the
            // comparison does not depend on when the timer next fires.
            FEditor->tmrUpdateTimer();
            for (QAction *entry : entriesSeen) {
                const QAction *command = TRibbon::StandsFor(entry) ? TRibbon::StandsFor(entry) : entry;
                QCOMPARE(entry->isEnabled(), command->isEnabled());
                QCOMPARE(entry->isChecked(), command->isChecked());
            }
        };
        followTheirCommands();
        // Triggering the menu entry must flip the command's check mark, and a second trigger must
        // flip it back. Where the filter sits in no collapsed pane, the loop finds nothing and
        // this part is skipped.
        QAction *filter = FEditor->Action(QStringLiteral("actSettingsViewFilter"));
        for (QAction *entry : entriesSeen) {
            if (Runs(entry, filter)) {
                const bool before = filter->isChecked();
                entry->trigger();
                QCOMPARE(filter->isChecked(), !before);
                followTheirCommands();
                entry->trigger();
                QCOMPARE(filter->isChecked(), before);
                break;
            }
        }
        // A new document changes which commands are enabled. The check for a disabled entry in the
        // narrow row shows that the states compared were not all alike.
        TriggerCommand(FEditor, "actFileNew");
        followTheirCommands();
        if (narrowest)
            QVERIFY(std::any_of(entriesSeen.cbegin(), entriesSeen.cend(), [](QAction *a) { return !a->isEnabled(); }));
    }

    void dialogsOpenInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("selected"); // the title of the row selected first
        QTest::addColumn<QString>("dialog");
        // An empty Selected means the command runs without a row being picked first; the others
        // name a row of the fixture by its title.
        const struct
        {
            const char *Command;
            const char *Selected;
            const char *Dialog;
        } commands[] = {
            {"actApplicationSettings", "", "TfrmDLGSettings"},
            {"actFileProperties", "", "TfrmDLGProperties"},
            {"actTagsManager", "", "TfrmDLGTagManager"},
            {"actTagsAddTo", "Shopping note", "TfrmDLGTagManager"},
            {"actContentViewTrash", "", "TfrmDLGTrash"},
            {"actContentSetStyle", "Shopping note", "TfrmDLGStyle"},
            {"actContentViewNote", "Shopping note", "TfrmDLGDisplayNote"},
            {"actHelpAbout", "", "TfrmDLGAbout"},
            {"actContentAddNote", "", "TfrmDLGNote"},
            {"actContentAddTask", "", "TfrmDLGToDo"},
            {"actContentAddList", "", "TfrmDLGList"},
            {"actContentAddProject", "", "TfrmDLGProject"},
            {"actContentAddJournalEntry", "", "TfrmDLGJournal"},
            {"actContentAddIdea", "", "TfrmDLGIdea"},
        };
        for (const auto &[name, screen] : {std::pair{"1024x768", SmallScreen}, std::pair{"1280x800", LaptopScreen}})
            for (const auto &c : commands)
                QTest::addRow("%s: %s", name, c.Command)
                    << screen << QString::fromLatin1(c.Command) << QString::fromLatin1(c.Selected)
                    << QString::fromLatin1(c.Dialog);
    }
    void dialogsOpenInsideTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QString, command);
        QFETCH(QString, selected);
        QFETCH(QString, dialog);
        // In the screen's bottom right corner, where a dialog centred over
        // the window would reach past the edge.
        OpenWithPlacement(QRect(screen.right() - 700, screen.bottom() - 500, 700, 500));
        // On the small screen the window was stored at 323,267 and ends one pixel short of the
        // right and bottom edges; a larger dialog centred over it would cross them.
        const QRect area = ScreenAt(screen)->availableGeometry();
        VerifyInside(FEditor, area);
        if (!selected.isEmpty()) {
            const QList<TListRow> &rows = FEditor->ContentsModel()->Rows();
            // Finds the row by title, so the test does not depend on where it stands in the list;
            // its distance from the beginning is the row number to select.
            const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                          [&](const TListRow &r) { return r.Cells[rcTitle] == selected; });
            QVERIFY(row != rows.cend());
            SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {int(row - rows.cbegin())});
        }

        QString shown;
        QRect frame;
        // Set up before the command runs, because a modal dialog would hold TriggerCommand until
        // someone closes it. The name and frame are copied out first, since the dialog may be gone
        // after reject.
        WhenModal([&](QWidget *modal) {
            shown = QLatin1String(modal->metaObject()->className());
            frame = modal->frameGeometry();
            static_cast<QDialog *>(modal)->reject();
        });
        TriggerCommand(FEditor, command.toLatin1().constData());
        // Keeps trying for a while, so a dialog that comes shortly after the command returns is
        // still caught. The frame is meaningful only once this has passed.
        QTRY_COMPARE(shown, dialog);
        QVERIFY2(area.contains(frame), qPrintable(Describe(frame) + QStringLiteral(" is not inside ") + Describe(area)));
    }
};

// Calls initMain before it builds the application, which the screen file depends on.
QTEST_MAIN(tst_SmallScreens)
#include "tst_SmallScreens.moc"
