// Earlier backups of a document. The backup beside a document holds what the
// last load or save wrote, so every write replaces it; before it is
// replaced, the old one is kept in the program's data folder
// ("Orlimo/Backups/NAME-HASH/") when the newest kept copy of that document
// is over an hour old, 48 per document. Kept copies are never changed once
// written; the oldest go when there are more.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class QIODevice;

constexpr int KeptBackupsPerDocument = 48;
constexpr int KeptBackupSpacingSeconds = 3600;
// A backup that expands past this many bytes is not read.
constexpr qint64 BackupExpandLimit = qint64(2) << 30;

struct TKeptBackup
{
    QString Path;
    QDateTime Time; // when the copy's contents were written (UTC)
    qint64 Size = 0;
    // A sync program's conflicted copy, moved here once merged.
    bool ConflictedCopy = false;
};

// The folder of the document's kept copies: the file's name and a hash of
// its absolute path, so two documents of one name stay apart.
QString KeptBackupFolder(const QString &documentPath);
// The kept copies of a document, newest first.
QList<TKeptBackup> KeptBackupsOf(const QString &documentPath);
// Keeps the backup beside the document (about to be replaced) when the
// newest kept copy is older than the spacing and holds other bytes. Returns
// an empty string, or the reason it could not be kept (never throws).
QString KeepReplacedBackup(const QString &documentPath, const QDateTime &nowUtc);
// Moves a file (another copy of the document: plain or gzip) into the kept
// copies, compressed, stamped with its modification time. Returns an empty
// string, or the reason; the file stays where it was on failure.
QString MoveIntoKeptBackups(const QString &file, const QString &documentPath);

// True when what the device holds from its position starts as gzip data.
bool StartsAsGzip(QIODevice &device);

// Expands a gzip backup into target (created or replaced). Returns an empty
// string, or one sentence naming what is wrong with it: missing, not gzip,
// cut short, expanding past limit bytes.
QString ExpandBackup(const QString &backupPath, const QString &target, qint64 limit = BackupExpandLimit);
