// The idea editor: General (with the Complete box), More (goal, platforms,
// assignment and the project), Style and Admin pages above the Description
// and Thoughts pages.
#pragma once

#include "items/uIdeaRecord.h"
#include "items/uDLGNote.h"

#include <memory>

namespace Ui {
class TfrmDLGIdea;
}
class TChoiceLists;
class TMarkupEditor;
class TScrapList;

class TfrmDLGIdea : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGIdea(QWidget *parent = nullptr);
    ~TfrmDLGIdea() override;

    // Fills every field from the record and offers the projects (the
    // record's project chosen, kept when the document no longer lists it);
    // documentPath is what Create Link reads and where the preview's
    // pictures come from.
    void SetRecord(const TIdeaRecord &idea, const TProjectChoices &projects, const QString &documentPath);
    // The record as the fields hold it (id and anything not shown kept).
    TIdeaRecord Record() const;

    TMarkupEditor *Markup() const;
    TScrapList *Thoughts() const;
    TChoiceLists *Projects() const { return FProjects; }
    // Without the Style page (a project's related ideas keep their colours).
    void HideStylePage();

private:
    std::unique_ptr<Ui::TfrmDLGIdea> ui;
    TChoiceLists *FProjects;
    TIdeaRecord FRecord;
};
