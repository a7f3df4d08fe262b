/*
 * Copies one list entry into three widgets and builds a new entry from them on request, keeping no
 * copy of its own, so whatever the fields hold when Entry is called is the result.
 */
#include "items/uDLGListEdit.h"
#include "common/uFormPlacement.h"
#include "ui_uDLGListEdit.h"

#include "common/uOpening.h"

#include <QDialogButtonBox>

TfrmDLGListEdit::TfrmDLGListEdit(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmDLGListEdit)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only a web address opens; anything else is refused with the reason.
    connect(ui->btnURL, &QToolButton::clicked, this, [this] { OpenAddress(ui->txtURL->text()); });
    ui->txtTitle->setFocus();
}

TfrmDLGListEdit::~TfrmDLGListEdit() = default;

void TfrmDLGListEdit::SetEntry(const TListEntry &entry)
{
    ui->txtTitle->setText(entry.Name);
    ui->txtURL->setText(entry.URL);
    ui->chkComplete->setChecked(entry.Done);
}

TListEntry TfrmDLGListEdit::Entry() const
{
    // The braces fill TListEntry by position, so this order must match its declaration: name,
    // address, tick.
    return {ui->txtTitle->text(), ui->txtURL->text(), ui->chkComplete->isChecked()};
}
