// The timesheet: the time people spent on tasks and projects, as their
// efforts record it, by period (day, week or month), person and project,
// with its cost. The window's timesheet dialog and orlimo-cli timesheet
// show the same table.
//
// Lengths follow EffortLength: an effort whose end is earlier than its
// start went past midnight and counts whole on its own date; one without
// an end (or with a time that does not read) counts zero and is counted
// apart as "without end". The cost is each effort's seconds times the
// hourly charge of the task or project that holds it / 3600, summed and
// rounded to cents once per row and once for the total. (The Billing page
// of a task prices its whole hours only, item by item, so its figures are
// lower.)
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QIODevice;
class TBigIniFile;

enum class TTimesheetPeriod { Day, Week, Month };

// One effort as the timesheet counts it.
struct TTimesheetEffort
{
    QDate Date;        // invalid when the date text does not read
    qint64 Seconds = 0;
    bool HasEnd = false;
    double Charge = 0; // the hourly charge of the task or project holding it
    int Person = 0;    // index into TTimesheetEfforts::People
    int Project = -1;  // index into TTimesheetEfforts::Projects; -1: none
};

struct TTimesheetProject
{
    QString ID, Title;
};

// Every effort of a document's tasks and projects.
struct TTimesheetEfforts
{
    QList<TTimesheetEffort> Efforts;
    // Who entered them ("EffortUser"), spelled as first met; names that
    // differ only in letter case are one person.
    QStringList People;
    QList<TTimesheetProject> Projects; // in "Content" order
};

// One walk over the tasks and projects "Content" lists: a project's own
// efforts and those of the tasks its "ProjectTasks" names count under the
// project; a task no project lists counts under none. Each item is read
// once, however often it is listed. A missing "EffortUser" reads as
// loginName.
TTimesheetEfforts ReadTimesheetEfforts(const TBigIniFile &ini, const QString &loginName);
// The same from the document at path, read whole and never written; throws
// EInOutError (ENotADocument for a file that is no document) with the path
// and the reason.
TTimesheetEfforts ReadTimesheetFile(const QString &path, const QString &loginName);

// The first and the last date among the efforts whose date reads; both
// invalid when there is none.
std::pair<QDate, QDate> TimesheetDates(const TTimesheetEfforts &efforts);

struct TTimesheetFilter
{
    static constexpr int AnyProject = -2;
    static constexpr int NoProject = -1;

    TTimesheetPeriod By = TTimesheetPeriod::Week;
    Qt::DayOfWeek FirstDayOfWeek = Qt::Monday; // the locale's, for weeks
    // Inclusive; an invalid date leaves that side open. With either side
    // set, efforts whose date does not read are left out.
    QDate From, To;
    QString Person;                // empty: everybody; letter case ignored
    int Project = AnyProject;      // an index into Projects, NoProject or AnyProject
};

struct TTimesheetRow
{
    QDate Period;     // its first day; invalid for efforts whose date does not read
    QString Person;
    QString Project;  // the project's title; empty for a task outside projects
    int Efforts = 0;
    int WithoutEnd = 0; // efforts without an end, counted zero
    qint64 Seconds = 0;
    double Cost = 0;
};

struct TTimesheet
{
    TTimesheetPeriod By = TTimesheetPeriod::Week;
    // By period (undated last), then person and project (letter case
    // ignored; efforts outside projects first).
    QList<TTimesheetRow> Rows;
    TTimesheetRow Total; // every row's efforts; its cost rounded once
};

TTimesheet GroupTimesheet(const TTimesheetEfforts &efforts, const TTimesheetFilter &filter);

// The first day of the period date falls in: the date itself, the week's
// first day on or before it, the first of its month.
QDate PeriodStart(const QDate &date, TTimesheetPeriod by, Qt::DayOfWeek firstDayOfWeek);
// A period as the table names it: "2026-12-14" for a day or the week from
// that day, "2026-12" for a month, "(no date)" for undated efforts.
QString PeriodText(const QDate &start, TTimesheetPeriod by);

// The table's columns and a row's cells, the same in the dialog, the CSV
// and the command-line tool: period, person, project, efforts, without
// end, time (hours:minutes:seconds), hours (two decimals), cost.
QStringList TimesheetHeader(TTimesheetPeriod by);
QStringList TimesheetCells(const TTimesheetRow &row, TTimesheetPeriod by);
// The totals row: "Total" in the period's column.
QStringList TimesheetTotalCells(const TTimesheet &sheet);
// Columns holding numbers (aligned to the right).
bool IsTimesheetNumberColumn(int column);

// The table as CSV, by the export's rules (UTF-8 with a byte order mark,
// CR LF, quoting, a leading apostrophe before a formula), totals last.
// False when the device took less than it was given.
bool WriteTimesheetCsv(QIODevice &out, const TTimesheet &sheet);

// Hours per period stacked by person, for a bar chart: Hours[person][period].
struct TTimesheetChart
{
    QStringList Periods; // PeriodText, in the table's order
    QStringList People;  // in order of their names
    QList<QList<double>> Hours;
};
TTimesheetChart TimesheetChart(const TTimesheet &sheet);
