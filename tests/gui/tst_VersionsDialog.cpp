// Earlier versions in the window: restoring items from a kept backup
// (from the trash dialog and the File commands) and merging a copy that a
// sync program left beside the document.
#include "dialogs/uDLGTrash.h"
#include "dialogs/uDLGVersions.h"
#include "document/uBackup.h"
#include "document/uKeptBackups.h"
#include "editor/uContentsModel.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Checks the versions dialog in two modes: restoring items from backups and merging a conflicted
// copy. The tests write small documents to a temporary folder and, apart from one that builds the
// dialog directly, drive it through an editor window and its commands. Modal dialogs block the
// test, so the code that operates them is queued with WhenModal before the command that opens
// them. Results are then read from the document on disk, the kept backups and the editor. Both
// item constants must stay in the form the window saves, or the dialog could list differences the
// tests don't expect.
QByteArray DocBytes(const QString &items)
{
    return QStringLiteral("[Properties]\nTitle=Team\n%1").arg(items).toUtf8();
}

// Items as the window stores them: its save adds nothing.
const QString Alpha = QStringLiteral("[{A}]\nType=Note\nTitle=Alpha\nModifiedBy=ann\nModifiedDate=10/12/2026 10:00:00\n"
                                     "Tags=\nComplete=0\nStateIndex=22\nForeColor=clWindowText\nBackColor=clWindow\n");
// Unlike Alpha this item carries a tag, which lets the restore test see that the tag reaches the
// configuration's list as GARDEN.
const QString Beta = QStringLiteral("[{B}]\nType=Note\nTitle=Beta\nModifiedBy=ann\nModifiedDate=10/12/2026 10:00:00\n"
                                    "Tags=Garden\nComplete=0\nStateIndex=22\nForeColor=clWindowText\nBackColor=clWindow\n");

// Searches the dialog's children recursively by object name and type. It gives null when either
// doesn't match, and callers use the result unchecked, so the names here must follow those in the
// dialogs.
template <typename T> T *Child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

QTreeWidget *Rows(QWidget *dialog)
{
    return Child<QTreeWidget>(dialog, "lvVersions");
}

// Turns each top-level row into one comparable string of title, state and a trailing " +" if
// ticked. An unticked missing item gives "Beta missing"; a ticked changed one gives "Beta from the
// laptop changed +".
QStringList RowTexts(QWidget *dialog)
{
    QStringList texts;
    QTreeWidget *list = Rows(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = list->topLevelItem(i);
        texts << QStringLiteral("%1 %2%3")
                     .arg(row->text(TfrmDLGVersions::ColTitle), row->text(TfrmDLGVersions::ColState),
                          row->checkState(TfrmDLGVersions::ColTitle) == Qt::Checked ? " +" : "");
    }
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test of its own, with init before it and cleanup after it,
// so no test depends on files of another.
class tst_VersionsDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    // Only the path is set up in init; each test writes the file itself.
    QString FDoc;

private slots:
    void init()
    {
        // The new folder is constructed before the assignment destroys an old one left by a failed
        // cleanup, so the old destructor finds the seam already taken over.
        FFolder = std::make_unique<TGuiTestFolder>();
        // On Linux QStandardPaths takes the user's data folder from this variable, so data stored
        // there lands inside the test's folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FFolder->Path(QStringLiteral("data"))));
        FDoc = FFolder->Path(QStringLiteral("Team.Orlimo"));
    }
    void cleanup()
    {
        // An answer still queued means a question the test expected was not asked.
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        FFolder.reset();
    }

    // Beta was removed for good; its kept backup brings it back, from the
    // trash dialog's button, and the window shows it after.
    void restoreFromTheTrashDialog()
    {
        QVERIFY(WriteFileBytes(FDoc, DocBytes(QStringLiteral("[Content]\nCount=2\n1={A}\n2={B}\n") + Alpha + Beta)));
        QCOMPARE(MakeBackup(FDoc), QString());
        QVERIFY(WriteFileBytes(FDoc, DocBytes(QStringLiteral("[Content]\nCount=1\n1={A}\n") + Alpha)));
        // The second backup pushes the first, which still has Beta, into the kept backups. The one
        // beside the document now holds Alpha alone.
        QCOMPARE(MakeBackup(FDoc), QString());
        QCOMPARE(KeptBackupsOf(FDoc).size(), 1);
        const QByteArray kept = ReadFileBytes(KeptBackupsOf(FDoc).first().Path);

        QPointer<TfrmEditor> editor = new TfrmEditor;
        // A failed check returns from the test at once; the guard still deletes the window then.
        auto guard = qScopeGuard([&] { delete editor; });
        QVERIFY(editor->LoadDocument(FDoc));
        QCOMPARE(editor->ContentsModel()->Rows().size(), 1);

        // A failed check inside a callback leaves only that callback. The flag is set on its last
        // line, so testing it afterwards shows that the steps ran to the end.
        bool seen = false;
        WhenModal([&](QWidget *trash) {
            // Closes the dialog even when a check returns early; otherwise its modal loop would
            // keep the test waiting.
            auto closer = qScopeGuard([&] { trash->close(); });
            QVERIFY(qobject_cast<TfrmDLGTrash *>(trash));
            // The trash dialog is itself modal and visible, so it is passed as the one to skip.
            // Without that the inner callback would run on it instead of on the versions dialog.
            WhenModal(
                [&](QWidget *dialog) {
                    auto closer = qScopeGuard([&] { dialog->close(); });
                    auto *versions = Child<QComboBox>(dialog, "cbVersion");
                    QCOMPARE(versions->count(), 2); // beside the document, then the kept one
                    QVERIFY(versions->itemText(0).contains(QStringLiteral("beside the document")));
                    QVERIFY(RowTexts(dialog).isEmpty()); // the backup beside holds what the file holds
                    versions->setCurrentIndex(1);
                    QCOMPARE(RowTexts(dialog), QStringList({"Beta missing"}));
                    QVERIFY(Child<QTextEdit>(dialog, "memThere")->toPlainText().contains(QStringLiteral("Title=Beta")));
                    QVERIFY(Child<QTextEdit>(dialog, "memHere")->toPlainText().contains(QStringLiteral("not in the document")));
                    Rows(dialog)->topLevelItem(0)->setCheckState(TfrmDLGVersions::ColTitle, Qt::Checked);
                    Child<QPushButton>(dialog, "btnTake")->click();
                    QCOMPARE(Child<QLabel>(dialog, "lblInfo")->text(), QStringLiteral("1 item restored."));
                    QVERIFY(RowTexts(dialog).isEmpty());
                    seen = true;
                },
                trash);
            Child<QToolButton>(trash, "btnRestoreBackup")->click();
        });
        TriggerCommand(editor, "actContentViewTrash");
        QVERIFY(seen);
        QCOMPARE(ContentOf(FDoc), QStringList({"{A}", "{B}"}));
        QCOMPARE(StoredValue(FDoc, "{B}", "Title"), QStringLiteral("Beta"));
        QCOMPARE(editor->ContentsModel()->Rows().size(), 2);
        QVERIFY(SettingList(Shell().ConfigPath, Cfg::TagList).contains(QStringLiteral("GARDEN")));
        // Before the restore the list had one entry, read with first(); the same backup is now
        // expected at the end.
        QCOMPARE(ReadFileBytes(KeptBackupsOf(FDoc).last().Path), kept); // never changed
    }

    // A backup that cannot be read says so in one sentence and offers
    // nothing to restore.
    void unreadableBackup()
    {
        QVERIFY(WriteFileBytes(FDoc, DocBytes(QStringLiteral("[Content]\nCount=1\n1={A}\n") + Alpha)));
        const QDir folder(KeptBackupFolder(FDoc));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        // The explicit length matters: the literal contains a zero byte, at which the constructor
        // would otherwise stop after three bytes. Four bytes are too few even for a gzip header,
        // which takes ten.
        QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("20261201-100000Z.gz")), QByteArray("\x1f\x8b\x08\x00", 4)));
        // The dialog is never shown, so the version list, message and button state must be ready
        // once the constructor returns.
        TfrmDLGVersions dialog(TfrmDLGVersions::TMode::Restore, FDoc);
        auto *versions = Child<QComboBox>(&dialog, "cbVersion");
        QCOMPARE(versions->count(), 1);
        QVERIFY2(Child<QLabel>(&dialog, "lblInfo")->text().contains(QStringLiteral("is cut short")),
                 qPrintable(Child<QLabel>(&dialog, "lblInfo")->text()));
        QVERIFY(!Child<QPushButton>(&dialog, "btnTake")->isEnabled());
    }

    // Opening the document tells of the copy Syncthing left; merging takes
    // what the copy changed and moves the copy into the kept backups.
    void mergeSyncthingCopy()
    {
        QVERIFY(WriteFileBytes(FDoc, DocBytes(QStringLiteral("[Content]\nCount=2\n1={A}\n2={B}\n") + Alpha + Beta)));
        const QString copy = FFolder->Path(QStringLiteral("Team.sync-conflict-20261217-153000-ABCDEFG.Orlimo"));
        QString beta2 = Beta;
        // Title and modification date both differ from the document's Beta, with the copy's the
        // later one. Alpha is identical in both files, so one row is expected.
        beta2.replace(QStringLiteral("Title=Beta"), QStringLiteral("Title=Beta from the laptop"))
            .replace(QStringLiteral("10/12/2026 10:00:00"), QStringLiteral("12/12/2026 10:00:00"));
        QVERIFY(WriteFileBytes(copy, DocBytes(QStringLiteral("[Content]\nCount=2\n1={A}\n2={B}\n") + Alpha + beta2)));

        // Read now because the merge removes the copy from this place.
        const QByteArray copyBytes = ReadFileBytes(copy);
        // The spy listens before the window exists, so it also counts the signal of the first
        // load.
        QSignalSpy told(&TfrmEditor::Events(), &TEditorEvents::ConflictedCopiesFound);
        QPointer<TfrmEditor> editor = new TfrmEditor;
        auto guard = qScopeGuard([&] { delete editor; });
        QVERIFY(editor->LoadDocument(FDoc));
        QVERIFY2(editor->StatusText().contains(QStringLiteral("conflicted copy")), qPrintable(editor->StatusText()));
        QCOMPARE(told.size(), 1);
        // A reload says it again in the status bar; the tray only hears of
        // copies new to the window.
        QVERIFY(editor->LoadDocument(FDoc));
        QVERIFY(editor->StatusText().contains(QStringLiteral("conflicted copy")));
        QCOMPARE(told.size(), 1);

        bool seen = false;
        WhenModal([&](QWidget *dialog) {
            auto closer = qScopeGuard([&] { dialog->close(); });
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Merge Conflicted Copy - Team.Orlimo"));
            // The row arrives ticked, unlike in the restore test, so the button can be clicked
            // straight away.
            QCOMPARE(RowTexts(dialog), QStringList({"Beta from the laptop changed +"}));
            Child<QPushButton>(dialog, "btnTake")->click();
            // The only copy has been merged and moved, which leaves no version to choose.
            QCOMPARE(Child<QComboBox>(dialog, "cbVersion")->count(), 0);
            QVERIFY(Child<QLabel>(dialog, "lblInfo")->text().contains(QStringLiteral("moved into the kept backups")));
            seen = true;
        });
        TriggerCommand(editor, "actFileMergeCopy");
        QVERIFY(seen);
        QCOMPARE(StoredValue(FDoc, "{B}", "Title"), QStringLiteral("Beta from the laptop"));
        QVERIFY(!QFileInfo::exists(copy));
        QStringList keptBytes;
        // Kept backups are compressed, so each is unpacked before comparing. The copy is looked
        // for anywhere in the list, since the merge may keep other backups too.
        for (const TKeptBackup &backup : KeptBackupsOf(FDoc))
            keptBytes << QString::fromUtf8(GunzipFile(backup.Path));
        QVERIFY(keptBytes.contains(QString::fromUtf8(copyBytes)));
        QVERIFY(editor->StatusText().contains(QStringLiteral("Loaded")));
    }
};

// The tests create widgets, so this main needs a QApplication, which QTEST_MAIN supplies when Qt
// Widgets is in use. The moc output is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(tst_VersionsDialog)
#include "tst_VersionsDialog.moc"
