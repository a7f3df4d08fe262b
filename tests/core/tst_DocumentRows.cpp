// Loading a document into rows and saving rows back, with the backup, the
// file stamp, the lock, and what a save keeps of other writers' changes.
#include "document/uBackup.h"
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "storage/uFileLock.h"
#include "storage/uSharedFile.h"
#include "document/uFileStamp.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Note1 = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
const QString Todo2 = QStringLiteral("{00000000-0000-0000-0000-000000000002}");
const QString Idea4 = QStringLiteral("{00000000-0000-0000-0000-000000000004}");
const QString Journal6 = QStringLiteral("{00000000-0000-0000-0000-000000000006}");
const QString Trashed7 = QStringLiteral("{00000000-0000-0000-0000-000000000007}");

} // namespace

class TestDocumentRows : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    int FCounter = 0;
    QString Fixture()
    {
        const QString name = QStringLiteral("rows%1.Orlimo").arg(++FCounter);
        return CopyFixture(QStringLiteral("rows.Orlimo"), FDir.filePath(name));
    }
    QDateTime Now() const { return QDateTime(QDate(2026, 12, 15), QTime(17, 5, 31)); }

private slots:
    void initTestCase() { SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void loadBuildsRowsByTheLoaderRules();
    void loadReadsViewState();
    void loadOfMissingFileCreatesADocument();
    void knownUserLeavesFileUntouched();
    void oddLoginNameIsListedOnce_data();
    void oddLoginNameIsListedOnce();
    void loadLeavesOtherFilesAlone_data();
    void loadLeavesOtherFilesAlone();
    void loadOpensDocumentsWithContentOrProperties_data();
    void loadOpensDocumentsWithContentOrProperties();
    void damagedCountsBuildNothing();
    void rowsKeepTheStartOfLongBodies();
    void saveAsCopiesTheWholeFile();
    void saveWritesRowsViewAndContent();
    void saveWhenMaximisedKeepsSize();
    void saveKeepsWhatOthersWrote();
    void saveOfUntouchedRowsWritesOnlyWhatDiffers();
    void saveRefusesADocumentEmptiedMeanwhile();
    void backup();
    void backupFailureKeepsOldBackup();
    void fileStamp();
    void lockIsExclusiveAndTimesOut();
    void lockLeftByDeadProgramIsTakenOver();
    void emptyLockLeftByAKillIsTakenOver();
};

void TestDocumentRows::loadBuildsRowsByTheLoaderRules()
{
    const QString p = Fixture();
    const TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    // Blank and brace-less entries, a missing section and unknown (or
    // wrongly cased) types give no row; an id listed twice gives one, where
    // it is listed first.
    QStringList ids;
    for (const TListRow &r : doc.Rows)
        ids << r.ID();
    QCOMPARE(ids, QStringList({Note1, Todo2, Idea4, Journal6}));

    const TListRow &note = doc.Rows[0];
    QCOMPARE(note.Caption, QStringLiteral("Note"));
    QCOMPARE(note.ImageIndex, picNote);
    QCOMPARE(note.StateIndex, 3);
    QVERIFY(note.Checked);
    QCOMPARE(note.Cells[rcTitle], QStringLiteral("Full note"));
    QCOMPARE(note.Cells[rcPriority], QStringLiteral("Medium"));
    QCOMPARE(note.Cells[rcAuthor], QStringLiteral("alice"));
    QCOMPARE(note.Cells[rcTags], QStringLiteral("HOME,WORK"));
    QCOMPARE(note.Content(), QStringLiteral("<b>first</b>\nsecond"));
    QCOMPARE(note.Cells[rcFolder], QStringLiteral("Projects"));
    QCOMPARE(note.Cells[rcForeColor], QStringLiteral("clRed"));
    QCOMPARE(note.Cells[rcBackColor], QStringLiteral("$00E0FFFF"));

    const TListRow &task = doc.Rows[1];
    QCOMPARE(task.Caption, QStringLiteral("Task")); // "Todo" shows as a task
    QCOMPARE(task.ImageIndex, picTask);
    QCOMPARE(task.StateIndex, stateNoFlag);
    QVERIFY(!task.Checked);
    QCOMPARE(task.Cells[rcPriority], QStringLiteral("Medium"));
    QCOMPARE(task.Cells[rcAuthor], QStringLiteral("bob")); // the login name
    QCOMPARE(task.Cells[rcFolder], QStringLiteral("Default"));
    QCOMPARE(task.Cells[rcForeColor], QStringLiteral("clWindowText"));
    QCOMPARE(task.Cells[rcBackColor], QStringLiteral("clWindow"));
    QVERIFY(task.Content().isEmpty());

    QCOMPARE(doc.Rows[2].Cells[rcPriority], QStringLiteral("N/A")); // idea
    QCOMPARE(doc.Rows[2].ImageIndex, picIdea);
    QCOMPARE(doc.Rows[3].Cells[rcPriority], QStringLiteral("Low"));
    QVERIFY(!doc.Rows[3].Checked); // "True" is not a number
    QCOMPARE(doc.Rows[3].ImageIndex, picJournal);
}

void TestDocumentRows::loadReadsViewState()
{
    const TLoadedDocument doc = LoadDocumentFile(Fixture(), QStringLiteral("bob"));
    QCOMPARE(doc.View.Position.Top, 10);
    QCOMPARE(doc.View.Position.Left, 20);
    QCOMPARE(doc.View.Position.Width, std::optional<int>(800));
    QCOMPARE(doc.View.Position.Height, std::optional<int>(600));
    QVERIFY(!doc.View.Position.Maximized);
    QCOMPARE(doc.View.FilterWidth, std::optional<int>(300));
    QCOMPARE(doc.View.ColumnWidths, (QMap<int, int>{{0, 75}, {1, 222}, {9, 0}}));
    QVERIFY(!doc.Stamp.IsNone());
    QVERIFY(doc.BackupError.isEmpty());

    TBigIniFile empty(QString{});
    const TDocumentView none = ReadDocumentView(empty);
    QVERIFY(!none.Position.Width && !none.FilterWidth && none.ColumnWidths.isEmpty());
}

void TestDocumentRows::loadOfMissingFileCreatesADocument()
{
    const QString p = FDir.filePath(QStringLiteral("fresh.Orlimo"));
    const TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(doc.Rows.isEmpty());
    QVERIFY(WaitForBackups());
    // An empty "Content" makes it a document when it is read next.
    QCOMPARE(ReadFileBytes(p), QByteArray("[Content]\r\nCount=0\r\n\r\n[Users]\r\nCount=1\r\n1=bob\r\n\r\n"));
    QVERIFY(!QFile::exists(BackupPath(p))); // nothing was there to back up
    QCOMPARE(LoadDocumentFile(p, QStringLiteral("bob")).Rows.size(), 0);
    QVERIFY(WaitForBackups());
}

void TestDocumentRows::knownUserLeavesFileUntouched()
{
    const QString p = Fixture();
    const QByteArray before = ReadFileBytes(p);
    LoadDocumentFile(p, QStringLiteral("ALICE"));
    QCOMPARE(ReadFileBytes(p), before);
    LoadDocumentFile(p, QStringLiteral("carol"));
    TBigIniFile ini(p);
    QStringList users;
    ReadNumberedList(ini, Doc::Users, users);
    QCOMPARE(users, QStringList({"Alice", "carol"}));
}

void TestDocumentRows::oddLoginNameIsListedOnce_data()
{
    QTest::addColumn<QString>("login");
    QTest::newRow("line break") << QStringLiteral("bob\nsmith");
    QTest::newRow("CR LF") << QStringLiteral("bob\r\nsmith");
    QTest::newRow("control character") << QStringLiteral("bob\x07");
    QTest::newRow("line separator") << QStringLiteral("bob\u2028smith");
    QTest::newRow("blanks around") << QStringLiteral(" bob ");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("bob");
}

// A login name the list cannot hold as it is must still be found there on
// the next load, not added once more each time.
void TestDocumentRows::oddLoginNameIsListedOnce()
{
    QFETCH(QString, login);
    const QString p = Fixture();
    LoadDocumentFile(p, login);
    const QByteArray once = ReadFileBytes(p);
    LoadDocumentFile(p, login);
    QCOMPARE(ReadFileBytes(p), once);
    TBigIniFile ini(p);
    QStringList users;
    ReadNumberedList(ini, Doc::Users, users);
    QCOMPARE(users.size(), 2); // "Alice" and the new one
    QVERIFY(WaitForBackups());
}

void TestDocumentRows::loadLeavesOtherFilesAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text file") << QByteArray("Shopping\nmilk\n[eggs]\nbread\n");
    QTest::newRow("binary") << QByteArray("[Content]\r\nCount=0\r\n\0\x01\x02", 24);
    QTest::newRow("other INI file") << QByteArray("[General]\r\nTheme=dark\r\n[Users]\r\nCount=0\r\n");
    QTest::newRow("text before sections") << QByteArray("Notes for Monday\r\n[Content]\r\nCount=0\r\n");
    // Only names documents use too, but neither "Content" nor "Properties":
    // the program's own settings file, or a stray part of a document.
    QTest::newRow("settings file") << QByteArray("[Settings]\r\nDefaultAuthor=bob\r\nCol1=120\r\n\r\n[Options]\r\n"
                                                 "FilterWidth=280\r\n\r\n[Position]\r\nTop=5\r\n\r\n");
    QTest::newRow("an item alone") << QByteArray("[{ABC}]\r\nType=Note\r\nTitle=x\r\n");
    QTest::newRow("users only") << QByteArray("[Users]\r\nCount=1\r\n1=alice\r\n\r\n");
    QTest::newRow("position only") << QByteArray("[Position]\r\nTop=5\r\n\r\n");
}

void TestDocumentRows::loadLeavesOtherFilesAlone()
{
    QFETCH(QByteArray, bytes);
    const QString p = FDir.filePath(QStringLiteral("other%1.txt").arg(++FCounter));
    QVERIFY(WriteFileBytes(p, bytes));
    for (int attempt = 0; attempt < 2; ++attempt) { // a second open neither
        try {
            LoadDocumentFile(p, QStringLiteral("bob"));
            QFAIL("a file that is not a document was opened");
        } catch (const ENotADocument &e) {
            QVERIFY2(e.Reason().contains(QStringLiteral("is not an Orlimo document")), qPrintable(e.Reason()));
        }
    }
    QVERIFY(WaitForBackups());
    QCOMPARE(ReadFileBytes(p), bytes);
    QVERIFY(!QFile::exists(BackupPath(p)));
    QVERIFY(!QFile::exists(TFileLock::LockPathFor(p)));
}

void TestDocumentRows::loadOpensDocumentsWithContentOrProperties_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n");
    QTest::newRow("properties and users") << QByteArray("[Properties]\r\nTitle=Plan\r\n[Users]\r\nCount=1\r\n1=alice\r\n");
    QTest::newRow("content only") << QByteArray("[Content]\r\nCount=0\r\n");
    QTest::newRow("blank lines, other case, an item")
        << QByteArray("\r\n\r\n[content]\r\nCount=0\r\n[{ABC}]\r\nType=Note\r\n[Properties_Notes]\r\nCount=0\r\n");
}

void TestDocumentRows::loadOpensDocumentsWithContentOrProperties()
{
    QFETCH(QByteArray, bytes);
    const QString p = FDir.filePath(QStringLiteral("doc%1.Orlimo").arg(++FCounter));
    QVERIFY(WriteFileBytes(p, bytes));
    LoadDocumentFile(p, QStringLiteral("bob"));
    TBigIniFile ini(p);
    QStringList users;
    ReadNumberedList(ini, Doc::Users, users);
    QVERIFY(users.contains(QStringLiteral("bob")));
}

void TestDocumentRows::damagedCountsBuildNothing()
{
    // Counts far beyond the lines a section holds: the rows hold what is
    // there, and no millions of empty lines are built.
    QByteArray bytes("[Content]\r\nCount=99999999\r\n1={A}\r\n2={B}\r\n");
    bytes += "[{A}]\r\nType=Note\r\nTitle=a\r\nContentCount=99999999\r\nContentLine0=one\r\nContentLine1=two\r\n";
    bytes += "[{B}]\r\nType=Note\r\nTitle=b\r\nContentCount=2000000000\r\n";
    const QString p = FDir.filePath(QStringLiteral("damaged.Orlimo"));
    QVERIFY(WriteFileBytes(p, bytes));
    const TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QCOMPARE(doc.Rows.size(), 2);
    QVERIFY(doc.Rows[0].Content().startsWith(QStringLiteral("one\ntwo")));
    QVERIFY(doc.Rows[0].Content().size() < 100);
    QVERIFY(doc.Rows[1].Content().size() < 100);
}

void TestDocumentRows::rowsKeepTheStartOfLongBodies()
{
    // Lines of two- and three-byte characters: byte 3,000 is inside a
    // "\u20ac", so the cut must move back to that character's start.
    const QString line = QStringLiteral("\u00e9\u20ac") + QString(8, QLatin1Char('x')); // 14 bytes with its break
    QByteArray bytes("[Content]\r\nCount=1\r\n1={A}\r\n[{A}]\r\nType=Note\r\nTitle=a\r\nContentCount=400\r\n");
    QString body;
    for (int i = 0; i < 400; ++i) {
        bytes += "ContentLine" + QByteArray::number(i) + "=" + line.toUtf8() + "\r\n";
        body += (i ? QStringLiteral("\n") : QString()) + line;
    }
    const QString p = FDir.filePath(QStringLiteral("long.Orlimo"));
    QVERIFY(WriteFileBytes(p, bytes));
    const TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    const TListRow &row = doc.Rows.at(0);
    QVERIFY(row.Body.size() <= RowBodyBytes);
    const QString kept = row.Content();
    QVERIFY(kept.size() >= 1000);
    QVERIFY(!kept.contains(QChar::ReplacementCharacter));
    QCOMPARE(kept, body.left(kept.size()));
    // The whole body is still there for whoever reads the item.
    QCOMPARE(ReadItemBody(TBigIniFile(p), QStringLiteral("{A}")), body);

    TListRow made;
    made.SetContent(body);
    QCOMPARE(made.Body, row.Body);
}

void TestDocumentRows::saveAsCopiesTheWholeFile()
{
    const QString source = Fixture();
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    {
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const QString target = FDir.filePath(QStringLiteral("copy.Orlimo"));
    QVERIFY(WriteFileBytes(target, "an older file of that name"));
    CopyDocumentFile(source, target);
    QCOMPARE(ReadFileBytes(target), ReadFileBytes(source));
    QCOMPARE(QFileInfo(target).lastModified(), when);
    QVERIFY(!QFile::exists(TFileLock::LockPathFor(target)));
    // A source that is gone is named; the target stays as it was.
    try {
        CopyDocumentFile(FDir.filePath(QStringLiteral("gone.Orlimo")), target);
        QFAIL("copied a missing file");
    } catch (const EInOutError &e) {
        QVERIFY(e.Path().endsWith(QStringLiteral("gone.Orlimo")));
    }
    QCOMPARE(ReadFileBytes(target), ReadFileBytes(source));
}

void TestDocumentRows::saveWritesRowsViewAndContent()
{
    const QString p = Fixture();
    {
        TBigIniFile ini(p);
        ini.DeleteKey(Doc::Properties, Doc::CreatedDate);
        ini.UpdateFile();
    }
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    std::swap(doc.Rows[0], doc.Rows[2]); // reordered by the user
    doc.Rows[1].Checked = true;
    doc.Rows[1].StateIndex = 5;
    TDocumentView view;
    view.Position = {1, 2, 640, 480, false};
    view.FilterWidth = 250;
    view.ColumnWidths = {{0, 80}, {1, 160}};
    const TSaveResult saved = SaveDocumentFile(p, doc.Rows, view, doc.Baseline, QStringLiteral("bob"), Now());
    QVERIFY(saved.BackupError.isEmpty());
    QCOMPARE(saved.Stamp, FileStamp(p));

    TBigIniFile ini(p);
    // Junk entries dropped, the note the file listed twice listed once.
    QCOMPARE(ContentOf(p), QStringList({Idea4, Todo2, Note1, Journal6}));
    QVERIFY(!(saved.Before == saved.Stamp));
    QCOMPARE(ini.ReadString(Todo2, "Type", ""), QStringLiteral("Task"));
    QCOMPARE(ini.ReadString(Todo2, "Complete", ""), QStringLiteral("1"));
    QCOMPARE(ini.ReadString(Todo2, "StateIndex", ""), QStringLiteral("5"));
    QCOMPARE(ini.ReadString(Todo2, "ForeColor", ""), QStringLiteral("clWindowText")); // missing counts as different
    QCOMPARE(ini.ReadString(Doc::Properties, Doc::CreatedDate, ""), QStringLiteral("15/12/2026 17:05:31"));
    QCOMPARE(ini.ReadString(Doc::Properties, Doc::CreatedBy, ""), QStringLiteral("bob"));
    QCOMPARE(ini.ReadString(Doc::Properties, Doc::ModifiedDate, ""), QStringLiteral("15/12/2026 17:05:31"));
    QCOMPARE(ini.ReadString(Doc::Properties, Doc::ModifiedBy, ""), QStringLiteral("bob"));
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::Width, 0), 640);
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::State, -1), 0);
    QCOMPARE(ini.ReadInteger(Doc::Options, Doc::FilterWidth, 0), 250);
    QCOMPARE(ini.ReadInteger(Doc::Settings, "Col1", 0), 160);
    QCOMPARE(ini.ReadInteger(Doc::Settings, "Col9", -1), 0); // untouched
    QVERIFY(ini.SectionExists(Trashed7)); // sections of trashed items stay
    // A second save of the same rows changes nothing but the modified date.
    const QByteArray once = ReadFileBytes(p);
    SaveDocumentFile(p, doc.Rows, view, doc.Baseline, QStringLiteral("bob"), Now());
    QCOMPARE(ReadFileBytes(p), once);
}

void TestDocumentRows::saveWhenMaximisedKeepsSize()
{
    const QString p = Fixture();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    TDocumentView view;
    view.Position = {5, 6, 1920, 1080, true};
    SaveDocumentFile(p, doc.Rows, view, doc.Baseline, QStringLiteral("bob"), Now());
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::State, 0), 1);
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::Width, 0), 800);
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::Height, 0), 600);
    QCOMPARE(ini.ReadInteger(Doc::Position, Doc::Top, 0), 5);
}

void TestDocumentRows::saveKeepsWhatOthersWrote()
{
    const QString p = Fixture();
    TLoadedDocument mine = LoadDocumentFile(p, QStringLiteral("bob"));

    // Meanwhile another user adds an item, trashes the idea and retags the
    // note.
    const QString added = QStringLiteral("{00000000-0000-0000-0000-0000000000AA}");
    {
        TBigIniFile other(p);
        other.WriteString(added, "Type", "Task");
        other.WriteString(added, "Title", "Added elsewhere");
        QStringList content, trash;
        ReadNumberedList(other, Doc::Content, content);
        content.removeAll(Idea4);
        content << added;
        WriteNumberedList(other, Doc::Content, content);
        ReadNumberedList(other, Doc::Trash, trash);
        WriteNumberedList(other, Doc::Trash, trash << Idea4);
        other.WriteString(Note1, "Tags", "THEIRS");
        other.UpdateFile();
    }
    // This window ticks the task and saves with its old picture.
    mine.Rows[1].Checked = true;
    SaveDocumentFile(p, mine.Rows, TDocumentView{}, mine.Baseline, QStringLiteral("bob"), Now());

    // The note the file listed twice is listed once.
    QCOMPARE(ContentOf(p), QStringList({Note1, Todo2, Journal6, added}));
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString(Note1, "Tags", ""), QStringLiteral("THEIRS"));
    QCOMPARE(ini.ReadString(Todo2, "Complete", ""), QStringLiteral("1"));

    // A later save still keeps the other user's item, and our own delete
    // (row gone, id trashed) is not brought back.
    {
        TBigIniFile self(p);
        QStringList trash;
        ReadNumberedList(self, Doc::Trash, trash);
        WriteNumberedList(self, Doc::Trash, trash << Todo2);
        self.UpdateFile();
    }
    mine.Rows.removeAt(1);
    SaveDocumentFile(p, mine.Rows, TDocumentView{}, mine.Baseline, QStringLiteral("bob"), Now());
    QCOMPARE(ContentOf(p), QStringList({Note1, Journal6, added}));

    // An item purged by someone else is not brought back as a bare section.
    {
        TBigIniFile other(p);
        other.EraseSection(Journal6);
        other.UpdateFile();
    }
    SaveDocumentFile(p, mine.Rows, TDocumentView{}, mine.Baseline, QStringLiteral("bob"), Now());
    QCOMPARE(ContentOf(p), QStringList({Note1, added}));
    TBigIniFile after(p);
    QVERIFY(!after.SectionExists(Journal6));

    // Rows this window dropped stay out although the file still lists them.
    mine.Rows.removeIf([](const TListRow &r) { return r.ID() == Note1; });
    SaveDocumentFile(p, mine.Rows, TDocumentView{}, mine.Baseline, QStringLiteral("bob"), Now());
    QCOMPARE(ContentOf(p), QStringList({added}));
}

void TestDocumentRows::saveRefusesADocumentEmptiedMeanwhile()
{
    const QString p = Fixture();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(WaitForBackups());
    const QByteArray backup = ReadFileBytes(BackupPath(p));
    QVERIFY(WriteFileBytes(p, QByteArray()));
    QVERIFY_THROWS_EXCEPTION(EInOutError, SaveDocumentFile(p, doc.Rows, doc.View, doc.Baseline, "bob", Now()));
    QVERIFY(WaitForBackups());
    QCOMPARE(QFileInfo(p).size(), 0);
    QCOMPARE(ReadFileBytes(BackupPath(p)), backup);
}

void TestDocumentRows::saveOfUntouchedRowsWritesOnlyWhatDiffers()
{
    const QString p = Fixture();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    // Another writer changes the note's colour; our untouched row must not
    // put the old colour back.
    {
        TBigIniFile other(p);
        other.WriteString(Note1, "ForeColor", "clBlue");
        other.UpdateFile();
    }
    SaveDocumentFile(p, doc.Rows, TDocumentView{}, doc.Baseline, QStringLiteral("bob"), Now());
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString(Note1, "ForeColor", ""), QStringLiteral("clBlue"));
    // Keys that were missing are written once.
    QCOMPARE(ini.ReadString(Idea4, "StateIndex", ""), QStringLiteral("22"));
    QCOMPARE(ini.ReadString(Idea4, "Complete", ""), QStringLiteral("0"));
}

void TestDocumentRows::backup()
{
    const QString p = Fixture();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(p)), ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/rows.Orlimo")));
    SaveDocumentFile(p, doc.Rows, TDocumentView{}, doc.Baseline, QStringLiteral("bob"), Now());
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(p)), ReadFileBytes(p)); // exactly what was saved
    QCOMPARE(TakeBackupErrors(), QStringList());

    // A missing document leaves the existing backup alone.
    const QByteArray kept = ReadFileBytes(BackupPath(p));
    QVERIFY(QFile::remove(p));
    QCOMPARE(MakeBackup(p), QString());
    QCOMPARE(ReadFileBytes(BackupPath(p)), kept);
}

void TestDocumentRows::backupFailureKeepsOldBackup()
{
    const QString p = Fixture();
    QCOMPARE(MakeBackup(p), QString());
    const QByteArray good = ReadFileBytes(BackupPath(p));
    // The document is unreadable as a file (a folder took its place):
    // the backup is reported, never thrown, and the old one stays.
    QVERIFY(QFile::remove(p));
    QVERIFY(QDir().mkpath(p));
    QCOMPARE(MakeBackup(p), QString());
    QCOMPARE(ReadFileBytes(BackupPath(p)), good);
    QVERIFY(QDir().rmdir(p));
    // A folder in the backup's place: an error string, the document intact.
    const QString q = Fixture();
    QVERIFY(QDir().mkpath(BackupPath(q)));
    QVERIFY(!MakeBackup(q).isEmpty());
    QVERIFY(QFileInfo(BackupPath(q)).isDir());
    QCOMPARE(QDir(FDir.path()).entryList({QFileInfo(q).fileName() + ".gz.*"}, QDir::Files), QStringList());

    // Temporaries of backups killed midway go with the next backup; one
    // that is still being written stays.
    // So do whole copies of the document left by a rewrite killed during
    // its rename; a copy the user named stays.
    // The clean-up knows its own by their marker, whatever the case of
    // their random part; a user's copy named like a random part stays.
    const QString r = Fixture();
    const QStringList stale{TemporaryNameBeside(BackupPath(r)), BackupPath(r) + QStringLiteral(".~orlimo-abcdef"),
                            BackupPath(r) + QStringLiteral(".~orlimo-ABC123"), TemporaryNameBeside(r),
                            r + QStringLiteral(".~orlimo-Qx7kLm")};
    const QStringList kept{BackupPath(r) + QStringLiteral(".~orlimo-zz9yx8"), r + QStringLiteral(".backup"),
                           r + QStringLiteral(".old001"), r + QStringLiteral(".Backup"),
                           BackupPath(r) + QStringLiteral(".Ab3dE9"), r + QStringLiteral(".~orlimo-abcdefg"),
                           r + QStringLiteral(".~orlimo-ab.def")};
    for (const QString &path : stale + kept)
        QVERIFY(WriteFileBytes(path, "half"));
    for (const QString &path : stale + kept.mid(1)) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-StaleTemporarySeconds - 60),
                                QFileDevice::FileModificationTime));
    }
    QCOMPARE(MakeBackup(r), QString());
    for (const QString &path : stale)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TestDocumentRows::fileStamp()
{
    QVERIFY(FileStamp(FDir.filePath("missing")).IsNone());
    QVERIFY(FileStamp(FDir.path()).IsNone());
    const QString p = Fixture();
    const TFileStamp a = FileStamp(p);
    QVERIFY(!a.IsNone());
    QCOMPARE(FileStamp(p), a);
    // A rewrite of the same size within the same instant is still seen.
    {
        TBigIniFile ini(p);
        ini.WriteString(Doc::Properties, "Title", "Rows fixturf");
        ini.UpdateFile();
    }
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::fromMSecsSinceEpoch(a.MTimeNs / 1000000), QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(FileStamp(p) != a);
}

void TestDocumentRows::lockIsExclusiveAndTimesOut()
{
    const QString p = Fixture();
    {
        TFileLock first(p);
        QVERIFY(first.Held());
        try {
            TFileLock second(p, 200);
            QFAIL("a second lock must not be granted");
        } catch (const EInOutError &e) {
            QCOMPARE(e.Path(), p);
            QVERIFY(e.Reason().contains("busy"));
        }
    }
    {
        TFileLock again(p, 200); // released with the first
        QVERIFY(again.Held());
    }
    // A folder in the lock file's place is named at once, not waited on.
    QVERIFY(QDir().mkdir(TFileLock::LockPathFor(p)));
    QElapsedTimer clock;
    clock.start();
    try {
        TFileLock blocked(p);
        QFAIL("no lock through a folder");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QFileInfo(TFileLock::LockPathFor(p)).fileName()), qPrintable(e.Reason()));
    }
    QVERIFY(clock.elapsed() < 5000);
    QDir().rmdir(TFileLock::LockPathFor(p));
}

void TestDocumentRows::lockLeftByDeadProgramIsTakenOver()
{
    const QString p = Fixture();
    // A program that dies holding the lock leaves the lock file behind.
    // The backup worker is idle first: the child must not inherit a lock it
    // holds mid-job.
    QVERIFY(WaitForBackups());
    const pid_t child = fork();
    if (child == 0) {
        TFileLock *held = new TFileLock(p);
        (void)held;
        _exit(0);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(QFile::exists(TFileLock::LockPathFor(p)));
    QElapsedTimer t;
    t.start();
    TFileLock mine(p, 2000);
    QVERIFY(mine.Held());
    QVERIFY(t.elapsed() < 2000);
}

void TestDocumentRows::emptyLockLeftByAKillIsTakenOver()
{
    // Killed after making the lock file, before writing its name into it.
    const QString p = Fixture();
    const QString lock = TFileLock::LockPathFor(p);
    QVERIFY(WriteFileBytes(lock, QByteArray()));
    // Fresh, it may still be being made: the writer waits.
    QVERIFY_THROWS_EXCEPTION(EInOutError, TFileLock(p, 200));
    // Older than the grace: stale, taken over at once rather than after the
    // stale time of a lock that names its holder.
    auto age = [&lock] {
        QFile file(lock);
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime);
    };
    QVERIFY(age());
    {
        TFileLock mine(p, 2000);
        QVERIFY(mine.Held());
    }
    // Text that names no holder counts the same.
    QVERIFY(WriteFileBytes(lock, "not a process\n"));
    QVERIFY(age());
    TFileLock mine(p, 2000);
    QVERIFY(mine.Held());
}

QTEST_GUILESS_MAIN(TestDocumentRows)
#include "tst_DocumentRows.moc"
