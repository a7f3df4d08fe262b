#include "document/uBackup.h"

#include "document/uKeptBackups.h"
#include "storage/uSharedFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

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
    // What the backup held until now may be worth keeping; a copy that
    // cannot be kept never stops the backup itself.
    KeepReplacedBackup(documentPath, QDateTime::currentDateTimeUtc());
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
