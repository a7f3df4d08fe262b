// A project as its section stores it: the task fields (without sub-tasks
// and files), its own efforts, the ids of its tasks ("ProjectTasks") and
// its scraps. Its tasks are ordinary task sections that "Content" does not
// list; its related ideas name it in their "Project".
#pragma once

#include "items/uScraps.h"
#include "items/uTaskRecord.h"

struct TProjectRecord : TTaskFields
{
    QStringList ProjectTasks; // task ids, in the order the project lists them
    QList<TScrap> Scraps;
};

// The stored project with a task's defaults.
TProjectRecord ReadProjectRecord(const TBigIniFile &ini, const QString &id, const QString &loginName,
                                 const QDateTime &now);
// A new project: title "Project - " and the date-time, dates today,
// created now (date-time text) by the login name.
TProjectRecord NewProjectRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now);

// The section a project is written as: "Title" to "Progress" as a task,
// "HourlyCost", who changed and made it and when, the colours, the
// efforts, "ProjectTasks", the notes, "Complete", the scraps. The editor's
// paths store an empty folder as "Default", the tray's add stores it empty.
TItemSection ProjectSection(const TProjectRecord &project, TWritePath path);
// The row: caption "Project", no flag, cells as a task's, ticked when
// complete.
TListRow ProjectRow(const TProjectRecord &project);

// The task ids a project's OK stores: the dialog's list in its order, then
// the ids the file lists that another writer added meanwhile (in the file's
// order), without those the dialog removed, without an id twice and
// without ids whose section is gone.
QStringList MergeProjectTasks(const QStringList &dialog, const QStringList &filed, const QStringList &removed,
                              const std::function<bool(const QString &)> &exists);

// A related idea as the project's "Related Ideas" page lists it.
struct TRelatedIdea
{
    QString ID, Title, Author, Subject, Summary, Tags;
    QString ForeColor, BackColor; // as stored; empty when missing
};
// The ideas "Content" lists whose "Project" is projectID, in "Content"
// order, found in one pass; a missing author reads as authorDefault.
QList<TRelatedIdea> ReadRelatedIdeas(const TBigIniFile &ini, const QString &projectID, const QString &authorDefault);

// The rows of the project's tasks that have a section, in list order.
QList<TListRow> ReadProjectTaskRows(const TBigIniFile &ini, const QStringList &taskIDs, const QString &loginName);
// The efforts each of the tasks stores (for the project's totals).
QList<QList<TEffort>> ReadTaskEfforts(const TBigIniFile &ini, const QStringList &taskIDs, const QString &loginName);

// The touches of a task added to or deleted from a stored project: the
// project's "ProjectTasks" gains or loses the id (nothing when the project
// has no section yet); a deleted task's section is erased.
QList<TSectionTouch> TaskAddedTouches(const QString &projectID, const QString &taskID);
QList<TSectionTouch> TaskDeletedTouches(const QString &projectID, const QString &taskID);
// The project's OK: each listed task's tick as its "Complete".
QList<TSectionTouch> TaskTickTouches(const QList<std::pair<QString, bool>> &ticks);
// Cancel of a project never stored: the tasks it created erased, and
// "Project" cleared in the ideas it preset that still name it.
QList<TSectionTouch> DiscardProjectTouches(const QString &projectID, const QStringList &createdTasks,
                                           const QStringList &presetIdeas);
