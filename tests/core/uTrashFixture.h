// The trash fixture (tests/data/trash.Orlimo) and what the trash tests read
// back from a copy of it. Items 1 and 2 are in "Content"; 11 (a project with
// tasks 21 and 22), 12 (no "Type"), 13, 14 (no section) and 15 in "Trash".
#pragma once

#include "storage/uBigIni.h"

#include <QList>
#include <QStringList>

inline QString ID(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(n, 2, 10, QLatin1Char('0'));
}

inline QStringList IDs(const QList<int> &numbers)
{
    QStringList ids;
    for (int n : numbers)
        ids << ID(n);
    return ids;
}

inline QStringList ListOf(const QString &path, const QString &section)
{
    TBigIniFile ini(path);
    QStringList list;
    ReadNumberedList(ini, section, list);
    return list;
}

// Every item section of the fixture.
inline const QList<int> AllSections{1, 2, 11, 12, 13, 15, 21, 22};

// Which of them the file still holds.
inline QList<int> SectionsOf(const QString &path)
{
    TBigIniFile ini(path);
    QList<int> found;
    for (int n : AllSections)
        if (ini.SectionExists(ID(n)))
            found << n;
    return found;
}
