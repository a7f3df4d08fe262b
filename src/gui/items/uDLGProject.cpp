/*
 * Lets the user edit one project: SetRecord fills the pages, Record builds a record back, and
 * OKWrite describes the final write. Before that, adding, changing or deleting a task, or adding
 * or changing an idea, goes to the file straight away, and the handler then calls WroteOwn to
 * report it. After a task write the order matters: rows are updated first, ReadTaskEfforts reads
 * by the ids in those rows, and then progress and totals are worked out. FFilling marks changes to
 * the task list that come from code rather than from the user.
 */
#include "items/uDLGProject.h"
#include "ui_uDLGProject.h"

#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "common/uIcons.h"
#include "common/uListBox.h"
#include "common/uWarning.h"
#include "config/uConfig.h"
#include "config/uShellState.h"
#include "document/uClock.h"
#include "document/uDocumentLayout.h"
#include "document/uStoredWords.h"
#include "document/uItemID.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"
#include "items/uDLGToDo.h"
#include "items/uEffortList.h"
#include "items/uIdeaFlow.h"
#include "items/uItemFlow.h"
#include "items/uScrapList.h"
#include "items/uTaskFlow.h"
#include "items/uTaskPages.h"
#include "storage/uColorPalette.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int IDRole = Qt::UserRole;

} // namespace

TfrmDLGProject::TfrmDLGProject(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGProject)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    ui->pcToDo->SetHints(tr("Enter a title for your project (Required)"), tr("Enter the author of the project here"),
                         tr("Enter a summary for the project here"));
    ui->laytsEfforts->addWidget(ui->pcToDo->Efforts());
    // The rule reads FTaskEfforts through this each time it runs, so replacing that list is enough
    // for the next calculation to use the new efforts.
    ui->pcToDo->SetTotalsRule([this](const QList<TEffort> &own, double charge) {
        return ProjectEffortTotals(own, FTaskEfforts, charge);
    });
    // Calculate reads the tasks' efforts again when the file changed; a page
    // change recomputes from what was read.
    if (auto *calculate = ui->pcToDo->findChild<QPushButton *>(QStringLiteral("btnCalculate")))
        connect(calculate, &QPushButton::clicked, this, [this] {
            // An unchanged stamp means the efforts in memory still match the file. After a new
            // read the totals are calculated again, because they depend on FTaskEfforts.
            if (::FileStamp(FPath) != FEffortsStamp) {
                ReadTaskEfforts();
                ui->pcToDo->btnCalculateClick();
            }
        });
    ui->pnlScraps->SetOwnerFields([this] { return CommonFields().Title; }, [this] { return CommonFields().Subject; });

    ui->btnAddTask->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->btnEditTask->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnDeleteTask->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnProjectTasksRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->btnEditIdea->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnRefreshIdeas->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->btnAddIdea->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->lvContents->header()->resizeSection(0, 90);
    ui->lvContents->header()->resizeSection(1, 200);
    ui->lvContents->sortByColumn(-1, Qt::AscendingOrder); // the project's order until a header is clicked
    ui->lvIdeas->header()->resizeSection(0, 200);
    WidenToCaptions(ui->lvContents->header());
    WidenToCaptions(ui->lvIdeas->header());
    // A selected row: white on the highlight, whatever its own colours.
    QPalette palette = ui->lvContents->palette();
    palette.setColor(QPalette::HighlightedText, Qt::white);
    ui->lvContents->setPalette(palette);

    // FormClose stores under the same three keys, so the two lists must be kept alike and in the
    // same order.
    RestorePageSettings(ui->pcToDo, ui->splPanels, {Cfg::ProjectCompleteOnSlider, Cfg::ProjectCompleteOnSubTask, Cfg::ProjectPanelHeight});

    connect(ui->pcToDo, &TTaskPages::Edited, this, [this] { MarkEdited(); });
    connect(ui->btnAddTask, &QToolButton::clicked, this, &TfrmDLGProject::btnAddTaskClick);
    connect(ui->btnEditTask, &QToolButton::clicked, this, &TfrmDLGProject::btnEditTaskClick);
    connect(ui->lvContents, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGProject::btnEditTaskClick);
    connect(ui->btnDeleteTask, &QToolButton::clicked, this, &TfrmDLGProject::btnDeleteTaskClick);
    connect(ui->btnProjectTasksRefresh, &QToolButton::clicked, this, &TfrmDLGProject::btnProjectTasksRefreshClick);
    connect(ui->lvContents, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
        // itemChanged comes for text, icon and colour changes too. Column 0 carries the tick, and
        // FFilling shuts out the changes ShowTaskRow makes itself; without it, filling would mark
        // the dialog as edited and run the progress rule.
        if (FFilling || column != 0)
            return;
        MarkEdited();
        btnProjectTasksRefreshClick();
    });
    connect(ui->btnRefreshIdeas, &QToolButton::clicked, this, &TfrmDLGProject::btnRefreshIdeasClick);
    connect(ui->btnAddIdea, &QToolButton::clicked, this, &TfrmDLGProject::btnAddIdeaClick);
    connect(ui->btnEditIdea, &QToolButton::clicked, this, &TfrmDLGProject::btnEditIdeaClick);
    connect(ui->lvIdeas, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGProject::btnEditIdeaClick);
    // QDialog emits finished for OK and Cancel alike, so the page settings are stored either way.
    connect(this, &QDialog::finished, this, &TfrmDLGProject::FormClose);

    BindCommonFields(ui->pcToDo->Notes());
    WatchEdits(ui->pnlScraps);
    ui->pcToDo->setCurrentIndex(0);
    ui->pcOtherContent->setCurrentIndex(0);
}

TfrmDLGProject::~TfrmDLGProject() = default;

TTaskPages *TfrmDLGProject::Pages() const
{
    return ui->pcToDo;
}

TProgressOptions TfrmDLGProject::Options() const
{
    return ui->pcToDo->Options();
}

void TfrmDLGProject::SetOptions(const TProgressOptions &options)
{
    ui->pcToDo->SetOptions(options);
}

void TfrmDLGProject::SetRecord(const TProjectRecord &project, const TProjectFill &fill, const QDateTime &now,
                               const QString &documentPath, const std::optional<TSectionSnapshot> &filled)
{
    FRecord = project;
    FPath = documentPath;
    // No snapshot and a snapshot of a section that did not exist both count as not stored.
    // reject() relies on this to decide whether created tasks and ideas are offered for
    // discarding.
    FStored = filled && filled->Existed;
    FSnapshot = filled;
    FTaskEfforts = fill.TaskEfforts;
    FEffortsStamp = ::FileStamp(documentPath);
    // Held over the whole fill, so that no row counts as a tick by the user.
    FFilling = true;
    ui->lvContents->clear();
    for (const TListRow &row : fill.TaskRows)
        AddTaskRow(row);
    ShowIdeas(fill.Ideas);
    ui->pnlScraps->SetScraps(project.Scraps);
    FFilling = false;
    ui->pcToDo->Fill(project, now);
    SetCommonFields(CommonFieldsOf(project)); // the dialog counts as unchanged from here
}

TProjectRecord TfrmDLGProject::Record() const
{
    // Starting from the record given to SetRecord keeps whatever the pages below do not overwrite,
    // such as the ID.
    TProjectRecord project = FRecord;
    TakeCommonFields(project, CommonFields());
    ui->pcToDo->Take(project);
    project.ProjectTasks = TaskIDs();
    project.Scraps = ui->pnlScraps->Scraps();
    return project;
}

// Record saves these ids as the project's task list, and ReadTaskEfforts uses them to choose whose
// efforts to read, so the rows must be up to date before either is called.
QStringList TfrmDLGProject::TaskIDs() const
{
    // In the order the list shows them.
    QStringList ids;
    for (int i = 0; i < ui->lvContents->topLevelItemCount(); ++i)
        ids << ui->lvContents->topLevelItem(i)->data(0, IDRole).toString();
    return ids;
}

TItemWrite TfrmDLGProject::OKWrite(TWritePath path) const
{
    const TProjectRecord project = Record();
    TItemWrite write;
    write.Section = ProjectSection(project, path);
    // A project edited in place is not added to the content again; the other write paths add it.
    write.AddToContent = path != TWritePath::EditorEdit;
    // The state this dialog last knew, moved on by WroteOwn after its own writes, so that these do
    // not look like a change by someone else.
    write.Expected = FSnapshot;
    write.MergedFields = {Doc::ProjectTasks};
    // Everything from the dialog is captured by value, so the function needs no live dialog when
    // it runs. The merge receives the ids shown here, the ids now in the file, the ids deleted
    // here and a test for whether a task still has a section.
    write.Prepare = [dialog = project.ProjectTasks, removed = FRemovedTasks, id = project.ID](const TBigIniFile &ini,
                                                                                             TItemSection &section) {
        QStringList filed;
        ReadLineList(&ini, id, Doc::ProjectTasks, &filed);
        section.ReplaceLines(Doc::ProjectTasks, MergeProjectTasks(dialog, filed, removed, [&ini](const QString &task) {
                                 return ini.SectionExists(task);
                             }));
    };
    // Every row's tick is handed over, changed or not, since the list keeps no record of which
    // ones the user touched.
    QList<std::pair<QString, bool>> ticks;
    for (int i = 0; i < ui->lvContents->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = ui->lvContents->topLevelItem(i);
        ticks.append({item->data(0, IDRole).toString(), item->checkState(0) == Qt::Checked});
    }
    write.Touches = TaskTickTouches(ticks);
    return write;
}

void TfrmDLGProject::ShowTaskRow(QTreeWidgetItem *item, const TListRow &row)
{
    // The old value is put back at the end instead of false. Called from SetRecord the flag is
    // true before and stays true for the rows that follow; called after an edit it goes from false
    // to true and back to false.
    const bool filling = FFilling;
    FFilling = true;
    item->setData(0, IDRole, row.ID());
    item->setText(0, ShownWord(row.Caption));
    item->setIcon(0, PictureIcon(row.ImageIndex));
    // The position in this array decides the column, shifted by one because column 0 holds the
    // tick, caption and icon: rcTitle at index 0 lands in column 1, rcPriority at index 1 in
    // column 2. The edit and delete handlers read the title from column 1, so rcTitle must stay
    // first.
    const TRowCell cells[] = {rcTitle, rcPriority, rcSubject, rcAuthor, rcSummary, rcTags, rcContent, rcFolder};
    for (int c = 0; c < int(std::size(cells)); ++c) {
        QString text = row.Cells[cells[c]];
        if (cells[c] == rcContent)
            text = text.section(QLatin1Char('\n'), 0, 0); // the first line, as the editor's list
        else if (cells[c] == rcPriority)
            text = ShownWord(text);
        item->setText(c + 1, text);
    }
    const QVariant fore = NamedColorValue(row.Cells[rcForeColor]);
    const QVariant back = NamedColorValue(row.Cells[rcBackColor]);
    for (int c = 0; c < ui->lvContents->columnCount(); ++c) {
        item->setData(c, Qt::ForegroundRole, fore);
        item->setData(c, Qt::BackgroundRole, back);
    }
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
    FFilling = filling;
}

void TfrmDLGProject::AddTaskRow(const TListRow &row)
{
    auto *item = new QTreeWidgetItem;
    // The row is filled before it joins the tree, which then owns it.
    ShowTaskRow(item, row);
    ui->lvContents->addTopLevelItem(item);
}

QTreeWidgetItem *TfrmDLGProject::SelectedTask() const
{
    QTreeWidgetItem *current = ui->lvContents->currentItem();
    // The current row can be unselected, for instance after a Ctrl+click on it. The first selected
    // row is taken then, and null is returned when nothing is selected.
    if (current && current->isSelected())
        return current;
    const QList<QTreeWidgetItem *> selected = ui->lvContents->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void TfrmDLGProject::ShowIdeas(const QList<TRelatedIdea> &ideas)
{
    // clear() deletes the old rows, so no pointer to an idea row may be kept across a call.
    ui->lvIdeas->clear();
    QList<QTreeWidgetItem *> items;
    for (const TRelatedIdea &idea : ideas) {
        auto *item = new QTreeWidgetItem({idea.Title, idea.Author, idea.Subject, idea.Summary, idea.Tags});
        item->setData(0, IDRole, idea.ID);
        item->setIcon(0, PictureIcon(picIdea));
        for (int c = 0; c < 5; ++c) { // in the idea's own colours, as its row in the window
            item->setData(c, Qt::ForegroundRole, NamedColorValue(idea.ForeColor));
            item->setData(c, Qt::BackgroundRole, NamedColorValue(idea.BackColor));
        }
        items << item;
    }
    ui->lvIdeas->addTopLevelItems(items);
}

void TfrmDLGProject::WroteOwn(const TStampChange &stamps, const QList<TTouchedSection> &touched)
{
    FWroteAny = true;
    // The report is optional; without one the write is still noted in FWroteAny.
    if (FReport)
        FReport(FPath, stamps);
    for (const TTouchedSection &t : touched)
        if (t.ID.compare(FRecord.ID, Qt::CaseInsensitive) == 0 && FSnapshot && t.Before == *FSnapshot)
            FSnapshot = t.After; // our own change, not another user's
}

void TfrmDLGProject::ReadTaskEfforts()
{
    // Taken before the read on purpose: if the file changes meanwhile, the older stamp differs
    // from the file's and the next Calculate reads again. Taken afterwards, it could hide that
    // change.
    FEffortsStamp = ::FileStamp(FPath);
    try {
        const TBigIniFile ini(FPath);
        FTaskEfforts = ::ReadTaskEfforts(ini, TaskIDs(), LoginName());
    } catch (const EInOutError &) {
        // The totals keep what was read; the next Calculate tries again.
        FEffortsStamp = TFileStamp();
    }
}

void TfrmDLGProject::btnProjectTasksRefreshClick()
{
    // Only the Done flag is filled in, one entry per row. SubTaskRule works out the new state from
    // these ticks, the current state and the options.
    QList<TSubTask> ticks;
    for (int i = 0; i < ui->lvContents->topLevelItemCount(); ++i) {
        TSubTask tick;
        tick.Done = ui->lvContents->topLevelItem(i)->checkState(0) == Qt::Checked;
        ticks << tick;
    }
    ui->pcToDo->ApplyState(SubTaskRule(ticks, ui->pcToDo->State(), Options()));
}

void TfrmDLGProject::btnAddTaskClick()
{
    const QDateTime now = Now();
    // The fields as typed, saved or not, so the new task takes over the subject, summary and
    // folder now on screen.
    const TItemCommonFields project = CommonFields();
    // A blank set of task fields, filled from the pages just to get at the hourly cost as
    // currently entered.
    TTaskFields charge;
    ui->pcToDo->Take(charge);
    TTaskRecord task = NewTaskRecord(Shell().DefaultAuthor, LoginName(), now, TWritePath::EditorAdd);
    task.ID = NewItemID();
    task.Title = QStringLiteral("Project Task - [") + project.Title + QStringLiteral("] - ") + DateTimeToText(now);
    task.Subject = project.Subject;
    task.Summary = project.Summary;
    task.Folder = project.Folder;
    task.HourlyCost = charge.HourlyCost;
    TfrmDLGToDo dialog(this);
    dialog.SetRecord(task, now);
    // The write holds a pointer to this list, so it must be declared outside the callback and
    // outlive the dialog run. WroteOwn later reads from it how the project's own section changed.
    QList<TTouchedSection> touched;
    const std::optional<TWrittenItem> written = RunItemDialog(
        dialog, FPath, TWritePath::EditorAdd, std::nullopt,
        [&] {
            const TTaskRecord held = dialog.Record();
            return TItemOfDialog{TaskRow(held), TaskSection(held, TWritePath::EditorAdd)};
        },
        [&](TItemWrite &write) {
            write.AddToContent = false; // a project's task is listed only by its project
            write.Touches = TaskAddedTouches(FRecord.ID, write.Section.ID());
            write.Touched = &touched;
        });
    if (!written)
        return;
    // Remembered so that reject() can offer to discard the task if the project was never stored.
    FCreatedTasks << written->Row.ID();
    AddTaskRow(written->Row);
    // The new row alone is selected: a Delete right after takes only it.
    QTreeWidgetItem *added = ui->lvContents->topLevelItem(ui->lvContents->topLevelItemCount() - 1);
    ui->lvContents->clearSelection();
    ui->lvContents->setCurrentItem(added);
    added->setSelected(true);
    ui->lvContents->scrollToItem(added);
    // Written at once: nothing for Cancel to throw away.
    WroteOwn(written->Stamps, touched);
    // Must follow AddTaskRow, since the ids are taken from the rows; otherwise the new task's
    // efforts would be missing from the totals below.
    ReadTaskEfforts();
    btnProjectTasksRefreshClick();
    ui->pcToDo->btnCalculateClick();
}

void TfrmDLGProject::btnEditTaskClick()
{
    QTreeWidgetItem *item = SelectedTask();
    if (!item)
        return;
    std::optional<TListRow> row = ReadRowForDialog(FPath, item->data(0, IDRole).toString(), item->text(1));
    if (!row)
        return;
    row->Checked = item->checkState(0) == Qt::Checked; // the tick shown, stored or not
    const std::optional<TWrittenItem> written = EditTaskThroughDialog(this, FPath, *row);
    if (!written)
        return;
    ShowTaskRow(item, written->Row);
    // No touched sections are passed, so the window is told of the write but the project's
    // snapshot stays as it is.
    WroteOwn(written->Stamps);
    ReadTaskEfforts();
    btnProjectTasksRefreshClick();
    ui->pcToDo->btnCalculateClick();
}

void TfrmDLGProject::btnDeleteTaskClick()
{
    const QList<QTreeWidgetItem *> selected = ui->lvContents->selectedItems();
    if (selected.isEmpty())
        return;
    // Erased for good, not to the trash: the question names what goes.
    TQuestionStyle style;
    style.DefaultNo = true;
    style.Document = FPath;
    const QString question = selected.size() == 1
                                 ? tr("Delete the task \"%1\" for good?").arg(selected.first()->text(1))
                                 : tr("Delete %1 tasks for good?").arg(selected.size());
    if (AskYesNo(question, style) != mrYes)
        return;
    // All selected tasks go into a single write, so one WriteItem call covers them and one failure
    // is handled for all.
    TItemWrite write;
    QStringList ids;
    for (const QTreeWidgetItem *item : selected) {
        const QString id = item->data(0, IDRole).toString();
        ids << id;
        write.Touches += TaskDeletedTouches(FRecord.ID, id); // not to the trash
    }
    QList<TTouchedSection> touched;
    write.Touched = &touched;
    TStampChange stamps;
    try {
        stamps = WriteItem(FPath, write, LoginName(), Now());
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot save"), FPath, e.Reason());
        // The rows and id lists have not been touched yet, so after a failure the list still shows
        // every task.
        return;
    }
    // Deleting an item also takes it out of its tree. The loop runs over a separate list of
    // pointers, which this does not disturb, and the ids were copied out beforehand.
    for (QTreeWidgetItem *item : selected)
        delete item;
    for (const QString &id : std::as_const(ids)) {
        // OKWrite passes the removed ids to the merge with the file's list. Dropping them from
        // FCreatedTasks keeps the discard question right: after adding two tasks and deleting one,
        // it speaks of a single task.
        FRemovedTasks << id;
        FCreatedTasks.removeAll(id);
    }
    WroteOwn(stamps, touched);
    ReadTaskEfforts();
    btnProjectTasksRefreshClick();
    ui->pcToDo->btnCalculateClick();
}

void TfrmDLGProject::btnRefreshIdeasClick()
{
    ReadForDialog(FPath, [&](const TBigIniFile &ini) {
        // The ideas are found by the project's ID in the file, not from a list in the record, so
        // the rows show what is stored.
        ShowIdeas(ReadRelatedIdeas(ini, FRecord.ID, Shell().DefaultAuthor));
    });
}

void TfrmDLGProject::btnAddIdeaClick()
{
    const TItemCommonFields project = CommonFields();
    TIdeaDialogOptions options;
    options.HideStyle = true;
    options.Subject = project.Subject;
    options.Folder = project.Folder;
    options.Project = FRecord.ID;
    options.ProjectTitle = project.Title; // offered even before the project is stored
    const std::optional<TWrittenItem> written = AddIdeaThroughDialog(this, FPath, TWritePath::EditorAdd, options);
    if (!written)
        return;
    // Kept for reject(), which discards these ideas along with a project that was never stored.
    FPresetIdeas << written->Row.ID();
    WroteOwn(written->Stamps);
    btnRefreshIdeasClick();
}

void TfrmDLGProject::btnEditIdeaClick()
{
    QTreeWidgetItem *current = ui->lvIdeas->currentItem();
    if (!current)
        return;
    std::optional<TListRow> row = ReadRowForDialog(FPath, current->data(0, IDRole).toString(), current->text(0));
    // With no row to edit, the list is read again so that it matches the file.
    if (!row) {
        btnRefreshIdeasClick();
        return;
    }
    TIdeaDialogOptions options;
    options.HideStyle = true;
    options.Project = FRecord.ID;
    options.ProjectTitle = CommonFields().Title;
    // The colours and the flag stay as the file holds them.
    options.Shape = [&row](TItemWrite &write) { write.Row = &*row; };
    const std::optional<TWrittenItem> written = EditIdeaThroughDialog(this, FPath, *row, options);
    if (!written)
        return;
    WroteOwn(written->Stamps);
    btnRefreshIdeasClick();
}

QString TfrmDLGProject::ThrowAwayQuestion() const
{
    // Until something has been written from here, the general question is accurate and the base
    // class supplies it.
    if (!FWroteAny)
        return TItemDialog::ThrowAwayQuestion();
    return tr("Throw away the changes you typed in the project's own fields? The tasks and ideas you added, "
              "changed or deleted are stored already and stay.");
}

void TfrmDLGProject::reject()
{
    // A stored project keeps its tasks and ideas, and a new one that created none leaves nothing
    // behind, so both take the ordinary way out.
    if (FStored || (FCreatedTasks.isEmpty() && FPresetIdeas.isEmpty())) {
        TItemDialog::reject();
        return;
    }
    const QString question = FCreatedTasks.size() == 1 ? tr("Discard the project and its task?")
                                                        : tr("Discard the project and its %1 tasks?").arg(FCreatedTasks.size());
    // Erased for good: Enter answers No.
    if (AskYesNo(question, {.DefaultNo = true, .Document = FPath}) != mrYes)
        return;
    TItemWrite discard;
    discard.Touches = DiscardProjectTouches(FRecord.ID, FCreatedTasks, FPresetIdeas);
    try {
        // WroteOwn runs only if WriteItem does not throw, so the window is told of a discard that
        // really happened.
        WroteOwn(WriteItem(FPath, discard, LoginName(), Now()));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot save"), FPath, e.Reason());
        // The dialog stays open with its lists intact, so the user can try Cancel again.
        return;
    }
    FCreatedTasks.clear();
    FPresetIdeas.clear();
    // Calls QDialog directly and passes over TItemDialog::reject, because the user has already
    // agreed to the discard.
    QDialog::reject();
}

void TfrmDLGProject::FormClose()
{
    StorePageSettings(ui->pcToDo, ui->splPanels, {Cfg::ProjectCompleteOnSlider, Cfg::ProjectCompleteOnSubTask, Cfg::ProjectPanelHeight});
}
