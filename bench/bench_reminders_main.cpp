// orlimo-bench-reminders: what the tray's due reminders cost. Thirty recent
// documents of N items each (default 10,000): the first look, which reads
// every document, and a look when none changed, which reads none; then one
// document changed among the thirty.
#include "uBenchArgs.h"
#include "uBenchUtil.h"
#include "uDocGen.h"
#include "document/uFileStamp.h"
#include "storage/uBigIni.h"
#include "views/uDueItems.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace OrlimoBench;

namespace {

constexpr int Documents = 30;
// These two limits are compared with the measured medians at the end and decide the exit code. The
// look after one change has no limit.
constexpr double FirstGoalMs = 1000, UnchangedGoalMs = 50;

} // namespace

int main(int argc, char **argv)
{
    // An empty TZ counts as unset here. It is set before any date work, because with TZ unset
    // glibc checks /etc/localtime on every date conversion, which would add to the times.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    TBenchArgs parsed = ParseBenchArgs(app.arguments().mid(1), 5, argv[0],
                                       "copies it 30 times and times the due reminders' looks over the copies.");
    if (parsed.Exit >= 0)
        return parsed.Exit;
    // The argument list itself is searched, so a count given by the user is kept. Items matters
    // only when no file was named.
    if (!app.arguments().contains(QStringLiteral("--items")))
        parsed.Items = 10000;

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    QString file = parsed.File;
    if (file.isEmpty()) {
        file = temp.filePath(QStringLiteral("generated.Orlimo"));
        std::string error;
        if (!WriteGeneratedDocument(QFile::encodeName(file).toStdString(), parsed.Items, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // Each copy has its own path, so one can be changed while the other 29 stay as they are.
    QStringList paths;
    for (int i = 0; i < Documents; ++i) {
        const QString copy = temp.filePath(QStringLiteral("doc-%1.Orlimo").arg(i));
        if (!QFile::copy(file, copy))
            return 1;
        paths << copy;
    }
    const QDate today = QDate::currentDate();
    std::printf("%d documents of %s MB each; medians of %d runs after one warm-up; load average %s\n", Documents,
                Fixed(MB(double(QFileInfo(file).size())), 1).c_str(), parsed.Reps, LoadAverage().c_str());

    try {
        qsizetype due = 0;
        // A new scan in every run remembers nothing from the run before, so each run is a true
        // first look. The count restarts too, and ends as the total of one look, not of all runs.
        const double first = MedianMs(parsed.Reps, [&] {
            TDueScan scan;
            const QList<TDueDocument> found = scan.Look(paths, today);
            due = 0;
            for (const TDueDocument &document : found)
                due += document.Items.size();
        });
        // This scan is shared by both measurements below. The untimed look fills it, so the timed
        // ones start from known documents.
        TDueScan scan;
        scan.Look(paths, today);
        const double unchanged = MedianMs(parsed.Reps, [&] { Keep(size_t(scan.Look(paths, today).size())); });
        int touch = 0;
        // The first lambda prepares each run outside the timing; the second is timed. With 5 runs
        // and the warm-up, documents 0 to 5 are changed in turn.
        const double oneChanged = MedianMs(
            parsed.Reps,
            [&] {
                // Another user's save: the same bytes written anew.
                const QString path = paths[touch++ % Documents];
                // The bytes are read in full, and the reading file closed, before the same path is
                // truncated below.
                const QByteArray bytes = [&] {
                    QFile f(path);
                    f.open(QIODevice::ReadOnly);
                    return f.readAll();
                }();
                QFile out(path);
                out.open(QIODevice::WriteOnly | QIODevice::Truncate);
                // The added line break makes the file two bytes longer, so its size changes as
                // well. The file is closed, and so flushed, when the lambda ends, before the timed
                // look.
                out.write(bytes + "\r\n");
            },
            [&] { Keep(size_t(scan.Look(paths, today).size())); });

        std::printf("due items found: %lld\n", static_cast<long long>(due));
        std::printf("| look | time | goal |\n|---|---|---|\n");
        std::printf("| first look (all %d read) | %s | under %s |\n", Documents, Ms(first).c_str(),
                    Ms(FirstGoalMs).c_str());
        std::printf("| nothing changed (none read) | %s | under %s |\n", Ms(unchanged).c_str(),
                    Ms(UnchangedGoalMs).c_str());
        std::printf("| one of %d changed | %s | |\n", Documents, Ms(oneChanged).c_str());
        // Both medians must be strictly below their limits: an unchanged look of exactly 50 ms
        // gives exit code 1.
        return first < FirstGoalMs && unchanged < UnchangedGoalMs ? 0 : 1;
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
