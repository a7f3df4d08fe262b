// The note and idea records: each path's key order, the defaults on read,
// the transaction writing them, and the idea's project link.
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "items/uIdeaRecord.h"
#include "items/uNoteRecord.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Doubles as the section name that writtenAndReadBack looks for in the raw bytes through toLatin1,
// so it has to stay plain Latin text.
const QString ID = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");

// Nearly every text differs from the others, so a value written under the wrong key shows up in
// the comparison. ForeColor and BackColor stay unset, yet the expected lists hold clWindowText and
// clWindow: those are what an untouched record is written with.
TNoteRecord Sample()
{
    TNoteRecord n;
    n.ID = ID;
    n.Title = QStringLiteral("T");
    n.Subject = QStringLiteral("S");
    n.Author = QStringLiteral("A");
    n.Summary = QStringLiteral("Sum");
    // Mixed case, because the sections are expected to hold "HOME, WORK": the case changes, the
    // comma and space stay.
    n.Tags = QStringLiteral("home, Work");
    // An empty folder is where the paths part: the note's three paths and the idea's editor paths
    // write "Folder=Default", the idea's tray add writes "Folder=".
    n.Folder = QString();
    n.ModifiedBy = QStringLiteral("mb");
    n.ModifiedDate = QStringLiteral("md");
    n.CreatedBy = QStringLiteral("cb");
    n.CreatedDate = QStringLiteral("cd");
    n.AssociatedURL = QStringLiteral("http://");
    n.AssociatedEMAIL = QStringLiteral("e@x.org");
    // One scrap becomes ScrapCount=1 plus four lines numbered from 0, in the order of these
    // braces: ScrapTitle0, ScrapAuthor0, ScrapSubject0, ScrapScrap0.
    n.Scraps = {{QStringLiteral("st"), QStringLiteral("sa"), QStringLiteral("ss"), QStringLiteral("sx")}};
    // The markup has to reach the file unescaped, as ContentLine0=<B>one</B>.
    n.Lines = {QStringLiteral("<B>one</B>"), QStringLiteral("two")};
    return n;
}

// Flattens a section into "key=value" strings in the order Values() yields them, so a single list
// comparison covers keys, values and order. Sorting here would hide the very difference between
// the write paths that the tests look for.
QStringList Keys(const TItemSection &s)
{
    QStringList keys;
    for (const auto &[key, value] : s.Values())
        keys << key + QLatin1Char('=') + value;
    return keys;
}

TIdeaRecord SampleIdea()
{
    TIdeaRecord i;
    // Assigns only the note part of the idea. It copies the note's ID as well, so the idea's own
    // ID has to be set after this line.
    static_cast<TNoteRecord &>(i) = Sample();
    // Differs from the note's, since writtenFileMatchesFixture puts both records into one file.
    i.ID = QStringLiteral("{00000000-0000-0000-0000-00000000001D}");
    i.Goal = QStringLiteral("g");
    i.Platform = QStringLiteral("p");
    i.DevPlatform = QStringLiteral("dp");
    i.Assignment = QStringLiteral("as");
    i.Complete = true;
    i.Project = QStringLiteral("{P}");
    return i;
}

// The tail shared by all expected lists. ScrapCount stands further up among the plain keys, away
// from its scrap lines, while ContentCount stands directly before the lines it counts: two lines
// give ContentCount=2, then ContentLine0 and ContentLine1.
const QStringList Scrap = {"ScrapTitle0=st", "ScrapAuthor0=sa", "ScrapSubject0=ss", "ScrapScrap0=sx"};
const QStringList Body = {"ContentCount=2", "ContentLine0=<B>one</B>", "ContentLine1=two"};

} // namespace

// Qt Test runs each private slot as a test, and one with a "_data" twin once per row. The
// temporary directory is shared by them all, so each test that needs a file uses a name of its own
// and writes the starting contents itself; none depends on what another left behind.
class TestNoteRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    // The same record gives a different order on each path. Editor add starts with Title, editor
    // edit with Type; the edit also moves ScrapCount in front of the two colours.
    void keyOrderOfEachPath_data()
    {
        // The path travels as an int and is cast back to TWritePath in the test, which spares the
        // enum a meta-type declaration.
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("editor add")
            << int(TWritePath::EditorAdd)
            << (QStringList{"Title=T", "Type=Note", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ForeColor=clWindowText",
                            "BackColor=clWindow", "ScrapCount=1"}
                + Scrap + Body);
        QTest::newRow("editor edit")
            << int(TWritePath::EditorEdit)
            << (QStringList{"Type=Note", "Title=T", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ScrapCount=1", "ForeColor=clWindowText",
                            "BackColor=clWindow"}
                + Scrap + Body);
        // Only this path writes StateIndex, as -1. It also puts Author before Subject and Folder
        // before Tags, the reverse of both editor paths.
        QTest::newRow("tray add")
            << int(TWritePath::TrayAdd)
            << (QStringList{"Type=Note", "Title=T", "Author=A", "Subject=S", "Summary=Sum", "Folder=Default",
                            "Tags=HOME, WORK", "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ModifiedBy=mb",
                            "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd", "ScrapCount=1", "StateIndex=-1",
                            "ForeColor=clWindowText", "BackColor=clWindow"}
                + Scrap + Body);
    }
    void keyOrderOfEachPath()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        // Comparing the whole list makes an extra or a missing key fail too, not just a misplaced
        // one.
        QCOMPARE(Keys(NoteSection(Sample(), TWritePath(path))), keys);
    }

    // Takes a note from record to section to file and back. The raw bytes are checked apart from
    // the read, because reading goes by key and would not notice a changed order.
    void writtenAndReadBack()
    {
        const QString p = FDir.filePath(QStringLiteral("note.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=0\r\n"));
        TNoteRecord n = Sample();
        n.AssociatedURL = QStringLiteral("https://example.org");
        TItemWrite w;
        w.Section = NoteSection(n, TWritePath::EditorAdd);
        w.AddToContent = true;
        WriteItem(p, w, QStringLiteral("bob"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        const QByteArray bytes = ReadFileBytes(p);
        QVERIFY(bytes.contains("[" + ID.toLatin1() + "]\r\nTitle=T\r\nType=Note\r\nSubject=S\r\n"));
        QVERIFY(bytes.contains("ScrapScrap0=sx\r\nContentCount=2\r\nContentLine0=<B>one</B>\r\nContentLine1=two\r\n"));
        // Opened only after WriteItem is done, so it reads the stored result.
        TBigIniFile ini(p);
        const TNoteRecord back = ReadNoteRecord(ini, ID, QStringLiteral("bob"));
        QCOMPARE(back.Title, n.Title);
        // Tags and folder come back in their stored form, not as the sample had them, so comparing
        // the whole record with n would not hold.
        QCOMPARE(back.Tags, QStringLiteral("HOME, WORK"));
        QCOMPARE(back.Folder, QStringLiteral("Default"));
        QCOMPARE(back.AssociatedURL, n.AssociatedURL);
        QCOMPARE(back.Scraps, n.Scraps);
        QCOMPARE(back.Lines, n.Lines);
    }

    // The section has a type and a title and nothing else. Author and creator then fall back to
    // the user name passed to the reader, and the lists stay empty.
    void defaultsOnRead()
    {
        const QString p = FDir.filePath(QStringLiteral("bare.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[{B}]\r\nType=Note\r\nTitle=Bare\r\n"));
        TBigIniFile ini(p);
        TNoteRecord n = ReadNoteRecord(ini, QStringLiteral("{B}"), QStringLiteral("bob"));
        QCOMPARE(n.Author, QStringLiteral("bob"));
        QCOMPARE(n.CreatedBy, QStringLiteral("bob"));
        QCOMPARE(n.Folder, QStringLiteral("Default"));
        QCOMPARE(n.AssociatedURL, QStringLiteral("http://"));
        QVERIFY(n.Scraps.isEmpty());
        QVERIFY(n.Lines.isEmpty());
        // An edit stamps it and takes the row's colours; a missing creation
        // date becomes now.
        const QDateTime now(QDate(2026, 2, 3), QTime(4, 5, 6));
        TListRow row;
        // Differs from clWindowText, the colour an untouched record is written with, so finding
        // clRed below proves it came from the row.
        row.Cells[rcForeColor] = QStringLiteral("clRed");
        row.Cells[rcBackColor] = QStringLiteral("clWindow");
        // A user other than "bob" separates the two roles: the stamp must set ModifiedBy and leave
        // the CreatedBy that the read filled in.
        StampItemEdit(n, row, QStringLiteral("carol"), now);
        QCOMPARE(n.ForeColor, QStringLiteral("clRed"));
        QCOMPARE(n.ModifiedBy, QStringLiteral("carol"));
        QCOMPARE(n.ModifiedDate, DateTimeToText(now));
        QCOMPARE(n.CreatedBy, QStringLiteral("bob"));
        QCOMPARE(n.CreatedDate, DateTimeToText(now));
        // Left at "http://", the address is stored as it shows.
        QCOMPARE(NoteSection(n, TWritePath::EditorEdit).ValueOf(QStringLiteral("AssociatedURL")),
                 QStringLiteral("http://"));

        const TNoteRecord fresh = NewNoteRecord(QStringLiteral("Dee"), QStringLiteral("bob"), now);
        QCOMPARE(fresh.Title, QStringLiteral("Note - ") + DateTimeToText(now));
        QCOMPARE(fresh.Author, QStringLiteral("Dee"));
        // A new note gets the date alone, while the stamp above fills a missing creation date with
        // date and time. The title of the new note does carry the time.
        QCOMPARE(fresh.CreatedDate, DateToText(now.date()));
    }
    void ideaKeyOrderOfEachPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        // The idea's own keys as both add paths write them, between ScrapCount and the scrap
        // lines. The edit path can't share this list, since it puts Complete before Assignment.
        const QStringList idea = {"Goal=g", "Platform=p", "DevPlatform=dp", "Assignment=as", "Complete=1",
                                  "Project={P}"};
        QTest::newRow("editor add")
            << int(TWritePath::EditorAdd)
            << (QStringList{"Title=T", "Type=Idea", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ForeColor=clWindowText",
                            "BackColor=clWindow", "ScrapCount=1"}
                + idea + Scrap + Body);
        QTest::newRow("editor edit")
            << int(TWritePath::EditorEdit)
            << (QStringList{"Type=Idea", "Title=T", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ScrapCount=1", "ForeColor=clWindowText",
                            "BackColor=clWindow", "Goal=g", "Platform=p", "DevPlatform=dp", "Complete=1",
                            "Assignment=as", "Project={P}"}
                + Scrap + Body);
        // The tray keeps an empty folder empty and adds the priority.
        QTest::newRow("tray add")
            << int(TWritePath::TrayAdd)
            << (QStringList{"Title=T", "Type=Idea", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=http://", "AssociatedEMAIL=e@x.org", "ForeColor=clWindowText",
                            "BackColor=clWindow", "ScrapCount=1"}
                + idea + QStringList{"Priority=N/A"} + Scrap + Body);
    }
    void ideaKeyOrderOfEachPath()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        QCOMPARE(Keys(IdeaSection(SampleIdea(), TWritePath(path))), keys);
    }

    // A note and an idea added, the idea edited and another added from the
    // tray: the whole file as the fixture holds it.
    void writtenFileMatchesFixture()
    {
        const QString p = FDir.filePath(QStringLiteral("fixture.Orlimo"));
        // No record here belongs to [Properties], but the comparison at the end covers the whole
        // file and so that section too.
        QVERIFY(WriteFileBytes(p, "[Properties]\r\nCreatedBy=ann\r\n[Content]\r\nCount=0\r\n"));
        // A fixed time, because the result is compared byte for byte and must not change from run
        // to run.
        const QDateTime now(QDate(2026, 1, 2), QTime(3, 4, 5));
        // One writer serves all four writes. Its second argument is true for the three adds and
        // false for the edit, whose idea is in the file already.
        const auto write = SectionWriter(p, now);
        TNoteRecord note = Sample();
        write(NoteSection(note, TWritePath::EditorAdd), true);
        TIdeaRecord idea = SampleIdea();
        // Leaves the idea without scraps, while the note and the tray's idea have one each, so the
        // fixture covers both cases.
        idea.Scraps.clear();
        write(IdeaSection(idea, TWritePath::EditorAdd), true);

        TIdeaRecord back;
        TSectionSnapshot filled;
        {
            // The block closes the reader before the next write; the record and the snapshot are
            // declared outside it and live on.
            const TBigIniFile ini(p);
            back = ReadIdeaRecord(ini, idea.ID, QStringLiteral("bob"));
            // Taken from the same reader as the record, so it describes exactly the state the edit
            // starts from. The edit below hands it to the writer.
            filled = SnapshotOfSection(ini, idea.ID);
        }
        QCOMPARE(back.Goal, idea.Goal);
        QCOMPARE(back.Complete, true);
        QCOMPARE(back.Project, idea.Project);
        QCOMPARE(back.Lines, idea.Lines);
        back.Assignment = QStringLiteral("carol");
        // The body grows from two lines to three, so the edit has to lengthen a numbered list as
        // well as change a single value.
        back.Lines << QStringLiteral("three");
        write(IdeaSection(back, TWritePath::EditorEdit), false, filled);

        TIdeaRecord tray = SampleIdea();
        tray.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000AB}");
        // Not complete, no project and no lines: the tray's idea covers the empty side of the
        // values that the first idea has filled.
        tray.Complete = false;
        tray.Project.clear();
        tray.Lines.clear();
        write(IdeaSection(tray, TWritePath::TrayAdd), true);

        const QByteArray expected = ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/items-written.Orlimo"));
        // Stops here if the fixture yields nothing, rather than reporting a confusing mismatch
        // below.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ReadFileBytes(p), expected);
    }

    // The shared keys get the same defaults as a note's. The idea's own texts come back empty,
    // with no placeholder, and a missing Complete reads as false.
    void ideaDefaultsOnRead()
    {
        const QString p = FDir.filePath(QStringLiteral("bareidea.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[{I}]\r\nType=Idea\r\nTitle=Bare\r\n"));
        TBigIniFile ini(p);
        const TIdeaRecord i = ReadIdeaRecord(ini, QStringLiteral("{I}"), QStringLiteral("bob"));
        QCOMPARE(i.Author, QStringLiteral("bob"));
        QCOMPARE(i.Folder, QStringLiteral("Default"));
        QCOMPARE(i.AssociatedURL, QStringLiteral("http://"));
        QVERIFY(i.Goal.isEmpty() && i.Platform.isEmpty() && i.DevPlatform.isEmpty() && i.Assignment.isEmpty());
        QCOMPARE(i.Complete, false);
        QVERIFY(i.Project.isEmpty());
        const TIdeaRecord fresh = NewIdeaRecord(QStringLiteral("Dee"), QStringLiteral("bob"),
                                                QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
        QVERIFY(fresh.Title.startsWith(QStringLiteral("Idea - ")));
        QCOMPARE(fresh.Author, QStringLiteral("Dee"));
    }

    // Projects in "Content" order, trashed ones not among them; a project
    // the document no longer lists is kept as "(project not found)".
    void projectChoices_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("chosen");
        // Names and keys compare without case, as everywhere in the file.
        const QStringList both = {"Beta", "Alpha", "Delta"};
        // With no project set, nothing is chosen and no "(project not found)" is added.
        QTest::newRow("none chosen") << QString() << both << -1;
        QTest::newRow("listed") << "{P2}" << both << 1;
        // {P3} still has a section of type Project, but only the trash lists it. It is appended
        // after the three listed projects, hence index 3.
        QTest::newRow("trashed") << "{P3}" << (both + QStringList{"(project not found)"}) << 3;
        // Being listed in "Content" is not enough: {N} has the wrong type and ends up like the
        // trashed one.
        QTest::newRow("not a project") << "{N}" << (both + QStringList{"(project not found)"}) << 3;
    }
    void projectChoices()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, titles);
        QFETCH(int, chosen);
        const QString p = FDir.filePath(QStringLiteral("projects.Orlimo"));
        // {p4} is listed in lower case while its section is [{P4}] with the keys TITLE and type,
        // so Delta appears only if ids and keys match without case.
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=4\r\n1={P1}\r\n2={N}\r\n3={P2}\r\n4={p4}\r\n"
                                  "[Trash]\r\nCount=1\r\n1={P3}\r\n"
                                  "[{P1}]\r\nType=Project\r\nTitle=Beta\r\n"
                                  "[{N}]\r\nType=Note\r\nTitle=Gamma\r\n"
                                  "[{P2}]\r\nType=Project\r\nTitle=Alpha\r\n"
                                  "[{P3}]\r\nType=Project\r\nTitle=Old\r\n"
                                  "[{P4}]\r\nTITLE=Delta\r\ntype=Project\r\n"));
        const TBigIniFile ini(p);
        const TProjectChoice choice = ChoiceForProject(ReadProjectChoices(ini), project);
        QCOMPARE(choice.Choices.Titles, titles);
        QCOMPARE(choice.Chosen, chosen);
        // -1 is no index, so the id is checked only when something is chosen. For the added entry
        // this shows that it carries the original id: {P3} at index 3 is not lost by pressing OK.
        if (chosen >= 0)
            QCOMPARE(choice.Choices.IDs[chosen], project); // OK writes the id back
    }
};

QTEST_GUILESS_MAIN(TestNoteRecord)
#include "tst_NoteRecord.moc"
