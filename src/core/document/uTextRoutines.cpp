/*
 * Plain string helpers that keep no state; SplitText changes the caller's list, while the others
 * return a new value.
 */
#include "document/uTextRoutines.h"

qsizetype LastPos(const QString &needle, const QString &text)
{
    if (needle.isEmpty())
        return 0;
    // lastIndexOf gives -1 for no match, so adding 1 yields both the count from 1 and the 0 for
    // absent.
    return text.lastIndexOf(needle) + 1;
}

QString ReplaceAll(const QString &text, const QString &oldText, const QString &newText)
{
    if (oldText.isEmpty())
        return text;
    QString result = text;
    // QString::replace scans left to right and continues after each
    // replacement, so text put in is never matched again.
    result.replace(oldText, newText, Qt::CaseInsensitive);
    return result;
}

void SplitText(QStringList &list, const QString &text, QChar separator)
{
    if (text.isEmpty())
        return;
    list.clear();
    qsizetype start = 0;
    for (qsizetype sep = text.indexOf(separator); sep >= 0; sep = text.indexOf(separator, start)) {
        list.append(text.mid(start, sep - start));
        start = sep + 1;
    }
    // For "A,,B," start equals the size here, so no empty piece follows the last separator.
    if (start < text.size())
        list.append(text.mid(start));
}

QString FormatThousands(qint64 value)
{
    // Work on the unsigned magnitude so that the smallest qint64 has one too.
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    const QString digits = QString::number(magnitude);
    QString result;
    result.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0)
        result.append(QLatin1Char('-'));
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: for 1234567 at i = 1 (6
        // left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result.append(QLatin1Char(','));
        result.append(digits.at(i));
    }
    return result;
}

QString NormalizedLineEnds(const QString &text)
{
    QString lines = text;
    // The pairs must go first; otherwise each CR LF would become two line ends.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}
