#include "document/uBackupFile.h"

#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QFile>

#include <libdeflate.h>

#include <cstring>
#include <memory>

QString BackupPath(const QString &documentPath)
{
    return documentPath + QStringLiteral(".gz");
}

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("MakeBackup", text);
}

// The backup's deflate level: with libdeflate, level 6 writes a file within
// about 1.5% of zlib's level 9 in about a third of its time; the levels above
// it cost far more than they save.
constexpr int BackupLevel = 6;
// The document is compressed piece by piece, each piece one gzip member:
// memory stays small whatever the document's size, and gzip -d (like every
// reader of gzip files) gives back the pieces joined.
constexpr qint64 PieceBytes = qint64(4) << 20;

// Reads until size bytes are in or the file ends (a share may hand over
// less than asked); -1 on an error.
qint64 ReadFully(QFile &source, char *data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const qint64 n = source.read(data + got, size - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Streams the document into a gzip file at target. Returns the reason of a
// failure, or an empty string.
QString CompressInto(QFile &source, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Tr("cannot create %1").arg(target);
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(BackupLevel), &libdeflate_free_compressor);
    if (!compressor)
        return Tr("not enough memory to compress %1").arg(target);
    QByteArray piece(PieceBytes, Qt::Uninitialized);
    QByteArray packed(qsizetype(libdeflate_gzip_compress_bound(compressor.get(), size_t(PieceBytes))), Qt::Uninitialized);
    // A document of no bytes still gets a gzip file: one empty member.
    for (bool first = true;; first = false) {
        const qint64 n = ReadFully(source, piece.data(), piece.size());
        if (n < 0)
            return source.errorString();
        if (n == 0 && !first)
            break;
        const size_t written = libdeflate_gzip_compress(compressor.get(), piece.constData(), size_t(n), packed.data(),
                                                        size_t(packed.size()));
        if (written == 0 || out.write(packed.constData(), qint64(written)) != qint64(written))
            return out.errorString();
        if (n < piece.size())
            break;
    }
    // A share reports a failed write only when the file is closed.
    if (!out.flush())
        return out.errorString();
    out.close();
    if (out.error() != QFileDevice::NoError)
        return out.errorString();
    return QString();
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
