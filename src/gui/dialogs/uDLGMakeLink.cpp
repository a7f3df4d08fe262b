/*
 * Lets the user pick one title and hands back the id that belongs to it. A TChoiceLists object is
 * given both combo boxes and the filter field; the dialog forwards its calls to it, and each
 * ChoiceChanged signal decides anew whether OK can be pressed.
 */
#include "dialogs/uDLGMakeLink.h"
#include "common/uFormPlacement.h"

#include "ui_uDLGMakeLink.h"

#include "common/uChoiceLists.h"

#include <QDialogButtonBox>
#include <QPushButton>

TfrmDLGLink::TfrmDLGLink(QWidget *parent)
    : QDialog(parent), ui(new Ui::TfrmDLGLink)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Created after setupUi, which makes the widgets it is given, and before cboDisplayNoteChange
    // below, which asks it for the chosen id.
    FChoices = new TChoiceLists(ui->cboDisplayNote, ui->cboNoteGUID, ui->txtFilter, this);
    connect(FChoices, &TChoiceLists::ChoiceChanged, this, &TfrmDLGLink::cboDisplayNoteChange);
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Gives OK its first state without waiting for a ChoiceChanged signal: disabled while ChosenID
    // is empty.
    cboDisplayNoteChange();
}

TfrmDLGLink::~TfrmDLGLink() = default;

void TfrmDLGLink::SetTargets(const QStringList &ids, const QStringList &titles)
{
    FChoices->SetChoices(ids, titles);
}

void TfrmDLGLink::SetFilter(const QString &text)
{
    ui->txtFilter->setText(text);
}

void TfrmDLGLink::cboDisplayNoteChange()
{
    ui->btnsOKCancel->button(QDialogButtonBox::Ok)->setEnabled(!FChoices->ChosenID().isEmpty());
}

QString TfrmDLGLink::ChosenID() const
{
    return FChoices->ChosenID();
}

void TfrmDLGLink::Choose(int i)
{
    FChoices->Choose(i);
}

int TfrmDLGLink::ShownCount() const
{
    return FChoices->ShownCount();
}
