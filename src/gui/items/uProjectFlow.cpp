/*
 * Takes a project through its dialog, new or from a list row, in a loop of its own that repeats
 * until a write succeeds or the user cancels. Adding starts from a fresh record; editing reads the
 * record, its task rows, ideas and efforts in one pass over the document. Both end in
 * RunProjectDialog, whose outcome also tells whether the dialog wrote anything by itself.
 */
#include "items/uProjectFlow.h"

#include "common/uSeams.h"
#include "config/uShellState.h"
#include "document/uClock.h"
#include "document/uItemID.h"
#include "document/uSystemInfo.h"
#include "items/uItemFlow.h"

namespace {

// Shows the dialog until OK is written or the user cancels.
TProjectOutcome RunProjectDialog(TfrmDLGProject &dialog, const QString &documentPath, TWritePath path,
                                 const TWriteReport &report)
{
    // Set before the dialog first runs, because the dialog can write while it is still open.
    dialog.SetWriteReport(report);
    for (;;) {
        // Cancelling gives no row, yet WroteAny may still be true, so the caller has to look at
        // both fields.
        if (!RunModal(dialog))
            return {std::nullopt, dialog.WroteAny()};
        TItemWrite write = dialog.OKWrite(path);
        TListRow row = ProjectRow(dialog.Record());
        // The write only points at the local row, so the row must live until WriteItemAsking
        // returns. A tray add leaves the pointer as OKWrite set it.
        if (path != TWritePath::TrayAdd)
            write.Row = &row;
        TStampChange stamps;
        dialog.TakeTakenFields(write.Section);
        const TItemWriteOutcome outcome =
            WriteItemAsking(documentPath, write, LoginName(), Now(), &stamps, &dialog);
        if (outcome == TItemWriteOutcome::Written) {
            // The row was made before TakeTakenFields was handed the section, so in this case it
            // is passed on with the document path before it is returned.
            if (dialog.TookHiddenFields())
                RowAsWritten(documentPath, row);
            if (report)
                report(documentPath, stamps);
            return {TWrittenItem{row, stamps}, true};
        }
        // The dialog again, with what was typed (a removed project the user
        // saw gone is stored again on the next OK).
        dialog.SetSnapshot(write.Expected);
    }
}

} // namespace

TProjectOutcome AddProjectThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path,
                                        const TWriteReport &report)
{
    if (documentPath.isEmpty())
        return {};
    const QDateTime now = Now();
    TProjectRecord project = NewProjectRecord(Shell().DefaultAuthor, LoginName(), now);
    project.ID = NewItemID();
    TfrmDLGProject dialog(parent);
    dialog.SetRecord(project, {}, now, documentPath, std::nullopt);
    return RunProjectDialog(dialog, documentPath, path, report);
}

TProjectOutcome EditProjectThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row,
                                         const TWriteReport &report)
{
    if (documentPath.isEmpty())
        return {};
    const QDateTime now = Now();
    TProjectRecord project;
    TProjectFill fill;
    TSectionSnapshot filled;
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            project = ReadProjectRecord(ini, row.ID(), LoginName(), now);
            // Ids whose section is gone are left out here; OK drops them.
            fill.TaskRows = ReadProjectTaskRows(ini, project.ProjectTasks, LoginName());
            fill.Ideas = ReadRelatedIdeas(ini, row.ID(), LoginName());
            // Efforts are asked for only by the ids of rows just found, so TaskRows has to be
            // filled first. If the project names three tasks and two rows come back, two ids are
            // listed.
            QStringList listed;
            for (const TListRow &task : std::as_const(fill.TaskRows))
                listed << task.ID();
            fill.TaskEfforts = ReadTaskEfforts(ini, listed, LoginName());
        }))
        return {};
    StampItemEdit(project, row, LoginName(), now);
    project.Complete = row.Checked; // the tick the window shows, saved or not
    TfrmDLGProject dialog(parent);
    dialog.SetRecord(project, fill, now, documentPath, filled);
    return RunProjectDialog(dialog, documentPath, TWritePath::EditorEdit, report);
}
