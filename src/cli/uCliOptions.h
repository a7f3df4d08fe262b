// How orlimo-cli's commands read their arguments: positional ones, and
// options that take a value as the next argument or after "=".
#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

struct TCliOptions
{
    QStringList Positional;
    QHash<QString, QString> Given; // option -> value
};

// An argument starting with "--", or one of takesValue ("-o"), is an
// option; "-" alone is a value (standard input); after "--" every argument
// is positional. The value is the next argument whatever it looks like (a
// title may well start with a dash). Returns the message for wrong usage.
std::optional<QString> ParseCliOptions(QStringList args, const QStringList &takesValue, TCliOptions &out);
