// The command line the document benchmarks share: [--reps N] [--items N] [FILE].
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

namespace OrlimoBench {

struct TBenchArgs
{
    int Reps = 5;
    int Items = 100000;
    QString File;   // empty: generate a document of Items items
    int Exit = -1;  // >= 0: end the program with this status (help, wrong usage)
};

// usage() prints the program's own help.
template <typename U> TBenchArgs ParseBenchArgs(const QStringList &args, int defaultReps, U &&usage)
{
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
