#include "document/uBackupFile.h"

#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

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

// The backup's deflate level: with libdeflate, level 5 writes a file about
// 8% larger than zlib's level 9 in 28% of its processor time (level 6: 2%
// larger, 34%; level 7: 1% smaller, 45%).
constexpr int BackupLevel = 5;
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

using TCompressor = std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)>;

// One piece on its way: read, compressed (each lane on its own thread), then
// written in order.
struct TLane
{
    TCompressor Compressor{libdeflate_alloc_compressor(BackupLevel), &libdeflate_free_compressor};
    QByteArray Piece{PieceBytes, Qt::Uninitialized};
    QByteArray Packed;
    qint64 Read = 0;
    size_t Written = 0;

    void Compress()
    {
        Written = libdeflate_gzip_compress(Compressor.get(), Piece.constData(), size_t(Read), Packed.data(),
                                           size_t(Packed.size()));
    }
};

// Streams the document into a gzip file at target, compressing pieces side
// by side on the machine's cores. Returns the reason of a failure, or an
// empty string.
QString CompressInto(QFile &source, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return BackupFile::tr("cannot create %1").arg(target);
    std::vector<TLane> lanes(size_t(std::clamp(QThread::idealThreadCount(), 1, 4)));
    for (TLane &lane : lanes) {
        if (!lane.Compressor)
            return BackupFile::tr("not enough memory to compress %1").arg(target);
        lane.Packed.resize(qsizetype(libdeflate_gzip_compress_bound(lane.Compressor.get(), size_t(PieceBytes))));
    }
    // A document of no bytes still gets a gzip file: one empty member.
    bool first = true, atEnd = false;
    while (!atEnd) {
        size_t filled = 0;
        for (; filled < lanes.size() && !atEnd; ++filled) {
            TLane &lane = lanes[filled];
            lane.Read = ReadFully(source, lane.Piece.data(), PieceBytes);
            if (lane.Read < 0)
                return source.errorString();
            atEnd = lane.Read < PieceBytes;
            if (lane.Read == 0 && !first)
                break;
            first = false;
        }
        std::vector<std::thread> helpers;
        for (size_t i = 1; i < filled; ++i)
            helpers.emplace_back(&TLane::Compress, &lanes[i]);
        if (filled > 0)
            lanes[0].Compress();
        for (std::thread &helper : helpers)
            helper.join();
        for (size_t i = 0; i < filled; ++i) {
            const TLane &lane = lanes[i];
            if (lane.Written == 0 || out.write(lane.Packed.constData(), qint64(lane.Written)) != qint64(lane.Written))
                return out.errorString();
        }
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
