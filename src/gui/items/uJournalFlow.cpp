/*
 * Fills a journal dialog and runs it through RunItemDialog, for a new entry or for one read from
 * the document. An add starts from a new record with a fresh id and no snapshot; an edit reads
 * record and snapshot from the same opened file, so the write can compare against what the dialog
 * was filled with. The lambda reads the dialog again on each OK.
 */
#include "items/uJournalFlow.h"

#include "document/uClock.h"
#include "items/uDLGJournal.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

std::optional<TWrittenItem> AddJournalThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    const QDateTime now = Now();
    TJournalRecord entry = NewJournalRecord(Shell().DefaultAuthor, LoginName(), now);
    entry.ID = NewItemID();
    TfrmDLGJournal dialog(parent);
    dialog.SetRecord(entry, now);
    return RunItemDialog(dialog, documentPath, path, std::nullopt, [&] {
        const TJournalRecord held = dialog.Record();
        return TItemOfDialog{JournalRow(held), JournalSection(held, path)};
    });
}

std::optional<TWrittenItem> EditJournalThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TJournalRecord entry;
    TSectionSnapshot filled;
    if (!ReadItemForDialog(documentPath, row, filled, [&](const TBigIniFile &ini) {
            entry = ReadJournalRecord(ini, row.ID(), LoginName());
        }))
        return std::nullopt;
    // Taken once and used for both the edit stamp and the dialog, so the two agree on the time.
    const QDateTime now = Now();
    StampItemEdit(entry, row, LoginName(), now);
    TfrmDLGJournal dialog(parent);
    dialog.SetRecord(entry, now);
    return RunItemDialog(dialog, documentPath, TWritePath::EditorEdit, filled, [&] {
        const TJournalRecord held = dialog.Record();
        return TItemOfDialog{JournalRow(held), JournalSection(held, TWritePath::EditorEdit)};
    });
}
