// The editor of one sub-task of a task: its tick, title, author, subject,
// date and summary.
#pragma once

#include "items/uItemDialog.h"
#include "items/uTaskRecord.h"

#include <memory>

namespace Ui {
class TfrmDLGSubTask;
}

class TfrmDLGSubTask : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGSubTask(QWidget *parent = nullptr);
    ~TfrmDLGSubTask() override;

    // A date that reads as no date shows today.
    void SetSubTask(const TSubTask &subTask);
    TSubTask SubTask() const;

private:
    std::unique_ptr<Ui::TfrmDLGSubTask> ui;
};
