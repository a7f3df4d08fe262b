// The gzip copy beside a document ("Notes.Orlimo" -> "Notes.Orlimo.gz").
#pragma once

#include <QString>

class QFile;

QString BackupPath(const QString &documentPath);
// True when path is the document itself, its backup or its lock (links
// followed): files that an export or any other output must never replace.
bool IsDocumentsOwnFile(const QString &documentPath, const QString &path);
// Compresses the document's exact bytes (level 9, filtered strategy) into
// the backup through a temporary file and a rename, so a failure never
// leaves a broken backup in place of a good one. A missing document leaves
// an existing backup alone. Returns an empty string on success, else the
// reason (never throws).
QString MakeBackup(const QString &documentPath);
// The same from a document already open for reading: the backup holds what
// that file held when it was opened, whatever replaces it meanwhile.
QString MakeBackupOf(QFile &source, const QString &documentPath);
// A backup's temporary file untouched for this long was left by a backup
// that died midway; the next backup of the document removes it.
constexpr int StaleTemporarySeconds = 120;
