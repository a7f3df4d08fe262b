/*
 * Splits a command line into positional arguments and options, and reads dates typed as option
 * values. Both functions return the message for the user on failure and nothing on success; what
 * they had filled in by then may remain.
 */
#include "cli/uCliOptions.h"

#include "document/uValueText.h"

std::optional<QString> ParseCliOptions(QStringList args, const QStringList &takesValue, TCliOptions &out,
                                       const QStringList &flags)
{
    while (!args.isEmpty()) {
        QString a = args.takeFirst();
        if (a == QLatin1String("--")) {
            out.Positional << args;
            break;
        }
        // Cutting at "=" lets "-o=x" be recognised as -o. A single-dash word not in takesValue,
        // such as "-x", becomes positional.
        const QString name = a.section(QLatin1Char('='), 0, 0);
        if (!a.startsWith(QLatin1String("--")) && !takesValue.contains(name)) {
            out.Positional << a;
            continue;
        }
        QString value;
        bool inline_ = false;
        // Only the first "=" separates, so "--title=a=b" has the value "a=b".
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); eq > 0) {
            value = a.mid(eq + 1);
            a.truncate(eq);
            inline_ = true;
        }
        const bool flag = flags.contains(a);
        if (!flag && !takesValue.contains(a))
            return QStringLiteral("unknown option %1").arg(a);
        // Checked once the "=" part is cut off, so "--tag=a --tag b" is caught too.
        if (out.Given.contains(a))
            return QStringLiteral("%1 given twice").arg(a);
        if (flag && inline_)
            return QStringLiteral("%1 takes no value").arg(a);
        if (!flag && !inline_) {
            if (args.isEmpty())
                return QStringLiteral("%1 needs a value").arg(a);
            // Taken unread, so "--title --" makes "--" the title and does not end the options.
            value = args.takeFirst();
        }
        out.Given.insert(a, value);
    }
    return std::nullopt;
}

std::optional<QString> ReadCliDate(const QString &typed, QDate &date)
{
    QList<QDate> readings;
    if (TypedTextToDate(typed, &date, &readings) && date.isValid())
        return std::nullopt;
    // Two readings mean an ambiguous date; the message relies on the day-first one coming first.
    if (readings.size() == 2)
        return QStringLiteral("the date %1 reads two ways, as %2 (day first) or as %3 (month first); "
                              "write it as yyyy-mm-dd")
            .arg(typed, readings[0].toString(Qt::ISODate), readings[1].toString(Qt::ISODate));
    return QStringLiteral("cannot read the date %1 (yyyy-mm-dd, or the short date %2)").arg(typed, DocDateFormat());
}
