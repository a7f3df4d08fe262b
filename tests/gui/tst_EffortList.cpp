// The effort list of the task and project editors: add with its default
// title, edit taking the editor's login name, delete asking first, an
// effort without an end marked, and the dialog's OK rule.
#include "document/uClock.h"
#include "items/uDLGEffort.h"
#include "items/uEffortList.h"
#include "uGuiTestHelpers.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// The moment the clock is pinned to. Expected dates and times are built from it with DateToText,
// TimeToText and DateTimeToText, so the checks hold whatever the real time is.
const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));
}

// Qt Test runs init before and cleanup after each test slot, so both tests start with a new folder
// and the pinned clock.
class tst_EffortList : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        SetFixedNow(When);
    }
    void cleanup()
    {
        // A QCOMPARE or QVERIFY that fails returns from the test at once, but cleanup still runs.
        // Clearing the hook here keeps a lambda that refers to a finished test's locals from being
        // called later.
        DialogHook<TfrmDLGEffort>() = nullptr;
        ClearFixedNow();
        FFolder.reset();
    }

    void addEditDelete()
    {
        TEffortList list;
        list.SetOwnerTitle([] { return QStringLiteral("Fix roof"); });
        int changes = 0;
        connect(&list, &TEffortList::EffortsChanged, this, [&] { ++changes; });
        TEffort proposed;
        // Plays the user: it notes the effort as the dialog first offers it, then returns true for
        // OK.
        DialogHook<TfrmDLGEffort>() = [&](TfrmDLGEffort &dialog) {
            proposed = dialog.Effort();
            return true;
        };
        list.findChild<QToolButton *>(QStringLiteral("btnAddEffort"))->click();
        QCOMPARE(proposed.Title, QStringLiteral("Effort for - [Fix roof] - (") + DateTimeToText(When) + QLatin1Char(')'));
        QCOMPARE(proposed.Date, DateToText(When.date()));
        QCOMPARE(proposed.TimeStart, TimeToText(When.time()));
        QVERIFY(proposed.TimeEnd.isEmpty());
        QCOMPARE(list.Efforts().size(), 1);
        QCOMPARE(list.Efforts()[0].User, LoginName());
        // No end yet: marked in the list, counting nothing.
        auto *tree = list.findChild<QTreeWidget *>(QStringLiteral("lvEffort"));
        QCOMPARE(tree->topLevelItem(0)->text(3), QStringLiteral("no end"));

        // Another user's entry edited: the user becomes the editor's.
        TEffort theirs = {QStringLiteral("t"), DateToText(When.date()), QStringLiteral("09:00:00"),
                          QStringLiteral("10:00:00"), QString(), QStringLiteral("carol")};
        // Replaces the effort added above, so row 0 is now carol's. The row is looked up again
        // instead of being kept from before.
        list.SetEfforts({theirs});
        tree->setCurrentItem(tree->topLevelItem(0));
        DialogHook<TfrmDLGEffort>() = [](TfrmDLGEffort &dialog) {
            // Overwrites the 10:00:00 end with the pinned 06:07:08. That is earlier than the
            // 09:00:00 start, and the list is still expected to store it.
            dialog.findChild<QToolButton *>(QStringLiteral("btnEndTimeSet"))->click();
            return true;
        };
        list.findChild<QToolButton *>(QStringLiteral("btnEditEffort"))->click();
        QCOMPARE(list.Efforts()[0].User, LoginName());
        QCOMPARE(list.Efforts()[0].TimeEnd, TimeToText(When.time()));
        QCOMPARE(tree->topLevelItem(0)->text(3), TimeToText(When.time()));

        // Delete asks; No keeps it.
        tree->topLevelItem(0)->setSelected(true);
        // The answer has to be queued before the click, because the question comes up while the
        // click is being handled.
        TUserSeams::QueueYesNo(mrNo);
        list.findChild<QToolButton *>(QStringLiteral("btnDeleteEffort"))->click();
        QCOMPARE(list.Efforts().size(), 1);
        TUserSeams::QueueYesNo(mrYes);
        list.findChild<QToolButton *>(QStringLiteral("btnDeleteEffort"))->click();
        QVERIFY(list.Efforts().isEmpty());
        // One change each for the add, the edit and the confirmed delete; SetEfforts and the
        // refused delete add none.
        QCOMPARE(changes, 3);
    }

    // OK only with a title, a readable start and an empty or readable end.
    void okNeedsATitleAndReadableTimes()
    {
        TfrmDLGEffort dialog;
        dialog.SetEffort({QStringLiteral("x"), DateToText(When.date()), QStringLiteral("09:00:00"), QString(), QString(),
                          QString()});
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        dialog.findChild<QLineEdit *>(QStringLiteral("teEndTime"))->setText(QStringLiteral("half past"));
        QVERIFY(!ok->isEnabled());
        // A readable end brings OK back, so the blank title below is the only thing that can
        // disable it again. Two spaces count as no title.
        dialog.findChild<QLineEdit *>(QStringLiteral("teEndTime"))->setText(QStringLiteral("17:45:00"));
        QVERIFY(ok->isEnabled());
        dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("  "));
        QVERIFY(!ok->isEnabled());
    }
};

// Supplies a main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_EffortList)
#include "tst_EffortList.moc"
