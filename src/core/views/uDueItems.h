// Due reminders: which unfinished tasks and projects of the recent
// documents are due by today, and which of them the user has not been told
// about yet today. Reading only: no document is written, no user recorded,
// no backup made.
#pragma once

#include "document/uFileStamp.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// An unfinished task or project with a due date. A task a project owns
// (listed by the project, not by "Content") carries its project.
struct TDueItem
{
    QString ID;
    QString Title;
    QDate Due;
    bool IsProject = false;
    QString ProjectID, ProjectTitle; // set for a project's own task

    // The id the editor window lists: the project for its own tasks.
    QString ListedID() const { return ProjectID.isEmpty() ? ID : ProjectID; }
};

// The unfinished tasks and projects with a readable due date that a
// document lists in "Content", and the unfinished tasks of those projects
// that are not complete themselves, in "Content" order (a project's tasks
// right after it). Throws EInOutError when the file cannot be read; a file
// that is not a document gives none.
QList<TDueItem> ReadDueItems(const QString &path);

// What is due in one document by a day.
struct TDueDocument
{
    QString Path;
    QList<TDueItem> Items; // due on or before the day
    QString Error;         // why the document could not be read, if so
};

// Remembers each document's items by its stamp, so a later look reads only
// the documents that changed. One look at a time; it may run off the
// window's thread.
class TDueScan
{
public:
    // The documents in the order given, each with what is due by today;
    // documents that are missing or due nothing are left out.
    QList<TDueDocument> Look(const QStringList &paths, const QDate &today);
    // How many documents the last look read (for the benchmark and tests).
    int LastReads() const { return FLastReads; }

private:
    struct TKnown
    {
        TFileStamp Stamp;
        QList<TDueItem> Items; // every dated one: the day moves on
        QString Error;
    };
    QHash<QString, TKnown> FKnown;
    int FLastReads = 0;
};

// The items the user has been told about on one day, so each is told once
// a day. Keys are the document's path and the item's id.
class TDueNotices
{
public:
    TDueNotices() = default;
    TDueNotices(const QDate &day, const QStringList &keys);

    // The documents' items not told about yet on today (forgetting other
    // days), each marked as told now.
    QList<TDueDocument> TakeNew(const QList<TDueDocument> &due, const QDate &today);

    QDate Day() const { return FDay; }
    QStringList Keys() const;

private:
    QDate FDay;
    QSet<QString> FTold;
};

// "3 tasks due in Work.Orlimo", "1 project and 2 tasks due in Work.Orlimo".
QString DueNoticeText(const TDueDocument &document);
// The entry for an item in a menu: "Title", "Project: Task" for a
// project's own task.
QString DueItemCaption(const TDueItem &item);
