/*
 * Takes a list from record to dialog to file, both for adding and for editing. The lambdas capture
 * the dialog by reference, which holds because RunItemDialog returns only after the write or the
 * cancel. An edit keeps the snapshot read with the record, so the write can notice another user's
 * change.
 */
#include "items/uListFlow.h"

#include "document/uClock.h"
#include "items/uDLGList.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

std::optional<TWrittenItem> AddListThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TListRecord list = NewListRecord(Shell().DefaultAuthor, LoginName(), Now());
    list.ID = NewItemID();
    TfrmDLGList dialog(parent);
    dialog.SetRecord(list);
    return RunItemDialog(dialog, documentPath, path, std::nullopt, [&] {
        const TListRecord held = dialog.Record();
        return TItemOfDialog{ListRow(held), ListSection(held, path)};
    });
}

std::optional<TWrittenItem> EditListThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TListRecord list;
    TSectionSnapshot filled;
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            list = ReadListRecord(ini, row.ID(), LoginName());
        }))
        return std::nullopt;
    // Stamped after the read, which assigns the whole record and would wipe out an earlier stamp.
    StampItemEdit(list, row, LoginName(), Now());
    list.Complete = row.Checked; // the tick the window shows, saved or not
    TfrmDLGList dialog(parent);
    dialog.SetRecord(list);
    return RunItemDialog(dialog, documentPath, TWritePath::EditorEdit, filled, [&] {
        const TListRecord held = dialog.Record();
        return TItemOfDialog{ListRow(held), ListSection(held, TWritePath::EditorEdit)};
    });
}
