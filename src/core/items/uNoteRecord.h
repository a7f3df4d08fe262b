// A note as its section stores it, read with the defaults an editor shows
// and written in the key order of each way a note is stored.
#pragma once

#include "items/uItemHeader.h"
#include "items/uScraps.h"

struct TNoteRecord : TItemHeader
{
    QString AssociatedURL, AssociatedEMAIL;
    QList<TScrap> Scraps;
    QStringList Lines; // the body, one entry per line
};

// The stored note with the editor's defaults: author and creator the
// reader's login name, folder "Default", address "http://", no scraps,
// no lines. The colours stay those of the record given (the editor takes
// them from the list row, not from the file).
TNoteRecord ReadNoteRecord(const TBigIniFile &ini, const QString &id, const QString &loginName);

// A new note as the editor's add proposes it: title "Note - " and the
// date-time, the default author, created today (date text) by the login
// name, modified now.
TNoteRecord NewNoteRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now);
// The section a note is written as, keys in the order of the path. Tags
// in upper case, "Default" for an empty folder; an address left at exactly
// "http://" (the field's proposal) is stored empty. The tray's add also
// stores "StateIndex" -1.
TItemSection NoteSection(const TNoteRecord &note, TWritePath path);

// The list row of a note: "Medium" as its priority (a note has none of
// its own), no flag, the tick as given.
TListRow NoteRow(const TNoteRecord &note, bool checked);
// The row's fields before the kind's caption, picture, priority and tick.
struct TItemRowFields;
TItemRowFields NoteRowFields(const TNoteRecord &note);

// What the kinds built on the note (the idea, the journal entry) share
// with it: the value each note key stores (the tray's "StateIndex" among
// them), and a section built from values in a key order where the two
// marks below stand for the scrap count and the scrap keys. The body's
// lines come last.
extern const QString ScrapCountMark;
extern const QString ScrapKeysMark;
QHash<QString, QString> NoteKeyValues(const TNoteRecord &note);
TItemSection NoteSectionInOrder(const TNoteRecord &note, const QStringList &order,
                                const QHash<QString, QString> &values);
