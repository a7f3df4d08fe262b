#include "uFileLock.h"

#include "uBigIni.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

QString TFileLock::LockPathFor(const QString &path)
{
    return path + QStringLiteral(".lock");
}

TFileLock::TFileLock(const QString &path, int timeoutMs)
    : FLock(std::make_unique<QLockFile>(LockPathFor(path)))
{
    CheckFolderOf(path);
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
