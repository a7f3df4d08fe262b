/*
 * Turns the rows of a loaded document into the contents tree, and a tree node back into the rows
 * it stands for. Two constant tables give the fixed nodes and the category order;
 * CollectCategoryValues makes the texts shown under a category, and TreeFilterRows later compares
 * rows with such a text, so both have to derive it in the same way. "ModifiedBy" is not part of a
 * row: it travels as a list parallel to the rows, read from the file or taken from
 * TModifiedByCache. In that list a null string means the key is absent, and an empty one that it
 * is present without a value.
 */
#include "views/uContentsTree.h"

#include "storage/uBigIni.h"
#include "views/uQuickSearch.h"
#include "views/uTags.h"
#include "document/uTextRoutines.h"
#include "document/uValueText.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>
#include <array>

std::span<const TFixedTreeNode> FixedTreeNodes()
{
    // Parent is a position in this same table: the two entries with 3 hang below "By
    // Complete/Incomplete", which is at index 3. Adding or moving an entry above it means changing
    // both numbers. The array is static because the returned span only points into it.
    static const std::array<TFixedTreeNode, 13> nodes{{
        {QT_TRANSLATE_NOOP("TfrmEditor", "<All>"), TreeCode::All, TreeIcon::All, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "<Search Results>"), TreeCode::SearchResults, TreeIcon::SearchResults, -1,
         false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Type"), TreeCode::Type, TreeIcon::Type, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Complete/Incomplete"), TreeCode::All, TreeIcon::Complete, -1, true},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Complete"), TreeCode::Complete, TreeIcon::Complete, 3, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Incomplete"), TreeCode::Incomplete, TreeIcon::Incomplete, 3, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Author"), TreeCode::Author, TreeIcon::Author, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Modified By"), TreeCode::ModifiedBy, TreeIcon::ModifiedBy, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Priority"), TreeCode::Priority, TreeIcon::Priority, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Subject"), TreeCode::Subject, TreeIcon::Subject, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Folders"), TreeCode::Folders, TreeIcon::Folders, -1, false},
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Tag"), TreeCode::Tag, TreeIcon::Tag, -1, false},
        // Beyond the design's nodes: the journal read as a diary.
        {QT_TRANSLATE_NOOP("TfrmEditor", "By Entry Date"), TreeCode::EntryDate, TreeIcon::EntryDate, -1, false},
    }};
    return nodes;
}

std::span<const TTreeCategorySpec> TreeCategories()
{
    // The order here is also the order of the lists ContentsTreeValues returns, so list 0 holds
    // the priorities and list 2 the tags. Reordering the entries reorders that result.
    static const std::array<TTreeCategorySpec, 8> categories{{
        {TTreeCategory::Priority, TreeCode::Priority, 1000, TreeIcon::Priority},
        {TTreeCategory::Folders, TreeCode::Folders, 2000, TreeIcon::Folders},
        {TTreeCategory::Tag, TreeCode::Tag, 3000, TreeIcon::Tag},
        {TTreeCategory::Type, TreeCode::Type, 5000, TreeIcon::Type},
        {TTreeCategory::Subject, TreeCode::Subject, 6000, TreeIcon::Subject},
        {TTreeCategory::Author, TreeCode::Author, 7000, TreeIcon::Author},
        {TTreeCategory::ModifiedBy, TreeCode::ModifiedBy, 8000, TreeIcon::ModifiedBy},
        {TTreeCategory::EntryDate, TreeCode::EntryDate, 9000, TreeIcon::EntryDate},
    }};
    return categories;
}

QStringList ReadModifiedBy(const QString &documentPath, const QList<TListRow> &rows)
{
    QStringList values;
    values.reserve(rows.size());
    // Without a file the result still has one null entry per row, since callers pair value i with
    // row i.
    if (documentPath.isEmpty() || !QFileInfo(documentPath).isFile()) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            values.append(QString());
        return values;
    }
    TBigIniFile ini(documentPath);
    const QString key = QStringLiteral("ModifiedBy");
    QByteArray bytes;
    for (const TListRow &row : rows) {
        if (ini.ReadBytes(row.ID(), key, bytes)) {
            QString value = QString::fromUtf8(bytes);
            // The difference matters later: CollectCategoryValues puts the login name in place of
            // a null value but keeps an empty one as it is.
            if (value.isNull())
                value = QStringLiteral(""); // present but empty: not null
            values.append(value);
        } else
            values.append(QString());
    }
    return values;
}

void TModifiedByCache::Fill(const QList<TListRow> &rows, const QStringList &modifiedBy, const TFileStamp &stamp)
{
    // The old contents go completely, so ids of rows no longer present do not linger. A list
    // shorter than rows is allowed: value(i) gives a null string past its end, which reads as "no
    // such key".
    FByID.clear();
    FByID.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        FByID.insert(rows[i].ID(), modifiedBy.value(i));
    FStamp = stamp;
}

void TModifiedByCache::Clear()
{
    FByID.clear();
    FStamp = TFileStamp();
}

QStringList TModifiedByCache::Values(const QString &documentPath, const QList<TListRow> &rows)
{
    // The stamp is taken before the file is read. If the file changes in between, the values are
    // held under the older stamp and the next call reads again; taken afterwards, the new stamp
    // could vouch for old values.
    const TFileStamp stamp = FileStamp(documentPath);
    if (Current(stamp)) {
        QStringList values;
        values.reserve(rows.size());
        for (const TListRow &row : rows) {
            // A null value found here is a valid answer, an item without the key. Only an id that
            // is not in the table at all counts as unknown.
            const auto it = FByID.constFind(row.ID());
            if (it == FByID.constEnd())
                break; // a row the cache has not seen: read the file
            values.append(*it);
        }
        // The loop above stops at the first unknown id, which leaves the list shorter than rows;
        // this comparison is what sends that case on to the file.
        if (values.size() == rows.size())
            return values;
    }
    const QStringList values = ReadModifiedBy(documentPath, rows);
    Fill(rows, values, stamp);
    return values;
}

namespace {

// Collects values in order of arrival, ignoring case but keeping the first spelling. After "Work",
// "work" and "WORK" the list holds just "Work". FSeen has only the spellings that were kept, so a
// repeated "work" is folded each time and then stopped by FFolded.
class TDistinct
{
public:
    void Add(const QString &value)
    {
        if (FSeen.contains(value))  // same spelling: the common case, no folding
            return;
        const QString folded = value.toCaseFolded();
        if (FFolded.contains(folded))
            return;
        FSeen.insert(value);
        FFolded.insert(folded);
        FValues.append(value);
    }
    QStringList Values() const { return FValues; }

private:
    QSet<QString> FSeen, FFolded;
    QStringList FValues;
};

} // namespace

QString EntryMonthText(int entryMonth)
{
    // The number is year times 100 plus month: 202603 splits into month 3 and year 2026.
    // TreeFilterRows finds a month again by comparing this text, so a change of wording or locale
    // must reach the shown nodes too.
    const int month = entryMonth % 100;
    return QStringLiteral("%1 %2").arg(DocLocale().standaloneMonthName(month, QLocale::LongFormat)).arg(entryMonth / 100);
}

namespace {

// The months journal entries fall in, newest first.
QList<int> EntryMonths(const QList<TListRow> &rows)
{
    // Rows with a month of 0 or less count as having no entry date. With the year in the leading
    // digits, plain number order is also time order: 202601 sorts before 202512 in the descending
    // list.
    QSet<int> months;
    for (const TListRow &row : rows)
        if (row.EntryMonth > 0)
            months.insert(row.EntryMonth);
    QList<int> sorted(months.cbegin(), months.cend());
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    return sorted;
}

} // namespace

QStringList CollectCategoryValues(const QList<TListRow> &rows, TTreeCategory category,
                                  const QStringList &modifiedBy, const QString &loginName)
{
    // Months are ordered by date, not by first appearance as in the other categories, so they
    // bypass TDistinct. The EntryDate case in the switch below is therefore not reached.
    if (category == TTreeCategory::EntryDate) {
        QStringList texts;
        for (const int month : EntryMonths(rows))
            texts << EntryMonthText(month);
        return texts;
    }
    TDistinct distinct;
    QStringList pieces;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TListRow &row = rows[i];
        switch (category) {
        case TTreeCategory::Priority: distinct.Add(row.Cells[rcPriority]); break;
        case TTreeCategory::Folders: distinct.Add(row.Cells[rcFolder]); break;
        case TTreeCategory::Type: distinct.Add(row.Caption); break;
        case TTreeCategory::Subject: distinct.Add(row.Cells[rcSubject]); break;
        case TTreeCategory::Author: distinct.Add(row.Cells[rcAuthor]); break;
        case TTreeCategory::Tag:
            pieces.clear();
            // A row yields one value for each comma-separated piece, so a single row can add
            // several tag nodes.
            SplitText(pieces, row.Cells[rcTags], QLatin1Char(','));
            for (const QString &piece : pieces)
                distinct.Add(TagName(piece));
            break;
        case TTreeCategory::ModifiedBy: {
            // The list may be shorter than rows, or left out altogether; rows beyond its end then
            // count as the login name.
            const QString value = i < modifiedBy.size() ? modifiedBy[i] : QString();
            distinct.Add(value.isNull() ? loginName : value);
            break;
        }
        case TTreeCategory::EntryDate: break;
        }
    }
    return distinct.Values();
}

QHash<QString, int> FirstRowByID(const QList<TListRow> &rows)
{
    QHash<QString, int> first;
    first.reserve(rows.size());
    // The check is needed because QHash::insert replaces the value of an existing key, which would
    // keep the last row of a repeated id instead of the first.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (!first.contains(rows[i].ID()))
            first.insert(rows[i].ID(), int(i));
    return first;
}

QList<int> TreeFilterRows(const QList<TListRow> &rows, int parentCode, int nodeCode, const QString &text,
                          const QStringList &modifiedBy, const QHash<QString, int> *firstByID)
{
    QList<int> found;
    std::optional<QHash<QString, int>> made;
    // The table is built at most once per call, and only if a filter asks for it and the caller
    // gave none. A table passed in must belong to these same rows, as its numbers are used as row
    // indexes.
    auto firstRows = [&]() -> const QHash<QString, int> & {
        if (firstByID)
            return *firstByID;
        if (!made)
            made = FirstRowByID(rows);
        return *made;
    };
    // The comparison is exact, case included.
    auto cellEquals = [&](int cell) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].Cells[cell] == text)
                found.append(int(i));
    };
    // The parent's code decides first. The nodes "By Complete" and "By Incomplete" have a parent
    // with the code All, which matches no case, so they fall through to the check of nodeCode at
    // the end.
    switch (parentCode) {
    case TreeCode::Priority: cellEquals(rcPriority); return found;
    case TreeCode::Folders: cellEquals(rcFolder); return found;
    case TreeCode::Subject: cellEquals(rcSubject); return found;
    case TreeCode::Author: cellEquals(rcAuthor); return found;
    case TreeCode::Type:
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].Caption == text)
                found.append(int(i));
        return found;
    case TreeCode::Tag:
        // The tag cell is searched as a whole here; it is not split into pieces as it is when the
        // nodes are collected.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (ContainsAsciiFolded(rows[i].Cells[rcTags], text))
                found.append(int(i));
        return found;
    case TreeCode::ModifiedBy: {
        // The stored value only: an item without "ModifiedBy" matches no node.
        const QHash<QString, int> &byID = firstRows();
        // What is appended is the first row with the matching row's id. If rows 2 and 5 share an
        // id and both match, the result holds 2 twice.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QString value = i < modifiedBy.size() ? modifiedBy[i] : QString();
            if (value == text || (value.isNull() && text.isEmpty()))
                found.append(byID.value(rows[i].ID(), int(i)));
        }
        return found;
    }
    case TreeCode::EntryDate: {
        // The month whose text the node shows, then its entries.
        int month = 0;
        // The node carries only its text, so the month is found by wording each month present in
        // the rows and comparing, without parsing month names.
        for (const int m : EntryMonths(rows))
            if (EntryMonthText(m) == text)
                month = m;
        // A text that fits no month leaves month at 0, and the loop then does not run; otherwise
        // the rows without an entry date, whose month is 0, would match.
        for (qsizetype i = 0; i < rows.size() && month > 0; ++i)
            if (rows[i].EntryMonth == month)
                found.append(int(i));
        return found;
    }
    default: break;
    }
    // Incomplete and SearchResults have the same number, -10000, so this relies on being asked
    // only about nodes below a root. Any other code that gets here gives an empty list.
    if (nodeCode == TreeCode::Complete || nodeCode == TreeCode::Incomplete) {
        const bool wanted = nodeCode == TreeCode::Complete;
        const QHash<QString, int> &byID = firstRows();
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].Checked == wanted)
                found.append(byID.value(rows[i].ID(), int(i)));
    }
    return found;
}

QList<QStringList> ContentsTreeValues(const QList<TListRow> &rows, const QStringList &modifiedBy,
                                      const QString &loginName)
{
    QList<QStringList> values;
    for (const TTreeCategorySpec &category : TreeCategories())
        values.append(CollectCategoryValues(rows, category.Category, modifiedBy, loginName));
    return values;
}
