// The rows of an editor list (contents or results) as a table model: one
// row per item, the columns "Type" to "Folder" and the hidden "GUID".
#pragma once

#include "document/uListRow.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <array>
#include <functional>
#include <vector>

class TContentsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Column 0 shows the caption, columns 1-9 the cells 0-8.
    enum { ColType = 0, ColGUID = 9, ColumnCount = 10 };
    static int CellOfColumn(int column) { return column - 1; }

    explicit TContentsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Sorts the rows themselves by the text of a column, without regard to
    // case and keeping the order of equal rows; selections follow the rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The column and order of the last sort(); -1 while the rows stand in
    // document order.
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    const QList<TListRow> &Rows() const { return FRows; }
    const TListRow &Row(int row) const { return FRows[row]; }
    // Shows these rows; returns the rows shown until now.
    QList<TListRow> SetRows(QList<TListRow> rows);
    void Clear() { SetRows({}); }
    // Empties the list and hands its rows over (to be freed elsewhere).
    QList<TListRow> TakeRows();
    // Removes the rows at these positions (any order, no repeats).
    void RemoveRowsAt(QList<int> positions);
    // Adds a row at the end (the list's sort is not applied to it).
    int AppendRow(const TListRow &row);
    // Changes one row in place and repaints it.
    void ChangeRow(int row, const std::function<void(TListRow &)> &change);
    // The first row whose id (cell 8) equals id exactly, or -1.
    int FindRowByID(const QString &id) const;
    // The first row of every id, kept while the rows stand.
    const QHash<QString, int> &FirstRowsByID() const;

signals:
    // The user ticked or cleared a row's check box.
    void RowChecked(int row, bool checked);

private:
    // The rank of every row's text in a column among all rows (equal texts
    // share one), made at the column's first sort and kept while no row's
    // text in it changes: a later sort is a counting sort of the ranks.
    const std::vector<int> &SortRanks(int column);
    void DropSortRanks();

    QList<TListRow> FRows;
    std::array<std::vector<int>, ColumnCount> FSortRanks;
    mutable QHash<QString, int> FFirstByID;
    mutable bool FIndexValid = false;
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
