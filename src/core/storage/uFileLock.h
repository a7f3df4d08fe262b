// A short lock on a lock file beside a document or configuration file, held
// for one read-modify-write, so two writers at once lose nothing.
#pragma once

#include "storage/uBigIni.h"

#include <QString>

#include <memory>

class QLockFile;

class TFileLock
{
public:
    // Waits at most timeoutMs for the lock; a lock left by a crashed program
    // is taken over. Throws EInOutError when another program keeps holding
    // it or the folder does not exist, and EFolderNotWritable when the folder
    // cannot take the lock file: nothing is ever written without the lock.
    explicit TFileLock(const QString &path, int timeoutMs = DefaultTimeoutMs);
    ~TFileLock();
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    bool Held() const;
    static QString LockPathFor(const QString &path);
    static constexpr int DefaultTimeoutMs = 10000;
    // How long a lock file that names no holder is taken as being made.
    static constexpr int EmptyLockGraceMs = 1000;

private:
    std::unique_ptr<QLockFile> FLock;
};
