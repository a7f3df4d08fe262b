/*
 * Turns the efforts stored in a document into the rows, totals, CSV and chart of the timesheet.
 * Reading comes first: ReadTimesheetEfforts flattens the efforts into one list whose entries name
 * their person and project by index, so a list entry or a project filter means something only
 * together with the TTimesheetEfforts it came from. GroupTimesheet then filters that list, sums it
 * per period, person and project, and sorts the result. The cell texts, the CSV and the chart work
 * from the finished sheet alone and rely on its order.
 */
#include "export/uTimesheet.h"

#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "document/uListRow.h"
#include "document/uValueText.h"
#include "export/uCsvExport.h"
#include "export/uExportItems.h"
#include "items/uEffort.h"
#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

// The effort keys the timesheet needs: date, start, end and user (titles
// and summaries are most of an effort's bytes).
const TKeyFamily<TEffort> &TimesheetEffortFields()
{
    // Built once, on the first call. Fields are picked by the member they fill, so the key names
    // stay defined in EffortFamily alone; get_if gives null for a member of another type, which
    // drops that field too.
    static const TKeyFamily<TEffort> family = [] {
        TKeyFamily<TEffort> f{EffortFamily().CountKey, {}};
        for (const TFamilyField<TEffort> &field : EffortFamily().Fields) {
            const auto *member = std::get_if<QString TEffort::*>(&field.Member);
            if (member && *member != &TEffort::Title && *member != &TEffort::Summary)
                f.Fields.append(field);
        }
        return f;
    }();
    return family;
}

// Reads the efforts of items one by one. Documents repeat the same dates,
// times and names thousands of times, so each text is read only once.
class TEffortWalk
{
public:
    TEffortWalk(const TBigIniFile &ini, const QString &loginName, TTimesheetEfforts &out)
        : FIni(ini), FLogin(loginName), FOut(out) {}

    // Adds the efforts of item id under project (an index, or -1), unless
    // the item was read already. Returns the item's "Type" (null when it
    // was read already or has none) and where its efforts stand in Efforts.
    struct TRead
    {
        QString Type;
        // A half-open range: To is one past the item's last effort.
        qsizetype From = 0, To = 0;
    };
    TRead Item(const QString &id, int project)
    {
        // From and To start out equal, so an item already read returns an empty range and loops
        // over it do nothing.
        TRead read{QString(), FOut.Efforts.size(), FOut.Efforts.size()};
        if (FSeen.contains(id))
            return read;
        FSeen.insert(id);
        // The charge and the type come with the efforts, in one pass over
        // the section.
        static const QStringList alsoKeys{Doc::HourlyCost, Doc::Type};
        // Filled in the order of alsoKeys: 0 is the charge, 1 the type. Changing that list means
        // changing the two indexes below.
        QStringList also;
        const QList<TEffort> efforts = ReadFamily(FIni, id, TimesheetEffortFields(), FLogin, alsoKeys, &also);
        read.Type = also.value(1);
        const double charge = HourlyChargeOf(also.value(0));
        for (const TEffort &e : efforts) {
            const TEffortLength length = EffortLength(Time(e.TimeStart), Time(e.TimeEnd));
            // An effort without a length is still added, with zero seconds and HasEnd false, so
            // that it can be counted as "without end".
            TTimesheetEffort effort;
            effort.Date = Date(e.Date);
            effort.Seconds = length.Seconds;
            effort.HasEnd = length.HasEnd;
            effort.Charge = charge;
            effort.Person = Person(e.User);
            effort.Project = project;
            FOut.Efforts.append(effort);
        }
        read.To = FOut.Efforts.size();
        return read;
    }

private:
    QDate Date(const QString &text)
    {
        auto it = FDates.constFind(text);
        if (it == FDates.constEnd()) {
            QDate date;
            // A text that does not read is remembered as an invalid date, so it too is tried only
            // once.
            if (!TextToDate(text, &date))
                date = QDate();
            it = FDates.insert(text, date);
        }
        return *it;
    }
    QTime Time(const QString &text)
    {
        auto it = FTimes.constFind(text);
        if (it == FTimes.constEnd())
            it = FTimes.insert(text, EffortTime(text));
        return *it;
    }
    int Person(const QString &user)
    {
        // The folded name is the key, the first spelling is what gets shown: "Anna" and then
        // "ANNA" both give index 0 and appear as "Anna". The index is taken before the append,
        // which makes it the new name's place in People.
        const QString key = user.toCaseFolded();
        auto it = FPeople.constFind(key);
        if (it == FPeople.constEnd()) {
            it = FPeople.insert(key, int(FOut.People.size()));
            FOut.People.append(user);
        }
        return *it;
    }

    // References, so the file, the login name and the result must outlive the walk.
    const TBigIniFile &FIni;
    const QString &FLogin;
    TTimesheetEfforts &FOut;
    QSet<QString> FSeen;
    QHash<QString, QDate> FDates;
    QHash<QString, QTime> FTimes;
    QHash<QString, int> FPeople;
};

int CompareText(const QString &a, const QString &b)
{
    // Letter case only breaks ties, so the result is 0 for identical texts alone and the order of
    // names differing in case is fixed: "Anna" comes before "anna".
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c ? c : a.compare(b);
}

QString HoursText(qint64 seconds)
{
    return QString::number(double(seconds) / 3600.0, 'f', 2);
}

// Undated efforts sort after every period.
qint64 PeriodOrder(const QDate &period)
{
    return period.isValid() ? period.toJulianDay() : std::numeric_limits<qint64>::max();
}

} // namespace

TTimesheetEfforts ReadTimesheetEfforts(const TBigIniFile &ini, const QString &loginName)
{
    TTimesheetEfforts out;
    // The tasks and projects "Content" lists, found by one pass over the
    // sections' first lines (a lookup per item would index each large
    // section for its "Type").
    const TTitledItems items = ReadContentItemsOfType(ini, [](const QString &type) {
        const int picture = KindOfType(type).Picture;
        return picture == picTask || picture == picProject;
    });
    TEffortWalk walk(ini, loginName, out);
    // A task counts under the first project that lists it, wherever the two
    // stand in "Content": its efforts learn their project once all are read.
    struct TListedTask
    {
        QString ID;
        qsizetype From, To;
    };
    QList<TListedTask> listedTasks;
    QList<QStringList> projectTasks;
    QHash<QString, int> projectOfTask;
    for (qsizetype i = 0; i < items.IDs.size(); ++i) {
        const QString &id = items.IDs[i];
        // The index this item gets if it proves to be a project. The type is known only after the
        // read, so a task carries this index too until the loop over listedTasks replaces it.
        const int project = int(out.Projects.size());
        const TEffortWalk::TRead read = walk.Item(id, project);
        if (KindOfType(read.Type).Picture != picProject) {
            listedTasks.append({id, read.From, read.To});
            continue;
        }
        out.Projects.append({id, items.Titles.value(i)});
        QStringList tasks;
        ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
        // The value already stored wins over the current project, so the first project to list a
        // task keeps it: if projects 0 and 2 both list it, it stays with 0.
        for (const QString &task : std::as_const(tasks))
            projectOfTask.insert(task, projectOfTask.value(task, project));
        projectTasks.append(tasks);
    }
    // Has to run for tasks outside projects as well: they get -1 here, in place of the provisional
    // index that would count them under the next project.
    for (const TListedTask &task : std::as_const(listedTasks)) {
        const int project = projectOfTask.value(task.ID, -1);
        for (qsizetype e = task.From; e < task.To; ++e)
            out.Efforts[e].Project = project;
    }
    // Reads the tasks that projects name but the first loop did not meet. Ids already read are
    // skipped by the walk, so nothing counts twice, and a project named as a task keeps its own
    // efforts.
    for (qsizetype p = 0; p < projectTasks.size(); ++p)
        for (const QString &task : std::as_const(projectTasks[p]))
            if (projectOfTask.value(task) == p)
                walk.Item(task, int(p));
    return out;
}

TTimesheetEfforts ReadTimesheetFile(const QString &path, const QString &loginName)
{
    const TBigIniFile ini(path);
    RefuseNonDocument(ini, path);
    return ReadTimesheetEfforts(ini, loginName);
}

std::pair<QDate, QDate> TimesheetDates(const TTimesheetEfforts &efforts)
{
    // The first dated effort sets both ends, so a single date comes back as first and last.
    QDate first, last;
    for (const TTimesheetEffort &e : efforts.Efforts) {
        if (!e.Date.isValid())
            continue;
        if (!first.isValid() || e.Date < first)
            first = e.Date;
        if (!last.isValid() || e.Date > last)
            last = e.Date;
    }
    return {first, last};
}

QDate PeriodStart(const QDate &date, TTimesheetPeriod by, Qt::DayOfWeek firstDayOfWeek)
{
    if (!date.isValid())
        return QDate();
    switch (by) {
    case TTimesheetPeriod::Day:
        return date;
    case TTimesheetPeriod::Week:
        // Steps back 0 to 6 days. For a Wednesday (3) and weeks from Monday (1) it is (3 - 1 + 7)
        // % 7 = 2 days; with weeks from Sunday (7) it is (3 - 7 + 7) % 7 = 3. Without the + 7 the
        // remainder could be negative and move the date forward.
        return date.addDays(-((date.dayOfWeek() - int(firstDayOfWeek) + 7) % 7));
    case TTimesheetPeriod::Month:
        return QDate(date.year(), date.month(), 1);
    }
    return date;
}

QString PeriodText(const QDate &start, TTimesheetPeriod by)
{
    if (!start.isValid())
        return QCoreApplication::translate("Timesheet", "(no date)");
    return by == TTimesheetPeriod::Month ? start.toString(QStringLiteral("yyyy-MM")) : start.toString(Qt::ISODate);
}

TTimesheet GroupTimesheet(const TTimesheetEfforts &efforts, const TTimesheetFilter &filter)
{
    struct TSum
    {
        int Efforts = 0, WithoutEnd = 0;
        qint64 Seconds = 0;
        double Cost = 0; // not rounded yet
    };
    const bool dated = filter.From.isValid() || filter.To.isValid();
    const QString person = filter.Person.toCaseFolded();
    // Names are compared once per person instead of once per effort. A name nobody has leaves
    // every entry false, which gives a sheet without rows and with zero totals.
    QList<bool> personWanted(efforts.People.size(), true);
    if (!person.isEmpty())
        for (qsizetype p = 0; p < efforts.People.size(); ++p)
            personWanted[p] = efforts.People[p].toCaseFolded() == person;

    // One entry per table row, found by (period, person, project).
    struct TKey
    {
        qint64 Period;
        int Person, Project;
        bool operator==(const TKey &) const = default;
    };
    struct THash
    {
        size_t operator()(const TKey &k) const noexcept
        {
            // The + 1 maps "no project" (-1) to 0. Keys that share a hash are still told apart by
            // operator==.
            return size_t(k.Period) * 1000003u ^ size_t(k.Person) * 9176u ^ size_t(k.Project + 1);
        }
    };
    // Holds positions in sums, which keeps the rows in the order first met, independent of the
    // hash.
    std::unordered_map<TKey, size_t, THash> rowOf;
    std::vector<std::pair<TKey, TSum>> sums;
    TSum total;
    for (const TTimesheetEffort &e : efforts.Efforts) {
        if (!personWanted.value(e.Person))
            continue;
        // Efforts outside projects carry -1, the value of NoProject, so one comparison serves that
        // choice as well.
        if (filter.Project != TTimesheetFilter::AnyProject && e.Project != filter.Project)
            continue;
        if (dated && (!e.Date.isValid() || (filter.From.isValid() && e.Date < filter.From)
                      || (filter.To.isValid() && e.Date > filter.To)))
            continue;
        // Seconds count in full here: 5400 seconds at 40 an hour cost 60.
        const double cost = double(e.Seconds) * e.Charge / 3600.0;
        const TKey key{PeriodOrder(PeriodStart(e.Date, filter.By, filter.FirstDayOfWeek)), e.Person, e.Project};
        // sums.size() is the place a new key's row takes, so the push_back must follow before
        // anything else is added.
        const auto [at, added] = rowOf.try_emplace(key, sums.size());
        if (added)
            sums.push_back({key, TSum()});
        // The address is taken after the push_back, which may move the elements. The total adds
        // the unrounded costs: three rows of 10.004 show 10.00 each, yet the total is 30.01.
        for (TSum *sum : {&sums[at->second].second, &total}) {
            ++sum->Efforts;
            sum->WithoutEnd += e.HasEnd ? 0 : 1;
            sum->Seconds += e.Seconds;
            sum->Cost += cost;
        }
    }

    TTimesheet sheet;
    sheet.By = filter.By;
    sheet.Rows.reserve(qsizetype(sums.size()));
    for (const auto &[key, sum] : sums) {
        TTimesheetRow row;
        // Undoes PeriodOrder: its largest value stands for undated efforts and must not be read as
        // a Julian day.
        row.Period = key.Period == std::numeric_limits<qint64>::max() ? QDate() : QDate::fromJulianDay(key.Period);
        row.Person = efforts.People.value(key.Person);
        row.Project = key.Project >= 0 ? efforts.Projects.value(key.Project).Title : QString();
        row.Efforts = sum.Efforts;
        row.WithoutEnd = sum.WithoutEnd;
        row.Seconds = sum.Seconds;
        row.Cost = RoundToCents(sum.Cost);
        sheet.Rows.append(row);
    }
    // Rows are keyed by project index, so two projects with the same title keep separate rows.
    // These compare equal here, and the stable sort leaves them in the order first met.
    std::stable_sort(sheet.Rows.begin(), sheet.Rows.end(), [](const TTimesheetRow &a, const TTimesheetRow &b) {
        if (a.Period != b.Period)
            return PeriodOrder(a.Period) < PeriodOrder(b.Period);
        if (const int c = CompareText(a.Person, b.Person))
            return c < 0;
        return CompareText(a.Project, b.Project) < 0;
    });
    // Period, person and project of the total stay empty; TimesheetTotalCells supplies the label.
    sheet.Total.Efforts = total.Efforts;
    sheet.Total.WithoutEnd = total.WithoutEnd;
    sheet.Total.Seconds = total.Seconds;
    sheet.Total.Cost = RoundToCents(total.Cost);
    return sheet;
}

QStringList TimesheetHeader(TTimesheetPeriod by)
{
    // orlimo-cli installs no translation, so its tables stay as scripts read them.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Timesheet", "Person"),  QT_TRANSLATE_NOOP("Timesheet", "Project"),
        QT_TRANSLATE_NOOP("Timesheet", "Efforts"), QT_TRANSLATE_NOOP("Timesheet", "Without end"),
        QT_TRANSLATE_NOOP("Timesheet", "Time"),    QT_TRANSLATE_NOOP("Timesheet", "Hours"),
        QT_TRANSLATE_NOOP("Timesheet", "Cost")};
    // The macros only mark the texts for translation; the lookup happens on each call, in the
    // language installed by then.
    const char *period = by == TTimesheetPeriod::Day    ? QT_TRANSLATE_NOOP("Timesheet", "Day")
                         : by == TTimesheetPeriod::Week ? QT_TRANSLATE_NOOP("Timesheet", "Week from")
                                                        : QT_TRANSLATE_NOOP("Timesheet", "Month");
    QStringList header{QCoreApplication::translate("Timesheet", period)};
    for (const char *name : names)
        header << QCoreApplication::translate("Timesheet", name);
    return header;
}

bool IsTimesheetNumberColumn(int column)
{
    // Columns 0 to 2 are period, person and project. This must follow the order in Cells.
    return column >= 3;
}

namespace {

QStringList Cells(const QString &period, const TTimesheetRow &row)
{
    // Must match TimesheetHeader column for column. Names go in unescaped, as the CSV writer does
    // its own escaping.
    return {period,
            row.Person,
            row.Project,
            QString::number(row.Efforts),
            QString::number(row.WithoutEnd),
            ExportTime(row.Seconds),
            HoursText(row.Seconds),
            QString::number(row.Cost, 'f', 2)};
}

} // namespace

QStringList TimesheetCells(const TTimesheetRow &row, TTimesheetPeriod by)
{
    return Cells(PeriodText(row.Period, by), row);
}

QStringList TimesheetTotalCells(const TTimesheet &sheet)
{
    return Cells(QCoreApplication::translate("Timesheet", "Total"), sheet.Total);
}

bool WriteTimesheetCsv(QIODevice &out, const TTimesheet &sheet)
{
    auto put = [&out](const QStringList &cells) {
        QStringList safe = cells;
        safe[1] = CsvText(safe[1]); // names are the user's text
        safe[2] = CsvText(safe[2]);
        const QByteArray bytes = CsvRow(safe);
        return out.write(bytes) == bytes.size();
    };
    // The mark has to be the first bytes of the output. The first short write ends the export, and
    // what was written before it stays in the device.
    const QByteArray mark(CsvByteOrderMark);
    if (out.write(mark) != mark.size() || !put(TimesheetHeader(sheet.By)))
        return false;
    for (const TTimesheetRow &row : sheet.Rows)
        if (!put(TimesheetCells(row, sheet.By)))
            return false;
    return put(TimesheetTotalCells(sheet));
}

TTimesheetChart TimesheetChart(const TTimesheet &sheet)
{
    TTimesheetChart chart;
    // Rows are sorted by period, so periods are appended in table order, with "(no date)" last.
    QHash<QDate, int> periodAt;
    for (const TTimesheetRow &row : sheet.Rows) {
        if (!periodAt.contains(row.Period)) {
            periodAt.insert(row.Period, int(chart.Periods.size()));
            chart.Periods.append(PeriodText(row.Period, sheet.By));
        }
        if (!chart.People.contains(row.Person))
            chart.People.append(row.Person);
    }
    std::sort(chart.People.begin(), chart.People.end(),
              [](const QString &a, const QString &b) { return CompareText(a, b) < 0; });
    // Sized only now, when all periods and people are known; People must also be in its final
    // order, as the indexes below depend on it.
    chart.Hours.fill(QList<double>(chart.Periods.size(), 0.0), chart.People.size());
    // Adds up, because a person has one row per project within the same period.
    for (const TTimesheetRow &row : sheet.Rows)
        chart.Hours[chart.People.indexOf(row.Person)][periodAt.value(row.Period)] += double(row.Seconds) / 3600.0;
    return chart;
}
