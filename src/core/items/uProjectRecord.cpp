/*
 * Reads, writes and lists projects, and works out how a project and the sections tied to it change
 * together. The record is a task's shared fields plus task ids and scraps, so most reading and
 * writing is passed to the task functions and only the project's own parts are added here. A
 * project refers to its tasks by id, while an idea refers to its project, so tasks are looked up
 * one by one but ideas are found by going through the content list. Changes to other sections are
 * returned as lists of touches for the caller to apply; nothing here writes to the file.
 */
#include "items/uProjectRecord.h"

#include "document/uDocumentLayout.h"
#include "document/uValueText.h"
#include "items/uItemRow.h"

#include <QSet>

#include "storage/uIniLines.h"

namespace {

const QString ProjectType = QStringLiteral("Project");
const QString ProjectTasksMark = QStringLiteral("#ProjectTasks");
const QString ScrapsMark = QStringLiteral("#Scraps");

// One order serves each write path, unlike a note's or a task's. The effort and line marks are
// taken from TaskFieldMarks because SetTaskFieldsAt compares against those very strings. The
// "StateIndex" value that TaskFieldValues supplies is not named here.
const QStringList &ProjectKeyOrder()
{
    const TTaskFieldMarks &m = TaskFieldMarks();
    static const QStringList order = {
        Doc::Title,      Doc::Type,        Doc::Priority,   Doc::Subject,       Doc::Author,
        Doc::Summary,    Doc::Tags,        Doc::Folder,     Doc::DueDate,       Doc::StartDate,
        Doc::CompleteDate, Doc::Progress,  Doc::HourlyCost, Doc::ModifiedBy,    Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate, Doc::ForeColor,  Doc::BackColor,  m.EffortCount,      m.Efforts,
        ProjectTasksMark, m.Lines,         Doc::Complete,   ScrapsMark};
    return order;
}

// Gives a key for comparing ids without regard to case. Lists keep the id as it was spelled, never
// this form.
QString Folded(const QString &id)
{
    return id.toCaseFolded();
}

} // namespace

TProjectRecord ReadProjectRecord(const TBigIniFile &ini, const QString &id, const QString &loginName,
                                 const QDateTime &now)
{
    TProjectRecord project;
    ReadTaskFields(ini, id, loginName, now, project);
    ReadLineList(&ini, id, Doc::ProjectTasks, &project.ProjectTasks);
    project.Scraps = ReadScraps(ini, id, loginName);
    return project;
}

TProjectRecord NewProjectRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TProjectRecord project;
    ProposeTaskFields(project, QStringLiteral("Project - "), defaultAuthor, loginName, now);
    // Has to follow ProposeTaskFields, which fills in the header, so that the creation time set
    // here is the one that stays.
    project.CreatedDate = DateTimeToText(now);
    return project;
}

TItemSection ProjectSection(const TProjectRecord &project, TWritePath path)
{
    QHash<QString, QString> values = TaskFieldValues(project);
    values.insert(Doc::Type, ProjectType);
    // Puts the record's folder in place of the header's text for it, so that an empty folder stays
    // empty on this path.
    if (path == TWritePath::TrayAdd)
        values.insert(Doc::Folder, project.Folder);
    return SectionInOrder(project.ID, ProjectKeyOrder(), values, [&project](TItemSection &s, const QString &mark) {
        // The task fields get the first look at a mark; false means the mark is left to the
        // project's own two.
        if (SetTaskFieldsAt(s, mark, project))
            return;
        if (mark == ProjectTasksMark)
            s.SetLines(Doc::ProjectTasks, project.ProjectTasks);
        else if (mark == ScrapsMark)
            SetFamily(s, ScrapFamily(), project.Scraps);
    });
}

TListRow ProjectRow(const TProjectRecord &project)
{
    TItemRowFields f = TaskFieldsRowFields(project);
    f.Caption = ProjectType;
    f.Picture = picProject;
    return ItemRow(f);
}

// Merges by passing both lists through one filter, the dialog's first so that its order and
// spelling win. With dialog A, B, filed a, C, D and removed D, the result is A, B, C: a folds to
// the same key as A, and D is skipped from the start.
QStringList MergeProjectTasks(const QStringList &dialog, const QStringList &filed, const QStringList &removed,
                              const std::function<bool(const QString &)> &exists)
{
    QSet<QString> skip;
    for (const QString &id : removed)
        skip.insert(Folded(id));
    QStringList merged;
    auto take = [&](const QString &id) {
        const QString key = Folded(id);
        if (skip.contains(key) || !exists(id))
            return;
        // The set that holds the removed ids also collects the ids taken, so one lookup covers
        // both removal and duplicates.
        skip.insert(key);
        merged << id;
    };
    for (const QString &id : dialog)
        take(id);
    for (const QString &id : filed)
        take(id);
    return merged;
}

QList<TRelatedIdea> ReadRelatedIdeas(const TBigIniFile &ini, const QString &projectID, const QString &authorDefault)
{
    QList<TRelatedIdea> ideas;
    // Without this, an empty id could match ideas whose "Project" is stored empty.
    if (projectID.isEmpty())
        return ideas;
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    // The view below points into this array, so the array needs a name and must live as long as
    // the loop; a temporary would leave the view dangling.
    const QByteArray wanted = projectID.toUtf8();
    const std::string_view project(wanted.constData(), size_t(wanted.size()));
    for (const QString &id : std::as_const(content)) {
        OrlimoIni::TLines lines;
        if (!ini.FindSectionLines(id, lines))
            continue;
        bool isIdea = false, named = false, typeSeen = false, projectSeen = false;
        for (const std::string_view line : lines) {
            std::string_view key;
            if (!OrlimoIni::LineKey(line, key))
                continue;
            // Only the first "Type" and the first "Project" of a section count; later repeats are
            // ignored. Once both are found the rest of the section need not be looked at.
            if (!typeSeen && OrlimoIni::SameName(key, "Type")) {
                typeSeen = true;
                // Skips the key and the one separator after it: for "Type=Idea" the key has 4
                // characters, so the value starts at 5.
                isIdea = OrlimoIni::SameName(line.substr(key.size() + 1), "Idea");
            } else if (!projectSeen && OrlimoIni::SameName(key, "Project")) {
                projectSeen = true;
                named = OrlimoIni::SameName(line.substr(key.size() + 1), project);
            }
            if (typeSeen && projectSeen)
                break;
        }
        if (!isIdea || !named)
            continue;
        // The other fields are read only for ideas that passed the test, which keeps the pass over
        // a long content list cheap.
        ideas.append({id, ini.ReadString(id, Doc::Title, QString()), ini.ReadString(id, Doc::Author, authorDefault),
                      ini.ReadString(id, Doc::Subject, QString()), ini.ReadString(id, Doc::Summary, QString()),
                      ini.ReadString(id, Doc::Tags, QString()).toUpper(), ini.ReadString(id, Doc::ForeColor, QString()),
                      ini.ReadString(id, Doc::BackColor, QString())});
    }
    return ideas;
}

// An id that yields no row is left out, so the result can be shorter than taskIDs and its
// positions must not be matched against it.
QList<TListRow> ReadProjectTaskRows(const TBigIniFile &ini, const QStringList &taskIDs, const QString &loginName)
{
    QList<TListRow> rows;
    for (const QString &id : taskIDs)
        if (std::optional<TListRow> row = ReadItemRow(ini, id, loginName))
            rows.append(std::move(*row));
    return rows;
}

// Appends one entry for each id, so here position i does belong to taskIDs[i].
QList<QList<TEffort>> ReadTaskEfforts(const TBigIniFile &ini, const QStringList &taskIDs, const QString &loginName)
{
    QList<QList<TEffort>> efforts;
    efforts.reserve(taskIDs.size());
    for (const QString &id : taskIDs)
        efforts.append(ReadEfforts(ini, id, loginName));
    return efforts;
}

QList<TSectionTouch> TaskAddedTouches(const QString &projectID, const QString &taskID)
{
    return {{TSectionTouch::AddLine, projectID, Doc::ProjectTasks, taskID, QString()}};
}

// The two touches belong together: the first alone would leave a section no project lists, the
// second alone an id in the list with no section behind it.
QList<TSectionTouch> TaskDeletedTouches(const QString &projectID, const QString &taskID)
{
    return {{TSectionTouch::RemoveLine, projectID, Doc::ProjectTasks, taskID, QString()},
            {TSectionTouch::Erase, taskID, QString(), QString(), QString()}};
}

QList<TSectionTouch> TaskTickTouches(const QList<std::pair<QString, bool>> &ticks)
{
    QList<TSectionTouch> touches;
    for (const auto &[id, done] : ticks)
        touches.append({TSectionTouch::SetKey, id, Doc::Complete, BoolToText(done), QString()});
    return touches;
}

// Created tasks lose their whole section, while preset ideas exist in their own right and lose
// only the link. The project's id goes along as the last value, which the other touches leave
// empty, to tell which link is meant.
QList<TSectionTouch> DiscardProjectTouches(const QString &projectID, const QStringList &createdTasks,
                                           const QStringList &presetIdeas)
{
    QList<TSectionTouch> touches;
    for (const QString &id : createdTasks)
        touches.append({TSectionTouch::Erase, id, QString(), QString(), QString()});
    for (const QString &id : presetIdeas)
        touches.append({TSectionTouch::SetKey, id, QStringLiteral("Project"), QString(""), projectID});
    return touches;
}
