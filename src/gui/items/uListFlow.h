// Adding and editing a list through its dialog: the one flow the editor's
// commands and the tray's quick-add call.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"

#include <optional>

class QWidget;

// Shows the list editor for a new list and writes it (path: EditorAdd or
// TrayAdd). The row written; nothing when the user cancelled.
std::optional<TWrittenItem> AddListThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path);

// Edits the list a list row shows: the file's keys fill the dialog, the
// row's colours its Style page. The row as written; nothing when the user
// cancelled or kept another user's version.
std::optional<TWrittenItem> EditListThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row);
