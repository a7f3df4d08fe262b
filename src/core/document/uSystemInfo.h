// What the program asks of the system about the user and the machine.
// Failures give empty text, never an error.
#pragma once

#include <QString>

// The user's temporary folder with a trailing separator; empty when it
// cannot be read.
QString TempFolder();

// The login name of the current user, whole however long it is; empty when
// the system does not tell. On POSIX systems the account database is asked
// first, then the environment (LoginNameFromEnvironment).
QString LoginName();

// The login name as the environment states it: $USER, then $LOGNAME
// (%USERNAME% on Windows); empty when none is set.
QString LoginNameFromEnvironment();

// The computer's network name; empty when it cannot be read.
QString ComputerName();

// A folder of the user named as Windows names its shell folders, compared
// without regard to case, followed by the native separator: "Appdata" (the
// per-user configuration folder, %APPDATA% on Windows), "Local AppData",
// "Personal" (documents), "Desktop", "My Pictures", "My Music", "My Video",
// "Templates" and "Cache". An unknown name, or a folder the system does not
// have, gives the separator alone.
QString ShellFolder(const QString &name);

// Appends the native separator unless the path is empty or already ends with
// it (or with "/", which every system here accepts).
QString IncludeTrailingBackslash(const QString &path);
