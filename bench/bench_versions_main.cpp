// orlimo-bench-versions: what listing another version of a document costs.
// A document of N items (default 100,000) is backed up, then 100 of its
// items are changed and 100 removed for good: the restore list (the backup
// expanded and read, the document read, the items compared) and the merge
// list of the same two versions as a conflicted copy.
#include "uBenchArgs.h"
#include "uBenchUtil.h"
#include "uDocGen.h"
#include "document/uBackup.h"
#include "document/uDocumentLayout.h"
#include "storage/uBigIni.h"
#include "views/uItemVersions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace OrlimoBench;

namespace {

constexpr double ListGoalMs = 2000;
// Each pass of the loop below uses two items, one changed and one removed, so the full hundred of
// each takes a document of at least 200 items.
constexpr int Touched = 100;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchArgs parsed = ParseBenchArgs(app.arguments().mid(1), 3, argv[0],
                                       "backs it up, changes and removes items and times the restore and merge lists.");
    if (parsed.Exit >= 0)
        return parsed.Exit;
    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    // XDG_DATA_HOME is the base directory for a user's data. It is set before the first backup
    // call, so whatever looks it up from here on lands in the temporary directory, which is
    // deleted when main ends.
    qputenv("XDG_DATA_HOME", QFile::encodeName(temp.filePath(QStringLiteral("data"))));
    const QString doc = temp.filePath(QStringLiteral("Team.Orlimo"));
    // A given FILE is copied first, because the edits below rewrite the document.
    if (!parsed.File.isEmpty()) {
        if (!QFile::copy(parsed.File, doc))
            return 1;
    } else {
        std::string error;
        if (!WriteGeneratedDocument(QFile::encodeName(doc).toStdString(), parsed.Items, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    try {
        // The backup and the conflicted copy must both be taken before the edits, or the lists
        // would have no differences to show. An empty result means success, otherwise it is the
        // message to print.
        const QString made = MakeBackup(doc);
        if (!made.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(made));
            return 1;
        }
        const QString copy = temp.filePath(QStringLiteral("Team.sync-conflict-20261217-153000-ABCDEFG.Orlimo"));
        QFile::copy(doc, copy);
        {
            TBigIniFile ini(doc);
            QStringList content;
            ReadNumberedList(ini, Doc::Content, content);
            // Even positions are changed and odd ones erased: pass 0 takes items 0 and 1, pass 99
            // takes 198 and 199. With 5 items the loop ends after two passes and the fifth item
            // stays as it was.
            for (int i = 0; i < Touched && 2 * i + 1 < content.size(); ++i) {
                ini.WriteString(content.at(2 * i), Doc::Title, QStringLiteral("changed %1").arg(i));
                ini.EraseSection(content.at(2 * i + 1));
            }
            // The timed runs read the document from disk, so the edits have to be written before
            // them.
            ini.UpdateFile();
        }
        std::printf("%s MB document, %s MB backup; medians of %d runs after one warm-up; load average %s\n",
                    Fixed(MB(double(QFileInfo(doc).size())), 1).c_str(),
                    Fixed(MB(double(QFileInfo(BackupPath(doc)).size())), 1).c_str(), parsed.Reps,
                    LoadAverage().c_str());

        qsizetype found = 0;
        // Both versions are opened anew in every run, so reading them is part of the time. The
        // count kept is that of the last run.
        const double restore = MedianMs(parsed.Reps, [&] {
            std::unique_ptr<TBigIniFile> other;
            const QString failure = OpenVersion(BackupPath(doc), temp.path(), other);
            // Throwing leaves MedianMs at once and ends in the handler below, so a failed run
            // never enters a median.
            if (!failure.isEmpty())
                throw EInOutError(doc, failure);
            const TBigIniFile document(doc);
            found = BackupDifferences(document, *other).size();
        });
        qsizetype merged = 0;
        const double merge = MedianMs(parsed.Reps, [&] {
            std::unique_ptr<TBigIniFile> other;
            OpenVersion(copy, temp.path(), other);
            const TBigIniFile document(doc);
            merged = CopyDifferences(document, *other).size();
        });
        std::printf("| list | items listed | time | goal |\n|---|---:|---:|---|\n");
        std::printf("| restore from backup (expand, read both, compare) | %lld | %s | under %s |\n",
                    static_cast<long long>(found), Ms(restore).c_str(), Ms(ListGoalMs).c_str());
        std::printf("| merge a conflicted copy (read both, compare) | %lld | %s | under %s |\n",
                    static_cast<long long>(merged), Ms(merge).c_str(), Ms(ListGoalMs).c_str());
        // A list that takes exactly the goal counts as a miss and gives status 1.
        return restore < ListGoalMs && merge < ListGoalMs ? 0 : 1;
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
