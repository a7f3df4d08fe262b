// orlimo-stress-adds DOC PROCS ITEMS: PROCS copies of this program add ITEMS
// notes each to DOC at the same time, as users adding from their trays; then
// every add must be found in the document exactly once.
#include "uBenchUtil.h"
#include "uBigIni.h"
#include "uStressAdds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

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
                 "  then checks that no add was lost (exit 1 when one was).\n"
                 "       %s --worker DOC ID ITEMS   (one worker; used by the above)\n",
                 argv0, argv0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() == 5 && args[1] == "--worker") {
        const int failed = RunStressWorker(args[2], args[3].toInt(), args[4].toInt());
        return failed ? 1 : 0;
    }
    if (args.size() != 4 || args[1].startsWith("--")) {
        Usage(argv[0]);
        return 2;
    }
    const QString doc = QFileInfo(args[1]).absoluteFilePath();
    const int procs = args[2].toInt();
    const int items = args[3].toInt();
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
        kept = content;
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }

    std::vector<std::unique_ptr<QProcess>> workers;
    bool workerFailed = false;
    const double ms = OrlimoBench::TimeMs([&] {
        for (int w = 0; w < procs; ++w) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     {"--worker", doc, QString::number(w), QString::number(items)});
            workers.push_back(std::move(p));
        }
        for (int w = 0; w < procs; ++w) {
            QProcess &p = *workers[size_t(w)];
            if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
                std::fprintf(stderr, "worker %d failed (%s)\n", w,
                             p.error() == QProcess::FailedToStart ? "did not start"
                                                                  : qPrintable(QString("exit code %1").arg(p.exitCode())));
                workerFailed = true;
            }
        }
    });

    const int adds = procs * items;
    std::printf("%d processes added %d items each to %s in %s ms (%s adds/s, %s MB now)\n", procs, items,
                qPrintable(doc), OrlimoBench::Ms(ms).c_str(), OrlimoBench::Fixed(adds * 1000.0 / ms, 1).c_str(),
                OrlimoBench::Fixed(OrlimoBench::MB(double(QFileInfo(doc).size())), 2).c_str());
    const QString faults = CheckStressResult(doc, procs, items, kept);
    if (!faults.isEmpty()) {
        const QStringList lines = faults.split('\n');
        for (int i = 0; i < lines.size() && i < 30; ++i)
            std::printf("  LOST: %s\n", qPrintable(lines[i]));
        if (lines.size() > 30)
            std::printf("  ... and %lld more\n", static_cast<long long>(lines.size() - 30));
        std::printf("FAIL: %lld faults\n", static_cast<long long>(lines.size()));
        return 1;
    }
    std::printf("OK: \"Content\" holds all %d new ids exactly once (plus %lld kept), each with its section and title\n",
                adds, static_cast<long long>(kept.size()));
    return workerFailed ? 1 : 0;
}
