#include "cli/uCliOptions.h"

std::optional<QString> ParseCliOptions(QStringList args, const QStringList &takesValue, TCliOptions &out)
{
    while (!args.isEmpty()) {
        QString a = args.takeFirst();
        if (a == QLatin1String("--")) {
            out.Positional << args;
            break;
        }
        const QString name = a.section(QLatin1Char('='), 0, 0);
        if (!a.startsWith(QLatin1String("--")) && !takesValue.contains(name)) {
            out.Positional << a;
            continue;
        }
        QString value;
        bool inline_ = false;
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); eq > 0) {
            value = a.mid(eq + 1);
            a.truncate(eq);
            inline_ = true;
        }
        if (!takesValue.contains(a))
            return QStringLiteral("unknown option %1").arg(a);
        if (out.Given.contains(a))
            return QStringLiteral("%1 given twice").arg(a);
        if (!inline_) {
            if (args.isEmpty())
                return QStringLiteral("%1 needs a value").arg(a);
            value = args.takeFirst();
        }
        out.Given.insert(a, value);
    }
    return std::nullopt;
}
