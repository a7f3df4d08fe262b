#include "shell/uDueReminders.h"

#include "config/uConfig.h"
#include "document/uClock.h"
#include "editor/uEditor.h"
#include "storage/uBigIni.h" // EInOutError

#include <cstdio>

TDueReminders::TDueReminders(const QString &configPath, QObject *parent) : QObject(parent), FConfigPath(configPath)
{
    FPool.setMaxThreadCount(1);
    FTimer.setInterval(IntervalMs);
    connect(&FTimer, &QTimer::timeout, this, &TDueReminders::Look);
    connect(&TfrmEditor::Events(), &TEditorEvents::DocumentSaved, this, &TDueReminders::DocumentSaved);
}

TDueReminders::~TDueReminders()
{
    FTimer.stop();
    FPool.waitForDone();
}

void TDueReminders::Start()
{
    FTimer.start();
    Look();
}

bool TDueReminders::On() const
{
    return SettingBool(FConfigPath, Cfg::DueReminders);
}

void TDueReminders::LookIfSwitched()
{
    if (On() != FLookedOn)
        Look();
}

void TDueReminders::DocumentSaved(const QString &)
{
    // A save puts its document on the recent list, which is what a look
    // reads; only the documents that changed are read again.
    if (FLookedOn)
        Look();
}

void TDueReminders::Look()
{
    if (FLooking) {
        FLookAgain = true;
        return;
    }
    FLookedOn = On();
    if (!FLookedOn) {
        FDue.clear();
        emit Looked({});
        return;
    }
    if (!FNoticesRead) {
        FNoticesRead = true;
        const QDate day = QDate::fromString(SettingText(FConfigPath, Cfg::RemindedDay), Qt::ISODate);
        FNotices = TDueNotices(day, SettingList(FConfigPath, Cfg::RemindedList));
    }
    FLooking = true;
    const QStringList paths = SettingList(FConfigPath, Cfg::RecentList);
    const QDate today = Now().date();
    // The scan is only ever used by the one look under way.
    FPool.start([this, paths, today] {
        const QList<TDueDocument> due = FScan.Look(paths, today);
        QMetaObject::invokeMethod(this, [this, due, today] { Finished(due, today); }, Qt::QueuedConnection);
    });
}

void TDueReminders::Finished(const QList<TDueDocument> &due, const QDate &today)
{
    FLooking = false;
    FDue = due;
    const QList<TDueDocument> fresh = FNotices.TakeNew(due, today);
    if (!fresh.isEmpty()) {
        try {
            WriteConfigText(FConfigPath, Cfg::RemindedDay, FNotices.Day().toString(Qt::ISODate));
            WriteConfigList(FConfigPath, Cfg::RemindedList, FNotices.Keys());
        } catch (const EInOutError &e) {
            // Told again after a restart, nothing worse: no message every
            // five minutes for it.
            std::fprintf(stderr, "Orlimo: reminders not remembered: %s\n", e.what());
        }
    }
    emit Looked(fresh);
    if (FLookAgain) {
        FLookAgain = false;
        Look();
    }
}
