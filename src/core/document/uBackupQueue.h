// Document backups made off the user's path: one background worker per
// process compresses them strictly in the order they were queued, so two
// backups of one file never finish out of order and the last one queued is
// the one that stays.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFile;

// Backs up what the open file holds ("opened" must be open for reading),
// whatever replaces the document by a rename meanwhile. The queue owns the
// file and closes it when the job is done or dropped.
void QueueBackupOf(std::unique_ptr<QFile> opened, const QString &documentPath);
// Backs up whatever the document holds when the job runs (MakeBackup).
void QueueBackup(const QString &documentPath);

// A job for a document that another job for the same document, queued
// later, replaces before it starts is dropped: only the newest bytes matter.

// Waits until every queued job has finished; a negative timeout waits as
// long as it takes. Returns false when jobs were still pending at the
// timeout. Never call it from a job.
bool WaitForBackups(int timeoutMs = -1);

// The failures of finished jobs since the last call, oldest first, each
// naming the backup and the reason (the most recent ones only, when many
// pile up unread). Never throws.
QStringList TakeBackupErrors();

// Finishes every queued job and stops the worker; a later job starts it
// again. Runs by itself when the QCoreApplication is destroyed, and at the
// process's end when there was none; the program calls it on quitting so
// the last save's backup is written while the application is whole.
void ShutdownBackups();
