// orlimo-bench-ini: TBigIniFile beside SimpleIni and inih on documents of
// 1,000 / 10,000 / 100,000 items, with the raw file operations as baselines.
// Prints medians in milliseconds, peak memory per engine and the ratios the
// engine is meant to reach on the largest document.
#include "uBenchUtil.h"
#include "storage/uBigIni.h"
#include "uDocGen.h"

#include <SimpleIni.h>
#include <ini.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace OrlimoBench;

namespace {

// ---- inih: a parser only, so the caller keeps what it hands over --------

struct TInihStore
{
    // Section name to key to value, each in its own copy, because inih keeps nothing after its
    // callback returns.
    std::map<std::string, std::map<std::string, std::string>> Sections;
    // Points into Sections. A std::map does not move its elements when others are added, so the
    // pointer stays good while the file is read.
    std::map<std::string, std::string> *Current = nullptr;
    std::string CurrentName;
};

// inih calls this once for each name and value, so a section without keys leaves no entry in the
// store.
int InihHandler(void *user, const char *section, const char *name, const char *value)
{
    auto *store = static_cast<TInihStore *>(user);
    // Keys of one section follow each other, so the outer map is searched only when the section
    // name changes. A section that appears again further down finds its earlier map and adds to
    // it, and a repeated key takes the later value.
    if (!store->Current || store->CurrentName != section) {
        store->CurrentName = section;
        store->Current = &store->Sections[store->CurrentName];
    }
    (*store->Current)[name] = value;
    // Nonzero tells inih to go on; zero would be reported as an error on this line.
    return 1;
}

// ---- engines ----------------------------------------------------------------

enum TEngine { eBig, eSimple, eInih, eEngineCount };
// The order must follow TEngine, which indexes this array. The names are also the argument given
// to the child process and are compared there, so a name changed here has to change in MemoryChild
// too.
const char *const EngineNames[] = {"TBigIniFile", "SimpleIni", "inih"};

// The timed load and the memory child both come through here, so they parse with the same
// settings.
std::unique_ptr<CSimpleIniA> NewSimpleIni()
{
    // UTF-8, no multi-key, no multi-line values: the closest to a document.
    return std::make_unique<CSimpleIniA>(true, false, false);
}

// ---- memory of one engine, measured in a child process of its own ---------

// The child: reset the peak, load, report "rss-before peak rss-after" in kB,
// whether the reset worked and the load's time in ms (a load into memory
// that the process never used before, as the program's first load is).
int MemoryChild(const char *engine, const char *path)
{
    // Comes before the load, so that the peak read afterwards does not include the process start
    // when the reset succeeds.
    const bool reset = ResetPeakRSS();
    const long before = StatusKB("VmRSS");
    const auto t0 = std::chrono::steady_clock::now();
    const QString qpath = QString::fromLocal8Bit(path);
    size_t keep = 0;
    // Declared outside the branches so that the loaded document is still alive when the resident
    // size is read. Inside a branch it would be freed first, and the memory held would come out
    // too small.
    std::unique_ptr<TBigIniFile> big;
    std::unique_ptr<CSimpleIniA> simple;
    std::unique_ptr<TInihStore> inih;
    QByteArray raw;
    // Returns 1 when this engine's file cannot be opened and 2 for an unknown engine name. The
    // parent skips any child that does not return 0.
    if (std::strcmp(engine, "raw") == 0) {
        QFile f(qpath);
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        raw = f.readAll();
        keep = size_t(raw.size());
    } else if (std::strcmp(engine, "TBigIniFile") == 0) {
        big = std::make_unique<TBigIniFile>(qpath);
        keep = size_t(big->Sections().Count());
    } else if (std::strcmp(engine, "SimpleIni") == 0) {
        simple = NewSimpleIni();
        if (simple->LoadFile(path) < 0)
            return 1;
        keep = size_t(simple->GetSectionSize("Content"));
    } else if (std::strcmp(engine, "inih") == 0) {
        inih = std::make_unique<TInihStore>();
        ini_parse(path, InihHandler, inih.get());
        keep = inih->Sections.size();
    } else
        return 2;
    Keep(keep);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const long peak = StatusKB("VmHWM");
    const long after = StatusKB("VmRSS");
    // MeasureMemory reads these five fields back in the same order, so both formats must be
    // changed together.
    std::printf("%ld %ld %ld %d %.3f\n", before, peak, after, reset ? 1 : 0, ms);
    std::fflush(stdout);
    return 0;
}

// NaN stands for not measured: ratios made from it print as n/a and count as a missed goal.
struct TMemory
{
    double PeakMB = std::nan("");  // peak resident growth while loading and holding
    double HeldMB = std::nan("");  // resident growth once loaded
    double FreshLoadMs = std::nan(""); // the load's time in a fresh process
    bool PeakReset = false;        // false: the peak also holds the start-up
};

// Medians over reps child processes.
TMemory MeasureMemory(const QString &engine, const QString &path, int reps)
{
    TMemory m;
    std::vector<double> peaks, helds, times;
    for (int i = 0; i < reps; ++i) {
        QProcess p;
        // Starts this same program again, and main sends the --mem-child call to MemoryChild. In a
        // new process the load cannot reuse memory that an earlier engine freed, which would hide
        // part of the growth.
        p.start(QCoreApplication::applicationFilePath(), {"--mem-child", engine, path});
        // Waits without a time limit, as a large document may load slowly. A child that fails is
        // left out, and the medians are then taken over fewer runs.
        if (!p.waitForFinished(-1) || p.exitCode() != 0)
            continue;
        long before = 0, peak = 0, after = 0;
        int reset = 0;
        double ms = 0;
        if (std::sscanf(p.readAllStandardOutput().constData(), "%ld %ld %ld %d %lf", &before, &peak, &after, &reset,
                        &ms) == 5) {
            // From kB to MB: 10,240 before and a peak of 61,440 give 50 MB.
            peaks.push_back((peak - before) / 1024.0);
            helds.push_back((after - before) / 1024.0);
            times.push_back(ms);
            // The flag of the last child that answered stands for all of them.
            m.PeakReset = reset != 0;
        }
    }
    m.PeakMB = Median(peaks);
    m.HeldMB = Median(helds);
    m.FreshLoadMs = Median(times);
    return m;
}

// ---- one document -------------------------------------------------------

struct TResult
{
    QString Path;
    // The number of usable IDs found in Content, not the size that was asked for. The choice of
    // the document for the goals relies on it.
    qint64 Items = 0;
    qint64 Bytes = 0;
    qint64 Lines = 0;
    // baselines
    double RawRead = 0, RawReadReused = 0, LineCount = 0, Copy = 0, WriteBuffer = 0;
    // per engine
    double Load[eEngineCount] = {};
    double FileOrder[eEngineCount] = {};
    double Random[eEngineCount] = {};
    // The inih entry is NaN, as that library cannot write.
    double Rewrite[eEngineCount] = {};
    TMemory Memory[eEngineCount];
    TMemory RawMemory;
    double ReadContent = 0; // ReadNumberedList("Content") on TBigIniFile
    bool RoundTrip = false; // TBigIniFile rewrote the file byte for byte
    QStringList Warnings;
};

// Throws when the file cannot be opened; main catches this, prints the message and ends with 1.
QByteArray ReadWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(path, f.errorString());
    return f.readAll();
}

// Counts line feeds, so a last line without one is left out: "a\nb" gives 1 and "a\nb\n" gives 2.
// memchr does the searching, which keeps this baseline close to the cost of merely looking at each
// byte.
size_t CountLines(const QByteArray &data)
{
    size_t n = 0;
    const char *p = data.constData();
    const char *end = p + data.size();
    while (p < end) {
        const void *hit = std::memchr(p, '\n', size_t(end - p));
        if (!hit)
            break;
        ++n;
        p = static_cast<const char *>(hit) + 1;
    }
    return n;
}

// Takes the baselines first, then collects the IDs, then runs the engines one after another on the
// same file. The files it writes go into the work folder and the document itself is only read. A
// failing file operation throws and ends the whole run.
TResult Measure(const QString &path, const QString &work, int reps)
{
    TResult r;
    r.Path = path;
    const std::string spath = QFile::encodeName(path).toStdString();
    const QString copyPath = work + "/copy.Orlimo";
    const QString rewritePath = work + "/rewrite.Orlimo";
    const std::string simpleOut = QFile::encodeName(work + "/simpleini.ini").toStdString();

    // Baselines.
    QByteArray data;
    // The previous buffer goes before each read, as an engine's does before
    // each load, so both pay the same for fresh memory.
    r.RawRead = MedianMs(reps, [&] { data = QByteArray(); }, [&] { data = ReadWhole(path); });
    // data keeps the contents of the last run. They serve the line count, the buffer write and the
    // byte comparison after the rewrite.
    r.Bytes = data.size();
    // The same read into memory that is already in use: the copy alone,
    // without the cost of the system handing out fresh pages.
    {
        // Filling the buffer with zeros touches its pages before the clock starts. A short read
        // counts as an error, since it would time less work.
        QByteArray reused(data.size(), '\0');
        r.RawReadReused = MedianMs(reps, [&] {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || f.read(reused.data(), reused.size()) != reused.size())
                throw EInOutError(path, f.errorString());
        });
    }
    size_t lines = 0;
    r.LineCount = MedianMs(reps, [&] { lines = CountLines(data); });
    r.Lines = qint64(lines);
    // The old copy is removed outside the timing, because QFile::copy does not replace an existing
    // file.
    r.Copy = MedianMs(reps, [&] { QFile::remove(copyPath); }, [&] {
        if (!QFile::copy(path, copyPath))
            throw EInOutError(copyPath, "copy failed");
    });
    // Writes over the same file on each run. The file object ends with the lambda, so closing it
    // is part of the time.
    r.WriteBuffer = MedianMs(reps, [&] {
        QFile f(copyPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
            throw EInOutError(copyPath, f.errorString());
    });
    QFile::remove(copyPath);

    // The ids, in "Content" order and shuffled with a fixed seed.
    QStringList ids;
    // Each order is kept in both string types, so that converting IDs is not charged to the
    // engines.
    std::vector<QString> qids, qshuffled;
    std::vector<std::string> sids, sshuffled;
    {
        // This instance is gone before the loads are timed, so it takes no memory beside them.
        TBigIniFile ini(path);
        r.ReadContent = MedianMs(reps, [&] {
            ids.clear();
            ReadNumberedList(ini, "Content", ids);
        });
    }
    // Only entries with both braces count as IDs; anything else in the list is left out of the
    // reads.
    for (const QString &id : ids)
        if (id.contains('{') && id.contains('}'))
            qids.push_back(id);
    r.Items = qsizetype(qids.size());
    qshuffled = qids;
    // A Fisher-Yates shuffle from the last slot down: with four IDs it swaps slots 3, 2 and 1, and
    // slot 0 needs no turn. The fixed seed gives the same order on each run of the program, so its
    // figures can be compared.
    TRandom rnd(12345);
    for (size_t i = qshuffled.size(); i > 1; --i)
        std::swap(qshuffled[i - 1], qshuffled[rnd.Below(uint32_t(i))]);
    for (const QString &id : qids)
        sids.push_back(id.toStdString());
    for (const QString &id : qshuffled)
        sshuffled.push_back(id.toStdString());

    // The sum of the text lengths each engine returned. It shows missing or cut values, but not
    // different texts of equal length. File order and random order give the same sum, so it does
    // not matter that the later pass overwrites the earlier one.
    size_t checksum[eEngineCount] = {};

    // TBigIniFile.
    {
        std::unique_ptr<TBigIniFile> ini;
        // The old object is freed in the untimed part, so a load pays neither for that nor for a
        // second document in memory. The last one loaded serves the reads below.
        r.Load[eBig] = MedianMs(reps, [&] { ini.reset(); }, [&] { ini = std::make_unique<TBigIniFile>(path); });
        auto reads = [&](const std::vector<QString> &order) {
            size_t sum = 0;
            for (const QString &id : order)
                sum += size_t(ini->ReadString(id, "Title", QString()).size() + ini->ReadString(id, "Type", QString()).size());
            checksum[eBig] = sum;
            Keep(sum);
        };
        r.FileOrder[eBig] = MedianMs(reps, [&] { reads(qids); });
        r.Random[eBig] = MedianMs(reps, [&] { reads(qshuffled); });
        ini.reset();

        // The rewrite works on a copy, so the measured document stays as it was.
        QFile::remove(rewritePath);
        if (!QFile::copy(path, rewritePath))
            throw EInOutError(rewritePath, "copy failed");
        {
            TBigIniFile w(rewritePath);
            r.Rewrite[eBig] = MedianMs(reps, [&] {
                // Nothing was changed, so the file is marked as modified to have each pass write
                // it.
                w.SetModified(true);
                w.UpdateFile();
            });
        }
        // Compared after the last rewrite and after the writing object is gone. A byte lost or
        // altered in any pass and not put back shows up here.
        r.RoundTrip = ReadWhole(rewritePath) == data;
        QFile::remove(rewritePath);
    }

    // SimpleIni.
    {
        std::unique_ptr<CSimpleIniA> ini;
        SI_Error rc = SI_OK;
        r.Load[eSimple] = MedianMs(reps, [&] { ini.reset(); }, [&] {
            ini = NewSimpleIni();
            rc = ini->LoadFile(spath.c_str());
        });
        // Negative codes are SimpleIni's errors. The run goes on with a warning, and the
        // comparison of the sums below can then differ as well.
        if (rc < 0)
            r.Warnings << QString("SimpleIni could not load the file (%1)").arg(rc);
        // GetValue gets an empty string as its default, so a missing section or key adds 0 and
        // strlen is never given a null pointer.
        auto reads = [&](const std::vector<std::string> &order) {
            size_t sum = 0;
            for (const std::string &id : order) {
                // Lengths in UTF-16 units, as TBigIniFile hands out QStrings,
                // only for the check below; plain ASCII in generated files.
                sum += std::strlen(ini->GetValue(id.c_str(), "Title", ""));
                sum += std::strlen(ini->GetValue(id.c_str(), "Type", ""));
            }
            checksum[eSimple] = sum;
            Keep(sum);
        };
        r.FileOrder[eSimple] = MedianMs(reps, [&] { reads(sids); });
        r.Random[eSimple] = MedianMs(reps, [&] { reads(sshuffled); });
        // false leaves out the UTF-8 signature at the start of the file.
        r.Rewrite[eSimple] = MedianMs(reps, [&] {
            if (ini->SaveFile(simpleOut.c_str(), false) < 0)
                throw EInOutError(QString::fromStdString(simpleOut), "SimpleIni could not save");
        });
        QFile::remove(QString::fromStdString(simpleOut));
    }

    // inih.
    {
        std::unique_ptr<TInihStore> store;
        int rc = 0;
        r.Load[eInih] = MedianMs(reps, [&] { store.reset(); }, [&] {
            store = std::make_unique<TInihStore>();
            rc = ini_parse(spath.c_str(), InihHandler, store.get());
        });
        // ini_parse returns 0 when all went well, the line of the first error, or a negative value
        // when the file could not be read.
        if (rc != 0)
            r.Warnings << QString("inih reported a problem at line %1 (lines longer than its buffer are cut)").arg(rc);
        auto reads = [&](const std::vector<std::string> &order) {
            size_t sum = 0;
            for (const std::string &id : order) {
                // find() rather than [], which would add an empty section for each missing ID and
                // change the store while it is being timed.
                const auto s = store->Sections.find(id);
                if (s == store->Sections.end())
                    continue;
                const auto title = s->second.find("Title");
                if (title != s->second.end())
                    sum += title->second.size();
                const auto type = s->second.find("Type");
                if (type != s->second.end())
                    sum += type->second.size();
            }
            checksum[eInih] = sum;
            Keep(sum);
        };
        r.FileOrder[eInih] = MedianMs(reps, [&] { reads(sids); });
        r.Random[eInih] = MedianMs(reps, [&] { reads(sshuffled); });
        // NaN instead of 0, so that the column does not look like an instant rewrite.
        r.Rewrite[eInih] = std::nan("");
    }

    // The three must have read the same values, or the figures compare
    // different work.
    if (checksum[eBig] != checksum[eSimple] || checksum[eBig] != checksum[eInih])
        r.Warnings << QString("engines read different Title/Type text (%1 / %2 / %3 characters)")
                          .arg(checksum[eBig])
                          .arg(checksum[eSimple])
                          .arg(checksum[eInih]);

    // Each of these runs starts a process and loads the whole document, for four candidates in
    // turn, so three are the most: 5 repetitions give 3, and 2 stay 2.
    const int childReps = std::min(reps, 3);
    r.RawMemory = MeasureMemory("raw", path, childReps);
    for (int e = 0; e < eEngineCount; ++e)
        r.Memory[e] = MeasureMemory(EngineNames[e], path, childReps);
    return r;
}

// ---- output -------------------------------------------------------------

void Row(const char *label, const std::string &a, const std::string &b, const std::string &c)
{
    // Takes finished text instead of numbers, so a cell can also be empty or read n/a.
    std::printf("  %-34s %12s %12s %12s\n", label, a.c_str(), b.c_str(), c.c_str());
}

// A figure that is missing, or a division by zero, arrives here as NaN or infinity and is shown as
// n/a.
std::string Times(double v) { return std::isnan(v) || std::isinf(v) ? "n/a" : Fixed(v, 2) + "x"; }

void Print(const TResult &r)
{
    const double fileMB = MB(double(r.Bytes));
    std::printf("\n== %s items: %s (%s MB, %s lines) ==\n", Thousands(qulonglong(r.Items)).c_str(),
                qPrintable(QDir::toNativeSeparators(r.Path)), Fixed(fileMB, 1).c_str(),
                Thousands(qulonglong(r.Lines)).c_str());
    std::printf("  %-34s %12s %12s %12s\n", "median ms", EngineNames[0], EngineNames[1], EngineNames[2]);
    // The parameter is a reference to an array of exactly eEngineCount values, so an array of
    // another length does not compile.
    auto engines = [&](const char *label, const double (&v)[eEngineCount]) {
        Row(label, Ms(v[0]), Ms(v[1]), Ms(v[2]));
    };
    engines("load (parse whole file)", r.Load);
    engines("Title+Type, Content order", r.FileOrder);
    engines("Title+Type, random order", r.Random);
    engines("rewrite whole file", r.Rewrite);
    Row("load in a fresh process", Ms(r.Memory[0].FreshLoadMs), Ms(r.Memory[1].FreshLoadMs),
        Ms(r.Memory[2].FreshLoadMs));
    Row("peak memory holding file (MB)", Fixed(r.Memory[0].PeakMB, 1), Fixed(r.Memory[1].PeakMB, 1),
        Fixed(r.Memory[2].PeakMB, 1));
    Row("resident after load (MB)", Fixed(r.Memory[0].HeldMB, 1), Fixed(r.Memory[1].HeldMB, 1),
        Fixed(r.Memory[2].HeldMB, 1));
    Row("peak memory / file size", Times(r.Memory[0].PeakMB / fileMB), Times(r.Memory[1].PeakMB / fileMB),
        Times(r.Memory[2].PeakMB / fileMB));
    // Other engine over TBigIniFile, so above 1 means TBigIniFile is faster: 400 ms against 100 ms
    // is 4.00x.
    Row("load: SimpleIni / engine", "", Times(r.Load[eSimple] / r.Load[eBig]), "");
    Row("load: inih / engine", "", "", Times(r.Load[eInih] / r.Load[eBig]));

    // Reading the bytes and finding the line ends stands for the least a parser has to do. With 30
    // ms and 10 ms the sum is 40, and a load of 100 ms is 2.50x of it.
    const double readCount = r.RawRead + r.LineCount;
    std::printf("  baselines: read whole file %s ms, count lines (memchr) %s ms, read+count %s ms,\n"
                "             copy (QFile::copy) %s ms, write of the buffer %s ms;\n"
                "             read whole file in a fresh process %s ms (peak %s MB), into a reused buffer %s ms\n",
                Ms(r.RawRead).c_str(), Ms(r.LineCount).c_str(), Ms(readCount).c_str(), Ms(r.Copy).c_str(),
                Ms(r.WriteBuffer).c_str(), Ms(r.RawMemory.FreshLoadMs).c_str(), Fixed(r.RawMemory.PeakMB, 1).c_str(),
                Ms(r.RawReadReused).c_str());
    // For the fresh process the line count is added to the raw child's time, because that child
    // reads the file without counting lines.
    std::printf("  TBigIniFile: load %s SimpleIni's speed, %s of read+count; random/file-order reads %s;\n"
                "               rewrite %s of copy (%s of a write of the buffer); memory %s of file;\n"
                "               in a fresh process load %s of read+count;\n"
                "               ReadNumberedList(\"Content\") %s ms; rewrite byte-identical: %s\n",
                Times(r.Load[eSimple] / r.Load[eBig]).c_str(), Times(r.Load[eBig] / readCount).c_str(),
                Times(r.Random[eBig] / r.FileOrder[eBig]).c_str(), Times(r.Rewrite[eBig] / r.Copy).c_str(),
                Times(r.Rewrite[eBig] / r.WriteBuffer).c_str(), Times(r.Memory[eBig].PeakMB / fileMB).c_str(),
                Times(r.Memory[eBig].FreshLoadMs / (r.RawMemory.FreshLoadMs + r.LineCount)).c_str(),
                Ms(r.ReadContent).c_str(), r.RoundTrip ? "yes" : "NO");
    if (!r.RawMemory.PeakReset)
        std::printf("  note: /proc/self/clear_refs could not be written; peaks include the program's start-up\n");
    for (const QString &w : r.Warnings)
        std::printf("  warning: %s\n", qPrintable(w));
}

void Goals(const TResult &r)
{
    const double fileMB = MB(double(r.Bytes));
    struct TGoal
    {
        // AtLeast sets the direction: true means the value must reach the limit, false that it
        // must not go over it.
        const char *Name;
        double Value;
        bool AtLeast;
        double Limit;
        const char *Unit;
    };
    const TGoal goals[] = {
        {"load vs SimpleIni load (x faster)", r.Load[eSimple] / r.Load[eBig], true, 4.0, "x faster"},
        {"load vs raw read + line count", r.Load[eBig] / (r.RawRead + r.LineCount), false, 3.0, "x"},
        {"random-order vs file-order reads", r.Random[eBig] / r.FileOrder[eBig], false, 1.5, "x"},
        {"rewrite vs plain copy", r.Rewrite[eBig] / r.Copy, false, 3.0, "x"},
        {"peak memory vs file size", r.Memory[eBig].PeakMB / fileMB, false, 3.0, "x"},
    };
    std::printf("\n== Goals of TBigIniFile, %s items (%s MB) ==\n", Thousands(qulonglong(r.Items)).c_str(),
                Fixed(fileMB, 1).c_str());
    for (const TGoal &g : goals) {
        // The limit itself passes and the value is compared unrounded, so 3.004 against at most
        // 3.0 prints as 3.00 and is a MISS. NaN is turned down first, so a figure that was not
        // measured cannot pass.
        const bool ok = !std::isnan(g.Value) && (g.AtLeast ? g.Value >= g.Limit : g.Value <= g.Limit);
        std::printf("  %-36s %8s %-9s goal %s %s  %s\n", g.Name, Fixed(g.Value, 2).c_str(), g.Unit,
                    g.AtLeast ? ">=" : "<=", Fixed(g.Limit, 1).c_str(), ok ? "PASS" : "MISS");
    }
    std::printf("  (informational: the program exits 0 either way)\n");
}

void Usage(const char *argv0)
{
    std::fprintf(stderr,
                 "usage: %s [--reps N] [--sizes 1000,10000,100000] [--dir DIR] [FILE...]\n"
                 "  Without FILEs, generates documents of the given sizes into DIR (default: a\n"
                 "  temporary folder, removed afterwards) and measures them. Medians of N runs\n"
                 "  (default 5) after one warm-up run.\n",
                 argv0);
}

} // namespace

int main(int argc, char **argv)
{
    // Handled before QCoreApplication is created, so the child's starting size does not include
    // the application object. Four arguments are the program, the flag, the engine and the path.
    if (argc == 4 && std::strcmp(argv[1], "--mem-child") == 0)
        return MemoryChild(argv[2], argv[3]);

    QCoreApplication app(argc, argv);
    int reps = 5;
    std::vector<int> sizes = {1000, 10000, 100000};
    QString dir;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // toInt() gives 0 for text that is not a number, which max() raises to 1. An option in
        // last place without its value fails the check here and ends in the branch for unknown
        // options, with the usage text and code 2.
        if (a == "--reps" && i + 1 < args.size())
            reps = std::max(1, args[++i].toInt());
        else if (a == "--sizes" && i + 1 < args.size()) {
            // The given sizes replace the default ones. Empty parts are skipped, so "1000,,5000"
            // gives two sizes.
            sizes.clear();
            for (const QString &s : args[++i].split(',', Qt::SkipEmptyParts))
                sizes.push_back(s.toInt());
        } else if (a == "--dir" && i + 1 < args.size())
            dir = args[++i];
        else if (a == "-h" || a == "--help") {
            Usage(argv[0]);
            return 0;
        } else if (a.startsWith("--")) {
            Usage(argv[0]);
            return 2;
        } else
            files << a;
    }

    // Needed even when --dir is given, because the copies and rewrites go here. Generated
    // documents land here only without --dir; in a named folder they remain after the run.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n", qPrintable(temp.errorString()));
        return 1;
    }
    if (dir.isEmpty())
        dir = temp.path();
    QDir().mkpath(dir);

    try {
        if (files.isEmpty())
            for (int n : sizes) {
                const QString path = QDir(dir).filePath(QString("orlimo-%1.Orlimo").arg(n));
                std::string error;
                // An error inside the timed call leaves as an exception and reaches the handler
                // below, so no document is measured after a failed one.
                const double ms = TimeMs([&] {
                    if (!WriteGeneratedDocument(QFile::encodeName(path).toStdString(), n, &error))
                        throw EInOutError(path, QString::fromStdString(error));
                });
                std::printf("generated %s (%s items, %s MB) in %s ms\n", qPrintable(path), Thousands(qulonglong(n)).c_str(),
                            Fixed(MB(double(QFileInfo(path).size())), 1).c_str(), Ms(ms).c_str());
                files << path;
            }
        std::printf("medians of %d runs after one warm-up (fresh-process figures: of %d); file cache warm;\n"
                    "load average %s; work folder %s\n",
                    reps, std::min(reps, 3), LoadAverage().c_str(), qPrintable(temp.path()));
        std::fflush(stdout);

        std::vector<TResult> results;
        for (const QString &f : files) {
            // Results are kept because the document for the goals can only be chosen once all are
            // measured, while each is printed as soon as it is ready.
            results.push_back(Measure(f, temp.path(), reps));
            Print(results.back());
            std::fflush(stdout);
        }
        if (results.empty())
            return 0;
        // The goals are set for the 100,000-item document; with other files,
        // the largest one stands in.
        const TResult *goal = &results.front();
        // With 1,000 and 10,000 items the larger file is chosen. Once a document of exactly
        // 100,000 items is found, a bigger file no longer replaces it; only another one of 100,000
        // does. The vector has stopped growing by now, so the pointer into it stays valid.
        for (const TResult &r : results)
            if (r.Items == 100000 || (goal->Items != 100000 && r.Bytes > goal->Bytes))
                goal = &r;
        Goals(*goal);
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
