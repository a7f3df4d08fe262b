// orlimo-bench-timesheet: the timesheet of a large document. Generates
// 100,000 items whose tasks carry eight times their usual efforts (about
// 216,000 efforts) unless a FILE is given, loads it once, then times the
// walk over every task's and project's efforts and the grouping by week,
// day and month, and the CSV of the weekly table.
#include "uBenchArgs.h"
#include "uBenchUtil.h"
#include "uDocGen.h"
#include "document/uValueText.h"
#include "export/uTimesheet.h"
#include "storage/uBigIni.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace OrlimoBench;

namespace {

constexpr int EffortScale = 8;
constexpr double GoalMs = 500; // the walk and the weekly table together

TTimesheetFilter By(TTimesheetPeriod period)
{
    TTimesheetFilter filter;
    filter.By = period;
    filter.FirstDayOfWeek = DocLocale().firstDayOfWeek();
    return filter;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    // The generator writes day-first dates, as a British user's document has them.
    SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const TBenchArgs parsed = ParseBenchArgs(app.arguments().mid(1), 5, argv[0],
                                             "each task with eight times its usual efforts, and times its timesheet.");
    if (parsed.Exit >= 0)
        return parsed.Exit;

    QTemporaryDir temp;
    QString file = parsed.File;
    if (file.isEmpty()) {
        file = temp.filePath(QStringLiteral("generated.Orlimo"));
        std::string error;
        if (!WriteGeneratedDocument(QFile::encodeName(file).toStdString(), parsed.Items, &error, DefaultSeed,
                                    EffortScale)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    try {
        std::unique_ptr<TBigIniFile> ini;
        const double load = TimeMs([&] { ini = std::make_unique<TBigIniFile>(file); });
        TTimesheetEfforts efforts;
        const double walk = MedianMs(parsed.Reps, [&] { efforts = ReadTimesheetEfforts(*ini, QStringLiteral("bench")); });
        qsizetype rows = 0;
        const double week = MedianMs(parsed.Reps, [&] { rows = GroupTimesheet(efforts, By(TTimesheetPeriod::Week)).Rows.size(); });
        // The same two as processor time: the figure the goal is held to,
        // since the wall time on a busy shared machine says more of the
        // machine than of the code.
        const double walkCpu = MedianCpuMs(parsed.Reps, [&] { efforts = ReadTimesheetEfforts(*ini, QStringLiteral("bench")); });
        const double weekCpu = MedianCpuMs(parsed.Reps, [&] { Keep(size_t(GroupTimesheet(efforts, By(TTimesheetPeriod::Week)).Rows.size())); });
        const double day = MedianMs(parsed.Reps, [&] { Keep(size_t(GroupTimesheet(efforts, By(TTimesheetPeriod::Day)).Rows.size())); });
        const double month = MedianMs(parsed.Reps, [&] { Keep(size_t(GroupTimesheet(efforts, By(TTimesheetPeriod::Month)).Rows.size())); });
        const TTimesheet weekly = GroupTimesheet(efforts, By(TTimesheetPeriod::Week));
        const double csv = MedianMs(parsed.Reps, [&] {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            WriteTimesheetCsv(out, weekly);
            Keep(size_t(out.size()));
        });

        std::printf("%s: %s MB, %s efforts of %s people in %s projects; medians of %d runs; load average %s\n",
                    QFile::encodeName(QFileInfo(file).fileName()).constData(),
                    Fixed(MB(double(QFileInfo(file).size())), 1).c_str(),
                    Thousands(efforts.Efforts.size()).c_str(), Thousands(efforts.People.size()).c_str(),
                    Thousands(efforts.Projects.size()).c_str(), parsed.Reps, LoadAverage().c_str());
        std::printf("| step | wall ms | processor ms |\n|---|---:|---:|\n");
        std::printf("| load the document (once, for comparison) | %s | |\n", Ms(load).c_str());
        std::printf("| walk every effort (ReadTimesheetEfforts) | %s | %s |\n", Ms(walk).c_str(), Ms(walkCpu).c_str());
        std::printf("| group by week (%s rows) | %s | %s |\n", Thousands(rows).c_str(), Ms(week).c_str(),
                    Ms(weekCpu).c_str());
        std::printf("| group by day | %s | |\n", Ms(day).c_str());
        std::printf("| group by month | %s | |\n", Ms(month).c_str());
        std::printf("| weekly table as CSV | %s | |\n", Ms(csv).c_str());
        std::printf("goal: walk + weekly table under %s ms: wall %s ms (%s), processor %s ms (%s)\n",
                    Ms(GoalMs).c_str(), Ms(walk + week).c_str(), walk + week < GoalMs ? "PASS" : "MISS",
                    Ms(walkCpu + weekCpu).c_str(), walkCpu + weekCpu < GoalMs ? "PASS" : "MISS");
        return 0;
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
