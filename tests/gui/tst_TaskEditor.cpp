// Tasks through the editor window: an add with sub-tasks and an effort
// entered in the dialog, a completed task opened and confirmed unchanged,
// the progress rules on what the user does, and Cancel after typing.
#include "document/uClock.h"
#include "editor/uContentsModel.h"
#include "items/uDLGSubTask.h"
#include "items/uDLGToDo.h"
#include "items/uDLGEffort.h"
#include "document/uDocumentLayout.h"
#include "items/uEffortList.h"
#include "uGuiTestHelpers.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Each test opens the editor with this moment. The proposed title, CreatedDate and the completion
// date set by the slider are compared with it, so the results do not depend on the day of the run.
const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));

// A completed task as another program wrote it: "Todo", no hourly charge.
QByteArray Document()
{
    // Complete=1 stands beside Progress=60, while one checked sub-task of two would give 50. A
    // progress rule that ran on loading would therefore show up as a changed line when the task is
    // confirmed untouched. HourlyCost is absent, so that its default can be seen being added.
    return "[Content]\r\nCount=1\r\n1={T}\r\n"
           "[{T}]\r\nType=Todo\r\nTitle=Paint fence\r\nPriority=High\r\nAuthor=ann\r\nTags=HOME\r\nFolder=Garden\r\n"
           "DueDate=1 Mar 2026\r\nStartDate=1 Feb 2026\r\nCompleteDate=2 Mar 2026\r\nProgress=60\r\n"
           "Complete=1\r\nCreatedBy=ann\r\nCreatedDate=1 Feb 2026 10:00:00\r\nForeColor=clWindowText\r\n"
           "BackColor=clWindow\r\nSubItemCount=2\r\nSubItemTitle0=prime\r\nSubItemChecked0=1\r\n"
           "SubItemTitle1=paint\r\nSubItemChecked1=0\r\nContentCount=1\r\nContentLine0=white\r\n";
}

// Opens the file anew on each call, so calls before and after a command show what was really
// written to disk. The entries are whole "key=value" lines.
QStringList SectionLines(const QString &path, const QString &id)
{
    const TBigIniFile ini(path);
    QStringList values;
    ini.ReadSectionValues(id, values);
    return values;
}

} // namespace

// A test sets the hook for a dialog type first and then triggers the command that opens the
// dialog. The hook plays the user: returning true stands for OK, returning false leaves without
// storing.
class tst_TaskEditor : public TEditorWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and skips the function if the check fails, so no
    // test works on an editor that did not open.
    void init() { QVERIFY(OpenEditor(QStringLiteral("tasks.Orlimo"), Document(), When)); }
    void cleanup() { CloseEditor(); }

    void addWithSubTasksAndAnEffort()
    {
        QCOMPARE(FEditor->Action(QStringLiteral("actContentAddTask"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
        // The hook only collects values, and the checks follow the command. QCOMPARE leaves its
        // function with a plain return, which a lambda returning bool cannot contain.
        QString proposed;
        QList<int> progressAfter;
        DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &dialog) {
            proposed = dialog.Record().Title;
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Fix roof"));
            dialog.SetOptions({true, true});
            // Two sub-tasks, the first done: progress 50, not complete.
            auto *add = dialog.findChild<QToolButton *>(QStringLiteral("btnSubTaskAdd"));
            // Must be set before the click: the click opens the sub-task dialog, and the line
            // after it already reads the new progress.
            DialogHook<TfrmDLGSubTask>() = [](TfrmDLGSubTask &sub) {
                TSubTask s = sub.SubTask();
                s.Author = QStringLiteral("Ann");
                s.Subject = QStringLiteral("Roof");
                s.Done = true;
                sub.SetSubTask(s);
                return true;
            };
            add->click();
            progressAfter << dialog.Record().Progress;
            // Replaces the first hook, so the second sub-task is accepted as proposed, not done.
            // One of one done gave 100, one of two gives 50; with the old hook both would be done
            // and the progress would stay at 100.
            DialogHook<TfrmDLGSubTask>() = [](TfrmDLGSubTask &) { return true; };
            add->click();
            progressAfter << dialog.Record().Progress;
            // An effort of 1 h 30 at the default charge of 1.
            DialogHook<TfrmDLGEffort>() = [](TfrmDLGEffort &effort) {
                // Only the times change in this copy. The user proposed by the dialog is kept and
                // is expected as EffortUser0 further down.
                TEffort e = effort.Effort();
                e.TimeStart = QStringLiteral("09:00:00");
                e.TimeEnd = QStringLiteral("10:30:00");
                effort.SetEffort(e);
                return true;
            };
            dialog.Efforts()->btnAddEffortClick();
            // The totals are checked through the return value: if they differ, the dialog is not
            // confirmed and the checks on the stored task fail. 09:00:00 to 10:30:00 gives
            // 1:30:00.
            return dialog.Totals().TimeText() == QLatin1String("1:30:00") && dialog.Totals().Cost == 1.0;
        };
        TriggerCommand(FEditor, "actContentAddTask");
        QCOMPARE(proposed, QStringLiteral("To-do - ") + DateTimeToText(When));
        QCOMPARE(progressAfter, QList<int>({100, 50}));
        // Row 0 is the task from Document(); the added one follows it.
        const TListRow &row = FEditor->ContentsModel()->Row(1);
        QCOMPARE(row.Caption, QStringLiteral("Task"));
        QVERIFY(!row.Checked);
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("SubItemCount")), QStringLiteral("2"));
        // The stored keys do not name their contents: the Author "Ann" is under SubItemDate0 and
        // the Subject "Roof" under SubItemAuthor0. Matching the keys to the fields would change
        // the file format and fail here.
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("SubItemDate0")), QStringLiteral("Ann")); // the author
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("SubItemAuthor0")), QStringLiteral("Roof")); // the subject
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("Progress")), QStringLiteral("50"));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("EffortTimeEnd0")), QStringLiteral("10:30:00"));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("EffortUser0")), LoginName());
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("CreatedDate")), DateTimeToText(When));
    }

    // Opening a completed task, looking at every page and pressing OK
    // changes only the modified pair, "Todo" becomes "Task", and missing
    // keys are written with their defaults.
    void aCompletedTaskConfirmedStaysAsItWas()
    {
        const QStringList before = SectionLines(FDoc, QStringLiteral("{T}"));
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        DialogHook<TfrmDLGToDo>() = [](TfrmDLGToDo &dialog) {
            auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("pcToDo"));
            // A page that altered its fields on being shown would do so here, before OK, and the
            // change would reach the file.
            for (int i = 0; i < pages->count(); ++i)
                pages->setCurrentIndex(i);
            return true;
        };
        TriggerCommand(FEditor, "actContentEdit");
        const QStringList after = SectionLines(FDoc, QStringLiteral("{T}"));
        // Looks for the old lines among the new ones and not the reverse, so added keys pass,
        // while a changed value fails because its old line is gone.
        for (const QString &line : before) {
            if (line.startsWith(QLatin1String("Type=")))
                continue;
            QVERIFY2(after.contains(line), qPrintable(line));
        }
        QVERIFY(after.contains(QStringLiteral("Type=Task")));
        QVERIFY(after.contains(QStringLiteral("HourlyCost=1")));
        QVERIFY(after.contains(QStringLiteral("ModifiedBy=") + LoginName()));
        QVERIFY(FEditor->ContentsModel()->Row(0).Checked);
    }

    // The slider rule runs on the user's move only: 100 ticks the box and
    // dates the completion today; 99 clears it.
    void theSliderRuleFollowsTheUser()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        // Both start at the value the test rejects, so a hook that never ran cannot pass.
        bool atHundred = false, at99 = true;
        QDate completed;
        DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &dialog) {
            dialog.SetOptions({true, false});
            auto *slider = dialog.findChild<QSlider *>(QStringLiteral("tbProgress"));
            auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("chkComplete"));
            // The order matters. The task is loaded with the box ticked, so 99 must clear it
            // before 100 can be seen to tick it again. setValue emits valueChanged as a drag
            // would, provided the value differs from the current one.
            slider->setValue(99);
            at99 = box->isChecked();
            slider->setValue(100);
            atHundred = box->isChecked();
            // The loaded completion date is 2 Mar 2026, so finding the date of When proves that
            // the move to 100 replaced it.
            completed = dialog.findChild<QDateEdit *>(QStringLiteral("deComplete"))->date();
            return false;
        };
        TriggerCommand(FEditor, "actEditToDo");
        QVERIFY(!at99);
        QVERIFY(atHundred);
        QCOMPARE(completed, When.date());
    }

    void cancelAfterTypingAsksFirst()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        const QByteArray before = ReadFileBytes(FDoc);
        bool stayedOpen = false;
        DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &dialog) {
            // isVisible() is false for a dialog that was never shown, so without this stayedOpen
            // could not become true.
            dialog.show();
            dialog.findChild<QLineEdit *>(QStringLiteral("txtSummary"))->setText(QStringLiteral("x"));
            // setText does not emit textEdited, which Qt keeps for the user's typing, so the
            // signal is sent by hand.
            dialog.findChild<QLineEdit *>(QStringLiteral("txtSummary"))->textEdited(QStringLiteral("x"));
            // Each answer is queued before the reject() that asks for it. No must leave the dialog
            // open, and Yes then lets it close.
            TUserSeams::QueueYesNo(mrNo);
            dialog.reject();
            stayedOpen = dialog.isVisible();
            TUserSeams::QueueYesNo(mrYes);
            dialog.reject();
            return false;
        };
        TriggerCommand(FEditor, "actEditToDo");
        QVERIFY(stayedOpen);
        // Compares the whole file, so even a new modified date would fail.
        QCOMPARE(ReadFileBytes(FDoc), before);
    }
};

QTEST_MAIN(tst_TaskEditor)
#include "tst_TaskEditor.moc"
