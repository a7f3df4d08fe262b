// The gzip copy beside a document ("Notes.Orlimo" -> "Notes.Orlimo.gz"):
// its name, and how a gzip file is written in place of another without
// ever leaving a broken one (the backup, and the kept copies of it).
#pragma once

#include <QString>

class QFile;

QString BackupPath(const QString &documentPath);
// One try at compressing what source holds from its position into target:
// through a temporary file beside it and a rename, so a failure leaves any
// earlier target whole. Returns an empty string or the reason.
QString CompressBeside(QFile &source, const QString &target);
