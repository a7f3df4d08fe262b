#include "editor/uContentsModel.h"

#include "storage/uColorPalette.h"
#include "common/uIcons.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

const char *const ColumnCaptions[TContentsModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("TContentsModel", "Type"),    QT_TRANSLATE_NOOP("TContentsModel", "Title"),
    QT_TRANSLATE_NOOP("TContentsModel", "Priority"), QT_TRANSLATE_NOOP("TContentsModel", "Subject"),
    QT_TRANSLATE_NOOP("TContentsModel", "Author"),  QT_TRANSLATE_NOOP("TContentsModel", "Summary"),
    QT_TRANSLATE_NOOP("TContentsModel", "Tags"),    QT_TRANSLATE_NOOP("TContentsModel", "Content"),
    QT_TRANSLATE_NOOP("TContentsModel", "Folder"),  QT_TRANSLATE_NOOP("TContentsModel", "GUID"),
};

// Row colours are named in the row; the same few names repeat on every
// row, so each is parsed once. A name that is no colour gives no colour.
QVariant NamedColor(const QString &name)
{
    static QHash<QString, QVariant> cache;
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    const QVariant value = NamedColorValue(name);
    if (cache.size() > 4096)
        cache.clear();
    cache.insert(name, value);
    return value;
}

// The picture of column 0: the flag (when one is set) left of the kind's
// icon, so both show in the place the list keeps for them; drawn for the
// sharpest screen, so it stays sharp on a high-DPI one.
QVariant RowDecoration(int picture, int flag)
{
    static QHash<int, QVariant> cache;
    const int key = picture * 64 + (flag + 1);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap pixmap(QSize(32, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        const QPixmap flagPixmap = FlagPixmap(flag, 16, ratio);
        if (!flagPixmap.isNull())
            painter.drawPixmap(0, 0, flagPixmap);
        const QIcon icon = PictureIcon(picture);
        if (!icon.isNull())
            icon.paint(&painter, QRect(16, 0, 16, 16));
    }
    const QVariant value = QIcon(pixmap);
    cache.insert(key, value);
    return value;
}

// A cell's whole text as a tooltip: wrapped (rich text wraps, plain text
// runs off the screen) and cut at a length one can read.
QVariant CellToolTip(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    constexpr qsizetype Readable = 600;
    QString shown = text.left(Readable + 1);
    if (shown.size() > Readable) {
        shown.truncate(Readable);
        const qsizetype blank = shown.lastIndexOf(QLatin1Char(' '));
        if (blank > Readable / 2)
            shown.truncate(blank);
        shown += QChar(0x2026);
    }
    shown = shown.toHtmlEscaped();
    shown.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<qt>%1</qt>").arg(shown);
}

QString ColumnText(const TListRow &row, int column)
{
    return column == TContentsModel::ColType ? row.Caption : row.CellText(TContentsModel::CellOfColumn(column));
}

} // namespace

TContentsModel::TContentsModel(QObject *parent) : QAbstractTableModel(parent) {}

int TContentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FRows.size());
}

int TContentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TContentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FRows.size())
        return QVariant();
    const TListRow &row = FRows[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        // A row is one line: a multi-line body shows with its breaks as blanks.
        const QString text = ColumnText(row, column);
        if (column == rcContent + 1 && text.contains(QLatin1Char('\n'))) {
            QString line = text;
            line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return line.left(1000);
        }
        return text;
    }
    case Qt::ToolTipRole:
        // The kind's word may not fit beside the box and the pictures at
        // the column's stored width: the tooltip names it.
        return column == ColType ? QVariant(row.Caption) : CellToolTip(ColumnText(row, column));
    case Qt::CheckStateRole:
        if (column == ColType)
            return row.Checked ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::DecorationRole:
        if (column == ColType)
            return RowDecoration(row.ImageIndex, row.StateIndex);
        return QVariant();
    case Qt::ForegroundRole:
        return NamedColor(row.Cells[rcForeColor]);
    case Qt::BackgroundRole:
        return NamedColor(row.Cells[rcBackColor]);
    default:
        return QVariant();
    }
}

bool TContentsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != ColType || role != Qt::CheckStateRole)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    FRows[index.row()].Checked = checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit RowChecked(index.row(), checked);
    return true;
}

Qt::ItemFlags TContentsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == ColType)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TContentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return tr(ColumnCaptions[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TContentsModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    FSortColumn = column;
    FSortOrder = order;
    if (FRows.size() < 2)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Folded once per row, then compared as plain strings: much faster than
    // folding inside every comparison.
    struct TKey
    {
        QString Text;
        int Row;
    };
    std::vector<TKey> keys;
    keys.reserve(FRows.size());
    for (qsizetype i = 0; i < FRows.size(); ++i)
        keys.push_back({ColumnText(FRows[i], column).toCaseFolded(), int(i)});
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), [](const TKey &a, const TKey &b) { return a.Text < b.Text; });
    else
        std::stable_sort(keys.begin(), keys.end(), [](const TKey &a, const TKey &b) { return b.Text < a.Text; });
    std::vector<int> order_(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order_[i] = keys[i].Row;
    keys.clear();
    QList<TListRow> sorted;
    sorted.reserve(FRows.size());
    std::vector<int> newPosition(FRows.size());
    for (size_t i = 0; i < order_.size(); ++i) {
        sorted.append(std::move(FRows[order_[i]]));
        newPosition[order_[i]] = int(i);
    }
    FRows = std::move(sorted);
    FIndexValid = false;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? createIndex(newPosition[index.row()], index.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TContentsModel::SetRows(QList<TListRow> rows)
{
    beginResetModel();
    FRows = std::move(rows);
    FSortColumn = -1;
    FIndexValid = false;
    endResetModel();
}

void TContentsModel::RemoveRowsAt(QList<int> positions)
{
    if (positions.isEmpty())
        return;
    std::sort(positions.begin(), positions.end());
    // Contiguous runs go one by one from the bottom, so the view keeps its
    // place; a scattered selection of many rows is one rebuild instead of
    // thousands of shifts.
    QList<std::pair<int, int>> runs;
    for (int p : positions) {
        if (!runs.isEmpty() && runs.last().second + 1 == p)
            runs.last().second = p;
        else
            runs.append({p, p});
    }
    FIndexValid = false;
    if (runs.size() > 64) {
        beginResetModel();
        QList<TListRow> kept;
        kept.reserve(FRows.size() - positions.size());
        qsizetype next = 0;
        for (qsizetype i = 0; i < FRows.size(); ++i) {
            if (next < positions.size() && positions[next] == i) {
                ++next;
                continue;
            }
            kept.append(std::move(FRows[i]));
        }
        FRows = std::move(kept);
        endResetModel();
        return;
    }
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        beginRemoveRows(QModelIndex(), it->first, it->second);
        FRows.remove(it->first, it->second - it->first + 1);
        endRemoveRows();
    }
}

void TContentsModel::ChangeRow(int row, const std::function<void(TListRow &)> &change)
{
    if (row < 0 || row >= FRows.size())
        return;
    const QString id = FRows[row].ID();
    change(FRows[row]);
    if (FRows[row].ID() != id)
        FIndexValid = false;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

int TContentsModel::FindRowByID(const QString &id) const
{
    if (!FIndexValid) {
        FFirstByID.clear();
        FFirstByID.reserve(FRows.size());
        for (qsizetype i = 0; i < FRows.size(); ++i)
            if (!FFirstByID.contains(FRows[i].ID()))
                FFirstByID.insert(FRows[i].ID(), int(i));
        FIndexValid = true;
    }
    return FFirstByID.value(id, -1);
}

int TContentsModel::AppendRow(const TListRow &row)
{
    const int at = int(FRows.size());
    beginInsertRows(QModelIndex(), at, at);
    FRows.append(row);
    // The id index stays right, so the next lookup finds this row.
    if (FIndexValid && !FFirstByID.contains(row.ID()))
        FFirstByID.insert(row.ID(), at);
    endInsertRows();
    return at;
}
