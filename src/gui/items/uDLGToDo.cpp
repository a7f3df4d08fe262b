/*
 * Edits one task through the shared pages of pcToDo, a tree of sub-tasks and a tree of associated
 * files. SetRecord keeps the whole record in FRecord and copies its two lists into FSubTasks and
 * FFiles; Record starts from FRecord and lays the fields and both lists over it. The add, edit and
 * delete commands change FSubTasks or FFiles first and then rebuild the tree from the list. Each
 * sub-task change ends in btnSubTaskRefreshClick, which applies the sub-task rule to the pages,
 * and FFilling keeps a rebuild from passing for a tick by the user.
 */
#include "items/uDLGToDo.h"
#include "ui_uDLGToDo.h"

#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "common/uListBox.h"
#include "document/uClock.h"
#include "config/uConfig.h"
#include "items/uDLGSubTask.h"
#include "items/uEffortList.h"
#include "common/uOpening.h"
#include "items/uTaskPages.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "document/uValueText.h"

#include <QHeaderView>
#include <QListWidgetItem>
#include <QStyle>

TfrmDLGToDo::TfrmDLGToDo(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGToDo)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The task's own pages among the shared ones: Sub Tasks after Priority
    // and Progress, Files after Style.
    ui->pcToDo->MovePage(ui->tsSubTasks, 3);
    ui->pcToDo->MovePage(ui->tsFiles, 7);
    ui->pcToDo->setCurrentIndex(0);
    // The effort list is made by pcToDo but shown in the splitter next to it, so the user can
    // shift the space between the two.
    ui->splPanels->addWidget(ui->pcToDo->Efforts());
    ui->btnSubTaskAdd->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->btnSubTaskEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnSubTaskDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnSubTaskRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->btnAddEffort1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui->btnDeleteEffort1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnLaunchFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->lvSubTask->header()->resizeSection(0, 200);
    WidenToCaptions(ui->lvSubTask->header());

    // The options and the page area's height from the configuration.
    RestorePageSettings(ui->pcToDo, ui->splPanels, {Cfg::TaskCompleteOnSlider, Cfg::TaskCompleteOnSubTask, Cfg::ToDoPanelHeight});

    connect(ui->pcToDo, &TTaskPages::Edited, this, [this] { MarkEdited(); });
    connect(ui->btnSubTaskAdd, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskAddClick);
    connect(ui->btnSubTaskEdit, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskEditClick);
    connect(ui->lvSubTask, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGToDo::btnSubTaskEditClick);
    connect(ui->btnSubTaskDelete, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskDeleteClick);
    connect(ui->btnSubTaskRefresh, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskRefreshClick);
    // itemChanged comes for other changes to an item too, not just for its tick. The handler
    // therefore leaves out changes made while filling, other columns and rows without an entry in
    // FSubTasks.
    connect(ui->lvSubTask, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        const int row = ui->lvSubTask->indexOfTopLevelItem(item);
        if (FFilling || column != 0 || row < 0 || row >= FSubTasks.size())
            return;
        const bool done = item->checkState(0) == Qt::Checked;
        // A change in the first column that leaves the tick as it was must not mark the dialog as
        // edited or run the rule.
        if (FSubTasks[row].Done == done)
            return;
        FSubTasks[row].Done = done;
        MarkEdited();
        // The new tick has to be in FSubTasks by now, because the rule reads that list and not the
        // tree.
        btnSubTaskRefreshClick();
    });
    connect(ui->btnAddEffort1, &QToolButton::clicked, this, &TfrmDLGToDo::btnAddEffort1Click);
    connect(ui->btnDeleteEffort1, &QToolButton::clicked, this, &TfrmDLGToDo::btnDeleteEffort1Click);
    connect(ui->btnLaunchFile, &QToolButton::clicked, this, &TfrmDLGToDo::btnLaunchFileClick);
    connect(ui->lvAssocFiles, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGToDo::btnLaunchFileClick);
    // finished is emitted after OK and after Cancel, so the page settings are stored in both
    // cases.
    connect(this, &QDialog::finished, this, &TfrmDLGToDo::FormClose);

    BindCommonFields(ui->pcToDo->Notes());
}

TfrmDLGToDo::~TfrmDLGToDo() = default;

TEffortList *TfrmDLGToDo::Efforts() const
{
    return ui->pcToDo->Efforts();
}

TProgressOptions TfrmDLGToDo::Options() const
{
    return ui->pcToDo->Options();
}

void TfrmDLGToDo::SetOptions(const TProgressOptions &options)
{
    ui->pcToDo->SetOptions(options);
}

TEffortTotals TfrmDLGToDo::Totals() const
{
    return ui->pcToDo->Totals();
}

void TfrmDLGToDo::SetRecord(const TTaskRecord &task, const QDateTime &now)
{
    // Kept whole so that parts of the task no field shows are still there when Record builds its
    // result.
    FRecord = task;
    // This flag belongs to the task dialog and guards the ticks; TItemDialog has its own for the
    // shared fields, which SetCommonFields handles itself.
    FFilling = true;
    ui->pcToDo->Fill(task, now);
    FSubTasks = task.SubTasks;
    FFiles = task.Files;
    ShowSubTasks(-1);
    ShowFiles();
    FFilling = false;
    SetCommonFields(CommonFieldsOf(task)); // the dialog counts as unchanged from here
}

TTaskRecord TfrmDLGToDo::Record() const
{
    TTaskRecord task = FRecord;
    // The creation and modification stamps are not among the fields taken, so they stay as
    // SetRecord received them.
    TakeCommonFields(task, CommonFields());
    ui->pcToDo->Take(task);
    task.SubTasks = FSubTasks;
    task.Files = FFiles;
    return task;
}

void TfrmDLGToDo::btnCalculateClick()
{
    ui->pcToDo->btnCalculateClick();
}

// Rebuilds the tree from FSubTasks and makes the row "current" the current item. A value outside
// the list, such as -1, selects nothing here.
void TfrmDLGToDo::ShowSubTasks(int current)
{
    // The former value is put back at the end instead of false, because SetRecord calls this while
    // it is still filling.
    const bool filling = FFilling;
    FFilling = true;
    ui->lvSubTask->clear();
    QList<QTreeWidgetItem *> items;
    // Items are added in the order of FSubTasks, so a row number in the tree serves as an index
    // into the list for ticking, editing and deleting.
    for (const TSubTask &s : std::as_const(FSubTasks)) {
        auto *item = new QTreeWidgetItem({s.Title, s.Author, s.Subject, s.Date, s.Summary});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, s.Done ? Qt::Checked : Qt::Unchecked);
        item->setTextAlignment(3, Qt::AlignCenter);
        items << item;
    }
    ui->lvSubTask->addTopLevelItems(items);
    if (current >= 0 && current < items.size())
        ui->lvSubTask->setCurrentItem(items[current]);
    FFilling = filling;
}

void TfrmDLGToDo::ShowFiles()
{
    ui->lvAssocFiles->clear();
    for (const QString &path : std::as_const(FFiles)) {
        auto *item = new QTreeWidgetItem({path});
        item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        ui->lvAssocFiles->addTopLevelItem(item);
    }
}

void TfrmDLGToDo::btnSubTaskRefreshClick()
{
    // The rule gets the sub-tasks, the present state of the pages and the options, and its outcome
    // goes back to the pages.
    ui->pcToDo->ApplyState(SubTaskRule(FSubTasks, ui->pcToDo->State(), Options()));
}

void TfrmDLGToDo::btnSubTaskAddClick()
{
    TfrmDLGSubTask dialog(this);
    // Read from the fields as they stand now, so a title or author typed but not yet saved is
    // already used for the proposal.
    const TItemCommonFields fields = CommonFields();
    // With the task title "Plan" the proposed title is "Plan - " followed by the current date and
    // time. The subject and summary start empty and the tick is off.
    dialog.SetSubTask({fields.Title + QStringLiteral(" - ") + DateTimeToText(Now()), fields.Author, QString(),
                       DateToText(Now().date()), QString(), false});
    if (!RunModal(dialog))
        return;
    FSubTasks.append(dialog.SubTask());
    // The new sub-task is the last one: if two were there before, it gets row 2 and becomes the
    // current item.
    ShowSubTasks(int(FSubTasks.size() - 1));
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnSubTaskEditClick()
{
    QTreeWidgetItem *current = ui->lvSubTask->currentItem();
    // Without a current item the row is -1, and the check below ends the command before FSubTasks
    // is indexed.
    const int row = current ? ui->lvSubTask->indexOfTopLevelItem(current) : -1;
    if (row < 0 || row >= FSubTasks.size())
        return;
    TfrmDLGSubTask dialog(this);
    dialog.SetSubTask(FSubTasks[row]);
    if (!RunModal(dialog))
        return;
    // The list is touched only after OK; until then the dialog works on what SetSubTask copied
    // into its widgets.
    FSubTasks[row] = dialog.SubTask();
    ShowSubTasks(row);
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnSubTaskDeleteClick()
{
    if (AskYesNo(tr("Are you sure?")) != mrYes)
        return;
    const QList<int> rows = SelectedRowsLastFirst(ui->lvSubTask);
    if (rows.isEmpty())
        return;
    // The rows run from last to first. With rows 1 and 4 chosen, removing 4 first leaves 1
    // pointing at the same sub-task.
    RemoveRows(FSubTasks, rows);
    ShowSubTasks(-1);
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnAddEffort1Click()
{
    const QStringList picked = AskOpenAnyFiles(this, tr("Select Files to Associate"), Shell().LastDir);
    // An empty list means no file was picked, so the dialog is not marked as edited.
    if (picked.isEmpty())
        return;
    FFiles << picked;
    ShowFiles();
    MarkEdited();
}

void TfrmDLGToDo::btnDeleteEffort1Click()
{
    if (AskYesNo(tr("Are you sure?")) != mrYes)
        return;
    const QList<int> rows = SelectedRowsLastFirst(ui->lvAssocFiles);
    if (rows.isEmpty())
        return;
    RemoveRows(FFiles, rows);
    ShowFiles();
    MarkEdited();
}

void TfrmDLGToDo::btnLaunchFileClick()
{
    // The user sees the path first; programs and scripts warn.
    if (QTreeWidgetItem *current = ui->lvAssocFiles->currentItem())
        OpenFile(current->text(0));
}

void TfrmDLGToDo::FormClose()
{
    // These are the same three settings the constructor restores; a change to one list has to be
    // made in the other too.
    StorePageSettings(ui->pcToDo, ui->splPanels, {Cfg::TaskCompleteOnSlider, Cfg::TaskCompleteOnSubTask, Cfg::ToDoPanelHeight});
}
