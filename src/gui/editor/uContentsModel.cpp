#include "editor/uContentsModel.h"

#include "document/uStoredWords.h"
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

// The kind and the priority are stored as English words and translated
// only here, where they are shown.
QString ColumnText(const TListRow &row, int column)
{
    if (column == TContentsModel::ColType)
        return ShownWord(row.Caption);
    const int cell = TContentsModel::CellOfColumn(column);
    return cell == rcPriority ? ShownWord(row.CellText(cell)) : row.CellText(cell);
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
        return column == ColType ? QVariant(ShownWord(row.Caption)) : CellToolTip(ColumnText(row, column));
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

const std::vector<int> &TContentsModel::SortRanks(int column)
{
    std::vector<int> &ranks = FSortRanks[size_t(column)];
    if (!ranks.empty() || FRows.isEmpty())
        return ranks;
    // Folded once per row, then compared as plain strings: much faster than
    // folding inside every comparison.
    struct TKey
    {
        QString Text;
        int Row;
    };
    std::vector<TKey> keys;
    keys.reserve(size_t(FRows.size()));
    for (qsizetype i = 0; i < FRows.size(); ++i)
        keys.push_back({ColumnText(FRows[i], column).toCaseFolded(), int(i)});
    std::sort(keys.begin(), keys.end(), [](const TKey &a, const TKey &b) { return a.Text < b.Text; });
    ranks.resize(keys.size());
    int rank = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && keys[i].Text != keys[i - 1].Text)
            ++rank;
        ranks[size_t(keys[i].Row)] = rank;
    }
    return ranks;
}

void TContentsModel::DropSortRanks()
{
    for (std::vector<int> &ranks : FSortRanks)
        ranks = std::vector<int>();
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
    // A stable counting sort of the ranks: equal rows keep their order in
    // either direction.
    const std::vector<int> &ranks = SortRanks(column);
    const int top = *std::max_element(ranks.cbegin(), ranks.cend());
    auto key = [&](size_t row) { return order == Qt::AscendingOrder ? ranks[row] : top - ranks[row]; };
    std::vector<int> start(size_t(top) + 2, 0);
    for (size_t i = 0; i < ranks.size(); ++i)
        ++start[size_t(key(i)) + 1];
    for (size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    std::vector<int> newPosition(ranks.size());
    for (size_t i = 0; i < ranks.size(); ++i)
        newPosition[i] = start[size_t(key(i))]++;

    QList<TListRow> sorted(FRows.size());
    for (qsizetype i = 0; i < FRows.size(); ++i)
        sorted[newPosition[size_t(i)]] = std::move(FRows[i]);
    FRows = std::move(sorted);
    // The ranks made so far follow their rows.
    for (std::vector<int> &other : FSortRanks) {
        if (other.empty())
            continue;
        std::vector<int> moved(other.size());
        for (size_t i = 0; i < other.size(); ++i)
            moved[size_t(newPosition[i])] = other[i];
        other = std::move(moved);
    }
    FIndexValid = false;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? createIndex(newPosition[size_t(index.row())], index.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QList<TListRow> TContentsModel::SetRows(QList<TListRow> rows)
{
    beginResetModel();
    FRows.swap(rows);
    FSortColumn = -1;
    FIndexValid = false;
    FFirstByID = QHash<QString, int>();
    DropSortRanks();
    endResetModel();
    return rows;
}

QList<TListRow> TContentsModel::TakeRows()
{
    return SetRows({});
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
    // The ranks of the rows that stay keep their order (gaps do not matter).
    for (std::vector<int> &ranks : FSortRanks) {
        if (ranks.empty())
            continue;
        size_t to = 0, next = 0;
        for (size_t i = 0; i < ranks.size(); ++i) {
            if (next < size_t(positions.size()) && size_t(positions[next]) == i) {
                ++next;
                continue;
            }
            ranks[to++] = ranks[i];
        }
        ranks.resize(to);
    }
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
    // A change to a text some ranks were made of drops them.
    std::array<QString, ColumnCount> texts;
    for (int c = 0; c < ColumnCount; ++c)
        if (!FSortRanks[size_t(c)].empty())
            texts[size_t(c)] = ColumnText(FRows[row], c);
    change(FRows[row]);
    if (FRows[row].ID() != id)
        FIndexValid = false;
    for (int c = 0; c < ColumnCount; ++c)
        if (!FSortRanks[size_t(c)].empty() && ColumnText(FRows[row], c) != texts[size_t(c)])
            FSortRanks[size_t(c)] = std::vector<int>();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

const QHash<QString, int> &TContentsModel::FirstRowsByID() const
{
    if (!FIndexValid) {
        FFirstByID.clear();
        FFirstByID.reserve(FRows.size());
        for (qsizetype i = 0; i < FRows.size(); ++i)
            if (!FFirstByID.contains(FRows[i].ID()))
                FFirstByID.insert(FRows[i].ID(), int(i));
        FIndexValid = true;
    }
    return FFirstByID;
}

int TContentsModel::FindRowByID(const QString &id) const
{
    return FirstRowsByID().value(id, -1);
}

int TContentsModel::AppendRow(const TListRow &row)
{
    const int at = int(FRows.size());
    beginInsertRows(QModelIndex(), at, at);
    FRows.append(row);
    DropSortRanks();
    // The id index stays right, so the next lookup finds this row.
    if (FIndexValid && !FFirstByID.contains(row.ID()))
        FFirstByID.insert(row.ID(), at);
    endInsertRows();
    return at;
}
