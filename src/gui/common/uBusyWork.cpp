/*
 * Runs work on a second thread while a local event loop keeps the window alive, and reports
 * progress from a timer on the window's thread. The worker ends the loop when it finishes, and an
 * exception it threw is carried over and thrown again to the caller.
 */
#include "common/uBusyWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <thread>

namespace {

// Work shorter than this shows no progress at all.
constexpr int QuietMs = 500;

} // namespace

QString WorkProgressText(TWorkPhase phase, int permille, const QString &name)
{
    switch (phase) {
    case TWorkPhase::WaitingForLock:
        return QCoreApplication::translate("BusyWork", "Waiting for %1: another program is writing it...").arg(name);
    case TWorkPhase::Reading:
        return QCoreApplication::translate("BusyWork", "Reading %1...").arg(name);
    case TWorkPhase::BuildingRows:
        // A negative permille means the share isn't known, so no percentage is shown; 437 shows as
        // 43%.
        return permille < 0 ? QCoreApplication::translate("BusyWork", "Building the list of %1...").arg(name)
                            : QCoreApplication::translate("BusyWork", "Building the list of %1... %2%").arg(name).arg(permille / 10);
    case TWorkPhase::Writing:
        return QCoreApplication::translate("BusyWork", "Writing %1...").arg(name);
    case TWorkPhase::None:
        break;
    }
    return QString();
}

void RunOffWindowThread(TWorkProgress &progress, const std::function<void()> &work, const QString &name,
                        const std::function<void(const QString &)> &tell)
{
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // the caller.
            failure = std::current_exception();
        }
        // Queued, so that quit runs inside the loop. If the work ends before exec starts, a direct
        // quit would be lost and the loop would never end.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QElapsedTimer clock;
    clock.start();
    QString shown;
    QTimer ticker;
    ticker.setInterval(100);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (clock.elapsed() < QuietMs)
            return;
        const QString text = WorkProgressText(progress.Phase, progress.Permille, name);
        // Tells only when the text has changed, and keeps the last one when the phase has none.
        if (text != shown && !text.isEmpty())
            tell(shown = text);
    });
    ticker.start();
    // Also returns when the program quits; the work is then waited for.
    loop.exec();
    // The join comes before failure is read, and before the locals the thread refers to go away.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
