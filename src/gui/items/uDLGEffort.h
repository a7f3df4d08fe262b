// The effort dialog: one effort entry of a task or project.
#pragma once

#include "items/uEffort.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGEffort;
}

class TfrmDLGEffort : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGEffort(QWidget *parent = nullptr);
    ~TfrmDLGEffort() override;

    // The entry's fields (its user is the caller's to set). A date that
    // reads as no date shows today; the times show as stored.
    void SetEffort(const TEffort &effort);
    TEffort Effort() const;

public slots:
    void btnStartTimeSetClick();
    void btnEndTimeSetClick();

private:
    // OK while the title is not blank, the start reads as a time and the
    // end is empty or reads as one.
    void UpdateOK();

    std::unique_ptr<Ui::TfrmDLGEffort> ui;
    TEffort FEffort;
};
