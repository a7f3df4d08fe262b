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

QString Tr(const char *text)
{
    return QCoreApplication::translate("BusyWork", text);
}

} // namespace

QString WorkProgressText(TWorkPhase phase, int permille, const QString &name)
{
    switch (phase) {
    case TWorkPhase::WaitingForLock:
        return Tr("Waiting for %1: another program is writing it...").arg(name);
    case TWorkPhase::Reading:
        return Tr("Reading %1...").arg(name);
    case TWorkPhase::BuildingRows:
        return permille < 0 ? Tr("Building the list of %1...").arg(name)
                            : Tr("Building the list of %1... %2%").arg(name).arg(permille / 10);
    case TWorkPhase::Writing:
        return Tr("Writing %1...").arg(name);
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
            failure = std::current_exception();
        }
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
        if (text != shown && !text.isEmpty())
            tell(shown = text);
    });
    ticker.start();
    // Also returns when the program quits; the work is then waited for.
    loop.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
