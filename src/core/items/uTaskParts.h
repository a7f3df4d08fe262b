// What only a task keeps beside its efforts: its sub-tasks (the "SubItem"
// key family) and its associated files (the "File" key family).
#pragma once

#include "items/uKeyFamily.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TSubTask
{
    QString Title, Author, Subject;
    QString Date; // date text
    QString Summary;
    bool Done = false;

    bool operator==(const TSubTask &) const = default;
};

// "SubItemCount" and, for i from 0, title, author, subject, date, summary
// and tick, written in that order. Stored files cross three of the names:
// the author is kept under "SubItemDate", the subject under "SubItemAuthor"
// and the date under "SubItemSubject"; the table holds it once for every
// reader and writer.
const TKeyFamily<TSubTask> &SubTaskFamily();

// "FilesCount" and "File"i: full paths.
const TKeyFamily<QString> &TaskFileFamily();
