/*
 * Changes the stored document on behalf of item commands and maps list rows to positions. The two
 * writers follow one path: take the file lock, then load, edit and save inside RetryOnChangedFile,
 * so an attempt works on what it has just read. Counting project tasks only reads and takes no
 * TFileLock here. The two row helpers work on lists in memory and return indexes, which hold only
 * while those lists keep their order.
 */
#include "views/uItemCommands.h"

#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uValueText.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

TStampChange MoveToTrash(const QString &path, const QStringList &ids, bool markModified,
                         const QString &loginName, const QDateTime &now)
{
    TFileLock lock(path);
    return RetryOnChangedFile([&] {
        TStampChange stamps;
        // Taken before the file is loaded and inside the lambda, so Before belongs to the same
        // attempt as After, which is read once the update is done.
        stamps.Before = FileStamp(path);
        TBigIniFile ini(path);
        StartDocumentWrite(ini, path);
        if (markModified) {
            ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
            ini.WriteString(Doc::Properties, Doc::ModifiedBy, loginName);
        }
        QStringList trash;
        ReadNumberedList(ini, Doc::Trash, trash);
        // Grows along with the list, so a repeated id is caught too: with A, B stored and B, C, C
        // given, the result is A, B, C, and only C gets the trash marks.
        QSet<QString> listed(trash.cbegin(), trash.cend());
        const QString when = DateTimeToText(now);
        for (const QString &id : ids)
            if (!listed.contains(id)) {
                listed.insert(id);
                trash.append(id);
                // Who moved it there, for a dialog still open on it elsewhere.
                if (IsItemEntry(id) && ini.SectionExists(id)) {
                    ini.WriteString(id, Doc::TrashedBy, SingleLine(loginName));
                    ini.WriteString(id, Doc::TrashedDate, when);
                }
            }
        WriteNumberedList(ini, Doc::Trash, trash);
        ini.UpdateFile();
        stamps.After = FileStamp(path);
        return stamps;
    });
}

int ProjectTaskCount(const QString &path, const QStringList &ids)
{
    const TBigIniFile ini(path);
    int count = 0;
    QStringList tasks;
    for (const QString &id : ids) {
        ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
        for (const QString &task : std::as_const(tasks))
            if (IsItemEntry(task) && ini.SectionExists(task))
                ++count;
    }
    return count;
}

void WriteDocumentPosition(const QString &path, const TWindowPlacement &placement)
{
    // A document deleted meanwhile is not brought back holding a placement.
    if (!QFileInfo(path).isFile())
        return;
    TFileLock lock(path);
    RetryOnChangedFile([&] {
        TBigIniFile ini(path);
        StartDocumentWrite(ini, path);
        ini.WriteInteger(Doc::Position, Doc::Top, placement.Top);
        ini.WriteInteger(Doc::Position, Doc::Left, placement.Left);
        ini.WriteInteger(Doc::Position, Doc::State, placement.Maximized ? 1 : 0);
        // A maximized window leaves the stored width and height untouched, so the last normal size
        // survives.
        if (!placement.Maximized) {
            if (placement.Width)
                ini.WriteInteger(Doc::Position, Doc::Width, *placement.Width);
            if (placement.Height)
                ini.WriteInteger(Doc::Position, Doc::Height, *placement.Height);
        }
        ini.UpdateFile();
    });
}

QList<int> MatchContentsRows(const QList<TListRow> &contents, const QList<TListRow> &results,
                             const QList<int> &resultRows)
{
    // Every contents row per id, in order; each match takes the next one.
    QHash<QString, QList<int>> byID;
    QHash<QString, qsizetype> taken;
    // Registers the wanted ids first; the pass over contents then collects rows for those alone,
    // and the lookups below find an entry for each id.
    for (int row : resultRows)
        byID.insert(results[row].ID(), {});
    for (qsizetype i = 0; i < contents.size(); ++i)
        if (auto it = byID.find(contents[i].ID()); it != byID.end())
            it->append(int(i));
    QList<int> matched;
    matched.reserve(resultRows.size());
    for (int row : resultRows) {
        const QString id = results[row].ID();
        const QList<int> &candidates = byID[id];
        // A reference, so the increment is kept per id: with id X at contents rows 2 and 5, the
        // first X in the results gives 2, the second 5, a third nothing.
        qsizetype &next = taken[id];
        if (next < candidates.size())
            matched.append(candidates[next++]);
    }
    return matched;
}

QList<int> CheckedRows(const QList<TListRow> &rows)
{
    QList<int> checked;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].Checked)
            checked.append(int(i));
    return checked;
}
