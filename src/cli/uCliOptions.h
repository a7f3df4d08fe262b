// How orlimo-cli's commands read their arguments: positional ones, and
// options that take a value as the next argument or after "=".
#pragma once

#include <QDate>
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
// title may well start with a dash). Options named in flags take no value
// (Given holds them with an empty one). Returns the message for wrong usage.
std::optional<QString> ParseCliOptions(QStringList args, const QStringList &takesValue, TCliOptions &out,
                                       const QStringList &flags = {});

// A date typed as an option's value: ISO 8601 (2026-05-31) whatever the
// locale, else the locale's short date and the common orders, the whole
// argument one date. On refusal returns the message for it (a slashed date
// that reads two ways names both).
std::optional<QString> ReadCliDate(const QString &typed, QDate &date);
