// A task (a to-do) as its section stores it: the header fields, priority,
// three dates, progress, completion, hourly charge, efforts, sub-tasks,
// associated files and notes.
#pragma once

#include "items/uEffort.h"
#include "items/uItemHeader.h"

struct TSubTask
{
    QString Title, Author, Subject;
    QString Date; // date text
    QString Summary;
    bool Done = false;

    bool operator==(const TSubTask &) const = default;
};

// The stored names of a sub-task's fields. Stored files cross three of
// them: the author is kept under "SubItemDate", the subject under
// "SubItemAuthor" and the date under "SubItemSubject"; every reader and
// writer goes through this one table.
struct TSubTaskKeys
{
    QString Title, Author, Subject, Date, Summary, Done;
};
const TSubTaskKeys &SubTaskKeys();

struct TTaskRecord : TItemHeader
{
    QString Priority = QStringLiteral("Medium");
    QString DueDate, StartDate, CompleteDate; // date text
    int Progress = 0;                          // per cent
    // As stored (decimal text of the locale that wrote it), so that a
    // charge the user leaves alone is written back unchanged.
    QString HourlyCost = QStringLiteral("1");
    bool Complete = false;
    QList<TEffort> Efforts;
    QList<TSubTask> SubTasks;
    QStringList Files; // full paths
    QStringList Lines; // the notes
};

// The stored task with the editor's defaults ("Medium", dates today,
// progress 0, hourly charge 1, not complete; families bounded by the lines
// the section holds).
TTaskRecord ReadTaskRecord(const TBigIniFile &ini, const QString &id, const QString &loginName, const QDateTime &now);
// A new task as the path proposes it: title "To-do - " (the tray: "To-Do
// - ") and the date-time, dates today, created now (the tray: today's date
// text).
TTaskRecord NewTaskRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now,
                          TWritePath path);

// The section a task is written as, keys in the order of the path; "Type"
// is always "Task". The tray's add also stores "StateIndex" -1.
TItemSection TaskSection(const TTaskRecord &task, TWritePath path);
// The row: caption "Task", no flag, ticked when complete.
TListRow TaskRow(const TTaskRecord &task);
