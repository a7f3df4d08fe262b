// Adding and editing a note through its dialog: the one flow the editor's
// commands and the tray's quick-add call.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"

#include <optional>

class QWidget;

// Shows the note editor for a new note and writes it (path: EditorAdd or
// TrayAdd). The row of the note written; nothing when the user cancelled.
// A failed write shows why and the dialog again with what was typed.
std::optional<TWrittenItem> AddNoteThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path);

// Edits the note a list row shows: the file's keys fill the dialog, the
// row's colours its Style page. The row as written (its flag cleared, its
// tick kept); nothing when the user cancelled or kept another user's version.
std::optional<TWrittenItem> EditNoteThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row);
