/*
 * Lets the user choose format, scope and target, and runs the export while the window is still
 * open. The caller supplies the document and the rows; Job() gathers these and the current choices
 * into one TExportJob. Target() is the single reading of the path field, and the checks, the
 * browse button and the job all use it. accept() closes the window only after the file is written;
 * a refusal or a failure returns to the open window with the choices intact.
 */
#include "dialogs/uDLGExport.h"

#include "ui_uDLGExport.h"

#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

QString FormatCaption(const TExportFormatInfo &info)
{
    return QCoreApplication::translate("Export", info.Caption);
}

} // namespace

TfrmDLGExport::TfrmDLGExport(QWidget *parent)
    : QDialog(parent), ui(new Ui::TfrmDLGExport)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Filled before the change signal is connected, so adding the first entry does not call
    // cboFormatChange. Each entry keeps its format's number as data, which Format() reads back, so
    // the order of the list is free.
    for (const TExportFormatInfo &info : ExportFormats())
        ui->cboFormat->addItem(FormatCaption(info), static_cast<int>(info.Format));
    connect(ui->cboFormat, &QComboBox::currentIndexChanged, this, &TfrmDLGExport::cboFormatChange);
    connect(ui->btnBrowse, &QPushButton::clicked, this, &TfrmDLGExport::btnBrowseClick);
    connect(ui->txtTarget, &QLineEdit::textChanged, this, &TfrmDLGExport::UpdateControls);
    for (QRadioButton *scope : {ui->rbScopeEvery, ui->rbScopeShown, ui->rbScopeSelected})
        connect(scope, &QRadioButton::toggled, this, &TfrmDLGExport::UpdateControls);
    // QDialog::accept is virtual, so OK arrives at the override below with its checks and the
    // export.
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateControls();
}

TfrmDLGExport::~TfrmDLGExport() = default;

void TfrmDLGExport::SetDocument(const QString &path)
{
    FDocument = path;
    // Replaces whatever target was in the field with the one proposed for this document and the
    // current format.
    SetTarget(ExportTargetFor(path, Format()));
}

void TfrmDLGExport::SetCounts(int shown, int selected)
{
    ui->rbScopeShown->setText(tr("The items the &list shows (%1)").arg(shown));
    ui->rbScopeSelected->setText(tr("The &selected items (%1)").arg(selected));
    ui->rbScopeShown->setEnabled(shown > 0);
    ui->rbScopeSelected->setEnabled(selected > 0);
    // Disabling a radio button does not uncheck it. Without this fallback, a count of 0 would
    // leave Scope() answering with a choice that has no items.
    if (!ui->rbScopeShown->isEnabled() && ui->rbScopeShown->isChecked())
        ui->rbScopeEvery->setChecked(true);
    if (!ui->rbScopeSelected->isEnabled() && ui->rbScopeSelected->isChecked())
        ui->rbScopeEvery->setChecked(true);
}

void TfrmDLGExport::SetRows(const QSet<QString> &shown, const QSet<QString> &selected, const QString &loginName)
{
    FShown = shown;
    FSelected = selected;
    FLoginName = loginName;
    SetCounts(int(shown.size()), int(selected.size()));
}

TExportJob TfrmDLGExport::Job() const
{
    // The filter takes whether trash is included, the check box whether it is left out, hence the
    // negation.
    return TExportJob{FDocument, Target(), Format(), ExportScopeFilter(Scope(), FShown, FSelected, !LeaveOutTrash()),
                      FLoginName};
}

TExportFormat TfrmDLGExport::Format() const
{
    return static_cast<TExportFormat>(ui->cboFormat->currentData().toInt());
}

void TfrmDLGExport::SetFormat(TExportFormat format)
{
    ui->cboFormat->setCurrentIndex(ui->cboFormat->findData(static_cast<int>(format)));
}

TExportScope TfrmDLGExport::Scope() const
{
    if (ui->rbScopeShown->isChecked())
        return TExportScope::Shown;
    if (ui->rbScopeSelected->isChecked())
        return TExportScope::Selected;
    return TExportScope::Every;
}

void TfrmDLGExport::SetScope(TExportScope scope)
{
    QRadioButton *button = scope == TExportScope::Shown      ? ui->rbScopeShown
                           : scope == TExportScope::Selected ? ui->rbScopeSelected
                                                             : ui->rbScopeEvery;
    // A scope without items is disabled and the request is ignored; the earlier choice stands.
    if (button->isEnabled())
        button->setChecked(true);
}

bool TfrmDLGExport::LeaveOutTrash() const
{
    return ui->chkLeaveOutTrash->isChecked();
}

void TfrmDLGExport::SetLeaveOutTrash(bool leaveOut)
{
    ui->chkLeaveOutTrash->setChecked(leaveOut);
}

// Returns the typed path with forward slashes, made absolute once a document is known. With the
// document C:/Work/Plan.Orlimo, "list.csv" becomes C:/Work/list.csv, while a path that is already
// absolute keeps its folder. Empty stays empty, which the callers test for.
QString TfrmDLGExport::Target() const
{
    const QString typed = QDir::fromNativeSeparators(ui->txtTarget->text().trimmed());
    if (typed.isEmpty() || FDocument.isEmpty())
        return typed;
    // A bare name goes beside the document, not into the program's folder.
    return QFileInfo(QFileInfo(FDocument).absoluteDir(), typed).absoluteFilePath();
}

void TfrmDLGExport::SetTarget(const QString &path)
{
    ui->txtTarget->setText(QDir::toNativeSeparators(path));
}

void TfrmDLGExport::cboFormatChange()
{
    // An empty field is left empty, so changing the format does not invent a target.
    if (!Target().isEmpty())
        SetTarget(WithExportSuffix(Target(), Format()));
}

void TfrmDLGExport::UpdateControls()
{
    // The lists never show trashed items: only the whole document has any.
    ui->chkLeaveOutTrash->setEnabled(Scope() == TExportScope::Every);
    ui->btnsOKCancel->button(QDialogButtonBox::Ok)->setEnabled(!Target().isEmpty());
}

void TfrmDLGExport::btnBrowseClick()
{
    const TExportFormatInfo &info = ExportFormatInfo(Format());
    const QString filter = QStringLiteral("%1 (*.%2)").arg(FormatCaption(info), QLatin1String(info.Suffix));
    const QString path = AskSaveFile(this, tr("Export To"), Target(), filter, QLatin1String(info.Suffix));
    // Said at once: the file dialog has just offered to replace it.
    if (!path.isEmpty() && !RefuseOwnFile(path)) {
        SetTarget(path);
        // Read back through Target() and not copied from path, so that it has the same form as the
        // string MayReplace later compares with it.
        FBrowsed = Target();
    }
}

void TfrmDLGExport::accept()
{
    // The order matters: the document's own files are refused before any question about replacing,
    // and evaluation stops at the first failure, so at most one box appears.
    if (Target().isEmpty() || RefuseOwnFile(Target()) || !MayReplace(Target()))
        return;
    const TExportJob job = Job();
    FOutcome = RunExportJob(job);
    if (FOutcome.Status != TExportOutcome::Written) {
        // The choices stay for another try.
        ShowFileError(FOutcome.Status == TExportOutcome::Unreadable ? tr("Cannot read") : tr("Cannot export to"),
                      FOutcome.Path, FOutcome.Reason);
        ui->txtTarget->setFocus();
        return;
    }
    // The file has been written by now, so the note only informs and the dialog still closes.
    if (const QString note = EmptyExportNote(job.Format, FOutcome.Items); !note.isEmpty())
        ShowMessageBox(tr("Orlimo"), note);
    QDialog::accept();
}

bool TfrmDLGExport::MayReplace(const QString &path)
{
    // The file dialog already asked about a browsed path. Once the field is edited to name another
    // file the strings differ, and an existing file is asked about here.
    if (path == FBrowsed || !QFileInfo::exists(path))
        return true;
    TQuestionStyle style;
    style.DefaultNo = true;
    style.Document = FDocument;
    // Only an explicit Yes replaces the file; closing the question counts as No and puts the user
    // back in the field.
    if (AskYesNo(tr("\"%1\" already exists.\nReplace it?").arg(QDir::toNativeSeparators(path)), style) == mrYes)
        return true;
    ui->txtTarget->setFocus();
    ui->txtTarget->selectAll();
    return false;
}

bool TfrmDLGExport::RefuseOwnFile(const QString &path)
{
    // Without a document there is nothing to protect, so the path is let through.
    if (FDocument.isEmpty() || !IsDocumentsOwnFile(FDocument, path))
        return false;
    ShowMessageBox(tr("Orlimo"), tr("\"%1\" is the document itself, its backup or its lock: choose another file "
                                    "for the export.")
                                     .arg(QDir::toNativeSeparators(path)));
    ui->txtTarget->setFocus();
    ui->txtTarget->selectAll();
    return true;
}
