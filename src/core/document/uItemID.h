// Item ids: every item section of a document is named by one.
#pragma once

#include <QString>

// A new random GUID in the 38-character form with braces and upper-case
// hexadecimal digits, e.g. "{0F8FAD5B-D9CB-469F-A165-70867728950E}".
QString NewItemID();
// True when text has that form: a brace, 8-4-4-4-12 hexadecimal digits
// (either case) separated by dashes, a brace. Whatever else a stored value
// holds ("0", a title) names no item.
bool IsItemIDForm(QStringView text);
