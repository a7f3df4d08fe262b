// The yes/no question dialog.
#pragma once

#include "common/uSeams.h"

#include <QDialog>

#include <memory>

class QKeyEvent;

namespace Ui {
class TfrmAsk;
}

class TfrmAsk : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAsk(QWidget *parent = nullptr);
    ~TfrmAsk() override;

    void SetQuestion(const QString &question);
    void SetStyle(const TQuestionStyle &style);
    // mrYes, mrNo, or mrCancel when closed otherwise.
    int Answer() const { return FAnswer; }

    // The close box: mrCancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Finish(int answer);

    std::unique_ptr<Ui::TfrmAsk> ui;
    int FAnswer = mrCancel;
};

// Asks modally; returns mrYes (6), mrNo (7) or mrCancel (2). Goes through
// the test seam when one is installed.
int AskYesNo(const QString &question, const TQuestionStyle &style = {});

// What a question about removing items adds when projects among them take
// their tasks along (" Its 3 tasks go with it."); empty when none do.
// items: how many are removed; projects: the titles of those with tasks.
QString TasksGoingAlong(int items, const QStringList &projects, int tasks);
