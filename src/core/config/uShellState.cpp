/*
 * Keeps one process-wide state, created with its configuration path by the first Shell() call.
 */
#include "config/uShellState.h"

#include "config/uConfig.h"

#include <QDir>
#include <QFileInfo>

TShellState &Shell()
{
    static TShellState state = [] {
        TShellState s;
        s.ConfigPath = ConfigPath();
        return s;
    }();
    return state;
}

void SetLastDirFromDocument(const QString &documentPath)
{
    QString folder = QFileInfo(documentPath).absolutePath();
    // The root folder already ends in a slash.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    Shell().LastDir = folder;
}
