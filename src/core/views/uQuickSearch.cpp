/*
 * Finds the rows whose title or summary holds a text, folding both sides to ASCII upper case one
 * UTF-16 unit at a time. QuickSearchRows turns away a blank text, folds the needle once and has
 * RowMatchesSearch test each row through ContainsAsciiFolded. The rows are only read, so threads
 * can share them.
 */
#include "views/uQuickSearch.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

inline char16_t FoldAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

} // namespace

QString AsciiUpper(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(out.data());
    const char16_t *s = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = FoldAscii(s[i]);
    return out;
}

bool ContainsAsciiFolded(QStringView haystack, QStringView needle)
{
    const qsizetype n = needle.size(), h = haystack.size();
    if (n == 0)
        return true;
    if (n > h)
        return false;
    const char16_t *hs = haystack.utf16();
    const char16_t *ns = needle.utf16();
    const char16_t first = FoldAscii(ns[0]);
    // The bound keeps hs[i + j] inside the haystack: with h = 5 and n = 3 the last start tried is
    // 2.
    for (qsizetype i = 0; i + n <= h; ++i) {
        if (FoldAscii(hs[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < n && FoldAscii(hs[i + j]) == FoldAscii(ns[j]))
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

bool IsBlankSearchText(QStringView text)
{
    // Blanks and control characters at both ends do not count.
    for (const QChar c : text)
        if (c.unicode() > 32)
            return false;
    return true;
}

QList<int> QuickSearchRows(const QList<TListRow> &rows, const QString &text)
{
    QList<int> found;
    if (IsBlankSearchText(text))
        return found;
    const QString needle = AsciiUpper(text);
    // A long list is searched in parts side by side, one per core; the
    // parts' finds are joined in row order.
    const qsizetype parts = rows.size() < 50000 ? 1 : std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 8);
    // One list per part, sized before any thread starts, so each thread writes only its own and
    // needs no lock.
    std::vector<QList<int>> partFound(static_cast<size_t>(parts));
    auto search = [&](qsizetype part) {
        // Neighbouring parts share a bound, so no row is skipped or searched twice: of 80000 rows
        // in 8 parts, part 1 takes 10000 to 19999.
        const qsizetype from = rows.size() * part / parts, to = rows.size() * (part + 1) / parts;
        QList<int> &into = partFound[size_t(part)];
        for (qsizetype i = from; i < to; ++i)
            if (RowMatchesSearch(rows[i], needle))
                into << int(i);
    };
    std::vector<std::thread> helpers;
    for (qsizetype part = 1; part < parts; ++part)
        helpers.emplace_back(search, part);
    // Part 0 runs on the calling thread; a short list starts no other.
    search(0);
    // Joined before the lists are read, as the helpers still write to them.
    for (std::thread &helper : helpers)
        helper.join();
    found = std::move(partFound[0]);
    for (size_t part = 1; part < partFound.size(); ++part)
        found += partFound[part];
    return found;
}

bool RowMatchesSearch(const TListRow &row, QStringView needle)
{
    return ContainsAsciiFolded(row.Cells[rcTitle], needle) || ContainsAsciiFolded(row.Cells[rcSummary], needle);
}
