// How values other than plain text are written into documents and read back.
//
// Dates and times follow the user's regional format, as they always have in
// these files: date text is the short date with a four-digit year, time text
// the long time without a time zone, date-time text the two joined by a blank
// (on a United Kingdom system 14/12/2026 17:05:31). Readers are tolerant: the
// current locale's formats first, then the common short-date orders, two-digit
// years, times with or without seconds, 12-hour forms and ISO 8601, so a
// document written by someone with other settings still opens.
//
// The formats are worked out once per locale and kept; call from the thread
// that runs the program.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

// The locale that dates, times and decimal numbers are written and read with;
// the system's locale unless SetDocLocale chose another.
QLocale DocLocale();
void SetDocLocale(const QLocale &locale);

// The formats (QLocale format strings) that date text and time text are
// written with, e.g. for a date field's display format.
QString DocDateFormat();
QString DocTimeFormat();

// Booleans: "1" and "0". A reader takes any integer (decimal, or hexadecimal
// after "$" or "0x") and gives true for non-zero; other text gives def.
QString BoolToText(bool value);
bool TextToBool(const QString &text, bool def);

// Decimal numbers: the shortest general form with at most 15 significant
// digits, the locale's decimal separator and no group separators ("0.1",
// "1234.5"; "1234,5" in German). The reader tries the locale, then the C
// locale, so "1.5" also reads as 1.5 under a German locale. Text that is no
// number gives 0 and *ok false.
QString FloatToText(double value);
double TextToFloat(const QString &text, bool *ok = nullptr);

// Date text, date-time text and time text. Invalid values give empty text.
QString DateToText(const QDate &date);
QString DateTimeToText(const QDateTime &dateTime);
QString TimeToText(const QTime &time);

// Tolerant readers: true and *out set when the text reads as a value, false
// and *out untouched otherwise. Two-digit years fall into the hundred years
// around the current year (31 reads as 2031). TextToDate also takes a
// date-time text and keeps its date; TextToDateTime also takes a date alone
// (at midnight); TextToTime also takes a date-time text and keeps its time.
bool TextToDate(const QString &text, QDate *out);
bool TextToDateTime(const QString &text, QDateTime *out);
bool TextToTime(const QString &text, QTime *out);
// A date typed by the user where nothing else may follow it: see
// TDateReader::ReadTypedDate (a slashed date that reads two ways is
// refused unless the locale's short date says which, with both readings).
bool TypedTextToDate(const QString &text, QDate *out, QList<QDate> *readings = nullptr);
