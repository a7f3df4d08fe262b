#include "views/uTrash.h"

#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "storage/uFileLock.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <unordered_set>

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
        // Items no list names are looked for only when asked about.
        if (std::any_of(ids.cbegin(), ids.cend(), [&trashed](const QString &id) { return !trashed.contains(id); }))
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
    // Sections are matched as the engine finds them (ignoring case), one
    // lookup per listed id; only a project's own task list is read whole.
    const TSectionList &sections = ini.Sections();
    std::unordered_set<const OrlimoIni::TSection *> listed;
    auto list = [&](const QStringList &ids) {
        for (const QString &id : ids) {
            const QByteArray utf8 = id.toUtf8();
            if (const OrlimoIni::TSection *s = sections.Find(std::string_view(utf8.constData(), size_t(utf8.size()))))
                listed.insert(s);
        }
    };
    QStringList ids;
    ReadNumberedList(ini, Doc::Content, ids);
    list(ids);
    ReadNumberedList(ini, Doc::Trash, ids);
    list(ids);
    const QByteArray tasksCount = (Doc::ProjectTasks + QStringLiteral("Count")).toUtf8();
    const std::string_view countKey(tasksCount.constData(), size_t(tasksCount.size()));
    std::vector<const OrlimoIni::TSection *> items;
    sections.ForEach([&](const OrlimoIni::TSection &s) {
        if (s.Name.size() < 2 || s.Name.front() != '{' || s.Name.back() != '}')
            return;
        items.push_back(&s);
        for (const std::string_view line : s.Lines()) {
            std::string_view key;
            if (OrlimoIni::LineKey(line, key) && OrlimoIni::SameName(key, countKey)) {
                ReadLineList(&ini, QString::fromUtf8(s.Name.data(), qsizetype(s.Name.size())), Doc::ProjectTasks, &ids);
                list(ids);
                break;
            }
        }
    });
    QStringList unlisted;
    for (const OrlimoIni::TSection *s : items)
        if (!listed.count(s))
            unlisted.append(QString::fromUtf8(s->Name.data(), qsizetype(s->Name.size())));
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
            if (!tasks.isEmpty() || ini.ReadString(id, Doc::Type, QString()) == QLatin1String("Project"))
                erased.insert(id.toLower());
            for (const QString &task : std::as_const(tasks))
                if (!task.isEmpty())
                    ini.EraseSection(task);
            ini.EraseSection(id);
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
