/*
 * Turns booleans, numbers, dates and times into document text and back, with one cached set of
 * formats for the chosen locale. The number, date and time functions reach that set through
 * Formats(), which builds it on first use from DocLocale(); reading dates and times is handed to
 * the TDateReader kept in it. SetDocLocale drops the set, so the next call builds one for the new
 * locale. Both slots are shared state without a lock.
 */
#include "document/uValueText.h"

#include "storage/uBigIni.h"
#include "document/uDateReader.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace {

// Everything derived from one locale, held together so that it is replaced as a whole and never
// mixes two locales.
struct TValueFormats
{
    QLocale Locale;
    QLocale NumberLocale;     // Locale without group separators, rejecting them on reading
    QLocale CNumberLocale;
    QString DecimalPoint;
    QString DateFormat;       // written date text
    QString TimeFormat;       // written time text
    std::unique_ptr<TDateReader> Reader;
};

std::unique_ptr<TValueFormats> BuildFormats(const QLocale &locale)
{
    auto f = std::make_unique<TValueFormats>();
    f->Locale = locale;
    f->NumberLocale = locale;
    // Groups are rejected so that German "1.5" cannot pass as a grouped number; it fails here and
    // TextToFloat goes on to the C locale.
    f->NumberLocale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    f->CNumberLocale = QLocale::c();
    f->CNumberLocale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    f->DecimalPoint = locale.decimalPoint();
    // With an empty separator FloatToText would delete the point and write 1.5 as "15".
    if (f->DecimalPoint.isEmpty())
        f->DecimalPoint = QStringLiteral(".");
    f->DateFormat = WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
    f->TimeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    // Built last because it takes both finished formats: the reader gets the very patterns that
    // the writers use.
    f->Reader = std::make_unique<TDateReader>(locale, f->DateFormat, f->TimeFormat);
    return f;
}

std::optional<QLocale> &LocaleSlot()
{
    static std::optional<QLocale> locale;
    return locale;
}

std::unique_ptr<TValueFormats> &FormatsSlot()
{
    static std::unique_ptr<TValueFormats> formats;
    return formats;
}

// The reference holds until SetDocLocale destroys the object, so fetch it in each function instead
// of keeping it.
const TValueFormats &Formats()
{
    auto &formats = FormatsSlot();
    if (!formats)
        formats = BuildFormats(DocLocale());
    return *formats;
}

} // namespace

QLocale DocLocale()
{
    auto &locale = LocaleSlot();
    if (!locale)
        locale = QLocale::system();
    return *locale;
}

void SetDocLocale(const QLocale &locale)
{
    LocaleSlot() = locale;
    FormatsSlot().reset();
}

QString DocDateFormat()
{
    return Formats().DateFormat;
}

QString DocTimeFormat()
{
    return Formats().TimeFormat;
}

QString BoolToText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

bool TextToBool(const QString &text, bool def)
{
    // The same rule as the engine's ReadBool.
    return StrToIntDef(text, def ? 1 : 0) != 0;
}

QString FloatToText(double value)
{
    // Plain digits, "-" and "e" with only the decimal separator taken from the
    // locale: some locales' own signs and exponents ("1×10^+20", bidi marks)
    // do not even read back with the locale they came from.
    const TValueFormats &f = Formats();
    // Groups are left out, so the only "." in this text is the decimal point and the replacement
    // below touches nothing else.
    QString text = f.CNumberLocale.toString(value, 'g', 15);
    if (f.DecimalPoint != QLatin1String("."))
        text.replace(QLatin1Char('.'), f.DecimalPoint);
    return text;
}

double TextToFloat(const QString &text, bool *ok)
{
    const TValueFormats &f = Formats();
    const QString t = text.trimmed();
    bool good = false;
    double value = f.NumberLocale.toDouble(t, &good);
    if (!good)
        value = f.CNumberLocale.toDouble(t, &good);
    // Last try, for text with the locale's separator but plain signs and exponent, as FloatToText
    // writes it: "1,5e+20" is read as "1.5e+20". Text that already holds a point is left out, so
    // German "1.234,5" stays unread and gives 0.
    if (!good && f.DecimalPoint != QLatin1String(".") && !t.contains(QLatin1Char('.'))) {
        QString plain = t;
        plain.replace(f.DecimalPoint, QStringLiteral("."));
        value = f.CNumberLocale.toDouble(plain, &good);
    }
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

QString DateToText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    const TValueFormats &f = Formats();
    return f.Locale.toString(date, f.DateFormat);
}

QString TimeToText(const QTime &time)
{
    if (!time.isValid())
        return QString();
    const TValueFormats &f = Formats();
    return f.Locale.toString(time, f.TimeFormat);
}

QString DateTimeToText(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    // The text carries no zone, so it is always the local wall-clock time.
    const QDateTime local =
        dateTime.timeSpec() == Qt::LocalTime ? dateTime : dateTime.toLocalTime();
    const TValueFormats &f = Formats();
    return f.Locale.toString(local.date(), f.DateFormat) + QLatin1Char(' ')
           + f.Locale.toString(local.time(), f.TimeFormat);
}




bool TextToDate(const QString &text, QDate *out)
{
    return Formats().Reader->ReadDate(text, out);
}

bool TypedTextToDate(const QString &text, QDate *out, QList<QDate> *readings)
{
    return Formats().Reader->ReadTypedDate(text, out, readings);
}

bool TextToTime(const QString &text, QTime *out)
{
    return Formats().Reader->ReadTime(text, out);
}

bool TextToDateTime(const QString &text, QDateTime *out)
{
    return Formats().Reader->ReadDateTime(text, out);
}
