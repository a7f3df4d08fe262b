#include "views/uTrash.h"

#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "storage/uFileLock.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

namespace {

const QString DefaultType = QStringLiteral("Note");

// One locked read-modify-write: change acts on the ids of `ids` that the
// file still holds in "Trash", then the merged trash list is written and
// the file written once.
void ChangeTrash(const QString &path, const QStringList &ids, const TTrashRows &rows,
                 const std::function<void(TBigIniFile &, const QStringList &)> &change)
{
    TFileLock lock(path);
    // A document deleted or moved away meanwhile is not brought back
    // holding nothing but a trash list.
    if (!QFileInfo(path).isFile())
        throw EInOutError(path, QCoreApplication::translate("TTrash", "the file does not exist"));
    RetryOnChangedFile([&] {
        TBigIniFile ini(path);
        StartDocumentWrite(ini, path);
        QStringList fileTrash;
        ReadNumberedList(ini, Doc::Trash, fileTrash);
        QSet<QString> trashed(fileTrash.cbegin(), fileTrash.cend());
        if (!ids.isEmpty())
            for (const QString &id : UnlistedItems(ini))
                trashed.insert(id);
        QStringList acted;
        QSet<QString> done;
        for (const QString &id : ids)
            if (trashed.contains(id) && !done.contains(id)) {
                acted.append(id);
                done.insert(id);
            }
        if (change)
            change(ini, acted);
        WriteNumberedList(ini, Doc::Trash, MergeTrashList(fileTrash, rows, done));
        ini.UpdateFile();
    });
}

} // namespace

namespace {

TTrashEntry EntryOf(const TBigIniFile &ini, const QString &id, bool unlisted)
{
    TTrashEntry entry;
    entry.ID = id;
    entry.Type = ini.ReadString(id, Doc::Type, DefaultType);
    entry.Title = ini.ReadString(id, Doc::Title, QString());
    entry.Author = ini.ReadString(id, Doc::Author, QString());
    entry.Summary = ini.ReadString(id, Doc::Summary, QString());
    entry.Unlisted = unlisted;
    QStringList tasks;
    ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
    for (const QString &task : std::as_const(tasks))
        if (!task.isEmpty() && ini.SectionExists(task))
            ++entry.Tasks;
    return entry;
}

} // namespace

QStringList UnlistedItems(const TBigIniFile &ini)
{
    QSet<QString> listed;
    auto list = [&](const QStringList &ids) {
        for (const QString &id : ids)
            listed.insert(id.toLower());
    };
    QStringList ids;
    ReadNumberedList(ini, Doc::Content, ids);
    list(ids);
    ReadNumberedList(ini, Doc::Trash, ids);
    list(ids);
    const QStringList sections = ini.Sections().Names();
    const QString tasksCount = Doc::ProjectTasks + QStringLiteral("Count");
    QByteArray count;
    for (const QString &name : sections)
        if (IsItemEntry(name) && ini.ReadBytes(name, tasksCount, count)) {
            ReadLineList(&ini, name, Doc::ProjectTasks, &ids);
            list(ids);
        }
    QStringList unlisted;
    for (const QString &name : sections)
        if (IsItemEntry(name) && name.startsWith(QLatin1Char('{')) && !listed.contains(name.toLower()))
            unlisted.append(name);
    return unlisted;
}

QList<TTrashEntry> ReadTrashEntries(const QString &path)
{
    QList<TTrashEntry> entries;
    if (!QFileInfo::exists(path))
        return entries;
    const TBigIniFile ini(path);
    QStringList ids;
    ReadNumberedList(ini, Doc::Trash, ids);
    entries.reserve(ids.size());
    QSet<QString> listed;
    for (const QString &id : std::as_const(ids)) {
        // An id listed twice is one item: one row.
        if (listed.contains(id))
            continue;
        listed.insert(id);
        entries.append(EntryOf(ini, id, false));
    }
    for (const QString &id : UnlistedItems(ini))
        entries.append(EntryOf(ini, id, true));
    return entries;
}

QStringList MergeTrashList(const QStringList &fileTrash, const TTrashRows &rows, const QSet<QString> &done)
{
    const QSet<QString> trashed(fileTrash.cbegin(), fileTrash.cend());
    QStringList merged;
    merged.reserve(fileTrash.size());
    // Each id once, however often the list or the rows held it.
    QSet<QString> taken = done;
    auto take = [&](const QString &id) {
        if (taken.contains(id))
            return;
        taken.insert(id);
        merged.append(id);
    };
    for (const QString &id : rows.Remaining)
        if (trashed.contains(id))
            take(id);
    for (const QString &id : fileTrash)
        if (!rows.Listed.contains(id))
            take(id);
    return merged;
}

void RestoreFromTrash(const QString &path, const QStringList &ids, const TTrashRows &rows)
{
    ChangeTrash(path, ids, rows, [](TBigIniFile &ini, const QStringList &acted) {
        QStringList content;
        ReadNumberedList(ini, Doc::Content, content);
        // An id the index already holds (written there by some other
        // program) would show twice.
        const QSet<QString> present(content.cbegin(), content.cend());
        for (const QString &id : acted) {
            if (!present.contains(id))
                content.append(id);
            if (ini.SectionExists(id)) {
                ini.DeleteKey(id, Doc::TrashedBy);
                ini.DeleteKey(id, Doc::TrashedDate);
            }
        }
        WriteNumberedList(ini, Doc::Content, content);
    });
}

void RemoveFromTrash(const QString &path, const QStringList &ids, const TTrashRows &rows)
{
    ChangeTrash(path, ids, rows, [](TBigIniFile &ini, const QStringList &acted) {
        // An item the index lists is in use (restored elsewhere, or listed
        // in both by an older version): only its trash entry goes.
        QStringList content;
        ReadNumberedList(ini, Doc::Content, content);
        const QSet<QString> listed(content.cbegin(), content.cend());
        QStringList tasks;
        QSet<QString> erased;
        for (const QString &id : acted) {
            if (listed.contains(id))
                continue;
            ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
            for (const QString &task : std::as_const(tasks))
                if (!task.isEmpty())
                    ini.EraseSection(task);
            ini.EraseSection(id);
            erased.insert(id.toLower());
        }
        // An idea keeps no link to a project that is gone (as when a new
        // project is discarded).
        if (erased.isEmpty())
            return;
        for (const QString &name : ini.Sections().Names())
            if (IsItemEntry(name)) {
                const QString project = ini.ReadString(name, QStringLiteral("Project"), QString());
                if (!project.isEmpty() && erased.contains(project.toLower()))
                    ini.WriteString(name, QStringLiteral("Project"), QString());
            }
    });
}

void StoreTrashList(const QString &path, const TTrashRows &rows)
{
    ChangeTrash(path, {}, rows, nullptr);
}
