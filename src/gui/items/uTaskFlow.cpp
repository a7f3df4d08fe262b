/*
 * Takes a task through its dialog, either a new one or the one a list row shows. Both flows read
 * the clock once and use that moment for the record and the dialog alike, so the two cannot fall
 * on different days around midnight. RunItemDialog then runs the dialog and calls the lambda for
 * the row and section to write. An edit also passes on the snapshot filled while reading.
 */
#include "items/uTaskFlow.h"

#include "document/uClock.h"
#include "items/uDLGToDo.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

std::optional<TWrittenItem> AddTaskThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    const QDateTime now = Now();
    TTaskRecord task = NewTaskRecord(Shell().DefaultAuthor, LoginName(), now, path);
    task.ID = NewItemID();
    TfrmDLGToDo dialog(parent);
    dialog.SetRecord(task, now);
    return RunItemDialog(dialog, documentPath, path, std::nullopt, [&] {
        const TTaskRecord held = dialog.Record();
        return TItemOfDialog{TaskRow(held), TaskSection(held, path)};
    });
}

std::optional<TWrittenItem> EditTaskThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    const QDateTime now = Now();
    TTaskRecord task;
    TSectionSnapshot filled;
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            task = ReadTaskRecord(ini, row.ID(), LoginName(), now);
        }))
        return std::nullopt;
    StampItemEdit(task, row, LoginName(), now);
    task.Complete = row.Checked; // the tick the window shows, saved or not
    TfrmDLGToDo dialog(parent);
    dialog.SetRecord(task, now);
    return RunItemDialog(dialog, documentPath, TWritePath::EditorEdit, filled, [&] {
        const TTaskRecord held = dialog.Record();
        // TaskRow gets no tick of its own, which is why Complete is set on the record before the
        // dialog receives it.
        return TItemOfDialog{TaskRow(held), TaskSection(held, TWritePath::EditorEdit)};
    });
}
