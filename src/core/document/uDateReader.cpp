/*
 * Turns text in many date and time forms into QDate, QTime and QDateTime values. CompilePattern
 * takes a format string apart into tokens once; ReadFields walks a text along them into TFields,
 * and FieldsToDate and FieldsToTime check those numbers and build the value. Formats with fields
 * the token reader does not know go to Qt's own parser. Patterns are tried in a fixed order, the
 * locale's first, and the first that reads the whole text wins, so the order settles how an
 * ambiguous text is read. BuildReaderFormats prepares all this when a TDateReader is made, and its
 * reading methods share the result.
 */
#include "document/uDateReader.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

// ---------------------------------------------------------------------------
// Format strings
// ---------------------------------------------------------------------------

// Calls fn(index, inQuotes) for every character of a QLocale format string,
// so that edits leave quoted literal text alone.
template <typename Fn>
void ForEachFormatChar(const QString &format, Fn fn)
{
    // The quote characters themselves are reported as quoted. A doubled quote flips the state
    // twice and so leaves it as it was.
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format.at(i) == QLatin1Char('\'')) {
            quoted = !quoted;
            fn(i, true);
        } else {
            fn(i, quoted);
        }
    }
}

// ---------------------------------------------------------------------------
// Reading with a format
// ---------------------------------------------------------------------------

enum class TField {
    Literal,
    Space,
    Day,
    DayName,
    Month,
    MonthName,
    Year,
    Hour,
    Minute,
    Second,
    Msec,
    AmPm,
    // One such token clears TPattern::Supported, and the whole format is then left to Qt's parser.
    Unsupported
};

struct TToken
{
    TField Field;
    QString Text; // the literal text of a Literal token
};

// A format string taken apart once, so that reading a value walks a short
// token list instead of building a parser each time.
struct TPattern
{
    QString Format;
    QList<TToken> Tokens;
    bool Supported = true;    // every token is one the reader below knows
    bool HasDate = false;
    bool HasTime = false;
    bool TwelveHour = false;  // "h" together with an AM/PM marker
    // Needed only when Qt's parser reads the text; ReadFields goes by the number of digits typed
    // instead.
    bool TwoDigitYear = false;
    QString Signature;        // equal for formats that read the same texts
};

// Walks the format once, making tokens of quoted text, runs of blanks, AM/PM markers, runs of one
// field letter and other characters. The flags and the signature are then derived from the
// finished list.
TPattern CompilePattern(const QString &format)
{
    TPattern p;
    p.Format = format;
    bool lowerHour = false;
    // Neighbouring pieces of literal text become one token, so the signature does not depend on
    // how a format splits its text into quotes.
    auto addLiteral = [&](const QString &text) {
        if (!p.Tokens.isEmpty() && p.Tokens.last().Field == TField::Literal)
            p.Tokens.last().Text += text;
        else
            p.Tokens.append({TField::Literal, text});
    };
    auto add = [&](TField field) { p.Tokens.append({field, QString()}); };

    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Outside quotes a doubled quote is one apostrophe. The loop below treats one inside
            // quotes the same way, so "'o''clock'" yields the text o'clock.
            if (i + 1 < n && format.at(i + 1) == QLatin1Char('\'')) {
                addLiteral(QStringLiteral("'"));
                i += 2;
                continue;
            }
            QString literal;
            ++i;
            while (i < n) {
                if (format.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && format.at(i + 1) == QLatin1Char('\'')) {
                        literal += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    break;
                }
                literal += format.at(i++);
            }
            // An unclosed quote takes the rest of the format as literal text; i then ends up past
            // n, which the outer loop's test still stops.
            ++i; // closing quote
            if (!literal.isEmpty())
                addLiteral(literal);
            continue;
        }
        if (c.isSpace()) {
            // A whole run gives one Space token, which ReadFields matches with any number of
            // blanks, none included.
            while (i < n && format.at(i).isSpace())
                ++i;
            if (p.Tokens.isEmpty() || p.Tokens.last().Field != TField::Space)
                add(TField::Space);
            continue;
        }
        // Tested before the field letters because "a" is not among them and would otherwise end up
        // as literal text.
        if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            ++i;
            if (i < n && (format.at(i) == QLatin1Char('p') || format.at(i) == QLatin1Char('P')))
                ++i;
            add(TField::AmPm);
            p.HasTime = true;
            continue;
        }
        static const QString FieldLetters = QStringLiteral("dMyhHmszt");
        // The "t" is in the list so that it becomes an Unsupported token and not a literal letter
        // the text would have to contain.
        if (!FieldLetters.contains(c)) {
            addLiteral(QString(c));
            ++i;
            continue;
        }
        // The length of the run picks the meaning: "d" and "dd" are a day number, "ddd" and "dddd"
        // a day name, and a longer run is unsupported.
        qsizetype run = 1;
        while (i + run < n && format.at(i + run) == c)
            ++run;
        i += run;
        TField field = TField::Unsupported;
        switch (c.unicode()) {
        case u'd':
            field = run <= 2 ? TField::Day : run <= 4 ? TField::DayName : TField::Unsupported;
            break;
        case u'M':
            field = run <= 2 ? TField::Month : run <= 4 ? TField::MonthName : TField::Unsupported;
            break;
        case u'y':
            field = (run == 2 || run == 4) ? TField::Year : TField::Unsupported;
            p.TwoDigitYear = p.TwoDigitYear || run == 2;
            break;
        case u'h':
            // An AM/PM marker may still follow, so only the letter is noted here and TwelveHour is
            // settled once all tokens are known.
            lowerHour = true;
            [[fallthrough]];
        case u'H':
            field = run <= 2 ? TField::Hour : TField::Unsupported;
            break;
        case u'm':
            field = run <= 2 ? TField::Minute : TField::Unsupported;
            break;
        case u's':
            field = run <= 2 ? TField::Second : TField::Unsupported;
            break;
        case u'z':
            field = (run == 1 || run == 3) ? TField::Msec : TField::Unsupported;
            break;
        default: // 't' and anything else Qt knows that this reader does not
            break;
        }
        add(field);
    }

    for (const TToken &t : std::as_const(p.Tokens)) {
        switch (t.Field) {
        case TField::Day:
        case TField::DayName:
        case TField::Month:
        case TField::MonthName:
        case TField::Year:
            p.HasDate = true;
            break;
        case TField::Hour:
        case TField::Minute:
        case TField::Second:
        case TField::Msec:
        case TField::AmPm:
            p.HasTime = true;
            break;
        case TField::Unsupported:
            p.Supported = false;
            break;
        default:
            break;
        }
        // Field widths are left out, so "dd/MM/yyyy" and "d/M/yyyy" get the same signature: day,
        // "/", month, "/", year. The null character after a literal parts its text from the letter
        // of the next field.
        p.Signature += QChar(u'A' + char16_t(t.Field));
        if (t.Field == TField::Literal)
            p.Signature += t.Text.toLower() + QChar(0);
    }
    bool hasAmPm = false;
    for (const TToken &t : std::as_const(p.Tokens))
        hasAmPm = hasAmPm || t.Field == TField::AmPm;
    p.TwelveHour = lowerHour && hasAmPm;
    return p;
}

// What ReadFields takes from one text, not yet checked against calendar or clock. A value of -1
// marks a field that was not given; seconds and milliseconds start at 0 so that "10:30" is already
// a complete time.
struct TFields
{
    int Year = -1;
    int Month = -1;
    int Day = -1;
    int Hour = -1;
    int Minute = -1;
    int Second = 0;
    int Msec = 0;
    int Pm = -1; // 0 am, 1 pm, -1 not given
    // The year was typed with one or two digits and still has to go through WindowYear.
    bool ShortYear = false;
};

// What the reader knows of a locale: the forms it tries, in order, and the
// names of months, days and the halves of the day.
struct TValueFormats
{
    QLocale Locale;
    QString DateFormat;       // written date text
    QString TimeFormat;       // written time text
    QString OwnDateFormat;    // the locale's short date as it comes
    // Date format, a blank and time format as one pattern, which ReadDateTimeIn tries before
    // anything else.
    TPattern DateTimeWrite;
    QList<TPattern> DatePatterns;
    qsizetype LocalePatterns = 0; // the first ones of DatePatterns: the locale's own
    // Held apart from DatePatterns so that ReadTypedDate can test both orders even when AddPattern
    // left one out as already known.
    TPattern DayFirst;            // d/M/yyyy
    TPattern MonthFirst;          // M/d/yyyy
    QList<TPattern> TimePatterns;
    QList<QPair<QString, int>> MonthNames; // lower-cased name, month
    QStringList DayNames;                  // lower-cased
    QList<QPair<QString, int>> AmPmTexts;  // lower-cased text, 0 am / 1 pm
    // Mutable because WindowYear fills it through a const reference; once set, it stays for the
    // life of the record.
    mutable int WindowStart = 0;           // first year of the two-digit window, 0 until needed
};

// Appends the compiled format unless it is empty or an earlier one has the same signature. The
// earlier one keeps its place: after a locale's "dd/MM/yyyy" the common "d/M/yyyy" is not added,
// so such a text counts as read by the locale.
void AddPattern(QList<TPattern> &list, const QString &format)
{
    if (format.isEmpty())
        return;
    TPattern p = CompilePattern(format);
    for (const TPattern &known : std::as_const(list))
        if (known.Signature == p.Signature)
            return;
    list.append(std::move(p));
}

void AddLowerUnique(QStringList &list, const QString &text)
{
    const QString lower = text.toLower();
    if (!lower.isEmpty() && !list.contains(lower))
        list.append(lower);
}

// Expects a fresh record, since the lists are only appended to. The order of the AddPattern calls
// is the order in which the forms are tried.
void BuildReaderFormats(TValueFormats *f, const QLocale &locale, const QString &dateFormat, const QString &timeFormat)
{
    f->Locale = locale;
    f->OwnDateFormat = locale.dateFormat(QLocale::ShortFormat);
    f->DateFormat = dateFormat;
    f->TimeFormat = timeFormat;
    f->DateTimeWrite = CompilePattern(dateFormat + QLatin1Char(' ') + timeFormat);

    // The locale's own forms first, then the orders people commonly write.
    AddPattern(f->DatePatterns, f->DateFormat);
    AddPattern(f->DatePatterns, f->OwnDateFormat);
    AddPattern(f->DatePatterns, locale.dateFormat(QLocale::LongFormat));
    // Has to be taken between the locale's forms and the common ones: ReadDateIn compares a
    // pattern's index with it to tell which kind read the text.
    f->LocalePatterns = f->DatePatterns.size();
    // Day first stands before month first. Where the locale's own forms read neither, 3/4/2026
    // becomes 3 April, while 3/14/2026 has no month 14 in the first order and falls to the second,
    // 14 March.
    for (const char *common : {"d/M/yyyy", "M/d/yyyy", "yyyy-M-d", "d.M.yyyy", "yyyy/M/d"})
        AddPattern(f->DatePatterns, QLatin1String(common));
    f->DayFirst = CompilePattern(QStringLiteral("d/M/yyyy"));
    f->MonthFirst = CompilePattern(QStringLiteral("M/d/yyyy"));

    AddPattern(f->TimePatterns, timeFormat);
    // With its zone letter left in, this format would be unsupported and go to Qt's parser.
    AddPattern(f->TimePatterns, WithoutTimeZone(locale.timeFormat(QLocale::ShortFormat)));
    // A short form cannot cut a longer text short, because ReadFields wants the whole text used
    // up: "H:mm" refuses 10:30:15.
    for (const char *common :
         {"H:mm:ss", "H:mm", "h:mm:ss AP", "h:mm AP", "H:mm:ss.zzz", "H.mm.ss", "H.mm"})
        AddPattern(f->TimePatterns, QLatin1String(common));

    for (int m = 1; m <= 12; ++m) {
        QStringList names;
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            // Some languages write a month differently on its own and inside a date, so both forms
            // are taken, and the C locale adds the English names. Duplicates are dropped within
            // one month only, so each name stays tied to its number.
            AddLowerUnique(names, locale.monthName(m, type));
            AddLowerUnique(names, locale.standaloneMonthName(m, type));
            AddLowerUnique(names, QLocale::c().monthName(m, type));
        }
        for (const QString &name : std::as_const(names))
            f->MonthNames.append({name, m});
    }
    for (int d = 1; d <= 7; ++d) {
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            AddLowerUnique(f->DayNames, locale.dayName(d, type));
            AddLowerUnique(f->DayNames, locale.standaloneDayName(d, type));
            AddLowerUnique(f->DayNames, QLocale::c().dayName(d, type));
        }
    }
    // The same text may be entered twice, as "am" is for an English locale; MatchLongest then
    // takes the first, and both carry the same value.
    for (const QString &am : {locale.amText(), QStringLiteral("AM"), QStringLiteral("a.m.")})
        if (!am.isEmpty())
            f->AmPmTexts.append({am.toLower(), 0});
    for (const QString &pm : {locale.pmText(), QStringLiteral("PM"), QStringLiteral("p.m.")})
        if (!pm.isEmpty())
            f->AmPmTexts.append({pm.toLower(), 1});
}


// Maps a year written with one or two digits into the hundred years around
// the current one, so 31 is 2031 and 80 is 1980 (seen from the 2020s).
int WindowYear(const TValueFormats &f, int shortYear)
{
    if (f.WindowStart == 0)
        f.WindowStart = QDate::currentDate().year() - 50;
    const int start = f.WindowStart;
    // C++ gives a negative remainder for a negative number, so 100 is added and the remainder
    // taken again to land in 0 to 99. In 2026 the window starts at 1976: for 31, -1945 % 100 is
    // -45, plus 100 is 55, which makes 2031. The ends of the window are 76, read as 1976, and 75,
    // read as 2075.
    return start + ((shortYear - start) % 100 + 100) % 100;
}

// Reads up to maxDigits digits (any script's decimal digits) at pos.
bool ReadNumber(const QString &text, qsizetype &pos, int maxDigits, int *value, int *digits)
{
    int v = 0;
    int count = 0;
    // Stopping at maxDigits leaves further digits to the next token, so "yyyyMMdd" reads 20261214
    // as 2026, 12 and 14. It also rules out overflow, as the calls here ask for four digits at
    // most.
    while (count < maxDigits && pos < text.size()) {
        // Some scripts have their digits outside the Basic Multilingual Plane.
        char32_t code = text.at(pos).unicode();
        qsizetype width = 1;
        if (text.at(pos).isHighSurrogate() && pos + 1 < text.size()
            && text.at(pos + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(pos), text.at(pos + 1));
            width = 2;
        }
        const int d = QChar::digitValue(code);
        if (d < 0)
            break;
        v = v * 10 + d;
        ++count;
        pos += width;
    }
    // Without a digit, pos is still where it was and *value is untouched.
    if (count == 0)
        return false;
    *value = v;
    if (digits)
        *digits = count;
    return true;
}

// Matches the longest of the (lower-cased) names at pos, case-insensitively.
template <typename T, typename Key>
int MatchLongest(const QString &text, qsizetype pos, const QList<T> &names, Key key)
{
    // The result is an index into names, or -1 when none fits. Length decides because one name can
    // begin another: taking "mar" for "March" would leave "ch" unread. Of equally long names the
    // first is kept.
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = key(names.at(i));
        if (name.size() > bestLength
            && QStringView(text).mid(pos).startsWith(name, Qt::CaseInsensitive)) {
            best = i;
            bestLength = name.size();
        }
    }
    return best;
}

// Matches the tokens from left to right without going back: the first one that does not fit fails
// the whole pattern. *out is written only at the end, so a failed try leaves no half-read fields
// to the caller.
bool ReadFields(const TValueFormats &f, const TPattern &p, const QString &text, TFields *out)
{
    TFields r;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    for (const TToken &t : p.Tokens) {
        switch (t.Field) {
        case TField::Space:
            while (pos < n && text.at(pos).isSpace())
                ++pos;
            break;
        case TField::Literal:
            if (!QStringView(text).mid(pos).startsWith(t.Text, Qt::CaseInsensitive))
                return false;
            pos += t.Text.size();
            break;
        case TField::Day:
            if (!ReadNumber(text, pos, 2, &r.Day, nullptr))
                return false;
            break;
        case TField::Month:
            if (!ReadNumber(text, pos, 2, &r.Month, nullptr))
                return false;
            break;
        case TField::Year: {
            int digits = 0;
            if (!ReadNumber(text, pos, 4, &r.Year, &digits))
                return false;
            // The digits typed decide, not the format: "yyyy" also takes 31, which WindowYear maps
            // later, while 0031 stays the year 31.
            r.ShortYear = digits <= 2;
            break;
        }
        case TField::Hour:
            if (!ReadNumber(text, pos, 2, &r.Hour, nullptr))
                return false;
            break;
        case TField::Minute:
            if (!ReadNumber(text, pos, 2, &r.Minute, nullptr))
                return false;
            break;
        case TField::Second:
            if (!ReadNumber(text, pos, 2, &r.Second, nullptr))
                return false;
            break;
        case TField::Msec: {
            int digits = 0;
            if (!ReadNumber(text, pos, 3, &r.Msec, &digits))
                return false;
            for (; digits < 3; ++digits) // a fraction of a second: ".5" is 500 ms
                r.Msec *= 10;
            break;
        }
        case TField::MonthName: {
            const int i = MatchLongest(text, pos, f.MonthNames,
                                       [](const QPair<QString, int> &e) -> const QString & {
                                           return e.first;
                                       });
            if (i < 0)
                return false;
            r.Month = f.MonthNames.at(i).second;
            pos += f.MonthNames.at(i).first.size();
            break;
        }
        // The weekday only has to be a known name; it is skipped and not compared with the date.
        case TField::DayName: {
            const int i = MatchLongest(text, pos, f.DayNames,
                                       [](const QString &e) -> const QString & { return e; });
            if (i < 0)
                return false;
            pos += f.DayNames.at(i).size();
            break;
        }
        case TField::AmPm: {
            const int i = MatchLongest(text, pos, f.AmPmTexts,
                                       [](const QPair<QString, int> &e) -> const QString & {
                                           return e.first;
                                       });
            if (i < 0)
                return false;
            r.Pm = f.AmPmTexts.at(i).second;
            pos += f.AmPmTexts.at(i).first.size();
            break;
        }
        case TField::Unsupported:
            return false;
        }
    }
    // Nothing but blanks may remain. This is what makes "H:mm" refuse "2:30 PM" and leaves that
    // text to a pattern with a marker.
    while (pos < n && text.at(pos).isSpace())
        ++pos;
    if (pos != n)
        return false;
    *out = r;
    return true;
}

// Fails when the year, month or day is missing or the calendar has no such day, as with 31
// February, so that the caller can go on to its next pattern.
bool FieldsToDate(const TValueFormats &f, const TFields &r, QDate *out)
{
    if (r.Year < 0 || r.Month < 1 || r.Day < 1)
        return false;
    const QDate date(r.ShortYear ? WindowYear(f, r.Year) : r.Year, r.Month, r.Day);
    if (!date.isValid())
        return false;
    *out = date;
    return true;
}

bool FieldsToTime(const TPattern &p, const TFields &r, QTime *out)
{
    if (r.Hour < 0 || r.Minute < 0)
        return false;
    int hour = r.Hour;
    // With a marker, hours up to 12 are moved to the 24-hour clock: 12 AM gives 12 % 12 = 0, 12 PM
    // gives 0 + 12 = 12 and 3 PM gives 15. An hour above 12 is refused by an "h" pattern but kept
    // as typed by an "H" pattern.
    if (r.Pm >= 0) {
        if (hour > 12) {
            if (p.TwelveHour)
                return false;
        } else {
            hour = hour % 12 + (r.Pm == 1 ? 12 : 0);
        }
    }
    const QTime time(hour, r.Minute, r.Second, r.Msec);
    if (!time.isValid())
        return false;
    *out = time;
    return true;
}

// Qt's own parser, for formats the reader above does not know (and for
// digits outside the Basic Multilingual Plane). Its two-digit years land in
// the 1900s; move them into the window.
QDate QtReadDate(const TValueFormats &f, const QString &text, const QString &format,
                 bool twoDigitYear)
{
    QDate date = f.Locale.toDate(text, format);
    if (date.isValid() && twoDigitYear && date.year() >= 1900 && date.year() <= 1999)
        date = QDate(WindowYear(f, date.year() - 1900), date.month(), date.day());
    return date;
}

// byLocale, when given, tells whether one of the locale's own forms read it.
bool ReadDateIn(const TValueFormats &f, const QString &text, QDate *out, bool *byLocale = nullptr)
{
    for (qsizetype i = 0; i < f.DatePatterns.size(); ++i) {
        const TPattern &p = f.DatePatterns[i];
        // A format with time fields would take in a time that this method has no way to hand back.
        if (p.HasTime)
            continue;
        bool read = false;
        if (p.Supported) {
            TFields r;
            read = ReadFields(f, p, text, &r) && FieldsToDate(f, r, out);
        } else {
            const QDate date = QtReadDate(f, text, p.Format, p.TwoDigitYear);
            if (date.isValid()) {
                *out = date;
                read = true;
            }
        }
        if (read) {
            if (byLocale)
                *byLocale = i < f.LocalePatterns;
            return true;
        }
    }
    // No pattern fitted, so Qt's parser gets the two short formats as a last try. A date read here
    // counts as one of the locale's own forms.
    QDate date = QtReadDate(f, text, f.DateFormat, false);
    if (!date.isValid() && f.OwnDateFormat != f.DateFormat)
        date = QtReadDate(f, text, f.OwnDateFormat, true);
    if (!date.isValid())
        return false;
    *out = date;
    if (byLocale)
        *byLocale = true;
    return true;
}

// Works like ReadDateIn: the token reader for supported patterns, QLocale::toTime for the others,
// and Qt once more with the written time format when none fits.
bool ReadTimeIn(const TValueFormats &f, const QString &text, QTime *out)
{
    for (const TPattern &p : f.TimePatterns) {
        if (p.HasDate)
            continue;
        if (p.Supported) {
            TFields r;
            if (ReadFields(f, p, text, &r) && FieldsToTime(p, r, out))
                return true;
        } else {
            const QTime time = f.Locale.toTime(text, p.Format);
            if (time.isValid()) {
                *out = time;
                return true;
            }
        }
    }
    const QTime time = f.Locale.toTime(text, f.TimeFormat);
    if (time.isValid()) {
        *out = time;
        return true;
    }
    return false;
}

// Reads a date-time text, or a date alone when allowDateOnly (then *hasTime
// is false and the time midnight).
bool ReadDateTimeIn(const TValueFormats &f, const QString &text, QDate *date, QTime *time,
                  bool *hasTime, bool allowDateOnly)
{
    if (text.isEmpty())
        return false;

    // The form this program writes.
    TFields r;
    // The date half may already be stored when the time half fails, so *date means something only
    // when the method returns true; the callers pass local variables.
    if (f.DateTimeWrite.Supported && ReadFields(f, f.DateTimeWrite, text, &r)
        && FieldsToDate(f, r, date) && FieldsToTime(f.DateTimeWrite, r, time)) {
        *hasTime = true;
        return true;
    }

    // ISO 8601 with "T" between date and time.
    if (text.size() >= 11 && text.at(0).isDigit()
        && text.indexOf(QLatin1Char('T'), 0, Qt::CaseInsensitive) > 0) {
        // A text that merely contains a "t", such as "14 Oct 2026", gives an invalid value here
        // and goes on to the split below.
        QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (iso.isValid()) {
            // A text with "Z" or an offset is converted to local time, which can move the date as
            // well as the hour.
            if (iso.timeSpec() != Qt::LocalTime)
                iso = iso.toLocalTime();
            *date = iso.date();
            *time = iso.time();
            *hasTime = true;
            return true;
        }
    }

    // A date part and a time part, split at a blank. A date may hold blanks
    // itself ("14 Dec 2026", "2026. 12. 14."), so each blank is tried in turn.
    for (qsizetype i = 1; i < text.size(); ++i) {
        // Only the first blank of a run is a place to split; the others go to the time part and
        // are trimmed off. "14 Dec 2026 10:30" fails after "14" and after "14 Dec" and is read
        // when split after "2026".
        if (!text.at(i).isSpace() || text.at(i - 1).isSpace())
            continue;
        QDate d;
        QTime t;
        if (ReadDateIn(f, text.left(i), &d) && ReadTimeIn(f, text.mid(i).trimmed(), &t)) {
            *date = d;
            *time = t;
            *hasTime = true;
            return true;
        }
    }

    // Tried last, so that a text with a time is never taken for a bare date while a split can
    // still read it.
    if (allowDateOnly) {
        QDate d;
        if (ReadDateIn(f, text, &d)) {
            *date = d;
            *time = QTime(0, 0);
            *hasTime = false;
            return true;
        }
    }
    return false;
}

} // namespace

// The short date format with a four-digit year: many locales write "yy",
// which would read 2031 back as 1931.
QString WithFourDigitYear(const QString &format)
{
    QString result;
    result.reserve(format.size() + 2);
    qsizetype run = 0;
    // Ends a run of "y": exactly two become four, other lengths stay, and an empty run adds
    // nothing. "dd/MM/yy" comes out as "dd/MM/yyyy".
    auto flush = [&]() {
        result.append(QString(run == 2 ? 4 : run, QLatin1Char('y')));
        run = 0;
    };
    ForEachFormatChar(format, [&](qsizetype i, bool quoted) {
        const QChar c = format.at(i);
        if (!quoted && c == QLatin1Char('y')) {
            ++run;
            return;
        }
        flush();
        result.append(c);
    });
    // A year at the very end of the format has no following character to end its run.
    flush();
    return result;
}

// The long time format without its time zone: a zone name or abbreviation
// reads back wrong for most zones, and the text never needs it.
QString WithoutTimeZone(const QString &format)
{
    QString result;
    result.reserve(format.size());
    ForEachFormatChar(format, [&](qsizetype i, bool quoted) {
        const QChar c = format.at(i);
        if (quoted || c != QLatin1Char('t'))
            result.append(c);
    });
    // Whatever framed the zone goes with it: "(t)", "[t]", ", t".
    result = result.simplified();
    // The blanks are folded by now, so an emptied pair of brackets holds one blank at most and
    // these four texts cover it.
    for (const char *empty : {"()", "[]", "( )", "[ ]"})
        result.remove(QLatin1String(empty));
    // Taking out the brackets can leave a blank behind a comma: "H:mm, (t)" is "H:mm, " at this
    // point and has to be trimmed before the comma is the last character.
    result = result.simplified();
    while (result.endsWith(QLatin1Char(',')))
        result.chop(1);
    while (result.startsWith(QLatin1Char(',')))
        result.remove(0, 1);
    return result.simplified();
}

// Lets TDateReader own a TValueFormats, a type local to this file, under a nested name.
struct TDateReader::TData : TValueFormats
{
};

TDateReader::TDateReader(const QLocale &locale, const QString &dateFormat, const QString &timeFormat)
    : D(std::make_unique<TData>())
{
    BuildReaderFormats(D.get(), locale, dateFormat, timeFormat);
}

// Defined here, where TData is complete, because the unique_ptr needs the full type to delete it.
TDateReader::~TDateReader() = default;

// Blanks around the text are ignored. What is not a plain date is tried as a date with a time, and
// the time is dropped. *out changes only on success.
bool TDateReader::ReadDate(const QString &text, QDate *out) const
{
    const TValueFormats &f = *D;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QDate date;
    if (ReadDateIn(f, t, &date)) {
        *out = date;
        return true;
    }
    QTime time;
    bool hasTime = false;
    if (ReadDateTimeIn(f, t, &date, &time, &hasTime, false)) {
        *out = date;
        return true;
    }
    return false;
}

// Stricter than ReadDate: it takes no time and does not guess between day and month. When it
// returns false, dates in readings mean that the text was ambiguous, and an empty list that it
// could not be read.
bool TDateReader::ReadTypedDate(const QString &text, QDate *out, QList<QDate> *readings) const
{
    const TValueFormats &f = *D;
    if (readings)
        readings->clear();
    const QString t = text.trimmed();
    QDate date;
    bool byLocale = false;
    if (t.isEmpty() || !ReadDateIn(f, t, &date, &byLocale))
        return false;
    if (!byLocale) {
        // Read by one of the common orders, which the locale does not
        // choose between: a day and month that may swap are refused.
        QList<QDate> both;
        // 3/4/2026 gives 3 April and 4 March and is refused. 5/5/2026 gives the same day twice,
        // which is kept once, and 14/3/2026 fits one order only. A text such as 2026-3-4 fits
        // neither, so the list stays empty and the date already read stands.
        for (const TPattern *p : {&f.DayFirst, &f.MonthFirst}) {
            TFields r;
            QDate d;
            if (ReadFields(f, *p, t, &r) && FieldsToDate(f, r, &d) && !both.contains(d))
                both << d;
        }
        if (both.size() > 1) {
            if (readings)
                *readings = both;
            return false;
        }
    }
    *out = date;
    return true;
}

// Takes a time alone or the time out of a full date and time; a date alone fails, and *out then
// keeps its value.
bool TDateReader::ReadTime(const QString &text, QTime *out) const
{
    const TValueFormats &f = *D;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QTime time;
    if (ReadTimeIn(f, t, &time)) {
        *out = time;
        return true;
    }
    QDate date;
    bool hasTime = false;
    if (ReadDateTimeIn(f, t, &date, &time, &hasTime, false) && hasTime) {
        *out = time;
        return true;
    }
    return false;
}

// A date alone is accepted and gives midnight, in local time like every value made here; an empty
// text fails.
bool TDateReader::ReadDateTime(const QString &text, QDateTime *out) const
{
    const TValueFormats &f = *D;
    QDate date;
    QTime time;
    bool hasTime = false;
    if (!ReadDateTimeIn(f, text.trimmed(), &date, &time, &hasTime, true))
        return false;
    *out = QDateTime(date, time);
    return true;
}
