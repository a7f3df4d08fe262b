// A note as its section stores it, read with the defaults an editor shows
// and written in the key order of each way a note is stored.
#pragma once

#include "uItemWrite.h"
#include "uListRow.h"
#include "uScraps.h"

#include <QDateTime>
#include <QHash>

struct TNoteRecord
{
    QString ID;
    QString Title, Subject, Author, Summary, Tags, Folder;
    QString ModifiedBy, ModifiedDate, CreatedBy, CreatedDate;
    QString AssociatedURL, AssociatedEMAIL;
    QString ForeColor = QStringLiteral("clWindowText");
    QString BackColor = QStringLiteral("clWindow");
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
// What an edit shows and writes besides the file's keys: the colours of
// the list row (as the list shows them), modified now by the login name;
// an item without a creation date gets now's date-time text.
void StampNoteEdit(TNoteRecord &note, const TListRow &row, const QString &loginName, const QDateTime &now);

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

// What the kinds built on the note (the idea) share with it: the value
// each note key stores, and a section built from values in a key order
// where the two marks below stand for the scrap count and the scrap keys.
// The body's lines come last.
extern const QString ScrapCountMark;
extern const QString ScrapKeysMark;
QHash<QString, QString> NoteKeyValues(const TNoteRecord &note);
TItemSection SectionInOrder(const TNoteRecord &note, const QStringList &order, const QHash<QString, QString> &values);
