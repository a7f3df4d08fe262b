// orlimo-cli: reads a document the way an editor window shows it, for
// scripts and for people without the window open. Only "add" writes.
#include "cli/uCliAdd.h"
#include "cli/uCliCommands.h"
#include "cli/uCliDocument.h"
#include "cli/uCliExport.h"
#include "cli/uCliTimesheet.h"
#include "cli/uCliExit.h"
#include "storage/uBigIni.h"
#include "document/uDocumentRows.h"
#include "views/uQuickSearch.h"
#include "document/uSystemInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace {

// One text serves both the general help and "add --help". It goes to standard output with status
// 0, while wrong usage is reported through Fail with exUsage.
const char *const Usage =
    "Usage: orlimo-cli list DOC [--json]\n"
    "       orlimo-cli search DOC TEXT [--json]\n"
    "       orlimo-cli add DOC KIND --title TEXT [--summary TEXT] [--tags TAGS]\n"
    "                  [--folder NAME] [--priority NAME] [--due DATE]\n"
    "                  [--content FILE|-] [--wait SECONDS]\n"
    "       orlimo-cli export DOC --format csv|md|html|ics [--kind KIND] [--tag TAG]\n"
    "                  [-o FILE]\n"
    "       orlimo-cli timesheet DOC [--from DATE] [--to DATE] [--by day|week|month]\n"
    "                  [--person NAME] [--csv]\n"
    "       orlimo-cli --help | --version\n"
    "\n"
    "list    prints every item of the document as the editor window lists it\n"
    "search  prints the items whose Title or Summary contains TEXT\n"
    "        (ASCII letters compared without case, TEXT taken as typed)\n"
    "add     writes a new item into the document, as the tray's quick-add does,\n"
    "        and prints its id; KIND is note, task (or todo), list, journal or idea\n"
    "export  writes the items (of one KIND, with TAG) as CSV, Markdown, one HTML\n"
    "        page (pictures embedded, no script) or iCalendar (tasks, projects\n"
    "        and journal entries) to FILE,\n"
    "        or to standard output. CSV: UTF-8 with a byte order mark, a row per item; a\n"
    "        text cell starting with =, +, - or @ gets a leading apostrophe so\n"
    "        a spreadsheet does not run it; the document, its backup and its\n"
    "        lock are refused as FILE\n"
    "timesheet  prints the time spent on tasks and projects, as their efforts\n"
    "        record it, by period (week by default; weeks start on the locale's\n"
    "        first day), person and project, with a totals row; --csv writes it\n"
    "        as CSV. DATEs as for add's --due, both inclusive. The cost is the\n"
    "        time times the hourly charge, rounded to cents once (the Billing\n"
    "        page prices whole hours per item); an effort without an end counts\n"
    "        zero and is counted under \"Without end\"\n"
    "\n"
    "list, search, export and timesheet only read: they record no user and make\n"
    "no backup.\n"
    "\n"
    "Output is tab-separated with a header line: Type, Title, Priority, Subject,\n"
    "Author, Summary, Tags, Folder, Complete (0/1), Flag, GUID. Tabs, line breaks\n"
    "and backslashes inside values are written as \\t, \\n, \\r and \\\\.\n"
    "--json prints a JSON array with every cell, the content and the colours.\n"
    "\n"
    "add's options (--name VALUE or --name=VALUE):\n"
    "  --title TEXT      the title; required, not blank\n"
    "  --summary TEXT    the summary\n"
    "  --tags TAGS       comma-separated; stored in upper case\n"
    "  --folder NAME     a note, task or list without one is filed under Default\n"
    "  --priority NAME   task and list only: Lowest, Low, Medium (the default),\n"
    "                    High, Very High (or very-high), Urgent\n"
    "  --due DATE        task only: yyyy-mm-dd or the locale's short date;\n"
    "                    without it a task is due today; 05/06/2026 is refused\n"
    "                    unless the locale's short date puts day and month so\n"
    "  --content FILE    the body from FILE (a regular file), or from standard\n"
    "                    input with -: UTF-8, at most 16 MB; for a list each line\n"
    "                    that is not blank becomes an entry\n"
    "  --wait SECONDS    how long to wait while another program writes the\n"
    "                    document (default 10)\n"
    "The author is the default author of Orlimo's settings, else the login name.\n"
    "\n"
    "Exit status: 0 success, 2 wrong usage or refused --content, 3 the document\n"
    "cannot be read or is not an Orlimo document (add never makes a new one),\n"
    "4 the document cannot be written (busy, read-only, disk full): nothing was\n"
    "written; for export, FILE cannot be written.\n";

// Keeps a value within one cell of one line. The backslash is escaped too, so that the result can
// be turned back without doubt: a real tab becomes \t, while a typed backslash followed by t
// becomes \\t.
QString EscapeCell(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// The eleven names stand in the order in which PrintTableRow lists its cells; a column added or
// moved in one must be changed in the other.
void PrintTableHeader(QTextStream &out)
{
    out << "Type\tTitle\tPriority\tSubject\tAuthor\tSummary\tTags\tFolder\tComplete\tFlag\tGUID\n";
}

void PrintTableRow(QTextStream &out, const TListRow &r)
{
    QStringList cells{r.Caption,
                      r.Cells[rcTitle],
                      r.Cells[rcPriority],
                      r.Cells[rcSubject],
                      r.Cells[rcAuthor],
                      r.Cells[rcSummary],
                      r.Cells[rcTags],
                      r.Cells[rcFolder],
                      r.Checked ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(r.StateIndex),
                      r.Cells[rcID]};
    // Escaping comes before the join, so the only raw tabs in a line are the ten separators.
    for (QString &c : cells)
        c = EscapeCell(c);
    out << cells.join(QLatin1Char('\t')) << '\n';
}

// JSON is written as it goes, object by object, each with its body read
// from the document just then: the whole list as one JSON value would hold
// every body at once. The text is exactly what QJsonDocument prints for the
// whole array (indented, keys in order, the same escapes), without a JSON
// object per row.
class TJsonPrinter
{
public:
    // The opening bracket only goes into the buffer here. The document is kept by reference and is
    // read again for each row's body, so it must outlive the printer.
    TJsonPrinter(const TBigIniFile &ini) : FIni(ini) { FBuffer = "[\n"; }
    // Finish only adds to the buffer, so the end of the array reaches standard output here. The
    // printer must therefore be destroyed before the program counts its output as written.
    ~TJsonPrinter() { Flush(); }
    void Row(const TListRow &r)
    {
        // The comma is written ahead of every object but the first, because at the end of a row it
        // is not yet known whether another will follow.
        FBuffer += FFirst ? "    {\n" : ",\n    {\n";
        FFirst = false;
        // The keys in QJsonObject's order.
        Text("author", r.Cells[rcAuthor]);
        Text("backColor", r.Cells[rcBackColor]);
        // Written by hand, as Text would put quotes around the value and JSON's true and false
        // take none.
        Key("complete");
        FBuffer += r.Checked ? "true,\n" : "false,\n";
        Text("content", ReadItemBody(FIni, r.ID()));
        Number("flag", r.StateIndex);
        Text("folder", r.Cells[rcFolder]);
        Text("foreColor", r.Cells[rcForeColor]);
        Text("guid", r.Cells[rcID]);
        Number("picture", r.ImageIndex);
        Text("priority", r.Cells[rcPriority]);
        Text("subject", r.Cells[rcSubject]);
        Text("summary", r.Cells[rcSummary]);
        Text("tags", r.Cells[rcTags]);
        Text("title", r.Cells[rcTitle]);
        // The last key of the object, so no comma follows it. A key that sorts after "type" would
        // have to take over this flag.
        Text("type", r.Caption, true);
        FBuffer += "    }";
        // Output goes out in blocks of about 1 MiB. The size is looked at only after a whole row,
        // so the buffer can pass that mark by the length of one row.
        if (FBuffer.size() >= (1 << 20))
            Flush();
    }
    // The last object is left without a line break, as a comma might have followed it, so the
    // break is added here. With no rows the text is "[" and "]" on two lines, still a valid empty
    // array.
    void Finish() { FBuffer += FFirst ? "]\n" : "\n]\n"; }

private:
    // Writes to stdout directly, past the QTextStream that main holds. The two do not mix, because
    // with --json no row or header goes through that stream.
    void Flush()
    {
        std::fwrite(FBuffer.constData(), 1, size_t(FBuffer.size()), stdout);
        FBuffer.clear();
    }
    // Keys are copied as they are, without escaping, so they must be plain ASCII with no quote or
    // backslash.
    void Key(const char *key)
    {
        FBuffer += "        \"";
        FBuffer += key;
        FBuffer += "\": ";
    }
    // Ends with a comma in every case, so a number cannot be the last key of an object.
    void Number(const char *key, int value)
    {
        Key(key);
        FBuffer += QByteArray::number(value);
        FBuffer += ",\n";
    }
    void Text(const char *key, const QString &value, bool last = false)
    {
        Key(key);
        FBuffer += '"';
        AppendJsonEscaped(FBuffer, value);
        FBuffer += last ? "\"\n" : "\",\n";
    }
    // ASCII below 0x20, the quote and the backslash escaped, the rest as
    // UTF-8.
    static void AppendJsonEscaped(QByteArray &out, const QString &text)
    {
        static const char hex[] = "0123456789abcdef";
        const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
        const char16_t *const end = p + text.size();
        while (p != end) {
            const char16_t *run = p;
            // Plain ASCII is passed over as a run and copied unit by unit, as its UTF-8 form is
            // the same single byte.
            while (p != end && *p >= 0x20 && *p < 0x80 && *p != '"' && *p != '\\')
                ++p;
            for (const char16_t *c = run; c != p; ++c)
                out += char(*c);
            if (p == end)
                break;
            if (*p >= 0x80) {
                // Everything from 0x80 up is converted as one run. Both halves of a surrogate pair
                // lie above 0x80, so a pair is not split between two conversions, which would
                // spoil the character.
                const char16_t *wide = p;
                while (p != end && *p >= 0x80)
                    ++p;
                out += QStringView(wide, p).toUtf8();
                continue;
            }
            switch (*p) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[*p >> 4];
                out += hex[*p & 0xf];
            }
            ++p;
        }
    }

    const TBigIniFile &FIni;
    QByteArray FBuffer;
    bool FFirst = true;
};

} // namespace

// Picks the command in a fixed order: --completion, then add, export and timesheet, which parse
// their own arguments, then help and version, and last list and search, which are handled here.
// Arguments are checked before the document is opened, so wrong usage is reported without reading
// it.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--completion")) {
        if (args[1] != QLatin1String("bash"))
            return Fail(exUsage, QStringLiteral("no completion for %1 (bash)").arg(args[1]));
        QTextStream(stdout) << BashCompletion();
        return exOK;
    }
    // add reads its own options: "--help" may be a title there.
    if (!args.isEmpty() && args.first() == QLatin1String("add")) {
        // Only a lone --help or -h directly after add asks for help; with more arguments the word
        // is left to add's own parser.
        if (args.size() == 2 && (args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h"))) {
            QTextStream(stdout) << Usage;
            return exOK;
        }
        return RunAdd(args.mid(1));
    }
    // Looked for in any position, so "export DOC --help" prints the usage and does not start an
    // export.
    const bool help = args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
    if (!args.isEmpty() && args.first() == QLatin1String("export") && !help)
        return RunExport(args.mid(1));
    if (!args.isEmpty() && args.first() == QLatin1String("timesheet") && !help)
        return RunTimesheet(args.mid(1));
    QTextStream out(stdout);

    if (help) {
        out << Usage;
        return exOK;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out << "orlimo-cli " << ORLIMO_VERSION << '\n';
        return exOK;
    }
    // Taken out wherever it stands, so that it does not count as an argument below.
    const bool json = args.removeAll(QStringLiteral("--json")) > 0;
    for (const QString &a : std::as_const(args))
        if (a.startsWith(QLatin1String("--")))
            return Fail(exUsage, QStringLiteral("unknown option %1").arg(a));
    if (args.isEmpty())
        return Fail(exUsage, QStringLiteral("missing command"));
    const QString command = args.takeFirst();
    // The number doubles as the count of arguments and as the mark of the command. For "search DOC
    // TEXT --json", two arguments are left once --json and the command are gone, which matches 2.
    const int wanted = command == QLatin1String("list") ? 1 : command == QLatin1String("search") ? 2 : -1;
    if (wanted < 0)
        return Fail(exUsage, QStringLiteral("unknown command %1").arg(command));
    if (args.size() != wanted)
        return Fail(exUsage, QStringLiteral("%1 takes %2").arg(command, wanted == 1 ? QStringLiteral("DOC")
                                                                                     : QStringLiteral("DOC TEXT")));
    // Rows are printed as they are read, none kept: the list takes no more
    // memory than the document.
    const bool search = wanted == 2;
    const QString needle = search ? AsciiUpper(args[1]) : QString();
    // A blank search text matches no row but is no error: the table header or an empty array is
    // still printed, with status 0.
    const bool findsNothing = search && IsBlankSearchText(args[1]);
    return ReadCliDocument(args[0], [&](const TBigIniFile &ini) {
        // Made only for --json, and inside the callback, so that it is destroyed, and its buffer
        // written, before the callback's result is handed back.
        std::optional<TJsonPrinter> printer;
        if (json)
            printer.emplace(ini);
        else
            PrintTableHeader(out);
        ForEachDocumentRow(ini, LoginName(), false, [&](const TListRow &row) {
            // Leaves out this row only; the walk goes on with the next one.
            if (findsNothing || (search && !RowMatchesSearch(row, needle)))
                return;
            if (printer)
                printer->Row(row);
            else
                PrintTableRow(out, row);
        });
        if (printer)
            printer->Finish();
        return int(exOK);
    });
}
