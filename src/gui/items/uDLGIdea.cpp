/*
 * Connects the fields of an idea to its record and reports the user's edits to the base dialog.
 * SetRecord keeps a copy of the record, fills the fields and finishes with the common ones, which
 * resets the edited state. Record starts from that copy and overwrites what the fields show, so
 * the rest survives a round trip.
 */
#include "items/uDLGIdea.h"
#include "ui_uDLGIdea.h"

#include "common/uChoiceLists.h"
#include "config/uConfig.h"
#include "items/uMarkupEditor.h"
#include "items/uScrapList.h"

TfrmDLGIdea::TfrmDLGIdea(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGIdea)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FProjects = new TChoiceLists(ui->cboDisplayNote, ui->cboNoteGUID, ui->txtProjectFilter, this);
    // The title is passed as a function, so the markup panel reads what the field holds at that
    // moment, not a copy from construction time.
    ui->pnlMarkup->SetTitleSource([this] { return ui->txtTitle->text(); });
    ui->pnlThoughts->SetThoughts(true);
    ui->pnlThoughts->SetOwnerFields([this] { return ui->txtTitle->text(); },
                                    [this] { return ui->cboSubject->currentText(); });
    BindCommonFields(ui->pnlMarkup);
    BindHistory(ui->txtAssignment, Cfg::UserHistory);
    BindHistory(ui->txtPlatform, Cfg::PlatformHistory);
    BindHistory(ui->txtDevPlatform, Cfg::DevPlatformHistory);
    // The casts give the list one element type, as the goal and the combo boxes are different
    // classes.
    for (QWidget *field : {static_cast<QWidget *>(ui->txtGoal), static_cast<QWidget *>(ui->txtPlatform),
                           static_cast<QWidget *>(ui->txtDevPlatform), static_cast<QWidget *>(ui->txtAssignment)})
        WatchEdits(field);
    // Tab from the goal goes to the description, as from the tags.
    WatchTabToMemo(ui->txtGoal);
    // toggled also fires when SetRecord ticks the box, which is why the common fields must be set
    // after it.
    connect(ui->chkComplete, &QCheckBox::toggled, this, [this] { MarkEdited(); });
    // activated fires for the user's choice but not when code changes the index.
    connect(ui->cboDisplayNote, &QComboBox::activated, this, [this] { MarkEdited(); });
    connect(ui->btnClearProject, &QToolButton::clicked, this, [this] {
        // Asked before the choice is dropped; clearing when no project is chosen is no edit.
        if (!FProjects->ChosenID().isEmpty())
            MarkEdited();
        FProjects->Choose(-1);
    });
    WatchEdits(ui->pnlThoughts);
    ui->pcNoteProperties->setCurrentIndex(0);
    ui->pcIdea->setCurrentIndex(0);
}

TfrmDLGIdea::~TfrmDLGIdea() = default;

void TfrmDLGIdea::HideStylePage()
{
    // The page sits in one of several tab widgets, and indexOf gives -1 in the others. removeTab
    // does not delete the page, so its fields can still be filled and read.
    for (QTabWidget *pages : findChildren<QTabWidget *>())
        if (const int at = pages->indexOf(ui->tsStyle); at >= 0)
            pages->removeTab(at);
}

void TfrmDLGIdea::SetRecord(const TIdeaRecord &idea, const TProjectChoices &projects, const QString &documentPath)
{
    FRecord = idea;
    // Supplies both the list to offer and the row to select, so the two must be applied together
    // and in this order.
    const TProjectChoice choice = ChoiceForProject(projects, idea.Project);
    FProjects->SetChoices(choice.Choices.IDs, choice.Choices.Titles);
    FProjects->Choose(choice.Chosen);
    ui->txtGoal->setText(idea.Goal);
    ui->txtPlatform->setCurrentText(idea.Platform);
    ui->txtDevPlatform->setCurrentText(idea.DevPlatform);
    ui->txtAssignment->setCurrentText(idea.Assignment);
    ui->chkComplete->setChecked(idea.Complete);
    ui->pnlThoughts->SetScraps(idea.Scraps);
    ui->pnlMarkup->SetLines(idea.Lines);
    ui->pnlMarkup->SetDocumentPath(documentPath);
    SetCommonFields(CommonFieldsOf(idea)); // last: the dialog counts as unchanged from here
}

TIdeaRecord TfrmDLGIdea::Record() const
{
    TIdeaRecord idea = FRecord;
    TakeCommonFields(idea, CommonFields());
    idea.Goal = ui->txtGoal->text();
    idea.Platform = ui->txtPlatform->currentText();
    idea.DevPlatform = ui->txtDevPlatform->currentText();
    idea.Assignment = ui->txtAssignment->currentText();
    idea.Complete = ui->chkComplete->isChecked();
    // The project is stored by its ID, not by the title shown.
    idea.Project = FProjects->ChosenID();
    idea.Scraps = ui->pnlThoughts->Scraps();
    idea.Lines = ui->pnlMarkup->Lines();
    return idea;
}

TMarkupEditor *TfrmDLGIdea::Markup() const
{
    return ui->pnlMarkup;
}

TScrapList *TfrmDLGIdea::Thoughts() const
{
    return ui->pnlThoughts;
}
