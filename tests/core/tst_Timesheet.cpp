// The timesheet on a small document worked by hand: an effort past
// midnight, two people (one spelled two ways), a week and a month
// boundary (31 January 2026 is a Saturday), a project's own effort and its
// task's (listed twice), an effort without an end, one whose date does not
// read, and items that do not count (a note, a trashed task).
#include "document/uValueText.h"
#include "export/uTimesheet.h"
#include "storage/uBigIni.h"

#include <QBuffer>
#include <QtTest>

// Lets the period travel through a data column: addColumn and QFETCH carry their values by
// QMetaType.
Q_DECLARE_METATYPE(TTimesheetPeriod)

namespace {

// The macro has to expand to a quoted string, since the compiler joins it with the file name into
// one literal.
QString Fixture()
{
    return QStringLiteral(ORLIMO_TEST_DATA "/timesheet.Orlimo");
}

// Writes a sheet as text, one line per row with its cells joined by bars and the total last. The
// total line is there even when no row is, so an empty sheet gives a list of one.
QStringList Lines(const TTimesheet &sheet)
{
    QStringList lines;
    for (const TTimesheetRow &row : sheet.Rows)
        lines << TimesheetCells(row, sheet.By).join(QLatin1Char('|'));
    lines << TimesheetTotalCells(sheet).join(QLatin1Char('|'));
    return lines;
}

} // namespace

// The fixture is read once, before the first test, and the tests group those same efforts by
// different filters. A wrong number in one row of the table therefore points at the grouping or
// the cells if readsEachItemOnce still passes. The CSV test builds its own efforts, because it
// needs names the fixture does not have.
class tst_Timesheet : public QObject
{
    Q_OBJECT

    QLocale FWas;
    TTimesheetEfforts FEfforts;

private slots:
    // The locale is fixed before anything is read or formatted, because the expected cells are
    // spelled out as English text, such as 1.50 and Total. cleanupTestCase puts the former one
    // back.
    void initTestCase()
    {
        FWas = DocLocale();
        SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const TBigIniFile ini(Fixture());
        FEfforts = ReadTimesheetEfforts(ini, QStringLiteral("reader"));
    }
    void cleanupTestCase() { SetDocLocale(FWas); }

    void readsEachItemOnce()
    {
        QCOMPARE(FEfforts.Efforts.size(), 7); // four of the task, one of the project, two of its task
        QCOMPARE(FEfforts.People, (QStringList{"ann", "bob"}));
        QCOMPARE(FEfforts.Projects.size(), 1);
        QCOMPARE(FEfforts.Projects[0].Title, QStringLiteral("House"));
        QCOMPARE(TimesheetDates(FEfforts), std::pair(QDate(2026, 1, 30), QDate(2026, 2, 2))); // "soon" left out
    }

    void table_data()
    {
        QTest::addColumn<TTimesheetPeriod>("by");
        QTest::addColumn<Qt::DayOfWeek>("firstDay");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("person");
        QTest::addColumn<int>("project");
        // Cells in order: start of the period, person, project, efforts, those without an end,
        // time, decimal hours, cost. An effort outside a project leaves its project cell empty.
        QTest::addColumn<QStringList>("lines");
        // Held as an int to match the column, because QTest checks the type of each value streamed
        // into a row.
        const int any = TTimesheetFilter::AnyProject;
        // The two efforts of 20 minutes at 50 an hour cost 16.67 each in
        // rows of their own, 33.33 together: the total is rounded once.
        QTest::newRow("weeks from Monday: 31 January and 1 February in one")
            << TTimesheetPeriod::Week << Qt::Monday << QDate() << QDate() << QString() << any
            << QStringList{"2026-01-26|ann||1|0|4:00:00|4.00|120.00",
                           "2026-01-26|ann|House|2|0|0:40:00|0.67|33.33",
                           "2026-01-26|bob|House|1|0|1:00:00|1.00|20.00",
                           "2026-02-02|ann||1|1|0:00:00|0.00|0.00",
                           "2026-02-02|bob||1|0|1:30:00|1.50|45.00",
                           "(no date)|bob||1|0|0:30:00|0.50|15.00",
                           "Total|||7|1|7:40:00|7.67|233.33"};
        // 1 February 2026 is a Sunday, so ann's two House efforts of 30 January and 1 February
        // fall into different weeks here. The row costs add up to 233.34 and the hours to 7.66,
        // while the totals stay 233.33 and 7.67: a total is not the sum of the rounded cells.
        QTest::newRow("weeks from Sunday: 1 February starts one")
            << TTimesheetPeriod::Week << Qt::Sunday << QDate() << QDate() << QString() << any
            << QStringList{"2026-01-25|ann||1|0|4:00:00|4.00|120.00",
                           "2026-01-25|ann|House|1|0|0:20:00|0.33|16.67",
                           "2026-02-01|ann||1|1|0:00:00|0.00|0.00",
                           "2026-02-01|ann|House|1|0|0:20:00|0.33|16.67",
                           "2026-02-01|bob||1|0|1:30:00|1.50|45.00",
                           "2026-02-01|bob|House|1|0|1:00:00|1.00|20.00",
                           "(no date)|bob||1|0|0:30:00|0.50|15.00",
                           "Total|||7|1|7:40:00|7.67|233.33"};
        // The month turns on the same day as the week from Sunday, so the rows split alike and
        // differ in their labels. Undated efforts come last under a label of their own.
        QTest::newRow("months") << TTimesheetPeriod::Month << Qt::Monday << QDate() << QDate() << QString() << any
                                << QStringList{"2026-01|ann||1|0|4:00:00|4.00|120.00",
                                               "2026-01|ann|House|1|0|0:20:00|0.33|16.67",
                                               "2026-02|ann||1|1|0:00:00|0.00|0.00",
                                               "2026-02|ann|House|1|0|0:20:00|0.33|16.67",
                                               "2026-02|bob||1|0|1:30:00|1.50|45.00",
                                               "2026-02|bob|House|1|0|1:00:00|1.00|20.00",
                                               "(no date)|bob||1|0|0:30:00|0.50|15.00",
                                               "Total|||7|1|7:40:00|7.67|233.33"};
        QTest::newRow("days: the night's four hours on the evening's date")
            << TTimesheetPeriod::Day << Qt::Monday << QDate() << QDate() << QString() << any
            << QStringList{"2026-01-30|ann|House|1|0|0:20:00|0.33|16.67",
                           "2026-01-31|ann||1|0|4:00:00|4.00|120.00",
                           "2026-02-01|ann|House|1|0|0:20:00|0.33|16.67",
                           "2026-02-01|bob|House|1|0|1:00:00|1.00|20.00",
                           "2026-02-02|ann||1|1|0:00:00|0.00|0.00",
                           "2026-02-02|bob||1|0|1:30:00|1.50|45.00",
                           "(no date)|bob||1|0|0:30:00|0.50|15.00",
                           "Total|||7|1|7:40:00|7.67|233.33"};
        // Both bounds belong to the range, so the same date twice means that one day. An invalid
        // QDate, as in the rows above, leaves that side open. The total covers what passed the
        // filter: 20 and 60 minutes make 1:20:00, and 16.67 and 20.00 make 36.67.
        QTest::newRow("one day, which leaves the undated out")
            << TTimesheetPeriod::Day << Qt::Monday << QDate(2026, 2, 1) << QDate(2026, 2, 1) << QString() << any
            << QStringList{"2026-02-01|ann|House|1|0|0:20:00|0.33|16.67",
                           "2026-02-01|bob|House|1|0|1:00:00|1.00|20.00", "Total|||2|0|1:20:00|1.33|36.67"};
        // Without a date bound the undated effort stays in: 1:00, 1:30 and 0:30 make three hours,
        // and 20, 45 and 15 make 80.00.
        QTest::newRow("one person, in any letter case")
            << TTimesheetPeriod::Week << Qt::Monday << QDate() << QDate() << QStringLiteral("BOB") << any
            << QStringList{"2026-01-26|bob|House|1|0|1:00:00|1.00|20.00", "2026-02-02|bob||1|0|1:30:00|1.50|45.00",
                           "(no date)|bob||1|0|0:30:00|0.50|15.00", "Total|||3|0|3:00:00|3.00|80.00"};
        // The project is chosen by its index in the efforts' Projects, here 0 for House, not by
        // its title.
        QTest::newRow("one project") << TTimesheetPeriod::Month << Qt::Monday << QDate() << QDate() << QString() << 0
                                     << QStringList{"2026-01|ann|House|1|0|0:20:00|0.33|16.67",
                                                    "2026-02|ann|House|1|0|0:20:00|0.33|16.67",
                                                    "2026-02|bob|House|1|0|1:00:00|1.00|20.00",
                                                    "Total|||3|0|1:40:00|1.67|53.33"};
        // A single bound is enough to drop the undated effort, though it too is outside projects.
        // ann's effort without an end still counts as an effort, but adds no time and no cost.
        QTest::newRow("outside projects from February")
            << TTimesheetPeriod::Month << Qt::Monday << QDate(2026, 2, 1) << QDate() << QString()
            << int(TTimesheetFilter::NoProject)
            << QStringList{"2026-02|ann||1|1|0:00:00|0.00|0.00", "2026-02|bob||1|0|1:30:00|1.50|45.00",
                           "Total|||2|1|1:30:00|1.50|45.00"};
        QTest::newRow("nobody of that name") << TTimesheetPeriod::Week << Qt::Monday << QDate() << QDate()
                                             << QStringLiteral("carol") << any
                                             << QStringList{"Total|||0|0|0:00:00|0.00|0.00"};
    }
    void table()
    {
        QFETCH(TTimesheetPeriod, by);
        QFETCH(Qt::DayOfWeek, firstDay);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, person);
        QFETCH(int, project);
        QFETCH(QStringList, lines);
        TTimesheetFilter filter;
        filter.By = by;
        filter.FirstDayOfWeek = firstDay;
        filter.From = from;
        filter.To = to;
        filter.Person = person;
        filter.Project = project;
        // Compares whole lists, so the order of the rows is tested along with their cells.
        QCOMPARE(Lines(GroupTimesheet(FEfforts, filter)), lines);
    }

    // The chart stacks each person's hours per period, in the table's periods.
    void chart()
    {
        TTimesheetFilter filter;
        filter.By = TTimesheetPeriod::Month;
        const TTimesheetChart chart = TimesheetChart(GroupTimesheet(FEfforts, filter));
        QCOMPARE(chart.Periods, (QStringList{"2026-01", "2026-02", "(no date)"}));
        QCOMPARE(chart.People, (QStringList{"ann", "bob"}));
        // An effort of 20 minutes in hours; ann has one in January and one in February.
        const double third = 1200.0 / 3600.0;
        // Hours is indexed by person, then by period. A period in which the person did nothing
        // holds 0.0, which keeps each list in step with Periods.
        QCOMPARE(chart.Hours[0], (QList<double>{4.0 + third, third, 0.0}));
        // Projects are added together here: bob's February is 1.5 hours outside projects and 1.0
        // for House.
        QCOMPARE(chart.Hours[1], (QList<double>{0.0, 2.5, 0.5}));
    }

    // The CSV follows the export's rules: a byte order mark, CR LF, quoting,
    // and a name a spreadsheet would run made plain text.
    void csv()
    {
        TTimesheetEfforts efforts;
        efforts.People = {QStringLiteral("=HYPERLINK(\"x\")")};
        efforts.Projects = {{QStringLiteral("{P}"), QStringLiteral("Roof, walls")}};
        // 5400 seconds are 1:30:00, and at 10 an hour they cost 15.00. The zeros at the end are
        // indexes into the one person and the one project above.
        efforts.Efforts = {{QDate(2026, 2, 3), 5400, true, 10.0, 0, 0}};
        TTimesheetFilter filter;
        filter.By = TTimesheetPeriod::Day;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(WriteTimesheetCsv(out, GroupTimesheet(efforts, filter)));
        // The byte order mark is a literal of its own because the D and a of "Day" are hex digits
        // and would be read into the last \x escape. The apostrophe goes before the equals sign
        // first, then the field is quoted and its inner quotes are doubled. "Roof, walls" is
        // quoted for its comma.
        QCOMPARE(out.data(), QByteArray("\xEF\xBB\xBF"
                                        "Day,Person,Project,Efforts,Without end,Time,Hours,Cost\r\n"
                                        "2026-02-03,\"'=HYPERLINK(\"\"x\"\")\",\"Roof, walls\",1,0,1:30:00,1.50,15.00\r\n"
                                        "Total,,,1,0,1:30:00,1.50,15.00\r\n"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(tst_Timesheet)
#include "tst_Timesheet.moc"
