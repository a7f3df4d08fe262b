/*
 * Turns a journal entry from stored section to record, and from record to section or list row, by
 * running the note functions and then replacing what differs for a journal. The entry's date and
 * time travel as the stored text and are parsed only when JournalEntryDate or JournalEntryTime is
 * asked for a value to show. For writing, a table of values is filled first, and the key order of
 * the write path then decides where each one goes.
 */
#include "items/uJournalRecord.h"

#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

namespace {

const QString JournalType = QStringLiteral("Journal");
const QString EntryDateKey = QStringLiteral("EntryDate");
const QString EntryTimeKey = QStringLiteral("EntryTime");

// The two editor orders hold the same keys: an add starts with the title and ends with the
// colours, an edit starts with the type and ends with the entry's date and time. The tray order is
// the add order with the priority put in after the tags.
const QStringList &JournalKeyOrder(TWritePath path)
{
    static const QStringList editorAdd = {
        Doc::Title,       Doc::Type,          Doc::Subject,         Doc::Author,     Doc::Summary,
        Doc::Tags,        Doc::Folder,        Doc::ModifiedBy,      Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate, Doc::AssociatedURL, Doc::AssociatedEMAIL, EntryDateKey,    EntryTimeKey,
        Doc::ForeColor,   Doc::BackColor};
    static const QStringList editorEdit = {
        Doc::Type,        Doc::Title,         Doc::Subject,         Doc::Author,     Doc::Summary,
        Doc::Tags,        Doc::Folder,        Doc::ModifiedBy,      Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate, Doc::AssociatedURL, Doc::AssociatedEMAIL, Doc::ForeColor,  Doc::BackColor,
        EntryDateKey,     EntryTimeKey};
    static const TKeyOrders orders{editorAdd, editorEdit, WithKeyAt(editorAdd, Doc::Priority, Doc::Tags, 1)};
    return orders.Of(path);
}

} // namespace

TJournalRecord ReadJournalRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TJournalRecord entry;
    // Only the note part of the record is assigned here, so the journal's own two fields have to
    // be filled separately below.
    static_cast<TNoteRecord &>(entry) = ReadNoteRecord(ini, id, loginName);
    entry.Scraps.clear(); // an entry keeps none
    entry.EntryDate = ini.ReadString(id, EntryDateKey, QString());
    entry.EntryTime = ini.ReadString(id, EntryTimeKey, QString());
    return entry;
}

TJournalRecord NewJournalRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TJournalRecord entry;
    ProposeItemHeader(entry, QStringLiteral("Journal Entry - "), defaultAuthor, loginName, now);
    entry.EntryDate = DateToText(now.date());
    entry.EntryTime = TimeToText(now.time());
    return entry;
}

QDate JournalEntryDate(const TJournalRecord &entry, const QDateTime &now)
{
    QDate date;
    // Text that is empty or cannot be read gives the day of now. The record is not touched, so its
    // stored text stays as it was even while another date is shown.
    return TextToDate(entry.EntryDate, &date) && date.isValid() ? date : now.date();
}

QTime JournalEntryTime(const TJournalRecord &entry, const QDateTime &now)
{
    QTime time;
    return TextToTime(entry.EntryTime, &time) && time.isValid() ? time : now.time();
}

TItemSection JournalSection(const TJournalRecord &entry, TWritePath path)
{
    QHash<QString, QString> values = NoteKeyValues(entry);
    values.insert(Doc::Type, JournalType);
    // Replaces whatever folder value the note's table holds, so that a tray add stores the folder
    // exactly as the record has it, empty included.
    if (path == TWritePath::TrayAdd)
        values.insert(Doc::Folder, entry.Folder);
    // Set for every path, though only the tray's key order names the priority.
    values.insert(Doc::Priority, Doc::NoPriority);
    values.insert(EntryDateKey, entry.EntryDate);
    values.insert(EntryTimeKey, entry.EntryTime);
    // The note writer gets a copy without scraps, so a record that still carries some cannot bring
    // them into a journal section; the caller's record is left alone.
    TJournalRecord withoutScraps = entry;
    withoutScraps.Scraps.clear();
    return NoteSectionInOrder(withoutScraps, JournalKeyOrder(path), values);
}

TListRow JournalRow(const TJournalRecord &entry)
{
    TItemRowFields f = NoteRowFields(entry);
    f.Caption = JournalType;
    f.Picture = picJournal;
    f.Priority = Doc::NoPriority;
    f.Checked = false;
    TListRow row = ItemRow(f);
    // Comes from the entry's own date text and is set on the finished row, as it is not passed
    // through the row fields.
    row.EntryMonth = EntryMonthOf(entry.EntryDate);
    return row;
}
