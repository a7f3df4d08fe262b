#include "dialogs/uDLGTrash.h"
#include "common/uFormPlacement.h"

#include "ui_uDLGTrash.h"
#include "common/uAsk.h"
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
class TTrashItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
    }
};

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

    for (QToolButton *button : {ui->btnUndo, ui->btnDelete, ui->btnEmpty, ui->btnClose})
        button->setIcon(CommandIcon(QStringLiteral("TfrmDLGTrash.") + button->objectName()));
    connect(ui->btnUndo, &QToolButton::clicked, this, &TfrmDLGTrash::btnUndoClick);
    connect(ui->btnDelete, &QToolButton::clicked, this, &TfrmDLGTrash::btnDeleteClick);
    connect(ui->btnEmpty, &QToolButton::clicked, this, &TfrmDLGTrash::btnEmptyClick);
    connect(ui->btnClose, &QToolButton::clicked, this, &TfrmDLGTrash::btnCloseClick);

    QTreeWidget *list = ui->lvTrash;
    list->setItemDelegate(new TGridDelegate(list));
    QHeaderView *header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    const int widths[] = {75, 150, 150, 150};
    for (int c = ColType; c <= ColSummary; ++c)
        header->resizeSection(c, widths[c]);
    list->setColumnHidden(ColGUID, true);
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
    for (const TTrashEntry &entry : std::as_const(entries)) {
        FListed.insert(entry.ID);
        items.append(new TTrashItem(QStringList{entry.Type, entry.Title, entry.Author, entry.Summary, entry.ID}));
    }
    // Added unsorted and then sorted once: rows of equal text keep the
    // order in which their items were trashed.
    ui->lvTrash->setSortingEnabled(false);
    ui->lvTrash->addTopLevelItems(items);
    ui->lvTrash->setSortingEnabled(true);
    tmrUpdateTimer();
    return true;
}

void TfrmDLGTrash::StoreTrash()
{
    if (FFileName.isEmpty())
        return;
    try {
        StoreTrashList(FFileName, RowsLeft({}));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), e.Reason());
    }
}

QList<QTreeWidgetItem *> TfrmDLGTrash::RowsBottomUp(bool selectedOnly) const
{
    QList<QTreeWidgetItem *> items;
    for (int i = ui->lvTrash->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *item = ui->lvTrash->topLevelItem(i);
        if (!selectedOnly || item->isSelected())
            items.append(item);
    }
    return items;
}

TTrashRows TfrmDLGTrash::RowsLeft(const QList<QTreeWidgetItem *> &leaving) const
{
    const QSet<QTreeWidgetItem *> gone(leaving.cbegin(), leaving.cend());
    TTrashRows rows;
    rows.Listed = FListed;
    for (int i = 0; i < ui->lvTrash->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->lvTrash->topLevelItem(i);
        if (!gone.contains(item))
            rows.Remaining.append(item->text(ColGUID));
    }
    return rows;
}

void TfrmDLGTrash::ApplyToRows(const QList<QTreeWidgetItem *> &items, TTrashChange change)
{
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
    const QSet<QTreeWidgetItem *> gone(items.cbegin(), items.cend());
    const bool sorting = ui->lvTrash->isSortingEnabled();
    ui->lvTrash->setSortingEnabled(false);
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

void TfrmDLGTrash::AskAndApply(const QString &question, bool yesOnly, bool selectedOnly, TTrashChange change)
{
    if (FFileName.isEmpty())
        return;
    // Removing for good waits for a deliberate Yes: Enter answers No.
    TQuestionStyle style;
    style.DefaultNo = yesOnly;
    const int answer = AskYesNo(question, style);
    if (answer == mrNo || (yesOnly && answer != mrYes))
        return;
    ApplyToRows(RowsBottomUp(selectedOnly), change);
}

// A restore goes on unless the answer is No; removing for good only on Yes.
void TfrmDLGTrash::btnUndoClick()
{
    AskAndApply(tr("Are you sure, this will restore the entries?"), false, true, &RestoreFromTrash);
}

void TfrmDLGTrash::btnDeleteClick()
{
    AskAndApply(tr("Are you sure, this will permanently remove the entries?"), true, true, &RemoveFromTrash);
}

void TfrmDLGTrash::btnEmptyClick()
{
    AskAndApply(tr("Are you sure, this will permanently remove all the entries?"), true, false, &RemoveFromTrash);
}

void TfrmDLGTrash::btnCloseClick()
{
    reject();
}

void TfrmDLGTrash::tmrUpdateTimer()
{
    const bool selected = ui->lvTrash->selectionModel()->hasSelection();
    ui->btnUndo->setEnabled(selected);
    ui->btnDelete->setEnabled(selected);
    ui->btnEmpty->setEnabled(ui->lvTrash->topLevelItemCount() > 0);
}

void TfrmDLGTrash::ShowFileError(const QString &what, const QString &reason)
{
    ::ShowFileError(what, FFileName, reason);
}
