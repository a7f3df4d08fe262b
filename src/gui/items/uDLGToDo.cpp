#include "items/uDLGToDo.h"
#include "common/uSettingWrite.h"
#include "ui_uDLGToDo.h"

#include "common/uAsk.h"
#include "document/uClock.h"
#include "config/uConfig.h"
#include "items/uDLGSubTask.h"
#include "items/uEffortList.h"
#include "common/uOpening.h"
#include "items/uPriorityPicker.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "document/uValueText.h"

#include <QHeaderView>
#include <QListWidgetItem>
#include <QStyle>

namespace {

QColor ShadeColor(TDateShade shade)
{
    switch (shade) {
    case TDateShade::Green: return QColor(0, 128, 0);
    case TDateShade::Blue: return QColor(0, 0, 255);
    case TDateShade::Red: return QColor(255, 0, 0);
    case TDateShade::Plain: break;
    }
    return QColor();
}

void Shade(QWidget *field, TDateShade shade)
{
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : field->palette();
    const QColor color = ShadeColor(shade);
    if (color.isValid())
        palette.setColor(QPalette::Text, color);
    field->setPalette(palette);
}

QDate ReadDate(const QString &text, const QDate &fallback)
{
    QDate date;
    return TextToDate(text, &date) && date.isValid() ? date : fallback;
}

} // namespace

TfrmDLGToDo::TfrmDLGToDo(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGToDo)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FPriority = new TPriorityPicker(ui->cboPriority, ui->tbPriority, this);
    for (QDateEdit *date : {ui->deStart, ui->deDue, ui->deComplete})
        date->setDisplayFormat(DocDateFormat());
    ui->btnSubTaskAdd->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->btnSubTaskEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnSubTaskDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnSubTaskRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    ui->btnAddEffort1->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui->btnDeleteEffort1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->btnLaunchFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ui->lvSubTask->header()->resizeSection(0, 200);
    for (const QString &option : {tr("Complete Based on Progress Slider"),
                                  tr("Set Progress and Completion Based on Sub-Tasks")}) {
        auto *item = new QListWidgetItem(option, ui->lbOptions);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    ui->pnlEfforts->SetOwnerTitle([this] { return ui->txtTitle->text(); });

    // The options and the page area's height from the configuration.
    const TProgressOptions options{SettingBool(Shell().ConfigPath, Cfg::TaskCompleteOnSlider),
                                   SettingBool(Shell().ConfigPath, Cfg::TaskCompleteOnSubTask)};
    const int height = SettingInt(Shell().ConfigPath, Cfg::ToDoPanelHeight);
    SetOptions(options);
    ui->splPanels->setSizes({std::max(height, 120), 200});

    connect(ui->tbProgress, &QSlider::valueChanged, this, [this](int position) {
        ui->stProgress->setText(ProgressLabel(position));
        if (FFilling)
            return;
        MarkEdited();
        ApplyState(SliderRule({position, ui->chkComplete->isChecked()}, Options()));
    });
    connect(ui->chkComplete, &QCheckBox::clicked, this, [this](bool checked) {
        MarkEdited();
        if (checked) {
            FFilling = true;
            ui->deComplete->setDate(Now().date());
            FFilling = false;
            FCompleteChanged = true;
        }
        ShadeDates();
    });
    auto dateChanged = [this](bool &flag) {
        return [this, &flag] {
            if (FFilling)
                return;
            flag = true;
            MarkEdited();
            ShadeDates();
        };
    };
    connect(ui->deDue, &QDateEdit::dateChanged, this, dateChanged(FDueChanged));
    connect(ui->deStart, &QDateEdit::dateChanged, this, dateChanged(FStartChanged));
    connect(ui->deComplete, &QDateEdit::dateChanged, this, dateChanged(FCompleteChanged));
    connect(ui->fseHourlyCharge, &QDoubleSpinBox::valueChanged, this, [this] {
        if (FFilling)
            return;
        FChargeChanged = true;
        MarkEdited();
        btnCalculateClick();
    });
    connect(ui->pcToDo, &QTabWidget::currentChanged, this, &TfrmDLGToDo::btnCalculateClick);
    connect(ui->btnCalculate, &QPushButton::clicked, this, &TfrmDLGToDo::btnCalculateClick);
    connect(ui->pnlEfforts, &TEffortList::EffortsChanged, this, [this] {
        MarkEdited();
        btnCalculateClick();
    });
    connect(ui->btnSubTaskAdd, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskAddClick);
    connect(ui->btnSubTaskEdit, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskEditClick);
    connect(ui->lvSubTask, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGToDo::btnSubTaskEditClick);
    connect(ui->btnSubTaskDelete, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskDeleteClick);
    connect(ui->btnSubTaskRefresh, &QToolButton::clicked, this, &TfrmDLGToDo::btnSubTaskRefreshClick);
    connect(ui->lvSubTask, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        const int row = ui->lvSubTask->indexOfTopLevelItem(item);
        if (FFilling || column != 0 || row < 0 || row >= FSubTasks.size())
            return;
        const bool done = item->checkState(0) == Qt::Checked;
        if (FSubTasks[row].Done == done)
            return;
        FSubTasks[row].Done = done;
        MarkEdited();
        btnSubTaskRefreshClick();
    });
    connect(ui->btnAddEffort1, &QToolButton::clicked, this, &TfrmDLGToDo::btnAddEffort1Click);
    connect(ui->btnDeleteEffort1, &QToolButton::clicked, this, &TfrmDLGToDo::btnDeleteEffort1Click);
    connect(ui->btnLaunchFile, &QToolButton::clicked, this, &TfrmDLGToDo::btnLaunchFileClick);
    connect(ui->lvAssocFiles, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGToDo::btnLaunchFileClick);
    connect(ui->lbOptions, &QListWidget::itemChanged, this, [this] { MarkEdited(); });
    connect(this, &QDialog::finished, this, &TfrmDLGToDo::FormClose);

    BindCommonFields(ui->memContent);
    WatchEdits(ui->cboPriority);
    ui->pcToDo->setCurrentIndex(0);
}

TfrmDLGToDo::~TfrmDLGToDo() = default;

TEffortList *TfrmDLGToDo::Efforts() const
{
    return ui->pnlEfforts;
}

TProgressOptions TfrmDLGToDo::Options() const
{
    return {ui->lbOptions->item(0)->checkState() == Qt::Checked, ui->lbOptions->item(1)->checkState() == Qt::Checked};
}

void TfrmDLGToDo::SetOptions(const TProgressOptions &options)
{
    const QSignalBlocker quiet(ui->lbOptions);
    ui->lbOptions->item(0)->setCheckState(options.CompleteFromSlider ? Qt::Checked : Qt::Unchecked);
    ui->lbOptions->item(1)->setCheckState(options.FromSubTasks ? Qt::Checked : Qt::Unchecked);
}

void TfrmDLGToDo::SetRecord(const TTaskRecord &task, const QDateTime &now)
{
    FRecord = task;
    FToday = now.date();
    FFilling = true;
    FPriority->SetPriority(task.Priority);
    ui->deDue->setDate(ReadDate(task.DueDate, FToday));
    ui->deStart->setDate(ReadDate(task.StartDate, FToday));
    ui->deComplete->setDate(ReadDate(task.CompleteDate, FToday));
    ui->tbProgress->setValue(task.Progress);
    ui->stProgress->setText(ProgressLabel(task.Progress));
    ui->chkComplete->setChecked(task.Complete);
    bool ok = false;
    const double charge = TextToFloat(task.HourlyCost, &ok);
    ui->fseHourlyCharge->setValue(ok ? charge : 1.0);
    ui->memContent->setPlainText(task.Lines.join(QLatin1Char('\n')));
    FSubTasks = task.SubTasks;
    FFiles = task.Files;
    ShowSubTasks(-1);
    ShowFiles();
    ui->pnlEfforts->SetEfforts(task.Efforts);
    FFilling = false;
    FChargeChanged = FDueChanged = FStartChanged = FCompleteChanged = false;
    SetCommonFields(CommonFieldsOf(task)); // the dialog counts as unchanged from here
    ShadeDates();
    btnCalculateClick();
}

TTaskRecord TfrmDLGToDo::Record() const
{
    TTaskRecord task = FRecord;
    TakeCommonFields(task, CommonFields());
    task.Priority = FPriority->Priority();
    if (FDueChanged)
        task.DueDate = DateToText(ui->deDue->date());
    if (FStartChanged)
        task.StartDate = DateToText(ui->deStart->date());
    if (FCompleteChanged)
        task.CompleteDate = DateToText(ui->deComplete->date());
    task.Progress = ui->tbProgress->value();
    task.Complete = ui->chkComplete->isChecked();
    if (FChargeChanged)
        task.HourlyCost = FloatToText(ui->fseHourlyCharge->value());
    const QString text = ui->memContent->toPlainText();
    task.Lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    task.SubTasks = FSubTasks;
    task.Files = FFiles;
    task.Efforts = ui->pnlEfforts->Efforts();
    return task;
}

void TfrmDLGToDo::ApplyState(const TProgressState &state)
{
    const bool wasComplete = ui->chkComplete->isChecked();
    FFilling = true;
    ui->tbProgress->setValue(state.Progress);
    ui->stProgress->setText(ProgressLabel(state.Progress));
    ui->chkComplete->setChecked(state.Complete);
    const QString date = CompletionDate(wasComplete, state.Complete, QString(), Now().date());
    if (!date.isEmpty()) {
        ui->deComplete->setDate(Now().date());
        FCompleteChanged = true;
    }
    FFilling = false;
    ShadeDates();
}

void TfrmDLGToDo::ShadeDates()
{
    Shade(ui->deStart, StartDateShade(ui->deStart->date(), FToday.isValid() ? FToday : Now().date()));
    Shade(ui->deDue, DueDateShade(ui->deDue->date(), ui->chkComplete->isChecked(),
                                  FToday.isValid() ? FToday : Now().date()));
}

void TfrmDLGToDo::btnCalculateClick()
{
    FTotals = EffortTotals(ui->pnlEfforts->Efforts(), ui->fseHourlyCharge->value());
    ui->txtEffortTime->setText(FTotals.TimeText());
    ui->fseEffort->setValue(FTotals.Cost);
}

void TfrmDLGToDo::ShowSubTasks(int current)
{
    const bool filling = FFilling;
    FFilling = true;
    ui->lvSubTask->clear();
    QList<QTreeWidgetItem *> items;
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
    ApplyState(SubTaskRule(FSubTasks, {ui->tbProgress->value(), ui->chkComplete->isChecked()}, Options()));
}

void TfrmDLGToDo::btnSubTaskAddClick()
{
    TfrmDLGSubTask dialog(this);
    dialog.SetSubTask({ui->txtTitle->text() + QStringLiteral(" - ") + DateTimeToText(Now()), ui->txtAuthor->text(),
                       QString(), DateToText(Now().date()), QString(), false});
    if (!RunModal(dialog))
        return;
    FSubTasks.append(dialog.SubTask());
    ShowSubTasks(int(FSubTasks.size() - 1));
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnSubTaskEditClick()
{
    QTreeWidgetItem *current = ui->lvSubTask->currentItem();
    const int row = current ? ui->lvSubTask->indexOfTopLevelItem(current) : -1;
    if (row < 0 || row >= FSubTasks.size())
        return;
    TfrmDLGSubTask dialog(this);
    dialog.SetSubTask(FSubTasks[row]);
    if (!RunModal(dialog))
        return;
    FSubTasks[row] = dialog.SubTask();
    ShowSubTasks(row);
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnSubTaskDeleteClick()
{
    if (AskYesNo(tr("Are you sure?")) != mrYes)
        return;
    QList<int> rows;
    for (QTreeWidgetItem *item : ui->lvSubTask->selectedItems())
        rows << ui->lvSubTask->indexOfTopLevelItem(item);
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : std::as_const(rows))
        FSubTasks.removeAt(row);
    ShowSubTasks(-1);
    MarkEdited();
    btnSubTaskRefreshClick();
}

void TfrmDLGToDo::btnAddEffort1Click()
{
    const QStringList picked = AskOpenAnyFiles(this, tr("Select Files to Associate"), Shell().LastDir);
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
    QList<int> rows;
    for (QTreeWidgetItem *item : ui->lvAssocFiles->selectedItems())
        rows << ui->lvAssocFiles->indexOfTopLevelItem(item);
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int row : std::as_const(rows))
        FFiles.removeAt(row);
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
    StoreSettings([this] {
        const TProgressOptions options = Options();
        WriteConfigBool(Shell().ConfigPath, Cfg::TaskCompleteOnSlider, options.CompleteFromSlider);
        WriteConfigBool(Shell().ConfigPath, Cfg::TaskCompleteOnSubTask, options.FromSubTasks);
        WriteConfigInt(Shell().ConfigPath, Cfg::ToDoPanelHeight, ui->splPanels->sizes().value(0, 260));
    });
}
