/*
 * Shows a message in a modal dialog unless TUserSeams takes it first.
 */
#include "uWarning.h"

#include "ui_uWarning.h"
#include "uSeams.h"

TfrmDLGWarning::TfrmDLGWarning(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGWarning>())
{
    ui->setupUi(this);
}

TfrmDLGWarning::~TfrmDLGWarning() = default;

void TfrmDLGWarning::SetMessage(const QString &title, const QString &text)
{
    setWindowTitle(title);
    setToolTip(text);
}

void ShowMessageBox(const QString &title, const QString &text)
{
    // When this returns true, no dialog is built and the caller is not held up.
    if (TUserSeams::RecordMessage(title, text))
        return;
    TfrmDLGWarning dialog;
    dialog.SetMessage(title, text);
    dialog.exec();
}
