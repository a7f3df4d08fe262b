// Address routines: encoding text for a URL and taking an address apart.
#pragma once

#include <QString>

// Encodes the UTF-8 bytes of text: A-Z, a-z and 0-9 stay as they are, a blank
// becomes "+" (blankAsPlus) or "%20", every other byte "%" and two upper-case
// hexadecimal digits. "a b&c" gives "a%20b%26c", or "a+b%26c" with the flag.
QString URLEncode(const QString &text, bool blankAsPlus);

struct TURLParts
{
    QString Scheme;
    QString User;
    QString Password;
    QString Host;
    QString Port;
    QString Path;
};

// Takes an address apart. "http://H/a/b.html?x=1" gives scheme "http",
// host "H" and path "/a/b.html?x=1"; "mailto:U@H" gives scheme "mailto",
// user "U" and host "H". A scheme before "://" must be lower case; otherwise
// the scheme is taken as "http" and the address is read without it.
TURLParts SplitURL(const QString &address);

// The address up to and including its first ":", trimmed; empty without ":".
// "ACTION:NOTE/{x}" gives "ACTION:".
QString URLScheme(const QString &address);

// The host part of SplitURL.
QString URLHost(const QString &address);

// The last segment of the address's path, without any query after "?",
// trimmed: "http://H/a/b.html?x=1" gives "b.html".
QString URLDocument(const QString &address);
