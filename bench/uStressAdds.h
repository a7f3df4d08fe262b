// Several programs adding items to one document at the same moment, the way
// the tray's quick-add does: each add is a short read-modify-write under the
// document's lock. Used by orlimo-stress-adds and callable from a test.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The title a worker gives its item: "worker W item I".
QString StressItemTitle(int worker, int item);

// Adds `items` notes to doc, one lock + engine + UpdateFile cycle each.
// Returns the number of adds that failed with an error (0: all went in);
// each failure is also printed to stderr as "worker W item I: reason".
// addMs, when given, receives the time of each add (waiting for the lock
// included) in milliseconds.
int RunStressWorker(const QString &doc, int worker, int items, std::vector<double> *addMs = nullptr);

// Checks doc after `workers` workers added `items` items each: "Content"
// holds every entry once, every entry names a section, every worker item
// exists exactly once with its title and is listed in "Content", and every
// id of keptIDs (the items the document held before) is still listed.
// Returns an empty string when all is well, else one line per fault.
QString CheckStressResult(const QString &doc, int workers, int items, const QStringList &keptIDs = {});
