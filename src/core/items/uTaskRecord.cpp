#include "items/uTaskRecord.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <algorithm>

namespace {

const QString TaskType = QStringLiteral("Task");
const QString DueDateKey = QStringLiteral("DueDate");
const QString StartDateKey = QStringLiteral("StartDate");
const QString CompleteDateKey = QStringLiteral("CompleteDate");
const QString ProgressKey = QStringLiteral("Progress");
const QString HourlyCostKey = QStringLiteral("HourlyCost");
const QString SubCountKey = QStringLiteral("SubItemCount");
const QString FilesCountKey = QStringLiteral("FilesCount");
const QString FileKey = QStringLiteral("File");
// Marks for the families in a key order.
const QString EffortCountMark = QStringLiteral("#EffortCount");
const QString EffortsMark = QStringLiteral("#Efforts");
const QString SubTasksMark = QStringLiteral("#SubTasks");
const QString FilesMark = QStringLiteral("#Files");
const QString LinesMark = QStringLiteral("#Lines");

const QStringList &TaskKeyOrder(TWritePath path)
{
    static const QStringList editorAdd = {
        Doc::Title,    Doc::Type,       Doc::Priority,   Doc::Subject,   Doc::Author,      Doc::Summary,
        Doc::Tags,     Doc::Folder,     DueDateKey,      StartDateKey,   CompleteDateKey,  ProgressKey,
        EffortCountMark, HourlyCostKey, Doc::ModifiedBy, Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate,
        Doc::ForeColor, Doc::BackColor, EffortsMark,     SubTasksMark,   FilesMark,        LinesMark,
        Doc::Complete};
    static const QStringList editorEdit = {
        Doc::Title,    Doc::Type,       Doc::Priority,   Doc::Subject,   Doc::Author,      Doc::Summary,
        Doc::Tags,     Doc::Folder,     DueDateKey,      StartDateKey,   CompleteDateKey,  ProgressKey,
        HourlyCostKey, EffortCountMark, Doc::ModifiedBy, Doc::ModifiedDate, Doc::ForeColor, Doc::BackColor,
        Doc::CreatedBy, Doc::CreatedDate, EffortsMark,   SubTasksMark,   FilesMark,        LinesMark,
        Doc::Complete};
    static const TKeyOrders orders{editorAdd, editorEdit, WithKeyAt(editorAdd, Doc::StateIndex, Doc::CreatedDate, 1)};
    return orders.Of(path);
}

int BoundedCount(const TBigIniFile &ini, const QString &id, const QString &countKey)
{
    const qint64 lines = qint64(ini.SectionLines(id).size());
    return int(std::clamp<qint64>(ini.ReadInteger(id, countKey, 0), 0, lines));
}

} // namespace

const TSubTaskKeys &SubTaskKeys()
{
    static const TSubTaskKeys keys{
        QStringLiteral("SubItemTitle"),
        QStringLiteral("SubItemDate"),    // holds the author
        QStringLiteral("SubItemAuthor"),  // holds the subject
        QStringLiteral("SubItemSubject"), // holds the date
        QStringLiteral("SubItemSummary"),
        QStringLiteral("SubItemChecked"),
    };
    return keys;
}

TTaskRecord ReadTaskRecord(const TBigIniFile &ini, const QString &id, const QString &loginName, const QDateTime &now)
{
    TTaskRecord task;
    ReadItemHeader(ini, id, loginName, task);
    const QString today = DateToText(now.date());
    task.Priority = ini.ReadString(id, Doc::Priority, Doc::DefaultPriority);
    task.DueDate = ini.ReadString(id, DueDateKey, today);
    task.StartDate = ini.ReadString(id, StartDateKey, today);
    task.CompleteDate = ini.ReadString(id, CompleteDateKey, today);
    task.Progress = std::clamp(ini.ReadInteger(id, ProgressKey, 0), 0, 100);
    task.HourlyCost = ini.ReadString(id, HourlyCostKey, FloatToText(1.0));
    task.Complete = ini.ReadBool(id, Doc::Complete, false);
    task.Efforts = ReadEfforts(ini, id, loginName);

    const TSubTaskKeys &k = SubTaskKeys();
    const int subs = BoundedCount(ini, id, SubCountKey);
    const QStringList titles = ini.ReadIndexedKeys(id, k.Title, 0, subs, QString());
    const QStringList authors = ini.ReadIndexedKeys(id, k.Author, 0, subs, QString());
    const QStringList subjects = ini.ReadIndexedKeys(id, k.Subject, 0, subs, QString());
    const QStringList dates = ini.ReadIndexedKeys(id, k.Date, 0, subs, QString());
    const QStringList summaries = ini.ReadIndexedKeys(id, k.Summary, 0, subs, QString());
    const QStringList done = ini.ReadIndexedKeys(id, k.Done, 0, subs, QString());
    for (int i = 0; i < subs; ++i)
        task.SubTasks.append({titles.value(i), authors.value(i), subjects.value(i), dates.value(i), summaries.value(i),
                              TextToBool(done.value(i), false)});

    task.Files = ini.ReadIndexedKeys(id, FileKey, 0, BoundedCount(ini, id, FilesCountKey), QString());
    ReadLineList(&ini, id, Doc::ContentLines, &task.Lines);
    return task;
}

TTaskRecord NewTaskRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now,
                          TWritePath path)
{
    TTaskRecord task;
    const bool tray = path == TWritePath::TrayAdd;
    ProposeItemHeader(task, tray ? QStringLiteral("To-Do - ") : QStringLiteral("To-do - "), defaultAuthor, loginName,
                      now);
    if (!tray)
        task.CreatedDate = DateTimeToText(now);
    task.DueDate = task.StartDate = task.CompleteDate = DateToText(now.date());
    return task;
}

TItemSection TaskSection(const TTaskRecord &task, TWritePath path)
{
    QHash<QString, QString> values = HeaderKeyValues(task);
    values.insert(Doc::Type, TaskType);
    values.insert(Doc::Priority, task.Priority);
    values.insert(DueDateKey, task.DueDate);
    values.insert(StartDateKey, task.StartDate);
    values.insert(CompleteDateKey, task.CompleteDate);
    values.insert(ProgressKey, QString::number(task.Progress));
    values.insert(HourlyCostKey, task.HourlyCost);
    values.insert(Doc::Complete, BoolToText(task.Complete));
    values.insert(Doc::StateIndex, QStringLiteral("-1"));
    return SectionInOrder(task.ID, TaskKeyOrder(path), values, [&task](TItemSection &s, const QString &mark) {
        if (mark == EffortCountMark) {
            SetEffortCount(s, task.Efforts);
        } else if (mark == EffortsMark) {
            SetEffortEntries(s, task.Efforts);
        } else if (mark == SubTasksMark) {
            const TSubTaskKeys &k = SubTaskKeys();
            s.SetInt(SubCountKey, task.SubTasks.size());
            for (qsizetype i = 0; i < task.SubTasks.size(); ++i) {
                const TSubTask &sub = task.SubTasks[i];
                const QString n = QString::number(i);
                s.Set(k.Title + n, sub.Title);
                s.Set(k.Author + n, sub.Author);
                s.Set(k.Subject + n, sub.Subject);
                s.Set(k.Date + n, sub.Date);
                s.Set(k.Summary + n, sub.Summary);
                s.Set(k.Done + n, BoolToText(sub.Done));
            }
        } else if (mark == FilesMark) {
            s.SetInt(FilesCountKey, task.Files.size());
            for (qsizetype i = 0; i < task.Files.size(); ++i)
                s.Set(FileKey + QString::number(i), task.Files[i]);
        } else if (mark == LinesMark) {
            s.SetLines(Doc::ContentLines, task.Lines);
        }
    });
}

TListRow TaskRow(const TTaskRecord &task)
{
    TItemRowFields f = HeaderRowFields(task);
    f.Caption = TaskType;
    f.Picture = picTask;
    f.Priority = task.Priority;
    f.ContentLines = task.Lines;
    f.Checked = task.Complete;
    return ItemRow(f);
}
