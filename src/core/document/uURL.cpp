/*
 * Encodes text for use in a URL and takes addresses apart by plain string search, without checking
 * that they are well formed. SplitURL settles the scheme first, then cuts the rest at its first
 * slash into authority and path, and last divides the authority into user, password, host and
 * port. URLHost and URLDocument pick from that result, while URLScheme searches the address
 * itself.
 */
#include "document/uURL.h"

namespace {

bool IsSchemeChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' || u == u'-'
           || u == u'.';
}

bool IsPlainURLByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

// Works on UTF-8 bytes, so one character can give several escapes: "é" becomes %C3%A9. Punctuation
// is escaped too, so this suits a single value and not a whole address.
QString URLEncode(const QString &text, bool blankAsPlus)
{
    static const char Hex[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString result;
    // Three characters per byte is the most an escape needs.
    result.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (IsPlainURLByte(c)) {
            result.append(QLatin1Char(c));
        } else if (c == ' ') {
            result.append(blankAsPlus ? QStringLiteral("+") : QStringLiteral("%20"));
        } else {
            // char may be signed; without the cast, bytes from 0x80 up could give a negative index
            // into Hex.
            const auto b = static_cast<unsigned char>(c);
            result.append(QLatin1Char('%'));
            result.append(QLatin1Char(Hex[b >> 4]));
            result.append(QLatin1Char(Hex[b & 0x0F]));
        }
    }
    return result;
}

TURLParts SplitURL(const QString &address)
{
    TURLParts parts;
    if (address.isEmpty())
        return parts;

    QString rest;
    bool haveRest = false;

    // A scheme written before "://" counts only in lower case; anything else
    // in front of "://" makes the address an http one read from its start.
    const qsizetype sep = address.indexOf(QStringLiteral("://"));
    if (sep >= 0) {
        bool schemeOK = true;
        for (qsizetype i = 0; i < sep && schemeOK; ++i)
            schemeOK = IsSchemeChar(address.at(i));
        if (schemeOK) {
            parts.Scheme = address.left(sep);
            rest = address.mid(sep + 3);
            haveRest = true;
        } else {
            parts.Scheme = QStringLiteral("http");
        }
    }

    if (!haveRest) {
        if (address.startsWith(QLatin1Char('/'))) {
            parts.Scheme = QStringLiteral("http");
            // A single leading slash means a path without a host: "/docs/a" is all Path.
            if (address.size() > 1 && address.at(1) != QLatin1Char('/')) {
                parts.Path = address;
                return parts;
            }
            rest = address.mid(1);
        } else if (address.left(5).toLower() == QLatin1String("http:")) {
            parts.Scheme = QStringLiteral("http");
            if (address.size() > 6 && address.at(6) != QLatin1Char('/')) {
                parts.Path = address.mid(5);
                return parts;
            }
            // After "http://": the host starts at the eighth character.
            rest = address.mid(7);
        } else if (address.left(7).toLower() == QLatin1String("mailto:")) {
            parts.Scheme = QStringLiteral("mailto");
            rest = address.mid(address.indexOf(QLatin1Char(':')) + 1);
        } else {
            rest = address;
        }
    }

    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    const QString authority = slash >= 0 ? rest.left(slash) : rest;
    // The path keeps its leading slash and any query.
    if (slash >= 0)
        parts.Path = rest.mid(slash);

    // Positions counted from 1, 0 when absent.
    const qsizetype c = authority.lastIndexOf(QLatin1Char(':')) + 1;
    const qsizetype a = authority.lastIndexOf(QLatin1Char('@')) + 1;
    // A last colon after the last "@" starts the port. In "me:pw@host:80" c is 11 and a is 6, so
    // Port is "80" and Host the 4 characters from index 6, "host".
    if (c > a) {
        parts.Port = authority.mid(c);
        parts.Host = authority.mid(a, c - a - 1);
        if (a == 0)
            return parts;
    } else if (a > 0) {
        // Any colon here lies before the "@" and belongs to the user part: "me:pw@host" has no
        // port.
        parts.Host = authority.mid(a);
    }
    if (a > 0) {
        const QString userInfo = authority.left(a - 1);
        // Split at the first colon, so a password may hold colons itself.
        const qsizetype colon = userInfo.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            parts.User = userInfo.left(colon);
            parts.Password = userInfo.mid(colon + 1);
        } else {
            parts.User = userInfo;
        }
    }
    if (c == 0 && a == 0)
        parts.Host = authority;
    return parts;
}

QString URLScheme(const QString &address)
{
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QString();
    return address.left(colon + 1).trimmed();
}

QString URLHost(const QString &address)
{
    return SplitURL(address).Host;
}

QString URLDocument(const QString &address)
{
    const QString path = SplitURL(address).Path;
    // Without a slash lastIndexOf gives -1, so the whole path is taken. "/a/b.html?x=1" ends as
    // "b.html", and a path ending in a slash gives an empty name.
    QString document = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype query = document.indexOf(QLatin1Char('?'));
    if (query >= 0)
        document.truncate(query);
    return document.trimmed();
}
