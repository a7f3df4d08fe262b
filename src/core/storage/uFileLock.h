// A short lock on a lock file beside a document or configuration file, held
// for one read-modify-write, so two writers at once lose nothing: on a local
// disk and on a network share reached from several computers.
//
// The lock file is made exclusively, names its holder (process, program,
// computer, when) and is closed at once: nothing is held open that a share
// would refuse to remove. While the lock is held its holder renews it every
// RenewEveryMs. A lock whose holder runs on this computer is stale as soon
// as that process is gone; one from another computer only when it has not
// been renewed for StaleAfterMs. The lock file is made, and a stale one
// broken, under a guard folder made for that moment (making a folder is
// exclusive on every share), so two writers never both make it and two
// waiters never both break it; nothing is left behind.
#pragma once

#include "storage/uFileErrors.h"

#include <QString>

#include <memory>

class TFileLock
{
public:
    // Waits at most timeoutMs for the lock; a stale lock is taken over.
    // Throws EInOutError when another program keeps holding it ("busy,
    // held by ...") or the folder does not exist, and EFolderNotWritable
    // when the folder cannot take the lock file: nothing is ever written
    // without the lock.
    explicit TFileLock(const QString &path, int timeoutMs = DefaultTimeoutMs);
    ~TFileLock(); // removes the lock file, once it is closed
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    bool Held() const;
    static QString LockPathFor(const QString &path);

    // Throws EInOutError when this process holds the lock of path and it
    // is no longer its own (another computer judged it stale and took it
    // over). Nothing to check when no lock of path is held here. Every
    // safe write calls it right before it puts its file in place.
    static void CheckStillHeld(const QString &path);

    static constexpr int DefaultTimeoutMs = 10000;
    // How often a holder touches its lock while it holds it.
    static constexpr int RenewEveryMs = 1000;
    // How long a lock from another computer may go without renewal before
    // it is taken for one whose holder died or lost the share.
    static constexpr int StaleAfterMs = 8000;
    // How long a lock file that names no holder is taken as being made.
    static constexpr int EmptyLockGraceMs = 1000;
    // How long a lock file must stay the same before a waiter reads whose
    // it is (most locks are gone long before).
    static constexpr int StillLockMs = 250;
    // How long the momentary guard folder of making or breaking a lock may
    // stay before it is taken as left by a writer that died.
    static constexpr int StaleGuardMs = 3000;

    struct THeld;

private:
    std::shared_ptr<THeld> FHeld;
};
