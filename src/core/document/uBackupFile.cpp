#include "document/uBackupFile.h"

#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

#include <cerrno>
#include <cstring>

QString BackupPath(const QString &documentPath)
{
    return documentPath + QStringLiteral(".gz");
}

namespace {

// The texts of this file are translated in the context "BackupFile".
struct BackupFile
{
    Q_DECLARE_TR_FUNCTIONS(BackupFile)
};

// Streams the document into a gzip file at target. Returns the reason of a
// failure, or an empty string.
QString CompressInto(QFile &source, const QString &target)
{
    gzFile gz = gzopen(QFile::encodeName(target).constData(), "wb9f");
    if (!gz)
        return BackupFile::tr("cannot create %1").arg(target);
    QString failure;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(chunk.data(), chunk.size());
        if (n < 0) {
            failure = source.errorString();
            break;
        }
        if (n == 0)
            break;
        if (gzwrite(gz, chunk.constData(), unsigned(n)) != int(n)) {
            int err = 0;
            const char *text = gzerror(gz, &err);
            // zlib's text for a failed system call is the system's own.
            failure = err == Z_ERRNO && errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                                   : QString::fromLatin1(text);
            break;
        }
    }
    errno = 0;
    const int closed = gzclose(gz);
    if (failure.isEmpty() && closed != Z_OK)
        failure =
            errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : BackupFile::tr("cannot write %1").arg(target);
    return failure;
}

} // namespace

QString CompressBeside(QFile &source, const QString &target)
{
    // Compress next to the backup, then rename over it: a failure midway
    // leaves the previous backup whole. The temporary file is closed before
    // the rename (a share refuses to rename a file still open), and a share
    // that will not rename over the old backup gets it swapped.
    const QString tempPath = TemporaryNameBeside(target);
    {
        QFile claim(tempPath);
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QStringLiteral("%1: %2").arg(target, claim.errorString());
    }
    const QString failure = CompressInto(source, tempPath);
    if (!failure.isEmpty()) {
        RemoveWaiting(tempPath);
        return QStringLiteral("%1: %2").arg(target, failure);
    }
    // Others sharing the folder may read the backup as they read the document.
    QFile::setPermissions(tempPath, source.permissions());
    if (const int err = RenameReplacing(tempPath, target)) {
        RemoveWaiting(tempPath);
        return QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(err)));
    }
    return QString();
}
