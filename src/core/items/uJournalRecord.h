// A journal entry as its section stores it: a note without scraps, dated
// by the day and time it is about ("EntryDate", "EntryTime").
#pragma once

#include "items/uNoteRecord.h"

struct TJournalRecord : TNoteRecord
{
    // As stored (date text and time text of the locale that wrote them), so
    // that an edit that leaves them alone writes them back unchanged.
    QString EntryDate, EntryTime;
};

// The stored entry with the editor's defaults (those of a note; a missing
// entry date or time stays empty: the dialog shows today and now).
TJournalRecord ReadJournalRecord(const TBigIniFile &ini, const QString &id, const QString &loginName);
// A new entry as the editor's add proposes it: title "Journal Entry - "
// and the date-time, dated today and now.
TJournalRecord NewJournalRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now);

// The day and time an entry shows: its stored text read with today's
// formats (and the tolerant readers), else today and now.
QDate JournalEntryDate(const TJournalRecord &entry, const QDateTime &now);
QTime JournalEntryTime(const TJournalRecord &entry, const QDateTime &now);

// The section an entry is written as, keys in the order of the path. The
// tray's add stores an empty folder empty and "Priority" "N/A" after
// "Tags".
TItemSection JournalSection(const TJournalRecord &entry, TWritePath path);
// The row: caption "Journal", "N/A", no flag, never ticked.
TListRow JournalRow(const TJournalRecord &entry);
