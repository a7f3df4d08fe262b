// The contents tree of an editor window as rules without a window: its
// fixed nodes and category codes, the value nodes of each category, and
// which rows a node's filter copies to the results.
#pragma once

#include "document/uFileStamp.h"
#include "document/uListRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace TreeCode {
constexpr int All = -1000;              // "<All>", and "By Complete/Incomplete"
constexpr int SearchResults = -10000;   // "<Search Results>"
constexpr int Priority = -2000;
constexpr int Tag = -3000;
constexpr int Folders = -4000;
constexpr int Type = -5000;
constexpr int Subject = -6000;
constexpr int Author = -7000;
constexpr int ModifiedBy = -8000;
constexpr int Complete = -9000;         // child of "By Complete/Incomplete"
constexpr int Incomplete = -10000;      // child of "By Complete/Incomplete"
constexpr int EntryDate = -11000;       // "By Entry Date": journal entries by month
} // namespace TreeCode

// Tree icon numbers in the window's small image list.
namespace TreeIcon {
constexpr int Folders = 0, Priority = 1, Tag = 2, All = 3, Type = 7, Subject = 8, Author = 9,
              ModifiedBy = 10, SearchResults = 11, EntryDate = 13, Complete = 15, Incomplete = 16;
}

struct TFixedTreeNode
{
    const char *Text;
    int Code;
    int Icon;
    int Parent;   // index into the table, -1 for a root
    bool Expanded;
};
// The fixed nodes in order.
std::span<const TFixedTreeNode> FixedTreeNodes();

// The value categories in the order the rebuild fills them.
enum class TTreeCategory { Priority, Folders, Tag, Type, Subject, Author, ModifiedBy, EntryDate };
struct TTreeCategorySpec
{
    TTreeCategory Category;
    int RootCode;   // code of the category node
    int ValueCode;  // code of its value nodes
    int Icon;
};
std::span<const TTreeCategorySpec> TreeCategories();

// "ModifiedBy" of every row's item, read from the document file in one go.
// A row whose item has no such key gets a null string (isNull()).
QStringList ReadModifiedBy(const QString &documentPath, const QList<TListRow> &rows);

// "ModifiedBy" per item id, as a window last read it; read again only when
// the file has changed since (its stamp), so the tree and its filter do
// not read a large document once per click.
class TModifiedByCache
{
public:
    // What a load read with the rows, at the file's stamp then.
    void Fill(const QList<TListRow> &rows, const QStringList &modifiedBy, const TFileStamp &stamp);
    void Clear();
    // Whether the cache stands for the file with this stamp.
    bool Current(const TFileStamp &stamp) const { return !FStamp.IsNone() && stamp == FStamp; }
    // After a save that wrote no item's "ModifiedBy": still true of the file
    // if it was before the save.
    void Restamp(bool wasCurrent, const TFileStamp &stamp) { FStamp = wasCurrent ? stamp : TFileStamp(); }
    // After an item's write that stored its "ModifiedBy": the cache takes
    // that value and the new stamp if it was true of the file before.
    void Written(const QString &id, const QString &modifiedBy, bool wasCurrent, const TFileStamp &stamp)
    {
        if (wasCurrent)
            FByID.insert(id, modifiedBy);
        Restamp(wasCurrent, stamp);
    }
    // The value per row (null where missing), from memory while the file is
    // unchanged, else read anew from documentPath.
    QStringList Values(const QString &documentPath, const QList<TListRow> &rows);

private:
    QHash<QString, QString> FByID;
    TFileStamp FStamp;
};

// The distinct values of a category over the rows in row order, compared
// without case, each spelled as it first appears. For ModifiedBy, modifiedBy
// holds the value per row (see ReadModifiedBy); a missing one counts as
// loginName.
QStringList CollectCategoryValues(const QList<TListRow> &rows, TTreeCategory category,
                                  const QStringList &modifiedBy = {}, const QString &loginName = {});
// The values of every category, in the order of TreeCategories(): what the
// tree shows under its nodes.
QList<QStringList> ContentsTreeValues(const QList<TListRow> &rows, const QStringList &modifiedBy,
                                      const QString &loginName);

// A journal month as its node shows it ("March 2026"); EntryDate values
// are these, newest month first.
QString EntryMonthText(int entryMonth);

// First row per id, for the filters that copy the row found by id.
QHash<QString, int> FirstRowByID(const QList<TListRow> &rows);

// Rows (indexes, in row order) a node below a root copies to the results:
// chosen by the parent's code, failing that by the node's own code. For the
// ModifiedBy parent, modifiedBy holds the per-row values (missing = empty).
// firstByID, when given, is FirstRowByID(rows) as the caller keeps it.
QList<int> TreeFilterRows(const QList<TListRow> &rows, int parentCode, int nodeCode, const QString &text,
                          const QStringList &modifiedBy = {}, const QHash<QString, int> *firstByID = nullptr);
