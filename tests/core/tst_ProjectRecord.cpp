// The project record: the whole file as its writes leave it, the merge of
// "ProjectTasks" on OK, the transactions of its tasks (added, deleted,
// ticked, a new project discarded), related ideas and the totals.
#include "document/uDocumentLayout.h"
#include "document/uValueText.h"
#include "items/uProjectRecord.h"
#include "storage/uBigIni.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixed and shared by all tests; the fixture comparison needs the same time at each run.
const QDateTime When(QDate(2026, 1, 2), QTime(3, 4, 5));
const QString P = QStringLiteral("{00000000-0000-0000-0000-0000000000P1}");
const QString T1 = QStringLiteral("{00000000-0000-0000-0000-0000000000T1}");
const QString T2 = QStringLiteral("{00000000-0000-0000-0000-0000000000T2}");
const QString I1 = QStringLiteral("{00000000-0000-0000-0000-0000000000I1}");

// Starts from NewProjectRecord, so any field not set below keeps the value a new project has. The
// ID is replaced with a fixed one because it ends up in the compared file.
TProjectRecord Sample()
{
    TProjectRecord p = NewProjectRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When);
    p.ID = P;
    p.Title = QStringLiteral("House");
    p.Subject = QStringLiteral("Home");
    p.Tags = QStringLiteral("diy");
    // Written empty here and expected back as "Default", which is why the folder is compared with
    // that text and not with the sample.
    p.Folder = QString();
    p.Priority = QStringLiteral("High");
    p.Progress = 25;
    p.HourlyCost = QStringLiteral("20");
    p.Efforts = {{QStringLiteral("plan"), QStringLiteral("01/02/2026"), QStringLiteral("09:00:00"),
                  QStringLiteral("10:00:00"), QStringLiteral("s"), QStringLiteral("ann")}};
    // Neither task has a section in the fixture test's file, yet both ids must read back:
    // ReadProjectRecord returns the list as stored. Dropping ids without a section is left to
    // MergeProjectTasks and ReadProjectTaskRows.
    p.ProjectTasks = {T1, T2};
    p.Lines = {QStringLiteral("roof first"), QStringLiteral("then walls")};
    p.Scraps = {{QStringLiteral("idea"), QStringLiteral("ann"), QStringLiteral("Home"), QStringLiteral("tiles")}};
    return p;
}

// Builds a minimal task section. The text is joined straight onto whatever follows, so extra has
// to consist of whole lines, each with its own "\r\n"; otherwise the next section's header would
// run into the last value.
QByteArray TaskText(const QString &id, const char *extra = "")
{
    return "[" + id.toUtf8() + "]\r\nTitle=t\r\nType=Task\r\n" + extra;
}

} // namespace

// Each test that uses a file writes its own in the shared temporary directory, so they can run
// alone or in any order. The merge test works on lists alone and needs no file.
class tst_ProjectRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    // The editor's add, an edit and the tray's add, as the fixture holds
    // them byte for byte; what was written reads back.
    void writtenFileMatchesFixture()
    {
        const QString p = FDir.filePath(QStringLiteral("fixture.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=0\r\n"));
        const auto write = SectionWriter(p, When);
        const TProjectRecord project = Sample();
        write(ProjectSection(project, TWritePath::EditorAdd), true);
        TProjectRecord back;
        TSectionSnapshot filled;
        {
            const TBigIniFile ini(p);
            back = ReadProjectRecord(ini, P, QStringLiteral("bob"), When);
            filled = SnapshotOfSection(ini, P);
        }
        QCOMPARE(back.ProjectTasks, project.ProjectTasks);
        QCOMPARE(back.Efforts, project.Efforts);
        QCOMPARE(back.Scraps, project.Scraps);
        QCOMPARE(back.Lines, project.Lines);
        QCOMPARE(back.Folder, QStringLiteral("Default"));
        QCOMPARE(back.CreatedDate, DateTimeToText(When));
        // Takes T1 out and leaves T2, so the edit has to shorten a stored list from two tasks to
        // one.
        back.ProjectTasks.removeFirst();
        back.Complete = true;
        write(ProjectSection(back, TWritePath::EditorEdit), false, filled);

        // Written with nothing but the defaults of a new project, apart from the fixed ID, so the
        // fixture also shows what an unfilled project looks like.
        TProjectRecord tray = NewProjectRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When);
        tray.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000P2}");
        write(ProjectSection(tray, TWritePath::TrayAdd), true);

        const QByteArray expected = ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/projects-written.Orlimo"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ReadFileBytes(p), expected);
        // The row is built from the edited record, not from the file. Checked therefore follows
        // the Complete set above, and the caption is the type's name and not the title "House".
        const TListRow row = ProjectRow(back);
        QCOMPARE(row.Caption, QStringLiteral("Project"));
        QCOMPARE(row.ImageIndex, picProject);
        QVERIFY(row.Checked);
        QCOMPARE(row.StateIndex, stateNoFlag);
        QCOMPARE(NewProjectRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When).Title,
                 QStringLiteral("Project - ") + DateTimeToText(When));
    }

    // Here dialog is the list as the dialog holds it, filed the one in the file, and removed the
    // ids deleted in the dialog. The rows vary these one at a time where they can.
    void mergeOnOK_data()
    {
        QTest::addColumn<QStringList>("dialog");
        QTest::addColumn<QStringList>("filed");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("gone"); // sections no longer there
        QTest::addColumn<QStringList>("merged");
        QTest::newRow("as listed") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList() << QStringList()
                                   << QStringList{"a", "b"};
        // "x" is in the file but not in the dialog, and nobody removed it, so it must have been
        // added elsewhere and is kept.
        QTest::newRow("added by another writer stays")
            << QStringList{"a"} << QStringList{"a", "x"} << QStringList() << QStringList() << QStringList{"a", "x"};
        // "b" is missing from the dialog just as "x" is above. Only the removed list tells a
        // deletion from another writer's addition.
        QTest::newRow("deleted in the dialog goes")
            << QStringList{"a"} << QStringList{"a", "b"} << QStringList{"b"} << QStringList() << QStringList{"a"};
        // "b" stands in both lists and was not removed, but the check for its section fails, and
        // that alone drops it.
        QTest::newRow("section gone meanwhile")
            << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList() << QStringList{"b"}
            << QStringList{"a"};
        // "A" repeats "a" and goes, the first spelling staying; "b" then comes from the file once,
        // though it is filed twice.
        QTest::newRow("an id twice, any case")
            << QStringList{"a", "A"} << QStringList{"a", "b", "b"} << QStringList() << QStringList()
            << QStringList{"a", "b"};
        // The dialog's "b", "a" keep their order, and only "c", which the dialog lacks, is
        // appended. The file's own order doesn't move them.
        QTest::newRow("the dialog's order first")
            << QStringList{"b", "a"} << QStringList{"c", "a", "b"} << QStringList() << QStringList()
            << QStringList{"b", "a", "c"};
    }
    void mergeOnOK()
    {
        QFETCH(QStringList, dialog);
        QFETCH(QStringList, filed);
        QFETCH(QStringList, removed);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, merged);
        // The merge learns through this callback whether a task's section still exists, so it
        // needs no file itself.
        QCOMPARE(MergeProjectTasks(dialog, filed, removed, [&](const QString &id) { return !gone.contains(id); }),
                 merged);
    }

    // Each task add or delete is one transaction with the stored project's
    // list; touches never write into a missing section; the touched
    // project's snapshot is reported so the dialog can follow its own write.
    void tasksTouchTheirProject()
    {
        const QString p = FDir.filePath(QStringLiteral("touch.Orlimo"));
        // Complete stands behind the task list on purpose: a second task line added at the end of
        // the section, instead of next to the first, would land after it and fail the byte check
        // below.
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=1\r\n1=" + P.toUtf8() + "\r\n[" + P.toUtf8()
                                      + "]\r\nType=Project\r\nTitle=House\r\nProjectTasksCount=1\r\nProjectTasksLine0="
                                      + T1.toUtf8() + "\r\nComplete=0\r\n" + TaskText(T1, "Complete=0\r\n")));
        // The state before the write, to be compared with the Before that WriteItem reports.
        TSectionSnapshot known;
        {
            const TBigIniFile ini(p);
            known = SnapshotOfSection(ini, P);
        }
        TItemWrite add;
        add.Section = TItemSection(T2);
        add.Section.Set(Doc::Title, QStringLiteral("two"));
        // The new task's section and the change to the project's list go through the same
        // WriteItem call. AddToContent is left alone, as the project's list is what holds the
        // task.
        add.Touches = TaskAddedTouches(P, T2);
        QList<TTouchedSection> touched;
        // WriteItem fills the list through this pointer, so the list has to outlive the call.
        add.Touched = &touched;
        WriteItem(p, add, QStringLiteral("bob"), When);
        // Two sections were written, but only the touched project is reported, not the new task
        // itself.
        QCOMPARE(touched.size(), 1);
        QVERIFY(touched[0].Before == known);
        {
            const TBigIniFile ini(p);
            QCOMPARE(ReadProjectRecord(ini, P, QStringLiteral("bob"), When).ProjectTasks, QStringList({T1, T2}));
            // The reported After must equal what a fresh reader finds, or the dialog would take
            // its own write for someone else's.
            QVERIFY(touched[0].After == SnapshotOfSection(ini, P));
            // The list stays together, where its count stands.
            QVERIFY(ReadFileBytes(p).contains("ProjectTasksLine0=" + T1.toUtf8() + "\r\nProjectTasksLine1="
                                              + T2.toUtf8() + "\r\nComplete=0"));
            QStringList content;
            ReadNumberedList(ini, Doc::Content, content);
            QCOMPARE(content, QStringList{P}); // a project's task is never in "Content"
        }

        TItemWrite del;
        // This write has no section of its own, just touches: T1 is deleted and T2 ticked
        // together. The tick on {gone} must have no effect, and above all must not create that
        // section.
        del.Touches = TaskDeletedTouches(P, T1) + TaskTickTouches({{T2, true}, {QStringLiteral("{gone}"), true}});
        WriteItem(p, del, QStringLiteral("bob"), When);
        const TBigIniFile ini(p);
        // The list shrinks from T1, T2 to T2 alone, which moves from ProjectTasksLine1 to
        // ProjectTasksLine0.
        QCOMPARE(ReadProjectRecord(ini, P, QStringLiteral("bob"), When).ProjectTasks, QStringList{T2});
        QVERIFY(!ini.SectionExists(T1));
        QVERIFY(!ini.SectionExists(QStringLiteral("{gone}")));
        QCOMPARE(ini.ReadString(T2, Doc::Complete, QString()), QStringLiteral("1"));
        QVERIFY(!ReadFileBytes(p).contains("ProjectTasksLine1")); // no line left behind the count
    }

    // Cancel of a project never stored erases exactly the tasks it created
    // and clears "Project" only in the ideas that still name it.
    void discardErasesExactlyItsTasks()
    {
        const QString p = FDir.filePath(QStringLiteral("discard.Orlimo"));
        const QString other = QStringLiteral("{00000000-0000-0000-0000-0000000000I2}");
        // T2 has a section but is not among the tasks passed below, and the second idea names
        // another project. Both have to survive the discard.
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=2\r\n1=" + I1.toUtf8() + "\r\n2=" + other.toUtf8() + "\r\n"
                                      + TaskText(T1) + TaskText(T2) + "[" + I1.toUtf8()
                                      + "]\r\nType=Idea\r\nProject=" + P.toUtf8() + "\r\n[" + other.toUtf8()
                                      + "]\r\nType=Idea\r\nProject={elsewhere}\r\n"));
        TItemWrite discard;
        // Both ideas are handed over, so it is the stored "Project" value, and not the list passed
        // in, that decides which one is cleared.
        discard.Touches = DiscardProjectTouches(P, {T1}, {I1, other});
        WriteItem(p, discard, QStringLiteral("bob"), When);
        const TBigIniFile ini(p);
        QVERIFY(!ini.SectionExists(T1));
        QVERIFY(ini.SectionExists(T2));
        // The default "?" tells a key that is present but empty from one that is missing: the
        // discard has to leave "Project=" in place.
        QCOMPARE(ini.ReadString(I1, QStringLiteral("Project"), QStringLiteral("?")), QString(""));
        QCOMPARE(ini.ReadString(other, QStringLiteral("Project"), QString()), QStringLiteral("{elsewhere}"));
    }

    // Related ideas in "Content" order; rows only for tasks with a section;
    // the totals count the tasks' stored efforts.
    void ideasRowsAndTotals()
    {
        const QString p = FDir.filePath(QStringLiteral("read.Orlimo"));
        const QString i2 = QStringLiteral("{00000000-0000-0000-0000-0000000000I2}");
        // "Content" lists i2 before I1 while their sections stand the other way round, so the
        // expected order can only come from "Content". I1 has no author, and T2 has no section.
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=3\r\n1=" + i2.toUtf8() + "\r\n2=" + P.toUtf8() + "\r\n3="
                                      + I1.toUtf8() + "\r\n[" + I1.toUtf8() + "]\r\nType=Idea\r\nTitle=one\r\nProject="
                                      + P.toUtf8() + "\r\n[" + i2.toUtf8() + "]\r\nTitle=two\r\nType=Idea\r\nProject="
                                      + P.toUtf8() + "\r\nAuthor=ann\r\nTags=a,b\r\n"
                                      + TaskText(T1, "EffortCount=1\r\nEffortTimeStart0=08:00:00\r\n"
                                                     "EffortTimeEnd0=11:00:00\r\n")));
        const TBigIniFile ini(p);
        const QList<TRelatedIdea> ideas = ReadRelatedIdeas(ini, P, QStringLiteral("Dee"));
        QCOMPARE(ideas.size(), 2);
        QCOMPARE(ideas[0].Title, QStringLiteral("two"));
        // Upper-cased on read, with no space added after the comma.
        QCOMPARE(ideas[0].Tags, QStringLiteral("A,B"));
        // The idea without an author takes the name passed to ReadRelatedIdeas.
        QCOMPARE(ideas[1].Author, QStringLiteral("Dee"));
        const QList<TListRow> rows = ReadProjectTaskRows(ini, {T1, T2}, QStringLiteral("bob"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].ID(), T1);
        // The project's own efforts are empty and T2 has no section, so T1's single effort is all
        // there is: 08:00 to 11:00 makes 3 hours, and at 10 an hour that costs 30.
        const TEffortTotals totals = ProjectEffortTotals({}, ReadTaskEfforts(ini, {T1, T2}, QStringLiteral("bob")), 10);
        QCOMPARE(totals.WholeHours, 3);
        QCOMPARE(totals.Cost, 30.0);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectRecord)
#include "tst_ProjectRecord.moc"
