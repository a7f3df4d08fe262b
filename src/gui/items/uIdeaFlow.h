// Adding and editing an idea through its dialog: the one flow the editor's
// commands and the tray's quick-add call.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"
#include "items/uItemFlow.h"

#include <optional>

class QWidget;

// How a project's "Related Ideas" page uses the idea editor: no Style
// page, the project's subject and folder proposed, the project chosen (a
// project not stored yet is offered under its title), and the write shaped
// (an edit keeps the colours and the flag the file holds).
struct TIdeaDialogOptions
{
    bool HideStyle = false;
    QString Subject, Folder;
    QString Project, ProjectTitle;
    TShapeWrite Shape;
};

// Shows the idea editor for a new idea, the document's projects offered,
// and writes it (path: EditorAdd or TrayAdd). The row of the idea written;
// nothing when the user cancelled.
std::optional<TWrittenItem> AddIdeaThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path,
                                                 const TIdeaDialogOptions &options);
std::optional<TWrittenItem> AddIdeaThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path);

// Edits the idea a list row shows: the file's keys fill the dialog, the
// row's colours its Style page. The row as written; nothing when the user
// cancelled or kept another user's version.
std::optional<TWrittenItem> EditIdeaThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row,
                                                  const TIdeaDialogOptions &options);
std::optional<TWrittenItem> EditIdeaThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row);
