// The export as CSV (RFC 4180): UTF-8 with a byte order mark, rows ended by
// CR LF, a cell quoted when it holds a comma, a quote or a line break, its
// quotes doubled. A text cell a spreadsheet would take for a formula (its
// first character =, +, - or @) starts with an apostrophe.
#pragma once

#include "export/uExportItems.h"

#include <QStringList>

class QIODevice;

// The header row's cells.
QStringList CsvHeader();
// One item's cells, in the header's order.
QStringList CsvCells(const TExportItem &item);
// A cell as the file holds it.
QString CsvCell(const QString &text);
// A text cell that a spreadsheet would run as a formula, made plain text.
QString CsvText(const QString &text);
// One row as the file holds it: the cells through CsvCell, commas between,
// CR LF at its end, UTF-8.
QByteArray CsvRow(const QStringList &cells);
// What a CSV file starts with: UTF-8's byte order mark.
inline constexpr char CsvByteOrderMark[] = "\xEF\xBB\xBF";

// Writes the header and every item of the filter, as it reads them. False
// when the device took less than it was given.
// written, when given, takes the number of items (rows) written.
bool WriteCsv(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
              qsizetype *written = nullptr);
