// What every item kind shares: the one-write transaction with its conflict
// check, single-line values, the scrap family and its bounded count.
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "items/uItemRow.h"
#include "items/uItemWrite.h"
#include "items/uScraps.h"
#include "document/uValueText.h"
#include "views/uItemCommands.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString Note = QStringLiteral("{00000000-0000-0000-0000-0000000000A1}");
const QString Other = QStringLiteral("{00000000-0000-0000-0000-0000000000B2}");
// A fixed time, so that a date written by a call can be compared exactly with
// DateTimeToText(When).
const QDateTime When(QDate(2026, 3, 4), QTime(5, 6, 7));

// A small document: one completed note with a flag, one other item.
const QByteArray Document = "[Properties]\r\nTitle=Doc\r\n\r\n[Content]\r\nCount=2\r\n1={00000000-0000-0000-0000-0000000000A1}\r\n"
                            "2={00000000-0000-0000-0000-0000000000B2}\r\n\r\n"
                            "[{00000000-0000-0000-0000-0000000000A1}]\r\nTitle=Old\r\nType=Note\r\nTags=HOME\r\n"
                            "ModifiedBy=alice\r\nForeColor=clWindowText\r\nBackColor=clWindow\r\nComplete=1\r\n"
                            "StateIndex=4\r\n\r\n"
                            "[{00000000-0000-0000-0000-0000000000B2}]\r\nTitle=Other\r\nType=Idea\r\n\r\n";

// Keys are stored in the order they are set, and tests compare the section line by line, so a new
// key here changes the expected texts. Complete, StateIndex and ModifiedBy are absent, which lets
// tests see what happens to keys that an edit does not carry.
TItemSection NoteSection(const QString &id, const QString &title)
{
    TItemSection s(id);
    s.Set(Doc::Title, title);
    s.Set(Doc::Type, QStringLiteral("Note"));
    s.Set(Doc::Tags, QStringLiteral("HOME"));
    s.Set(Doc::ForeColor, QStringLiteral("clWindowText"));
    s.Set(Doc::BackColor, QStringLiteral("clWindow"));
    return s;
}

// Gives the section as it is on disk, one "\n" per line, so that order and stray keys show up as
// well as values. The lines are views, so each is copied while the ini object is still alive.
QByteArray SectionText(const QString &path, const QString &id)
{
    TBigIniFile ini(path);
    QByteArray out;
    for (const std::string_view line : ini.SectionLines(id))
        out += QByteArray(line.data(), qsizetype(line.size())) + '\n';
    return out;
}

// Describes a plain value that the other writer changed. Both flags stay false: the first marks a
// field they removed, the second a list of lines.
TFieldChange Taken(const QString &field, const QString &theirs)
{
    return TFieldChange{field, theirs, false, false};
}

} // namespace

// Every test begins with a document on disk and goes through WriteItem. An edit carries the new
// section, the snapshot taken when the dialog was filled (Expected) and, if wanted, the window's
// row. WriteItem compares the snapshot with the file and either writes everything at once or
// throws and leaves the bytes alone. After a refusal the same TItemWrite is used again with
// Overwrite, Restore or a field taken from the other side, just as a dialog would after asking.
class TestItemWrite : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    // The folder is shared by all tests of the class, so each document gets a number of its own
    // and no test sees the changes of another.
    int FCounter = 0;
    QString Doc_()
    {
        const QString p = FDir.filePath(QStringLiteral("doc%1.Orlimo").arg(++FCounter));
        WriteFileBytes(p, Document);
        return p;
    }

private slots:
    void addWritesSectionContentAndPropertiesInOneWrite();
    void editKeepsWhatTheWindowHoldsPerRow();
    void conflictWithAnotherWriter_data();
    void conflictWithAnotherWriter();
    void anotherWritersChangeStopsOnlyWhereReplaced();
    void changedFieldsGroupLineLists();
    void editOfAnItemTrashedMeanwhile();
    void failureLeavesTheFileAsItWas();
    void singleLine_data();
    void singleLine();
    void valuesWithBreaksStayOneLine();
    void rowValuesAndTheLoginStayOneLine_data();
    void rowValuesAndTheLoginStayOneLine();
    void scrapsRoundTripAndShrink();
    void scrapCountIsBounded_data();
    void scrapCountIsBounded();
    void scrapAndThoughtTitles();
    void rowOfAnItem();
};

void TestItemWrite::addWritesSectionContentAndPropertiesInOneWrite()
{
    const QString p = Doc_();
    const QString id = QStringLiteral("{00000000-0000-0000-0000-0000000000C3}");
    TItemWrite w;
    w.Section = NoteSection(id, QStringLiteral("New"));
    // The empty second line has to survive: it is counted in ContentCount=2 and written as
    // "ContentLine1=" with nothing behind it.
    w.Section.SetLines(Doc::ContentLines, {QStringLiteral("<B>one</B>"), QString()});
    w.AddToContent = true;
    WriteItem(p, w, QStringLiteral("bob"), When);

    // Keys in the order given, the line list where it was set.
    QCOMPARE(SectionText(p, id), QByteArray("Title=New\nType=Note\nTags=HOME\nForeColor=clWindowText\n"
                                            "BackColor=clWindow\nContentCount=2\nContentLine0=<B>one</B>\n"
                                            "ContentLine1=\n"));
    TBigIniFile ini(p);
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    QCOMPARE(content, QStringList({Note, Other, id}));
    QCOMPARE(ini.ReadString(Doc::Properties, Doc::ModifiedBy, QString()), QStringLiteral("bob"));
    QVERIFY(!ini.ReadString(Doc::Properties, Doc::ModifiedDate, QString()).isEmpty());
    // The other items are untouched.
    QCOMPARE(SectionText(p, Other), QByteArray("Title=Other\nType=Idea\n"));
    // As after every save, the backup holds what was written.
    WaitForBackups();
    QCOMPARE(GunzipFile(p + QStringLiteral(".gz")), ReadFileBytes(p));

    // Adding the same id again lists it once.
    WriteItem(p, w, QStringLiteral("bob"), When);
    TBigIniFile again(p);
    QStringList listed;
    ReadNumberedList(again, Doc::Content, listed);
    QCOMPARE(listed.count(id), 1);
}

void TestItemWrite::editKeepsWhatTheWindowHoldsPerRow()
{
    // The window's row says complete with flag 4; the edit's section does
    // not carry those keys. After the edit and the window's next save the
    // item is still complete and flagged.
    const QString p = Doc_();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    // A copy of the window's row. It gets the new title just as the section does, while Checked
    // and the flag stay as loaded from the file.
    TListRow row = doc.Rows.at(0);
    QVERIFY(row.Checked);
    row.Cells[rcTitle] = QStringLiteral("Edited");

    TItemWrite w;
    w.Section = NoteSection(Note, QStringLiteral("Edited"));
    w.Expected = SnapshotOfSection(p, Note);
    // Supplies what the section lacks: Complete=1 and StateIndex=4 are written from this row. Only
    // the address is stored, so the row has to live until WriteItem returns.
    w.Row = &row;
    WriteItem(p, w, QStringLiteral("bob"), When);
    // Baseline and row list both take over the written row before the window saves. Otherwise the
    // save below would compare against the row as it was before the edit.
    SetRowBaseline(doc.Baseline, row);
    doc.Rows[0] = row;

    SaveDocumentFile(p, doc.Rows, doc.View, doc.Baseline, QStringLiteral("bob"), When);
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString(Note, Doc::Title, QString()), QStringLiteral("Edited"));
    QCOMPARE(ini.ReadString(Note, Doc::Complete, QString()), QStringLiteral("1"));
    QCOMPARE(ini.ReadString(Note, Doc::StateIndex, QString()), QStringLiteral("4"));
    // The section was written afresh: keys the edit does not write are gone.
    QVERIFY(ini.ReadString(Note, Doc::ModifiedBy, QString()).isNull());
}

void TestItemWrite::conflictWithAnotherWriter_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("changed by alice") << false;
    QTest::newRow("removed") << true;
}

// Plays the course of a dialog: fill, change by someone else, refusal, overwrite, and at last an
// undisturbed edit. Both data rows run through the same steps and differ only in what the other
// writer did.
void TestItemWrite::conflictWithAnotherWriter()
{
    QFETCH(bool, removed);
    const QString p = Doc_();
    // This user's dialog is filled...
    const TSectionSnapshot filled = SnapshotOfSection(p, Note);
    QVERIFY(filled.Existed);
    // ...another writer changes or purges the item...
    {
        TBigIniFile other(p);
        if (removed)
            other.EraseSection(Note);
        else {
            other.WriteString(Note, Doc::Title, QStringLiteral("Theirs"));
            other.WriteString(Note, Doc::ModifiedBy, QStringLiteral("carol"));
        }
        // The changes of this second writer reach the disk here, before the bytes to compare with
        // are read.
        other.UpdateFile();
    }
    const QByteArray theirs = ReadFileBytes(p);
    // ...and OK is pressed: reported, nothing written.
    TItemWrite w;
    w.Section = NoteSection(Note, QStringLiteral("Mine"));
    w.Expected = filled;
    try {
        WriteItem(p, w, QStringLiteral("bob"), When);
        // Reached only if WriteItem returns normally; QFAIL then ends the test, so a missing
        // conflict cannot slip through.
        QFAIL("no conflict reported");
    } catch (const EItemConflict &e) {
        QCOMPARE(e.Removed(), removed);
        // A purged item has no ModifiedBy left to read, so a name can be expected only for a
        // changed one.
        if (!removed) {
            QCOMPARE(e.ChangedBy(), QStringLiteral("carol"));
            QVERIFY(e.Reason().contains(QStringLiteral("changed by carol")));
        }
    }
    QCOMPARE(ReadFileBytes(p), theirs);

    // The user chose to overwrite.
    w.Overwrite = true;
    WriteItem(p, w, QStringLiteral("bob"), When);
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString(Note, Doc::Title, QString()), QStringLiteral("Mine"));

    // An unchanged section is no conflict.
    w.Overwrite = false;
    // With Overwrite off again, the write passes only because the snapshot is taken anew and
    // matches the section as it now stands.
    w.Expected = SnapshotOfSection(p, Note);
    w.Section = NoteSection(Note, QStringLiteral("Again"));
    WriteItem(p, w, QStringLiteral("bob"), When);
}

void TestItemWrite::anotherWritersChangeStopsOnlyWhereReplaced()
{
    const QString p = Doc_();
    const TSectionSnapshot filled = SnapshotOfSection(p, Note);
    {
        TBigIniFile other(p);
        other.WriteString(Note, Doc::Title, QStringLiteral("Theirs"));
        other.WriteString(Note, Doc::ModifiedBy, QStringLiteral("carol"));
        other.UpdateFile();
    }
    // The user changed the tags and kept the title they were shown: their
    // title would be replaced.
    TItemWrite w;
    // The title is the one the dialog showed, not one the user typed. Writing it would still put
    // "Old" over "Theirs", and that is what counts as a conflict.
    w.Section = NoteSection(Note, QStringLiteral("Old"));
    w.Section.Replace(Doc::Tags, QStringLiteral("WORK"));
    w.Expected = filled;
    try {
        WriteItem(p, w, QStringLiteral("bob"), When);
        QFAIL("no conflict reported");
    } catch (const EItemConflict &e) {
        // The title is the single change reported. ModifiedBy changed as well, but it says who
        // wrote and is not a field the user has to decide on.
        QCOMPARE(e.Changes(), (QList<TFieldChange>{{Doc::Title, QStringLiteral("Theirs"), false, false}}));
    }
    // Asked again on every OK while the user keeps their own title.
    QVERIFY_THROWS_EXCEPTION(EItemConflict, WriteItem(p, w, QStringLiteral("bob"), When));
    // Their title taken: both changes are written, no question.
    TakeTheirs(w.Section, Taken(Doc::Title, QStringLiteral("Theirs")));
    WriteItem(p, w, QStringLiteral("bob"), When);
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString(Note, Doc::Title, QString()), QStringLiteral("Theirs"));
    QCOMPARE(ini.ReadString(Note, Doc::Tags, QString()), QStringLiteral("WORK"));
}

void TestItemWrite::changedFieldsGroupLineLists()
{
    TSectionSnapshot filled, now;
    filled.Existed = now.Existed = true;
    // Between the two snapshots the list grows from two lines to three, Folder disappears, and the
    // Modified keys change.
    filled.Values = {{"Title", "A"}, {"ContentCount", "2"}, {"ContentLine0", "one"}, {"ContentLine1", "two"},
                     {"Folder", "Home"}, {"ModifiedBy", "alice"}};
    now.Values = {{"Title", "A"}, {"ContentCount", "3"}, {"ContentLine0", "one"}, {"ContentLine1", "two"},
                  {"ContentLine2", "three"}, {"ModifiedBy", "carol"}, {"ModifiedDate", "x"}};
    const QList<TFieldChange> changes = ChangedFields(filled, now);
    // ContentCount and ContentLine2 are reported as one change named "Content" that carries the
    // full new text. Folder is reported as removed, with an empty value, and the Modified keys are
    // left out.
    QCOMPARE(changes, (QList<TFieldChange>{{"Content", "one\ntwo\nthree", false, true}, {"Folder", "", true, false}}));
    // A section that holds their lines and no folder replaces nothing.
    TItemSection mine(Note);
    mine.Set("Title", "B");
    mine.SetLines("Content", {"one", "two"});
    mine.Set("Folder", "Work");
    // Both changes would be lost: this section has two lines against their three, and it has a
    // folder where they removed it. Its own title "B" plays no part, since nobody else touched
    // that field.
    QCOMPARE(ReplacedChanges(changes, mine.Values()).size(), 2);
    for (const TFieldChange &change : changes)
        TakeTheirs(mine, change);
    QVERIFY(ReplacedChanges(changes, mine.Values()).isEmpty());
    QCOMPARE(mine.ValueOf("ContentLine2"), QStringLiteral("three"));
    QVERIFY(!mine.HasKey("Folder"));
}

void TestItemWrite::editOfAnItemTrashedMeanwhile()
{
    const QString p = Doc_();
    // Taken before the item goes to the trash, so it knows nothing of the keys that trashing adds
    // to the section.
    const TSectionSnapshot filled = SnapshotOfSection(p, Note);
    // Another window trashes the note and saves its index without it.
    MoveToTrash(p, {Note}, true, QStringLiteral("carol"), When);
    {
        TBigIniFile other(p);
        // Trashing and the window's own list are separate writes. After this one the note is in
        // [Trash] only, as it would be once the other window has saved.
        WriteNumberedList(other, Doc::Content, {Other});
        other.UpdateFile();
    }
    const QByteArray trashed = ReadFileBytes(p);
    TItemWrite w;
    w.Section = NoteSection(Note, QStringLiteral("Mine"));
    w.Expected = filled;
    try {
        WriteItem(p, w, QStringLiteral("bob"), When);
        QFAIL("no question about the trash");
    } catch (const EItemTrashed &e) {
        QCOMPARE(e.TrashedBy(), QStringLiteral("carol"));
        QCOMPARE(e.TrashedAt(), DateTimeToText(When));
    }
    QCOMPARE(ReadFileBytes(p), trashed);
    // Stored and taken out of the trash, in one write.
    w.Restore = true;
    WriteItem(p, w, QStringLiteral("bob"), When);
    TBigIniFile ini(p);
    QStringList content, trash;
    ReadNumberedList(ini, Doc::Content, content);
    ReadNumberedList(ini, Doc::Trash, trash);
    QCOMPARE(content, QStringList({Other, Note}));
    QVERIFY(trash.isEmpty());
    QCOMPARE(ini.ReadString(Note, Doc::Title, QString()), QStringLiteral("Mine"));
    QVERIFY(ini.ReadString(Note, Doc::TrashedBy, QString()).isNull());
}

void TestItemWrite::failureLeavesTheFileAsItWas()
{
    // Not a document: refused before anything is written.
    const QString text = FDir.filePath(QStringLiteral("notes.txt"));
    WriteFileBytes(text, "just some text\nwith lines\n");
    TItemWrite w;
    w.Section = NoteSection(Note, QStringLiteral("x"));
    w.AddToContent = true;
    // AddToContent alone would be enough to add sections to any text file, so the file has to be
    // recognised as a document first.
    QVERIFY_THROWS_EXCEPTION(ENotADocument, WriteItem(text, w, QStringLiteral("bob"), When));
    QCOMPARE(ReadFileBytes(text), QByteArray("just some text\nwith lines\n"));

    // A file the writer may not replace: the reason is raised and the file
    // keeps its bytes.
    const QString p = Doc_();
    const QString folder = FDir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString inside = folder + QStringLiteral("/doc.Orlimo");
    // The copy has to be made while the folder can still be written to; after the next step no
    // file can be created in it.
    QVERIFY(QFile::copy(p, inside));
    // Read and enter, but not write. On a Unix system replacing a file needs write permission on
    // its folder, whatever the permissions of the file itself.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    // An administrator account is not held back by folder permissions, so the write is tried with
    // fewer rights. The result tells whether the switch worked.
    const bool nobody = RunAsNobody();
    bool raised = false;
    try {
        WriteItem(inside, w, QStringLiteral("bob"), When);
    } catch (const EInOutError &) {
        raised = true;
    }
    // The rights come back before the permissions are reset, since changing them takes the owner
    // or an administrator. The folder has to be writable again for the temporary folder to be
    // deleted.
    RunAsYourself();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Skips only if the rights could not be lowered and the write went through. If they were
    // lowered, a write that goes through is a real failure.
    if (!nobody && !raised)
        QSKIP("the test runs with rights no folder refuses");
    QVERIFY(raised);
    QCOMPARE(ReadFileBytes(inside), Document);
}

// Every control character or line break becomes one space, with CR LF counted as a single break
// and the tab left alone.
void TestItemWrite::singleLine_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << QStringLiteral("a = b; c") << QStringLiteral("a = b; c");
    QTest::newRow("LF") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("CR LF is one break") << QStringLiteral("a\r\nb") << QStringLiteral("a b");
    // Only CR followed by LF is a pair. In the reverse order each character stands for itself,
    // which gives two spaces.
    QTest::newRow("LF CR is two") << QStringLiteral("a\n\rb") << QStringLiteral("a  b");
    // ESC is the last character of the value, so the stored text ends in a space; nothing is
    // trimmed.
    QTest::newRow("NUL and ESC") << QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1b") << QStringLiteral("a b ");
    QTest::newRow("a tab stays") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("U+2028, U+2029, NEL") << QStringLiteral("a\u2028b\u2029c\u0085d") << QStringLiteral("a b c d");
    QTest::newRow("accents stay") << QStringLiteral("\u00e9t\u00e9 \u20ac") << QStringLiteral("\u00e9t\u00e9 \u20ac");
}

void TestItemWrite::singleLine()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QCOMPARE(SingleLine(value), stored);
    // The check and the conversion must agree: a value passes as single-line exactly when
    // SingleLine would leave it unchanged.
    QCOMPARE(IsSingleLine(value), value == stored);
}

void TestItemWrite::valuesWithBreaksStayOneLine()
{
    // A title pasted with a break and a would-be section or key after it,
    // and list entries with breaks: each stays the one line it was meant as.
    const QString p = Doc_();
    TItemWrite w;
    // Written as it is, this title would end its line, open a section [Evil] and add a key
    // Type=Task. Each CR LF becomes a space, so it is stored as "Title [Evil] Type=Task".
    w.Section = NoteSection(Note, QStringLiteral("Title\r\n[Evil]\r\nType=Task"));
    w.Section.SetLines(Doc::ContentLines, {QStringLiteral("line\rwith CR")});
    WriteItem(p, w, QStringLiteral("bob"), When);
    TBigIniFile ini(p);
    QVERIFY(!ini.SectionExists(QStringLiteral("Evil")));
    QCOMPARE(ini.ReadString(Note, Doc::Title, QString()), QStringLiteral("Title [Evil] Type=Task"));
    QCOMPARE(ini.ReadString(Note, Doc::Type, QString()), QStringLiteral("Note"));
    QCOMPARE(ini.ReadString(Note, QStringLiteral("ContentLine0"), QString()), QStringLiteral("line with CR"));

    // Numbered lists take another way into the file than item sections, so their entries are
    // tested on their own. The list is read back from the same object, without going through the
    // disk.
    WriteNumberedList(ini, QStringLiteral("History"), {QStringLiteral("one\ntwo")});
    QStringList back;
    ReadNumberedList(ini, QStringLiteral("History"), back);
    QCOMPARE(back, QStringList({QStringLiteral("one two")}));
}

void TestItemWrite::rowValuesAndTheLoginStayOneLine_data()
{
    QTest::addColumn<QString>("value");
    // If the break got through, a second [Content] with Count=0 would follow, and the document
    // could appear to list no items.
    QTest::newRow("a section after a break") << QStringLiteral("x\r\n[Content]\r\nCount=0");
    QTest::newRow("a NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    QTest::newRow("a line separator") << QStringLiteral("a") + QChar(0x2028) + QStringLiteral("[Content]");
}

// Row values (tags, colours) and the login name reach the file through the
// window's save and the item write's row keys: whatever they hold, every
// item stays listed and the file stays a document.
void TestItemWrite::rowValuesAndTheLoginStayOneLine()
{
    QFETCH(QString, value);
    const QString p = Doc_();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QCOMPARE(doc.Rows.size(), 2);
    // Tags and colour go in through the window's save, and the same hostile text is also passed as
    // the login name that is stored in ModifiedBy.
    doc.Rows[0].Cells[rcTags] = value;
    doc.Rows[0].Cells[rcForeColor] = value;
    SaveDocumentFile(p, doc.Rows, doc.View, doc.Baseline, value, When);

    // The second item takes the other way in: its tags arrive through the row given to WriteItem.
    TListRow row = doc.Rows[1];
    row.Cells[rcTags] = value;
    TItemWrite w;
    w.Section = NoteSection(Other, QStringLiteral("Other"));
    w.Row = &row;
    WriteItem(p, w, value, When);

    QVERIFY(WaitForBackups());
    const TLoadedDocument back = LoadDocumentFile(p, value);
    // Both items still being listed shows that no value managed to start a section or change a
    // count.
    QCOMPARE(back.Rows.size(), 2);
    QVERIFY(!ReadFileBytes(p).contains('\0'));
    for (const TListRow &r : back.Rows)
        QVERIFY(IsSingleLine(r.Cells[rcTags]));
    const TBigIniFile ini(p);
    QVERIFY(IsSingleLine(ini.ReadString(Doc::Properties, Doc::ModifiedBy, QString())));
}

void TestItemWrite::scrapsRoundTripAndShrink()
{
    const QString p = Doc_();
    QList<TScrap> scraps = {{QStringLiteral("First"), QStringLiteral("ann"), QStringLiteral("S1"), QStringLiteral("t1")},
                            {QStringLiteral("Middle"), QStringLiteral("ben"), QString(), QStringLiteral("t2")},
                            {QStringLiteral("Last"), QStringLiteral("cy"), QStringLiteral("S3"), QString()}};
    // Takes the scraps by reference, so each call writes the list as it is at that moment. The
    // count is set before the entries because keys keep their order and ScrapCount is expected
    // ahead of ScrapTitle0.
    auto write = [&] {
        TItemWrite w;
        w.Section = NoteSection(Note, QStringLiteral("N"));
        SetFamilyCount(w.Section, ScrapFamily(), scraps);
        SetFamilyEntries(w.Section, ScrapFamily(), scraps);
        WriteItem(p, w, QStringLiteral("bob"), When);
    };
    write();
    // The keys go scrap by scrap, with all four fields of number 0 before the first field of
    // number 1.
    QVERIFY(SectionText(p, Note).contains("ScrapCount=3\nScrapTitle0=First\nScrapAuthor0=ann\nScrapSubject0=S1\n"
                                          "ScrapScrap0=t1\nScrapTitle1=Middle\n"));
    {
        TBigIniFile ini(p);
        // The empty subject of the second scrap and the empty text of the third must come back as
        // well, in the same places.
        QCOMPARE(ReadScraps(ini, Note, QStringLiteral("bob")), scraps);
    }

    // The middle one deleted: two scraps numbered 0 and 1, nothing stale.
    scraps.removeAt(1);
    write();
    TBigIniFile ini(p);
    QCOMPARE(ReadScraps(ini, Note, QStringLiteral("bob")), scraps);
    QCOMPARE(ini.ReadString(Note, QStringLiteral("ScrapTitle1"), QString()), QStringLiteral("Last"));
    QVERIFY(!SectionText(p, Note).contains("ScrapTitle2"));

    // No scraps: the count is still written; a missing author is the reader.
    scraps.clear();
    write();
    QVERIFY(SectionText(p, Note).contains("ScrapCount=0\n"));
    // Changed in memory only. ScrapAuthor0 is left out on purpose, and the reader's name given to
    // ReadScraps takes its place.
    TBigIniFile bare(p);
    bare.WriteString(Note, QStringLiteral("ScrapCount"), QStringLiteral("1"));
    bare.WriteString(Note, QStringLiteral("ScrapTitle0"), QStringLiteral("T"));
    QCOMPARE(ReadScraps(bare, Note, QStringLiteral("bob")),
             QList<TScrap>({{QStringLiteral("T"), QStringLiteral("bob"), QString(), QString()}}));
}

void TestItemWrite::scrapCountIsBounded_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("scraps");
    // No more entries than the section has lines (three here).
    QTest::newRow("huge") << QByteArray("2000000000") << 3;
    QTest::newRow("negative") << QByteArray("-5") << 0;
    QTest::newRow("not a number") << QByteArray("many") << 0;
}

void TestItemWrite::scrapCountIsBounded()
{
    QFETCH(QByteArray, count);
    QFETCH(int, scraps);
    const QString p = FDir.filePath(QStringLiteral("bounded%1.Orlimo").arg(++FCounter));
    WriteFileBytes(p, "[{A}]\r\nType=Note\r\nScrapCount=" + count + "\r\nScrapTitle0=a\r\n");
    TBigIniFile ini(p);
    const QList<TScrap> read = ReadScraps(ini, QStringLiteral("{A}"), QStringLiteral("bob"));
    // With the huge count three scraps are read although only one has a title: the limit is the
    // number of lines, not the number of entries present.
    QCOMPARE(read.size(), scraps);
    // Calling first() on an empty list is not allowed, so the title is checked only where a scrap
    // is expected.
    if (scraps)
        QCOMPARE(read.first().Title, QStringLiteral("a"));
}

void TestItemWrite::scrapAndThoughtTitles()
{
    QCOMPARE(NewScrapTitle(QStringLiteral("Plan"), QStringLiteral("04/03/2026 05:06:07")),
             QStringLiteral("Plan - Scrap - 04/03/2026 05:06:07"));
    QCOMPARE(NewThoughtTitle(QStringLiteral("Idea"), 0), QStringLiteral("Idea - Thought - 0"));
    QCOMPARE(NewThoughtTitle(QStringLiteral("Idea"), 999), QStringLiteral("Idea - Thought - 999"));
    // The number is grouped by thousands, so 1234 becomes "1,234" while 999 stays as it is.
    QCOMPARE(NewThoughtTitle(QStringLiteral("Idea"), 1234), QStringLiteral("Idea - Thought - 1,234"));
}

void TestItemWrite::rowOfAnItem()
{
    TItemRowFields f;
    f.Caption = QStringLiteral("Note");
    f.Picture = picNote;
    f.Title = QStringLiteral("T");
    f.Priority = QStringLiteral("Medium");
    f.Tags = QStringLiteral("home, Work");
    // A folder made of nothing but spaces counts as none, and the row shows "Default" in its
    // place.
    f.Folder = QStringLiteral("  ");
    f.ID = Note;
    f.ContentLines = {QStringLiteral("<B>a</B>"), QStringLiteral("b")};
    const TListRow row = ItemRow(f);
    QCOMPARE(row.Caption, QStringLiteral("Note"));
    QCOMPARE(row.ImageIndex, picNote);
    // The fields say nothing about flag or completion, so a new row has no flag and is not
    // checked.
    QCOMPARE(row.StateIndex, stateNoFlag);
    QVERIFY(!row.Checked);
    QCOMPARE(row.Cells[rcTags], QStringLiteral("HOME, WORK"));
    QCOMPARE(row.Cells[rcFolder], QStringLiteral("Default"));
    // The lines are joined with "\n" and none is added at the end. Markup such as <B> is kept as
    // it was given.
    QCOMPARE(row.Content(), QStringLiteral("<B>a</B>\nb"));
    QCOMPARE(row.ID(), Note);
    // No colour was set in the fields, so the row falls back to the name of the system's window
    // text colour.
    QCOMPARE(row.Cells[rcForeColor], QStringLiteral("clWindowText"));
}

QTEST_GUILESS_MAIN(TestItemWrite)
#include "tst_ItemWrite.moc"
