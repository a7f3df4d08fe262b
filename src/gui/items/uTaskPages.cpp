/*
 * Holds the pages with a task's fields: Fill puts a record's fields into the widgets, Take reads
 * them back, and the handlers in Connect keep progress, tick, dates, colours and effort totals in
 * step. FFilling marks changes made by the code, so that handlers testing it do not treat them as
 * the user's. Four changed flags decide whether Take returns what a widget shows or the text Fill
 * was given. Two free functions carry the options and the panel height to and from the
 * configuration.
 */
#include "items/uTaskPages.h"
#include "ui_uTaskPages.h"

#include "common/uFormPlacement.h"
#include "common/uSettingWrite.h"
#include "config/uConfig.h"
#include "config/uShellState.h"
#include "document/uClock.h"
#include "document/uValueText.h"
#include "items/uEffortList.h"
#include "items/uPriorityPicker.h"

#include <QListWidgetItem>
#include <QSplitter>

namespace {

// Plain yields an invalid colour, which Shade takes as leaving the text colour alone.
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

// Starts from the parent's palette rather than the field's own, so an earlier shade does not
// linger: a red date that becomes plain gets the normal text colour back.
void Shade(QWidget *field, TDateShade shade)
{
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : field->palette();
    const QColor color = ShadeColor(shade);
    if (color.isValid())
        palette.setColor(QPalette::Text, color);
    field->setPalette(palette);
}

// Text that cannot be read as a valid date gives the fallback, so a date field has something to
// show.
QDate ReadDate(const QString &text, const QDate &fallback)
{
    QDate date;
    return TextToDate(text, &date) && date.isValid() ? date : fallback;
}

} // namespace

TTaskPages::TTaskPages(QWidget *parent)
    : QTabWidget(parent), ui(new Ui::TTaskPages), FEfforts(new TEffortList(this)), FTotalsRule(EffortTotals)
{
    ui->setupUi(this);
    FEfforts->setObjectName(QStringLiteral("pnlEfforts"));
    FEfforts->SetOwnerTitle([this] { return ui->txtTitle->text(); });
    FPriority = new TPriorityPicker(ui->cboPriority, ui->tbPriority, this);
    for (QDateEdit *date : {ui->deStart, ui->deDue, ui->deComplete})
        date->setDisplayFormat(DocDateFormat());
    // The order matters: Options and SetOptions address these entries as items 0 and 1.
    for (const QString &option : {tr("Complete Based on Progress Slider"),
                                  tr("Set Progress and Completion Based on Sub-Tasks")}) {
        auto *item = new QListWidgetItem(option, ui->lbOptions);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    // Connected only after the option items exist, since setting their flags would otherwise raise
    // itemChanged and with it Edited.
    Connect();
    setCurrentIndex(0);
}

TTaskPages::~TTaskPages() = default;

void TTaskPages::Connect()
{
    // The label follows the slider even during a fill; only the edit signal and the rule are held
    // back.
    connect(ui->tbProgress, &QSlider::valueChanged, this, [this](int position) {
        ui->stProgress->setText(ProgressLabel(position));
        if (FFilling)
            return;
        emit Edited();
        // SliderRule sees the new position with the present tick. ApplyState may move the slider
        // again, but under FFilling, so this handler does not call itself without end.
        ApplyState(SliderRule({position, ui->chkComplete->isChecked()}, Options()));
    });
    // Uses clicked, which setChecked does not raise, so Fill and ApplyState can set the tick
    // without running this.
    connect(ui->chkComplete, &QCheckBox::clicked, this, [this](bool checked) {
        emit Edited();
        if (checked) {
            // Guarded so that the date handler does not emit Edited a second time; the flag it
            // would have set is therefore set by hand below. Removing the tick leaves the date as
            // it is.
            FFilling = true;
            ui->deComplete->setDate(Now().date());
            FFilling = false;
            FCompleteChanged = true;
        }
        ShadeDates();
    });
    // Makes one handler per date field, each bound to its own flag. The flag is taken by reference
    // and must be a member, because the handler runs long after Connect has returned.
    auto dateChanged = [this](bool &flag) {
        return [this, &flag] {
            if (FFilling)
                return;
            flag = true;
            emit Edited();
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
        emit Edited();
        btnCalculateClick();
    });
    connect(ui->cboPriority, &QComboBox::currentTextChanged, this, [this] {
        if (!FFilling)
            emit Edited();
    });
    connect(this, &QTabWidget::currentChanged, this, &TTaskPages::btnCalculateClick);
    connect(ui->btnCalculate, &QPushButton::clicked, this, &TTaskPages::btnCalculateClick);
    connect(FEfforts, &TEffortList::EffortsChanged, this, [this] {
        emit Edited();
        btnCalculateClick();
    });
    connect(ui->lbOptions, &QListWidget::itemChanged, this, [this] { emit Edited(); });
}

TEffortList *TTaskPages::Efforts() const
{
    return FEfforts;
}

QWidget *TTaskPages::Notes() const
{
    return ui->memContent;
}

// A page that is not in the widget gives -1 and is left out. Moving the tab takes its page along,
// so indexOf finds it at the new place.
void TTaskPages::MovePage(QWidget *page, int index)
{
    const int from = indexOf(page);
    if (from >= 0 && from != index)
        tabBar()->moveTab(from, index);
}

void TTaskPages::SetHints(const QString &title, const QString &author, const QString &summary)
{
    ui->txtTitle->setToolTip(title);
    ui->txtAuthor->setToolTip(author);
    ui->txtSummary->setToolTip(summary);
}

TProgressOptions TTaskPages::Options() const
{
    return {ui->lbOptions->item(0)->checkState() == Qt::Checked, ui->lbOptions->item(1)->checkState() == Qt::Checked};
}

void TTaskPages::SetOptions(const TProgressOptions &options)
{
    // Without the blocker, restoring stored options would raise itemChanged and be reported as an
    // edit.
    const QSignalBlocker quiet(ui->lbOptions);
    ui->lbOptions->item(0)->setCheckState(options.CompleteFromSlider ? Qt::Checked : Qt::Unchecked);
    ui->lbOptions->item(1)->setCheckState(options.FromSubTasks ? Qt::Checked : Qt::Unchecked);
}

TProgressState TTaskPages::State() const
{
    return {ui->tbProgress->value(), ui->chkComplete->isChecked()};
}

// The rule must be callable, as btnCalculateClick calls it without a test. Totals already shown
// stay until the next calculation.
void TTaskPages::SetTotalsRule(TTotalsRule rule)
{
    FTotalsRule = std::move(rule);
}

// Keeps a copy of the fields for Take and the day for shading. The changed flags are cleared after
// the widgets are set, and the shades and totals are brought up to date last, from the finished
// state.
void TTaskPages::Fill(const TTaskFields &fields, const QDateTime &now)
{
    FFilled = fields;
    FToday = now.date();
    FFilling = true;
    FPriority->SetPriority(fields.Priority);
    ui->deDue->setDate(ReadDate(fields.DueDate, FToday));
    ui->deStart->setDate(ReadDate(fields.StartDate, FToday));
    ui->deComplete->setDate(ReadDate(fields.CompleteDate, FToday));
    ui->tbProgress->setValue(fields.Progress);
    // Set here as well because the slider sends no valueChanged when the value is the one it
    // already has.
    ui->stProgress->setText(ProgressLabel(fields.Progress));
    ui->chkComplete->setChecked(fields.Complete);
    ui->fseHourlyCharge->setValue(HourlyChargeOf(fields.HourlyCost));
    ui->memContent->setPlainText(fields.Lines.join(QLatin1Char('\n')));
    FEfforts->SetEfforts(fields.Efforts);
    FFilling = false;
    FChargeChanged = FDueChanged = FStartChanged = FCompleteChanged = false;
    ShadeDates();
    btnCalculateClick();
}

void TTaskPages::Take(TTaskFields &fields) const
{
    fields.Priority = FPriority->Priority();
    // A field the user did not touch returns the text it was filled with, not what the widget
    // shows. A due date that could not be read appears as today, yet goes back exactly as it was
    // stored. The hourly cost is kept the same way.
    fields.DueDate = FDueChanged ? DateToText(ui->deDue->date()) : FFilled.DueDate;
    fields.StartDate = FStartChanged ? DateToText(ui->deStart->date()) : FFilled.StartDate;
    fields.CompleteDate = FCompleteChanged ? DateToText(ui->deComplete->date()) : FFilled.CompleteDate;
    fields.Progress = ui->tbProgress->value();
    fields.Complete = ui->chkComplete->isChecked();
    fields.HourlyCost = FChargeChanged ? FloatToText(ui->fseHourlyCharge->value()) : FFilled.HourlyCost;
    const QString text = ui->memContent->toPlainText();
    // Splitting an empty text would give one empty line, so no text becomes no lines.
    fields.Lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    fields.Efforts = FEfforts->Efforts();
}

void TTaskPages::ApplyState(const TProgressState &state)
{
    // Has to be read before the tick is set below, or the change to complete could not be seen.
    const bool wasComplete = ui->chkComplete->isChecked();
    FFilling = true;
    ui->tbProgress->setValue(state.Progress);
    ui->stProgress->setText(ProgressLabel(state.Progress));
    ui->chkComplete->setChecked(state.Complete);
    const QString date = CompletionDate(wasComplete, state.Complete, QString(), Now().date());
    // An empty result leaves the date field and its flag alone. Otherwise the field shows today
    // and the flag makes Take return it.
    if (!date.isEmpty()) {
        ui->deComplete->setDate(Now().date());
        FCompleteChanged = true;
    }
    FFilling = false;
    ShadeDates();
}

void TTaskPages::ShadeDates()
{
    // Before the first Fill there is no stored day, so the clock is asked. After it the day of the
    // fill counts, even if the dialog stays open past midnight.
    const QDate today = FToday.isValid() ? FToday : Now().date();
    Shade(ui->deStart, StartDateShade(ui->deStart->date(), today));
    Shade(ui->deDue, DueDateShade(ui->deDue->date(), ui->chkComplete->isChecked(), today));
}

// Runs on tab changes and on charge or effort changes as well as on the button, and emits no
// Edited itself.
void TTaskPages::btnCalculateClick()
{
    FTotals = FTotalsRule(FEfforts->Efforts(), ui->fseHourlyCharge->value());
    ui->txtEffortTime->setText(FTotals.TimeText());
    ui->fseEffort->setValue(FTotals.Cost);
}

void RestorePageSettings(TTaskPages *pages, QSplitter *panels, const TTaskPageKeys &keys)
{
    const QString &config = Shell().ConfigPath;
    pages->SetOptions({SettingBool(config, keys.CompleteOnSlider), SettingBool(config, keys.CompleteOnSubTask)});
    // The stored height is raised to at least 120, so a value of 40 or a missing one read as 0
    // still leaves a usable first pane.
    PlaceFirstPane(panels, std::max(SettingInt(config, keys.PanelHeight), 120));
}

void StorePageSettings(const TTaskPages *pages, const QSplitter *panels, const TTaskPageKeys &keys)
{
    StoreSettings([&] {
        const TProgressOptions options = pages->Options();
        WriteConfigBool(Shell().ConfigPath, keys.CompleteOnSlider, options.CompleteFromSlider);
        WriteConfigBool(Shell().ConfigPath, keys.CompleteOnSubTask, options.FromSubTasks);
        // The first pane's current size is stored; 260 stands in only when the splitter reports no
        // sizes.
        WriteConfigInt(Shell().ConfigPath, keys.PanelHeight, panels->sizes().value(0, 260));
    });
}
