// Adding and editing a journal through its dialog: the one flow the editor's
// commands and the tray's quick-add call.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"

#include <optional>

class QWidget;

// Shows the journal editor for a new journal and writes it (path: EditorAdd or
// TrayAdd). The row written; nothing when the user cancelled.
std::optional<TWrittenItem> AddJournalThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path);

// Edits the journal a list row shows: the file's keys fill the dialog, the
// row's colours its Style page. The row as written; nothing when the user
// cancelled or kept another user's version.
std::optional<TWrittenItem> EditJournalThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row);
