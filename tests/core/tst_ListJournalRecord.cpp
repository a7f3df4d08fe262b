// The list and journal records: each path's key order, the whole file as
// their writes leave it, the entries' order and roll-up, and the defaults
// on read.
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "items/uJournalRecord.h"
#include "items/uListRecord.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks that list and journal records turn into exactly the expected section text for each write
// path, and that they read back with the right defaults. Filled sample records go through the
// section builders, and the result is compared either as a list of "key=value" strings or, after
// SectionWriter has stored it, as a whole file. The remaining tests cover the sorting of entries,
// the roll-up of their ticks and reading a sparse file. The fixed time below serves both as the
// writer's clock and as the fallback for journal dates, so results do not depend on when the tests
// run.
const QDateTime When(QDate(2026, 1, 2), QTime(3, 4, 5));

// Takes the shared header type by reference, so one helper fills both record kinds. Each field
// gets a different short text, which makes a value under the wrong key show up in a comparison. No
// folder is set, so the key order tests also see how each path writes an empty one.
void FillHeader(TItemHeader &h, const QString &id)
{
    h.ID = id;
    h.Title = QStringLiteral("T");
    h.Subject = QStringLiteral("S");
    h.Author = QStringLiteral("A");
    h.Summary = QStringLiteral("Sum");
    h.Tags = QStringLiteral("home");
    h.ModifiedBy = QStringLiteral("mb");
    h.ModifiedDate = QStringLiteral("md");
    h.CreatedBy = QStringLiteral("cb");
    h.CreatedDate = QStringLiteral("cd");
}

// Complete is true although "pears" is not ticked: the builder is expected to write the flag as
// the record holds it ("Complete=1"), without rolling up the entries itself. The second entry has
// no address, which covers the key written with an empty value ("ListURL1=").
TListRecord SampleList()
{
    TListRecord l;
    FillHeader(l, QStringLiteral("{00000000-0000-0000-0000-0000000000L1}"));
    l.Priority = QStringLiteral("High");
    l.Complete = true;
    l.Entries = {{QStringLiteral("apples"), QStringLiteral("https://a.example"), true},
                 {QStringLiteral("pears"), QString(), false}};
    return l;
}

TJournalRecord SampleJournal()
{
    TJournalRecord j;
    FillHeader(j, QStringLiteral("{00000000-0000-0000-0000-0000000000J1}"));
    j.AssociatedURL = QStringLiteral("http://");
    j.AssociatedEMAIL = QStringLiteral("e@x.org");
    j.EntryDate = QStringLiteral("ed");
    j.EntryTime = QStringLiteral("et");
    // The leading tab must survive into "ContentLine1=\tindented"; trimming the line on the way
    // would fail the key order tests.
    j.Lines = {QStringLiteral("dear diary"), QStringLiteral("\tindented")};
    return j;
}

// Joins key and value in the order the section holds them, so one comparison catches a wrong
// value, a missing or extra key and a wrong position.
QStringList Keys(const TItemSection &s)
{
    QStringList keys;
    for (const auto &[key, value] : s.Values())
        keys << key + QLatin1Char('=') + value;
    return keys;
}

QStringList Names(const QList<TListEntry> &entries)
{
    QStringList names;
    for (const TListEntry &e : entries)
        names << e.Name;
    return names;
}

} // namespace

class TestListJournalRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    // The path travels as an int column and is cast back to TWritePath in the test. Both editor
    // rows expect the same keys; the tray row has one more, StateIndex, between the created date
    // and the colours.
    void listKeyOrder_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        // The sample's tag "home" is expected in capitals, and its empty folder as "Default".
        const QStringList head = {"Type=List", "Title=T", "Priority=High", "Subject=S", "Author=A", "Summary=Sum",
                                  "Tags=HOME", "Folder=Default", "Complete=1", "ModifiedBy=mb", "ModifiedDate=md",
                                  "CreatedBy=cb", "CreatedDate=cd"};
        const QStringList tail = {"ForeColor=clWindowText", "BackColor=clWindow", "ListCount=2", "ListComplete0=1",
                                  "List0=apples", "ListURL0=https://a.example", "ListComplete1=0", "List1=pears",
                                  "ListURL1="};
        QTest::newRow("editor add") << int(TWritePath::EditorAdd) << head + tail;
        QTest::newRow("editor edit") << int(TWritePath::EditorEdit) << head + tail;
        QTest::newRow("tray add") << int(TWritePath::TrayAdd) << head + QStringList{"StateIndex=-1"} + tail;
    }
    void listKeyOrder()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        QCOMPARE(Keys(ListSection(SampleList(), TWritePath(path))), keys);
    }

    // The rows differ in order as well as content. An add puts Title before Type and the entry
    // date and time before the colours; an editor edit has both pairs the other way round.
    void journalKeyOrder_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        const QStringList body = {"ContentCount=2", "ContentLine0=dear diary", "ContentLine1=\tindented"};
        QTest::newRow("editor add")
            << int(TWritePath::EditorAdd)
            << QStringList{"Title=T", "Type=Journal", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME",
                           "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                           "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "EntryDate=ed", "EntryTime=et",
                           "ForeColor=clWindowText", "BackColor=clWindow"}
                   + body;
        QTest::newRow("editor edit")
            << int(TWritePath::EditorEdit)
            << QStringList{"Type=Journal", "Title=T", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME",
                           "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                           "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ForeColor=clWindowText",
                           "BackColor=clWindow", "EntryDate=ed", "EntryTime=et"}
                   + body;
        // The tray keeps an empty folder empty and adds the priority.
        QTest::newRow("tray add")
            << int(TWritePath::TrayAdd)
            << QStringList{"Title=T", "Type=Journal", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME",
                           "Priority=N/A", "Folder=", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb",
                           "CreatedDate=cd", "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "EntryDate=ed",
                           "EntryTime=et", "ForeColor=clWindowText", "BackColor=clWindow"}
                   + body;
    }
    void journalKeyOrder()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        QCOMPARE(Keys(JournalSection(SampleJournal(), TWritePath(path))), keys);
    }

    // A list added, edited down to one entry, one from the tray, and two
    // journal entries: the whole file as the fixture holds it (the shrunk
    // list keeps no keys of the entries it lost).
    void writtenFileMatchesFixture()
    {
        const QString p = FDir.filePath(QStringLiteral("fixture.Orlimo"));
        // Starts from an empty content list; the four adds below pass true to the writer, the one
        // edit passes false.
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=0\r\n"));
        const auto write = SectionWriter(p, When);
        TListRecord list = SampleList();
        // Put in front on purpose: the entries go in as zucchini, apples, pears and must come back
        // sorted as apples, pears, zucchini.
        list.Entries.prepend({QStringLiteral("zucchini"), QString(), true});
        write(ListSection(list, TWritePath::EditorAdd), true);

        TListRecord back;
        TSectionSnapshot filled;
        {
            // The reader lives in its own block, so it is gone before the edit writes the same
            // file again. The record and the snapshot are declared outside because the edit needs
            // both.
            const TBigIniFile ini(p);
            back = ReadListRecord(ini, list.ID, QStringLiteral("bob"));
            // The section as it stood when the record was read; the edit hands it to the writer
            // together with the new section.
            filled = SnapshotOfSection(ini, list.ID);
        }
        QCOMPARE(Names(back.Entries), QStringList({"apples", "pears", "zucchini"}));
        QCOMPARE(back.Entries[0].URL, QStringLiteral("https://a.example"));
        QVERIFY(back.Entries[0].Done && !back.Entries[1].Done);
        // Drops pears and zucchini, leaving the ticked apples. The roll-up has to follow the
        // removal: with the unticked pears still present it would give false.
        back.Entries.remove(1, 2);
        back.Complete = RolledUpComplete(back.Entries, back.Complete);
        write(ListSection(back, TWritePath::EditorEdit), false, filled);

        TListRecord tray = SampleList();
        // A new id gives the tray's list a section of its own beside the first list's.
        tray.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000L2}");
        tray.Entries.clear();
        write(ListSection(tray, TWritePath::TrayAdd), true);

        write(JournalSection(SampleJournal(), TWritePath::EditorAdd), true);
        TJournalRecord trayEntry = SampleJournal();
        trayEntry.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000J2}");
        write(JournalSection(trayEntry, TWritePath::TrayAdd), true);

        const QByteArray expected = ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/lists-written.Orlimo"));
        // Tested before the comparison, so that an empty fixture is told apart from a wrongly
        // written file.
        QVERIFY(!expected.isEmpty());
        // Compares bytes, so line ends and the order of sections count as well as the keys.
        QCOMPARE(ReadFileBytes(p), expected);
    }

    // "Äpfel" leads because, with the accent ignored, "apf" comes before "app". "éclair" and
    // "Eclair" count as equal and stay in the order they were added.
    void entriesSortByNameIgnoringCaseAndAccents()
    {
        QList<TListEntry> entries;
        for (const char *name : {"pears", "Äpfel", "apples", "Zebra", "éclair", "apples", "Eclair"})
            entries.append({QString::fromUtf8(name), QString(), false});
        // Marks the later of the two "apples", added at position 5. After the sort it must be at
        // position 2, behind its unmarked twin at 1; an unstable sort could swap them.
        entries[5].URL = QStringLiteral("second");
        SortListEntries(entries);
        QCOMPARE(Names(entries), QStringList({"Äpfel", "apples", "apples", "éclair", "Eclair", "pears", "Zebra"}));
        QCOMPARE(entries[2].URL, QStringLiteral("second")); // equal names keep their order
    }

    // Without entries the earlier flag stays. With entries the result is whether all are ticked,
    // and in those rows "before" is the opposite of "after", so returning the old flag would fail.
    void rollUp_data()
    {
        QTest::addColumn<QList<bool>>("ticks");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("no entries keep a tick") << QList<bool>{} << true << true;
        QTest::newRow("no entries keep no tick") << QList<bool>{} << false << false;
        QTest::newRow("some ticked") << QList<bool>{true, false} << true << false;
        QTest::newRow("all ticked") << QList<bool>{true, true} << false << true;
        QTest::newRow("the unticked one deleted") << QList<bool>{true} << false << true;
    }
    void rollUp()
    {
        QFETCH(QList<bool>, ticks);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QList<TListEntry> entries;
        for (const bool tick : ticks)
            entries.append({QStringLiteral("x"), QString(), tick});
        QCOMPARE(RolledUpComplete(entries, before), after);
    }

    void defaultsOnRead()
    {
        const QString p = FDir.filePath(QStringLiteral("bare.Orlimo"));
        // The list section has four lines and claims 99999 entries, of which only number 1 has a
        // key. The journal has a date that cannot be parsed and no time at all.
        QVERIFY(WriteFileBytes(p, "[{L}]\r\nType=List\r\nTitle=Bare\r\nListCount=99999\r\nList1=b\r\n"
                                  "[{J}]\r\nType=Journal\r\nTitle=Day\r\nEntryDate=not a date\r\n"));
        const TBigIniFile ini(p);
        const TListRecord l = ReadListRecord(ini, QStringLiteral("{L}"), QStringLiteral("bob"));
        QCOMPARE(l.Priority, QStringLiteral("Medium"));
        QCOMPARE(l.Complete, false);
        QCOMPARE(l.Author, QStringLiteral("bob"));
        // A damaged count reads no more entries than the section has lines;
        // missing keys read as empty and unticked.
        QVERIFY(l.Entries.size() <= 4);
        // Looked up by name, not position, since the entries read from missing keys have empty
        // names and stand in the same list.
        QVERIFY(Names(l.Entries).contains(QStringLiteral("b")));
        QVERIFY(std::none_of(l.Entries.cbegin(), l.Entries.cend(), [](const TListEntry &e) { return e.Done; }));

        const TJournalRecord j = ReadJournalRecord(ini, QStringLiteral("{J}"), QStringLiteral("bob"));
        QCOMPARE(j.AssociatedURL, QStringLiteral("http://"));
        QCOMPARE(j.EntryDate, QStringLiteral("not a date")); // kept as it is unless changed
        // The unreadable date and the missing time both fall back to the moment passed in.
        QCOMPARE(JournalEntryDate(j, When), When.date());
        QCOMPARE(JournalEntryTime(j, When), When.time());
        const TJournalRecord fresh = NewJournalRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When);
        QCOMPARE(fresh.Title, QStringLiteral("Journal Entry - ") + DateTimeToText(When));
        QCOMPARE(fresh.EntryDate, DateToText(When.date()));
        QCOMPARE(fresh.EntryTime, TimeToText(When.time()));
        // Passes an invalid fallback, so the date can only come from parsing the text the new
        // record holds.
        QCOMPARE(JournalEntryDate(fresh, QDateTime()), When.date());
        QVERIFY(!JournalRow(fresh).Checked);
    }
};

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestListJournalRecord)
#include "tst_ListJournalRecord.moc"
