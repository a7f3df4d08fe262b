// The tray menu's quick-add: the menu as the user sees it, each kind added
// with OK and with Cancel into a document an editor window shows (recent
// list, backup, reload, the window's unsaved ticks), and a document that
// went missing.
#include "editor/uContentsModel.h"
#include "shell/uMain.h"
#include "uGuiTestHelpers.h"

#include <QLineEdit>
#include <QMenu>

namespace {

const QString Kept = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");

QByteArray Document()
{
    return "[Content]\r\nCount=1\r\n1=" + Kept.toLatin1() + "\r\n[" + Kept.toLatin1()
           + "]\r\nType=Task\r\nTitle=Kept task\r\n";
}

using TAct = std::function<bool(QDialog &)>;

template <class TDialog> void Hook(const TAct &act)
{
    DialogHook<TDialog>() = [act](TDialog &dialog) { return act(dialog); };
}

struct TKind
{
    void (TfrmMain::*Click)(const QString &);
    std::function<void(const TAct &)> SetHook;
    const char *Type;
};

TKind Kind(const QString &name)
{
    static const QHash<QString, TKind> kinds{
        {QStringLiteral("note"), {&TfrmMain::mnuNoteItemClick, Hook<TfrmDLGNote>, "Note"}},
        {QStringLiteral("task"), {&TfrmMain::mnuToDoItemClick, Hook<TfrmDLGToDo>, "Task"}},
        {QStringLiteral("list"), {&TfrmMain::mnuListItemClick, Hook<TfrmDLGList>, "List"}},
        {QStringLiteral("project"), {&TfrmMain::mnuProjectItemClick, Hook<TfrmDLGProject>, "Project"}},
        {QStringLiteral("journal"), {&TfrmMain::mnuJournalItemClick, Hook<TfrmDLGJournal>, "Journal"}},
        {QStringLiteral("idea"), {&TfrmMain::mnuIdeaItemClick, Hook<TfrmDLGIdea>, "Idea"}},
    };
    return kinds.value(name);
}

QMenu *Menu(TfrmMain &form, const char *name)
{
    return form.findChild<QMenu *>(QLatin1String(name));
}

// Opens the tray menu the way the user does, which rebuilds it.
void OpenTrayMenu(TfrmMain &form)
{
    QMenu *menu = Menu(form, "popMain");
    menu->popup(QPoint(0, 0));
    menu->hide();
}

} // namespace

class TestTrayQuickAdd : public TEditorWindowTest
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenEditor(QStringLiteral("Work.Orlimo"), Document(), QDateTime({2026, 3, 9}, {14, 5}))); }
    void cleanup()
    {
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        CloseEditor();
    }

    void menuInOrder();
    void documentMenus_data();
    void documentMenus();
    void quickAdd_data();
    void quickAdd();
    void missingDocument_data();
    void missingDocument();
    void notADocumentKeepsItsBackup_data();
    void notADocumentKeepsItsBackup();
};

void TestTrayQuickAdd::menuInOrder()
{
    TfrmMain form;
    OpenTrayMenu(form);
    QStringList entries;
    for (const QAction *action : Menu(form, "popMain")->actions()) {
        QString entry = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (!action->shortcut().isEmpty())
            entry += QLatin1Char(' ') + action->shortcut().toString();
        entries << entry;
    }
    QCOMPARE(entries, QStringList({"&Editor", "-", "New &File", "Open", "&Open Recent", "-", "Add Note To...",
                                   "Add Task to...", "Add List To...", "Add Project To...", "Add Journal Entry To...",
                                   "Add Idea To...", "Due...", "-", "&Check for Update", "-", "About", "-",
                                   "Settings F10", "-", "&Exit Alt+F4"}));
}

void TestTrayQuickAdd::documentMenus_data()
{
    QTest::addColumn<bool>("recent");
    QTest::newRow("empty recent list") << false;
    QTest::newRow("two documents, one open") << true;
}

void TestTrayQuickAdd::documentMenus()
{
    QFETCH(bool, recent);
    const QString other = FFolder->Path(QStringLiteral("Other.Orlimo"));
    QVERIFY(WriteFileBytes(other, "[Content]\r\nCount=0\r\n"));
    WriteConfigList(Shell().ConfigPath, Cfg::RecentList, recent ? QStringList{FDoc, other} : QStringList());

    TfrmMain form;
    OpenTrayMenu(form);
    for (const char *name : {"mnuNote", "mnuToDo", "mnuList", "mnuOpen", "mnuProject", "mnuJournal", "mnuIdea"}) {
        QMenu *menu = Menu(form, name);
        QVERIFY2(menu, name);
        QCOMPARE(menu->isEnabled(), recent);
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), recent ? 2 : 0);
        if (!recent)
            continue;
        QCOMPARE(entries[0]->text(), QStringLiteral("Work.Orlimo"));
        QCOMPARE(entries[0]->toolTip(), FDoc);
        QCOMPARE(entries[0]->property("picture").toInt(), 10); // open in the editor window
        QCOMPARE(entries[1]->property("picture").toInt(), 0);
    }
    // Nothing is due without reminders (there is no notification area here).
    QVERIFY(!Menu(form, "mnuDue")->isEnabled());
}

void TestTrayQuickAdd::quickAdd_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    for (const char *kind : {"note", "task", "list", "project", "journal", "idea"}) {
        QTest::addRow("%s OK", kind) << QString::fromLatin1(kind) << true;
        QTest::addRow("%s Cancel", kind) << QString::fromLatin1(kind) << false;
    }
}

void TestTrayQuickAdd::quickAdd()
{
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    const TKind k = Kind(kind);
    const bool movesUp = kind == "note" || kind == "task" || kind == "list";
    const bool reloads = kind != "idea";

    const QString other = FFolder->Path(QStringLiteral("Other.Orlimo"));
    QVERIFY(WriteFileBytes(other, "[Content]\r\nCount=0\r\n"));
    WriteConfigList(Shell().ConfigPath, Cfg::RecentList, {other, FDoc});
    // A tick the window holds but has not saved yet.
    FEditor->ContentsModel()->setData(FEditor->ContentsModel()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(FEditor->HasUnsavedChanges());
    WaitForBackups();
    const QString backup = FDoc + QStringLiteral(".gz");
    QFile::remove(backup);
    const QByteArray before = ReadFileBytes(FDoc);

    TfrmMain form;
    bool greyed = false;
    QString topWhileOpen;
    k.SetHook([&](QDialog &dialog) {
        topWhileOpen = SettingList(Shell().ConfigPath, Cfg::RecentList).first();
        // Meanwhile neither Exit nor a second quick-add can pull the
        // document or the program away under the dialog.
        OpenTrayMenu(form);
        greyed = form.QuickAddRunning() && !Menu(form, "mnuNote")->isEnabled()
                 && !Menu(form, "mnuIdea")->isEnabled()
                 && !form.findChild<QAction *>(QStringLiteral("actApplicationExit"))->isEnabled();
        if (ok)
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Quick one"));
        return ok;
    });
    (form.*k.Click)(FDoc);
    QVERIFY(greyed);
    QVERIFY(!form.QuickAddRunning());
    QVERIFY(form.findChild<QAction *>(QStringLiteral("actApplicationExit"))->isEnabled());

    // Note, task and list move the document up before their dialog, so
    // also when it is cancelled; the others leave that to the reload.
    QCOMPARE(topWhileOpen, movesUp ? FDoc : other);

    const QStringList content = ContentOf(FDoc);
    QCOMPARE(content.size(), ok ? 2 : 1);
    if (ok) {
        const TBigIniFile ini(FDoc);
        QCOMPARE(ini.ReadString(content.last(), QStringLiteral("Type"), QString()), QLatin1String(k.Type));
        QCOMPARE(ini.ReadString(content.last(), QStringLiteral("Title"), QString()), QStringLiteral("Quick one"));
    }

    if (reloads) {
        // The window shows the file as it is now, its unsaved tick saved
        // first and not lost to the reload; nothing is left to ask about.
        QCOMPARE(FEditor->ContentsModel()->rowCount(), content.size());
        QCOMPARE(FEditor->FindRowByID(content.last()), content.size() - 1);
        QCOMPARE(FEditor->ContentsModel()->Row(0).Checked, true);
        QVERIFY(!FEditor->HasUnsavedChanges());
        QCOMPARE(TBigIniFile(FDoc).ReadString(Kept, QStringLiteral("Complete"), QString()), QStringLiteral("1"));
        QCOMPARE(FEditor->FileStamp(), FileStamp(FDoc));
    } else {
        // The idea leaves the window alone: its own check asks in time.
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 1);
        QVERIFY(FEditor->HasUnsavedChanges());
        QCOMPARE(FEditor->FileStamp() == FileStamp(FDoc), !ok);
        if (!ok)
            QCOMPARE(ReadFileBytes(FDoc), before);
    }
    WaitForBackups();
    QCOMPARE(QFile::exists(backup), reloads || ok);
}

void TestTrayQuickAdd::missingDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("created");
    for (const char *kind : {"note", "task", "list"})
        QTest::addRow("%s", kind) << QString::fromLatin1(kind) << true << false;
    for (const char *kind : {"project", "journal", "idea"}) {
        QTest::addRow("%s OK", kind) << QString::fromLatin1(kind) << true << true;
        QTest::addRow("%s Cancel", kind) << QString::fromLatin1(kind) << false << false;
    }
}

void TestTrayQuickAdd::missingDocument()
{
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    QFETCH(bool, created);
    const TKind k = Kind(kind);
    const bool opensDialog = kind != "note" && kind != "task" && kind != "list";
    const QString gone = FFolder->Path(QStringLiteral("Gone.Orlimo"));
    // The backup of the document that went missing: its last copy.
    const QString backup = gone + QStringLiteral(".gz");
    QVERIFY(WriteFileBytes(backup, "the missing document's backup"));
    WriteConfigList(Shell().ConfigPath, Cfg::RecentList, {FDoc, gone});

    TfrmMain form;
    bool shown = false;
    k.SetHook([&](QDialog &) {
        shown = true;
        return ok;
    });
    (form.*k.Click)(gone);
    WaitForBackups();
    QCOMPARE(shown, opensDialog);
    QCOMPARE(QFile::exists(gone), created);
    if (created) {
        // Written anew; the old backup is kept aside and the user told where.
        QCOMPARE(ContentOf(gone).size(), 1);
        const QString kept = gone + QStringLiteral(".missing.gz");
        QCOMPARE(ReadFileBytes(kept), QByteArray("the missing document's backup"));
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QVERIFY(TUserSeams::Asked().first().Text.contains(kept));
    } else {
        QCOMPARE(ReadFileBytes(backup), QByteArray("the missing document's backup"));
        QVERIFY(!QFile::exists(gone + QStringLiteral(".missing.gz")));
    }
    if (!opensDialog) {
        // Told with the path, and off the recent list.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Kind, TAskedQuestion::Message);
        QVERIFY(TUserSeams::Asked().first().Text.contains(gone));
        QCOMPARE(SettingList(Shell().ConfigPath, Cfg::RecentList), QStringList{FDoc});
    } else if (!created) {
        QVERIFY(TUserSeams::Asked().isEmpty());
    }
}

void TestTrayQuickAdd::notADocumentKeepsItsBackup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("note") << QStringLiteral("note");
    QTest::newRow("journal") << QStringLiteral("journal");
}

void TestTrayQuickAdd::notADocumentKeepsItsBackup()
{
    QFETCH(QString, kind);
    const TKind k = Kind(kind);
    // A document overwritten by some other text: its backup is the last
    // good copy, and a cancelled quick-add must not replace it.
    const QString damaged = FFolder->Path(QStringLiteral("Damaged.Orlimo"));
    QVERIFY(WriteFileBytes(damaged, "This is my shopping list\r\n"));
    const QString backup = damaged + QStringLiteral(".gz");
    QVERIFY(WriteFileBytes(backup, "the good backup"));
    WriteConfigList(Shell().ConfigPath, Cfg::RecentList, {damaged});

    TfrmMain form;
    k.SetHook([](QDialog &) { return false; });
    (form.*k.Click)(damaged);
    WaitForBackups();
    QCOMPARE(ReadFileBytes(backup), QByteArray("the good backup"));
    QCOMPARE(ReadFileBytes(damaged), QByteArray("This is my shopping list\r\n"));
}

QTEST_MAIN(TestTrayQuickAdd)
#include "tst_TrayQuickAdd.moc"
