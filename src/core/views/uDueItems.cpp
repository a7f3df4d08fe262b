#include "views/uDueItems.h"

#include "document/uDocumentLayout.h"
#include "document/uListRow.h"
#include "document/uValueText.h"
#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// An unfinished item with a readable due date; false for anything else.
bool ReadDated(const TBigIniFile &ini, const QString &id, TDueItem &item)
{
    if (ini.ReadBool(id, Doc::Complete, false))
        return false;
    const QString due = ini.ReadString(id, Doc::DueDate, QString());
    if (due.isEmpty() || !TextToDate(due, &item.Due))
        return false;
    item.ID = id;
    item.Title = ini.ReadString(id, Doc::Title, QString());
    return true;
}

QString NoticeKey(const QString &path, const QString &id)
{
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
        if (!IsItemEntry(id) || !ini.SectionExists(id))
            continue;
        const int picture = KindOfType(ini.ReadString(id, Doc::Type, QString())).Picture;
        if (picture == picTask) {
            TDueItem item;
            if (ReadDated(ini, id, item))
                items.append(item);
        } else if (picture == picProject) {
            // The tasks of a finished project are not reminded of.
            if (ini.ReadBool(id, Doc::Complete, false))
                continue;
            const QString projectTitle = ini.ReadString(id, Doc::Title, QString());
            TDueItem project;
            if (ReadDated(ini, id, project)) {
                project.IsProject = true;
                items.append(project);
            }
            QStringList tasks;
            ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
            for (const QString &taskID : std::as_const(tasks)) {
                TDueItem task;
                if (!IsItemEntry(taskID) || !ini.SectionExists(taskID) || !ReadDated(ini, taskID, task))
                    continue;
                task.ProjectID = id;
                task.ProjectTitle = projectTitle;
                items.append(task);
            }
        }
    }
    return items;
}

QList<TDueDocument> TDueScan::Look(const QStringList &paths, const QDate &today)
{
    FLastReads = 0;
    QHash<QString, TKnown> known;
    QList<TDueDocument> result;
    for (const QString &path : paths) {
        if (known.contains(path))
            continue; // listed twice
        const TFileStamp stamp = FileStamp(path);
        if (stamp.IsNone() || !QFileInfo(path).isFile())
            continue;
        TKnown entry;
        const auto held = FKnown.constFind(path);
        if (held != FKnown.cend() && held->Stamp == stamp) {
            entry = *held;
        } else {
            ++FLastReads;
            entry.Stamp = stamp;
            try {
                entry.Items = ReadDueItems(path);
            } catch (const EInOutError &e) {
                entry.Error = e.Reason();
            }
        }
        TDueDocument document{path, {}, entry.Error};
        for (const TDueItem &item : std::as_const(entry.Items))
            if (item.Due <= today)
                document.Items.append(item);
        if (!document.Items.isEmpty() || !document.Error.isEmpty())
            result.append(document);
        known.insert(path, std::move(entry));
    }
    // Documents no longer recent are forgotten.
    FKnown = std::move(known);
    return result;
}

TDueNotices::TDueNotices(const QDate &day, const QStringList &keys) : FDay(day), FTold(keys.cbegin(), keys.cend()) {}

QList<TDueDocument> TDueNotices::TakeNew(const QList<TDueDocument> &due, const QDate &today)
{
    if (FDay != today) {
        FDay = today;
        FTold.clear();
    }
    QList<TDueDocument> fresh;
    for (const TDueDocument &document : due) {
        TDueDocument untold{document.Path, {}, {}};
        for (const TDueItem &item : document.Items) {
            const QString key = NoticeKey(document.Path, item.ID);
            if (FTold.contains(key))
                continue;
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
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return QCoreApplication::translate("Reminders", n == 1 ? one : many).arg(n);
    };
    QStringList parts;
    if (projects)
        parts << count(projects, "%1 project", "%1 projects");
    if (tasks)
        parts << count(tasks, "%1 task", "%1 tasks");
    return QCoreApplication::translate("Reminders", "%1 due in %2")
        .arg(parts.join(QCoreApplication::translate("Reminders", " and ")), QFileInfo(document.Path).fileName());
}

QString DueItemCaption(const TDueItem &item)
{
    if (item.ProjectID.isEmpty())
        return item.Title;
    return QCoreApplication::translate("Reminders", "%1: %2").arg(item.ProjectTitle, item.Title);
}
