/*
 * Takes a note through its dialog, either a new one or the one a list row shows. Both flows
 * prepare a record, hand it to the dialog and leave the asking and writing to RunItemDialog. The
 * lambda given to it takes one copy of the dialog's record per call, so the row and the section
 * are built from the same fields. An empty document path ends either flow before a dialog is made.
 */
#include "items/uNoteFlow.h"

#include "document/uClock.h"
#include "items/uDLGNote.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

std::optional<TWrittenItem> AddNoteThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TNoteRecord note = NewNoteRecord(Shell().DefaultAuthor, LoginName(), Now());
    note.ID = NewItemID(); // stored: today's date text, by every path
    TfrmDLGNote dialog(parent);
    dialog.SetRecord(note, documentPath);
    return RunItemDialog(dialog, documentPath, path, std::nullopt, [&] {
        const TNoteRecord held = dialog.Record();
        return TItemOfDialog{NoteRow(held, false), NoteSection(held, path)};
    });
}

std::optional<TWrittenItem> EditNoteThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TNoteRecord note;
    TSectionSnapshot filled;
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            note = ReadNoteRecord(ini, row.ID(), LoginName());
        }))
        return std::nullopt;
    StampItemEdit(note, row, LoginName(), Now());
    TfrmDLGNote dialog(parent);
    dialog.SetRecord(note, documentPath);
    return RunItemDialog(dialog, documentPath, TWritePath::EditorEdit, filled, [&] {
        const TNoteRecord held = dialog.Record();
        // The tick comes from the list row, not from the record, so an edit keeps it.
        return TItemOfDialog{NoteRow(held, row.Checked), NoteSection(held, TWritePath::EditorEdit)};
    });
}
