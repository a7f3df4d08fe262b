// Reading date, time and date-time text tolerantly, whoever wrote it: the
// forms this program writes and the locale's own first, then the common
// short-date orders (d/M/yyyy, M/d/yyyy, yyyy-M-d, d.M.yyyy), two-digit
// years, times with or without seconds, 12-hour forms and month names.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <memory>

// A locale's date format with its year written in four digits ("yy" and
// "y" become "yyyy"), and a time format without its time zone: the forms
// date text and time text are written in, which read back the same.
QString WithFourDigitYear(const QString &format);
QString WithoutTimeZone(const QString &format);

class TDateReader
{
public:
    // dateFormat and timeFormat: the forms date text and time text are
    // written in under locale; they are tried first.
    TDateReader(const QLocale &locale, const QString &dateFormat, const QString &timeFormat);
    ~TDateReader();
    TDateReader(const TDateReader &) = delete;
    TDateReader &operator=(const TDateReader &) = delete;

    // True and *out set when the text reads as a value, false and *out
    // untouched otherwise. Two-digit years fall into the hundred years
    // around the current year (31 reads as 2031). ReadDate also takes a
    // date-time text and keeps its date; ReadDateTime also takes a date
    // alone (at midnight); ReadTime also takes a date-time text and keeps
    // its time.
    bool ReadDate(const QString &text, QDate *out) const;
    // A date someone types (on a command line): the whole text is one date,
    // nothing after it, no time. A slashed date whose day and month may be
    // either way round (05/06/2026) reads only when the locale's own short
    // date reads it; otherwise false, with the two readings in *readings
    // (day first, then month first). Blanks around the text are ignored.
    bool ReadTypedDate(const QString &text, QDate *out, QList<QDate> *readings = nullptr) const;
    bool ReadTime(const QString &text, QTime *out) const;
    bool ReadDateTime(const QString &text, QDateTime *out) const;

private:
    struct TData;
    std::unique_ptr<TData> D;
};
