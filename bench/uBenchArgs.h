// The command line the document benchmarks share: [--reps N] [--items N] [FILE].
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace OrlimoBench {

struct TBenchArgs
{
    int Reps = 5;
    int Items = 100000;
    QString File;   // empty: generate a document of Items items
    int Exit = -1;  // >= 0: end the program with this status (help, wrong usage)
};

// Prints the usage line and what the program does with the document
// (what follows "unless FILE is given,").
inline void PrintBenchUsage(const char *argv0, const char *whatItDoes, int defaultReps)
{
    std::fprintf(stderr,
                 "usage: %s [--reps N] [--items N] [FILE]\n"
                 "  Generates a document of N items (default 100000) unless FILE is given,\n"
                 "  %s\n"
                 "  Medians of N runs (default %d) after one warm-up run.\n",
                 argv0, whatItDoes, defaultReps);
}

inline TBenchArgs ParseBenchArgs(const QStringList &args, int defaultReps, const char *argv0, const char *whatItDoes)
{
    const auto usage = [&] { PrintBenchUsage(argv0, whatItDoes, defaultReps); };
    TBenchArgs parsed;
    parsed.Reps = defaultReps;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--reps") && i + 1 < args.size())
            parsed.Reps = std::max(1, args[++i].toInt());
        else if (a == QLatin1String("--items") && i + 1 < args.size())
            parsed.Items = args[++i].toInt();
        else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            usage();
            parsed.Exit = 0;
            return parsed;
        } else if (a.startsWith(QLatin1String("--")) || !parsed.File.isEmpty()) {
            usage();
            parsed.Exit = 2;
            return parsed;
        } else
            parsed.File = a;
    }
    return parsed;
}

} // namespace OrlimoBench
