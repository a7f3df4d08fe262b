// The project editor: the task pages (uTaskPages) above the project's own
// pages: its tasks, its related ideas, its efforts and its scraps.
//
// A task added, edited or deleted here is written at once, in one
// transaction with the stored project's "ProjectTasks"; an idea added or
// edited here is written at once as well. The dialog's snapshot of the
// project follows its own writes, so OK asks only about another user's
// change. OK writes the project and its tasks' ticks in one transaction
// (OKWrite). Cancel of a project never stored offers to discard the tasks
// it created. The progress rule over the tasks' ticks runs only on what the
// user does, never on filling or a page change.
#pragma once

#include "document/uFileStamp.h"
#include "items/uItemDialog.h"
#include "items/uProjectRecord.h"
#include "items/uTaskRules.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfrmDLGProject;
}
class QTreeWidgetItem;
class TTaskPages;

// Told of every write a dialog makes to a document on its own (path, the
// file's stamps around the write), so a window on it can follow.
using TWriteReport = std::function<void(const QString &path, const TStampChange &stamps)>;

// What the project's own pages are filled with besides its record.
struct TProjectFill
{
    QList<TListRow> TaskRows;         // the tasks that have a section
    QList<TRelatedIdea> Ideas;
    QList<QList<TEffort>> TaskEfforts; // for the totals
};

class TfrmDLGProject : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGProject(QWidget *parent = nullptr);
    ~TfrmDLGProject() override;

    // stored: the project has a section (an edit), filled what it held.
    void SetRecord(const TProjectRecord &project, const TProjectFill &fill, const QDateTime &now,
                   const QString &documentPath, const std::optional<TSectionSnapshot> &filled);
    void SetWriteReport(TWriteReport report) { FReport = std::move(report); }

    TProjectRecord Record() const;
    // The write of OK: the section (its "ProjectTasks" merged with the
    // file's under the lock), the tasks' ticks as their "Complete".
    TItemWrite OKWrite(TWritePath path) const;
    // What the project's section held as this dialog last knew it.
    const std::optional<TSectionSnapshot> &Snapshot() const { return FSnapshot; }
    void SetSnapshot(const std::optional<TSectionSnapshot> &snapshot) { FSnapshot = snapshot; }
    // True once the dialog wrote anything (a task, an idea, a discard).
    bool WroteAny() const { return FWroteAny; }

    TTaskPages *Pages() const;
    TProgressOptions Options() const;
    void SetOptions(const TProgressOptions &options);

    // Cancel of a project never stored that created tasks or ideas asks
    // "Discard the project and its N tasks?"; No keeps the dialog open.
    void reject() override;

protected:
    // Once tasks or ideas were written from here, Cancel keeps them: the
    // question says only the project's own fields are thrown away.
    QString ThrowAwayQuestion() const override;

public slots:
    void btnAddTaskClick();
    void btnEditTaskClick();
    void btnDeleteTaskClick();
    void btnProjectTasksRefreshClick();
    void btnRefreshIdeasClick();
    void btnAddIdeaClick();
    void btnEditIdeaClick();

private:
    void ShowTaskRow(QTreeWidgetItem *item, const TListRow &row);
    void AddTaskRow(const TListRow &row);
    QTreeWidgetItem *SelectedTask() const;
    void ShowIdeas(const QList<TRelatedIdea> &ideas);
    // After a write of the dialog's own: the window is told, the snapshot
    // follows, the totals take the tasks' efforts from the file.
    void WroteOwn(const TStampChange &stamps, const QList<TTouchedSection> &touched = {});
    void ReadTaskEfforts();
    QStringList TaskIDs() const;
    void FormClose();

    std::unique_ptr<Ui::TfrmDLGProject> ui;
    TProjectRecord FRecord;
    QString FPath;
    bool FStored = false;
    std::optional<TSectionSnapshot> FSnapshot;
    QStringList FCreatedTasks, FRemovedTasks, FPresetIdeas;
    QList<QList<TEffort>> FTaskEfforts;
    TFileStamp FEffortsStamp;
    TWriteReport FReport;
    bool FWroteAny = false;
    bool FFilling = false;
};
