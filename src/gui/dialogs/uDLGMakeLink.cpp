#include "uDLGMakeLink.h"

#include "ui_uDLGMakeLink.h"


#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>


TfrmDLGLink::TfrmDLGLink(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmDLGLink)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->txtFilter, &QLineEdit::textChanged, this, &TfrmDLGLink::SetFilter);
    connect(ui->cboDisplayNote, &QComboBox::currentIndexChanged, this, &TfrmDLGLink::cboDisplayNoteChange);
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    cboDisplayNoteChange();
}

TfrmDLGLink::~TfrmDLGLink() = default;

void TfrmDLGLink::Clear()
{
    FIDs.clear();
    FTitles.clear();
    SetFilter(ui->txtFilter->text());
}

void TfrmDLGLink::AddTarget(const QString &id, const QString &title)
{
    FIDs << id;
    FTitles << title;
    if (ui->txtFilter->text().isEmpty() || title.contains(ui->txtFilter->text(), Qt::CaseInsensitive)) {
        QSignalBlocker a(ui->cboDisplayNote), b(ui->cboNoteGUID);
        ui->cboDisplayNote->addItem(title);
        ui->cboNoteGUID->addItem(id);
        ui->cboDisplayNote->setCurrentIndex(-1);
        ui->cboNoteGUID->setCurrentIndex(-1);
    }
    cboDisplayNoteChange();
}

void TfrmDLGLink::SetFilter(const QString &text)
{
    const QString chosen = ChosenID();
    {
        QSignalBlocker a(ui->cboDisplayNote), b(ui->cboNoteGUID);
        ui->cboDisplayNote->clear();
        ui->cboNoteGUID->clear();
        for (qsizetype i = 0; i < FIDs.size(); ++i)
            if (text.isEmpty() || FTitles[i].contains(text, Qt::CaseInsensitive)) {
                ui->cboDisplayNote->addItem(FTitles[i]);
                ui->cboNoteGUID->addItem(FIDs[i]);
            }
        const int keep = chosen.isEmpty() ? -1 : ui->cboNoteGUID->findText(chosen);
        // One title left: it is the choice.
        const int pick = keep >= 0 ? keep : (ui->cboDisplayNote->count() == 1 ? 0 : -1);
        ui->cboDisplayNote->setCurrentIndex(pick);
    }
    cboDisplayNoteChange();
}

void TfrmDLGLink::cboDisplayNoteChange()
{
    ui->cboNoteGUID->setCurrentIndex(ui->cboDisplayNote->currentIndex());
    ui->btnsOKCancel->button(QDialogButtonBox::Ok)->setEnabled(ui->cboDisplayNote->currentIndex() >= 0);
}

QString TfrmDLGLink::ChosenID() const
{
    return ui->cboNoteGUID->currentIndex() >= 0 ? ui->cboNoteGUID->currentText() : QString();
}

void TfrmDLGLink::Choose(int i)
{
    ui->cboDisplayNote->setCurrentIndex(i);
}

int TfrmDLGLink::ShownCount() const
{
    return ui->cboDisplayNote->count();
}
