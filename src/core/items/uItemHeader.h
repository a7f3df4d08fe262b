// The fields every kind of item keeps (title, subject, author, summary,
// tags, folder, who made and changed it and when, its colours): read with
// the defaults the editors show, proposed for a new item, stamped by an
// edit, and turned into the values its section stores.
#pragma once

#include "storage/uBigIni.h"
#include "items/uItemWrite.h"
#include "document/uListRow.h"

#include <QDateTime>
#include <QHash>

#include <functional>

struct TItemHeader
{
    QString ID;
    QString Title, Subject, Author, Summary, Tags, Folder;
    QString ModifiedBy, ModifiedDate, CreatedBy, CreatedDate;
    QString ForeColor = QStringLiteral("clWindowText");
    QString BackColor = QStringLiteral("clWindow");
};

// Author and creator default to the reader's login name, the folder to
// "Default". The colours stay those of the header given (the editors take
// them from the list row, not from the file).
void ReadItemHeader(const TBigIniFile &ini, const QString &id, const QString &loginName, TItemHeader &header);

// A new item as an editor's add proposes it: the title prefix ("Note - ")
// and the date-time, the default author, created today (date text) by the
// login name, modified now.
void ProposeItemHeader(TItemHeader &header, const QString &titlePrefix, const QString &defaultAuthor,
                       const QString &loginName, const QDateTime &now);

// What an edit shows and writes besides the file's keys: the colours of
// the list row (as the list shows them), modified now by the login name;
// an item without a creation date gets now's date-time text.
void StampItemEdit(TItemHeader &header, const TListRow &row, const QString &loginName, const QDateTime &now);

// The value each header key stores: tags in upper case, "Default" for an
// empty folder.
QHash<QString, QString> HeaderKeyValues(const TItemHeader &header);

// The key order of each way a kind is written.
struct TKeyOrders
{
    QStringList EditorAdd, EditorEdit, TrayAdd;
    const QStringList &Of(TWritePath path) const;
};
// order with key put where the key neighbour stands (offset 0: before
// it, 1: after it): the keys only the tray writes.
QStringList WithKeyAt(QStringList order, const QString &key, const QString &neighbour, int offset);

// The list row's fields the header gives (title, subject, author,
// summary, tags, folder, id, colours); the kind adds its caption, picture,
// priority, body and tick.
struct TItemRowFields;
TItemRowFields HeaderRowFields(const TItemHeader &header);

// A section built from values in a key order. A key the values do not hold
// is handed to family (a kind's key family: its scraps, its entries), which
// sets what it stands for.
TItemSection SectionInOrder(const QString &id, const QStringList &order, const QHash<QString, QString> &values,
                            const std::function<void(TItemSection &, const QString &mark)> &family = {});
