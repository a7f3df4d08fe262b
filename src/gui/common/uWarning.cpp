/*
 * Builds the modal message box and the free functions that raise it. ShowMessageBox,
 * ShowInformation and ShowFileError end in ShowMessage, which first offers the text to the seam
 * and creates a window only when the seam declines. A new box starts with the warning picture and
 * a red title; SetInforming has to replace both before the box is run.
 */
#include "common/uWarning.h"

#include "ui_uWarning.h"
#include "common/uFormPlacement.h"
#include "common/uIcons.h"
#include "common/uSeams.h"
#include "document/uTextRoutines.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

TfrmDLGWarning::TfrmDLGWarning(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TfrmDLGWarning>())
{
    ui->setupUi(this);
    KeepOnScreen(this);

    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    setAutoFillBackground(true);
    QPalette title = ui->stTitle->palette();
    title.setColor(QPalette::WindowText, QColor(0xCC, 0x00, 0x00));
    ui->stTitle->setPalette(title);

    ui->imgWarning->setPixmap(WarningPixmap(128, devicePixelRatioF()));
    // Enter and Escape both close; the button has the focus, not the memo,
    // so a key press does not land in the text.
    QPushButton *close = ui->pnlButtons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();

    setFixedSize(size());
    CentreOnScreen(this);
}

TfrmDLGWarning::~TfrmDLGWarning() = default;

void TfrmDLGWarning::SetMessage(const QString &title, const QString &text)
{
    setWindowTitle(title);
    ui->stTitle->setText(title);
    ui->memMSG->setPlainText(NormalizedLineEnds(text));
}

void TfrmDLGWarning::SetInforming()
{
    ui->imgWarning->setPixmap(InformationPixmap(128, devicePixelRatioF()));
    // The dialog's own palette had only its background changed, so copying it takes the red off
    // the title.
    ui->stTitle->setPalette(palette());
}

namespace {

void ShowMessage(const QString &title, const QString &text, bool informing)
{
    if (TUserSeams::RecordMessage(title, text))
        return;
    TfrmDLGWarning dialog(QApplication::activeWindow());
    dialog.SetMessage(title, text);
    if (informing)
        dialog.SetInforming();
    dialog.exec();
}

} // namespace

void ShowMessageBox(const QString &title, const QString &text)
{
    ShowMessage(title, text, false);
}

void ShowInformation(const QString &title, const QString &text)
{
    ShowMessage(title, text, true);
}

void ShowFileError(const QString &what, const QString &path, const QString &reason)
{
    // The three-argument arg() fills the markers in one pass, so a path or reason that itself
    // contains "%1" is not expanded again.
    ShowMessageBox(QObject::tr("Orlimo"),
                   QObject::tr("%1 \"%2\":\n%3").arg(what, QDir::toNativeSeparators(path), reason));
}
