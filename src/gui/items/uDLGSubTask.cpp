#include "items/uDLGSubTask.h"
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
    ui->memSummary->installEventFilter(this);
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
    SetCommonFields(f);
}

TSubTask TfrmDLGSubTask::SubTask() const
{
    const TItemCommonFields f = CommonFields();
    return {f.Title,
            f.Author,
            f.Subject,
            DateToText(ui->deDate->date()),
            ui->memSummary->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' ')),
            ui->chkComplete->isChecked()};
}

bool TfrmDLGSubTask::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the summary confirms instead of breaking the line.
    if (watched == ui->memSummary && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (ui->btnsOKCancel->button(QDialogButtonBox::Ok)->isEnabled())
                accept();
            return true;
        }
    }
    return TItemDialog::eventFilter(watched, event);
}
