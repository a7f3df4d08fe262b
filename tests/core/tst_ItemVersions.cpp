// Earlier versions of a document: the kept backups, restoring items from
// one, and merging a copy that a sync program kept after a conflict.
#include "document/uBackup.h"
#include "document/uDocumentLayout.h"
#include "document/uKeptBackups.h"
#include "document/uValueText.h"
#include "storage/uBigIni.h"
#include "uTestHelpers.h"
#include "views/uItemVersions.h"
#include "views/uTags.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct TItem
{
    // The parameters are plain C strings so that a whole item can be written as a brace list in a
    // test. The extra text goes into the section as it stands, so each of its lines must bring its
    // own "\n".
    TItem(const char *id, const char *type, const char *title, const char *modified, const char *extra = "")
        : ID(QString::fromUtf8(id)), Type(QString::fromUtf8(type)), Title(QString::fromUtf8(title)),
          Modified(QString::fromUtf8(modified)), Extra(QString::fromUtf8(extra))
    {
    }
    QString ID, Type, Title, Modified; // Modified as "yyyy-MM-dd HH:mm"
    QString Extra;                     // further lines
};

// Turns the readable time of the tests into the date text that documents store. The input has to
// match the pattern exactly, because QDateTime::fromString gives an invalid date for anything
// else.
QString Stamp(const QString &text)
{
    return DateTimeToText(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Content and trash are only lists of ids, while every item gets its section whether or not a list
// names it. Tests use this for project tasks such as {T}, which have a section but no entry in
// [Content].
QByteArray DocText(const QStringList &content, const QStringList &trash, const QList<TItem> &items)
{
    QString text = QStringLiteral("[Properties]\nTitle=Team\n[Content]\nCount=%1\n").arg(content.size());
    // Entries are numbered from 1, so the first id becomes "1={A}" and Count equals the last
    // number.
    for (qsizetype i = 0; i < content.size(); ++i)
        text += QStringLiteral("%1=%2\n").arg(i + 1).arg(content.at(i));
    if (!trash.isEmpty()) {
        text += QStringLiteral("[Trash]\nCount=%1\n").arg(trash.size());
        for (qsizetype i = 0; i < trash.size(); ++i)
            text += QStringLiteral("%1=%2\n").arg(i + 1).arg(trash.at(i));
    }
    // The five values go into one arg() call, which fills all places in a single pass. A "%1"
    // inside a title would therefore stay text and not be filled by a later value.
    for (const TItem &item : items)
        text += QStringLiteral("[%1]\nType=%2\nTitle=%3\nModifiedBy=ann\nModifiedDate=%4\n%5")
                    .arg(item.ID, item.Type, item.Title, Stamp(item.Modified), item.Extra);
    return text.toUtf8();
}

// zlib's gz functions write to files, so the bytes take a detour through a scratch file that goes
// away with its folder on return.
QByteArray Gzip(const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.gz"));
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb1");
    gzwrite(gz, bytes.constData(), unsigned(bytes.size()));
    // Closing writes out what zlib still buffers, along with the gzip trailer. Reading the file
    // before this would give a stream that is cut short.
    gzclose(gz);
    return ReadFileBytes(path);
}

QString Title(const QString &path, const QString &id)
{
    return TBigIniFile(path).ReadString(id, Doc::Title, QStringLiteral("<none>"));
}

// The result follows the order of "all", not that of the ids, and an id with no version in the
// list is passed over silently.
QList<TItemVersion> Picked(const QList<TItemVersion> &all, const QStringList &ids)
{
    QList<TItemVersion> picked;
    for (const TItemVersion &v : all)
        if (ids.contains(v.ID))
            picked.append(v);
    return picked;
}

// Read once when the program starts, so all the "hours later" in a test count from one instant.
// Tests add to it to get past the hour between kept backups without waiting.
const QDateTime Now = QDateTime::currentDateTimeUtc();

} // namespace

// Each test builds documents from short item lists in a scratch folder, makes a backup or a second
// copy, and compares the two. The differences found are turned into a batch, the batch is written
// to the document, and the result is read back from disk. The batch is always made from the
// document as it stood at that time, which is what lets a later change by someone else be noticed.
class tst_ItemVersions : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that init() can give every test a new folder and cleanup() can delete it,
    // files included, before the next one starts.
    std::unique_ptr<QTemporaryDir> FDir;
    QString FDoc;

private slots:
    // Runs before every test and every data row. The two variables must be set before a test asks
    // for any backup folder, or the copies of one test would be counted in the next.
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        // Kept backups go under the data folder: a scratch one per test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir->filePath(QStringLiteral("data"))));
        qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(FDir->filePath(QStringLiteral("config"))));
        FDoc = FDir->filePath(QStringLiteral("Team.Orlimo"));
    }
    void cleanup() { FDir.reset(); }

    // The first replaced backup is kept; within the hour or with the same
    // bytes no other is; the oldest go past 48.
    void keptBackups()
    {
        QVERIFY(WriteFileBytes(FDoc, DocText({"{A}"}, {}, {{"{A}", "Note", "one", "2026-12-10 10:00"}})));
        // An empty string means success here and in the other backup calls; any other text is the
        // reason for the failure.
        QCOMPARE(MakeBackup(FDoc), QString());
        QVERIFY(KeptBackupsOf(FDoc).isEmpty()); // nothing was replaced
        QVERIFY(WriteFileBytes(FDoc, DocText({"{A}"}, {}, {{"{A}", "Note", "two", "2026-12-10 11:00"}})));
        // This second backup takes the place of the one holding "one", and that replaced file is
        // what becomes the first kept copy.
        QCOMPARE(MakeBackup(FDoc), QString());
        QCOMPARE(KeptBackupsOf(FDoc).size(), 1);
        QVERIFY(!KeptBackupsOf(FDoc).first().ConflictedCopy);
        QVERIFY(WriteFileBytes(FDoc, DocText({"{A}"}, {}, {{"{A}", "Note", "three", "2026-12-10 12:00"}})));
        QCOMPARE(MakeBackup(FDoc), QString());
        QCOMPARE(KeptBackupsOf(FDoc).size(), 1); // the newest kept is minutes old

        // Two hours on: the backup beside ("two"... now "three"'s parent)
        // differs from the kept one and is kept; a second look keeps nothing.
        QCOMPARE(KeepReplacedBackup(FDoc, Now.addSecs(7200)), QString());
        const QList<TKeptBackup> kept = KeptBackupsOf(FDoc);
        QCOMPARE(kept.size(), 2);
        // The list runs from newest to oldest. The later use of after.first() as the copy just
        // kept depends on this order.
        QVERIFY(kept.at(0).Time >= kept.at(1).Time);
        // Four hours on, the hour has long passed, but the backup beside the document still has
        // the bytes of the newest kept copy. The equal bytes alone stop a third copy.
        QCOMPARE(KeepReplacedBackup(FDoc, Now.addSecs(4 * 3600)), QString());
        QCOMPARE(KeptBackupsOf(FDoc).size(), 2);

        // The copies of another document of the same name stay apart.
        QDir(FDir->path()).mkdir(QStringLiteral("other"));
        // The file name is the same and only the folder differs, so the backup folder has to
        // depend on the whole path of the document.
        QVERIFY(KeptBackupFolder(FDir->filePath(QStringLiteral("other/Team.Orlimo"))) != KeptBackupFolder(FDoc));

        // 50 older copies: keeping one more leaves the 48 newest.
        const QDir folder(KeptBackupFolder(FDoc));
        // The names carry the time: i = 0 gives 20200101-000000Z and i = 49 gives
        // 20200105-000009Z. All of them are older than the two copies already there.
        for (int i = 0; i < 50; ++i)
            QVERIFY(WriteFileBytes(folder.filePath(QStringLiteral("2020010%1-0000%2Z.gz").arg(i / 10 + 1).arg(i % 10, 2, 10, QLatin1Char('0'))),
                                   Gzip(QByteArray::number(i))));
        QVERIFY(WriteFileBytes(FDoc, "[Content]\nCount=0\n"));
        QCOMPARE(MakeBackup(FDoc), QString()); // replaces "three"'s backup, not kept yet (an hour)
        // This keeps the "Count=0" backup. With it there are 50 + 2 + 1 = 53 copies, so the five
        // oldest must go, beginning with 20200101-000000Z.
        QCOMPARE(KeepReplacedBackup(FDoc, Now.addSecs(9 * 3600)), QString());
        const QList<TKeptBackup> after = KeptBackupsOf(FDoc);
        QCOMPARE(after.size(), KeptBackupsPerDocument);
        QCOMPARE(GunzipFile(after.first().Path), QByteArray("[Content]\nCount=0\n"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("20200101-000000Z.gz"))));
    }

    // An empty "failure" means that expanding must succeed; otherwise it is a part of the expected
    // message. An empty "file" means that no backup is written at all, which is how the missing
    // case is made.
    void expandBackup_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("failure");
        const QByteArray doc = DocText({"{A}"}, {}, {{"{A}", "Note", "one", "2026-12-10 10:00"}});
        QTest::newRow("whole") << Gzip(doc) << BackupExpandLimit << QString();
        // A gzip file may consist of several members one after the other. A reader that stopped at
        // the end of the first would return only the first ten bytes of the document.
        QTest::newRow("two members, as gzip -d reads them") << Gzip(doc.left(10)) + Gzip(doc.mid(10)) << BackupExpandLimit << QString();
        QTest::newRow("missing") << QByteArray() << BackupExpandLimit << "cannot be read";
        QTest::newRow("not gzip") << doc << BackupExpandLimit << "is not a gzip file";
        const QByteArray whole = Gzip(doc);
        // The gzip trailer with checksum and length is 8 bytes long, so cutting 12 removes it
        // together with the last 4 bytes of compressed data.
        QTest::newRow("cut short") << whole.left(whole.size() - 12) << BackupExpandLimit << "is cut short";
        // The first 12 bytes cover the 10-byte gzip header, so the file is still recognised as
        // gzip and the fault shows only while the data is being expanded.
        QTest::newRow("damaged") << whole.left(12) + QByteArray(whole.size() - 12, 'x') << BackupExpandLimit << "is damaged";
        // A small file that expands without end: stopped at the limit.
        QTest::newRow("bomb") << Gzip(QByteArray(4 << 20, '\0')) << qint64(1 << 20) << "expands past 1 MB";
    }
    void expandBackup()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, limit);
        QFETCH(QString, failure);
        const QString backup = FDir->filePath(QStringLiteral("Team.Orlimo.gz"));
        if (!file.isEmpty())
            QVERIFY(WriteFileBytes(backup, file));
        const QString target = FDir->filePath(QStringLiteral("expanded"));
        const QString got = ExpandBackup(backup, target, limit);
        // On success the target holds the expanded bytes. On failure the message must name the
        // backup file, and no half-written target may stay behind that could be taken for a
        // document.
        if (failure.isEmpty()) {
            QCOMPARE(got, QString());
            QCOMPARE(ReadFileBytes(target), GunzipFile(backup));
        } else {
            QVERIFY2(got.contains(failure), qPrintable(got));
            QVERIFY(got.contains(QStringLiteral("Team.Orlimo.gz")));
            QVERIFY(!QFileInfo::exists(target));
        }
        if (!file.isEmpty())
            QCOMPARE(ReadFileBytes(backup), file); // never changed
    }

    // An item changed and one removed for good come back from a kept
    // backup; an unchanged one is not listed; a project brings its tasks.
    void restoreFromKeptBackup()
    {
        // {T} is in no list and is reached only through ProjectTasksLine0 of {P}. {A} is the same
        // on both sides and serves as the item that must not be reported.
        const QByteArray before = DocText({"{A}", "{B}", "{C}", "{P}"}, {},
                                          {{"{A}", "Note", "same", "2026-12-10 10:00", "Tags=Home\n"},
                                           {"{B}", "Task", "old title", "2026-12-10 10:00"},
                                           {"{C}", "Idea", "erased", "2026-12-10 10:00", "Tags=Lost,Home\n"},
                                           {"{P}", "Project", "House", "2026-12-10 10:00",
                                            "ProjectTasksCount=1\nProjectTasksLine0={T}\n"},
                                           {"{T}", "Task", "Dig", "2026-12-10 10:00"}});
        QVERIFY(WriteFileBytes(FDoc, before));
        QCOMPARE(MakeBackup(FDoc), QString());
        // {C}, {P} and {T} are gone without a trace in the trash, {B} has a new title and a later
        // date, and {D} exists only here. The next MakeBackup pushes the first state into the kept
        // backups.
        QVERIFY(WriteFileBytes(FDoc, DocText({"{A}", "{B}"}, {},
                                             {{"{A}", "Note", "same", "2026-12-10 10:00", "Tags=Home\n"},
                                              {"{B}", "Task", "new title", "2026-12-11 10:00"},
                                              {"{D}", "Note", "added since", "2026-12-11 10:00"}})));
        QCOMPARE(MakeBackup(FDoc), QString());
        const QList<TKeptBackup> kept = KeptBackupsOf(FDoc);
        QCOMPARE(kept.size(), 1);
        const QByteArray keptBytes = ReadFileBytes(kept.first().Path);

        const QString expanded = FDir->filePath(QStringLiteral("expanded"));
        QCOMPARE(ExpandBackup(kept.first().Path, expanded), QString());
        const TBigIniFile backup(expanded);
        QList<TItemVersion> found;
        {
            const TBigIniFile document(FDoc);
            found = BackupDifferences(document, backup);
        }
        QStringList listed;
        for (const TItemVersion &v : found)
            listed << v.ID + QLatin1Char(' ') + VersionStateText(v.State) + QLatin1Char(' ') + v.Title;
        // Listed are the items of the backup that the document lacks or holds differently. {D} is
        // absent because the backup has nothing to restore for it.
        QCOMPARE(listed, QStringList({"{B} changed old title", "{C} missing erased", "{P} missing House",
                                      "{T} missing Dig"}));
        QCOMPARE(found.at(3).Project, QStringLiteral("{P}"));

        // Restoring the project alone brings its task along.
        TItemBatch batch;
        {
            const TBigIniFile document(FDoc);
            batch = VersionBatch(document, backup, Picked(found, {"{B}", "{C}", "{P}"}));
        }
        // Three versions are picked but four sections are written: {B}, {C}, {P} and, through its
        // project, {T}.
        QCOMPARE(batch.Writes.size(), 4);
        QStringList tags;
        MergeRowTags(tags, BatchTagRows(batch));
        // Of the restored items only {C} has tags. "Lost,Home" comes back in capitals and in its
        // own order, ready for the tag list of the window.
        QCOMPARE(tags, QStringList({"LOST", "HOME"}));
        WriteItems(FDoc, batch, QStringLiteral("bob"), QDateTime::currentDateTime());
        QCOMPARE(Title(FDoc, "{B}"), QStringLiteral("old title"));
        QCOMPARE(Title(FDoc, "{C}"), QStringLiteral("erased"));
        QCOMPARE(Title(FDoc, "{T}"), QStringLiteral("Dig"));
        QCOMPARE(Title(FDoc, "{D}"), QStringLiteral("added since"));
        // {C} and {P} are appended behind the ids already listed. {T} stays out of the list, since
        // it belongs to its project.
        QCOMPARE(ContentOf(FDoc), QStringList({"{A}", "{B}", "{C}", "{P}"}));
        QCOMPARE(ReadFileBytes(kept.first().Path), keptBytes);

        // Now the same as the backup: nothing differs any more.
        const TBigIniFile document(FDoc);
        // {D} is still only in the document, which again does not count as a difference.
        QCOMPARE(BackupDifferences(document, backup).size(), 0);
    }

    // A restore stops, and writes nothing, when someone changed the item
    // after the list was made.
    void restoreStopsAtAnotherWritersChange()
    {
        QVERIFY(WriteFileBytes(FDoc, DocText({"{B}"}, {}, {{"{B}", "Task", "old", "2026-12-10 10:00"}})));
        const QString other = FDir->filePath(QStringLiteral("backup.Orlimo"));
        // The copy is taken while the title is still "old", so it plays the backup once the
        // document has moved on to "mine".
        QFile::copy(FDoc, other);
        QVERIFY(WriteFileBytes(FDoc, DocText({"{B}"}, {}, {{"{B}", "Task", "mine", "2026-12-11 10:00"}})));
        const TBigIniFile backup(other);
        TItemBatch batch;
        {
            // The batch is made against "mine". The write below finds "carol's" in its place and
            // has to refuse, even though the backup itself never changed.
            const TBigIniFile document(FDoc);
            batch = VersionBatch(document, backup, BackupDifferences(document, backup));
        }
        QVERIFY(WriteFileBytes(FDoc, DocText({"{B}"}, {}, {{"{B}", "Task", "carol's", "2026-12-11 11:00"}})));
        // Read after the other writer's change, so the comparison at the end shows that the
        // refused restore left that change in place.
        const QByteArray now = ReadFileBytes(FDoc);
        QVERIFY_THROWS_EXCEPTION(EItemConflict, WriteItems(FDoc, batch, QStringLiteral("bob"), QDateTime::currentDateTime()));
        QCOMPARE(ReadFileBytes(FDoc), now);
    }

    // Both sides of an item line up by key, whatever their order.
    void alignedLines()
    {
        using TPairs = QList<std::pair<QString, QString>>;
        const QString null;
        // Lines pair up by the key before "=": both titles meet although they stand at different
        // positions. The order is that of the first list, and keys found only in the second, such
        // as Folder, follow at the end with a null left side.
        QCOMPARE(AlignedLines({"Type=Note", "Title=new", "Tags=A"}, {"Title=old", "Type=Note", "Folder=F"}),
                 TPairs({{"Type=Note", "Type=Note"}, {"Title=new", "Title=old"}, {"Tags=A", null}, {null, "Folder=F"}}));
        QCOMPARE(AlignedLines({}, {"Title=x"}), TPairs({{null, "Title=x"}}));
    }

    // A copy must carry the document's base name, a known marker with its date, and the same
    // extension. The false rows each break one of these: "Teamwork" only begins with "Team", and
    // the short device id has 3 characters where the accepted one has 7.
    void conflictedCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copy");
        QTest::newRow("Syncthing") << "Team.sync-conflict-20261217-153000-ABCDEFG.Orlimo" << true;
        QTest::newRow("Nextcloud") << "Team (conflicted copy 2026-12-17 153000).Orlimo" << true;
        QTest::newRow("Nextcloud with user") << "Team (conflicted copy ann 2026-12-17 153000).Orlimo" << true;
        QTest::newRow("Dropbox") << "Team (Ann's conflicted copy 2026-12-17).Orlimo" << true;
        QTest::newRow("Dropbox, second") << "Team (Ann's conflicted copy 2026-12-17 (1)).Orlimo" << true;
        QTest::newRow("the document") << "Team.Orlimo" << false;
        QTest::newRow("another document") << "Teamwork.sync-conflict-20261217-153000-ABCDEFG.Orlimo" << false;
        QTest::newRow("short device id") << "Team.sync-conflict-20261217-153000-ABC.Orlimo" << false;
        QTest::newRow("no time") << "Team (conflicted copy).Orlimo" << false;
        QTest::newRow("a user's copy") << "Team copy.Orlimo" << false;
        QTest::newRow("another kind of file") << "Team.sync-conflict-20261217-153000-ABCDEFG.txt" << false;
        QTest::newRow("a backup") << "Team.Orlimo.gz" << false;
        QTest::newRow("Dropbox without date") << "Team (Ann's conflicted copy).Orlimo" << false;
    }
    void conflictedCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, copy);
        QCOMPARE(IsConflictedCopyName(name, QStringLiteral("Team.Orlimo")), copy);
        // The same name is then put on disk beside the document path, so the search through the
        // folder has to agree with the check of the name. In the row "the document" it is the
        // document itself, which must not be found as its own copy.
        QVERIFY(WriteFileBytes(FDir->filePath(name), "[Content]\n"));
        QCOMPARE(ConflictedCopiesOf(FDoc).size(), copy ? 1 : 0);
    }

    // Two sides changed apart since they parted (the newest change both
    // hold alike, "{B}" at 11 Dec 09:00).
    void mergeCopy()
    {
        // Changes after the 11 Dec 09:00 of {B} count as made since the parting. {C} is newer only
        // in the copy and {D} only here; {E} and {F} changed on both sides, with the copy later
        // for {E} (13 over 12 Dec) and the document later for {F} (14 over 13 Dec).
        const QList<TItem> here = {
            {"{A}", "Note", "Alpha", "2026-12-10 10:00"},
            {"{B}", "Task", "Beta", "2026-12-11 09:00"},
            {"{C}", "Note", "Gamma", "2026-12-09 10:00"},
            {"{D}", "Note", "Delta 2", "2026-12-12 10:00"},
            {"{E}", "Note", "Eps here", "2026-12-12 10:00"},
            {"{F}", "Note", "Zeta here", "2026-12-14 10:00"},
            {"{H}", "Note", "Eta", "2026-12-09 10:00"},
            {"{I}", "Note", "Iota", "2026-12-09 10:00"},
            {"{J}", "Note", "added here", "2026-12-12 10:00"},
        };
        const QList<TItem> there = {
            {"{A}", "Note", "Alpha", "2026-12-10 10:00"},
            {"{B}", "Task", "Beta", "2026-12-11 09:00"},
            {"{C}", "Note", "Gamma 2", "2026-12-12 10:00"},
            {"{D}", "Note", "Delta", "2026-12-09 10:00"},
            {"{E}", "Note", "Eps there", "2026-12-13 10:00"},
            {"{F}", "Note", "Zeta there", "2026-12-13 10:00"},
            {"{G}", "Note", "added there", "2026-12-12 10:00"},
            {"{H}", "Note", "Eta", "2026-12-09 10:00"},
            {"{P}", "Project", "Shed", "2026-12-12 10:00", "ProjectTasksCount=1\nProjectTasksLine0={T}\n"},
            {"{T}", "Task", "Roof", "2026-12-12 10:00"},
        };
        QVERIFY(WriteFileBytes(FDoc, DocText({"{A}", "{B}", "{C}", "{D}", "{E}", "{F}", "{H}", "{I}", "{J}"}, {}, here)));
        const QString copy = FDir->filePath(QStringLiteral("Team.sync-conflict-20261217-153000-ABCDEFG.Orlimo"));
        // {H} moves to the trash of the copy, and {I} and {J} have no section there. {I} dates
        // from 9 Dec, before the parting, so it was removed in the copy; {J} dates from 12 Dec, so
        // it was added here and is not listed.
        QVERIFY(WriteFileBytes(copy, DocText({"{A}", "{B}", "{C}", "{D}", "{E}", "{F}", "{G}", "{P}"}, {"{H}"}, there)));
        QCOMPARE(ConflictedCopiesOf(FDoc), QStringList({copy}));

        const TBigIniFile other(copy);
        QList<TItemVersion> found;
        {
            const TBigIniFile document(FDoc);
            found = CopyDifferences(document, other);
        }
        QStringList listed;
        for (const TItemVersion &v : found)
            listed << QStringLiteral("%1 %2%3").arg(v.ID, VersionStateText(v.State), v.Proposed ? " +" : "");
        // " +" marks what is proposed for taking over: items changed or added only in the copy,
        // and for changes on both sides the later one. Trashed and removed items are listed but
        // never proposed, so losing an item here takes a choice by the user.
        QCOMPARE(listed, QStringList({"{C} changed +", "{D} changed here", "{E} changed in both +",
                                      "{F} changed in both", "{G} missing +", "{P} missing +",
                                      "{H} trashed in the copy", "{T} missing +", "{I} removed in the copy"}));

        // The proposal, and the copy's trash and removal taken too.
        QList<TItemVersion> picked;
        // This picks {C}, {E}, {G}, {P}, {H}, {T} and {I}. {D} and {F} are left out and must keep
        // their titles from this document.
        for (const TItemVersion &v : found)
            if (v.Proposed || v.State == TVersionState::TrashedThere || v.State == TVersionState::ErasedThere)
                picked.append(v);
        {
            const TBigIniFile document(FDoc);
            WriteItems(FDoc, VersionBatch(document, other, picked), QStringLiteral("bob"), QDateTime::currentDateTime());
        }
        QCOMPARE(Title(FDoc, "{C}"), QStringLiteral("Gamma 2"));
        QCOMPARE(Title(FDoc, "{D}"), QStringLiteral("Delta 2"));
        QCOMPARE(Title(FDoc, "{E}"), QStringLiteral("Eps there"));
        QCOMPARE(Title(FDoc, "{F}"), QStringLiteral("Zeta here"));
        QCOMPARE(Title(FDoc, "{T}"), QStringLiteral("Roof"));
        // {H} and {I} leave the list, the others keep their order, and {G} and {P} are appended.
        // {T} is written but not listed, as it is a task of {P}.
        QCOMPARE(ContentOf(FDoc), QStringList({"{A}", "{B}", "{C}", "{D}", "{E}", "{F}", "{J}", "{G}", "{P}"}));
        const TBigIniFile document(FDoc);
        QStringList trash;
        ReadNumberedList(document, Doc::Trash, trash);
        // {I} is simply gone from the copy, yet here it goes to the trash like {H}. Its section
        // stays and gets a TrashedBy, so it can still be restored.
        QCOMPARE(trash, QStringList({"{H}", "{I}"}));
        QCOMPARE(document.ReadString("{I}", Doc::TrashedBy, QString()), QStringLiteral("bob"));
        QCOMPARE(document.ReadString("{I}", Doc::Title, QString()), QStringLiteral("Iota")); // never erased

        // The copy goes into the kept backups: the folder is clean and
        // nothing is lost.
        const QByteArray copyBytes = ReadFileBytes(copy);
        QCOMPARE(MoveIntoKeptBackups(copy, FDoc), QString());
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(ConflictedCopiesOf(FDoc).isEmpty());
        const QList<TKeptBackup> kept = KeptBackupsOf(FDoc);
        // The conflicted copy is the one entry, marked as such, and it expands to the very bytes
        // it had in the folder.
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept.first().ConflictedCopy);
        QCOMPARE(GunzipFile(kept.first().Path), copyBytes);
    }
};

QTEST_GUILESS_MAIN(tst_ItemVersions)
#include "tst_ItemVersions.moc"
