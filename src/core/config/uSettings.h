// The options the settings dialog edits, as one record: read from the
// configuration file with the defaults of its key table, and written back
// in one locked read-modify-write. Also the rules the dialog's recent-files
// buttons apply to its own copy of the list.
#pragma once

#include "config/uConfig.h"

#include <QString>
#include <QStringList>

struct TSettings
{
    QString DefaultAuthor;               // "Defaults" / "Author"
    bool ViewFilter = true;              // the editor's tree panel
    bool ViewQuick = true;               // the editor's quick-search bar
    bool TaskCompleteOnSlider = true;
    bool TaskCompleteOnSubTask = true;
    bool ProjectCompleteOnSlider = true;
    bool ProjectCompleteOnSubTask = true;
    bool DueReminders = true;            // the tray tells of tasks due
    QStringList Recent;                  // "OrlimoMRU", most recent first
};

// Missing keys take their defaults. Throws EInOutError when the file
// exists but cannot be read.
TSettings ReadSettings(const QString &configPath);
// Writes every key and the recent list; nothing else in the file changes.
// Throws EInOutError when the file cannot be written.
void WriteSettings(const QString &configPath, const TSettings &settings);

// Appends each path unless the list already holds it, ignoring case (also
// one appended by the same call).
void AddRecentPaths(QStringList &list, const QStringList &paths);
// RemoveMissingPaths (uConfig.h) takes off the entries whose file is gone.
