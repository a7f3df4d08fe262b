// A task (a to-do) as its section stores it: the header fields, priority,
// three dates, progress, completion, hourly charge, efforts, sub-tasks,
// associated files and notes.
#pragma once

#include "items/uEffort.h"
#include "items/uItemHeader.h"
#include "items/uItemRow.h"
#include "items/uTaskParts.h"

// What a task and a project both keep: the fields of the task pages
// (General, Dates, Priority and Progress, Billing, Notes, Style, Admin).
struct TTaskFields : TItemHeader
{
    QString Priority = QStringLiteral("Medium");
    QString DueDate, StartDate, CompleteDate; // date text
    int Progress = 0;                          // per cent
    // As stored (decimal text of the locale that wrote it), so that a
    // charge the user leaves alone is written back unchanged.
    QString HourlyCost = QStringLiteral("1");
    bool Complete = false;
    QList<TEffort> Efforts;
    QStringList Lines; // the notes
};

struct TTaskRecord : TTaskFields
{
    QList<TSubTask> SubTasks;
    QStringList Files; // full paths
};

// The task fields as stored, with the editor's defaults ("Medium", dates
// today, progress 0, hourly charge 1, not complete).
void ReadTaskFields(const TBigIniFile &ini, const QString &id, const QString &loginName, const QDateTime &now,
                    TTaskFields &fields);
// A new task or project as its dialog proposes it: the header proposed
// (title prefix and date-time, the default author), the three dates today.
void ProposeTaskFields(TTaskFields &fields, const QString &titlePrefix, const QString &defaultAuthor,
                       const QString &loginName, const QDateTime &now);
// The task fields' keys and values beside the header's; the efforts and
// the notes are written at the marks TaskFieldMarks names.
QHash<QString, QString> TaskFieldValues(const TTaskFields &fields);
// Writes the efforts' count, the efforts or the notes when mark is one of
// theirs in a key order; false for any other mark.
bool SetTaskFieldsAt(TItemSection &section, const QString &mark, const TTaskFields &fields);
// The row fields a task and a project share: the header's, the priority,
// the notes as body, ticked when complete; the kind adds caption and picture.
TItemRowFields TaskFieldsRowFields(const TTaskFields &fields);
struct TTaskFieldMarks
{
    QString EffortCount, Efforts, Lines;
};
const TTaskFieldMarks &TaskFieldMarks();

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
