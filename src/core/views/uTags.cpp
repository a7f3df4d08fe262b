/*
 * Handles tag values as comma-separated text and the user's tag list as strings. Values are split
 * into pieces, which are folded to ASCII upper case for merging or adding and only trimmed for the
 * tag editor. MergeTagsIntoConfig runs MergeRowTags inside ModifyConfig; the other functions work
 * on their arguments alone.
 */
#include "views/uTags.h"

#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "views/uQuickSearch.h"
#include "document/uTextRoutines.h"

#include <QSet>

#include <algorithm>

QString TrimTag(QStringView text)
{
    qsizetype begin = 0, end = text.size();
    // A text of blanks only moves begin up to end, so the second loop stops at once and the result
    // is empty.
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin).toString();
}

QStringList TagPieces(const QString &value)
{
    QStringList pieces;
    SplitText(pieces, value, QLatin1Char(','));
    return pieces;
}

QString TagName(QStringView piece)
{
    return TrimTag(AsciiUpper(piece));
}

bool SameTag(QStringView a, QStringView b)
{
    // With equal lengths the needle fits at one position only, so containing it means being equal;
    // two empty texts match.
    return a.size() == b.size() && ContainsAsciiFolded(a, b);
}

bool ContainsTag(const QStringList &list, QStringView tag)
{
    return std::any_of(list.cbegin(), list.cend(), [tag](const QString &entry) { return SameTag(entry, tag); });
}

void MergeRowTags(QStringList &tagList, const QList<TListRow> &rows)
{
    // Folded keys of what the list holds, so that a large document costs one
    // hash look-up per piece.
    QSet<QString> known;
    known.reserve(tagList.size());
    // Entries are folded but not trimmed, so a listed " B" does not keep "B" from being appended.
    for (const QString &entry : std::as_const(tagList))
        known.insert(AsciiUpper(entry));
    QStringList pieces;
    for (const TListRow &row : rows) {
        const QString &value = row.Cells[rcTags];
        if (value.isEmpty())
            continue;
        SplitText(pieces, value, QLatin1Char(','));
        for (const QString &piece : std::as_const(pieces)) {
            QString name = TagName(piece); // already its own folded key
            if (known.contains(name))
                continue;
            // Inserted before the move below, which may leave name empty.
            known.insert(name);
            tagList.append(std::move(name));
        }
    }
}

QString AddTagsToValue(const QString &value, const QStringList &ticked)
{
    QStringList pieces = TagPieces(value);
    for (QString &piece : pieces)
        piece = AsciiUpper(piece);
    for (const QString &tag : ticked) {
        const QString name = AsciiUpper(tag);
        // Tests against the growing list, so ticking both "b" and "B" adds a single "B".
        if (!ContainsTag(pieces, name))
            pieces.append(name);
    }
    return pieces.join(QLatin1Char(','));
}

QStringList TagEditorEntries(const QString &value)
{
    QStringList entries = TagPieces(value);
    for (QString &entry : entries)
        entry = TrimTag(entry);
    return entries;
}

QString TagEditorResult(const QStringList &entries)
{
    QStringList kept;
    // Trimming only decides what is kept: "a", " " and " b" give "a, b".
    for (const QString &entry : entries)
        if (!TrimTag(entry).isEmpty())
            kept.append(entry);
    return kept.join(QLatin1Char(','));
}

QStringList MergeTagsIntoConfig(const QString &configPath, const QList<TListRow> &rows)
{
    QStringList merged;
    ModifyConfig(configPath, [&](TBigIniFile &ini) {
        // Starts empty on each run of the callback, so nothing read in an earlier run could be
        // written back.
        merged.clear();
        ReadNumberedList(ini, Cfg::TagList, merged);
        MergeRowTags(merged, rows);
        WriteNumberedList(ini, Cfg::TagList, merged);
    });
    return merged;
}

QString ManagerTagName(const QString &typed)
{
    return AsciiUpper(typed);
}

QString NewManagerTag(const QStringList &tags, const QString &typed)
{
    if (typed.isEmpty())
        return QString();
    const QString tag = ManagerTagName(typed);
    return ContainsTag(tags, tag) ? QString() : tag;
}
