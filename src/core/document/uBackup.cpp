#include "document/uBackup.h"

#include "storage/uFileLock.h"
#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <cstring>

QString BackupPath(const QString &documentPath)
{
    return documentPath + QStringLiteral(".gz");
}

namespace {

QString Normal(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

bool IsDocumentsOwnFile(const QString &documentPath, const QString &path)
{
    const QString target = Normal(path);
    for (const QString &own : {documentPath, BackupPath(documentPath), TFileLock::LockPathFor(documentPath)})
        if (Normal(own) == target)
            return true;
    return false;
}

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("MakeBackup", text);
}

// Streams the document into a gzip file at target. Returns the reason of a
// failure, or an empty string.
QString CompressInto(QFile &source, const QString &target)
{
    gzFile gz = gzopen(QFile::encodeName(target).constData(), "wb9f");
    if (!gz)
        return Tr("cannot create %1").arg(target);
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
        failure = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : Tr("cannot write %1").arg(target);
    return failure;
}

// Temporary files of writes that were killed midway, beside the backup
// ("NAME.gz.~orlimo-...") and beside the document itself (a rewrite killed
// during its final rename leaves a whole copy). One still being written
// changes every moment; one left alone for minutes belongs to nobody.
void RemoveStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-StaleTemporarySeconds);
    const QFileInfoList found = info.dir().entryInfoList({TemporaryNamePattern(name)}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : found)
        if (IsTemporaryNameBeside(file.fileName(), name) && file.lastModified().toUTC() < before)
            QFile::remove(file.filePath());
}

// One try at the backup: compressed beside it, then put in its place.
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

} // namespace

QString MakeBackup(const QString &documentPath)
{
    QFile source(documentPath);
    if (!QFileInfo(documentPath).isFile())
        return QString(); // nothing to back up; an older backup stays
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(documentPath, source.errorString());
    return MakeBackupOf(source, documentPath);
}

QString MakeBackupOf(QFile &source, const QString &documentPath)
{
    const QString target = BackupPath(documentPath);
    RemoveStaleTemporaries(target);
    RemoveStaleTemporaries(documentPath);
    // A share may fail a step for a moment (a server still closing the
    // handle of the last one): the backup is tried again from the start.
    QString failure;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            PauseMs(100 << attempt);
            if (!source.seek(0))
                break;
        }
        failure = CompressBeside(source, target);
        if (failure.isEmpty())
            break;
    }
    return failure;
}
