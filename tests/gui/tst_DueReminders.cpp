// The tray's reminder runner: a look off the window's thread, what is told
// once a day (remembered in the configuration), and the switch in the
// settings.
#include "shell/uDueReminders.h"
#include "editor/uContentsModel.h"
#include "editor/uEditor.h"
#include "config/uSettings.h"
#include "document/uValueText.h"
#include "uGuiTestHelpers.h"

#include <QSignalSpy>

class TestDueReminders : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;

    // One look, waited for; what it had not told before.
    static QList<TDueDocument> LookOnce(TDueReminders &reminders)
    {
        QSignalSpy looked(&reminders, &TDueReminders::Looked);
        reminders.Look();
        if (looked.isEmpty() && !looked.wait(10000))
            return {};
        return looked.first().first().value<QList<TDueDocument>>();
    }

private slots:
    void initTestCase() { SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void cleanupTestCase() { SetDocLocale(QLocale::system()); }
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        SetFixedNow(QDateTime({2026, 3, 9}, {8, 0}));
        FDoc = FFolder->CopyFixture(QStringLiteral("due-items.Orlimo"), QStringLiteral("Work.Orlimo"));
        WriteConfigList(Shell().ConfigPath, Cfg::RecentList, {FDoc});
    }
    void cleanup()
    {
        ClearFixedNow();
        FFolder.reset();
    }

    void toldOnceADayAcrossRestarts();
    void switchedOff();
    void windowSaveRefreshesTheList();
};

void TestDueReminders::toldOnceADayAcrossRestarts()
{
    const QByteArray before = ReadFileBytes(FDoc);
    {
        TDueReminders reminders(Shell().ConfigPath);
        const QList<TDueDocument> fresh = LookOnce(reminders);
        QCOMPARE(fresh.size(), 1);
        QCOMPARE(DueNoticeText(fresh.first()), QStringLiteral("1 project and 3 tasks due in Work.Orlimo"));
        QCOMPARE(reminders.Due().first().Items.size(), 4);
        // Five minutes later nothing new: nothing told, the menu the same.
        QVERIFY(LookOnce(reminders).isEmpty());
        QCOMPARE(reminders.Due().first().Items.size(), 4);
    }
    // The program started again the same day tells nothing again.
    {
        TDueReminders reminders(Shell().ConfigPath);
        QVERIFY(LookOnce(reminders).isEmpty());
        QCOMPARE(reminders.Due().first().Items.size(), 4);
    }
    // The next morning it does.
    SetFixedNow(QDateTime({2026, 3, 10}, {8, 0}));
    TDueReminders reminders(Shell().ConfigPath);
    QCOMPARE(LookOnce(reminders).first().Items.size(), 5);
    // The document is only read.
    QCOMPARE(ReadFileBytes(FDoc), before);
    QVERIFY(!QFile::exists(FDoc + QStringLiteral(".gz")));
}

void TestDueReminders::switchedOff()
{
    TDueReminders reminders(Shell().ConfigPath);
    LookOnce(reminders);
    QCOMPARE(reminders.Due().size(), 1);
    // Turned off in the settings: nothing is due from the next menu on,
    // without waiting for the five minutes.
    TSettings settings = ReadSettings(Shell().ConfigPath);
    QVERIFY(settings.DueReminders);
    settings.DueReminders = false;
    WriteSettings(Shell().ConfigPath, settings);
    {
        QSignalSpy looked(&reminders, &TDueReminders::Looked);
        reminders.LookIfSwitched();
        QCOMPARE(looked.size(), 1);
        QVERIFY(reminders.Due().isEmpty());
        reminders.LookIfSwitched(); // no change, no look
        QCOMPARE(looked.size(), 1);
    }
    // And on again.
    settings.DueReminders = true;
    WriteSettings(Shell().ConfigPath, settings);
    QSignalSpy looked(&reminders, &TDueReminders::Looked);
    reminders.LookIfSwitched();
    QVERIFY(looked.wait(10000));
    QCOMPARE(reminders.Due().size(), 1);
}

// A task ticked done in an editor window and saved leaves the "Due..."
// list then, not at the next look minutes later.
void TestDueReminders::windowSaveRefreshesTheList()
{
    TDueReminders reminders(Shell().ConfigPath);
    LookOnce(reminders);
    QCOMPARE(reminders.Due().first().Items.size(), 4);
    QSignalSpy looked(&reminders, &TDueReminders::Looked);

    TfrmEditor editor;
    QVERIFY(editor.LoadDocument(FDoc));
    TContentsModel *rows = editor.ContentsModel();
    const int overdue = editor.FindRowByID(QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    QVERIFY(overdue >= 0);
    QVERIFY(rows->setData(rows->index(overdue, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(editor.SaveDocument(FDoc));
    QVERIFY(looked.wait(10000));
    QCOMPARE(reminders.Due().first().Items.size(), 3);
}

QTEST_MAIN(TestDueReminders)
#include "tst_DueReminders.moc"
