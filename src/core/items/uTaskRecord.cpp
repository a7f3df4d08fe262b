/*
 * Reads, proposes, writes and lists tasks, with the part a project shares split out into functions
 * on TTaskFields. A write starts from TaskFieldValues, adds the type, and follows a key order in
 * which plain keys take their value from the table and marks call back for the lists.
 * SetTaskFieldsAt deals with the shared marks and reports whether it did, so each kind handles
 * only its own. Reading fills missing keys with defaults, and these are then stored like any other
 * value when the record is written.
 */
#include "items/uTaskRecord.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <algorithm>

namespace {

const QString TaskType = QStringLiteral("Task");
// Short names used by the key orders, the reader and the value table alike, so that all three
// agree on the key.
const QString &DueDateKey = Doc::DueDate;
const QString &StartDateKey = Doc::StartDate;
const QString &CompleteDateKey = Doc::CompleteDate;
const QString &ProgressKey = Doc::Progress;
const QString &HourlyCostKey = Doc::HourlyCost;
// Marks for the families in a key order.
const QString EffortCountMark = QStringLiteral("#EffortCount");
// The leading # marks a place in the order where a list goes; it is not a key to be stored.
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
    // Differs from the add in that the hourly cost comes before the effort count, and the colours
    // before the creator and creation date.
    static const QStringList editorEdit = {
        Doc::Title,    Doc::Type,       Doc::Priority,   Doc::Subject,   Doc::Author,      Doc::Summary,
        Doc::Tags,     Doc::Folder,     DueDateKey,      StartDateKey,   CompleteDateKey,  ProgressKey,
        HourlyCostKey, EffortCountMark, Doc::ModifiedBy, Doc::ModifiedDate, Doc::ForeColor, Doc::BackColor,
        Doc::CreatedBy, Doc::CreatedDate, EffortsMark,   SubTasksMark,   FilesMark,        LinesMark,
        Doc::Complete};
    // The tray's order is derived from the editor's add, so a key added there reaches both. The
    // lists are passed by position: add, edit, tray.
    static const TKeyOrders orders{editorAdd, editorEdit, WithKeyAt(editorAdd, Doc::StateIndex, Doc::CreatedDate, 1)};
    return orders.Of(path);
}

} // namespace

const TTaskFieldMarks &TaskFieldMarks()
{
    // Copies the marks on the first call, so that call must come after this file's strings are
    // constructed, not from another file's static initialiser.
    static const TTaskFieldMarks marks{EffortCountMark, EffortsMark, LinesMark};
    return marks;
}

void ReadTaskFields(const TBigIniFile &ini, const QString &id, const QString &loginName, const QDateTime &now,
                    TTaskFields &fields)
{
    ReadItemHeader(ini, id, loginName, fields);
    // Taken once from the caller's time, so the three date defaults agree even around midnight.
    const QString today = DateToText(now.date());
    fields.Priority = ini.ReadString(id, Doc::Priority, Doc::DefaultPriority);
    fields.DueDate = ini.ReadString(id, DueDateKey, today);
    fields.StartDate = ini.ReadString(id, StartDateKey, today);
    fields.CompleteDate = ini.ReadString(id, CompleteDateKey, today);
    // Out-of-range progress is pulled to the nearest end: 250 reads as 100 and -5 as 0. Code that
    // uses the record can rely on 0 to 100 after a read.
    fields.Progress = std::clamp(ini.ReadInteger(id, ProgressKey, 0), 0, 100);
    // Kept as text throughout and never parsed here, so a stored charge is not changed by rounding
    // or by another locale's decimal sign.
    fields.HourlyCost = ini.ReadString(id, HourlyCostKey, FloatToText(1.0));
    fields.Complete = ini.ReadBool(id, Doc::Complete, false);
    fields.Efforts = ReadEfforts(ini, id, loginName);
    ReadLineList(&ini, id, Doc::ContentLines, &fields.Lines);
}

void ProposeTaskFields(TTaskFields &fields, const QString &titlePrefix, const QString &defaultAuthor,
                       const QString &loginName, const QDateTime &now)
{
    ProposeItemHeader(fields, titlePrefix, defaultAuthor, loginName, now);
    // The completion date starts as today although the task is not complete; the Complete flag
    // alone tells whether it is done. Priority, progress and cost keep the values the struct
    // starts with.
    fields.DueDate = fields.StartDate = fields.CompleteDate = DateToText(now.date());
}

// Leaves the type to the caller, since tasks and projects share this table. A key order picks what
// it needs from the table, so a value no order names, as "StateIndex" in the editor's orders, does
// no harm.
QHash<QString, QString> TaskFieldValues(const TTaskFields &fields)
{
    QHash<QString, QString> values = HeaderKeyValues(fields);
    values.insert(Doc::Priority, fields.Priority);
    values.insert(DueDateKey, fields.DueDate);
    values.insert(StartDateKey, fields.StartDate);
    values.insert(CompleteDateKey, fields.CompleteDate);
    values.insert(ProgressKey, QString::number(fields.Progress));
    values.insert(HourlyCostKey, fields.HourlyCost);
    values.insert(Doc::Complete, BoolToText(fields.Complete));
    values.insert(Doc::StateIndex, QStringLiteral("-1"));
    return values;
}

bool SetTaskFieldsAt(TItemSection &section, const QString &mark, const TTaskFields &fields)
{
    // The count has its own mark because it is stored well before the entries, among the
    // single-value keys.
    if (mark == EffortCountMark)
        SetFamilyCount(section, EffortFamily(), fields.Efforts);
    else if (mark == EffortsMark)
        SetFamilyEntries(section, EffortFamily(), fields.Efforts);
    else if (mark == LinesMark)
        section.SetLines(Doc::ContentLines, fields.Lines);
    else
        return false;
    // True tells the caller the mark is dealt with, even when the list behind it is empty.
    return true;
}

TTaskRecord ReadTaskRecord(const TBigIniFile &ini, const QString &id, const QString &loginName, const QDateTime &now)
{
    TTaskRecord task;
    ReadTaskFields(ini, id, loginName, now, task);
    // Sub-tasks and files are read here and not in ReadTaskFields because a project has neither.
    task.SubTasks = ReadFamily(ini, id, SubTaskFamily(), loginName);
    task.Files = ReadFamily(ini, id, TaskFileFamily(), loginName);
    return task;
}

TTaskRecord NewTaskRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now,
                          TWritePath path)
{
    TTaskRecord task;
    const bool tray = path == TWritePath::TrayAdd;
    ProposeTaskFields(task, tray ? QStringLiteral("To-Do - ") : QStringLiteral("To-do - "), defaultAuthor, loginName,
                      now);
    // Replaces the creation date the header proposed, so this must come after ProposeTaskFields;
    // the tray's task keeps the proposed one.
    if (!tray)
        task.CreatedDate = DateTimeToText(now);
    return task;
}

TItemSection TaskSection(const TTaskRecord &task, TWritePath path)
{
    QHash<QString, QString> values = TaskFieldValues(task);
    values.insert(Doc::Type, TaskType);
    return SectionInOrder(task.ID, TaskKeyOrder(path), values, [&task](TItemSection &s, const QString &mark) {
        // Shared marks are tried first; only a mark they refuse is compared with the two that
        // belong to tasks alone.
        if (SetTaskFieldsAt(s, mark, task))
            return;
        if (mark == SubTasksMark)
            SetFamily(s, SubTaskFamily(), task.SubTasks);
        else if (mark == FilesMark)
            SetFamily(s, TaskFileFamily(), task.Files);
    });
}

// Returns unfinished fields: caption and picture must be set before ItemRow is called, as TaskRow
// does.
TItemRowFields TaskFieldsRowFields(const TTaskFields &fields)
{
    TItemRowFields f = HeaderRowFields(fields);
    f.Priority = fields.Priority;
    f.ContentLines = fields.Lines;
    f.Checked = fields.Complete;
    return f;
}

TListRow TaskRow(const TTaskRecord &task)
{
    TItemRowFields f = TaskFieldsRowFields(task);
    f.Caption = TaskType;
    f.Picture = picTask;
    return ItemRow(f);
}
