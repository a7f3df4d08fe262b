#include "export/uTimesheet.h"

#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "document/uListRow.h"
#include "document/uValueText.h"
#include "export/uCsvExport.h"
#include "export/uExportItems.h"
#include "items/uEffort.h"
#include "storage/uBigIni.h"

#include <QHash>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace {

// The effort keys the timesheet needs: date, start, end and user (titles
// and summaries are most of an effort's bytes).
const TKeyFamily<TEffort> &TimesheetEffortFields()
{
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
    // the item was read already.
    void Item(const QString &id, int project)
    {
        if (FSeen.contains(id))
            return;
        FSeen.insert(id);
        const QList<TEffort> efforts = ReadFamily(FIni, id, TimesheetEffortFields(), FLogin);
        if (efforts.isEmpty())
            return;
        const double charge = HourlyChargeOf(FIni.ReadString(id, Doc::HourlyCost, QString()));
        for (const TEffort &e : efforts) {
            const TEffortLength length = EffortLength(Time(e.TimeStart), Time(e.TimeEnd));
            TTimesheetEffort effort;
            effort.Date = Date(e.Date);
            effort.Seconds = length.Seconds;
            effort.HasEnd = length.HasEnd;
            effort.Charge = charge;
            effort.Person = Person(e.User);
            effort.Project = project;
            FOut.Efforts.append(effort);
        }
    }

private:
    QDate Date(const QString &text)
    {
        auto it = FDates.constFind(text);
        if (it == FDates.constEnd()) {
            QDate date;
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
        const QString key = user.toCaseFolded();
        auto it = FPeople.constFind(key);
        if (it == FPeople.constEnd()) {
            it = FPeople.insert(key, int(FOut.People.size()));
            FOut.People.append(user);
        }
        return *it;
    }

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
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    // Which project lists a task is known only once every project is read,
    // and a task may come before its project in "Content".
    struct TListed
    {
        QString ID;
        int Project; // -1 for a task
        QStringList Tasks;
    };
    QList<TListed> listed;
    QHash<QString, int> projectOfTask;
    for (const QString &entry : std::as_const(content)) {
        if (!IsItemEntry(entry))
            continue;
        const int picture = KindOfType(ini.ReadString(entry, Doc::Type, QString())).Picture;
        if (picture == picTask) {
            listed.append({entry, -1, {}});
        } else if (picture == picProject) {
            TListed project{entry, int(out.Projects.size()), {}};
            out.Projects.append({entry, ini.ReadString(entry, Doc::Title, QString())});
            ReadLineList(&ini, entry, Doc::ProjectTasks, &project.Tasks);
            for (const QString &task : std::as_const(project.Tasks))
                projectOfTask.insert(task, project.Project); // the first project listing it keeps it
            listed.append(std::move(project));
        }
    }
    TEffortWalk walk(ini, loginName, out);
    for (const TListed &item : std::as_const(listed)) {
        if (item.Project < 0) {
            walk.Item(item.ID, projectOfTask.value(item.ID, -1));
            continue;
        }
        walk.Item(item.ID, item.Project);
        for (const QString &task : item.Tasks)
            if (projectOfTask.value(task) == item.Project && ini.SectionExists(task))
                walk.Item(task, item.Project);
    }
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
        return date.addDays(-((date.dayOfWeek() - int(firstDayOfWeek) + 7) % 7));
    case TTimesheetPeriod::Month:
        return QDate(date.year(), date.month(), 1);
    }
    return date;
}

QString PeriodText(const QDate &start, TTimesheetPeriod by)
{
    if (!start.isValid())
        return QStringLiteral("(no date)");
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
    QList<bool> personWanted(efforts.People.size(), true);
    if (!person.isEmpty())
        for (qsizetype p = 0; p < efforts.People.size(); ++p)
            personWanted[p] = efforts.People[p].toCaseFolded() == person;

    // (period, person, project) -> sums; one map entry per table row.
    std::map<std::tuple<qint64, int, int>, TSum> sums;
    TSum total;
    for (const TTimesheetEffort &e : efforts.Efforts) {
        if (!personWanted.value(e.Person))
            continue;
        if (filter.Project != TTimesheetFilter::AnyProject && e.Project != filter.Project)
            continue;
        if (dated && (!e.Date.isValid() || (filter.From.isValid() && e.Date < filter.From)
                      || (filter.To.isValid() && e.Date > filter.To)))
            continue;
        const double cost = double(e.Seconds) * e.Charge / 3600.0;
        const QDate period = PeriodStart(e.Date, filter.By, filter.FirstDayOfWeek);
        for (TSum *sum : {&sums[{PeriodOrder(period), e.Person, e.Project}], &total}) {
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
        const auto &[order, who, project] = key;
        TTimesheetRow row;
        row.Period = order == std::numeric_limits<qint64>::max() ? QDate() : QDate::fromJulianDay(order);
        row.Person = efforts.People.value(who);
        row.Project = project >= 0 ? efforts.Projects.value(project).Title : QString();
        row.Efforts = sum.Efforts;
        row.WithoutEnd = sum.WithoutEnd;
        row.Seconds = sum.Seconds;
        row.Cost = RoundToCents(sum.Cost);
        sheet.Rows.append(row);
    }
    // The map ordered each period's rows by index; the table orders them by name.
    std::stable_sort(sheet.Rows.begin(), sheet.Rows.end(), [](const TTimesheetRow &a, const TTimesheetRow &b) {
        if (a.Period != b.Period)
            return PeriodOrder(a.Period) < PeriodOrder(b.Period);
        if (const int c = CompareText(a.Person, b.Person))
            return c < 0;
        return CompareText(a.Project, b.Project) < 0;
    });
    sheet.Total.Efforts = total.Efforts;
    sheet.Total.WithoutEnd = total.WithoutEnd;
    sheet.Total.Seconds = total.Seconds;
    sheet.Total.Cost = RoundToCents(total.Cost);
    return sheet;
}

QStringList TimesheetHeader(TTimesheetPeriod by)
{
    const QString period = by == TTimesheetPeriod::Day    ? QStringLiteral("Day")
                           : by == TTimesheetPeriod::Week ? QStringLiteral("Week from")
                                                          : QStringLiteral("Month");
    return {period,
            QStringLiteral("Person"),
            QStringLiteral("Project"),
            QStringLiteral("Efforts"),
            QStringLiteral("Without end"),
            QStringLiteral("Time"),
            QStringLiteral("Hours"),
            QStringLiteral("Cost")};
}

bool IsTimesheetNumberColumn(int column)
{
    return column >= 3;
}

namespace {

QStringList Cells(const QString &period, const TTimesheetRow &row)
{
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
    return Cells(QStringLiteral("Total"), sheet.Total);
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
    chart.Hours.fill(QList<double>(chart.Periods.size(), 0.0), chart.People.size());
    for (const TTimesheetRow &row : sheet.Rows)
        chart.Hours[chart.People.indexOf(row.Person)][periodAt.value(row.Period)] += double(row.Seconds) / 3600.0;
    return chart;
}
