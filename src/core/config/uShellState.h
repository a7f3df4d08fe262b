// What the tray form owns and every editor window shares: the configuration
// path, the default author and the folder last used for a document.
#pragma once

#include <QString>

struct TShellState
{
    QString ConfigPath;     // full path of "Orlimo.cfg"
    QString DefaultAuthor;  // author filled into new items
    QString LastDir;        // with a trailing separator; start of the file dialogs
};

// The process's one state; ConfigPath is filled on first use.
TShellState &Shell();
// LastDir <- the folder of a document path, with a trailing separator.
void SetLastDirFromDocument(const QString &documentPath);
