// A list (a checklist) as its section stores it: the header fields, a
// priority, its completion, and its entries (name, address, tick) as the
// "List" key family.
#pragma once

#include "items/uItemHeader.h"
#include "items/uKeyFamily.h"

struct TListEntry
{
    QString Name;
    QString URL;
    bool Done = false;

    bool operator==(const TListEntry &) const = default;
};

// "ListCount" and, for n from 0, "ListComplete"n, "List"n (the name) and
// "ListURL"n, written in that order.
const TKeyFamily<TListEntry> &ListEntryFamily();

struct TListRecord : TItemHeader
{
    QString Priority = QStringLiteral("Medium");
    bool Complete = false;
    QList<TListEntry> Entries;
};

// The stored list with the editor's defaults ("Medium", not complete; an
// entry's missing keys read as an empty name and address, not ticked; a
// count beyond the lines the section holds reads only what is there). The
// entries come in the order the editor shows them (SortListEntries).
TListRecord ReadListRecord(const TBigIniFile &ini, const QString &id, const QString &loginName);
// A new list as the editor's add proposes it: title "List - " and the
// date-time, otherwise as a new note.
TListRecord NewListRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now);

// The entries by name, ignoring case and accents ("apples" before "Äpfel"
// before "pears"), entries of equal names in the order they had.
void SortListEntries(QList<TListEntry> &entries);
// The completion after the entries changed: with at least one entry, true
// exactly when every entry is ticked; with none, unchanged.
bool RolledUpComplete(const QList<TListEntry> &entries, bool complete);

// The section a list is written as, keys in the order of the path, the
// entries numbered in their order: tick, name, address of each. The tray's
// add also stores "StateIndex" -1 after "CreatedDate".
TItemSection ListSection(const TListRecord &list, TWritePath path);
// The list row: caption "List", no flag, no body, ticked when complete.
TListRow ListRow(const TListRecord &list);
