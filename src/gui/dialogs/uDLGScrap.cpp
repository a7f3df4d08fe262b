/*
 * Edits the title, author, subject and text of one scrap. SetScrap fills the fields, Run shows the
 * dialog and Scrap reads them back. The subject list comes from a history in the configuration
 * file, to which Run adds the current subject once the dialog has ended.
 */
#include "dialogs/uDLGScrap.h"
#include "common/uFormPlacement.h"
#include "common/uSettingWrite.h"
#include "common/uFieldKeys.h"
#include "ui_uDLGScrap.h"

#include "config/uConfig.h"
#include "common/uSeams.h"
#include "config/uShellState.h"

#include <QKeyEvent>
#include <QPushButton>

TfrmDLGScrap::TfrmDLGScrap(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmDLGScrap)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ConfirmOnEnter(ui->memScrap, ui->btnsOKCancel->button(QDialogButtonBox::Ok));
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->cboSubject, &TDropDownComboBox::DropDown, this, &TfrmDLGScrap::cboSubjectDropDown);
    // No more than the limit: what goes beyond (typed or pasted) is cut.
    connect(ui->memScrap, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = ui->memScrap->toPlainText();
        if (text.size() <= MaxTextLength)
            return;
        QTextCursor cursor = ui->memScrap->textCursor();
        // Taken before setPlainText, which moves the cursor to the start. With the limit of 5048,
        // a cursor at 5060 after a paste comes back at 5048, and one at 10 stays at 10.
        const int at = std::min(cursor.position(), MaxTextLength);
        // setPlainText emits textChanged, which would enter this lambda again.
        QSignalBlocker block(ui->memScrap);
        // The cut takes the end of the text, which need not be what was just typed or pasted.
        ui->memScrap->setPlainText(text.left(MaxTextLength));
        cursor = ui->memScrap->textCursor();
        cursor.setPosition(at);
        ui->memScrap->setTextCursor(cursor);
    });
    cboSubjectDropDown();
}

TfrmDLGScrap::~TfrmDLGScrap() = default;

void TfrmDLGScrap::SetThought(bool thought)
{
    ui->lblScrap->setText(thought ? tr("Thought : ") : tr("Scrap : "));
}

void TfrmDLGScrap::SetScrap(const TScrap &scrap)
{
    ui->txtTitle->setText(scrap.Title);
    ui->txtAuthor->setText(scrap.Author);
    ui->cboSubject->setCurrentText(scrap.Subject);
    ui->memScrap->setPlainText(scrap.Text);
}

TScrap TfrmDLGScrap::Scrap() const
{
    return {ui->txtTitle->text(), ui->txtAuthor->text(), ui->cboSubject->currentText(), ui->memScrap->toPlainText()};
}

void TfrmDLGScrap::cboSubjectDropDown()
{
    // clear also empties the edit field, so the typed subject is saved and put back after the
    // refill.
    const QString typed = ui->cboSubject->currentText();
    ui->cboSubject->clear();
    ui->cboSubject->addItems(SettingList(Shell().ConfigPath, Cfg::SubjectHistory));
    ui->cboSubject->setCurrentText(typed);
}

void TfrmDLGScrap::FormClose()
{
    StoreSettings([this] { AddToHistory(Shell().ConfigPath, Cfg::SubjectHistory, ui->cboSubject->currentText()); });
}

bool TfrmDLGScrap::Run()
{
    const bool ok = RunModal(*this);
    // Called here and not from a signal: showing the dialog by exec alone would leave the subject
    // out of the history.
    FormClose();
    return ok;
}


void TfrmDLGScrap::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->txtTitle->setFocus();
}
