/*
 * Shows one TSubTask in a small dialog and hands it back: SetSubTask fills the widgets and SubTask
 * builds a new record from them. Title, author and subject go through the shared fields of
 * TItemDialog, while tick, date and summary are handled here.
 */
#include "items/uDLGSubTask.h"
#include "common/uFieldKeys.h"
#include "ui_uDLGSubTask.h"

#include "document/uClock.h"
#include "document/uValueText.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

TfrmDLGSubTask::TfrmDLGSubTask(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGSubTask)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->deDate->setDisplayFormat(DocDateFormat());
    BindCommonFields(ui->memSummary);
    WatchEdits(ui->memSummary);
    ConfirmOnEnter(ui->memSummary, ui->btnsOKCancel->button(QDialogButtonBox::Ok));
    connect(ui->chkComplete, &QCheckBox::clicked, this, [this] { MarkEdited(); });
}

TfrmDLGSubTask::~TfrmDLGSubTask() = default;

void TfrmDLGSubTask::SetSubTask(const TSubTask &s)
{
    ui->chkComplete->setChecked(s.Done);
    QDate date;
    ui->deDate->setDate(TextToDate(s.Date, &date) && date.isValid() ? date : Now().date());
    ui->memSummary->setPlainText(s.Summary);
    TItemCommonFields f;
    f.Title = s.Title;
    f.Author = s.Author;
    f.Subject = s.Subject;
    // Comes last because SetCommonFields clears the edited mark, which filling the watched memo
    // above may have set.
    SetCommonFields(f);
}

TSubTask TfrmDLGSubTask::SubTask() const
{
    const TItemCommonFields f = CommonFields();
    // The summary is joined into one line, so two typed lines "a" and "b" come back as "a b".
    return {f.Title,
            f.Author,
            f.Subject,
            DateToText(ui->deDate->date()),
            ui->memSummary->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')),
            ui->chkComplete->isChecked()};
}

