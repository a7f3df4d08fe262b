#include "uNoteFlow.h"

#include "uClock.h"
#include "uDLGNote.h"
#include "uItemFlow.h"
#include "uItemID.h"
#include "uItemRow.h"
#include "uSeams.h"
#include "uShellState.h"
#include "uSystemInfo.h"
#include "uWarning.h"

namespace {

TListRow NoteRow(const TNoteRecord &n, bool checked)
{
    TItemRowFields f;
    f.Caption = QStringLiteral("Note");
    f.Picture = picNote;
    f.Title = n.Title;
    f.Priority = QStringLiteral("Medium"); // a note has no priority of its own
    f.Subject = n.Subject;
    f.Author = n.Author;
    f.Summary = n.Summary;
    f.Tags = n.Tags;
    f.Folder = n.Folder;
    f.ID = n.ID;
    f.ForeColor = n.ForeColor;
    f.BackColor = n.BackColor;
    f.ContentLines = n.Lines;
    f.Checked = checked;
    return ItemRow(f);
}

// Shows the dialog until the note is written, the user cancels, or keeps
// another user's version.
std::optional<TListRow> RunNoteDialog(TfrmDLGNote &dialog, const QString &documentPath, TWritePath path,
                                      std::optional<TSectionSnapshot> expected, bool checked)
{
    for (;;) {
        if (!RunModal(dialog))
            return std::nullopt;
        const TNoteRecord note = dialog.Record();
        TListRow row = NoteRow(note, checked);
        TItemWrite write;
        write.Section = NoteSection(note, path);
        write.AddToContent = path != TWritePath::EditorEdit;
        write.Expected = expected;
        write.Row = path == TWritePath::TrayAdd ? nullptr : &row;
        switch (WriteItemAsking(documentPath, write, LoginName(), Now())) {
        case TItemWriteOutcome::Written:
            // The list shows the folder as stored.
            return row;
        case TItemWriteOutcome::KeptTheirs:
            return std::nullopt;
        case TItemWriteOutcome::Failed:
            break; // the dialog again, with what was typed
        }
    }
}

} // namespace

std::optional<TListRow> AddNoteThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TNoteRecord note = NewNoteRecord(Shell().DefaultAuthor, LoginName(), Now());
    note.ID = NewItemID(); // stored: today's date text, by every path
    TfrmDLGNote dialog(parent);
    dialog.SetRecord(note, documentPath);
    return RunNoteDialog(dialog, documentPath, path, std::nullopt, false);
}

std::optional<TListRow> EditNoteThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TNoteRecord note;
    TSectionSnapshot filled;
    try {
        const TBigIniFile ini(documentPath);
        note = ReadNoteRecord(ini, row.ID(), LoginName());
        filled = SnapshotOfSection(ini, row.ID());
    } catch (const EInOutError &e) {
        ShowFileError(QObject::tr("Cannot open"), documentPath, e.Reason());
        return std::nullopt;
    }
    // The colours are the row's, as the list shows them.
    note.ForeColor = row.Cells[rcForeColor];
    note.BackColor = row.Cells[rcBackColor];
    StampNoteEdit(note, LoginName(), Now());
    TfrmDLGNote dialog(parent);
    dialog.SetRecord(note, documentPath);
    return RunNoteDialog(dialog, documentPath, TWritePath::EditorEdit, filled, row.Checked);
}
