/*
 * Lists a document's trashed items and restores them or removes them for good. LoadTrash reads the
 * entries into rows; Undo, Delete and Empty all go through AskAndApply, which collects the rows,
 * asks, and lets ApplyToRows write the file first and take the rows out afterwards. FFileName
 * names the file for all of this, and while it is empty these actions do nothing. Each row carries
 * its item's id in a hidden column, and that text is what the storage functions are given.
 */
#include "dialogs/uDLGTrash.h"
#include "dialogs/uDLGVersions.h"
#include "common/uFormPlacement.h"

#include "ui_uDLGTrash.h"
#include "common/uAsk.h"
#include "document/uStoredWords.h"
#include "storage/uBigIni.h"
#include "common/uGridDelegate.h"
#include "common/uIcons.h"
#include "views/uTrash.h"
#include "common/uWarning.h"

#include <QHeaderView>
#include <QTimer>

namespace {

// Rows sort by their text without regard to letter case; equal texts keep
// their order.
// The group "Found without a list" stays below the trashed rows in either
// order.
constexpr int GroupRole = Qt::UserRole + 1;
// The entry's number of tasks, set in RowOf and added up by RemoveQuestion. GroupRole is set on
// the group row alone.
constexpr int TasksRole = Qt::UserRole + 2;

class TTrashItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // For a descending sort Qt swaps the operands, so the group has to compare the other way round
    // to stay last. Ascending: group < row is false and row < group is true. Descending: group <
    // row is true, which the swap turns into "after". Rows inside the group have no GroupRole and
    // sort by text like the others. An item outside a tree counts as ascending on column 0.
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const bool group = data(0, GroupRole).toBool();
        if (group != other.data(0, GroupRole).toBool()) {
            const bool ascending = !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
            return group ? !ascending : ascending;
        }
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

// The texts must stand in the order of the column enum, from ColType to ColGUID. The row has no
// parent yet; it belongs to the caller until it is added to the tree.
QTreeWidgetItem *RowOf(const TTrashEntry &entry)
{
    auto *item = new TTrashItem(QStringList{ShownWord(entry.Type), entry.Title, entry.Author, entry.Summary, entry.ID});
    item->setData(0, TasksRole, entry.Tasks);
    return item;
}

} // namespace

TfrmDLGTrash::TfrmDLGTrash(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGTrash>()), tmrUpdate(new QTimer(this))
{
    ui->setupUi(this);
    KeepOnScreen(this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The icon's key is built from the widget's name, as in "TfrmDLGTrash.btnUndo", so renaming a
    // button in the form changes which icon is asked for.
    for (QToolButton *button : {ui->btnUndo, ui->btnDelete, ui->btnEmpty, ui->btnClose})
        button->setIcon(CommandIcon(QStringLiteral("TfrmDLGTrash.") + button->objectName()));
    connect(ui->btnUndo, &QToolButton::clicked, this, &TfrmDLGTrash::btnUndoClick);
    connect(ui->btnDelete, &QToolButton::clicked, this, &TfrmDLGTrash::btnDeleteClick);
    connect(ui->btnEmpty, &QToolButton::clicked, this, &TfrmDLGTrash::btnEmptyClick);
    connect(ui->btnClose, &QToolButton::clicked, this, &TfrmDLGTrash::btnCloseClick);
    connect(ui->btnRestoreBackup, &QToolButton::clicked, this, &TfrmDLGTrash::btnRestoreBackupClick);

    QTreeWidget *list = ui->lvTrash;
    list->setItemDelegate(new TGridDelegate(list));
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // One width for each visible column, indexed by the enum; another visible column before
    // ColGUID needs another number here.
    const int widths[] = {75, 150, 150, 150};
    for (int c = ColType; c <= ColSummary; ++c)
        header->resizeSection(c, widths[c]);
    list->setColumnHidden(ColGUID, true);
    // Sets the order that LoadTrash's setSortingEnabled(true) sorts by, until the user clicks
    // another header.
    list->sortByColumn(ColType, Qt::AscendingOrder);
    // The buttons follow the selection at once, not only on the next tick.
    connect(list, &QTreeWidget::itemSelectionChanged, this, &TfrmDLGTrash::tmrUpdateTimer);

    tmrUpdate->setInterval(150);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmDLGTrash::tmrUpdateTimer);
    tmrUpdate->start();
    tmrUpdateTimer();
}

TfrmDLGTrash::~TfrmDLGTrash() = default;

bool TfrmDLGTrash::LoadTrash(const QString &path)
{
    FFileName = path;
    // Emptied before reading, so a file that cannot be read does not leave the rows of an earlier
    // one on show.
    FListed.clear();
    ui->lvTrash->clear();
    QList<TTrashEntry> entries;
    try {
        entries = ReadTrashEntries(path);
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot open"), e.Reason());
        return false;
    }
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    QTreeWidgetItem *group = nullptr;
    for (const TTrashEntry &entry : std::as_const(entries)) {
        // Entries that no list names are recorded here too, although RowsLeft leaves their rows
        // out of Remaining.
        FListed.insert(entry.ID);
        if (!entry.Unlisted) {
            items.append(RowOf(entry));
            continue;
        }
        // Items that no list names (left by a program that stopped between
        // writes): offered to restore or to remove for good.
        if (!group) {
            group = new TTrashItem(QStringList{tr("Found without a list")});
            group->setData(0, GroupRole, true);
            // Enabled but not selectable: the heading cannot become part of a selection, only the
            // rows under it can.
            group->setFlags(Qt::ItemIsEnabled);
            group->setFirstColumnSpanned(true);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            items.append(group);
        }
        group->addChild(RowOf(entry));
    }
    // Added unsorted and then sorted once: rows of equal text keep the
    // order in which their items were trashed.
    ui->lvTrash->setSortingEnabled(false);
    ui->lvTrash->addTopLevelItems(items);
    ui->lvTrash->setSortingEnabled(true);
    if (group) {
        group->setFirstColumnSpanned(true); // only once in the tree
        group->setExpanded(true);
        ui->lvTrash->setRootIsDecorated(true);
    }
    tmrUpdateTimer();
    return true;
}

void TfrmDLGTrash::StoreTrash()
{
    if (FFileName.isEmpty())
        return;
    try {
        // Nothing is leaving, so all rows outside the group are written, in the order the list now
        // shows them.
        StoreTrashList(FFileName, RowsLeft({}));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), e.Reason());
    }
}

// Gives item rows only: the group is replaced by its children and is never returned itself. With
// rows 1 and 2 above a group that holds 3 and 4, the result is 4, 3, 2, 1.
QList<QTreeWidgetItem *> TfrmDLGTrash::RowsBottomUp(bool selectedOnly) const
{
    QList<QTreeWidgetItem *> items;
    auto take = [&](QTreeWidgetItem *item) {
        if (!selectedOnly || item->isSelected())
            items.append(item);
    };
    for (int i = ui->lvTrash->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = ui->lvTrash->topLevelItem(i);
        if (!item->data(0, GroupRole).toBool()) {
            take(item);
            continue;
        }
        for (int c = item->childCount() - 1; c >= 0; --c)
            take(item->child(c));
    }
    return items;
}

// Expects at least one item; AskAndApply returns earlier when there is none. Two projects with 3
// and 2 tasks and an item without tasks make 3 items, 5 tasks and two project titles for the added
// sentence. A single item is named by its title even when the whole trash is emptied.
QString TfrmDLGTrash::RemoveQuestion(const QList<QTreeWidgetItem *> &items, bool all) const
{
    int tasks = 0;
    QStringList projects;
    for (const QTreeWidgetItem *item : items)
        if (const int n = item->data(0, TasksRole).toInt(); n > 0) {
            tasks += n;
            projects << item->text(ColTitle);
        }
    QString question;
    if (items.size() == 1) {
        const QString title = items.first()->text(ColTitle);
        question = title.isEmpty() ? tr("Remove this item for good?") : tr("Remove \"%1\" for good?").arg(title);
    } else {
        question = all ? tr("Empty the trash: remove all %1 items for good?").arg(items.size())
                       : tr("Remove %1 items for good?").arg(items.size());
    }
    return question + TasksGoingAlong(items.size(), projects, tasks);
}

// Describes the trash as it will be once the given rows are gone. With rows 1, 2 and 3 and row 2
// leaving, Remaining is 1, 3 in shown order, while Listed still holds all the ids read by
// LoadTrash.
TTrashRows TfrmDLGTrash::RowsLeft(const QList<QTreeWidgetItem *> &leaving) const
{
    const QSet<QTreeWidgetItem *> gone(leaving.cbegin(), leaving.cend());
    TTrashRows rows;
    rows.Listed = FListed;
    for (int i = 0; i < ui->lvTrash->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->lvTrash->topLevelItem(i);
        if (!gone.contains(item) && !item->data(0, GroupRole).toBool())
            rows.Remaining.append(item->text(ColGUID));
    }
    return rows;
}

void TfrmDLGTrash::ApplyToRows(const QList<QTreeWidgetItem *> &items, TTrashChange change)
{
    // The ids are copied out while all rows still exist; the rows themselves are deleted further
    // down.
    QStringList ids;
    ids.reserve(items.size());
    for (const QTreeWidgetItem *item : items)
        ids.append(item->text(ColGUID));
    try {
        change(FFileName, ids, RowsLeft(items));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), e.Reason());
        return;
    }
    // The rows that stay are taken out and put back in one go: removing
    // rows one at a time moves every row after each, which grows with the
    // square of the list.
    QSet<QTreeWidgetItem *> gone(items.cbegin(), items.cend());
    // Rows of the group go from it; an empty group goes too.
    for (int i = ui->lvTrash->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *group = ui->lvTrash->topLevelItem(i);
        if (!group->data(0, GroupRole).toBool())
            continue;
        for (int c = group->childCount() - 1; c >= 0; --c)
            if (gone.contains(group->child(c))) {
                // Taken from the set before the delete, so that gone keeps no pointer to a deleted
                // row. Counting down keeps the indexes of the children still to be looked at
                // valid.
                gone.remove(group->child(c));
                delete group->child(c);
            }
        if (group->childCount() == 0)
            gone.insert(group);
    }
    const bool sorting = ui->lvTrash->isSortingEnabled();
    ui->lvTrash->setSortingEnabled(false);
    // takeChildren() hands the rows over to this method, so each must be deleted or added again.
    // Sorting is off meanwhile, so the kept rows go back in the order they had.
    QList<QTreeWidgetItem *> all = ui->lvTrash->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem *> kept;
    kept.reserve(all.size());
    for (QTreeWidgetItem *item : all) {
        if (gone.contains(item))
            delete item;
        else
            kept.append(item);
    }
    ui->lvTrash->addTopLevelItems(kept);
    ui->lvTrash->setSortingEnabled(sorting);
    tmrUpdateTimer();
}

void TfrmDLGTrash::AskAndApply(const QString &fixedQuestion, bool yesOnly, bool selectedOnly, TTrashChange change)
{
    if (FFileName.isEmpty())
        return;
    const QList<QTreeWidgetItem *> rows = RowsBottomUp(selectedOnly);
    if (rows.isEmpty())
        return;
    // Removing for good names what goes.
    const QString question = fixedQuestion.isEmpty() ? RemoveQuestion(rows, !selectedOnly) : fixedQuestion;
    // Removing for good waits for a deliberate Yes: Enter answers No.
    const int answer = AskYesNo(question, {.DefaultNo = yesOnly, .Document = FFileName});
    // An answer that is neither mrYes nor mrNo lets a restore go on but stops a removal.
    if (answer == mrNo || (yesOnly && answer != mrYes))
        return;
    ApplyToRows(rows, change);
}

// A restore goes on unless the answer is No; removing for good only on Yes.
void TfrmDLGTrash::btnUndoClick()
{
    AskAndApply(tr("Are you sure, this will restore the entries?"), false, true, &RestoreFromTrash);
}

void TfrmDLGTrash::btnDeleteClick()
{
    AskAndApply(QString(), true, true, &RemoveFromTrash);
}

void TfrmDLGTrash::btnEmptyClick()
{
    // Works like Delete but ignores the selection, so the rows of the group go as well.
    AskAndApply(QString(), true, false, &RemoveFromTrash);
}

void TfrmDLGTrash::btnRestoreBackupClick()
{
    TfrmDLGVersions dialog(TfrmDLGVersions::TMode::Restore, FFileName, this);
    dialog.exec();
    // The other dialog has written to the file, so the rows here no longer match it. When nothing
    // was taken the list and its selection stay.
    if (dialog.Taken() > 0)
        LoadTrash(FFileName);
}

void TfrmDLGTrash::btnCloseClick()
{
    reject();
}

// Runs on each tick and on each change of selection, so it only sets button states. Undo and
// Delete need a selection, Empty needs any row at all.
void TfrmDLGTrash::tmrUpdateTimer()
{
    const bool selected = ui->lvTrash->selectionModel()->hasSelection();
    ui->btnUndo->setEnabled(selected);
    ui->btnDelete->setEnabled(selected);
    ui->btnEmpty->setEnabled(ui->lvTrash->topLevelItemCount() > 0);
}

// The member hides the global function of the same name, so the call inside needs its leading
// colons.
void TfrmDLGTrash::ShowFileError(const QString &what, const QString &reason)
{
    ::ShowFileError(what, FFileName, reason);
}
