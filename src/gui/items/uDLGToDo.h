// The task editor: the task pages (uTaskPages) with its own Sub Tasks and
// Files pages among them, above the effort list. Filling it or changing its
// page runs no rule: progress, completion and the completion date follow
// only what the user does (the slider moved, a sub-task ticked or changed,
// Refresh, the box ticked).
#pragma once

#include "items/uItemDialog.h"
#include "items/uTaskRecord.h"
#include "items/uTaskRules.h"

#include <memory>

namespace Ui {
class TfrmDLGToDo;
}
class QTreeWidgetItem;
class TEffortList;

class TfrmDLGToDo : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGToDo(QWidget *parent = nullptr);
    ~TfrmDLGToDo() override;

    // now: today for dates that read as no date, and the moment the date
    // fields are shaded against.
    void SetRecord(const TTaskRecord &task, const QDateTime &now);
    // The record as the fields hold it; dates and a charge the user left
    // alone are kept as they were stored.
    TTaskRecord Record() const;

    TEffortList *Efforts() const;
    TProgressOptions Options() const;
    void SetOptions(const TProgressOptions &options);
    // The Billing page's totals as last computed.
    TEffortTotals Totals() const;

public slots:
    void btnCalculateClick();
    void btnSubTaskAddClick();
    void btnSubTaskEditClick();
    void btnSubTaskDeleteClick();
    void btnSubTaskRefreshClick();
    void btnAddEffort1Click();   // associate files
    void btnDeleteEffort1Click(); // remove files
    void btnLaunchFileClick();

private:
    void ShowSubTasks(int current);
    void ShowFiles();
    void FormClose();

    std::unique_ptr<Ui::TfrmDLGToDo> ui;
    TTaskRecord FRecord;
    QList<TSubTask> FSubTasks;
    QStringList FFiles;
    bool FFilling = false;
};
