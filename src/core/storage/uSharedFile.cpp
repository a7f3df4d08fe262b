#include "storage/uSharedFile.h"

#include "storage/uFileErrors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

QString Reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

TFileIdentity FromStatx(const struct statx &sx)
{
    TFileIdentity id;
    id.Exists = true;
    id.Regular = S_ISREG(sx.stx_mode);
    id.Device = (quint64(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    id.Inode = sx.stx_ino;
    id.Size = qint64(sx.stx_size);
    id.MTimeNs = qint64(sx.stx_mtime.tv_sec) * 1000000000 + sx.stx_mtime.tv_nsec;
    id.Mode = int(sx.stx_mode);
    return id;
}

// A stat that a share's client answers from the server, not from what it
// cached a moment ago (FUSE shares such as sshfs honour the flag).
int StatxForced(int dirfd, const char *path, int flags, struct statx &sx)
{
    int r;
    do
        r = ::statx(dirfd, path, flags | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &sx);
    while (r != 0 && errno == EINTR);
    return r;
}

int OpenRetrying(const char *path, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool ReadAt(int fd, char *into, size_t size, qint64 offset)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into + got, size - got, off_t(offset + qint64(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

} // namespace

namespace {
std::atomic<TRenameGuard> RenameGuard{nullptr};
}

void SetRenameGuard(TRenameGuard guard)
{
    RenameGuard = guard;
}

void PauseMs(int ms)
{
    QThread::msleep(ulong(std::max(ms, 1)));
}

TFileIdentity IdentityOfOpenFile(int fd)
{
    struct statx sx;
    if (StatxForced(fd, "", AT_EMPTY_PATH, sx) != 0)
        return TFileIdentity();
    return FromStatx(sx);
}

int OpenForReading(const QString &path, int flags)
{
    const QByteArray name = Native(path);
    // A FUSE share (sshfs) answers an open that meets a rename over the
    // file with ENOENT although the file is there before and after: while
    // a stat still finds it, the open is tried again.
    for (int tries = 0;; ++tries) {
        const int fd = OpenRetrying(name.constData(), O_RDONLY | O_NOCTTY | flags);
        if (fd >= 0 || tries >= 20)
            return fd;
        // An SMB client under load answers an I/O error or "busy" for a
        // moment; asked again too.
        if (errno == EIO || errno == EBUSY || errno == EAGAIN) {
            PauseMs(5 + 5 * tries);
            continue;
        }
        if (errno != ENOENT)
            return fd;
        struct statx sx;
        if (StatxForced(AT_FDCWD, name.constData(), 0, sx) != 0) {
            errno = ENOENT;
            return -1;
        }
        PauseMs(1 + tries);
    }
}

TFileIdentity FreshIdentity(const QString &path)
{
    const QByteArray name = Native(path);
    const int fd = OpenForReading(path, O_NONBLOCK);
    if (fd >= 0) {
        const TFileIdentity id = IdentityOfOpenFile(fd);
        ::close(fd);
        if (id.Exists)
            return id;
    }
    struct statx sx;
    if (StatxForced(AT_FDCWD, name.constData(), 0, sx) != 0)
        return TFileIdentity();
    return FromStatx(sx);
}

bool IsBusyError(int err)
{
    // SMB reports a file that another client holds open as a sharing
    // violation, which reaches the program as EBUSY, EACCES, EPERM or
    // ETXTBSY depending on the client; EIO and EAGAIN come from a server
    // that is still closing a handle.
    return err == EBUSY || err == EACCES || err == EPERM || err == ETXTBSY || err == EAGAIN || err == EIO;
}

namespace {

// What follows "NAME." in a temporary name, before its random part.
constexpr QLatin1StringView TemporaryMarker("~orlimo-");
constexpr int TemporaryRandomLength = 6;

} // namespace

QString TemporaryNameBeside(const QString &path)
{
    static const char chars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QRandomGenerator *random = QRandomGenerator::global();
    char suffix[TemporaryRandomLength + 1];
    for (int i = 0; i < TemporaryRandomLength; ++i)
        suffix[i] = chars[random->bounded(int(sizeof chars - 1))];
    suffix[TemporaryRandomLength] = 0;
    return path + QLatin1Char('.') + TemporaryMarker + QLatin1String(suffix);
}

bool IsTemporaryNameBeside(QStringView fileName, QStringView targetFileName)
{
    const qsizetype stem = targetFileName.size() + 1 + TemporaryMarker.size();
    if (fileName.size() != stem + TemporaryRandomLength || !fileName.startsWith(targetFileName)
        || fileName[targetFileName.size()] != QLatin1Char('.')
        || fileName.mid(targetFileName.size() + 1, TemporaryMarker.size()) != TemporaryMarker)
        return false;
    for (const QChar c : fileName.mid(stem)) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

QString TemporaryNamePattern(const QString &targetFileName)
{
    QString pattern = targetFileName + QLatin1Char('.') + TemporaryMarker;
    for (QChar &c : pattern)
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']'))
            c = QLatin1Char('?');
    return pattern + QString(TemporaryRandomLength, QLatin1Char('?'));
}

int RenameReplacing(const QString &from, const QString &to, int budgetMs)
{
    QElapsedTimer waited;
    waited.start();
    int pause = 5;
    int err = 0;
    // First under a fresh name of its own: an SMB server refuses to rename
    // a file whose handle it has not closed yet (a FUSE client closes it
    // after the program did), and a refused rename over an existing file
    // there removes that file. Renamed to a free name, nothing is lost
    // while the server finishes closing it.
    const QString settled = TemporaryNameBeside(to);
    const QByteArray source = Native(settled);
    for (;;) {
        if (::rename(Native(from).constData(), source.constData()) == 0)
            break;
        err = errno;
        if (err == EINTR)
            continue;
        if (!IsBusyError(err) || waited.elapsed() >= budgetMs)
            return err;
        PauseMs(pause);
        pause = std::min(pause * 2, 200);
    }
    pause = 5;
    const QByteArray target = Native(to);
    const auto giveBack = [&] {
        if (::rename(source.constData(), Native(from).constData()) != 0) {
            // Left under its settled name; the clean-up of stale
            // temporaries removes it later.
        }
    };
    for (;;) {
        if (::rename(source.constData(), target.constData()) == 0)
            return 0;
        err = errno;
        if (err == EINTR)
            continue;
        if (!IsBusyError(err) && err != EEXIST && err != ENOTEMPTY) {
            giveBack();
            return err;
        }
        if (waited.elapsed() >= budgetMs)
            break;
        PauseMs(pause);
        pause = std::min(pause * 2, 200);
    }
    // A share that will not rename over an existing file: the old one is
    // moved aside under a name of its own, the new one takes its place, and
    // only then is the old one removed. Should the second step fail, the
    // old file goes back.
    struct stat st;
    const QByteArray aside = Native(TemporaryNameBeside(to));
    if (::lstat(target.constData(), &st) != 0 || ::rename(target.constData(), aside.constData()) != 0) {
        giveBack();
        return err;
    }
    if (::rename(source.constData(), target.constData()) != 0) {
        const int second = errno;
        if (::rename(aside.constData(), target.constData()) != 0)
            qWarning("Orlimo: %s was kept as %s", target.constData(), aside.constData());
        giveBack();
        return second;
    }
    RemoveWaiting(QFile::decodeName(aside));
    return 0;
}

int RemoveWaiting(const QString &path, int budgetMs)
{
    const QByteArray name = Native(path);
    QElapsedTimer waited;
    waited.start();
    int pause = 5;
    for (;;) {
        if (::unlink(name.constData()) == 0)
            return 0;
        const int err = errno;
        if (err == ENOENT)
            return 0;
        if (err != EINTR) {
            if (!IsBusyError(err) || waited.elapsed() >= budgetMs)
                return err;
            PauseMs(pause);
            pause = std::min(pause * 2, 200);
        }
    }
}

// ------------------------------------------------------------ safe write

namespace {
constexpr qsizetype ConfirmBytes = 512;
}

TSafeFileWrite::TSafeFileWrite(const QString &path)
    : FPath(path)
    , FTarget(path)
{
    // Written through a symbolic link to the file it names, as an editor
    // would: the link stays a link.
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        FTarget = info.canonicalFilePath();
    struct stat old;
    const bool hadFile = ::stat(Native(FTarget).constData(), &old) == 0 && S_ISREG(old.st_mode);
    for (int tries = 0; tries < 100 && FFd < 0; ++tries) {
        FTemp = TemporaryNameBeside(FTarget);
        FFd = OpenRetrying(Native(FTemp).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (FFd < 0 && errno != EEXIST)
            break;
    }
    if (FFd < 0) {
        const int err = errno;
        FTemp.clear();
        CheckFolderOf(path);
        if (!CanWriteIn(QFileInfo(FTarget).absolutePath()))
            ThrowFolderNotWritable(path);
        throw EInOutError(path, Reason(err));
    }
    if (hadFile) {
        // Others sharing the folder keep the access they had, and the file
        // keeps its group (a folder without the setgid bit gives a new file
        // the writer's own group) where the writer may set it.
        if (::fchmod(FFd, old.st_mode & 07777) != 0) {
            // A share that keeps its own modes: nothing to keep.
        }
        if (::fchown(FFd, uid_t(-1), old.st_gid) != 0) {
            // Not a group of the writer's: the new file keeps the writer's group.
        }
    }
}

TSafeFileWrite::~TSafeFileWrite()
{
    if (FFd >= 0)
        ::close(FFd);
    if (!FCommitted && !FTemp.isEmpty())
        RemoveWaiting(FTemp, 2000);
}

void TSafeFileWrite::Fail(int err, const QString &reason)
{
    if (FFd >= 0) {
        ::close(FFd);
        FFd = -1;
    }
    if (!FTemp.isEmpty()) {
        RemoveWaiting(FTemp, 2000);
        FTemp.clear();
    }
    throw EInOutError(FPath, reason.isEmpty() ? Reason(err) : reason);
}

void TSafeFileWrite::Write(const char *data, size_t size)
{
    if (FFd < 0)
        Fail(EBADF);
    if (FHead.size() < ConfirmBytes)
        FHead.append(data, qsizetype(std::min(size, size_t(ConfirmBytes - FHead.size()))));
    if (size >= size_t(ConfirmBytes)) {
        FTail = QByteArray(data + size - ConfirmBytes, ConfirmBytes);
    } else {
        FTail.append(data, qsizetype(size));
        if (FTail.size() > ConfirmBytes)
            FTail.remove(0, FTail.size() - ConfirmBytes);
    }
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(FFd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail(n < 0 ? errno : ENOSPC);
        done += size_t(n);
    }
    FWritten += qint64(size);
}

TFileIdentity TSafeFileWrite::Commit()
{
    if (FFd < 0)
        Fail(EBADF);
    // What the device still buffers goes out now, where a failure is seen;
    // a share reports a failed write at the latest when the file is closed.
    if (::fsync(FFd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        Fail(errno);
    const int fd = FFd;
    FFd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        Fail(errno);
    if (BeforeRename || RenameGuard) {
        try {
            if (const TRenameGuard guard = RenameGuard)
                guard(FPath);
            if (BeforeRename)
                BeforeRename();
        } catch (...) {
            RemoveWaiting(FTemp, 2000);
            FTemp.clear();
            throw;
        }
    }
    if (const int err = RenameReplacing(FTemp, FTarget))
        Fail(err);
    FCommitted = true;

    // The file as the server now has it must be what was written: its size,
    // its first and its last bytes.
    const auto notKept = [this](const QString &what) {
        throw EInOutError(FPath, QCoreApplication::translate("TSafeFileWrite", "the file does not hold what was "
                                                                               "written (%1); another program may "
                                                                               "have replaced it")
                                     .arg(what));
    };
    const int check = OpenForReading(FTarget);
    if (check < 0)
        notKept(Reason(errno));
    const TFileIdentity written = IdentityOfOpenFile(check);
    QByteArray head(FHead.size(), Qt::Uninitialized);
    QByteArray tail(FTail.size(), Qt::Uninitialized);
    const bool sizeOk = written.Exists && written.Size == FWritten;
    const bool read = sizeOk && ReadAt(check, head.data(), size_t(head.size()), 0)
                      && ReadAt(check, tail.data(), size_t(tail.size()), FWritten - tail.size());
    ::close(check);
    if (!sizeOk)
        notKept(QCoreApplication::translate("TSafeFileWrite", "%1 bytes instead of %2").arg(written.Size).arg(FWritten));
    if (!read || head != FHead || tail != FTail)
        notKept(QCoreApplication::translate("TSafeFileWrite", "other bytes"));
    return written;
}
