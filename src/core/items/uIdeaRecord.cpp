/*
 * Turns an idea's section into a record and back, and supplies what its list row and dialog show.
 * Both directions build on the note's functions: reading fills the note part and then adds the
 * idea's own keys, while writing takes the note's values, overlays the idea's, and passes them on
 * with a key order picked by the write path. The project functions work beside this: one lists the
 * document's projects, the other finds the idea's stored project id in that list.
 */
#include "items/uIdeaRecord.h"

#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <QCoreApplication>

namespace {

const QString IdeaType = QStringLiteral("Idea");
const QString ProjectType = QStringLiteral("Project");
const QString GoalKey = QStringLiteral("Goal");
const QString PlatformKey = QStringLiteral("Platform");
const QString DevPlatformKey = QStringLiteral("DevPlatform");
const QString AssignmentKey = QStringLiteral("Assignment");
const QString ProjectKey = QStringLiteral("Project");

// The order each path writes an idea's keys in.
const QStringList &IdeaKeyOrder(TWritePath path)
{
    static const QStringList editorAdd = {
        Doc::Title,         Doc::Type,       Doc::Subject,         Doc::Author,       Doc::Summary,
        Doc::Tags,          Doc::Folder,     Doc::ModifiedBy,      Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate,   Doc::AssociatedURL, Doc::AssociatedEMAIL, Doc::ForeColor, Doc::BackColor,
        ScrapCountMark,     GoalKey,         PlatformKey,          DevPlatformKey,    AssignmentKey,
        Doc::Complete,      ProjectKey,      ScrapKeysMark};
    static const QStringList editorEdit = {
        Doc::Type,          Doc::Title,      Doc::Subject,         Doc::Author,       Doc::Summary,
        Doc::Tags,          Doc::Folder,     Doc::ModifiedBy,      Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate,   Doc::AssociatedURL, Doc::AssociatedEMAIL, ScrapCountMark, Doc::ForeColor,
        Doc::BackColor,     GoalKey,         PlatformKey,          DevPlatformKey,    Doc::Complete,
        AssignmentKey,      ProjectKey,      ScrapKeysMark};
    // The tray writes the add's keys and the priority an idea does not have.
    static const TKeyOrders orders{editorAdd, editorEdit, WithKeyAt(editorAdd, Doc::Priority, ScrapKeysMark, 0)};
    // The reference points into a function-local static, built on the first call, so callers may
    // keep it for the life of the program.
    return orders.Of(path);
}

} // namespace

TIdeaRecord ReadIdeaRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TIdeaRecord idea;
    // The cast assigns the note part alone; the idea's own fields keep their defaults until they
    // are read below.
    static_cast<TNoteRecord &>(idea) = ReadNoteRecord(ini, id, loginName);
    idea.Goal = ini.ReadString(id, GoalKey, QString());
    idea.Platform = ini.ReadString(id, PlatformKey, QString());
    idea.DevPlatform = ini.ReadString(id, DevPlatformKey, QString());
    idea.Assignment = ini.ReadString(id, AssignmentKey, QString());
    idea.Complete = ini.ReadBool(id, Doc::Complete, false);
    idea.Project = ini.ReadString(id, ProjectKey, QString());
    return idea;
}

TIdeaRecord NewIdeaRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TIdeaRecord idea;
    ProposeItemHeader(idea, QStringLiteral("Idea - "), defaultAuthor, loginName, now);
    return idea;
}

TItemSection IdeaSection(const TIdeaRecord &idea, TWritePath path)
{
    QHash<QString, QString> values = NoteKeyValues(idea);
    values.insert(Doc::Type, IdeaType);
    // insert replaces the value already held for a key, so here the folder goes in exactly as the
    // record has it.
    if (path == TWritePath::TrayAdd)
        values.insert(Doc::Folder, idea.Folder);
    // Set for each path, but neither editor order names this key, so only the tray's order gives
    // it a place.
    values.insert(Doc::Priority, Doc::NoPriority);
    values.insert(GoalKey, idea.Goal);
    values.insert(PlatformKey, idea.Platform);
    values.insert(DevPlatformKey, idea.DevPlatform);
    values.insert(AssignmentKey, idea.Assignment);
    values.insert(Doc::Complete, BoolToText(idea.Complete));
    values.insert(ProjectKey, idea.Project);
    return NoteSectionInOrder(idea, IdeaKeyOrder(path), values);
}

TListRow IdeaRow(const TIdeaRecord &idea)
{
    TItemRowFields f = NoteRowFields(idea);
    f.Caption = IdeaType;
    f.Picture = picIdea;
    f.Priority = Doc::NoPriority;
    f.Checked = idea.Complete;
    return ItemRow(f);
}

TProjectChoices ReadProjectChoices(const TBigIniFile &ini)
{
    TTitledItems projects = ReadContentItemsOfType(ini, [](const QString &type) { return type == ProjectType; });
    return {std::move(projects.IDs), std::move(projects.Titles)};
}

QString ProjectNotFoundCaption()
{
    return QCoreApplication::translate("Items", "(project not found)");
}

TProjectChoice ChoiceForProject(TProjectChoices choices, const QString &project)
{
    TProjectChoice choice;
    if (!project.isEmpty()) {
        // The match is exact, case included. With ids {A}, {B}, a project {B} gives 1; a project
        // {C} gives -1 and is appended as index 2. Its caption must be appended too, or ids and
        // titles would stop being parallel.
        choice.Chosen = int(choices.IDs.indexOf(project));
        if (choice.Chosen < 0) {
            choices.IDs << project;
            choices.Titles << ProjectNotFoundCaption();
            choice.Chosen = int(choices.IDs.size() - 1);
        }
    }
    choice.Choices = std::move(choices);
    return choice;
}
