#include "storage/uFileLock.h"

#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString TFileLock::LockPathFor(const QString &path)
{
    return path + QStringLiteral(".lock");
}

namespace {

// The texts of this file are translated in the context "FileLock".
struct FileLock
{
    Q_DECLARE_TR_FUNCTIONS(FileLock)
};

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QByteArray ThisProgram()
{
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0)
        return QFileInfo(QFile::decodeName(QByteArray(exe, n))).fileName().toUtf8();
    return QCoreApplication::applicationName().toUtf8();
}

// Who holds a lock, as its lock file names them. The first four lines are
// the ones Qt's own lock files hold (process, program, host, machine), so
// either kind of lock file is understood by the other.
struct THolder
{
    bool Named = false;
    qint64 Pid = 0;
    QByteArray Program, Host, Machine, Boot, Taken;
    qint64 RenewedMs = -1; // by the holder's clock; -1 when not stated

    static THolder OfThisProcess()
    {
        THolder h;
        h.Named = true;
        h.Pid = ::getpid();
        h.Program = ThisProgram();
        h.Host = QSysInfo::machineHostName().toUtf8();
        h.Machine = QSysInfo::machineUniqueId();
        h.Boot = QSysInfo::bootUniqueId();
        h.Taken = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8();
        return h;
    }

    static THolder Parse(const QByteArray &text)
    {
        THolder h;
        const QList<QByteArray> lines = text.split('\n');
        if (lines.size() < 3)
            return h;
        bool ok = false;
        h.Pid = lines[0].toLongLong(&ok);
        if (!ok || h.Pid <= 0 || lines[2].isEmpty())
            return h;
        h.Named = true;
        h.Program = lines[1];
        h.Host = lines[2];
        if (lines.size() > 3)
            h.Machine = lines[3];
        if (lines.size() > 4)
            h.Boot = lines[4];
        if (lines.size() > 5)
            h.Taken = lines[5];
        if (lines.size() > 6) {
            const qint64 renewed = lines[6].toLongLong(&ok);
            if (ok && renewed > 0)
                h.RenewedMs = renewed;
        }
        return h;
    }

    // Thirteen digits of milliseconds: renewing rewrites them in place,
    // so the file never changes its size.
    static QByteArray RenewedText(qint64 ms) { return QByteArray::number(ms).rightJustified(13, '0'); }

    QByteArray Text() const
    {
        return QByteArray::number(Pid) + '\n' + Program + '\n' + Host + '\n' + Machine + '\n' + Boot + '\n' + Taken + '\n'
               + RenewedText(NowMs()) + '\n';
    }

    bool OnThisComputer() const
    {
        const THolder me = OfThisProcess();
        return Host == me.Host && (Machine.isEmpty() || Machine == me.Machine) && (Boot.isEmpty() || Boot == me.Boot);
    }

    // Whether the process still runs the program that took the lock (a
    // process id is reused once its process ended).
    bool ProcessRuns() const
    {
        if (::kill(pid_t(Pid), 0) != 0 && errno == ESRCH)
            return false;
        char exe[4096];
        const QByteArray link = "/proc/" + QByteArray::number(Pid) + "/exe";
        const ssize_t n = ::readlink(link.constData(), exe, sizeof exe - 1);
        if (n <= 0 || Program.isEmpty())
            return true; // another user's process: it runs, whatever it is
        QByteArray path(exe, n);
        if (path.endsWith(" (deleted)"))
            path.chop(10);
        return QFileInfo(QFile::decodeName(path)).fileName().toUtf8() == Program;
    }

    QString Describe() const
    {
        if (!Named)
            return FileLock::tr("held by another program");
        return FileLock::tr("held by process %1 on %2").arg(Pid).arg(QString::fromUtf8(Host));
    }
};

// The lock file as it is on the server now.
struct TLockLook
{
    bool Exists = false;
    bool Readable = false;
    QByteArray Text;
    qint64 MTimeNs = -1;
    qint64 Size = -1;
};

TLockLook LookAt(const QByteArray &lockPath)
{
    TLockLook look;
    int fd;
    do
        fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A share may refuse to open a file another client is writing: it
        // is there all the same.
        look.Exists = errno != ENOENT && errno != ENOTDIR;
        return look;
    }
    const TFileIdentity id = IdentityOfOpenFile(fd);
    look.Exists = true;
    look.MTimeNs = id.MTimeNs;
    look.Size = id.Size;
    char buffer[4096];
    qsizetype got = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - size_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            got = -1;
            break;
        }
        if (n == 0 || size_t(got + n) >= sizeof buffer) {
            got += n;
            break;
        }
        got += n;
    }
    ::close(fd);
    if (got >= 0) {
        look.Readable = true;
        look.Text = QByteArray(buffer, got);
    }
    return look;
}

// Makes the lock file exclusively, writes text into it and closes it.
// Returns 0 or the errno of the failure; a file made but not filled is
// removed again.
int TryCreate(const QByteArray &lockPath, const QByteArray &text)
{
    int fd;
    do
        fd = ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    qsizetype done = 0;
    int err = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    if (::close(fd) != 0 && errno != EINTR && err == 0)
        err = errno;
    if (err != 0)
        RemoveWaiting(QFile::decodeName(lockPath), 2000);
    return err;
}

// What a waiter has seen of a lock file, to tell whether its holder still
// renews it: the same bytes and time for long mean nobody does.
struct TSeen
{
    bool Valid = false;
    QByteArray Text;
    qint64 MTimeNs = -1;
    qint64 Size = -1;
    QElapsedTimer Since;

    qint64 UnchangedMs(const TLockLook &look)
    {
        if (!Valid || look.Text != Text || look.MTimeNs != MTimeNs || look.Size != Size) {
            Valid = true;
            Text = look.Text;
            MTimeNs = look.MTimeNs;
            Size = look.Size;
            Since.start();
        }
        return Since.elapsed();
    }
};

bool IsStale(const TLockLook &look, TSeen &seen)
{
    if (!look.Exists || !look.Readable)
        return false;
    const qint64 unchanged = seen.UnchangedMs(look);
    const THolder holder = THolder::Parse(look.Text);
    if (holder.Named && holder.OnThisComputer() && !holder.ProcessRuns())
        return true;
    // Not renewed for the stale time, as this waiter watched it: whatever
    // the clocks of the two computers say.
    if (unchanged >= TFileLock::StaleAfterMs)
        return true;
    const qint64 now = NowMs();
    const qint64 mtimeMs = look.MTimeNs >= 0 ? look.MTimeNs / 1000000 : now;
    if (!holder.Named) {
        // Made by a writer killed before it named itself: past a short
        // grace nobody is still making it.
        return now - mtimeMs >= TFileLock::EmptyLockGraceMs && unchanged >= TFileLock::EmptyLockGraceMs / 3;
    }
    // Not renewed for the stale time by the holder's own account. A holder
    // whose clock runs behind would look stale too early, so the waiter
    // also has seen no renewal for a few of the holder's renewal periods.
    const qint64 renewed = holder.RenewedMs > 0 ? holder.RenewedMs : mtimeMs;
    return now - renewed >= TFileLock::StaleAfterMs && unchanged >= 3 * TFileLock::RenewEveryMs;
}

// ------------------------------------------------------------ held locks

} // namespace

struct TFileLock::THeld
{
    QString LockPath;
    QByteArray NativeLockPath;
    // The lock file's text but for its last line, the renewal time, which
    // the renewal rewrites in place.
    QByteArray Prefix;
    qsizetype Size = 0;
    std::chrono::steady_clock::time_point Renewed;
    std::atomic<bool> Lost{false};
};

namespace {

// The last line is the renewal time, which the renewal may be rewriting.
bool IsOwnText(const QByteArray &text, const TFileLock::THeld &held)
{
    return text.size() == held.Size && text.startsWith(held.Prefix);
}

// The locks this process holds, renewed by one worker while any is held
// for longer than a renewal period.
class TLockRegistry
{
public:
    static TLockRegistry &Instance()
    {
        static TLockRegistry registry;
        return registry;
    }

    void Add(const std::shared_ptr<TFileLock::THeld> &held)
    {
        std::lock_guard<std::mutex> guard(FMutex);
        // A child process made by fork() has a copy of the registry but no
        // worker: it starts its own, and the parent's locks stay the
        // parent's to renew.
        if (FWorkerPid != ::getpid()) {
            FHeld.clear();
            FWorker = new std::thread([this] { Run(); });
            FWorkerPid = ::getpid();
        }
        FHeld.push_back(held);
        FWake.notify_all();
    }

    void Remove(const TFileLock::THeld *held)
    {
        std::lock_guard<std::mutex> guard(FMutex);
        std::erase_if(FHeld, [&](const std::shared_ptr<TFileLock::THeld> &h) { return h.get() == held; });
    }

    std::shared_ptr<TFileLock::THeld> Find(const QString &lockPath)
    {
        std::lock_guard<std::mutex> guard(FMutex);
        for (const std::shared_ptr<TFileLock::THeld> &h : FHeld)
            if (h->LockPath == lockPath)
                return h;
        return nullptr;
    }

    ~TLockRegistry()
    {
        SetRenameGuard(nullptr);
        {
            std::lock_guard<std::mutex> guard(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        if (FWorker && FWorkerPid == ::getpid()) {
            FWorker->join();
            delete FWorker;
        }
    }

private:
    // Every safe write asks whether the lock of its file is still ours.
    TLockRegistry() { SetRenameGuard(&TFileLock::CheckStillHeld); }

    void Run()
    {
        std::unique_lock<std::mutex> guard(FMutex);
        while (!FStop) {
            // Asleep while no lock is held; a program in the tray holds one
            // for milliseconds now and then.
            if (FHeld.empty())
                FWake.wait(guard);
            else
                FWake.wait_for(guard, std::chrono::milliseconds(TFileLock::RenewEveryMs / 4));
            const auto now = std::chrono::steady_clock::now();
            for (const std::shared_ptr<TFileLock::THeld> &h : FHeld)
                if (!h->Lost && now - h->Renewed >= std::chrono::milliseconds(TFileLock::RenewEveryMs)) {
                    Renew(*h);
                    h->Renewed = now;
                }
        }
    }

    // Rewrites the time of the last renewal in place, after checking that
    // the lock file is still this holder's.
    static void Renew(TFileLock::THeld &held)
    {
        int fd;
        do
            fd = ::open(held.NativeLockPath.constData(), O_RDWR | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == ENOENT)
                held.Lost = true;
            return; // busy for a moment: renewed next time
        }
        QByteArray now(held.Size, Qt::Uninitialized);
        const ssize_t n = ::pread(fd, now.data(), size_t(now.size()), 0);
        if (n == ssize_t(now.size()) && now.startsWith(held.Prefix)) {
            const QByteArray renewed = THolder::RenewedText(NowMs());
            if (::pwrite(fd, renewed.constData(), size_t(renewed.size()), off_t(held.Prefix.size())) != ssize_t(renewed.size())) {
                // Busy for a moment: renewed next time.
            }
        } else if (n >= 0) {
            held.Lost = true;
        }
        ::close(fd);
    }

    std::mutex FMutex;
    std::condition_variable FWake;
    std::vector<std::shared_ptr<TFileLock::THeld>> FHeld;
    std::thread *FWorker = nullptr;
    pid_t FWorkerPid = 0;
    bool FStop = false;
};

// The file's identity by a stat alone, which opens nothing: a share's
// client hides a file that is removed while some program has it open, and
// a holder removes its lock file at any moment.
struct TStatLook
{
    bool Exists = false;
    qint64 MTimeNs = -1, Size = -1;
    quint64 Inode = 0;
    bool operator==(const TStatLook &) const = default;
};

TStatLook StatOf(const QByteArray &path)
{
    struct statx sx;
    TStatLook look;
    if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &sx) == 0) {
        look.Exists = true;
        look.MTimeNs = qint64(sx.stx_mtime.tv_sec) * 1000000000 + sx.stx_mtime.tv_nsec;
        look.Size = qint64(sx.stx_size);
        look.Inode = sx.stx_ino;
    }
    return look;
}

// The guard: a folder made for the moment of making or breaking the lock
// file. Making a folder is exclusive on every share, also where making a
// file exclusively is not (a FUSE client of SMB creates over a file that
// another computer made a moment before), so two writers never both make
// the lock file, and two waiters never both break a stale one.
class TGuard
{
public:
    explicit TGuard(const QByteArray &lockPath)
        : FPath(lockPath + ".guard")
    {
    }

    // 0 when this process holds the guard now, else the errno of mkdir.
    int TryTake()
    {
        int r;
        do
            r = ::mkdir(FPath.constData(), 0777);
        while (r != 0 && errno == EINTR);
        if (r == 0)
            return 0;
        const int err = errno;
        // Held for milliseconds: one that stays was left by a writer that
        // died while it held it.
        const TStatLook now = StatOf(FPath);
        if (!now.Exists) {
            FSeen.invalidate();
            return err;
        }
        if (!FSeen.isValid() || !(now == FLast)) {
            FLast = now;
            FSeen.start();
        } else if (FSeen.elapsed() >= TFileLock::StaleGuardMs) {
            Release();
            FSeen.invalidate();
        }
        return EEXIST; // the guard is there: somebody is making or breaking the lock
    }

    void Release()
    {
        QElapsedTimer waited;
        waited.start();
        while (::rmdir(FPath.constData()) != 0 && errno != ENOENT && waited.elapsed() < 2000) {
            if (errno != EINTR)
                PauseMs(5);
        }
    }

private:
    QByteArray FPath;
    TStatLook FLast;
    QElapsedTimer FSeen;
};

} // namespace

TFileLock::TFileLock(const QString &path, int timeoutMs)
{
    CheckFolderOf(path);
    const QString lockPath = LockPathFor(path);
    const QByteArray nativeLock = QFile::encodeName(lockPath);
    // A folder under the lock file's name is no program holding the file:
    // waiting would not help, and "busy" would send the user looking for one.
    if (const QFileInfo in(lockPath); in.isDir())
        throw EInOutError(
            path,
            FileLock::tr("a folder named %1 is in the way of the lock file; rename or remove it").arg(in.fileName()));

    const QByteArray myText = THolder::OfThisProcess().Text();
    TGuard guard(nativeLock);
    QElapsedTimer waited;
    waited.start();
    TSeen seen;
    // The lock file as a stat last found it, and since when; its text is
    // read (the file opened) only once it stayed so for a while.
    TStatLook statSeen;
    QElapsedTimer statSince;
    std::optional<QByteArray> judgedStale; // the text of a lock file found stale
    bool tryAtOnce = false;
    int lastError = 0;
    for (;;) {
        int err = guard.TryTake();
        if (err == 0) {
            err = TryCreate(nativeLock, myText);
            if (err != 0 && judgedStale) {
                // Broken only while it still holds what was judged stale.
                const TLockLook again = LookAt(nativeLock);
                if (again.Exists && again.Readable && again.Text == *judgedStale
                    && RemoveWaiting(QFile::decodeName(nativeLock), 2000) == 0)
                    err = TryCreate(nativeLock, myText);
            }
            judgedStale.reset();
            guard.Release();
            if (err == 0) {
                FHeld = std::make_shared<THeld>();
                FHeld->LockPath = lockPath;
                FHeld->NativeLockPath = nativeLock;
                FHeld->Prefix = myText.first(myText.size() - 14);
                FHeld->Size = myText.size();
                FHeld->Renewed = std::chrono::steady_clock::now();
                TLockRegistry::Instance().Add(FHeld);
                return;
            }
        }
        // Whatever the share answers while the lock file exists (it exists,
        // access denied, a sharing violation, an I/O error) means busy.
        const TStatLook now = StatOf(nativeLock);
        if (err == EEXIST || now.Exists) {
            lastError = 0;
            if (!now.Exists) {
                statSince.invalidate();
            } else if (!statSince.isValid() || !(now == statSeen)) {
                statSeen = now;
                statSince.start();
            } else if (statSince.elapsed() >= StillLockMs) {
                // Unchanged for a while: worth reading whose it is.
                statSince.start();
                const TLockLook look = LookAt(nativeLock);
                if (look.Exists && IsStale(look, seen)) {
                    judgedStale = look.Text;
                    tryAtOnce = true;
                }
            }
        } else {
            if (err == ENOENT || err == ENOTDIR)
                CheckFolderOf(path);
            if (err == EROFS || ((err == EACCES || err == EPERM) && !CanWriteIn(QFileInfo(lockPath).absolutePath())))
                ThrowFolderNotWritable(path);
            if (err == EISDIR || QFileInfo(lockPath).isDir())
                throw EInOutError(path,
                                  FileLock::tr("a folder named %1 is in the way of the lock file; rename or remove it")
                                      .arg(QFileInfo(lockPath).fileName()));
            lastError = err; // a share's passing trouble: tried again
        }
        if (std::exchange(tryAtOnce, false))
            continue;
        if (waited.elapsed() >= timeoutMs)
            break;
        // Short random pauses at first: a doubling wait lets one waiter
        // starve behind busy writers. Longer ones later spare a share.
        QRandomGenerator *random = QRandomGenerator::global();
        PauseMs(waited.elapsed() < 300 ? 2 + random->bounded(10) : 10 + random->bounded(40));
    }
    if (lastError != 0 && !StatOf(nativeLock).Exists)
        throw EInOutError(
            path, FileLock::tr("cannot create the lock file %1: %2")
                      .arg(QDir::toNativeSeparators(lockPath), QString::fromLocal8Bit(std::strerror(lastError))));
    const TLockLook look = LookAt(nativeLock);
    // Gone on the server, yet still there for this computer: a share's
    // client that caches the folder (sshfs with its cache on) shows a lock
    // for a while after its holder removed it.
    if (!look.Exists)
        throw EInOutError(path,
                          FileLock::tr("the file is busy: its lock file %1 is gone, but this computer's view of the "
                                       "shared folder still shows it (a client that caches the folder); try again in a "
                                       "moment")
                              .arg(QFileInfo(lockPath).fileName()));
    throw EInOutError(
        path, FileLock::tr("the file is busy (%1); try again in a moment").arg(THolder::Parse(look.Text).Describe()));
}

TFileLock::~TFileLock()
{
    if (!FHeld)
        return;
    TLockRegistry::Instance().Remove(FHeld.get());
    // Removed only while it is still this holder's: a lock that another
    // computer took over stays theirs.
    const TLockLook look = LookAt(FHeld->NativeLockPath);
    if (!look.Exists)
        return;
    if (look.Readable && !IsOwnText(look.Text, *FHeld))
        return;
    if (const int err = RemoveWaiting(QFile::decodeName(FHeld->NativeLockPath)))
        qWarning("Orlimo: could not remove the lock file %s: %s", FHeld->NativeLockPath.constData(), std::strerror(err));
}

bool TFileLock::Held() const
{
    return FHeld && !FHeld->Lost;
}

void TFileLock::CheckStillHeld(const QString &path)
{
    const std::shared_ptr<THeld> held = TLockRegistry::Instance().Find(LockPathFor(path));
    if (!held)
        return;
    const TLockLook look = LookAt(held->NativeLockPath);
    const bool mine = look.Exists && (!look.Readable || IsOwnText(look.Text, *held));
    if (held->Lost || !mine) {
        held->Lost = true;
        throw EInOutError(path,
                          FileLock::tr("the lock was taken over (%1) while the file was being written; nothing was "
                                       "written")
                              .arg(THolder::Parse(look.Text).Describe()));
    }
}
