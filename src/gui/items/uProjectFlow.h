// Adding and editing a project through its dialog: the one flow the
// editor's commands and the tray's quick-add call.
#pragma once

#include "items/uDLGProject.h"

#include <optional>

class QWidget;

struct TProjectOutcome
{
    // The project's row as written; nothing when the user cancelled.
    std::optional<TWrittenItem> Written;
    // The dialog wrote something (a task, an idea, a discard), also when
    // it was cancelled: a window on the document reloads it.
    bool WroteAny = false;
};

// Shows the project editor for a new project (its id made now, so its
// tasks and ideas can name it) and writes it (path: EditorAdd or TrayAdd).
// report is told of each write the dialog makes.
TProjectOutcome AddProjectThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path,
                                        const TWriteReport &report = {});
// Edits the project a list row shows: the file's keys fill the dialog, the
// row's colours its Style page.
TProjectOutcome EditProjectThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row,
                                         const TWriteReport &report = {});
