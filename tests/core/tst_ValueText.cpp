// Value encodings of documents: booleans, decimal numbers, and date, time and
// date-time texts in the user's locale, read back tolerantly.
#include "document/uValueText.h"

#include <QtTest>

// Checks the conversions between values and document text in both directions, with exact expected
// texts one way and looser input the other. Qt Test pairs a test with the table method of the same
// name plus "_data" and runs it once per row, fetching columns by name and type. The locale is
// state shared by the whole program, so a test that depends on it sets it before converting, and
// the last step puts the system locale back. The tolerant date reader and the strict typed-date
// reader get separate tables because they answer differently to the same text.
class TestValueText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once after the last test, so the locale of the final row does not stay
    // set.
    void cleanupTestCase() { SetDocLocale(QLocale::system()); }

    void dateRoundTrip_data();
    void dateRoundTrip();
    void timeRoundTrip_data();
    void timeRoundTrip();
    void dateTimeRoundTrip_data();
    void dateTimeRoundTrip();

    // Has no table: it loops over the locales itself, so a failure is reported through its own
    // message rather than a row name.
    void roundTripInEveryLocale();

    void readDateTolerantly_data();
    void readDateTolerantly();
    void readTimeTolerantly_data();
    void readTimeTolerantly();
    void readDateTimeTolerantly_data();
    void readDateTimeTolerantly();
    void unreadableTextIsRefused_data();
    // Standing between another test and its table does no harm, since pairing goes by name and not
    // by position.
    void typedDateIsOneDateOneWay_data();
    void typedDateIsOneDateOneWay();
    void unreadableTextIsRefused();

    void floatToText_data();
    void floatToText();
    void textToFloat_data();
    void textToFloat();
    void booleans_data();
    void booleans();
};

namespace {

// Sets the locale for the conversions that follow, and it stays set until the next call. QLocale
// falls back to the C locale for a name it does not know, so a misspelt name in a table would test
// C formats instead of failing here.
void UseLocale(const QByteArray &name)
{
    SetDocLocale(QLocale(QString::fromLatin1(name)));
}

// Must come before the other columns, because rows stream their values in column order and begin
// with the locale name. The column name and type have to match QFETCH(QByteArray, locale) in the
// tests.
void AddLocaleColumn()
{
    QTest::addColumn<QByteArray>("locale");
}

} // namespace

// The texts are exact, padding included: 5 January 2031 is "05/01/2031" in en_GB but "1/5/2031" in
// en_US, with the month in front and no leading zeros.
void TestValueText::dateRoundTrip_data()
{
    AddLocaleColumn();
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");

    // Four-digit years everywhere, also where the locale's own short date has
    // two, so 2031 does not come back as 1931.
    QTest::newRow("en_GB") << QByteArray("en_GB") << QDate(2026, 12, 14) << "14/12/2026";
    QTest::newRow("en_GB 2031") << QByteArray("en_GB") << QDate(2031, 1, 5) << "05/01/2031";
    QTest::newRow("en_US") << QByteArray("en_US") << QDate(2026, 12, 14) << "12/14/2026";
    QTest::newRow("en_US 2031") << QByteArray("en_US") << QDate(2031, 1, 5) << "1/5/2031";
    // Partner of the row above: the two texts differ only in the century, so dropping it on
    // writing or guessing it on reading fails one of them.
    QTest::newRow("en_US 1931") << QByteArray("en_US") << QDate(1931, 1, 5) << "1/5/1931";
    QTest::newRow("de_DE") << QByteArray("de_DE") << QDate(2026, 12, 14) << "14.12.2026";
    QTest::newRow("de_DE 2031") << QByteArray("de_DE") << QDate(2031, 1, 5) << "05.01.2031";
    // 2000 is divisible by 400 and so a leap year, which makes 29 February a real date.
    QTest::newRow("de_DE leap day") << QByteArray("de_DE") << QDate(2000, 2, 29) << "29.02.2000";
}

// Writing is compared first, and QCOMPARE leaves the test on a mismatch. Reading therefore starts
// from a text that is known to be what DateToText wrote.
void TestValueText::dateRoundTrip()
{
    QFETCH(QByteArray, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    UseLocale(locale);

    QCOMPARE(DateToText(date), text);
    QDate back;
    QVERIFY(TextToDate(text, &back));
    QCOMPARE(back, date);
}

// The times are whole seconds because the written text carries no fraction; milliseconds would be
// lost on the way back.
void TestValueText::timeRoundTrip_data()
{
    AddLocaleColumn();
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");

    // Long time without the zone.
    QTest::newRow("en_GB") << QByteArray("en_GB") << QTime(17, 5, 31) << "17:05:31";
    QTest::newRow("en_GB midnight") << QByteArray("en_GB") << QTime(0, 0, 0) << "00:00:00";
    QTest::newRow("en_US afternoon") << QByteArray("en_US") << QTime(17, 5, 31) << "5:05:31 PM";
    // The 12-hour clock has no hour 0: midnight is written as 12 AM and noon as 12 PM. Reading
    // must turn 12 AM into hour 0 and leave 12 PM at 12.
    QTest::newRow("en_US midnight") << QByteArray("en_US") << QTime(0, 0, 0) << "12:00:00 AM";
    QTest::newRow("en_US noon") << QByteArray("en_US") << QTime(12, 0, 1) << "12:00:01 PM";
    QTest::newRow("de_DE") << QByteArray("de_DE") << QTime(9, 0, 59) << "09:00:59";
}

void TestValueText::timeRoundTrip()
{
    QFETCH(QByteArray, locale);
    QFETCH(QTime, time);
    QFETCH(QString, text);
    UseLocale(locale);

    QCOMPARE(TimeToText(time), text);
    QTime back;
    QVERIFY(TextToTime(text, &back));
    QCOMPARE(back, time);
}

void TestValueText::dateTimeRoundTrip_data()
{
    AddLocaleColumn();
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("text");

    // Both values are in local time, and the text names no zone. Reading must give local time too,
    // or the comparison, which is between moments, would fail wherever local time differs from the
    // zone used.
    const QDateTime dec(QDate(2026, 12, 14), QTime(17, 5, 31));
    // One second past midnight: en_US has to write hour 0 as "12:00:01 AM" within the longer text
    // as well.
    const QDateTime jan(QDate(2031, 1, 5), QTime(0, 0, 1));
    QTest::newRow("en_GB") << QByteArray("en_GB") << dec << "14/12/2026 17:05:31";
    QTest::newRow("en_GB 2031") << QByteArray("en_GB") << jan << "05/01/2031 00:00:01";
    QTest::newRow("en_US") << QByteArray("en_US") << dec << "12/14/2026 5:05:31 PM";
    QTest::newRow("en_US 2031") << QByteArray("en_US") << jan << "1/5/2031 12:00:01 AM";
    QTest::newRow("de_DE") << QByteArray("de_DE") << dec << "14.12.2026 17:05:31";
    QTest::newRow("de_DE 2031") << QByteArray("de_DE") << jan << "05.01.2031 00:00:01";
}

void TestValueText::dateTimeRoundTrip()
{
    QFETCH(QByteArray, locale);
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, text);
    UseLocale(locale);

    QCOMPARE(DateTimeToText(dateTime), text);
    QDateTime back;
    QVERIFY(TextToDateTime(text, &back));
    QCOMPARE(back, dateTime);
}

// Whatever odd short-date or long-time format a user's locale has (blanks in
// dates, zones in brackets, AM/PM in front, other digits), the program reads
// back what it wrote.
void TestValueText::roundTripInEveryLocale()
{
    // Three wildcards match every locale Qt has data for. C is put in front explicitly so that it
    // is covered in any case.
    QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                      QLocale::AnyTerritory);
    locales.prepend(QLocale::c());
    // Each value carries a trap: 2031 could come back as 1931 and 5 January as 1 May, 17:05:31
    // needs its PM in 12-hour formats, and 29 February with 12:00:59 tests a leap day together
    // with the noon hour.
    const QList<QDateTime> values{
        QDateTime(QDate(2031, 1, 5), QTime(0, 0, 0)),
        QDateTime(QDate(2026, 12, 14), QTime(17, 5, 31)),
        QDateTime(QDate(2000, 2, 29), QTime(12, 0, 59)),
    };
    for (const QLocale &locale : std::as_const(locales)) {
        SetDocLocale(locale);
        for (const QDateTime &value : values) {
            // Names the locale and the written text in the QVERIFY2 messages, as there is no table
            // row to tell which of the many locales failed.
            const QString context = locale.name() + QLatin1Char(' ') + DateTimeToText(value);
            QDate date;
            QVERIFY2(TextToDate(DateToText(value.date()), &date), qPrintable(context));
            QCOMPARE(date, value.date());
            QTime time;
            QVERIFY2(TextToTime(TimeToText(value.time()), &time), qPrintable(context));
            QCOMPARE(time, value.time());
            QDateTime dateTime;
            QVERIFY2(TextToDateTime(DateTimeToText(value), &dateTime), qPrintable(context));
            QCOMPARE(dateTime, value);
            // Starts false so that only the reader can make it true. The number brings in the
            // locale's minus sign and decimal separator, and has four whole digits, enough for a
            // group separator to show up if one were written.
            bool ok = false;
            QCOMPARE(TextToFloat(FloatToText(-1234.5), &ok), -1234.5);
            QVERIFY2(ok, qPrintable(context));
        }
    }
}

// The locale's own order of day and month is preferred, and the other order is taken only when the
// first gives no date. Two-digit years land in a window that makes 26 and 31 mean 2026 and 2031,
// and 99 mean 1999.
void TestValueText::readDateTolerantly_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");

    const QDate dec14(2026, 12, 14);
    const QDate jan5(2031, 1, 5);
    QTest::newRow("en_GB two-digit year") << QByteArray("en_GB") << "14/12/26" << dec14;
    QTest::newRow("en_GB 31 is 2031") << QByteArray("en_GB") << "5/1/31" << jan5;
    QTest::newRow("en_GB 99 is 1999") << QByteArray("en_GB") << "1/5/99" << QDate(1999, 5, 1);
    // Day first would need a month 31, so the text is read as month 12, day 31.
    QTest::newRow("en_GB month first when day first cannot be")
        << QByteArray("en_GB") << "12/31/2026" << QDate(2026, 12, 31);
    QTest::newRow("en_GB ISO") << QByteArray("en_GB") << "2026-12-14" << dec14;
    QTest::newRow("en_GB year first with slashes") << QByteArray("en_GB") << "2026/12/14" << dec14;
    QTest::newRow("en_GB German order") << QByteArray("en_GB") << "14.12.2026" << dec14;
    QTest::newRow("en_GB blanks around") << QByteArray("en_GB") << "  14/12/2026 " << dec14;
    QTest::newRow("en_GB long date") << QByteArray("en_GB") << "Monday, 14 December 2026"
                                     << dec14;
    // A time after the date is accepted and ignored here, while TypedTextToDate refuses the same
    // text.
    QTest::newRow("en_GB date of a date-time") << QByteArray("en_GB") << "14/12/2026 17:05:31"
                                               << dec14;
    QTest::newRow("en_US own two-digit year") << QByteArray("en_US") << "1/5/31" << jan5;
    QTest::newRow("en_US day first when month first cannot be")
        << QByteArray("en_US") << "14/12/2026" << dec14;
    QTest::newRow("en_US date of a date-time") << QByteArray("en_US") << "12/14/2026 5:05:31 PM"
                                               << dec14;
    QTest::newRow("de_DE own two-digit year") << QByteArray("de_DE") << "05.01.31" << jan5;
    QTest::newRow("de_DE single digits") << QByteArray("de_DE") << "5.1.2031" << jan5;
    QTest::newRow("de_DE British text") << QByteArray("de_DE") << "14/12/2026" << dec14;
    QTest::newRow("de_DE ISO") << QByteArray("de_DE") << "2031-01-05" << jan5;
}

void TestValueText::readDateTolerantly()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    UseLocale(locale);

    QDate date;
    QVERIFY(TextToDate(text, &date));
    QCOMPARE(date, expected);
}

// Both clocks are read in either kind of locale: an AM or PM marker decides, not the locale.
// Missing seconds count as 0.
void TestValueText::readTimeTolerantly_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("en_GB without seconds") << QByteArray("en_GB") << "17:05" << QTime(17, 5);
    QTest::newRow("en_GB one-digit hour") << QByteArray("en_GB") << "9:05:07" << QTime(9, 5, 7);
    // 5 PM becomes 5 + 12 = 17, although en_GB itself writes 24-hour times.
    QTest::newRow("en_GB 12-hour") << QByteArray("en_GB") << "5:05:31 PM" << QTime(17, 5, 31);
    QTest::newRow("en_GB 12-hour, lower case, no blank")
        << QByteArray("en_GB") << "5:05pm" << QTime(17, 5);
    // 12 AM is hour 0, so adding nothing to the 12 would wrongly give noon; in the next row 12 PM
    // stays 12.
    QTest::newRow("en_GB midnight in 12-hour") << QByteArray("en_GB") << "12:00 AM" << QTime(0, 0);
    QTest::newRow("en_GB noon in 12-hour") << QByteArray("en_GB") << "12:30 PM" << QTime(12, 30);
    // The fraction is kept as milliseconds: ".250" gives 250.
    QTest::newRow("en_GB ISO with fraction") << QByteArray("en_GB") << "17:05:31.250"
                                             << QTime(17, 5, 31, 250);
    QTest::newRow("en_GB time of a date-time") << QByteArray("en_GB") << "14/12/2026 17:05:31"
                                               << QTime(17, 5, 31);
    QTest::newRow("en_US 24-hour") << QByteArray("en_US") << "17:05:31" << QTime(17, 5, 31);
    QTest::newRow("en_US without seconds") << QByteArray("en_US") << "5:05 PM" << QTime(17, 5);
    QTest::newRow("de_DE without seconds") << QByteArray("de_DE") << "17:05" << QTime(17, 5);
    QTest::newRow("de_DE dots") << QByteArray("de_DE") << "17.05.31" << QTime(17, 5, 31);
}

void TestValueText::readTimeTolerantly()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QTime, expected);
    UseLocale(locale);

    QTime time;
    QVERIFY(TextToTime(text, &time));
    QCOMPARE(time, expected);
}

// Mixes date and time styles that need not belong to the same locale, so the two halves have to be
// recognised independently.
void TestValueText::readDateTimeTolerantly_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime dec(QDate(2026, 12, 14), QTime(17, 5, 31));
    const QDateTime decNoSeconds(QDate(2026, 12, 14), QTime(17, 5));
    QTest::newRow("en_GB without seconds") << QByteArray("en_GB") << "14/12/2026 17:05"
                                           << decNoSeconds;
    // 14 cannot be a month, so the date falls back to month first, and the PM marker turns 5 into
    // 17.
    QTest::newRow("en_GB American text") << QByteArray("en_GB") << "12/14/2026 5:05:31 PM" << dec;
    QTest::newRow("en_GB ISO with T") << QByteArray("en_GB") << "2026-12-14T17:05:31" << dec;
    QTest::newRow("en_GB ISO with blank") << QByteArray("en_GB") << "2026-12-14 17:05:31" << dec;
    QTest::newRow("en_GB two blanks") << QByteArray("en_GB") << "14/12/2026  17:05:31" << dec;
    // A date without a time is a complete date-time at 00:00, not an error.
    QTest::newRow("en_GB date alone is midnight")
        << QByteArray("en_GB") << "14/12/2026" << QDateTime(QDate(2026, 12, 14), QTime(0, 0));
    QTest::newRow("en_GB two-digit year 31")
        << QByteArray("en_GB") << "05/01/31 09:00:00"
        << QDateTime(QDate(2031, 1, 5), QTime(9, 0));
    QTest::newRow("en_US British text") << QByteArray("en_US") << "14/12/2026 17:05:31" << dec;
    QTest::newRow("en_US own two-digit year") << QByteArray("en_US") << "12/14/26 5:05 PM"
                                              << decNoSeconds;
    QTest::newRow("de_DE two-digit year") << QByteArray("de_DE") << "14.12.26 17:05:31" << dec;
    QTest::newRow("de_DE British text") << QByteArray("de_DE") << "14/12/2026 17:05:31" << dec;
}

void TestValueText::readDateTimeTolerantly()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    UseLocale(locale);

    QDateTime dateTime;
    QVERIFY(TextToDateTime(text, &dateTime));
    QCOMPARE(dateTime, expected);
}

// Text that fits two dates is refused, and both candidates are returned in the readings. In the
// other rows, accepted or refused, the readings come back empty.
void TestValueText::typedDateIsOneDateOneWay_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: refused
    QTest::addColumn<QList<QDate>>("readings");

    // The two meanings of 05/06/2026. Both numbers are at most 12, so nothing in the text itself
    // settles the order.
    const QDate jun5(2026, 6, 5), may6(2026, 5, 6);
    const QList<QDate> none;
    QTest::newRow("en_GB says day first") << QByteArray("en_GB") << "05/06/2026" << jun5 << none;
    QTest::newRow("en_US says month first") << QByteArray("en_US") << "05/06/2026" << may6 << none;
    // German dates use dots, so slashes do not tell which order was meant. Both readings are
    // returned, day first in front; with dots, as in "05.06.2026" below, the locale's order holds.
    QTest::newRow("de_DE slashes, two ways") << QByteArray("de_DE") << "05/06/2026" << QDate()
                                             << QList<QDate>{jun5, may6};
    QTest::newRow("C two-digit year, two ways") << QByteArray("C") << "5/6/26" << QDate() << QList<QDate>{jun5, may6};
    // 13 cannot be a month, which leaves one reading and no doubt.
    QTest::newRow("de_DE only day first") << QByteArray("de_DE") << "13/06/2026" << QDate(2026, 6, 13) << none;
    // Swapping 5 and 5 gives the same date, so it counts as one reading and is accepted.
    QTest::newRow("de_DE either way the same") << QByteArray("de_DE") << "05/05/2026" << QDate(2026, 5, 5) << none;
    QTest::newRow("de_DE own order") << QByteArray("de_DE") << "05.06.2026" << jun5 << none;
    QTest::newRow("C year first") << QByteArray("C") << "2026/05/06" << may6 << none;
    QTest::newRow("ISO with blanks around") << QByteArray("de_DE") << " 2026-06-05 " << jun5 << none;
    // A valid date at the start is not enough: anything left over after it refuses the text.
    QTest::newRow("ISO and more") << QByteArray("en_GB") << "2026-01-01junk" << QDate() << none;
    QTest::newRow("short date and more") << QByteArray("en_GB") << "01/01/2026x" << QDate() << none;
    QTest::newRow("date and time") << QByteArray("en_GB") << "14/12/2026 17:05:31" << QDate() << none;
    // February has no day 31, and the swapped order would need a month 31, so there is no reading
    // to offer.
    QTest::newRow("no day") << QByteArray("en_GB") << "31/02/2026" << QDate() << none;
}

// A date typed where nothing checks it afterwards: all of the text is the
// date, and day and month never silently swap.
void TestValueText::typedDateIsOneDateOneWay()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QFETCH(QList<QDate>, readings);
    UseLocale(locale);

    // The date starts invalid, which is also what a refusal must leave. The list starts with an
    // unrelated date to show that the call replaces old contents, also when it has no readings to
    // report.
    QDate date;
    QList<QDate> found{QDate(1990, 1, 1)};
    // The return value has to agree with the validity of the expected date, so one table serves
    // accepted and refused texts.
    QCOMPARE(TypedTextToDate(text, &date, &found), expected.isValid());
    QCOMPARE(date, expected);
    QCOMPARE(found, readings);
}

// A text belongs here only if the date, time and date-time readers all refuse it. "17:05" alone
// would not fit, since the time reader accepts it.
void TestValueText::unreadableTextIsRefused_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");

    for (const char *locale : {"en_GB", "de_DE"}) {
        // Several texts are nearly right: 2027 is no leap year, 14/13 has no possible month in
        // either order, and "14/12/2026 25:00:00" holds a good date that must still be refused
        // because of what follows it.
        for (const char *text :
             {"", "   ", "hello", "32/12/2026", "31/02/2026", "29/02/2027", "14/13/2026",
              "1/2/3/4", "25:00", "12:60", "13:00 PM", "14/12/2026 25:00:00",
              "14/12/2026 junk", "2026-12-14T99:00", "::", "12", "1e5", "17:05 14/12/2026x"}) {
            // The row name is built from locale and text, so the same text has a distinct name
            // under each locale.
            QTest::addRow("%s \"%s\"", locale, text) << QByteArray(locale) << QString::fromLatin1(text);
        }
    }
}

void TestValueText::unreadableTextIsRefused()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    UseLocale(locale);

    // Recognisable values put in beforehand: a refusing reader must leave its output as it was, so
    // callers can keep a default there.
    const QDate keepDate(1990, 1, 1);
    const QTime keepTime(1, 2, 3);
    const QDateTime keepDateTime(keepDate, keepTime);
    QDate date = keepDate;
    QTime time = keepTime;
    QDateTime dateTime = keepDateTime;
    QVERIFY(!TextToDate(text, &date));
    QVERIFY(!TextToTime(text, &time));
    QVERIFY(!TextToDateTime(text, &dateTime));
    QCOMPARE(date, keepDate);
    QCOMPARE(time, keepTime);
    QCOMPARE(dateTime, keepDateTime);
}

// Numbers are written with at most 15 significant digits, no trailing zeros and no group
// separators, with an exponent when very large or small. The locale changes only the decimal
// separator in these rows.
void TestValueText::floatToText_data()
{
    AddLocaleColumn();
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("en_GB tenth") << QByteArray("en_GB") << 0.1 << "0.1";
    QTest::newRow("en_GB no group separator") << QByteArray("en_GB") << 1234567.5 << "1234567.5";
    QTest::newRow("en_GB whole number") << QByteArray("en_GB") << 100.0 << "100";
    // The sum of these doubles is slightly above 0.3, which would show at 17 digits; rounding to
    // 15 gives "0.3".
    QTest::newRow("en_GB at most 15 digits") << QByteArray("en_GB") << 0.1 + 0.2 << "0.3";
    QTest::newRow("en_GB third") << QByteArray("en_GB") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("en_GB negative") << QByteArray("en_GB") << -2.5 << "-2.5";
    QTest::newRow("en_GB large") << QByteArray("en_GB") << 1e20 << "1e+20";
    QTest::newRow("en_GB small") << QByteArray("en_GB") << 1e-7 << "1e-07";
    QTest::newRow("de_DE comma") << QByteArray("de_DE") << 1234.5 << "1234,5";
    QTest::newRow("de_DE tenth") << QByteArray("de_DE") << 0.1 << "0,1";
    QTest::newRow("de_DE large") << QByteArray("de_DE") << 1.5e20 << "1,5e+20";
    // Group separators would make the text unreadable later, as TextToFloat refuses grouped
    // numbers.
    QTest::newRow("de_DE no group separator") << QByteArray("de_DE") << 1234567.0 << "1234567";
}

void TestValueText::floatToText()
{
    QFETCH(QByteArray, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    UseLocale(locale);

    QCOMPARE(FloatToText(value), text);
    bool ok = false;
    QCOMPARE(TextToFloat(text, &ok), QString(text).replace(',', '.').toDouble());
    QVERIFY(ok);
}

// A point is read as the decimal separator in de_DE too, beside its own comma, but a comma is
// refused in en_GB. Grouped numbers are refused rather than guessed at, and a refusal gives 0.0.
void TestValueText::textToFloat_data()
{
    AddLocaleColumn();
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::newRow("de_DE English text") << QByteArray("de_DE") << "1.5" << true << 1.5;
    QTest::newRow("de_DE own text") << QByteArray("de_DE") << "1,5" << true << 1.5;
    QTest::newRow("de_DE blanks") << QByteArray("de_DE") << " 2,25 " << true << 2.25;
    QTest::newRow("de_DE grouped") << QByteArray("de_DE") << "1.234,5" << false << 0.0;
    QTest::newRow("en_GB own text") << QByteArray("en_GB") << "1.5" << true << 1.5;
    QTest::newRow("en_GB negative") << QByteArray("en_GB") << "-0.25" << true << -0.25;
    QTest::newRow("en_GB exponent") << QByteArray("en_GB") << "1E+20" << true << 1e20;
    QTest::newRow("en_GB comma is no decimal") << QByteArray("en_GB") << "1,5" << false << 0.0;
    QTest::newRow("en_GB grouped") << QByteArray("en_GB") << "1,234.5" << false << 0.0;
    QTest::newRow("en_US word") << QByteArray("en_US") << "one" << false << 0.0;
    QTest::newRow("en_US empty") << QByteArray("en_US") << "" << false << 0.0;
}

void TestValueText::textToFloat()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    UseLocale(locale);

    // Starts as the opposite of the expected flag, so the test passes only if TextToFloat sets it,
    // for success and for failure alike.
    bool good = !ok;
    QCOMPARE(TextToFloat(text, &good), value);
    QCOMPARE(good, ok);
}

// No locale column: these texts are read the same way whatever locale an earlier test left set. In
// the numeric rows the default is the opposite of the expected result, so returning the default
// cannot pass for reading the number.
void TestValueText::booleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << "1" << false << true;
    QTest::newRow("false") << "0" << true << false;
    QTest::newRow("other non-zero") << "2" << false << true;
    QTest::newRow("negative") << "-1" << false << true;
    // Hexadecimal 1A is 26, not zero, hence true.
    QTest::newRow("hexadecimal $") << "$1A" << false << true;
    QTest::newRow("hexadecimal 0x zero") << "0x0" << true << false;
    // Words are not interpreted, not even "True": the default decides, here false.
    QTest::newRow("word gives default") << "True" << false << false;
    QTest::newRow("word gives default, true") << "no" << true << true;
    QTest::newRow("empty gives default") << "" << true << true;
}

void TestValueText::booleans()
{
    QFETCH(QString, text);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    QCOMPARE(TextToBool(text, def), expected);
    // Only these two texts can be compared with the written form. "2" or "$1A" also read as true,
    // but a bool no longer knows which text it came from.
    if (text == QLatin1String("1") || text == QLatin1String("0"))
        QCOMPARE(BoolToText(expected), text);
}

// Runs the tests with a core application only, so no display is needed. The moc output is included
// below because a Q_OBJECT class defined in a .cpp file needs its generated code compiled where
// the class is visible.
QTEST_GUILESS_MAIN(TestValueText)
#include "tst_ValueText.moc"
