// A document's own properties: what the properties dialog shows and edits,
// how they are read from the document file and written back on OK, and the
// category list both category boxes offer.
#pragma once

#include "document/uFileStamp.h"
#include "document/uListRow.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct TDocumentProperties
{
    QString Title;
    QString Author;
    QString Summary;
    QString Category;
    QString SubCategory;
    QString CreatedBy;
    QString CreatedDate;  // date-time text as stored
    // What the "Admin" page shows as the last change: who changes it now and
    // when, never the stored values. The writer stamps its own.
    QString ModifiedBy;
    QString ModifiedDate;
    QString DisplayNote;  // id of the note shown when the document is opened; empty for none
    QStringList Notes;    // lines of the free notes
    QStringList Users;    // everyone who loaded or saved the document
};

// The properties of the document at path. Keys the file lacks give: the file
// name without folder and extension as title, defaultAuthor as author,
// loginName and now as creator and creation date, empty text otherwise.
// Throws EInOutError when the file cannot be read.
TDocumentProperties ReadDocumentProperties(const QString &path, const QString &defaultAuthor,
                                           const QString &loginName, const QDateTime &now);

// OK of the dialog, under the document's lock: the edited "Properties" keys,
// "ModifiedDate"/"ModifiedBy" as now and loginName, "DisplayNote" and the
// notes as "Properties_Notes". "CreatedBy", "CreatedDate" and "Users" stay as
// the file holds them. Throws EInOutError when the file is gone (it is not
// made anew holding only properties) or cannot be written.
TStampChange WriteDocumentProperties(const QString &path, const TDocumentProperties &properties,
                                     const QString &loginName, const QDateTime &now);

// The lines a multi-line text holds (none for empty text), and back.
QStringList TextLines(const QString &text);
QString LinesText(const QStringList &lines);

// A note the document may show when it is opened.
struct TNoteChoice
{
    QString Title;
    QString ID;
};
// The notes among rows, in list order; titles may repeat.
QList<TNoteChoice> NoteChoices(const QList<TListRow> &rows);

// The category list of the configuration file at configPath.
QStringList ReadCategoryHistory(const QString &configPath);
// Adds category and then subCategory to that list, each only when it is not
// empty and not listed yet (ignoring case); names already listed stay as they
// are. One locked write of the configuration file; throws EInOutError when it
// cannot be written.
void AddCategoriesToHistory(const QString &configPath, const QString &category, const QString &subCategory);

// The users as the properties dialog lists them: ignoring case, users who
// differ only in case in the order the document lists them.
QStringList SortedUsers(QStringList users);
