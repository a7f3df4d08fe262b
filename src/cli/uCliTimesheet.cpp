/*
 * Reads a period, a person and a grouping from the arguments, groups the document's efforts by
 * them and prints the result as CSV or as an aligned table. ParseTimesheet finishes before the
 * document is opened, so wrong usage is reported first. The grouping then runs inside the callback
 * of ReadCliDocument, whose result becomes the exit status.
 */
#include "cli/uCliTimesheet.h"
#include "cli/uCliDocument.h"
#include "cli/uCliExit.h"
#include "cli/uCliCommands.h"

#include "document/uSystemInfo.h"
#include "document/uValueText.h"
#include "export/uTimesheet.h"

#include <QTextStream>

#include <optional>

namespace {

struct TTimesheetRequest
{
    QString Document;
    bool Csv = false;
    TTimesheetFilter Filter;
};

std::optional<QString> ParseTimesheet(QStringList args, TTimesheetRequest &r)
{
    TCliOptions options;
    if (std::optional<QString> wrong = ParseCliCommand(QStringLiteral("timesheet"), std::move(args), options))
        return wrong;
    if (options.Positional.size() != 1)
        return QStringLiteral("timesheet takes DOC and options");
    const QHash<QString, QString> &given = options.Given;
    r.Document = options.Positional[0];
    r.Csv = given.contains(QStringLiteral("--csv"));
    // Pairing each option with the field it fills lets one loop serve both and put the option's
    // name before the message. An option not given leaves its date untouched.
    for (const auto &[option, date] : {std::pair{QStringLiteral("--from"), &r.Filter.From},
                                       std::pair{QStringLiteral("--to"), &r.Filter.To}})
        if (given.contains(option))
            if (std::optional<QString> wrong = ReadCliDate(given.value(option), *date))
                return QStringLiteral("%1: %2").arg(option, *wrong);
    // Compared only when both ends are valid. The same day at both ends is allowed and covers that
    // one day.
    if (r.Filter.From.isValid() && r.Filter.To.isValid() && r.Filter.From > r.Filter.To)
        return QStringLiteral("--from %1 is after --to %2")
            .arg(r.Filter.From.toString(Qt::ISODate), r.Filter.To.toString(Qt::ISODate));
    // The default applies only when --by is missing; "--by=" gives an empty word and is refused.
    // Lower case makes "Week" work, while the message below quotes the word as typed.
    const QString by = given.value(QStringLiteral("--by"), QStringLiteral("week")).toLower();
    if (by == QLatin1String("day"))
        r.Filter.By = TTimesheetPeriod::Day;
    else if (by == QLatin1String("week"))
        r.Filter.By = TTimesheetPeriod::Week;
    else if (by == QLatin1String("month"))
        r.Filter.By = TTimesheetPeriod::Month;
    else
        return QStringLiteral("unknown period %1 (day, week or month)").arg(given.value(QStringLiteral("--by")));
    r.Filter.FirstDayOfWeek = DocLocale().firstDayOfWeek();
    r.Filter.Person = given.value(QStringLiteral("--person"));
    return std::nullopt;
}

// The table in columns: text to the left, numbers to the right, two
// blanks between.
void PrintTable(QTextStream &out, const TTimesheet &sheet)
{
    QList<QStringList> lines{TimesheetHeader(sheet.By)};
    for (const TTimesheetRow &row : sheet.Rows)
        lines << TimesheetCells(row, sheet.By);
    lines << TimesheetTotalCells(sheet);
    // Sized from the header, so no row or total may have more cells than it, or the index below
    // runs out of range.
    QList<qsizetype> widths(lines.first().size(), 0);
    for (const QStringList &cells : std::as_const(lines))
        for (qsizetype c = 0; c < cells.size(); ++c)
            widths[c] = std::max(widths[c], cells[c].size());
    for (const QStringList &cells : std::as_const(lines)) {
        QString line;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c)
                line += QLatin1String("  ");
            // In a column 6 wide, the number "2.5" gets three blanks before it and the name "Ann"
            // three after it.
            line += IsTimesheetNumberColumn(int(c)) ? cells[c].rightJustified(widths[c])
                                                    : cells[c].leftJustified(widths[c]);
        }
        // Trimming drops the blanks that padding leaves after a left-aligned last cell.
        out << line.trimmed() << '\n';
    }
}

} // namespace

int RunTimesheet(QStringList args)
{
    TTimesheetRequest r;
    if (const std::optional<QString> wrong = ParseTimesheet(std::move(args), r))
        return Fail(exUsage, *wrong);
    // Capturing r by reference works because ReadCliDocument calls the lambda before it returns.
    return ReadCliDocument(r.Document, [&r](const TBigIniFile &ini) {
        const TTimesheet sheet = GroupTimesheet(ReadTimesheetEfforts(ini, LoginName()), r.Filter);
        if (r.Csv)
            return WriteCliOutput([&sheet](QIODevice &out) { return WriteTimesheetCsv(out, sheet); });
        QTextStream out(stdout);
        PrintTable(out, sheet);
        // The cast is needed because the lambda's other return gives an int, and its return types
        // must agree.
        return int(exOK);
    });
}
