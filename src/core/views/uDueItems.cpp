/*
 * Finds the unfinished tasks and projects that are due in a set of documents and words the
 * reminders for them. TDueScan::Look reads changed documents through ReadDueItems, several at a
 * time, and takes the others from memory. It remembers dated items whatever their day and compares
 * with today only when building its result, so a new day needs no new reading.
 * TDueNotices::TakeNew reduces such a result to what has not been told that day, and DueNoticeText
 * and DueItemCaption turn it into text.
 */
#include "views/uDueItems.h"

#include "document/uDocumentLayout.h"
#include "document/uListRow.h"
#include "document/uValueText.h"
#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The keys a reminder needs from an item's section, found in one pass over
// its lines (the first line of a key counts, as for every read).
struct TDueKeys
{
    // These views own no text. They are used after ReadDueKeys has returned and its list of lines
    // is gone, so they depend on the text held by the TBigIniFile, which must outlive them
    // unchanged.
    std::string_view Type, Title, Complete, DueDate;
};

// The loop variable is unsigned because plain char may be signed, and then no byte would ever
// compare as 0x80 or more.
bool HasHighByte(std::string_view text)
{
    for (const unsigned char c : text)
        if (c >= 0x80)
            return true;
    return false;
}

// Key against an ASCII name: most keys differ in length and are passed by
// at once; a key with a non-ASCII byte may still fold to the name.
bool IsKey(std::string_view key, std::string_view name)
{
    // Different lengths rule out a match only for pure ASCII, where folding case keeps the length.
    // "Notes" against "Type" is dropped here, while a key with the same length still goes to
    // SameName.
    if (key.size() != name.size() && !HasHighByte(key))
        return false;
    return OrlimoIni::SameName(key, name);
}

bool ReadDueKeys(const TBigIniFile &ini, const QString &id, TDueKeys &keys)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines))
        return false;
    bool type = false, title = false, complete = false, due = false;
    // Stops as soon as all four keys are found, so the rest of a long section is not looked at.
    for (size_t i = 0; i < lines.size() && !(type && title && complete && due); ++i) {
        const std::string_view line = lines[i];
        std::string_view key;
        if (!OrlimoIni::LineKey(line, key))
            continue;
        // Skips the key and the separator after it: for "Title=Report" the key has 5 characters
        // and the value starts at position 6.
        const std::string_view value = line.substr(key.size() + 1);
        const auto take = [&](bool &seen, std::string_view name, std::string_view &into) {
            // The flag, not an empty view, tells that a key was met: a first line with an empty
            // value still wins over a later one.
            if (!seen && IsKey(key, name)) {
                seen = true;
                into = value;
            }
        };
        take(type, "Type", keys.Type);
        // Only tasks and projects are read further.
        if (type && keys.Type != "Task" && keys.Type != "Todo" && keys.Type != "Project")
            break;
        take(title, "Title", keys.Title);
        take(complete, "Complete", keys.Complete);
        take(due, "DueDate", keys.DueDate);
    }
    // True says only that the section exists. Keys that are missing, or not reached because of the
    // type, stay empty; the callers judge by the type's picture and by the due date.
    return true;
}

QString Text(std::string_view value)
{
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

bool IsComplete(const TDueKeys &keys)
{
    // A missing, empty or non-numeric value gives 0 and so means unfinished; any other number
    // means finished.
    return StrToIntDef(Text(keys.Complete), 0) != 0;
}

// An unfinished item with a readable due date; false for anything else.
bool ReadDated(const QString &id, const TDueKeys &keys, TDueItem &item)
{
    if (IsComplete(keys) || keys.DueDate.empty() || !TextToDate(Text(keys.DueDate), &item.Due))
        return false;
    item.ID = id;
    item.Title = Text(keys.Title);
    return true;
}

QString NoticeKey(const QString &path, const QString &id)
{
    // Keys() hands these strings out and the constructor takes them back, so a changed format
    // would make items already told count as new.
    return path + QLatin1Char('|') + id;
}

} // namespace

QList<TDueItem> ReadDueItems(const QString &path)
{
    QList<TDueItem> items;
    const TBigIniFile ini(path);
    if (!WhyNotADocument(ini).isEmpty())
        return items;
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    for (const QString &id : std::as_const(content)) {
        TDueKeys keys;
        if (!IsItemEntry(id) || !ReadDueKeys(ini, id, keys))
            continue;
        const int picture = KindOfType(Text(keys.Type)).Picture;
        if (picture == picTask) {
            TDueItem item;
            if (ReadDated(id, keys, item))
                items.append(item);
        } else if (picture == picProject) {
            // The tasks of a finished project are not reminded of.
            if (IsComplete(keys))
                continue;
            // A project without a readable due date is not listed itself, but its tasks are still
            // examined below.
            TDueItem project;
            if (ReadDated(id, keys, project)) {
                project.IsProject = true;
                items.append(project);
            }
            QStringList tasks;
            ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
            for (const QString &taskID : std::as_const(tasks)) {
                TDueKeys taskKeys;
                TDueItem task;
                // The order of the tests matters: ReadDated works on the keys that ReadDueKeys has
                // just filled. Only the project's direct tasks are read; lists inside those tasks
                // are not followed.
                if (!IsItemEntry(taskID) || !ReadDueKeys(ini, taskID, taskKeys) || !ReadDated(taskID, taskKeys, task))
                    continue;
                task.ProjectID = id;
                task.ProjectTitle = Text(keys.Title);
                items.append(task);
            }
        }
    }
    return items;
}

QList<TDueDocument> TDueScan::Look(const QStringList &paths, const QDate &today)
{
    // Each document once: as known while its stamp is the one held, else
    // to be read.
    QStringList order, stale;
    QHash<QString, TKnown> known;
    for (const QString &path : paths) {
        if (known.contains(path))
            continue; // listed twice
        // Taken before the document is read, so a change during the reading leaves an outdated
        // stamp and the next look reads the file again.
        const TFileStamp stamp = FileStamp(path);
        if (stamp.IsNone() || !QFileInfo(path).isFile())
            continue;
        order << path;
        const auto held = FKnown.constFind(path);
        const bool same = held != FKnown.cend() && held->Stamp == stamp;
        // A known entry is taken over with its error text, so an unreadable document is not tried
        // again until its stamp changes. A new entry has only its stamp for now; the threads below
        // fill in the rest.
        known.insert(path, same ? *held : TKnown{stamp, {}, {}});
        if (!same)
            stale << path;
    }
    // Taken once the table is complete: no later insert moves an entry.
    QList<std::pair<QString, TKnown *>> toRead;
    for (const QString &path : std::as_const(stale))
        toRead.append({path, &known[path]});
    FLastReads = int(toRead.size());

    // The documents are read side by side: each is a whole file to parse.
    std::atomic<qsizetype> next{0};
    const auto read = [&] {
        // The atomic counter gives each index to exactly one thread, and every index has its own
        // entry, so the entries need no lock.
        for (qsizetype i = next++; i < toRead.size(); i = next++) {
            auto &[path, entry] = toRead[i];
            // An exception that leaves a std::thread's function ends the whole program, so a
            // failed read becomes the entry's error text.
            try {
                entry->Items = ReadDueItems(path);
            } catch (const EInOutError &e) {
                entry->Error = e.Reason();
            } catch (const std::bad_alloc &) {
                entry->Error = QCoreApplication::translate("Reminders", "not enough memory to read it");
            }
        }
    };
    // The calling thread reads too, hence one helper fewer than cores and than documents, and at
    // most 3. With 8 cores and 10 documents that gives 3 helpers, 4 readers in all; with nothing
    // to read the value is -1, which the loop raises to 0.
    const int helpers = int(std::min<qsizetype>(std::max(1, QThread::idealThreadCount()) - 1, toRead.size() - 1));
    std::vector<std::thread> threads;
    for (int t = 0; t < std::max(0, std::min(helpers, 3)); ++t)
        threads.emplace_back(read);
    read();
    // The entries may be looked at only after every helper has finished.
    for (std::thread &thread : threads)
        thread.join();

    QList<TDueDocument> result;
    for (const QString &path : std::as_const(order)) {
        const TKnown &entry = *known.constFind(path);
        TDueDocument document{path, {}, entry.Error};
        for (const TDueItem &item : entry.Items)
            if (item.Due <= today)
                document.Items.append(item);
        if (!document.Items.isEmpty() || !document.Error.isEmpty())
            result.append(document);
    }
    // Documents no longer recent are forgotten.
    FKnown = std::move(known);
    return result;
}

TDueNotices::TDueNotices(const QDate &day, const QStringList &keys) : FDay(day), FTold(keys.cbegin(), keys.cend()) {}

QList<TDueDocument> TDueNotices::TakeNew(const QList<TDueDocument> &due, const QDate &today)
{
    // Any other day empties the set, so keys restored from an earlier day do not suppress today's
    // reminders.
    if (FDay != today) {
        FDay = today;
        FTold.clear();
    }
    QList<TDueDocument> fresh;
    for (const TDueDocument &document : due) {
        // The error text is not carried over, and a document without new items is left out, so one
        // that could not be read gives no notice.
        TDueDocument untold{document.Path, {}, {}};
        for (const TDueItem &item : document.Items) {
            const QString key = NoticeKey(document.Path, item.ID);
            if (FTold.contains(key))
                continue;
            // An item counts as told once it is returned; a second call on the same day does not
            // give it again.
            FTold.insert(key);
            untold.Items.append(item);
        }
        if (!untold.Items.isEmpty())
            fresh.append(untold);
    }
    return fresh;
}

QStringList TDueNotices::Keys() const
{
    // A QSet has no fixed order; sorting makes equal sets give equal lists.
    QStringList keys(FTold.cbegin(), FTold.cend());
    keys.sort();
    return keys;
}

QString DueNoticeText(const TDueDocument &document)
{
    qsizetype projects = 0;
    for (const TDueItem &item : document.Items)
        projects += item.IsProject ? 1 : 0;
    const qsizetype tasks = document.Items.size() - projects;
    // The texts arrive as variables, so the callers mark the literals with QT_TRANSLATE_NOOP for
    // the translation tools to find. Only a count of exactly 1 takes the singular.
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return QCoreApplication::translate("Reminders", n == 1 ? one : many).arg(n);
    };
    QStringList parts;
    if (projects)
        parts << count(projects, QT_TRANSLATE_NOOP("Reminders", "%1 project"),
                       QT_TRANSLATE_NOOP("Reminders", "%1 projects"));
    if (tasks)
        parts << count(tasks, QT_TRANSLATE_NOOP("Reminders", "%1 task"), QT_TRANSLATE_NOOP("Reminders", "%1 tasks"));
    // Both texts go into one arg call, which replaces the markers in a single pass; with chained
    // calls a "%2" in the first text would be taken for a marker.
    return QCoreApplication::translate("Reminders", "%1 due in %2")
        .arg(parts.join(QCoreApplication::translate("Reminders", " and ")), QFileInfo(document.Path).fileName());
}

QString DueItemCaption(const TDueItem &item)
{
    if (item.ProjectID.isEmpty())
        return item.Title;
    return QCoreApplication::translate("Reminders", "%1: %2").arg(item.ProjectTitle, item.Title);
}
