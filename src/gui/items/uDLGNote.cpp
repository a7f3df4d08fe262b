#include "uDLGNote.h"
#include "ui_uDLGNote.h"

#include "uMarkupEditor.h"
#include "uScrapList.h"

#include <QPlainTextEdit>

TfrmDLGNote::TfrmDLGNote(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGNote)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->pnlMarkup->SetTitleSource([this] { return ui->txtTitle->text(); });
    ui->pnlScraps->SetOwnerFields([this] { return ui->txtTitle->text(); },
                                  [this] { return ui->cboSubject->currentText(); });
    BindCommonFields(ui->pnlMarkup);
    WatchEdits(ui->pnlScraps);
    ui->pcNoteProperties->setCurrentIndex(0);
}

TfrmDLGNote::~TfrmDLGNote() = default;

TItemCommonFields CommonFieldsOf(const TNoteRecord &n)
{
    TItemCommonFields f;
    f.Title = n.Title;
    f.Author = n.Author;
    f.Subject = n.Subject;
    f.Summary = n.Summary;
    f.Tags = n.Tags;
    f.Folder = n.Folder;
    f.AssociatedURL = n.AssociatedURL;
    f.AssociatedEMAIL = n.AssociatedEMAIL;
    f.CreatedBy = n.CreatedBy;
    f.CreatedDate = n.CreatedDate;
    f.ModifiedBy = n.ModifiedBy;
    f.ModifiedDate = n.ModifiedDate;
    TColor color = clWindowText;
    if (TryStringToColor(n.ForeColor, color))
        f.ForeColor = color;
    color = clWindow;
    if (TryStringToColor(n.BackColor, color))
        f.BackColor = color;
    return f;
}

void TakeCommonFields(TNoteRecord &n, const TItemCommonFields &f)
{
    n.Title = f.Title;
    n.Author = f.Author;
    n.Subject = f.Subject;
    n.Summary = f.Summary;
    n.Tags = f.Tags;
    n.Folder = f.Folder;
    n.AssociatedURL = f.AssociatedURL;
    n.AssociatedEMAIL = f.AssociatedEMAIL;
    n.ForeColor = ColorToString(f.ForeColor);
    n.BackColor = ColorToString(f.BackColor);
}

void TfrmDLGNote::SetRecord(const TNoteRecord &n, const QString &documentPath)
{
    FRecord = n;
    ui->pnlScraps->SetScraps(n.Scraps);
    ui->pnlMarkup->SetLines(n.Lines);
    ui->pnlMarkup->SetDocumentPath(documentPath);
    SetCommonFields(CommonFieldsOf(n)); // last: the dialog counts as unchanged from here
}

TNoteRecord TfrmDLGNote::Record() const
{
    TNoteRecord n = FRecord;
    TakeCommonFields(n, CommonFields());
    n.Scraps = ui->pnlScraps->Scraps();
    n.Lines = ui->pnlMarkup->Lines();
    return n;
}

TMarkupEditor *TfrmDLGNote::Markup() const
{
    return ui->pnlMarkup;
}

TScrapList *TfrmDLGNote::ScrapList() const
{
    return ui->pnlScraps;
}
