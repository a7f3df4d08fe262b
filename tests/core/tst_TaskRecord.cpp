// The task record: each path's key order, the whole file as its writes
// leave it, the crossed sub-task keys, bounded families and the defaults
// on read.
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "items/uTaskRecord.h"
#include "items/uTaskRules.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed time, because the dates made from it are compared with expected texts and with the bytes
// of a stored file; the current time would differ on each run.
const QDateTime When(QDate(2026, 1, 2), QTime(3, 4, 5));

// A task with nearly every text different, so that two fields swapped on the way to the file or
// back show up. The dates are plain texts such as "dd", which must pass through unparsed. The
// tests' expected keys and values depend on these entries, so a change here must be followed
// there.
TTaskRecord Sample()
{
    TTaskRecord t;
    t.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000T1}");
    t.Title = QStringLiteral("T");
    t.Subject = QStringLiteral("S");
    t.Author = QStringLiteral("A");
    t.Summary = QStringLiteral("Sum");
    t.Tags = QStringLiteral("home, Work");
    t.ModifiedBy = QStringLiteral("mb");
    t.ModifiedDate = QStringLiteral("md");
    t.CreatedBy = QStringLiteral("cb");
    t.CreatedDate = QStringLiteral("cd");
    t.Priority = QStringLiteral("High");
    t.DueDate = QStringLiteral("dd");
    t.StartDate = QStringLiteral("sd");
    t.CompleteDate = QStringLiteral("xd");
    t.Progress = 40;
    t.HourlyCost = QStringLiteral("12.5");
    t.Complete = true;
    t.Efforts = {{QStringLiteral("e"), QStringLiteral("ed"), QStringLiteral("09:00:00"), QStringLiteral("10:00:00"),
                  QStringLiteral("es"), QStringLiteral("eu")}};
    // The order is title, author, subject, date, summary, ticked. The second sub-task leaves three
    // texts empty on purpose: their keys are still expected in the section.
    t.SubTasks = {{QStringLiteral("roof"), QStringLiteral("Ann"), QStringLiteral("Roof"), QStringLiteral("03/05/2026"),
                   QStringLiteral("tiles"), true},
                  {QStringLiteral("gutter"), QStringLiteral("Bob"), QString(), QString(), QString(), false}};
    t.Files = {QStringLiteral("/home/ann/plan.pdf")};
    t.Lines = {QStringLiteral("call the roofer")};
    return t;
}

// Lists the keys in the order the section holds them, without sorting or removing doubles, so a
// comparison also fails on a moved or repeated key.
QStringList Keys(const TItemSection &s)
{
    QStringList keys;
    for (const auto &[key, value] : s.Values())
        keys << key;
    return keys;
}

} // namespace

// Checks the task record from three sides: the section built from it, the file written and read
// back, and the rules that tie progress, completion and dates together. The tests that write share
// one temporary folder, so each needs a file name of its own.
class tst_TaskRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    // The write path travels through the table as an int and is cast back in keyOrder. The head
    // and the families are the same for all three paths; only the keys between them differ.
    void keyOrder_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        const QStringList efforts = {"EffortTitle0", "EffortDate0", "EffortTimeStart0", "EffortTimeEnd0",
                                     "EffortSummary0", "EffortUser0"};
        // Each sub-task writes all its six keys before the next one starts. EffortCount is not
        // here: it stands among the middle keys, apart from the efforts it counts.
        const QStringList families =
            efforts
            + QStringList{"SubItemCount", "SubItemTitle0", "SubItemDate0", "SubItemAuthor0", "SubItemSubject0",
                          "SubItemSummary0", "SubItemChecked0", "SubItemTitle1", "SubItemDate1", "SubItemAuthor1",
                          "SubItemSubject1", "SubItemSummary1", "SubItemChecked1", "FilesCount", "File0",
                          "ContentCount", "ContentLine0", "Complete"};
        const QStringList head = {"Title", "Type", "Priority", "Subject", "Author", "Summary", "Tags", "Folder",
                                  "DueDate", "StartDate", "CompleteDate", "Progress"};
        QTest::newRow("editor add") << int(TWritePath::EditorAdd)
                                    << head + QStringList{"EffortCount", "HourlyCost", "ModifiedBy", "ModifiedDate",
                                                          "CreatedBy", "CreatedDate", "ForeColor", "BackColor"}
                                           + families;
        // Against the add, an edit swaps HourlyCost with EffortCount and puts the colours before
        // the creation keys.
        QTest::newRow("editor edit") << int(TWritePath::EditorEdit)
                                     << head + QStringList{"HourlyCost", "EffortCount", "ModifiedBy", "ModifiedDate",
                                                           "ForeColor", "BackColor", "CreatedBy", "CreatedDate"}
                                            + families;
        // The same as the editor's add but for StateIndex, between the creation keys and the
        // colours.
        QTest::newRow("tray add") << int(TWritePath::TrayAdd)
                                  << head + QStringList{"EffortCount", "HourlyCost", "ModifiedBy", "ModifiedDate",
                                                        "CreatedBy", "CreatedDate", "StateIndex", "ForeColor",
                                                        "BackColor"}
                                         + families;
    }
    void keyOrder()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        QCOMPARE(Keys(TaskSection(Sample(), TWritePath(path))), keys);
    }

    // The author is stored under "SubItemDate", the subject under
    // "SubItemAuthor", the date under "SubItemSubject"; read back into the
    // same fields.
    void subTaskKeysAreCrossed()
    {
        // Reading and writing must cross the keys in the same way: putting the names right on one
        // side alone would swap author, subject and date in the tasks read.
        const TItemSection s = TaskSection(Sample(), TWritePath::EditorAdd);
        QCOMPARE(s.ValueOf(QStringLiteral("SubItemDate0")), QStringLiteral("Ann"));
        QCOMPARE(s.ValueOf(QStringLiteral("SubItemAuthor0")), QStringLiteral("Roof"));
        QCOMPARE(s.ValueOf(QStringLiteral("SubItemSubject0")), QStringLiteral("03/05/2026"));
        QCOMPARE(s.ValueOf(QStringLiteral("Type")), QStringLiteral("Task"));
        // Upper-cased on the way into the section, with the blank after the comma kept; the record
        // itself still holds "home, Work".
        QCOMPARE(s.ValueOf(QStringLiteral("Tags")), QStringLiteral("HOME, WORK"));
        QCOMPARE(s.ValueOf(QStringLiteral("Folder")), QStringLiteral("Default"));
    }

    // Added, edited down to one sub-task (no index-1 key survives) and one
    // from the tray: the whole file as the fixture holds it.
    void writtenFileMatchesFixture()
    {
        const QString p = FDir.filePath(QStringLiteral("fixture.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=0\r\n"));
        // The writer is bound to this file and this time and is used for all three writes. Its
        // flag is true for the two added tasks and false for the edit.
        const auto write = SectionWriter(p, When);
        const TTaskRecord task = Sample();
        write(TaskSection(task, TWritePath::EditorAdd), true);
        TTaskRecord back;
        TSectionSnapshot filled;
        {
            // The record and the snapshot come from one reading, so both describe the same state
            // of the section. The block ends the reader before the edit writes to the file.
            const TBigIniFile ini(p);
            back = ReadTaskRecord(ini, task.ID, QStringLiteral("bob"), When);
            filled = SnapshotOfSection(ini, task.ID);
        }
        // The round trip is checked before the edit, so a field lost in reading is told apart from
        // one lost in the second write. Tags are not compared, since they were stored in upper
        // case.
        QCOMPARE(back.SubTasks, task.SubTasks);
        QCOMPARE(back.Efforts, task.Efforts);
        QCOMPARE(back.Files, task.Files);
        QCOMPARE(back.Lines, task.Lines);
        QCOMPARE(back.Progress, 40);
        QCOMPARE(back.HourlyCost, QStringLiteral("12.5"));
        QVERIFY(back.Complete);
        // Drops "gutter" and leaves "roof", so the count goes from 2 to 1. The edit gets the
        // earlier snapshot along with the shorter section, and the six keys ending in 1 must be
        // gone from the file.
        back.SubTasks.removeLast();
        write(TaskSection(back, TWritePath::EditorEdit), false, filled);

        TTaskRecord tray = NewTaskRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When, TWritePath::TrayAdd);
        // The ID names the section, so it has to be the one in the stored file.
        tray.ID = QStringLiteral("{00000000-0000-0000-0000-0000000000T2}");
        write(TaskSection(tray, TWritePath::TrayAdd), true);

        const QByteArray expected = ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/tasks-written.Orlimo"));
        // An empty expected file fails here under its own name, not as a puzzling difference
        // below.
        QVERIFY(!expected.isEmpty());
        // Compared byte by byte: key order, line breaks and the content list count as much as the
        // values. A wanted change of the format needs the stored file changed with it.
        QCOMPARE(ReadFileBytes(p), expected);
    }

    // Missing keys take the editor's defaults; "Todo" reads as a task and is
    // written as "Task"; damaged counts read only what the section holds.
    void defaultsAndBoundedFamilies()
    {
        const QString p = FDir.filePath(QStringLiteral("bare.Orlimo"));
        // The section has seven keys in all, which is where the bound of 7 below comes from: a
        // count of 900000 may not make more entries than there are keys to fill them.
        QVERIFY(WriteFileBytes(p, "[{T}]\r\nType=Todo\r\nTitle=Old\r\nSubItemCount=900000\r\nSubItemTitle0=a\r\n"
                                  "FilesCount=-4\r\nEffortCount=77777\r\nProgress=250\r\n"));
        const TBigIniFile ini(p);
        const TTaskRecord t = ReadTaskRecord(ini, QStringLiteral("{T}"), QStringLiteral("bob"), When);
        QCOMPARE(t.Priority, QStringLiteral("Medium"));
        QCOMPARE(t.DueDate, DateToText(When.date()));
        QCOMPARE(t.CompleteDate, DateToText(When.date()));
        QCOMPARE(t.HourlyCost, FloatToText(1.0));
        // 250 is cut to the top of the range.
        QCOMPARE(t.Progress, 100);
        // With no author in the section, the user name passed to the read is taken.
        QCOMPARE(t.Author, QStringLiteral("bob"));
        QVERIFY(t.SubTasks.size() <= 7 && t.SubTasks.value(0).Title == QLatin1String("a"));
        // A negative count reads as an empty family, not as an error.
        QVERIFY(t.Files.isEmpty());
        QVERIFY(t.Efforts.size() <= 7);
        QCOMPARE(TaskSection(t, TWritePath::EditorEdit).ValueOf(QStringLiteral("Type")), QStringLiteral("Task"));

        const TTaskRecord fresh = NewTaskRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When, TWritePath::EditorAdd);
        // The two ways to a new task differ in small things that must stay: the editor writes
        // "To-do" and a creation date with its time, the tray "To-Do" and the date alone.
        QCOMPARE(fresh.Title, QStringLiteral("To-do - ") + DateTimeToText(When));
        QCOMPARE(fresh.CreatedDate, DateTimeToText(When));
        const TTaskRecord tray = NewTaskRecord(QStringLiteral("Dee"), QStringLiteral("bob"), When, TWritePath::TrayAdd);
        QCOMPARE(tray.Title, QStringLiteral("To-Do - ") + DateTimeToText(When));
        QCOMPARE(tray.CreatedDate, DateToText(When.date()));
        QVERIFY(TaskRow(Sample()).Checked);
    }

    void subTaskProgressRoundsHalfToEven_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("percent");
        // The halves tell the rounding: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62,
        // each to the even number. Rounding halves up would give 13 and 63.
        QTest::newRow("1 of 8") << 1 << 8 << 12;
        QTest::newRow("3 of 8") << 3 << 8 << 38;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("5 of 8") << 5 << 8 << 62;
        QTest::newRow("all") << 4 << 4 << 100;
    }
    void subTaskProgressRoundsHalfToEven()
    {
        QFETCH(int, ticked);
        QFETCH(int, count);
        QFETCH(int, percent);
        QCOMPARE(SubTaskProgress(ticked, count), percent);
    }

    // The columns give the ticks, the two options, then progress and completion before and after
    // the rule.
    void rules_data()
    {
        QTest::addColumn<QList<bool>>("subTasks");
        QTest::addColumn<bool>("fromSlider");
        QTest::addColumn<bool>("fromSubTasks");
        QTest::addColumn<int>("progress");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("progressAfter");
        QTest::addColumn<bool>("completeAfter");
        QTest::newRow("no sub-tasks change nothing") << QList<bool>{} << true << true << 30 << true << 30 << true;
        // Two of two make 100, and the task is completed although the slider option is off.
        QTest::newRow("all ticked complete the task") << QList<bool>{true, true} << false << true << 10 << false << 100
                                                      << true;
        // One of three gives 33. With the slider option on, a progress below 100 then takes away
        // the completion that was set.
        QTest::newRow("some ticked set the progress; the slider rule clears")
            << QList<bool>{true, false, false} << true << true << 100 << true << 33 << false;
        // None ticked does not mean 0 percent: a progress of 45 set by hand survives.
        QTest::newRow("none ticked leave the progress") << QList<bool>{false, false} << false << true << 45 << false
                                                        << 45 << false;
        // Without the sub-task option even a full set of ticks changes neither value.
        QTest::newRow("second option off") << QList<bool>{true, true} << false << false << 10 << false << 10 << false;
    }
    void rules()
    {
        QFETCH(QList<bool>, subTasks);
        QFETCH(bool, fromSlider);
        QFETCH(bool, fromSubTasks);
        QFETCH(int, progress);
        QFETCH(bool, complete);
        QFETCH(int, progressAfter);
        QFETCH(bool, completeAfter);
        QList<TSubTask> subs;
        // Only the tick varies between these sub-tasks; the title is a filler and the other texts
        // stay empty.
        for (const bool done : subTasks)
            subs.append({QStringLiteral("s"), QString(), QString(), QString(), QString(), done});
        // Both braces are filled by position: progress before completion, and the slider option
        // before the sub-task option. Swapping the two options would still compile.
        const TProgressState after = SubTaskRule(subs, {progress, complete}, {fromSlider, fromSubTasks});
        QCOMPARE(after.Progress, progressAfter);
        QCOMPARE(after.Complete, completeAfter);
    }

    void sliderDatesAndShades()
    {
        const TProgressOptions slider{true, false};
        QVERIFY(SliderRule({100, false}, slider).Complete);
        // The rule works both ways: 99 clears a box that was ticked, just as 100 ticks one that
        // was not.
        QVERIFY(!SliderRule({99, true}, slider).Complete);
        QVERIFY(SliderRule({50, true}, TProgressOptions{}).Complete); // option off: the box stays
        QCOMPARE(ProgressLabel(40), QStringLiteral(" 40%"));
        const QDate today = When.date();
        // Going from false to true sets today's date. Staying true keeps the old text, and so does
        // going back to false: the date is not emptied.
        QCOMPARE(CompletionDate(false, true, QStringLiteral("old"), today), DateToText(today));
        QCOMPARE(CompletionDate(true, true, QStringLiteral("old"), today), QStringLiteral("old"));
        QCOMPARE(CompletionDate(true, false, QStringLiteral("old"), today), QStringLiteral("old"));
        // Yesterday is red, today blue and three days ahead green. The flag in the middle
        // overrides the date: with it set, even yesterday is plain.
        QCOMPARE(DueDateShade(today.addDays(-1), false, today), TDateShade::Red);
        QCOMPARE(DueDateShade(today, false, today), TDateShade::Blue);
        QCOMPARE(DueDateShade(today.addDays(3), false, today), TDateShade::Green);
        QCOMPARE(DueDateShade(today.addDays(-1), true, today), TDateShade::Plain);
        // The colours run the other way for a start date: one that has passed is green, one still
        // to come is red.
        QCOMPARE(StartDateShade(today.addDays(-1), today), TDateShade::Green);
        QCOMPARE(StartDateShade(today.addDays(1), today), TDateShade::Red);
    }
};

QTEST_GUILESS_MAIN(tst_TaskRecord)
#include "tst_TaskRecord.moc"
