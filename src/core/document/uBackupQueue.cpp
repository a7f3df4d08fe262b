#include "document/uBackupQueue.h"

#include "document/uBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

struct TBackupJob
{
    QString Path;                  // as the caller named it, for the backup and its error
    QString Key;                   // absolute and clean: one document, one key
    std::unique_ptr<QFile> Opened; // none: open Path when the job runs
};

QString RunJob(TBackupJob &job)
{
    try {
        return job.Opened ? MakeBackupOf(*job.Opened, job.Path) : MakeBackup(job.Path);
    } catch (const std::exception &e) {
        return QStringLiteral("%1: %2").arg(BackupPath(job.Path), QString::fromLocal8Bit(e.what()));
    }
}

// Set once the queue is destroyed at the process's end; a plain flag
// outlives it.
std::atomic<bool> QueueGone{false};

void ShutdownAtApplicationEnd();

class TBackupQueue
{
public:
    ~TBackupQueue()
    {
        Shutdown();
        QueueGone = true;
    }

    void Queue(TBackupJob job)
    {
        // Start and stop of the worker never overlap: a job queued while
        // the worker drains for a shutdown waits and starts the next one.
        std::lock_guard life(FLifeMutex);
        std::unique_ptr<QFile> dropped; // closed outside the lock
        {
            std::lock_guard lock(FMutex);
            bool replaced = false;
            for (TBackupJob &pending : FJobs)
                if (pending.Key == job.Key) {
                    // Only one job per document waits: the later one holds
                    // the newer bytes and takes the earlier one's place, so
                    // it still finishes after any job for the document that
                    // has already started.
                    dropped = std::move(pending.Opened);
                    pending = std::move(job);
                    replaced = true;
                    break;
                }
            if (!replaced)
                FJobs.push_back(std::move(job));
        }
        if (!FWorker.joinable()) {
            FWorker = std::thread([this] { Run(); });
            if (QCoreApplication::instance() && !FShutdownAdded.exchange(true))
                qAddPostRoutine(ShutdownAtApplicationEnd);
        }
        FWork.notify_one();
    }

    bool Wait(int timeoutMs)
    {
        std::unique_lock lock(FMutex);
        auto idle = [this] { return FJobs.empty() && !FBusy; };
        if (timeoutMs < 0) {
            FIdle.wait(lock, idle);
            return true;
        }
        return FIdle.wait_for(lock, std::chrono::milliseconds(timeoutMs), idle);
    }

    QStringList TakeErrors()
    {
        std::lock_guard lock(FMutex);
        return std::exchange(FErrors, QStringList());
    }

    void Shutdown()
    {
        std::lock_guard life(FLifeMutex);
        if (!FWorker.joinable())
            return;
        {
            std::lock_guard lock(FMutex);
            FStopping = true;
        }
        FWork.notify_one();
        FWorker.join();
        std::lock_guard lock(FMutex);
        FStopping = false;
    }

    void ApplicationEnds()
    {
        FShutdownAdded = false;
        Shutdown();
    }

private:
    // Errors nobody reads (a tray program without a window) stay bounded.
    static constexpr qsizetype MaxErrors = 100;

    void Run()
    {
#ifdef Q_OS_LINUX
        // The user's own work (reading rows, painting) comes first on a
        // busy machine; the backup only has to be done eventually.
        ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
#endif
        std::unique_lock lock(FMutex);
        for (;;) {
            FWork.wait(lock, [this] { return !FJobs.empty() || FStopping; });
            if (FJobs.empty())
                break; // stopping, and everything is done
            TBackupJob job = std::move(FJobs.front());
            FJobs.pop_front();
            FBusy = true;
            lock.unlock();
            const QString error = RunJob(job);
            job.Opened.reset();
            lock.lock();
            FBusy = false;
            if (!error.isEmpty()) {
                FErrors << error;
                if (FErrors.size() > MaxErrors)
                    FErrors.removeFirst();
            }
            if (FJobs.empty())
                FIdle.notify_all();
        }
    }

    std::mutex FLifeMutex;
    std::mutex FMutex;
    std::condition_variable FWork; // a job or the stop for the worker
    std::condition_variable FIdle; // nothing left for the waiters
    std::deque<TBackupJob> FJobs;
    bool FBusy = false;
    bool FStopping = false;
    QStringList FErrors;
    std::atomic<bool> FShutdownAdded{false};
    std::thread FWorker;
};

TBackupQueue &Queue()
{
    static TBackupQueue queue;
    return queue;
}

void ShutdownAtApplicationEnd()
{
    if (!QueueGone)
        Queue().ApplicationEnds();
}

void Enqueue(TBackupJob job)
{
    job.Key = QDir::cleanPath(QFileInfo(job.Path).absoluteFilePath());
    if (job.Opened)
        job.Opened->moveToThread(nullptr); // read, closed and deleted by the worker
    if (QueueGone) {
        // Queued while the process ends: nobody would wait for it.
        RunJob(job);
        return;
    }
    Queue().Queue(std::move(job));
}

} // namespace

void QueueBackupOf(std::unique_ptr<QFile> opened, const QString &documentPath)
{
    Enqueue({documentPath, QString(), std::move(opened)});
}

void QueueBackup(const QString &documentPath)
{
    Enqueue({documentPath, QString(), nullptr});
}

bool WaitForBackups(int timeoutMs)
{
    return QueueGone || Queue().Wait(timeoutMs);
}

QStringList TakeBackupErrors()
{
    return QueueGone ? QStringList() : Queue().TakeErrors();
}

void ShutdownBackups()
{
    if (!QueueGone)
        Queue().Shutdown();
}
