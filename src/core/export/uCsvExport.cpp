/*
 * Writes the chosen items as CSV, one row per item, straight to the device. WriteCsv puts out the
 * byte order mark and the header, then lets ForEachExportItem hand it the items one at a time.
 * Each item becomes plain cells in CsvCells, where CsvText disarms formulas, and CsvRow then
 * quotes and joins them, so the apostrophe ends up inside the quotes.
 */
#include "export/uCsvExport.h"

#include <QIODevice>

QStringList CsvHeader()
{
    return {QStringLiteral("ID"),      QStringLiteral("Kind"),     QStringLiteral("Title"),
            QStringLiteral("Priority"), QStringLiteral("Subject"), QStringLiteral("Author"),
            QStringLiteral("Summary"), QStringLiteral("Tags"),     QStringLiteral("Content"),
            QStringLiteral("Folder"),  QStringLiteral("Created"),  QStringLiteral("Modified"),
            QStringLiteral("Due"),     QStringLiteral("Complete"), QStringLiteral("Progress"),
            QStringLiteral("Effort Time"), QStringLiteral("Cost"), QStringLiteral("Trashed")};
}

QString CsvText(const QString &text)
{
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@'))
            return QLatin1Char('\'') + text;
    }
    return text;
}

// The cells pair with CsvHeader by position alone: a column added, dropped or moved here needs the
// same change there. Effort time and cost stay empty for kinds without efforts, which keeps them
// apart from a task with zero effort.
QStringList CsvCells(const TExportItem &item)
{
    const TListRow &r = item.Row;
    return {r.ID(),
            r.Caption,
            CsvText(r.Cells[rcTitle]),
            CsvText(r.Cells[rcPriority]),
            CsvText(r.Cells[rcSubject]),
            CsvText(r.Cells[rcAuthor]),
            CsvText(r.Cells[rcSummary]),
            CsvText(r.Cells[rcTags]),
            CsvText(item.Body),
            CsvText(r.Cells[rcFolder]),
            CsvText(ExportDate(item.Created, true)),
            CsvText(ExportDate(item.Modified, true)),
            CsvText(ExportDate(item.Due, false)),
            r.Checked ? QStringLiteral("1") : QStringLiteral("0"),
            CsvText(item.Progress),
            item.HasEfforts ? ExportTime(item.EffortSeconds) : QString(),
            item.HasEfforts ? QString::number(item.Cost, 'f', 2) : QString(),
            item.Trashed ? QStringLiteral("1") : QStringLiteral("0")};
}

QString CsvCell(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones go on, or those would be doubled too: a "b",
    // c becomes "a ""b"", c".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray CsvRow(const QStringList &cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString &cell : cells)
        out << CsvCell(cell);
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

namespace {

bool Put(QIODevice &out, const QByteArray &bytes)
{
    return out.write(bytes) == bytes.size();
}

} // namespace

bool WriteCsv(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
              qsizetype *written)
{
    bool ok = Put(out, QByteArray(CsvByteOrderMark)) && Put(out, CsvRow(CsvHeader()));
    qsizetype items = 0;
    ForEachExportItem(ini, loginName, filter, [&](const TExportItem &item) {
        // The walk cannot be stopped from here, so after a failed write the remaining items are
        // visited but not written. The count is the number of rows only when the result is true.
        if (ok)
            ok = Put(out, CsvRow(CsvCells(item)));
        ++items;
    });
    if (written)
        *written = items;
    return ok;
}
