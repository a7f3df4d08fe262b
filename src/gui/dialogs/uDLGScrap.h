// The scrap dialog: one scrap of a note or project, or one thought of an
// idea.
#pragma once

#include "items/uScraps.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGScrap;
}

class TfrmDLGScrap : public QDialog
{
    Q_OBJECT

public:
    // The most characters a scrap's text takes.
    static constexpr int MaxTextLength = 5048;

    explicit TfrmDLGScrap(QWidget *parent = nullptr);
    ~TfrmDLGScrap() override;

    // Ideas call the text a thought: "Thought : ".
    void SetThought(bool thought);
    void SetScrap(const TScrap &scrap);
    TScrap Scrap() const;

    // Shows the dialog modally (RunModal: a test's hook stands in for it);
    // true on OK. The subject typed joins the subject history after OK and
    // after Cancel.
    bool Run();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cboSubjectDropDown();
    void FormClose();

    std::unique_ptr<Ui::TfrmDLGScrap> ui;
};
