// orlimo-cli add: one new item written into a document with the keys the
// tray's quick-add writes, in the one item transaction.
#pragma once

#include <QStringList>

// args: what follows "add" on the command line. Prints the new item's id
// on standard output and returns the exit status (uCliExit.h).
int RunAdd(const QStringList &args);

// The most bytes --content takes.
constexpr qint64 MaxContentBytes = 16 * 1024 * 1024;
