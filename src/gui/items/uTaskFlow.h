// Adding and editing a task through its dialog: the one flow the editor's
// commands and the tray's quick-add call.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"

#include <optional>

class QWidget;

// Shows the task editor for a new task and writes it (path: EditorAdd or
// TrayAdd). The row written; nothing when the user cancelled.
std::optional<TWrittenItem> AddTaskThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path);

// Edits the task a list row shows: the file's keys fill the dialog, the
// row's colours its Style page. The row as written; nothing when the user
// cancelled or kept another user's version.
std::optional<TWrittenItem> EditTaskThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row);
