#include "storage/uFileLock.h"

#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

QString TFileLock::LockPathFor(const QString &path)
{
    return path + QStringLiteral(".lock");
}

namespace {

// True when the lock file names no holder QLockFile can read (empty, or
// text that is no holder) and has been so for at least graceMs.
bool HolderUnknownFor(const QLockFile &lock, const QString &lockPath, qint64 graceMs)
{
    qint64 pid = 0;
    QString host, app;
    if (!QFileInfo::exists(lockPath) || lock.getLockInfo(&pid, &host, &app))
        return false;
    const QDateTime changed = QFileInfo(lockPath).lastModified();
    return changed.isValid() && changed.msecsTo(QDateTime::currentDateTime()) >= graceMs;
}

} // namespace

TFileLock::TFileLock(const QString &path, int timeoutMs)
    : FLock(std::make_unique<QLockFile>(LockPathFor(path)))
{
    CheckFolderOf(path);
    // A folder under the lock file's name is no program holding the file:
    // waiting would not help, and "busy" would send the user looking for one.
    if (const QFileInfo in(LockPathFor(path)); in.isDir())
        throw EInOutError(path, QCoreApplication::translate("TFileLock", "a folder named %1 is in the way of the "
                                                                         "lock file; rename or remove it")
                                    .arg(in.fileName()));
    // A read-modify-write takes milliseconds; a lock older than this was
    // left by a program that died holding it.
    FLock->setStaleLockTime(30000);
    // Retry at short random intervals: QLockFile's own wait doubles its
    // sleep up to seconds, which lets one waiter starve behind busy writers.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (FLock->tryLock(0))
            return;
        if (FLock->error() != QLockFile::LockFailedError || waited.elapsed() >= timeoutMs)
            break;
        // A writer killed between making the lock file and writing its
        // name into it leaves the file empty: no holder to ask whether it
        // still runs. Past a short grace such a file is taken as stale;
        // the removal itself still fails while a live holder has the file
        // locked, so a lock that is only being made is never broken.
        if (HolderUnknownFor(*FLock, LockPathFor(path), EmptyLockGraceMs) && FLock->removeStaleLockFile())
            continue;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(10));
    }
    switch (FLock->error()) {
    case QLockFile::PermissionError:
        FLock.reset();
        ThrowFolderNotWritable(path);
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host, app;
        const bool known = FLock->getLockInfo(&pid, &host, &app);
        const QString who = known ? QCoreApplication::translate("TFileLock", "held by process %1 on %2").arg(pid).arg(host)
                                  : QCoreApplication::translate("TFileLock", "held by another program");
        throw EInOutError(path, QCoreApplication::translate("TFileLock", "the file is busy (%1); try again in a moment").arg(who));
    }
    default:
        throw EInOutError(path, QCoreApplication::translate("TFileLock", "cannot create the lock file %1").arg(LockPathFor(path)));
    }
}

TFileLock::~TFileLock()
{
    if (FLock)
        FLock->unlock();
}

bool TFileLock::Held() const
{
    return FLock && FLock->isLocked();
}
