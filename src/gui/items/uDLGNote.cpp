/*
 * Moves a note between its record and the widgets: SetRecord keeps a copy and fills the panels,
 * and Record lays the current fields over that copy. The two free functions add the address and
 * e-mail to what the header overloads already carry.
 */
#include "items/uDLGNote.h"
#include "ui_uDLGNote.h"

#include "items/uMarkupEditor.h"
#include "items/uScrapList.h"

#include <QPlainTextEdit>

TfrmDLGNote::TfrmDLGNote(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGNote)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->pnlMarkup->SetTitleSource([this] { return ui->txtTitle->text(); });
    // Callbacks rather than texts, so the scraps get the title and subject as they stand when
    // asked for.
    ui->pnlScraps->SetOwnerFields([this] { return ui->txtTitle->text(); },
                                  [this] { return ui->cboSubject->currentText(); });
    BindCommonFields(ui->pnlMarkup);
    WatchEdits(ui->pnlScraps);
    ui->pcNoteProperties->setCurrentIndex(0);
}

TfrmDLGNote::~TfrmDLGNote() = default;

TItemCommonFields CommonFieldsOf(const TNoteRecord &n)
{
    // The cast selects the header's overload; without it this function would call itself without
    // end.
    TItemCommonFields f = CommonFieldsOf(static_cast<const TItemHeader &>(n));
    f.AssociatedURL = n.AssociatedURL;
    f.AssociatedEMAIL = n.AssociatedEMAIL;
    return f;
}

void TakeCommonFields(TNoteRecord &n, const TItemCommonFields &f)
{
    // The same cast as above, again to avoid endless recursion.
    TakeCommonFields(static_cast<TItemHeader &>(n), f);
    n.AssociatedURL = f.AssociatedURL;
    n.AssociatedEMAIL = f.AssociatedEMAIL;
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
