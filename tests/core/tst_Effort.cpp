// Effort entries: the key family read and written, each effort's length
// and the Billing page's totals.
#include "storage/uBigIni.h"
#include "items/uEffort.h"
#include "items/uItemWrite.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
// Times come in as raw text, so a test can hand over an empty or unreadable one. The braces fill
// the fields by position: title, date, start, end, summary, user.
TEffort Effort(const char *start, const char *end)
{
    return {QStringLiteral("e"), QStringLiteral("01/02/2026"), QString::fromLatin1(start), QString::fromLatin1(end),
            QString(), QStringLiteral("ann")};
}
} // namespace

class tst_Effort : public QObject
{
    Q_OBJECT

private slots:
    void totals_data()
    {
        QTest::addColumn<QStringList>("spans"); // start-end pairs
        QTest::addColumn<double>("charge");
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<double>("cost");
        // 3:30 and 2:00 make 5:30, but only the 5 whole hours are charged: 5 × 20 = 100.
        QTest::newRow("worked example") << QStringList{"09:00:00", "12:30:00", "13:00:00", "15:00:00"} << 20.0
                                        << "5:30:00" << qint64(5) << 100.0;
        // An end earlier than its start belongs to the next day, so 22:00 to 02:00 is 4 hours and
        // not a negative length.
        QTest::newRow("past midnight") << QStringList{"22:00:00", "02:00:00"} << 10.0 << "4:00:00" << qint64(4) << 40.0;
        QTest::newRow("an end of 00:00:00 is midnight") << QStringList{"22:00:00", "00:00:00"} << 10.0 << "2:00:00"
                                                        << qint64(2) << 20.0;
        QTest::newRow("25 hours do not wrap")
            << QStringList{"00:00:00", "12:00:00", "06:00:00", "19:00:00"} << 1.0 << "25:00:00" << qint64(25) << 25.0;
        QTest::newRow("an empty end counts nothing") << QStringList{"09:00:00", "", "10:00:00", "11:15:30"} << 1.0
                                                     << "1:15:30" << qint64(1) << 1.0;
        QTest::newRow("an unreadable start counts nothing") << QStringList{"nine", "10:00:00"} << 1.0 << "0:00:00"
                                                            << qint64(0) << 0.0;
        QTest::newRow("no efforts") << QStringList{} << 20.0 << "0:00:00" << qint64(0) << 0.0;
        // One second short of four hours still bills three: hours are cut down, not rounded,
        // giving 3 × 150 = 450.
        QTest::newRow("a charge of 150") << QStringList{"08:00:00", "11:59:59"} << 150.0 << "3:59:59" << qint64(3)
                                         << 450.0;
        // 5 × 12.345 is 61.725, so the expected 61.73 shows that the cost is rounded to two
        // decimals.
        QTest::newRow("a charge of 12.345") << QStringList{"08:00:00", "13:00:00"} << 12.345 << "5:00:00" << qint64(5)
                                            << 61.73;
    }
    void totals()
    {
        QFETCH(QStringList, spans);
        QFETCH(double, charge);
        QFETCH(QString, time);
        QFETCH(qint64, hours);
        QFETCH(double, cost);
        QList<TEffort> efforts;
        // Steps through the flat list two at a time; the test on i + 1 also lets the empty list
        // through without reading an element.
        for (qsizetype i = 0; i + 1 < spans.size(); i += 2)
            efforts.append(Effort(spans[i].toLatin1().constData(), spans[i + 1].toLatin1().constData()));
        const TEffortTotals totals = EffortTotals(efforts, charge);
        QCOMPARE(totals.TimeText(), time);
        QCOMPARE(totals.WholeHours, hours);
        QCOMPARE(totals.Cost, cost);
    }

    void anEffortWithoutEndIsMarked()
    {
        // Both efforts count no time, so HasEnd is what tells a missing end from an end equal to
        // its start. Equal times mean zero seconds, not a full day.
        QVERIFY(!EffortLength(Effort("09:00:00", "")).HasEnd);
        QVERIFY(EffortLength(Effort("09:00:00", "09:00:00")).HasEnd);
        QCOMPARE(EffortLength(Effort("09:00:00", "09:00:00")).Seconds, 0);
    }

    // Decimal commas: the charge as the field reads it, the time text as
    // the locale writes it.
    void aLocaleWithDecimalCommas()
    {
        // The document locale is shared by the whole program, so it is kept here and put back
        // before the checks: a failing QCOMPARE leaves the function at once and would otherwise
        // leave German set for later tests.
        const QLocale was = DocLocale();
        SetDocLocale(QLocale(QLocale::German, QLocale::Germany));
        const double charge = TextToFloat(QStringLiteral("20,5"));
        const TEffort effort = {QStringLiteral("e"), DateToText(QDate(2026, 2, 1)), TimeToText(QTime(9, 0)),
                                TimeToText(QTime(11, 30)), QString(), QStringLiteral("ann")};
        const TEffortTotals totals = EffortTotals({effort}, charge);
        SetDocLocale(was);
        QCOMPARE(totals.TimeText(), QStringLiteral("2:30:00"));
        // 2:30 has two whole hours, and 2 × 20.5 = 41. Had the comma been misread, the charge
        // would not be 20.5.
        QCOMPARE(totals.Cost, 41.0);
    }

    // Every entry's six keys in order; a missing user reads as the reader,
    // a damaged count reads what the section holds.
    void keysWrittenAndRead()
    {
        TItemSection section(QStringLiteral("{T}"));
        const QList<TEffort> efforts = {Effort("09:00:00", "10:00:00"), Effort("11:00:00", "")};
        SetFamilyCount(section, EffortFamily(), efforts);
        SetFamilyEntries(section, EffortFamily(), efforts);
        QStringList keys;
        for (const auto &[key, value] : section.Values())
            keys << key;
        QCOMPARE(keys.mid(0, 7), QStringList({"EffortCount", "EffortTitle0", "EffortDate0", "EffortTimeStart0",
                                              "EffortTimeEnd0", "EffortSummary0", "EffortUser0"}));
        // The count key plus six keys for each of the two efforts: 1 + 2 × 6 = 13.
        QCOMPARE(keys.size(), 13);

        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("e.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[{T}]\r\nEffortCount=500000\r\nEffortTitle0=a\r\nEffortTimeStart0=09:00:00\r\n"
                                  "EffortTimeEnd0=10:00:00\r\nEffortUser1=carol\r\n"));
        const TBigIniFile ini(p);
        const QList<TEffort> read = ReadEfforts(ini, QStringLiteral("{T}"), QStringLiteral("bob"));
        // The section has five keys, the count among them, so the list must stay within that size
        // instead of growing to the 500000 the count claims.
        QVERIFY(read.size() <= 5);
        QCOMPARE(read[0].Title, QStringLiteral("a"));
        QCOMPARE(read[0].User, QStringLiteral("bob"));
        QCOMPARE(read[1].User, QStringLiteral("carol"));
        // The project's own effort of one hour and its task's two hours add up to 3.
        QCOMPARE(ProjectEffortTotals({read[0]}, {{Effort("08:00:00", "10:00:00")}}, 2).WholeHours, 3);
    }
};

QTEST_GUILESS_MAIN(tst_Effort)
#include "tst_Effort.moc"
