// An idea as its section stores it: a note with a goal, the platforms it
// is for and would be built on, who it is assigned to, whether it is
// complete and the project it belongs to. Its body is the description,
// its scraps are the thoughts.
#pragma once

#include "items/uNoteRecord.h"

struct TIdeaRecord : TNoteRecord
{
    QString Goal, Platform, DevPlatform, Assignment;
    bool Complete = false;
    QString Project; // the id of a project, or empty
};

// The stored idea with the editor's defaults (those of a note, not
// complete, no project).
TIdeaRecord ReadIdeaRecord(const TBigIniFile &ini, const QString &id, const QString &loginName);
// A new idea as the editor's add proposes it: title "Idea - " and the
// date-time, otherwise as a new note.
TIdeaRecord NewIdeaRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now);

// The section an idea is written as, keys in the order of the path. As a
// note's, except that the tray's add stores an empty folder empty and
// "Priority" "N/A" instead of the note's "StateIndex".
TItemSection IdeaSection(const TIdeaRecord &idea, TWritePath path);

// The list row of an idea: "N/A" as its priority, no flag, ticked when
// complete.
TListRow IdeaRow(const TIdeaRecord &idea);

// The projects an idea can be assigned to: the document's projects in
// "Content" order, ids and titles parallel.
struct TProjectChoices
{
    QStringList IDs;
    QStringList Titles;
};
TProjectChoices ReadProjectChoices(const TBigIniFile &ini);

// The caption of a project the idea names but the document no longer
// lists (trashed, or removed by someone else).
QString ProjectNotFoundCaption();
// The choices an idea's dialog offers, and which is chosen (-1: none).
// A "Project" the document does not list is kept: it is offered last as
// "(project not found)" and chosen, so the link survives an edit unless
// the user picks another project or clears the choice.
struct TProjectChoice
{
    TProjectChoices Choices;
    int Chosen = -1;
};
TProjectChoice ChoiceForProject(TProjectChoices choices, const QString &project);
