// How orlimo-cli's reading commands open a document: only a regular file
// that is a document of this program, read whole, never written.
#pragma once

#include <QString>

#include <functional>

class QIODevice;
class TBigIniFile;

// Reads the document at path and hands it to use, whose result is the exit
// status. A missing file, anything but a regular file (a pipe or a device
// would never end), a file that is no document, or one that cannot be read
// exits with exUnreadable, naming the file and the reason.
int ReadCliDocument(const QString &path, const std::function<int(const TBigIniFile &)> &use);

// Runs write on standard output: exOK, or exUnwritable when it could not
// write everything.
int WriteCliOutput(const std::function<bool(QIODevice &)> &write);
