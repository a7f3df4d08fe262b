// Lists and journal entries through the editor window: adding and editing
// each through its dialog, the entries' roll-up by mouse, keyboard and
// delete, the priority controls, opening the entries' addresses, and a
// journal entry dated yesterday.
#include "document/uClock.h"
#include "editor/uContentsModel.h"
#include "views/uContentsTree.h"
#include "items/uDLGJournal.h"
#include "items/uDLGList.h"
#include "items/uDLGListEdit.h"
#include "document/uDocumentLayout.h"
#include "uGuiTestHelpers.h"
#include "items/uPriorityPicker.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The time the editor is opened with, so "now" is fixed: every date, time and proposed title below
// can be compared exactly. Yesterday is 4 April 2026, still in the same month, which the diary
// check needs.
const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));

// Row 0 is the list {L} and row 1 the journal entry {J}, so an added item becomes row 2. The
// entries are stored out of order, with one capital letter, to show the sorting. One is ticked and
// the list is not. The journal entry starts out complete, so that clearing its tick can be seen.
QByteArray Document()
{
    return "[Content]\r\nCount=2\r\n1={L}\r\n2={J}\r\n"
           "[{L}]\r\nType=List\r\nTitle=Shopping\r\nAuthor=ann\r\nComplete=0\r\nListCount=3\r\n"
           "ListComplete0=1\r\nList0=bread\r\nListURL0=https://bakery.example\r\n"
           "ListComplete1=0\r\nList1=milk\r\nListURL1=file:///bin/sh\r\n"
           "ListComplete2=0\r\nList2=Eggs\r\nListURL2=\r\n"
           "[{J}]\r\nType=Journal\r\nTitle=Monday\r\nAuthor=ann\r\nComplete=1\r\nEntryDate=01/03/2026\r\n"
           "EntryTime=09:30:00\r\nContentCount=1\r\nContentLine0=rain\r\n";
}

// Answers the entry dialog with an entry.
void AnswerEntry(const TListEntry &entry)
{
    // The entry is captured by value because the hook runs after this function has returned.
    // Setting the hook again replaces the answer, so it is called before each click that opens the
    // entry dialog.
    DialogHook<TfrmDLGListEdit>() = [entry](TfrmDLGListEdit &dialog) {
        dialog.SetEntry(entry);
        return true;
    };
}

} // namespace

// Each test sets a hook for the dialog, triggers the command and then checks the file and the
// window's rows. The hook stands in for the user while the dialog runs: returning true accepts,
// false cancels. It writes into local variables of the test by reference, which works because
// TriggerCommand does not return until the hook has run.
class tst_ListJournalEditor : public TEditorWindowTest
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test skips the test function, so the tests can use FEditor without
    // looking.
    void init() { QVERIFY(OpenEditor(QStringLiteral("lists.Orlimo"), Document(), When)); }
    void cleanup() { CloseEditor(); }

    // Pears then apples added: stored apples first; the roll-up ticks the
    // list when the last entry is ticked and clears it on any untick.
    void addListWithEntries()
    {
        QCOMPARE(FEditor->Action(QStringLiteral("actContentAddList"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
        QString proposed, priority;
        QList<bool> completeAfter;
        DialogHook<TfrmDLGList>() = [&](TfrmDLGList &dialog) {
            // Read before anything is touched, so these are the values the dialog proposes by
            // itself.
            proposed = dialog.Record().Title;
            priority = dialog.Record().Priority;
            auto *add = dialog.findChild<QToolButton *>(QStringLiteral("ToolButton1"));
            // A dialog within a dialog: the click on the next line opens the entry dialog, which
            // is answered from this hook before click() returns. The roll-up can therefore be read
            // straight away.
            AnswerEntry({QStringLiteral("pears"), QString(), true});
            add->click();
            // One entry, pears, and it is ticked: true. Adding the unticked apples makes it false,
            // and ticking them makes it true again, which is the {true, false, true} expected
            // below.
            completeAfter << dialog.Record().Complete;
            AnswerEntry({QStringLiteral("apples"), QStringLiteral("https://apples.example"), false});
            add->click();
            completeAfter << dialog.Record().Complete;
            // Ticking the last unticked entry by mouse ticks the list.
            auto *entries = dialog.findChild<QTreeWidget *>(QStringLiteral("lvList"));
            // Item 0 is apples although it was added last, because the entries are kept sorted.
            entries->topLevelItem(0)->setCheckState(0, Qt::Checked);
            completeAfter << dialog.Record().Complete;
            // The slider at 6 shows "Urgent"; "Lowest" moves it to 1.
            auto *slider = dialog.findChild<QSlider *>(QStringLiteral("tbPriority"));
            auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cboPriority"));
            slider->setValue(6);
            // QCOMPARE returns without a value on failure, which a lambda returning bool cannot
            // do. A mismatch cancels the dialog instead, so no list is added and the checks after
            // the command fail.
            if (list->currentText() != QLatin1String("Urgent"))
                return false;
            list->setCurrentIndex(0);
            if (slider->value() != 1)
                return false;
            // Position 4 is "High", the text expected in the new row.
            slider->setValue(4);
            return true;
        };
        TriggerCommand(FEditor, "actContentAddList");
        QCOMPARE(proposed, QStringLiteral("List - ") + DateTimeToText(When));
        QCOMPARE(priority, QStringLiteral("Medium"));
        QCOMPARE(completeAfter, QList<bool>({true, false, true}));

        const TListRow &row = FEditor->ContentsModel()->Row(2);
        QCOMPARE(row.Caption, QStringLiteral("List"));
        QCOMPARE(row.Cells[rcPriority], QStringLiteral("High"));
        // The row's tick follows the rolled-up state, as does the stored Complete below.
        QVERIFY(row.Checked);
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("List0")), QStringLiteral("apples"));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("ListURL0")), QStringLiteral("https://apples.example"));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("List1")), QStringLiteral("pears"));
        QCOMPARE(StoredValue(FDoc, row.ID(), Doc::Complete), QStringLiteral("1"));
        // No folder was chosen in the dialog; the item is still stored with one.
        QCOMPARE(StoredValue(FDoc, row.ID(), Doc::Folder), QStringLiteral("Default"));
    }

    // Editing from the results list: a tick by keyboard and a delete each
    // roll up; the entries shrink without stale keys.
    void editListRollsUpAfterKeyboardAndDelete()
    {
        // The search ignores case: "shopping" finds "Shopping". It is the only match, so it is row
        // 0 of the results.
        FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"))->setText(QStringLiteral("shopping"));
        FEditor->txtQuickSearchButtonClick();
        auto *results = FEditor->findChild<QTreeView *>(QStringLiteral("lvResults"));
        SelectListRows(results, {0});
        QStringList shown;
        QList<bool> completeAfter;
        DialogHook<TfrmDLGList>() = [&](TfrmDLGList &dialog) {
            // The file has bread, milk, Eggs; the dialog shows bread, Eggs, milk. Case is ignored
            // in sorting, otherwise the capital would put "Eggs" first.
            for (const TListEntry &e : dialog.Entries())
                shown << e.Name;
            // The list can take the keyboard focus only once its window is shown.
            dialog.show();
            auto *entries = dialog.findChild<QTreeWidget *>(QStringLiteral("lvList"));
            // "milk" by keyboard: space ticks the current entry.
            entries->setFocus();
            entries->setCurrentItem(entries->topLevelItem(2));
            // Bread was ticked already and now milk is, but "Eggs" is still open, so the list is
            // not complete yet.
            QTest::keyClick(entries, Qt::Key_Space);
            completeAfter << dialog.Record().Complete;
            // Deleting the one unticked entry ("Eggs") completes the list.
            entries->clearSelection();
            entries->topLevelItem(1)->setSelected(true);
            // Deleting asks first, so the Yes has to be waiting before the click.
            TUserSeams::QueueYesNo(mrYes);
            dialog.findChild<QToolButton *>(QStringLiteral("ToolButton5"))->click();
            completeAfter << dialog.Record().Complete;
            return true;
        };
        TriggerCommand(FEditor, "actContentEdit");
        QCOMPARE(shown, QStringList({"bread", "Eggs", "milk"}));
        QCOMPARE(completeAfter, QList<bool>({false, true}));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{L}"), QStringLiteral("ListCount")), QStringLiteral("2"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{L}"), QStringLiteral("List1")), QStringLiteral("milk"));
        // Two entries are left, numbered 0 and 1. The key of the third must be gone from the
        // section, not merely beyond the count.
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{L}"), QStringLiteral("List2")), QStringLiteral("<none>"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{L}"), Doc::Complete), QStringLiteral("1"));
        QVERIFY(FEditor->ContentsModel()->Row(0).Checked);
        // The edit began in the results list, but the main list has to show the new tick as well.
        QVERIFY(static_cast<TContentsModel *>(results->model())->Row(0).Checked);
    }

    // Three entries, two selected: the question first; only the web
    // address opens, the other is named.
    void openAddressesOfTheSelectedEntries()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        QString question, refusal;
        DialogHook<TfrmDLGList>() = [&](TfrmDLGList &dialog) {
            auto *entries = dialog.findChild<QTreeWidget *>(QStringLiteral("lvList"));
            // Items are counted in the order shown, bread, Eggs, milk, so milk is item 2 here
            // although the file has it as entry 1.
            entries->topLevelItem(0)->setSelected(true); // bread: https
            entries->topLevelItem(2)->setSelected(true); // milk: a file
            TUserSeams::QueueYesNo(mrYes);
            dialog.findChild<QToolButton *>(QStringLiteral("ToolButton6"))->click();
            // The question and the refusal are both in the record by now; the kind tells them
            // apart. If there were several of a kind, the last would be kept.
            for (const TAskedQuestion &asked : TUserSeams::Asked()) {
                if (asked.Kind == TAskedQuestion::YesNo)
                    question = asked.Text;
                else if (asked.Kind == TAskedQuestion::Message)
                    refusal = asked.Text;
            }
            // Opening addresses changes nothing in the list, so the dialog is simply cancelled.
            return false;
        };
        TriggerCommand(FEditor, "actEditList");
        QVERIFY(question.contains(QStringLiteral("a lot of windows")));
        QCOMPARE(TUserSeams::Opened(), QList<QUrl>({QUrl(QStringLiteral("https://bakery.example"))}));
        // The refusal names the entry together with its address, so the user can tell which of the
        // selected ones was left out.
        QVERIFY(refusal.contains(QStringLiteral("milk: file:///bin/sh")));
    }

    void addJournalEntryDatedYesterday()
    {
        QCOMPARE(FEditor->Action(QStringLiteral("actContentAddJournalEntry"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+5")));
        QDate shownDate;
        DialogHook<TfrmDLGJournal>() = [&](TfrmDLGJournal &dialog) {
            shownDate = dialog.findChild<QDateEdit *>(QStringLiteral("deEntry"))->date();
            // When is 5 April 2026, so this sets 4 April. The time is left alone and has to stay
            // at the one proposed.
            dialog.findChild<QDateEdit *>(QStringLiteral("deEntry"))->setDate(When.date().addDays(-1));
            // The tab at the start of the second line must reach the file. A reader or writer that
            // trims values would lose it.
            dialog.Text()->setPlainText(QStringLiteral("line one\n\tline two"));
            return true;
        };
        TriggerCommand(FEditor, "actContentAddJournalEntry");
        QCOMPARE(shownDate, When.date());
        const TListRow &row = FEditor->ContentsModel()->Row(2);
        QCOMPARE(row.Caption, QStringLiteral("Journal"));
        QCOMPARE(row.Cells[rcPriority], QStringLiteral("N/A"));
        // A journal entry has neither a priority nor a tick, unlike the list added above.
        QVERIFY(!row.Checked);
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("EntryDate")), DateToText(When.date().addDays(-1)));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("EntryTime")), TimeToText(When.time()));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("ContentLine1")), QStringLiteral("\tline two"));

        // The tree's diary: the new entry under its month, which lists it.
        const QString month = EntryMonthText(When.date().year() * 100 + When.date().month());
        QVERIFY(TreeChildren(FEditor, QStringLiteral("By Entry Date")).contains(month));
        ClickTreeNode(FEditor, TreeNode(FEditor, QStringLiteral("By Entry Date"), month));
        auto *results = FEditor->findChild<QTreeView *>(QStringLiteral("lvResults"));
        // The other journal entry is dated 01/03/2026, which is not in April, so the new one
        // stands alone under its month.
        QCOMPARE(results->model()->rowCount(), 1);
        QCOMPARE(static_cast<TContentsModel *>(results->model())->Row(0).ID(), row.ID());
    }

    // The stored date and time stay unless changed; the "..." beside the
    // time sets now; the row's tick is cleared.
    void editJournalKeepsItsDateAndClearsTheTick()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {1});
        QVERIFY(FEditor->ContentsModel()->Row(1).Checked);
        // Just the title is changed. The date and time checked below must come back in exactly the
        // text they were stored in.
        DialogHook<TfrmDLGJournal>() = [&](TfrmDLGJournal &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Monday, wet"));
            return true;
        };
        TriggerCommand(FEditor, "actContentEditJournal");
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{J}"), QStringLiteral("EntryDate")), QStringLiteral("01/03/2026"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{J}"), QStringLiteral("EntryTime")), QStringLiteral("09:30:00"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{J}"), Doc::Title), QStringLiteral("Monday, wet"));
        // Saving an edited journal entry clears the Complete=1 it was opened with.
        QVERIFY(!FEditor->ContentsModel()->Row(1).Checked);

        QTime shown;
        DialogHook<TfrmDLGJournal>() = [&](TfrmDLGJournal &dialog) {
            // Replaces the stored 09:30:00 with the fixed clock's 06:07:08.
            dialog.findChild<QToolButton *>(QStringLiteral("btnTime"))->click();
            shown = dialog.findChild<QTimeEdit *>(QStringLiteral("deTime"))->time();
            return true;
        };
        // No row is selected again, so this also relies on the selection outlasting the first
        // edit.
        TriggerCommand(FEditor, "actContentEditJournal");
        QCOMPARE(shown, When.time());
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{J}"), QStringLiteral("EntryTime")), TimeToText(When.time()));
    }

    void cancelAfterTypingAsksFirst()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        // The whole file is kept for comparison, so a cancelled edit may not alter a single byte,
        // stamps included.
        const QByteArray before = ReadFileBytes(FDoc);
        bool stayedOpen = false;
        DialogHook<TfrmDLGList>() = [&](TfrmDLGList &dialog) {
            dialog.show();
            // No key is pressed: moving the slider counts as a change worth asking about just as
            // typing does.
            dialog.findChild<QSlider *>(QStringLiteral("tbPriority"))->setValue(6);
            // No keeps the dialog open and Yes closes it. The state is read between the two calls,
            // because after the second the dialog is hidden either way.
            TUserSeams::QueueYesNo(mrNo);
            dialog.reject();
            stayedOpen = dialog.isVisible();
            TUserSeams::QueueYesNo(mrYes);
            dialog.reject();
            return false;
        };
        TriggerCommand(FEditor, "actEditList");
        QVERIFY(stayedOpen);
        QCOMPARE(ReadFileBytes(FDoc), before);
    }
};

QTEST_MAIN(tst_ListJournalEditor)
#include "tst_ListJournalEditor.moc"
