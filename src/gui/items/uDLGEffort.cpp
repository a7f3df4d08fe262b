/*
 * Edits one effort entry through plain text fields for title and times, a date field and a
 * summary. SetEffort keeps the whole entry and fills the fields; Effort starts from that kept
 * entry and overwrites what the fields hold. Each change to the title or a time rechecks whether
 * OK may be pressed, so an accepted dialog has times that parse.
 */
#include "items/uDLGEffort.h"
#include "common/uFormPlacement.h"
#include "ui_uDLGEffort.h"

#include "document/uClock.h"
#include "document/uValueText.h"

#include "common/uFieldKeys.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {
// Successful parsing is not enough by itself; the resulting time must also be valid.
bool ReadsAsTime(const QString &text)
{
    QTime time;
    return TextToTime(text, &time) && time.isValid();
}
} // namespace

TfrmDLGEffort::TfrmDLGEffort(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmDLGEffort)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->deStart->setDisplayFormat(DocDateFormat());
    connect(ui->btnsOKCancel, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->btnsOKCancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->btnStartTimeSet, &QToolButton::clicked, this, &TfrmDLGEffort::btnStartTimeSetClick);
    connect(ui->btnEndTimeSet, &QToolButton::clicked, this, &TfrmDLGEffort::btnEndTimeSetClick);
    for (QLineEdit *field : {ui->txtTitle, ui->teStartTime, ui->teEndTime})
        connect(field, &QLineEdit::textChanged, this, &TfrmDLGEffort::UpdateOK);
    ConfirmOnEnter(ui->memSummary, ui->btnsOKCancel->button(QDialogButtonBox::Ok));
    MakeDateFieldsOneTabStop(this);
    // Sets the button for the still unfilled fields, before the first textChanged arrives.
    UpdateOK();
}

TfrmDLGEffort::~TfrmDLGEffort() = default;

void TfrmDLGEffort::SetEffort(const TEffort &effort)
{
    // Kept whole so that members without a field, such as the user, come back unchanged from
    // Effort.
    FEffort = effort;
    ui->txtTitle->setText(effort.Title);
    QDate date;
    ui->deStart->setDate(TextToDate(effort.Date, &date) && date.isValid() ? date : Now().date());
    ui->teStartTime->setText(effort.TimeStart);
    ui->teEndTime->setText(effort.TimeEnd);
    ui->memSummary->setPlainText(effort.Summary);
    UpdateOK();
}

TEffort TfrmDLGEffort::Effort() const
{
    TEffort effort = FEffort;
    effort.Title = ui->txtTitle->text();
    effort.Date = DateToText(ui->deStart->date());
    // Times as time text of today's locale; an empty end stays empty.
    QTime time;
    // Text that does not parse is returned as typed, so calling this while OK is disabled loses
    // nothing.
    effort.TimeStart = TextToTime(ui->teStartTime->text(), &time) ? TimeToText(time) : ui->teStartTime->text();
    const QString end = ui->teEndTime->text().trimmed();
    effort.TimeEnd = end.isEmpty() ? QString() : (TextToTime(end, &time) ? TimeToText(time) : end);
    // One stored line: breaks become blanks.
    effort.Summary = ui->memSummary->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
    return effort;
}

void TfrmDLGEffort::btnStartTimeSetClick()
{
    ui->teStartTime->setText(TimeToText(Now().time()));
}

void TfrmDLGEffort::btnEndTimeSetClick()
{
    ui->teEndTime->setText(TimeToText(Now().time()));
}

void TfrmDLGEffort::UpdateOK()
{
    // Trimmed as in Effort, so an end of blanks counts as empty in both places.
    const QString end = ui->teEndTime->text().trimmed();
    ui->btnsOKCancel->button(QDialogButtonBox::Ok)
        ->setEnabled(!ui->txtTitle->text().trimmed().isEmpty() && ReadsAsTime(ui->teStartTime->text())
                     && (end.isEmpty() || ReadsAsTime(end)));
}

