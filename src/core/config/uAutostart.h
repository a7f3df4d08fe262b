// Starting Orlimo when the user logs in: an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/org.orlimo.Orlimo.desktop) that runs the
// program by its absolute path with --autostart.
#pragma once

#include <QString>

// Where the entry lives for this user.
QString AutostartEntryPath();
// True when the entry exists.
bool HasAutostartEntry();
// Writes the entry for the program at programPath (made absolute), or
// removes it. Throws EInOutError with the path and the reason.
void SetAutostart(bool on, const QString &programPath);

// One argument of a desktop entry's Exec key, quoted as the desktop entry
// rules want: in double quotes when it holds a reserved character (with ",
// `, $ and \ escaped inside), "%" doubled, and the value's own backslash
// escape applied on top.
QString DesktopExecArgument(const QString &argument);
