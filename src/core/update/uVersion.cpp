/*
 * Parses version texts into number lists and compares those. ParseVersion reports a bad text
 * through the result's Problem, so callers check IsValid() before they pass the result to
 * CompareVersions.
 */
#include "update/uVersion.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The texts of this file are translated in the context "Version".
struct Version
{
    Q_DECLARE_TR_FUNCTIONS(Version)
};

// Parts stays empty even when earlier parts were readable, as in "1.x".
TVersion Invalid(const QString &text, const QString &why)
{
    TVersion version;
    version.Text = text;
    version.Problem = why;
    return version;
}

} // namespace

TVersion ParseVersion(const QString &given)
{
    const QString text = given.trimmed();
    if (text.isEmpty())
        return Invalid(text, Version::tr("no version is given"));
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return Invalid(text, Version::tr("\"%1\" has more than four parts").arg(text));
    TVersion version;
    version.Text = text;
    for (const QString &part : parts) {
        if (part.isEmpty())
            return Invalid(text, Version::tr("\"%1\" has an empty part").arg(text));
        quint64 value = 0;
        for (const QChar c : part) {
            // QChar::isDigit would take other scripts' digits too.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid(text, Version::tr("\"%1\" is not a decimal number").arg(part));
            // Checked after each digit, so value is at most 4294967295 before the next step; ten
            // times that plus 9 still fits 64 bits, and no length of input can wrap round.
            value = value * 10 + quint64(c.unicode() - '0');
            if (value > std::numeric_limits<quint32>::max())
                return Invalid(text, Version::tr("\"%1\" is too large a number").arg(part));
        }
        version.Parts.append(quint32(value));
    }
    return version;
}

int CompareVersions(const TVersion &a, const TVersion &b)
{
    for (int i = 0; i < 4; ++i) {
        const quint32 x = a.Parts.value(i), y = b.Parts.value(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString ProgramVersion()
{
    return QStringLiteral(ORLIMO_VERSION);
}
