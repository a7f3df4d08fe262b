#include "storage/uFileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <iterator>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EInOutError::EInOutError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString())
    , FPath(path)
    , FReason(reason)
{
}

bool CanWrite(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // A file marked read-only for everyone stays so also for an
    // administrator, whom the check below would let through.
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0)
        return false;
    // As the effective user, who is the one writing.
    return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) == 0;
}

bool CanWriteIn(const QString &folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

void CheckFolderOf(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A share's client may answer "no such file" for a moment while the
    // server is busy: asked again before the folder is called missing.
    // (A SMB client under load was seen to take over half a second.)
    static const unsigned long pausesMs[] = {20, 40, 80, 160, 300, 400};
    for (int tries = 0; !QFileInfo(folder).isDir(); ++tries) {
        if (tries < int(std::size(pausesMs))) {
            QThread::msleep(pausesMs[tries]);
            continue;
        }
        throw EInOutError(path, QCoreApplication::translate("TBigIniFile", "the folder %1 does not exist")
                                    .arg(QDir::toNativeSeparators(folder)));
    }
}

void ThrowFolderNotWritable(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const int err = CanWriteIn(folder) ? EACCES : errno;
    throw EFolderNotWritable(path, QCoreApplication::translate("TBigIniFile", "the folder %1 cannot be written (%2)")
                                       .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(err))));
}

EOutOfMemory::EOutOfMemory(const QString &path)
    : EInOutError(path, QCoreApplication::translate("TBigIniFile", "not enough memory to read it"))
{
}

EFileChanged::EFileChanged(const QString &path)
    : EInOutError(path, QCoreApplication::translate("TBigIniFile", "the file was changed by another program while "
                                                                   "it was being written; nothing was written"))
{
}
