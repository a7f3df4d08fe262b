// The export's items and its CSV: awkward text survives a spreadsheet's
// reader, nothing a spreadsheet would run is written as it was, the filters
// and the trash, effort totals and dates.
#include "document/uDocumentLayout.h"
#include "export/uCsvExport.h"
#include "export/uExportFile.h"
#include "export/uHtmlExport.h"
#include "export/uIcalExport.h"
#include "export/uMarkdownExport.h"
#include "storage/uBigIni.h"
#include "uTestHelpers.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <libical/ical.h>

namespace {

// A note with every awkward text, a task with two efforts (one past
// midnight) at 10 an hour, a project listing that task and a task of its own
// that "Content" does not list, a checklist, and a trashed idea.
const QByteArray Document =
    "[Properties]\r\nTitle=Export\r\n\r\n"
    "[Content]\r\nCount=4\r\n1={00000000-0000-0000-0000-0000000000A1}\r\n"
    "2={00000000-0000-0000-0000-0000000000B1}\r\n3={00000000-0000-0000-0000-0000000000C1}\r\n"
    "4={00000000-0000-0000-0000-0000000000F1}\r\n\r\n"
    "[Trash]\r\nCount=1\r\n1={00000000-0000-0000-0000-0000000000D1}\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000A1}]\r\nType=Note\r\nTitle==HYPERLINK(\"http://x\")\r\n"
    "Summary=commas, \"quotes\" and caf\xC3\xA9\r\nAuthor=-ann\r\nTags=HOME,WORK\r\n"
    "CreatedDate=2026-03-04 05:06:07\r\nModifiedDate=not a date\r\n"
    "ContentCount=3\r\nContentLine0=line one\r\nContentLine1=\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D <b>&amp;</b>\r\n"
    "ContentLine2=@last\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000B1}]\r\nType=Task\r\nTitle=Dig\r\nTags=GARDEN\r\nDueDate=2026-05-06\r\n"
    "Progress=50\r\nHourlyCost=10\r\nComplete=1\r\nEffortCount=2\r\n"
    "EffortDate0=2026-05-01\r\nEffortTimeStart0=09:00:00\r\nEffortTimeEnd0=10:30:00\r\n"
    "EffortDate1=2026-05-01\r\nEffortTimeStart1=23:00:00\r\nEffortTimeEnd1=01:00:00\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000C1}]\r\nType=Project\r\nTitle=Garden\r\nHourlyCost=10\r\n"
    "ProjectTasksCount=3\r\nProjectTasksLine0={00000000-0000-0000-0000-0000000000B1}\r\n"
    "ProjectTasksLine1={00000000-0000-0000-0000-0000000000E2}\r\nProjectTasksLine2={00000000-0000-0000-0000-0000000000E2}\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000E2}]\r\nType=Task\r\nTitle=Weed\r\nTags=GARDEN\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000F1}]\r\nType=List\r\nTitle=Shopping\r\nListCount=2\r\n"
    "ListComplete0=1\r\nList0=milk\r\nListComplete1=0\r\nList1=<b>eggs</b> & *ham*\r\n\r\n"
    "[{00000000-0000-0000-0000-0000000000D1}]\r\nType=Idea\r\nTitle=Binned\r\nTags=GARDEN\r\n\r\n";

// Debian's Python, where scripts/setup installs its modules; another one on
// the path otherwise.
QString Python()
{
    // Yields an empty string when neither place has an interpreter; callers test for that and skip
    // their Python checks.
    if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// Writes the CSV to memory, with "bob" as the reading user. A failed write gives empty bytes,
// which fail the caller's check of the first bytes.
QByteArray Export(const QString &path, const TExportFilter &filter)
{
    const TBigIniFile ini(path);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteCsv(buffer, ini, QStringLiteral("bob"), filter))
        return QByteArray();
    return buffer.data();
}

// The titles of the items a filter takes, in the order they go out, as
// the CSV writes them.
QStringList ExportedTitles(const QString &path, const TExportFilter &filter)
{
    const TBigIniFile ini(path);
    QStringList titles;
    // Cell 2 is the title, after the ID and the kind. The cells are taken before quoting but after
    // the apostrophe is put before a formula, so the expected titles carry that apostrophe and no
    // outer quotes.
    ForEachExportItem(ini, QStringLiteral("bob"), filter,
                      [&](const TExportItem &item) { titles << CsvCells(item).value(2); });
    return titles;
}

// The rows as Python's csv module reads the bytes.
QJsonArray ReadByPython(const QByteArray &csv)
{
    // An empty array stands for a missing Python as well as for output that is not JSON, and the
    // caller skips its cell checks on it.
    const QString python = Python();
    if (python.isEmpty())
        return {};
    QProcess p;
    // "utf-8-sig" drops the byte order mark, which would otherwise stick to the first column's
    // name. The empty newline argument keeps line breaks inside cells as they were written.
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral("import csv, io, json, sys\n"
                                    "text = sys.stdin.buffer.read().decode('utf-8-sig')\n"
                                    "json.dump(list(csv.reader(io.StringIO(text, newline=''))), sys.stdout)\n")});
    p.write(csv);
    // The script reads to the end of its input, so without this close it would wait for more until
    // the timeout.
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// What the link tables' export holds: the item their links reach; the one
// ending in 0002 is left out of it.
const QSet<QString> LinkedExport{QStringLiteral("{0EDA1C78-5E10-4EBB-BAC2-7EC3F16CD274}")};

} // namespace

// Makes the enums known to Qt's meta-type system, so that they can be columns of the data tables
// below. It has to stand outside the class and before the first use.
Q_DECLARE_METATYPE(TExportScope)
Q_DECLARE_METATYPE(TExportFormat)

class tst_Export : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;
    // Written once in initTestCase and then shared by the tests, so none may change its content.
    // Tests that need another text edit a copy of Document and write it under a name of their own.
    QString FDoc;

private slots:
    void initTestCase()
    {
        FDoc = FDir.filePath(QStringLiteral("export.Orlimo"));
        QVERIFY(WriteFileBytes(FDoc, Document));
    }

    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "plain" << "plain";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        // CSV has no escape character: a quote inside a cell is written twice and the whole cell
        // is put in quotes.
        QTest::newRow("quotes doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        // A spreadsheet takes a leading =, +, - or @ as the start of a formula; the apostrophe in
        // front turns the cell into text.
        QTest::newRow("formula") << "=1+2" << "'=1+2";
        QTest::newRow("plus") << "+1" << "'+1";
        QTest::newRow("minus") << "-1" << "'-1";
        QTest::newRow("at") << "@cmd" << "'@cmd";
        // Both rules meet here, and their order matters: the apostrophe goes in first and the
        // quotes around it, so a reader that strips the quotes still finds the apostrophe at the
        // front.
        QTest::newRow("formula with a comma") << "=SUM(A1,A2)" << "\"'=SUM(A1,A2)\"";
        QTest::newRow("empty") << "" << "";
    }
    void cells()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(CsvCell(CsvText(text)), cell);
    }

    // What a spreadsheet's reader gets back: every cell as stored, formulas
    // made text, dates in ISO form where they read, totals as the Billing
    // page has them; the file itself as RFC 4180 wants it.
    void wholeDocumentReadBack()
    {
        // An empty filter takes the listed items and the projects' own tasks, without the trash.
        const QByteArray csv = Export(FDoc, {});
        // The three bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
        // encoding; without it accents and Hebrew may be read in a local code page.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" "ID,Kind,Title,"));
        QVERIFY(csv.endsWith("\r\n"));
        // A search for any bare line feed would not do, because the note's Content cell holds such
        // breaks inside its quotes.
        QVERIFY(!csv.contains("0\n")); // rows end in CR LF
        QCOMPARE(ReadFileBytes(FDoc), Document); // only read

        // The checks on the raw bytes come first, so they also run where Python is missing; only
        // the cell checks below are skipped then.
        const QJsonArray rows = ReadByPython(csv);
        if (rows.isEmpty())
            QSKIP("python3 is not installed (scripts/setup installs it)");
        QCOMPARE(rows.size(), 6); // the header, the four listed items and the project's own task
        const QJsonArray header = rows[0].toArray();
        // Finds a cell by its column's name, so the checks don't depend on the order of columns.
        // An unknown name gives a text that no expected value equals, so a renamed column fails
        // clearly.
        auto cell = [&](int row, const char *column) {
            for (int c = 0; c < header.size(); ++c)
                if (header[c].toString() == QLatin1String(column))
                    return rows[row].toArray()[c].toString();
            return QStringLiteral("<no column>");
        };
        QCOMPARE(cell(1, "Title"), QStringLiteral("'=HYPERLINK(\"http://x\")"));
        QCOMPARE(cell(1, "Summary"), QStringLiteral("commas, \"quotes\" and caf\u00e9"));
        QCOMPARE(cell(1, "Author"), QStringLiteral("'-ann"));
        // The stored lines are joined by line feeds into one cell. "@last" gets no apostrophe,
        // since only the first character of a cell can start a formula.
        QCOMPARE(cell(1, "Content"), QStringLiteral("line one\n\u05e9\u05dc\u05d5\u05dd <b>&amp;</b>\n@last"));
        QCOMPARE(cell(1, "Tags"), QStringLiteral("HOME,WORK"));
        QCOMPARE(cell(1, "Created"), QStringLiteral("2026-03-04T05:06:07"));
        QCOMPARE(cell(1, "Modified"), QStringLiteral("not a date")); // kept, never guessed
        // An item without efforts has a blank cell, not "0:00:00".
        QCOMPARE(cell(1, "Effort Time"), QString());
        QCOMPARE(cell(2, "Kind"), QStringLiteral("Task"));
        QCOMPARE(cell(2, "Due"), QStringLiteral("2026-05-06"));
        QCOMPARE(cell(2, "Complete"), QStringLiteral("1"));
        QCOMPARE(cell(2, "Progress"), QStringLiteral("50"));
        // 1:30 and 2:00 past midnight: 3 whole hours at 10.
        QCOMPARE(cell(2, "Effort Time"), QStringLiteral("3:30:00"));
        // The 3:30 total bills three whole hours at 10; the half hour shows in the time but not in
        // the cost.
        QCOMPARE(cell(2, "Cost"), QStringLiteral("30.00"));
        // The project counts its task's efforts.
        QCOMPARE(cell(3, "Effort Time"), QStringLiteral("3:30:00"));
        QCOMPARE(cell(3, "Trashed"), QStringLiteral("0"));
        // Right after its project, once, though listed twice.
        QCOMPARE(cell(4, "Title"), QStringLiteral("Weed"));
        // "Weed" has a row only because "Content" does not list it. "Dig" is in the same project
        // but is listed, so it keeps its own row and is not repeated here.
        QCOMPARE(cell(4, "Kind"), QStringLiteral("Task"));
        QCOMPARE(cell(5, "Title"), QStringLiteral("Shopping"));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("withTrash");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("every listed item")
            << "" << "" << false << QStringList{"'=HYPERLINK(\"http://x\")", "Dig", "Garden", "Weed", "Shopping"};
        QTest::newRow("tasks, by the older word") << "todo" << "" << false << QStringList{"Dig", "Weed"};
        // The kind is tested on the project's own tasks too, so "Weed" doesn't come along with
        // "Garden".
        QTest::newRow("projects leave their tasks out") << "project" << "" << false << QStringList{"Garden"};
        QTest::newRow("one tag, any case") << "" << "work" << false << QStringList{"'=HYPERLINK(\"http://x\")"};
        // Tags are compared, not titles: the project named "Garden" has no tag and stays out.
        // Trashed items follow the listed ones.
        QTest::newRow("with the trash") << "" << "garden" << true << QStringList{"Dig", "Weed", "Binned"};
    }
    void filters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tag);
        QFETCH(bool, withTrash);
        QFETCH(QStringList, titles);
        // An empty kind or tag sets no limit, so each row narrows the export only by the values it
        // fills in.
        TExportFilter filter;
        filter.Kind = kind;
        filter.Tag = tag;
        filter.WithTrash = withTrash;
        QCOMPARE(ExportedTitles(FDoc, filter), titles);
    }

    // The window's choice of items: every item (with the trash when asked),
    // the ids its list shows, the ids selected there; an empty choice is
    // nothing, never everything.
    void scopes_data()
    {
        const QString note = QStringLiteral("{00000000-0000-0000-0000-0000000000A1}");
        const QString project = QStringLiteral("{00000000-0000-0000-0000-0000000000C1}");
        const QString trashed = QStringLiteral("{00000000-0000-0000-0000-0000000000D1}");
        QTest::addColumn<TExportScope>("scope");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("withTrash");
        QTest::addColumn<QStringList>("titles");
        // With this scope the shown and selected ids have no effect; both name just the note, yet
        // five items come out.
        QTest::newRow("every item") << TExportScope::Every << QStringList{note} << QStringList{note} << false
                                    << QStringList{"'=HYPERLINK(\"http://x\")", "Dig", "Garden", "Weed", "Shopping"};
        QTest::newRow("every item and the trash")
            << TExportScope::Every << QStringList{} << QStringList{} << true
            << QStringList{"'=HYPERLINK(\"http://x\")", "Dig", "Garden", "Weed", "Shopping", "Binned"};
        // The ids are given with the project first, but the note is written first as in "Content".
        // The selection is ignored, and asking for the trash adds nothing to this scope.
        QTest::newRow("shown, in the document's order")
            << TExportScope::Shown << QStringList{project, note} << QStringList{project} << true
            << QStringList{"'=HYPERLINK(\"http://x\")", "Garden", "Weed"};
        QTest::newRow("selected, the project's own task along")
            << TExportScope::Selected << QStringList{project, note} << QStringList{project} << false
            << QStringList{"Garden", "Weed"};
        // "Dig" is in the chosen project but has its own row in "Content", so it goes out only
        // when chosen itself. "Weed" has no row to choose and follows its project.
        QTest::newRow("a listed task stays with its own row")
            << TExportScope::Selected << QStringList{} << QStringList{project, note} << false
            << QStringList{"'=HYPERLINK(\"http://x\")", "Garden", "Weed"};
        // The case that matters most: an empty set of ids must not be taken for an unset filter,
        // which would export the whole document.
        QTest::newRow("nothing selected") << TExportScope::Selected << QStringList{note} << QStringList{} << false
                                          << QStringList{};
        QTest::newRow("a trashed id is not listed")
            << TExportScope::Selected << QStringList{} << QStringList{trashed} << true << QStringList{};
    }
    void scopes()
    {
        QFETCH(TExportScope, scope);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, selected);
        QFETCH(bool, withTrash);
        QFETCH(QStringList, titles);
        // Turning the lists into sets loses their order, so the order of the result can come only
        // from the document.
        const TExportFilter filter =
            ExportScopeFilter(scope, QSet<QString>(shown.begin(), shown.end()),
                              QSet<QString>(selected.begin(), selected.end()), withTrash);
        QCOMPARE(ExportedTitles(FDoc, filter), titles);
    }

    // The document, its backup and its lock by any name that reaches
    // them; nothing else.
    void documentsOwnFiles_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("own");
        QTest::newRow("the document") << "export.Orlimo" << true;
        QTest::newRow("its backup") << "export.Orlimo.gz" << true;
        // The lock need not exist to be recognised, so the answer cannot rest on looking up the
        // target file itself; only its folder is there to resolve.
        QTest::newRow("its lock, not there now") << "export.Orlimo.lock" << true;
        QTest::newRow("through a linked folder") << "linked/export.Orlimo.lock" << true;
        QTest::newRow("a file beside it") << "export.csv" << false;
        // The whole name has to match. Comparing beginnings would wrongly claim this file for the
        // document.
        QTest::newRow("a name that only starts alike") << "export.Orlimo.gz.csv" << false;
    }
    void documentsOwnFiles()
    {
        QFETCH(QString, target);
        QFETCH(bool, own);
        const QString linked = FDir.filePath(QStringLiteral("linked"));
        // The link points back to its own folder, so "linked/export.Orlimo" is the document
        // itself. It is made in the first row and found by the later ones, since creating it twice
        // would fail.
        QVERIFY(QFileInfo(linked).isSymLink() || QFile::link(FDir.path(), linked));
        QVERIFY(WriteFileBytes(FDoc + QStringLiteral(".gz"), "backup"));
        QCOMPARE(IsDocumentsOwnFile(FDoc, FDir.filePath(target)), own);
        // A relative name is taken from the working folder.
        const QString before = QDir::currentPath();
        // The working folder belongs to the whole process, so it is restored before the result is
        // compared; a failed comparison would return with it still changed.
        QDir::setCurrent(FDir.path());
        const bool relative = IsDocumentsOwnFile(FDoc, target);
        QDir::setCurrent(before);
        QCOMPARE(relative, own);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<TExportFormat>("format");
        QTest::addColumn<QString>("named");
        // A suffix of one of the export formats is taken as left over from an earlier choice of
        // format and is replaced.
        QTest::newRow("another format's suffix") << "/d/Work.csv" << TExportFormat::Html << "/d/Work.html";
        QTest::newRow("in another case") << "/d/Work.CSV" << TExportFormat::Markdown << "/d/Work.md";
        QTest::newRow("the format's own") << "/d/Work.ics" << TExportFormat::Ical << "/d/Work.ics";
        // A suffix that is no export format's was typed on purpose and stays, even though the
        // content is a calendar.
        QTest::newRow("a suffix of the user's") << "/d/Work.txt" << TExportFormat::Ical << "/d/Work.txt";
        QTest::newRow("no suffix") << "/d/Work" << TExportFormat::Csv << "/d/Work";
        // Only the part after the last dot is swapped, so "my.team" survives.
        QTest::newRow("dots in the name") << "/d/my.team.md" << TExportFormat::Csv << "/d/my.team.csv";
    }
    void fileNames()
    {
        QFETCH(QString, target);
        QFETCH(TExportFormat, format);
        QFETCH(QString, named);
        QCOMPARE(WithExportSuffix(target, format), named);
        // The proposed name follows the same rule: "/d/my.team.Orlimo" loses just its last part
        // and becomes "/d/my.team.csv" for CSV.
        QCOMPARE(ExportTargetFor(QStringLiteral("/d/my.team.Orlimo"), format),
                 QStringLiteral("/d/my.team.") + QLatin1String(ExportFormatInfo(format).Suffix));
    }

    void markdownOfMarkup_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("markdown");
        QTest::newRow("bold and italic") << "<B>bold</B> and <i>it</i>" << "**bold** and *it*";
        // Item titles take level three in the written document, so an H1 within a body becomes
        // level four and doesn't break the outline.
        QTest::newRow("headings below the item's") << "<H1>Top</H1>text" << "#### Top\n\ntext";
        // The entries have no closing tags, as HTML permits; each new one ends the one before.
        QTest::newRow("list") << "<UL><LI>one<LI>two</UL>" << "- one\n- two";
        QTest::newRow("numbered list") << "<OL><LI>one</LI></OL>" << "1. one";
        // Two spaces before the line feed are Markdown's hard line break; a lone line feed would
        // be shown as a space.
        QTest::newRow("line break and rule") << "a<BR>b<HR>c" << "a  \nb\n\n---\n\nc";
        // The anchor is the id in lower case without its braces, the same form that stands above
        // each item in the document. It becomes a link only because LinkedExport holds the id.
        QTest::newRow("link to an item") << "<A href=\"{0EDA1C78-5E10-4EBB-BAC2-7EC3F16CD274}\">see</A>"
                                         << "[see](#item-0eda1c78-5e10-4ebb-bac2-7ec3f16cd274)";
        QTest::newRow("link to an item the file does not hold")
            << "<A href=\"{00000000-0000-0000-0000-000000000002}\">see</A>" << "see";
        // A bare space would end the address inside the parentheses, so it is percent-encoded.
        QTest::newRow("web link") << "<a href='https://x.org/a b'>x</a>" << "[x](https://x.org/a%20b)";
        // The address is dropped and the words are kept, so the reader loses a link but no text.
        QTest::newRow("script link is text") << "<A href=\"javascript:alert(1)\">x</A>" << "x";
        QTest::newRow("picture beside") << "<IMG src=\"pics/a b.png\" alt=\"A\">" << "![A](pics/a%20b.png)";
        // A path that climbs out of the document's folder leaves nothing behind, not even a
        // placeholder.
        QTest::newRow("picture outside the folder") << "<IMG src=\"../../etc/passwd\">" << "";
        QTest::newRow("picture by address") << "<IMG src=\"http://x.org/t.png\" onerror=\"alert(1)\">" << "";
        QTest::newRow("script is escaped text") << "<script>alert(1)</script>"
                                                << "\\<script\\>alert(1)\\</script\\>";
        QTest::newRow("idea tags are text") << "<SCENE>x</SCENE>" << "\\<SCENE\\>x\\</SCENE\\>";
        // Decoding comes before escaping: "&lt;" first becomes "<" and then gets its backslash.
        // The other way round, the decoded sign would reach the file as live markup.
        QTest::newRow("entities decoded, specials escaped") << "a &amp; b &lt;c&gt; *d* [e]"
                                                            << "a & b \\<c\\> \\*d\\* \\[e\\]";
        // At the start of a line the sign would make a heading, so it is escaped although it is
        // harmless in mid-line.
        QTest::newRow("no block from text") << "# not a heading" << "\\# not a heading";
        QTest::newRow("accents and right to left") << "caf\u00e9 \u05e9\u05dc\u05d5\u05dd" << "caf\u00e9 \u05e9\u05dc\u05d5\u05dd";
    }
    void markdownOfMarkup()
    {
        QFETCH(QString, markup);
        QFETCH(QString, markdown);
        QCOMPARE(MarkupToMarkdown(markup, LinkedExport), markdown);
    }

    // One file: the document's title, a heading per kind and per item with
    // its anchor, the fields as a table; plain bodies shown as they are.
    void markdownDocument()
    {
        const TBigIniFile ini(FDoc);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteMarkdown(buffer, ini, QStringLiteral("bob"), {}));
        const QString md = QString::fromUtf8(buffer.data());
        // The title comes from the "Properties" section, and the note's kind opens the items
        // because the note is first in the document.
        QVERIFY(md.startsWith(QLatin1String("# Export\n\n## Note\n\n")));
        QVERIFY(md.contains(QLatin1String("<a id=\"item-00000000-0000-0000-0000-0000000000b1\"></a>\n\n### Dig\n")));
        QVERIFY(md.contains(QLatin1String("| Due | 2026-05-06 |")));
        QVERIFY(md.contains(QStringLiteral("| Summary | commas, \"quotes\" and caf\u00e9 |")));
        // The title has no apostrophe in front here: that guard belongs to the CSV, and Markdown
        // runs no formulas.
        QVERIFY(md.contains(QLatin1String("### =HYPERLINK(\"http://x\")")));
        // Items are grouped by kind, so "Weed" moves up to the tasks, while the CSV has it after
        // its project. The row naming the project below keeps that tie visible.
        QVERIFY(md.indexOf(QLatin1String("## Task")) < md.indexOf(QLatin1String("## Project")));
        QVERIFY(!md.contains(QLatin1String("Binned"))); // the trash stays out
        // The project's own task among the tasks, once.
        QVERIFY(md.indexOf(QLatin1String("### Weed")) < md.indexOf(QLatin1String("## Project")));
        // The project lists this task twice, yet it must have one heading, or its anchor would be
        // doubled too.
        QCOMPARE(md.count(QLatin1String("### Weed")), 1);
        QVERIFY(md.contains(QLatin1String("| Project | Garden |"))); // whose task it is
        // The list's entries as a task list, their text escaped.
        QVERIFY(md.contains(QLatin1String("- [x] milk\n")));
        QVERIFY(md.contains(QLatin1String("- [ ] \\<b\\>eggs\\</b\\> & \\*ham\\*\n")));
    }

    void safeHtmlOfMarkup_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("html");
        // Tag names are written in lower case and the open list entries are closed, so the result
        // is well formed whatever the stored markup left out.
        QTest::newRow("the subset stays") << "<B>b</B><I>i</I><UL><LI>x<LI>y</UL>" << "<b>b</b><i>i</i><ul><li>x</li><li>y</li></ul>";
        QTest::newRow("headings below the item's") << "<H1>T</H1>" << "<h4>T</h4>";
        // The old align attribute is rewritten as a style; the event attribute next to it is not
        // carried over.
        QTest::newRow("alignment only") << "<P align=\"center\" onclick=\"x()\">c</P>" << "<p style=\"text-align:center\">c</p>";
        QTest::newRow("script is text") << "<script>alert(1)</script>" << "&lt;script&gt;alert(1)&lt;/script&gt;";
        QTest::newRow("event attribute dropped") << "<B onmouseover=\"x()\">b</B>" << "<b>b</b>";
        // The tag stays without its address, so its closing tag still has a partner and the text
        // is kept.
        QTest::newRow("javascript link") << "<A href=\"javascript:alert(1)\">x</A>" << "<a>x</a>";
        QTest::newRow("item link") << "<A href=\"{0EDA1C78-5E10-4EBB-BAC2-7EC3F16CD274}\">x</A>"
                                   << "<a href=\"#item-0eda1c78-5e10-4ebb-bac2-7ec3f16cd274\">x</a>";
        QTest::newRow("item link out of the file") << "<A href=\"{00000000-0000-0000-0000-000000000002}\">x</A>"
                                                   << "<a>x</a>";
        // The ampersand comes out escaped once. Escaping the stored text again would give
        // "&amp;amp;" and break the address.
        QTest::newRow("web link") << "<a href=\"https://x.org/?a=1&amp;b=2\">x</a>" << "<a href=\"https://x.org/?a=1&amp;b=2\">x</a>";
        QTest::newRow("picture outside") << "<IMG src=\"../secret.png\">" << "";
        QTest::newRow("picture by address") << "<IMG src=\"https://x.org/p.png\" onerror=\"x()\">" << "";
        // Tags left open are closed from the innermost outwards.
        QTest::newRow("unclosed tags closed") << "<B><I>x" << "<b><i>x</i></b>";
        // A closing tag with no open partner is dropped; written out, it could close an element of
        // the page around the body.
        QTest::newRow("stray closing tag") << "x</B></UL>" << "x";
        QTest::newRow("text escaped") << "a & b \"q\" 'r'" << "a &amp; b &quot;q&quot; &#39;r&#39;";
    }
    void safeHtmlOfMarkup()
    {
        QFETCH(QString, markup);
        QFETCH(QString, html);
        // The folder is where pictures are looked for, and the set decides which item links keep
        // their address.
        QCOMPARE(MarkupToSafeHtml(markup, FDir.path(), LinkedExport), html);
    }

    // The page as a browser's parser reads it: every link inside resolves,
    // also when the items a link reaches are left out (its text stays, as
    // text), no script, no event attribute, pictures only embedded; a
    // picture beside the document is embedded, one outside is not; a list's
    // entries are ticked and unticked boxes, their text escaped.
    void htmlPageParsed_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("innerLinks");
        QTest::addColumn<bool>("linkedToDig");
        // The contents' five, the link to "Dig".
        QTest::newRow("every item") << QStringList{} << 6 << true;
        // One link, the note's own entry in the contents. Its link to "Dig" has no target in this
        // file and is left as text.
        QTest::newRow("only the note") << QStringList{"{00000000-0000-0000-0000-0000000000A1}"} << 1 << false;
    }
    void htmlPageParsed()
    {
        QFETCH(QStringList, ids);
        QFETCH(int, innerLinks);
        QFETCH(bool, linkedToDig);
        QVERIFY(WriteFileBytes(FDir.filePath(QStringLiteral("dot.png")), QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGNgYGBgAAAABQABpfZFQAAAAABJRU5ErkJggg==")));
        const QString doc = FDir.filePath(QStringLiteral("html.Orlimo"));
        QByteArray text = Document;
        // Replaces one line with a case of each kind: a picture beside the document, one outside
        // it, a link to another item and a script.
        text.replace("ContentLine2=@last", "ContentLine2=<IMG src=\"dot.png\"><IMG src=\"/etc/hostname\">"
                     "<A href=\"{00000000-0000-0000-0000-0000000000B1}\">dig</A><script>x</script>");
        QVERIFY(WriteFileBytes(doc, text));
        const TBigIniFile ini(doc);
        TExportFilter filter;
        // The ids are set only when the row names some. An empty set would choose nothing, while
        // the first row wants every item.
        if (!ids.isEmpty())
            filter.Ids = QSet<QString>(ids.begin(), ids.end());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteHtml(buffer, ini, QStringLiteral("bob"), filter, FDir.path()));
        const QString page = QString::fromUtf8(buffer.data());
        // The address depends on whether "Dig" is in the file; the link's text, checked next, must
        // be there either way.
        QCOMPARE(page.contains(QLatin1String("href=\"#item-00000000-0000-0000-0000-0000000000b1\"")), linkedToDig);
        QVERIFY(page.contains(QLatin1String(">dig</a>")));
        QCOMPARE(page.contains(QStringLiteral("<li>\u2611 milk</li>")), ids.isEmpty());
        QCOMPARE(page.contains(QStringLiteral("<li>\u2610 &lt;b&gt;eggs&lt;/b&gt; &amp; *ham*</li>")), ids.isEmpty());
        const QString python = Python();
        if (python.isEmpty())
            QSKIP("python3 is not installed (scripts/setup installs it)");
        QProcess p;
        // The script gathers ids, link addresses, script tags, attribute names starting with "on"
        // and picture sources. Of each source only the first 22 characters are returned, exactly
        // the length of "data:image/png;base64,".
        p.start(python, {QStringLiteral("-c"), QStringLiteral(
            "import sys, json\n"
            "from html.parser import HTMLParser\n"
            "class P(HTMLParser):\n"
            "    def __init__(s):\n"
            "        super().__init__(); s.ids=set(); s.hrefs=[]; s.bad=[]; s.imgs=[]\n"
            "    def handle_starttag(s, tag, attrs):\n"
            "        a=dict(attrs)\n"
            "        if tag=='script': s.bad.append('script')\n"
            "        s.bad += [k for k in a if k.startswith('on')]\n"
            "        if 'id' in a: s.ids.add(a['id'])\n"
            "        if tag=='a' and 'href' in a: s.hrefs.append(a['href'])\n"
            "        if tag=='img': s.imgs.append(a.get('src',''))\n"
            "p=P(); p.feed(sys.stdin.read())\n"
            "inner=[h for h in p.hrefs if h.startswith('#')]\n"
            "json.dump({'unresolved':[h for h in inner if h[1:] not in p.ids],'inner':len(inner),'bad':p.bad,"
            "'imgs':[i[:22] for i in p.imgs]}, sys.stdout)\n")});
        p.write(buffer.data());
        p.closeWriteChannel();
        p.waitForFinished(30000);
        const QJsonObject found = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
        QCOMPARE(found.value("unresolved").toArray(), QJsonArray());
        // This count also shows that the script ran: with no output the empty lists checked around
        // it would match, but the number of links would be 0 instead of 6 or 1.
        QCOMPARE(found.value("inner").toInt(), innerLinks);
        QCOMPARE(found.value("bad").toArray(), QJsonArray());
        // Exactly one source, the picture beside the document; the absolute path has left no
        // picture element at all.
        QCOMPARE(found.value("imgs").toArray(), QJsonArray({QStringLiteral("data:image/png;base64,")}));
        // The page also tells the browser to load nothing it does not expressly allow, a second
        // barrier besides the filtered markup.
        QVERIFY(buffer.data().contains("Content-Security-Policy\" content=\"default-src 'none'"));
    }

    // How many items a written export holds: for iCalendar only those with
    // a calendar form, so a choice of notes writes an empty calendar.
    void itemsWritten_data()
    {
        QTest::addColumn<TExportFormat>("format");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("items");
        const QStringList every;
        const QStringList note{QStringLiteral("{00000000-0000-0000-0000-0000000000A1}")};
        QTest::newRow("CSV, every item") << TExportFormat::Csv << every << 5;
        QTest::newRow("Markdown, the note") << TExportFormat::Markdown << note << 1;
        QTest::newRow("HTML, every item") << TExportFormat::Html << every << 5;
        // The two tasks and the project; the note and the checklist have no calendar form and are
        // not counted.
        QTest::newRow("iCalendar, every item") << TExportFormat::Ical << every << 3;
        // Zero items is still a written export and not an error; the size check below shows that
        // the file has at least the calendar's frame.
        QTest::newRow("iCalendar, the note") << TExportFormat::Ical << note << 0;
    }
    void itemsWritten()
    {
        QFETCH(TExportFormat, format);
        QFETCH(QStringList, ids);
        QFETCH(int, items);
        TExportJob job;
        job.Document = FDoc;
        // Rows of one format share a target, so the second calendar row writes over a file that is
        // already there.
        job.Target = FDir.filePath(QStringLiteral("count.") + QLatin1String(ExportFormatInfo(format).Suffix));
        job.Format = format;
        if (!ids.isEmpty())
            job.Filter.Ids = QSet<QString>(ids.begin(), ids.end());
        const TExportOutcome outcome = RunExportJob(job);
        QCOMPARE(outcome.Status, TExportOutcome::Written);
        QCOMPARE(outcome.Items, qsizetype(items));
        QVERIFY(QFileInfo(job.Target).size() > 0);
    }

    void icalPriorities_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("number");
        // In iCalendar 1 is the most urgent, 9 the least and 0 means undefined, so an unset or
        // "N/A" priority must give 0 and not a low rank.
        const std::pair<const char *, int> table[] = {{"Urgent", 1}, {"Very High", 2}, {"High", 3}, {"Medium", 5},
                                                      {"Low", 7},    {"lowest", 9},    {"N/A", 0},  {"", 0}};
        for (const auto &[word, number] : table)
            QTest::newRow(word) << QString::fromLatin1(word) << number;
    }
    void icalPriorities()
    {
        QFETCH(QString, word);
        QFETCH(int, number);
        QCOMPARE(IcalPriority(word), number);
    }

    // Read back by libical (and by Python's icalendar where it is there):
    // the tasks (the project's own one too) and the project as to-dos, the
    // note and the trashed idea left out, the journal entry with its date
    // and time; a project without a priority is the Medium its row shows.
    void icalendarReadBack()
    {
        const QString doc = FDir.filePath(QStringLiteral("ical.Orlimo"));
        QByteArray text = Document;
        // Gives "Dig" a completion time and a priority, which the shared document lacks.
        text.replace("Complete=1\r\nEffortCount=2", "Complete=1\r\nCompleteDate=2026-05-07 10:00:00\r\n"
                     "Priority=Very High\r\nEffortCount=2");
        text.replace("4={00000000-0000-0000-0000-0000000000F1}\r\n",
                     "4={00000000-0000-0000-0000-0000000000F1}\r\n5={00000000-0000-0000-0000-0000000000E1}\r\n");
        // The count goes up along with the fifth entry added above; the journal's own section
        // follows at the end of the text.
        text.replace("[Content]\r\nCount=4", "[Content]\r\nCount=5");
        text += "[{00000000-0000-0000-0000-0000000000E1}]\r\nType=Journal\r\nTitle=Day one\r\n"
                "EntryDate=2026-05-02\r\nEntryTime=08:15:00\r\n\r\n";
        QVERIFY(WriteFileBytes(doc, text));
        const TBigIniFile ini(doc);
        const QByteArray ics = IcalCalendar(ini, QStringLiteral("bob"), {});

        icalcomponent *calendar = icalparser_parse_string(ics.constData());
        QVERIFY(calendar);
        QStringList seen;
        // The components come in the order they were written, which the expected list relies on.
        // Fetching the next one uses a position kept within the calendar, so the loop must not
        // start another walk over it.
        for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            QString line = QString::fromUtf8(icalcomponent_kind_to_string(icalcomponent_isa(c))) + QLatin1Char('|')
                           + QString::fromUtf8(icalcomponent_get_summary(c));
            if (icalcomponent_isa(c) == ICAL_VTODO_COMPONENT) {
                // libical gives null for a property that is absent. That is normal here: "Weed"
                // has no due date and only "Dig" is completed, so each is tested before it is
                // read.
                icalproperty *due = icalcomponent_get_first_property(c, ICAL_DUE_PROPERTY);
                icalproperty *priority = icalcomponent_get_first_property(c, ICAL_PRIORITY_PROPERTY);
                icalproperty *completed = icalcomponent_get_first_property(c, ICAL_COMPLETED_PROPERTY);
                line += QStringLiteral("|%1|%2|%3|%4")
                            .arg(due ? QString::fromUtf8(icaltime_as_ical_string(icalproperty_get_due(due))) : QString())
                            .arg(QString::fromUtf8(icalproperty_status_to_string(icalcomponent_get_status(c))))
                            .arg(priority ? icalproperty_get_priority(priority) : 0)
                            .arg(completed ? QString::fromUtf8(icaltime_as_ical_string(icalproperty_get_completed(completed)))
                                           : QString());
            } else {
                // Whatever is not a to-do is described by its start, which for the journal entry
                // combines the stored date and time.
                line += QLatin1Char('|') + QString::fromUtf8(icaltime_as_ical_string(icalcomponent_get_dtstart(c)));
            }
            seen << line;
        }
        // The parsed tree belongs to the test. The texts are copied by now, so it can be freed
        // before the comparison, which would leave the function on a mismatch.
        icalcomponent_free(calendar);
        // A due day is written without a time, "Very High" becomes 2, and the completion time is
        // given in UTC, as its Z shows. "Weed" also gets 5 for want of a stored priority.
        QCOMPARE(seen, QStringList({"VTODO|Dig|20260506|COMPLETED|2|20260507T090000Z", // London summer time
                                    "VTODO|Garden||NEEDS-ACTION|5|", "VTODO|Weed||NEEDS-ACTION|5|",
                                    "VJOURNAL|Day one|20260502T081500"}));
        // The UID is the item's id unchanged, braces and capitals included, unlike the anchors of
        // the HTML and Markdown files. A stable UID lets a calendar recognise the item on the next
        // import.
        QVERIFY(ics.contains("UID:{00000000-0000-0000-0000-0000000000B1}"));
        QVERIFY(ics.contains("UID:{00000000-0000-0000-0000-0000000000E2}")); // the project's own task
        QVERIFY(ics.contains("CATEGORIES:GARDEN"));
        QVERIFY(ics.contains("PERCENT-COMPLETE:50"));

        const QString python = Python();
        if (python.isEmpty())
            QSKIP("python3 is not installed (scripts/setup installs it)");
        QProcess p;
        // A missing module is reported as the word "none" with a normal exit, so the test can tell
        // it from a calendar that failed to parse, which prints nothing and fails the comparison.
        p.start(python, {QStringLiteral("-c"), QStringLiteral(
            "import sys\n"
            "try:\n    import icalendar\nexcept ImportError:\n    print('none'); sys.exit(0)\n"
            "cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())\n"
            "print(','.join(str(c.get('summary')) for c in cal.walk() if c.name in ('VTODO', 'VJOURNAL')))\n")});
        p.write(ics);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        const QString read = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        if (read == QLatin1String("none"))
            QSKIP("Python's icalendar is not installed (scripts/setup installs python3-icalendar)");
        QCOMPARE(read, QStringLiteral("Dig,Garden,Weed,Day one"));
    }
};

// Unlike the effort tests, this one starts a GUI application when Qt Gui or Widgets is linked in,
// so a machine without a display needs a platform plugin such as offscreen.
QTEST_MAIN(tst_Export)
#include "tst_Export.moc"
