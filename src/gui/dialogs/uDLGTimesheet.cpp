/*
 * Groups the efforts read from a document by the chosen filters and shows them as a table and a
 * stacked bar chart, or writes the table as CSV. LoadTimesheet reads the file once into FEfforts
 * and fills the filter boxes; after that a filter change runs FiltersChanged, which groups
 * FEfforts anew without touching the file. The grouped sheet lives in the table's model, and chart
 * and export take it from there, so the model must be set before the chart is drawn.
 */
#include "dialogs/uDLGTimesheet.h"
#include "ui_uDLGTimesheet.h"

#include "common/uFormPlacement.h"
#include "common/uSeams.h"
#include "common/uWarning.h"
#include "export/uExportFile.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"
#include "storage/uFileErrors.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QSaveFile>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

// The timesheet's rows and, last, its totals row in bold.
class TTimesheetModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Sheet and header change inside one model reset, since another grouping can change the
    // columns as well as the rows. The view then drops its old indexes and asks again.
    void SetTimesheet(TTimesheet sheet)
    {
        beginResetModel();
        FSheet = std::move(sheet);
        FHeader = TimesheetHeader(FSheet.By);
        endResetModel();
    }
    const TTimesheet &Timesheet() const { return FSheet; }

    // The extra row is the total: three rows in the sheet give a count of four, and row 3 is the
    // total. An empty sheet still has that one row.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(FSheet.Rows.size()) + 1;
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(FHeader.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The totals row has no entry in FSheet.Rows, so it must be told apart before anything is
        // looked up by row.
        const bool total = index.row() == FSheet.Rows.size();
        switch (role) {
        case Qt::DisplayRole: {
            const QStringList cells =
                total ? TimesheetTotalCells(FSheet) : TimesheetCells(FSheet.Rows[index.row()], FSheet.By);
            return cells.value(index.column());
        }
        case Qt::TextAlignmentRole:
            return int(Qt::AlignVCenter
                       | (IsTimesheetNumberColumn(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::FontRole:
            if (total) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return QVariant();
        case Qt::ToolTipRole:
            if (!total && FSheet.Rows[index.row()].WithoutEnd > 0)
                return QObject::tr("%n effort(s) without an end, counted as no time", nullptr,
                                   FSheet.Rows[index.row()].WithoutEnd);
            return QVariant();
        default:
            return QVariant();
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return FHeader.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    TTimesheet FSheet;
    QStringList FHeader;
};

// Start values are set before the signals are connected, so building the dialog does not run
// FiltersChanged on efforts that are not read yet. The dialog is FModel's parent and deletes it.
TfrmDLGTimesheet::TfrmDLGTimesheet(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGTimesheet>()), FModel(new TTimesheetModel(this))
{
    ui->setupUi(this);
    KeepOnScreen(this);
    // The position in cboBy is cast to TTimesheetPeriod in Filter, so the box must list the
    // periods in the order of that enum.
    ui->cboBy->setCurrentIndex(int(TTimesheetPeriod::Week));
    for (QDateEdit *date : {ui->deFrom, ui->deTo})
        date->setDisplayFormat(DocDateFormat());
    ui->lvTimesheet->setModel(FModel);
    ui->lvTimesheet->verticalHeader()->hide();
    // Even when hidden, this header sets the row height: a font 16 pixels high gives rows of 22.
    ui->lvTimesheet->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    ui->lvTimesheet->horizontalHeader()->setStretchLastSection(false);
    ui->chtHours->setRenderHint(QPainter::Antialiasing);
    ui->chtHours->chart()->legend()->setAlignment(Qt::AlignRight);
    ui->splTimesheet->setSizes({360, 240}); // the table first; scaled with the dialog

    connect(ui->chkFrom, &QCheckBox::toggled, ui->deFrom, &QWidget::setEnabled);
    connect(ui->chkTo, &QCheckBox::toggled, ui->deTo, &QWidget::setEnabled);
    for (QCheckBox *check : {ui->chkFrom, ui->chkTo})
        connect(check, &QCheckBox::toggled, this, &TfrmDLGTimesheet::FiltersChanged);
    for (QDateEdit *date : {ui->deFrom, ui->deTo})
        connect(date, &QDateEdit::dateChanged, this, &TfrmDLGTimesheet::FiltersChanged);
    for (QComboBox *combo : {ui->cboBy, ui->cboPerson, ui->cboProject})
        connect(combo, &QComboBox::currentIndexChanged, this, &TfrmDLGTimesheet::FiltersChanged);
    connect(ui->btnExport, &QPushButton::clicked, this, &TfrmDLGTimesheet::btnExportClick);
}

TfrmDLGTimesheet::~TfrmDLGTimesheet() = default;

bool TfrmDLGTimesheet::LoadTimesheet(const QString &path)
{
    FFileName = path;
    try {
        FEfforts = ReadTimesheetFile(path, LoginName());
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot open"), path, e.Reason());
        return false;
    }
    // Each clearing and filling would otherwise run FiltersChanged with the boxes half filled. The
    // blockers hold until the method returns; the one call at the end does the work.
    const QSignalBlocker blockPerson(ui->cboPerson), blockProject(ui->cboProject);
    const QSignalBlocker blockFrom(ui->deFrom), blockTo(ui->deTo);
    ui->cboPerson->clear();
    ui->cboPerson->addItem(tr("<All>"));
    QStringList people = FEfforts.People;
    std::sort(people.begin(), people.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    ui->cboPerson->addItems(people);
    ui->cboProject->clear();
    // An entry's data is one of the two constants or an index into FEfforts.Projects, so projects
    // of the same title stay apart.
    ui->cboProject->addItem(tr("<All>"), TTimesheetFilter::AnyProject);
    ui->cboProject->addItem(tr("(no project)"), TTimesheetFilter::NoProject);
    for (qsizetype p = 0; p < FEfforts.Projects.size(); ++p)
        ui->cboProject->addItem(FEfforts.Projects[p].Title, int(p));
    const auto [first, last] = TimesheetDates(FEfforts);
    const QDate today = QDate::currentDate();
    ui->deFrom->setDate(first.isValid() ? first : today);
    ui->deTo->setDate(last.isValid() ? last : today);
    FiltersChanged();
    return true;
}

const TTimesheet &TfrmDLGTimesheet::Timesheet() const
{
    return FModel->Timesheet();
}

// What is not set here keeps its default in TTimesheetFilter, as when a date box is unticked. The
// entry for everybody is known by its position, not its text, so translating it changes nothing.
TTimesheetFilter TfrmDLGTimesheet::Filter() const
{
    TTimesheetFilter filter;
    filter.By = TTimesheetPeriod(ui->cboBy->currentIndex());
    filter.FirstDayOfWeek = DocLocale().firstDayOfWeek();
    if (ui->chkFrom->isChecked())
        filter.From = ui->deFrom->date();
    if (ui->chkTo->isChecked())
        filter.To = ui->deTo->date();
    if (ui->cboPerson->currentIndex() > 0)
        filter.Person = ui->cboPerson->currentText();
    // An entry without data, or an empty box, means any project; toInt() alone would give 0, the
    // index of the first project.
    filter.Project = ui->cboProject->currentData().isValid() ? ui->cboProject->currentData().toInt()
                                                             : TTimesheetFilter::AnyProject;
    return filter;
}

void TfrmDLGTimesheet::FiltersChanged()
{
    // Must come first: the table has no columns to size before the model has a sheet, and
    // ShowChart reads the sheet back from the model.
    FModel->SetTimesheet(GroupTimesheet(FEfforts, Filter()));
    ui->lvTimesheet->resizeColumnsToContents();
    // The project's names take what room is left.
    ui->lvTimesheet->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    ShowChart();
}

void TfrmDLGTimesheet::ShowChart()
{
    const TTimesheetChart figures = TimesheetChart(Timesheet());
    QChart *chart = ui->chtHours->chart();
    chart->removeAllSeries(); // deletes them
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis); // gives it back to us
        delete axis;
    }
    // Nothing to draw: an empty chart with axes of no range would say
    // nothing, so it says why.
    chart->setTitle(figures.Periods.isEmpty() ? tr("No efforts match the filters.") : QString());
    if (figures.Periods.isEmpty())
        return;
    // One bar set per person, with one value per period: two people over three weeks give two sets
    // of three values, drawn as three bars of up to two layers.
    auto *series = new QStackedBarSeries;
    for (qsizetype p = 0; p < figures.People.size(); ++p) {
        auto *set = new QBarSet(figures.People[p]);
        for (const double hours : figures.Hours[p])
            *set << hours;
        series->append(set);
    }
    // The series and each axis must belong to the chart before attachAxis can join them; the chart
    // then owns them until the next redraw removes them.
    chart->addSeries(series);
    auto *periods = new QBarCategoryAxis;
    periods->append(figures.Periods);
    // More than a few periods side by side: their names stand upright
    // rather than being cut short.
    periods->setLabelsAngle(figures.Periods.size() > 6 ? -90 : 0);
    chart->addAxis(periods, Qt::AlignBottom);
    series->attachAxis(periods);
    auto *hours = new QValueAxis;
    hours->setTitleText(tr("Hours"));
    hours->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(hours, Qt::AlignLeft);
    series->attachAxis(hours);
    // Rounds the range that the axis took from the bars when it was attached, so it has to come
    // after that.
    hours->applyNiceNumbers();
    chart->legend()->setVisible(!figures.People.isEmpty());
}

void TfrmDLGTimesheet::btnExportClick()
{
    const QString caption = tr("Export Timesheet");
    // Only the last suffix is dropped: plan.v2.ext proposes "plan.v2 timesheet.csv" in the
    // document's folder.
    const QFileInfo document(FFileName);
    const QString proposed = document.absolutePath() + QLatin1Char('/') + document.completeBaseName()
                             + QStringLiteral(" timesheet.csv");
    const QString path = AskSaveFile(this, caption, proposed, tr("CSV Files (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    if (IsDocumentsOwnFile(FFileName, path)) {
        ShowFileError(tr("Cannot write"), path, tr("The document, its backup or its lock cannot hold the timesheet."));
        return;
    }
    // QSaveFile writes to a temporary file that replaces the target only in commit(). The chain
    // stops at the first step that fails, and a file already there then stays as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || !WriteTimesheetCsv(out, Timesheet()) || !out.commit())
        ShowFileError(tr("Cannot write"), path, out.errorString());
}
