#include "items/uIdeaFlow.h"

#include "document/uClock.h"
#include "items/uDLGIdea.h"
#include "items/uItemFlow.h"
#include "document/uItemID.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"

#include <QFileInfo>

std::optional<TWrittenItem> AddIdeaThroughDialog(QWidget *parent, const QString &documentPath, TWritePath path)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TIdeaRecord idea = NewIdeaRecord(Shell().DefaultAuthor, LoginName(), Now());
    idea.ID = NewItemID();
    TProjectChoices projects;
    // A document not there yet has no projects (the tray writes it anew).
    if (QFileInfo::exists(documentPath)
        && !ReadForDialog(documentPath, [&](const TBigIniFile &ini) { projects = ReadProjectChoices(ini); }))
        return std::nullopt;
    TfrmDLGIdea dialog(parent);
    dialog.SetRecord(idea, projects, documentPath);
    return RunItemDialog(dialog, documentPath, path, std::nullopt, [&] {
        const TIdeaRecord held = dialog.Record();
        return TItemOfDialog{IdeaRow(held), IdeaSection(held, path)};
    });
}

std::optional<TWrittenItem> EditIdeaThroughDialog(QWidget *parent, const QString &documentPath, const TListRow &row)
{
    if (documentPath.isEmpty())
        return std::nullopt;
    TIdeaRecord idea;
    TProjectChoices projects;
    TSectionSnapshot filled;
    if (!ReadForDialog(documentPath, [&](const TBigIniFile &ini) {
            idea = ReadIdeaRecord(ini, row.ID(), LoginName());
            projects = ReadProjectChoices(ini);
            filled = SnapshotOfSection(ini, row.ID());
        }))
        return std::nullopt;
    StampItemEdit(idea, row, LoginName(), Now());
    idea.Complete = row.Checked; // the tick the window shows, saved or not
    TfrmDLGIdea dialog(parent);
    dialog.SetRecord(idea, projects, documentPath);
    return RunItemDialog(dialog, documentPath, TWritePath::EditorEdit, filled, [&] {
        const TIdeaRecord held = dialog.Record();
        return TItemOfDialog{IdeaRow(held), IdeaSection(held, TWritePath::EditorEdit)};
    });
}
