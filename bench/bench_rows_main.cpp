// orlimo-bench-rows: what an editor window pays for the rows of a large
// document: the whole load and save (LoadDocumentFile, SaveDocumentFile on a
// copy), each as the call the user waits for and until its backup is
// written, the row reading alone (ReadDocumentRows on a loaded engine) and
// the quick search over the rows for a common word, a rare word and a text
// that matches nothing.
#include "uBenchArgs.h"
#include "uBenchUtil.h"
#include "document/uBackup.h"
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "uDocGen.h"
#include "document/uDocumentRows.h"
#include "views/uQuickSearch.h"
#include "document/uSystemInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace OrlimoBench;

namespace {

// A call that queues a backup: what the user waits for, and the time until
// the backup is written.
struct TCallAndBackup
{
    double Call = 0;
    double UntilBackup = 0;
};

// Like MedianMs; every run starts with no backup pending.
template <typename P, typename F> TCallAndBackup MedianWithBackupMs(int reps, P &&prepare, F &&f)
{
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::vector<double> call, untilBackup;
    for (int i = 0; i <= reps; ++i) {
        prepare();
        WaitForBackups();
        const Clock::time_point t0 = Clock::now();
        f();
        const Clock::time_point t1 = Clock::now();
        WaitForBackups();
        const Clock::time_point t2 = Clock::now();
        if (i == 0)
            continue; // warm-up
        call.push_back(ms(t0, t1));
        untilBackup.push_back(ms(t0, t2));
    }
    return {Median(call), Median(untilBackup)};
}

// The editor's goals for a large document (informational).
constexpr double LoadGoalMs = 2000;
constexpr double SaveGoalTimesRewrite = 3;

} // namespace

int main(int argc, char **argv)
{
    // As the program does at start: with TZ unset glibc checks
    // /etc/localtime on every date conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");

    QCoreApplication app(argc, argv);
    const TBenchArgs parsed = ParseBenchArgs(app.arguments().mid(1), 5, argv[0],
                                             "then times loading, saving, reading rows and the quick search.");
    if (parsed.Exit >= 0)
        return parsed.Exit;
    const int reps = parsed.Reps;
    const int items = parsed.Items;
    QString file = parsed.File;

    QTemporaryDir temp;
    if (!temp.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n", qPrintable(temp.errorString()));
        return 1;
    }

    try {
        if (file.isEmpty()) {
            file = temp.filePath(QString("orlimo-%1.Orlimo").arg(items));
            std::string error;
            if (!WriteGeneratedDocument(QFile::encodeName(file).toStdString(), items, &error))
                throw EInOutError(file, QString::fromStdString(error));
        }
        const QString login = LoginName();
        const double fileMB = MB(double(QFileInfo(file).size()));
        std::printf("document %s (%s MB); login name \"%s\"; medians of %d runs after one warm-up;\n"
                    "load average %s\n",
                    qPrintable(file), Fixed(fileMB, 1).c_str(), qPrintable(login), reps, LoadAverage().c_str());
        std::fflush(stdout);

        // The whole load of an editor window, each time on a fresh copy in a
        // folder of its own (the load writes a backup and "Users" beside it).
        int run = 0;
        QString copy;
        qsizetype loadedRows = 0;
        const TCallAndBackup load = MedianWithBackupMs(
            reps,
            [&] {
                const QString folder = temp.filePath(QString("load-%1").arg(run++));
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
                copy = folder + "/document.Orlimo";
                if (!QFile::copy(file, copy))
                    throw EInOutError(copy, "copy failed");
            },
            [&] {
                const TLoadedDocument doc = LoadDocumentFile(copy, login);
                loadedRows = doc.Rows.size();
                Keep(size_t(loadedRows));
            });

        // An editor's save of every row (one flag changed each time) on the
        // last loaded copy: rows, view, merge with the file, backup.
        TLoadedDocument loaded = LoadDocumentFile(copy, login);
        int flip = 0;
        const TCallAndBackup save = MedianWithBackupMs(
            reps,
            [&] {
                if (!loaded.Rows.isEmpty()) {
                    loaded.Rows[flip % loaded.Rows.size()].StateIndex = flip % 22;
                    ++flip;
                }
            },
            [&] {
                SaveDocumentFile(copy, loaded.Rows, loaded.View, loaded.Baseline, login,
                                 QDateTime::currentDateTime());
            });

        const QStringList backupErrors = TakeBackupErrors();
        for (const QString &e : backupErrors)
            std::printf("  warning: queued backup: %s\n", qPrintable(e));

        // What the save's writing is measured against: the engine's rewrite
        // of the whole document it holds.
        double rewrite = 0;
        {
            TBigIniFile ini(copy);
            rewrite = MedianMs(reps, [&] {
                ini.SetModified(true);
                ini.UpdateFile();
            });
        }

        // The backup alone, what the queue compresses after a load or save.
        const QString backupCopy = temp.filePath("backup/document.Orlimo");
        QDir().mkpath(temp.filePath("backup"));
        if (!QFile::copy(file, backupCopy))
            throw EInOutError(backupCopy, "copy failed");
        QString backupError;
        const double backup = MedianMs(reps, [&] { backupError = MakeBackup(backupCopy); });
        if (!backupError.isEmpty())
            std::printf("  warning: MakeBackup: %s\n", qPrintable(backupError));

        // The rows alone, from an engine that already holds the file.
        QList<TListRow> rows;
        double engineLoad = 0, readRows = 0, readRowsBaseline = 0;
        {
            std::unique_ptr<TBigIniFile> ini;
            engineLoad = MedianMs(reps, [&] { ini.reset(); }, [&] { ini = std::make_unique<TBigIniFile>(file); });
            readRows = MedianMs(reps, [&] { rows.clear(); }, [&] { ReadDocumentRows(*ini, login, rows); });
            TDocumentBaseline baseline;
            readRowsBaseline = MedianMs(
                reps,
                [&] {
                    rows.clear();
                    baseline = TDocumentBaseline();
                },
                [&] { ReadDocumentRows(*ini, login, rows, &baseline); });
        }

        std::printf("\n== Rows of %s items ==\n", Thousands(qulonglong(rows.size())).c_str());
        std::printf("  %-52s %10s\n", "median ms", "");
        std::printf("  %-52s %10s\n", "LoadDocumentFile call (rows, view, Users)", Ms(load.Call).c_str());
        std::printf("  %-52s %10s\n", "  until its backup is written", Ms(load.UntilBackup).c_str());
        std::printf("  %-52s %10s\n", "SaveDocumentFile call (rows, view, merge)", Ms(save.Call).c_str());
        std::printf("  %-52s %10s\n", "  until its backup is written", Ms(save.UntilBackup).c_str());
        std::printf("  %-52s %10s\n", "MakeBackup alone (the gzip backup)", Ms(backup).c_str());
        std::printf("  %-52s %10s\n", "TBigIniFile rewrite of the whole document", Ms(rewrite).c_str());
        std::printf("  %-52s %10s\n", "TBigIniFile load", Ms(engineLoad).c_str());
        std::printf("  %-52s %10s\n", "ReadDocumentRows", Ms(readRows).c_str());
        std::printf("  %-52s %10s\n", "ReadDocumentRows with baseline", Ms(readRowsBaseline).c_str());
        std::printf("  %-52s %10s\n", "TBigIniFile load + ReadDocumentRows with baseline",
                    Ms(engineLoad + readRowsBaseline).c_str());
        if (loadedRows != rows.size())
            std::printf("  warning: LoadDocumentFile gave %lld rows, ReadDocumentRows %lld\n",
                        static_cast<long long>(loadedRows), static_cast<long long>(rows.size()));

        std::printf("\n== Goals (informational) ==\n");
        std::printf("  %-52s %10s  %s\n", "LoadDocumentFile call within 2 s", Ms(load.Call).c_str(),
                    load.Call <= LoadGoalMs ? "PASS" : "MISS");
        const double saveRatio = rewrite > 0 ? save.Call / rewrite : std::nan("");
        std::printf("  %-52s %9sx  %s\n", "SaveDocumentFile call within 3x the rewrite", Fixed(saveRatio, 2).c_str(),
                    saveRatio <= SaveGoalTimesRewrite ? "PASS" : "MISS");

        std::printf("\n== QuickSearchRows over %s rows ==\n", Thousands(qulonglong(rows.size())).c_str());
        std::printf("  %-30s %10s %10s\n", "text", "matches", "median ms");
        const QString texts[] = {QString::fromLatin1(CommonTitleWord), QString::fromLatin1(RareTitleWord),
                                 QString::fromLatin1(MissingWord)};
        const char *const what[] = {"common word", "rare word", "no match"};
        for (int t = 0; t < 3; ++t) {
            qsizetype matches = 0;
            const double ms = MedianMs(reps, [&] {
                const QList<int> hits = QuickSearchRows(rows, texts[t]);
                matches = hits.size();
                Keep(size_t(matches));
            });
            const std::string label = QString("%1 (\"%2\")").arg(what[t], texts[t]).toStdString();
            std::printf("  %-30s %10s %10s\n", label.c_str(), Thousands(qulonglong(matches)).c_str(), Ms(ms).c_str());
        }
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
