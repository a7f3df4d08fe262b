// orlimo-stress-adds DOC PROCS ITEMS: PROCS copies of this program add ITEMS
// notes each to DOC at the same time, as users adding from their trays; then
// every add must be found in the document exactly once.
#include "uBenchUtil.h"
#include "storage/uBigIni.h"
#include "uStressAdds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void Usage(const char *argv0)
{
    std::fprintf(stderr,
                 "usage: %s DOC PROCS ITEMS\n"
                 "  starts PROCS workers that each add ITEMS notes to DOC at the same time,\n"
                 "  then checks that no add was lost: exit 1 when one went missing without an\n"
                 "  error, 3 when adds failed with an error (e.g. the lock timed out), else 0.\n"
                 "       %s --worker DOC ID ITEMS   (one worker; used by the above)\n"
                 "       %s --check DOC PROCS ITEMS  (only the check, e.g. after workers run by hand)\n",
                 argv0, argv0, argv0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    // The two modes with five arguments are tested before the plain form, which needs exactly
    // four. The parent starts its workers through this branch, so the argument order here must
    // match the one it passes to QProcess.
    if (args.size() == 5 && args[1] == "--worker") {
        std::vector<double> times;
        const int failed = RunStressWorker(args[2], args[3].toInt(), args[4].toInt(), &times);
        // For the parent: the median and the slowest add of this worker.
        std::printf("STATS %s %s\n", OrlimoBench::Fixed(OrlimoBench::Median(times), 1).c_str(),
                    OrlimoBench::Fixed(times.empty() ? std::nan("") : *std::max_element(times.begin(), times.end()), 1)
                        .c_str());
        return failed ? 1 : 0;
    }
    if (args.size() == 5 && args[1] == "--check") {
        const QString faults = CheckStressResult(args[2], args[3].toInt(), args[4].toInt());
        std::printf("%s\n", faults.isEmpty() ? "OK: nothing lost" : qPrintable(faults));
        return faults.isEmpty() ? 0 : 1;
    }
    // A leading "--" is refused so that a mistyped mode is not taken for the name of a document.
    if (args.size() != 4 || args[1].startsWith("--")) {
        Usage(argv[0]);
        return 2;
    }
    const QString doc = QFileInfo(args[1]).absoluteFilePath();
    const int procs = args[2].toInt();
    const int items = args[3].toInt();
    // toInt gives 0 for text that is not a number, so this also catches arguments such as "ten".
    if (procs < 1 || items < 1) {
        Usage(argv[0]);
        return 2;
    }

    // Items the document held before must survive; titles of an earlier
    // run would make the count ambiguous.
    QStringList kept;
    try {
        const TBigIniFile ini(doc);
        QStringList content;
        ReadNumberedList(ini, "Content", content);
        for (const QString &id : content)
            if (ini.ReadString(id, "Title", QString()).startsWith("worker ")) {
                std::fprintf(stderr, "%s already holds items of an earlier run; give another document\n",
                             qPrintable(doc));
                return 2;
            }
        // These ids go to the check at the end, which is given them along with the expected new
        // items.
        kept = content;
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }

    std::vector<std::unique_ptr<QProcess>> workers;
    // All workers are started before the first is waited for, so that they compete for the
    // document. The time runs from the first start to the last exit and includes starting the
    // processes.
    const double ms = OrlimoBench::TimeMs([&] {
        for (int w = 0; w < procs; ++w) {
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(),
                     {"--worker", doc, QString::number(w), QString::number(items)});
            workers.push_back(std::move(p));
        }
        // The -1 waits without a time limit. A worker that could not start returns from the wait
        // at once.
        for (auto &p : workers)
            p->waitForFinished(-1);
    });

    // Adds that failed with an error were reported (the user would have seen
    // a message); anything else missing was lost without a word.
    QSet<QString> reported;
    int failedWorkers = 0;
    std::vector<double> medians, slowest;
    for (int w = 0; w < procs; ++w) {
        QProcess &p = *workers[size_t(w)];
        // QProcess keeps what a worker wrote, so both channels can still be read after it has
        // ended.
        const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        for (const QString &line : err.split('\n', Qt::SkipEmptyParts)) {
            std::printf("  worker %d: %s\n", w, qPrintable(line));
            // The text before the first colon is taken as the title of the failed add: "worker A:
            // B" leaves "worker A". The set keeps a title once, however often it was reported.
            if (line.startsWith("worker ") && line.contains(':'))
                reported << line.left(line.indexOf(':'));
        }
        double median = 0, max = 0;
        const QByteArray out = p.readAllStandardOutput();
        // A worker without any timed add prints "n/a", which does not scan as a number, so it
        // stays out of both lists instead of adding a zero.
        if (std::sscanf(out.constData(), "STATS %lf %lf", &median, &max) == 2) {
            medians.push_back(median);
            slowest.push_back(max);
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::printf("  worker %d failed (%s)\n", w,
                        p.error() == QProcess::FailedToStart ? "did not start"
                                                             : qPrintable(QString("exit code %1").arg(p.exitCode())));
            // Counted apart from the reported titles, so that a worker that ended badly without a
            // message still prevents exit status 0.
            ++failedWorkers;
        }
    }

    const int adds = procs * items;
    std::printf("%d processes added %d items each to %s in %s ms (%s adds/s, %s MB now)\n", procs, items,
                qPrintable(doc), OrlimoBench::Ms(ms).c_str(), OrlimoBench::Fixed(adds * 1000.0 / ms, 1).c_str(),
                OrlimoBench::Fixed(OrlimoBench::MB(double(QFileInfo(doc).size())), 2).c_str());
    if (!medians.empty())
        std::printf("one add, lock wait included: median of the workers' medians %s ms, slowest %s ms\n",
                    OrlimoBench::Ms(OrlimoBench::Median(medians)).c_str(),
                    OrlimoBench::Ms(*std::max_element(slowest.begin(), slowest.end())).c_str());

    const QString faults = CheckStressResult(doc, procs, items, kept);
    int lost = 0, failedAdds = 0;
    for (const QString &line : faults.split('\n', Qt::SkipEmptyParts)) {
        // A fault line is matched by the title with both its quotes. The closing quote keeps a
        // reported "worker 1 2" from also covering a line about "worker 1 20".
        bool wasReported = false;
        for (const QString &title : reported)
            if (line.startsWith('"' + title + '"'))
                wasReported = true;
        if (wasReported) {
            ++failedAdds;
            std::printf("  FAILED WITH AN ERROR: %s\n", qPrintable(line));
        } else if (++lost <= 30)
            std::printf("  LOST: %s\n", qPrintable(line));
    }
    // Only the first 30 losses are printed, but the count goes on: with 34 lost, this line says 4
    // more.
    if (lost > 30)
        std::printf("  ... and %d more lost\n", lost - 30);
    // Silent losses are tested first, so a run with both kinds of failure exits with 1 and not 3.
    if (lost) {
        std::printf("FAIL: %d faults without an error message\n", lost);
        return 1;
    }
    if (failedAdds || failedWorkers) {
        // The two counts can differ, since one counts fault lines and the other distinct reported
        // titles. The larger is shown: 1 fault line and 2 reported titles give 2.
        std::printf("NOTHING LOST SILENTLY, but %d adds failed with an error\n", std::max(failedAdds, int(reported.size())));
        return 3;
    }
    std::printf("OK: \"Content\" holds all %d new ids exactly once (plus %lld kept), each with its section and title\n",
                adds, static_cast<long long>(kept.size()));
    return 0;
}
