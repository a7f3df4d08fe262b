/*
 * Runs the idea editor from reading the document to writing the result, for a new idea or for the
 * one a list row shows. Both ways prepare a TIdeaRecord and the project choices, fill TfrmDLGIdea
 * and leave showing and writing to RunItemDialog. That call gets a function which turns the
 * dialog's present fields into a list row and a file section. An edit also hands over the snapshot
 * taken when the file was read, while a new idea has none. An empty document path or a failed read
 * ends the flow before a dialog is shown.
 */
#include "items/uIdeaFlow.h"

#include "document/uClock.h"
#include "items/uDLGIdea.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

#include <QFileInfo>

namespace {

// The project choices with a project not stored yet offered under its title.
TProjectChoices WithProject(TProjectChoices projects, const TIdeaDialogOptions &options)
{
    // IDs are compared without regard to case, so "AB1" in the list already covers "ab1". A null
    // title means that nothing is to be offered, whereas an empty but non-null one still is.
    if (!options.Project.isEmpty() && !projects.IDs.contains(options.Project, Qt::CaseInsensitive)
        && !options.ProjectTitle.isNull()) {
        // IDs and Titles belong together by position, so both have to grow at the same time.
        projects.IDs << options.Project;
        projects.Titles << options.ProjectTitle;
    }
    return projects;
}

} // namespace

std::optional<TWrittenItem> AddIdeaThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path,
                                                 const TIdeaDialogOptions &options)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TIdeaRecord idea = NewIdeaRecord(Shell().DefaultAuthor, LoginName(), Now());
    // The ID is set before the dialog is filled, so it is part of the record the dialog starts
    // from.
    idea.ID = NewItemID();
    TProjectChoices projects;
    // A document not there yet has no projects (the tray writes it anew).
    if (QFileInfo::exists(documentPath)
        && !ReadForDialog(documentPath, [&](const TBigIniFile &ini) { projects = ReadProjectChoices(ini); }))
        return std::nullopt;
    // The test is for null, not for empty: an empty subject that was set on purpose replaces the
    // default, and one never set keeps it. The folder follows the same rule.
    if (!options.Subject.isNull())
        idea.Subject = options.Subject;
    if (!options.Folder.isNull())
        idea.Folder = options.Folder;
    idea.Project = options.Project;
    TfrmDLGIdea dialog(parent);
    if (options.HideStyle)
        dialog.HideStylePage();
    dialog.SetRecord(idea, WithProject(projects, options), documentPath);
    return RunItemDialog(
        dialog, documentPath, path, std::nullopt,
        [&] {
            // Record is read once, so the row and the section describe the same state of the
            // fields.
            const TIdeaRecord held = dialog.Record();
            return TItemOfDialog{IdeaRow(held), IdeaSection(held, path)};
        },
        options.Shape);
}

std::optional<TWrittenItem> EditIdeaThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row,
                                                  const TIdeaDialogOptions &options)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TIdeaRecord idea;
    TProjectChoices projects;
    TSectionSnapshot filled;
    // The idea and the projects are read in one pass from the same ini, so they fit together. The
    // snapshot in "filled" goes to RunItemDialog below.
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            idea = ReadIdeaRecord(ini, row.ID(), LoginName());
            projects = ReadProjectChoices(ini);
        }))
        return std::nullopt;
    // Comes after the read, which would otherwise overwrite what the stamp puts into the record.
    StampItemEdit(idea, row, LoginName(), Now());
    idea.Complete = row.Checked; // the tick the window shows, saved or not
    TfrmDLGIdea dialog(parent);
    if (options.HideStyle)
        dialog.HideStylePage();
    dialog.SetRecord(idea, WithProject(projects, options), documentPath);
    return RunItemDialog(
        dialog, documentPath, TWritePath::EditorEdit, filled,
        [&] {
            const TIdeaRecord held = dialog.Record();
            return TItemOfDialog{IdeaRow(held), IdeaSection(held, TWritePath::EditorEdit)};
        },
        options.Shape);
}

std::optional<TWrittenItem> AddIdeaThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    // Default options have null subject and folder and no project, so the new idea keeps its own
    // defaults.
    return AddIdeaThroughDialog(parent, documentPath, path, TIdeaDialogOptions());
}

std::optional<TWrittenItem> EditIdeaThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    return EditIdeaThroughDialog(parent, documentPath, row, TIdeaDialogOptions());
}
