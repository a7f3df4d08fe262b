/*
 * Asks a yes/no question: TUserSeams may supply the answer first, and only when it does not is the
 * dialog built and run modally.
 */
#include "uAsk.h"

#include "ui_uAsk.h"

TfrmAsk::TfrmAsk(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAsk>())
{
    ui->setupUi(this);
}

TfrmAsk::~TfrmAsk() = default;

void TfrmAsk::SetQuestion(const QString &question)
{
    setToolTip(question);
}

int AskYesNo(const QString &question)
{
    int answer = mrCancel;
    if (TUserSeams::AnswerYesNo(question, answer))
        return answer;
    TfrmAsk dialog;
    dialog.SetQuestion(question);
    dialog.exec();
    return dialog.Answer();
}
