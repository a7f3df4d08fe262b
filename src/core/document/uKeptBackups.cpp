/*
 * Keeps earlier backups of a document in a folder of its own and expands them again. The file
 * names are the only index: a name carries the time stamp, a number and the tag for a conflicted
 * copy, and the list is read back from them. Copies come in by two ways, from the backup beside
 * the document or from another file that is moved in, and both prune the folder as their last
 * step. The backup beside the document must be offered before it is overwritten, since its bytes
 * are copied from disk at that moment.
 */
#include "document/uKeptBackups.h"

#include "document/uBackupFile.h"
#include "storage/uSharedFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace {

// The texts of this file are translated in the context "KeptBackups".
struct KeptBackups
{
    Q_DECLARE_TR_FUNCTIONS(KeptBackups)
};

// Always 15 characters, which ParseKeptName counts on when it looks for the "Z" at index 15.
const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");
const QString KeptSuffix = QStringLiteral(".gz");

// Stands last before the suffix, after any number, because KeptBackupsOf tells a conflicted copy
// by the end of its name.
const QString CopyTag = QStringLiteral("-copy");

// "20261217-153000Z.gz", "20261217-153000Z-2.gz" for a second one of that
// second; a merged conflicted copy ends in "-copy.gz".
QString KeptName(const QDateTime &stamp, int n, bool copy)
{
    QString name = stamp.toUTC().toString(StampFormat) + QLatin1Char('Z');
    if (n > 1)
        name += QLatin1Char('-') + QString::number(n);
    if (copy)
        name += CopyTag;
    return name + KeptSuffix;
}

// Reads the stamp alone; what stands between the "Z" and ".gz" is not checked. The smallest name
// is 15 stamp characters, the "Z" and the suffix. On false, stamp is left as it was.
bool ParseKeptName(const QString &fileName, QDateTime *stamp)
{
    if (!fileName.endsWith(KeptSuffix) || fileName.size() < 16 + int(KeptSuffix.size())
        || fileName.at(15) != QLatin1Char('Z'))
        return false;
    QDateTime t = QDateTime::fromString(fileName.left(15), StampFormat);
    if (!t.isValid())
        return false;
    // The text was parsed as local time. This keeps the clock reading and changes only its zone,
    // so 15:30 stays 15:30 but now means UTC.
    t.setTimeZone(QTimeZone::utc());
    *stamp = t;
    return true;
}

// Whether two files hold the same bytes. The backup is written the same way
// every time, so the same document gives the same file.
bool SameBytes(const QString &a, const QString &b)
{
    // A file that cannot be opened counts as different, so in doubt the caller keeps another copy.
    QFile one(a), two(b);
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly) || one.size() != two.size())
        return false;
    QByteArray x(1 << 20, Qt::Uninitialized), y(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = one.read(x.data(), x.size());
        // At the end of the first file n is 0 and the second read of 0 bytes also gives 0, so the
        // loop reaches the test for the end below.
        if (n < 0 || two.read(y.data(), n) != n)
            return false;
        if (n == 0)
            return true;
        if (std::memcmp(x.constData(), y.constData(), size_t(n)) != 0)
            return false;
    }
}

// Depends on the newest-first order of KeptBackupsOf: with 50 copies, those at index 48 and 49 go.
// Conflicted copies count towards the same limit. A file that cannot be removed is passed over and
// comes up again at the next pruning.
void PruneKept(const QString &documentPath)
{
    const QList<TKeptBackup> kept = KeptBackupsOf(documentPath);
    for (qsizetype i = KeptBackupsPerDocument; i < kept.size(); ++i)
        QFile::remove(kept.at(i).Path);
}

// A free name for a copy stamped stamp in folder.
QString FreeKeptPath(const QDir &folder, const QDateTime &stamp, bool copy = false)
{
    // The first try has no number, the next ones end in -2, -3 and so on until a name is not
    // taken.
    for (int n = 1;; ++n) {
        const QString path = folder.filePath(KeptName(stamp, n, copy));
        if (!QFileInfo::exists(path))
            return path;
    }
}

} // namespace

// Peeking leaves the read position alone, so the caller can still read the data from its start.
// The device must be open; with fewer than two bytes left the answer is false.
bool StartsAsGzip(QIODevice &device)
{
    return device.peek(2) == QByteArray("\x1f\x8b", 2);
}

QString KeptBackupFolder(const QString &documentPath)
{
    const QFileInfo info(documentPath);
    // Cleaning removes "." and ".." parts, so these spellings of one path share a folder. A
    // document that is moved or renamed gets another folder, and its earlier copies stay under the
    // old one.
    const QString absolute = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(10);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + QStringLiteral("/Orlimo/Backups/") + info.fileName() + QLatin1Char('-') + QString::fromLatin1(hash);
}

// Reads the folder anew at each call; a folder that does not exist gives an empty list. Files
// whose names do not parse are skipped, and so are never pruned either.
QList<TKeptBackup> KeptBackupsOf(const QString &documentPath)
{
    QList<TKeptBackup> kept;
    const QDir folder(KeptBackupFolder(documentPath));
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*") + KeptSuffix}, QDir::Files);
    for (const QFileInfo &file : files) {
        TKeptBackup backup;
        if (!ParseKeptName(file.fileName(), &backup.Time))
            continue;
        backup.Path = file.filePath();
        backup.Size = file.size();
        backup.ConflictedCopy = file.fileName().endsWith(CopyTag + KeptSuffix);
        kept.append(backup);
    }
    // Newest first; copies of one second by their number, the later first.
    std::sort(kept.begin(), kept.end(), [](const TKeptBackup &a, const TKeptBackup &b) {
        if (a.Time != b.Time)
            return a.Time > b.Time;
        // The longer path goes first because "-10" is later than "-9", while plain text order
        // would put "-9" ahead.
        return a.Path.size() != b.Path.size() ? a.Path.size() > b.Path.size() : a.Path > b.Path;
    });
    return kept;
}

QString KeepReplacedBackup(const QString &documentPath, const QDateTime &nowUtc)
{
    const QString backup = BackupPath(documentPath);
    const QFileInfo info(backup);
    // Having no backup yet is no failure: there is nothing to keep.
    if (!info.isFile())
        return QString();
    const QList<TKeptBackup> kept = KeptBackupsOf(documentPath);
    if (!kept.isEmpty()) {
        // Measured from the stamp in the newest copy's name, not from when it was copied. With a
        // stamp of 15:30:00, nothing is kept at 16:29:59 (3599 seconds), and from 16:30:00 on the
        // bytes are compared.
        if (kept.first().Time.secsTo(nowUtc) < KeptBackupSpacingSeconds)
            return QString();
        if (SameBytes(backup, kept.first().Path))
            return QString();
    }
    QDir folder(KeptBackupFolder(documentPath));
    if (!folder.mkpath(QStringLiteral(".")))
        return KeptBackups::tr("cannot create %1").arg(folder.path());
    // Stamped with the time the backup was written rather than nowUtc, so the list shows the age
    // of the contents.
    const QString target = FreeKeptPath(folder, info.lastModified().toUTC());
    // Copied through a temporary name, so a copy cut short is never listed.
    const QString temporary = TemporaryNameBeside(target);
    if (!QFile::copy(backup, temporary)) {
        QFile::remove(temporary);
        return KeptBackups::tr("cannot copy %1 to %2").arg(backup, folder.path());
    }
    // The result is 0 on success and otherwise an error number that strerror can put into words.
    if (const int err = RenameReplacing(temporary, target)) {
        QFile::remove(temporary);
        return QStringLiteral("%1: %2").arg(target, QString::fromLocal8Bit(std::strerror(err)));
    }
    // Old copies go only once the new one is in place, so a failed copy costs none of them.
    PruneKept(documentPath);
    return QString();
}

// The copy is finished before the source is removed, so a failure on the way leaves the source
// where it was.
QString MoveIntoKeptBackups(const QString &file, const QString &documentPath)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(file, source.errorString());
    QDir folder(KeptBackupFolder(documentPath));
    if (!folder.mkpath(QStringLiteral(".")))
        return KeptBackups::tr("cannot create %1").arg(folder.path());
    const QString target = FreeKeptPath(folder, QFileInfo(file).lastModified().toUTC(), true);
    // Data that is already gzip is copied byte for byte; anything else is compressed. The test
    // does not move the position, so CompressBeside gets the source from its first byte.
    if (StartsAsGzip(source)) {
        source.close();
        if (!QFile::copy(file, target))
            return KeptBackups::tr("cannot copy %1 to %2").arg(file, folder.path());
    } else {
        const QString failure = CompressBeside(source, target);
        if (!failure.isEmpty())
            return failure;
        source.close();
    }
    if (const int err = RemoveWaiting(file)) {
        // The source could not be removed, so the copy is taken back; otherwise the same contents
        // would be in both places.
        QFile::remove(target);
        return QStringLiteral("%1: %2").arg(file, QString::fromLocal8Bit(std::strerror(err)));
    }
    PruneKept(documentPath);
    return QString();
}

// The source is opened and checked before target is touched, so a missing or non-gzip backup
// leaves an existing target as it was. Once target is open, a failure in the loop or the final
// flush removes it.
QString ExpandBackup(const QString &backupPath, const QString &target, qint64 limit)
{
    const QString name = QFileInfo(backupPath).fileName();
    QFile source(backupPath);
    if (!source.open(QIODevice::ReadOnly))
        return KeptBackups::tr("The backup %1 cannot be read: %2.").arg(name, source.errorString());
    if (!StartsAsGzip(source))
        return KeptBackups::tr("The backup %1 is not a gzip file.").arg(name);
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return KeptBackups::tr("The backup %1 cannot be expanded into %2: %3.").arg(name, target, out.errorString());

    // Zeroed fields select zlib's own memory routines, and avail_in of 0 makes the first pass of
    // the loop read input.
    z_stream zs{};
    // 15 is the largest window; adding 16 makes zlib accept the gzip wrapper only.
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return KeptBackups::tr("The backup %1 cannot be expanded.").arg(name);
    QByteArray in(1 << 18, Qt::Uninitialized);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qint64 expanded = 0;
    QString failure;
    bool ended = false;
    while (failure.isEmpty()) {
        if (zs.avail_in == 0) {
            const qint64 n = source.read(in.data(), in.size());
            if (n < 0) {
                failure = KeptBackups::tr("The backup %1 cannot be read: %2.").arg(name, source.errorString());
                break;
            }
            // The input ran out before the stream ended; ended stays false, which is reported as
            // cut short after the loop.
            if (n == 0)
                break;
            zs.next_in = reinterpret_cast<Bytef *>(in.data());
            zs.avail_in = uInt(n);
        }
        zs.next_out = reinterpret_cast<Bytef *>(buffer.data());
        zs.avail_out = uInt(buffer.size());
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const qint64 got = buffer.size() - qint64(zs.avail_out);
        expanded += got;
        // Tested before writing, so target never grows past the limit, however small the
        // compressed file is.
        if (expanded > limit) {
            failure = KeptBackups::tr("The backup %1 expands past %2 MB and is not read.").arg(name).arg(limit >> 20);
            break;
        }
        if (got > 0 && out.write(buffer.constData(), got) != got) {
            failure =
                KeptBackups::tr("The backup %1 cannot be expanded into %2: %3.").arg(name, target, out.errorString());
            break;
        }
        if (rc == Z_STREAM_END) {
            // Another gzip member may follow, as "gzip -d" reads it.
            if (zs.avail_in == 0 && source.atEnd()) {
                ended = true;
                break;
            }
            // The reset keeps the input position, so unused bytes in the buffer are read as the
            // next member's header.
            inflateReset(&zs);
            continue;
        }
        // Z_BUF_ERROR only means that no progress was possible with the buffers given; the next
        // pass supplies more input or a fresh output buffer.
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failure = KeptBackups::tr("The backup %1 is damaged (%2).")
                          .arg(name, QString::fromLatin1(zs.msg ? zs.msg : "bad data"));
            break;
        }
    }
    inflateEnd(&zs);
    if (failure.isEmpty() && !ended)
        failure = KeptBackups::tr("The backup %1 is cut short: it ends before its last byte.").arg(name);
    // QFile buffers its writes, so a full disk may show only here.
    if (failure.isEmpty() && !out.flush())
        failure = KeptBackups::tr("The backup %1 cannot be expanded into %2: %3.").arg(name, target, out.errorString());
    out.close();
    if (!failure.isEmpty())
        out.remove();
    return failure;
}
