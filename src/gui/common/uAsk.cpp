/*
 * Asks a yes/no question in a modal dialog and words the extra sentence about tasks that go with
 * removed items. AskYesNo first offers the question to the seam and builds the dialog only if that
 * gives no answer. Both buttons, Escape and the close box lead to Finish, which stores the answer
 * that AskYesNo reads after exec returns.
 */
#include "common/uAsk.h"

#include <QCoreApplication>

#include "ui_uAsk.h"
#include "common/uFormPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

TfrmAsk::TfrmAsk(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmAsk>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    // Centring is set as the document's default, so it also holds for the text that SetQuestion
    // puts in later.
    QTextOption centred = ui->Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    ui->Memo1->document()->setDefaultTextOption(centred);

    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { Finish(mrYes); });
    connect(ui->BitBtn2, &QPushButton::clicked, this, [this] { Finish(mrNo); });
    ui->BitBtn1->setFocus();

    // The size is fixed before centring, as the position depends on it.
    setFixedSize(size());
    CentreOnScreen(this);
}

TfrmAsk::~TfrmAsk() = default;

void TfrmAsk::SetQuestion(const QString &question)
{
    ui->Memo1->setPlainText(question);
}

void TfrmAsk::SetStyle(const TQuestionStyle &style)
{
    setWindowTitle(QuestionCaption(style.Document));
    // Otherwise Yes keeps the focus the constructor gave it. Focus moves along with the default,
    // since Space presses the focused button.
    if (style.DefaultNo) {
        ui->BitBtn1->setDefault(false);
        ui->BitBtn2->setDefault(true);
        ui->BitBtn2->setFocus();
    }
}

void TfrmAsk::reject()
{
    // Reached by the close box (and Escape is taken before it gets here):
    // the answer stays "neither".
    Finish(mrCancel);
}

void TfrmAsk::keyPressEvent(QKeyEvent *event)
{
    // Escape is the "No" button's key, so it answers No rather than
    // merely closing the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->BitBtn2->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAsk::Finish(int answer)
{
    // Stored before done() ends the exec loop, so Answer() is right as soon as exec returns.
    FAnswer = answer;
    done(answer);
}

int AskYesNo(const QString &question, const TQuestionStyle &style)
{
    int answer = mrCancel;
    if (TUserSeams::AnswerYesNo(question, style, answer))
        return answer;
    TfrmAsk dialog(QApplication::activeWindow());
    dialog.SetQuestion(question);
    dialog.SetStyle(style);
    dialog.exec();
    return dialog.Answer();
}

QString TasksGoingAlong(int items, const QStringList &projects, int tasks)
{
    // No tasks means no sentence; otherwise the text starts with a space, so it can be appended
    // straight to the question.
    if (tasks <= 0)
        return QString();
    QString text;
    // The wording depends on the items removed, then on the projects: 3 items with one project
    // "Garden" of 2 tasks gives " The 2 tasks of "Garden" go with it." The number is filled in
    // before the title, so a "%1" inside a title is not taken for a placeholder.
    if (items == 1)
        text = tasks == 1 ? TfrmAsk::tr("Its task goes with it.") : TfrmAsk::tr("Its %1 tasks go with it.").arg(tasks);
    else if (projects.size() == 1)
        text = tasks == 1 ? TfrmAsk::tr("The task of \"%1\" goes with it.").arg(projects.first())
                          : TfrmAsk::tr("The %1 tasks of \"%2\" go with it.").arg(tasks).arg(projects.first());
    else
        text = TfrmAsk::tr("%1 tasks of their projects go with them.").arg(tasks);
    return QLatin1Char(' ') + text;
}
