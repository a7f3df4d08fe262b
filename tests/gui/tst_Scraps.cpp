// The scrap list and dialog: add, edit, delete, the brainstorm loop, the
// text limit, Enter, and the subject history.
#include "document/uClock.h"
#include "config/uConfig.h"
#include "dialogs/uDLGScrap.h"
#include "uGuiTestHelpers.h"
#include "items/uScrapList.h"
#include "document/uValueText.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// Part of the expected scrap title, so the clock is fixed to it before each test.
const QDateTime When(QDate(2026, 5, 6), QTime(7, 8, 9));

// Answers every scrap dialog from a queue: the text to type (OK), or a
// null string (Cancel). What each dialog showed is kept.
struct TScrapAnswers
{
    QStringList Answers;
    // Taken as the dialog opens, before any answer is typed, so it holds what the list proposed.
    QList<TScrap> Shown;
    QStringList Captions;
    QStringList Labels;

    // The hook keeps a pointer to this object, so the object must outlive it; cleanup removes the
    // hook. Each dialog takes one answer from the front of the queue.
    void Install()
    {
        DialogHook<TfrmDLGScrap>() = [this](TfrmDLGScrap &dialog) {
            Shown << dialog.Scrap();
            Captions << dialog.windowTitle();
            Labels << dialog.findChild<QLabel *>(QStringLiteral("lblScrap"))->text();
            // An empty queue also answers Cancel, so a loop that keeps opening dialogs comes to an
            // end even when a test queued too few answers.
            const QString answer = Answers.isEmpty() ? QString() : Answers.takeFirst();
            // Tests for null and not for empty: an empty but non-null text would be typed and
            // confirmed with OK.
            if (answer.isNull())
                return false;
            dialog.findChild<QPlainTextEdit *>(QStringLiteral("memScrap"))->setPlainText(answer);
            return true;
        };
    }
};

} // namespace

// The tests call the list's button handlers directly. Each dialog the list opens is answered
// through the hook by FAnswers, and yes/no questions by TUserSeams; the tests then compare the
// list's scraps with what the dialogs showed.
class tst_Scraps : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;
    TScrapAnswers FAnswers;
    std::unique_ptr<TScrapList> FList;

    // Replaces the selection, and an empty list clears it. Rows must exist, since the item is used
    // without a check.
    void SelectRows(const QList<int> &rows)
    {
        auto *view = FList->findChild<QTreeWidget *>(QStringLiteral("lvScrap"));
        view->clearSelection();
        for (int row : rows)
            view->topLevelItem(row)->setSelected(true);
    }

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        Shell().DefaultAuthor = QStringLiteral("Dee Fault");
        SetFixedNow(When);
        // Assigning keeps the object's address, which the hook captures, and drops answers and
        // records of the test before.
        FAnswers = TScrapAnswers();
        FAnswers.Install();
        FList = std::make_unique<TScrapList>();
        // The first function supplies the start of each proposed title, the second the proposed
        // subject.
        FList->SetOwnerFields([] { return QStringLiteral("Plan"); }, [] { return QStringLiteral("Work"); });
    }
    void cleanup()
    {
        // The list goes first, while the hook and the fixed clock it works with are still in
        // place.
        FList.reset();
        DialogHook<TfrmDLGScrap>() = nullptr;
        ClearFixedNow();
        FFolder.reset();
    }

    void addEditAndDeleteChangeOnlyTheList()
    {
        // One answer for each of the three clicks; the null string cancels the last, so two scraps
        // remain.
        FAnswers.Answers = {QStringLiteral("first"), QStringLiteral("second"), QString()};
        FList->btnAddScrapClick();
        FList->btnAddScrapClick();
        FList->btnAddScrapClick(); // cancelled
        QCOMPARE(FList->Count(), 2);
        const TScrap proposed = FAnswers.Shown.first();
        QCOMPARE(proposed.Title, QStringLiteral("Plan - Scrap - ") + DateTimeToText(When));
        QCOMPARE(proposed.Author, QStringLiteral("Dee Fault"));
        QCOMPARE(proposed.Subject, QStringLiteral("Work"));
        QCOMPARE(FAnswers.Captions.first(), QStringLiteral("Orlimo :: Note :: Scrap"));
        QCOMPARE(FAnswers.Labels.first(), QStringLiteral("Scrap : "));
        QCOMPARE(FList->Scraps().at(1).Text, QStringLiteral("second"));

        // Edit takes the first selected row; Cancel keeps it.
        SelectRows({1, 0});
        FAnswers.Answers = {QStringLiteral("changed"), QString()};
        FList->btnEditScrapClick();
        QCOMPARE(FAnswers.Shown.last().Text, QStringLiteral("first"));
        QCOMPARE(FList->Scraps().at(0).Text, QStringLiteral("changed"));
        FList->btnEditScrapClick();
        QCOMPARE(FList->Scraps().at(0).Text, QStringLiteral("changed"));
        SelectRows({});
        // Compared with the count after the click, as a dialog that opened and was cancelled would
        // leave the list unchanged too.
        const int shown = int(FAnswers.Shown.size());
        FList->btnEditScrapClick(); // nothing selected: nothing happens
        QCOMPARE(FAnswers.Shown.size(), shown);

        // Delete: No keeps; a closed question goes on, like Yes.
        FAnswers.Answers = {QStringLiteral("third")};
        FList->btnAddScrapClick();
        // The rows are now "changed", "second" and "third". The selection outlives the No, so the
        // second click removes "second" and "third" moves up to row 1.
        SelectRows({1});
        TUserSeams::QueueYesNo(mrNo);
        FList->btnDeleteScrapClick();
        QCOMPARE(FList->Count(), 3);
        QCOMPARE(TUserSeams::Asked().last().Text, QStringLiteral("Are you sure?"));
        FList->btnDeleteScrapClick(); // the question closed
        QCOMPARE(FList->Count(), 2);
        QCOMPARE(FList->Scraps().at(0).Text, QStringLiteral("changed"));
        QCOMPARE(FList->Scraps().at(1).Text, QStringLiteral("third"));
        QVERIFY(FList->Changed());
    }

    // Thoughts are titled by number, starting at 0, where scraps carry the time. The caption
    // depends on the way in: adding shows "Orlimo :: Thought", editing names "Idea" as well.
    void thoughtsAreNumbered()
    {
        FList->SetThoughts(true);
        FAnswers.Answers = {QStringLiteral("a"), QStringLiteral("b")};
        FList->btnAddScrapClick();
        FList->btnAddScrapClick();
        QCOMPARE(FAnswers.Shown.at(0).Title, QStringLiteral("Plan - Thought - 0"));
        QCOMPARE(FAnswers.Shown.at(1).Title, QStringLiteral("Plan - Thought - 1"));
        QCOMPARE(FAnswers.Captions.first(), QStringLiteral("Orlimo :: Thought"));
        QCOMPARE(FAnswers.Labels.first(), QStringLiteral("Thought : "));
        SelectRows({0});
        FAnswers.Answers = {QString()};
        FList->btnEditScrapClick();
        QCOMPARE(FAnswers.Captions.last(), QStringLiteral("Orlimo :: Idea :: Thought"));
        auto *view = FList->findChild<QTreeWidget *>(QStringLiteral("lvScrap"));
        QCOMPARE(view->headerItem()->text(3), QStringLiteral("Thought"));
    }

    // The number of thoughts to enter before Cancel; -1 stands for a refused question, after which
    // no dialog may open.
    void brainstorm_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("thoughts");
        QTest::newRow("two, then Cancel") << mrYes << 2;
        QTest::newRow("Cancel at once") << mrYes << 0;
        QTest::newRow("question closed goes on") << mrCancel << 1;
        QTest::newRow("No") << mrNo << -1;
    }
    void brainstorm()
    {
        QFETCH(int, answer);
        QFETCH(int, thoughts);
        FList->SetThoughts(true);
        for (int i = 0; i < thoughts; ++i)
            FAnswers.Answers << QStringLiteral("t%1").arg(i);
        // The null answer ends the loop. For 2 the queue is "t0", "t1", null: three dialogs open
        // and two thoughts are added. For -1 the loop above adds nothing, and this entry stays
        // unused.
        FAnswers.Answers << QString();
        TUserSeams::QueueYesNo(answer);
        const int added = FList->btnBrainStormClick();
        QCOMPARE(added, std::max(thoughts, 0));
        QCOMPARE(FList->Count(), std::max(thoughts, 0));
        const QList<TAskedQuestion> asked = TUserSeams::Asked();
        QCOMPARE(asked.first().Text, QStringLiteral("The Thought dialog will now show until you press \"Cancel\" to "
                                                    "stop the brain storm!\n\rDo you wish to proceed?"));
        // After No there is neither a dialog nor a closing message, so the opening question is the
        // one entry recorded.
        if (thoughts < 0) {
            QCOMPARE(asked.size(), 1);
            QVERIFY(FAnswers.Shown.isEmpty());
            return;
        }
        QCOMPARE(asked.last().Text, QString::number(thoughts) + QStringLiteral(" - Thoughts Added!"));
        QCOMPARE(FAnswers.Captions.first(), QStringLiteral("Orlimo :: Idea :: Thought"));
        // Includes the cancelled dialog: with two thoughts added, the third one already proposes
        // number 2.
        for (int i = 0; i < FAnswers.Shown.size(); ++i)
            QCOMPARE(FAnswers.Shown[i].Title, QStringLiteral("Plan - Thought - %1").arg(i));
    }

    void theDialogLimitsTextAndEnterConfirms()
    {
        TfrmDLGScrap dialog;
        auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memScrap"));
        // A text of exactly the limit has to stay whole; the key press below then tries to go one
        // past it.
        memo->setPlainText(QString(TfrmDLGScrap::MaxTextLength, QLatin1Char('x')));
        QCOMPARE(memo->toPlainText().size(), TfrmDLGScrap::MaxTextLength);
        dialog.show();
        // Key events need a window that is really on screen with the memo focused.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Y); // the 5049th character
        QCOMPARE(memo->toPlainText().size(), TfrmDLGScrap::MaxTextLength);
        QVERIFY(!memo->toPlainText().contains(QLatin1Char('y')));
        // In a plain text edit Return normally starts a new line; here it has to close the dialog
        // as accepted and leave the text alone.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!memo->toPlainText().contains(QLatin1Char('\n')));
    }

    void subjectsJoinTheHistoryAfterCancel()
    {
        WriteConfigList(Shell().ConfigPath, Cfg::SubjectHistory, {QStringLiteral("Work")});
        // Replaces the hook from init, types a subject and returns false, which cancels the
        // dialog.
        DialogHook<TfrmDLGScrap>() = [](TfrmDLGScrap &dialog) {
            dialog.findChild<QComboBox *>(QStringLiteral("cboSubject"))->setCurrentText(QStringLiteral("Garden"));
            return false;
        };
        FList->btnAddScrapClick();
        DialogHook<TfrmDLGScrap>() = [](TfrmDLGScrap &dialog) {
            // Differs from the stored "Work" in case alone, so the history must not grow a second
            // entry.
            dialog.findChild<QComboBox *>(QStringLiteral("cboSubject"))->setCurrentText(QStringLiteral("work"));
            return false;
        };
        FList->btnAddScrapClick();
        QCOMPARE(FList->Count(), 0);
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::SubjectHistory),
                 QStringList({QStringLiteral("Work"), QStringLiteral("Garden")}));
    }
};

QTEST_MAIN(tst_Scraps)
#include "tst_Scraps.moc"
