// The editor's quick search: which rows a search text finds.
#pragma once

#include "document/uListRow.h"

#include <QList>
#include <QString>
#include <QStringView>

// ASCII letters a-z only are folded to upper case; everything else stays.
QString AsciiUpper(QStringView text);
// True when needle occurs in haystack, ASCII letters compared without case.
bool ContainsAsciiFolded(QStringView haystack, QStringView needle);
// The search does nothing for a text that is blank after trimming blanks and
// control characters from both ends.
bool IsBlankSearchText(QStringView text);
// Indexes of the rows whose Title, or else Summary, contains the text as
// typed (not trimmed), in row order. Empty for a blank text.
QList<int> QuickSearchRows(const QList<TListRow> &rows, const QString &text);
// The same test on one row; needle is AsciiUpper of the search text.
bool RowMatchesSearch(const TListRow &row, QStringView needle);
