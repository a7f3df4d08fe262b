/*
 * Edits a checklist, with FEntries as the data and the tree as a picture of it: row i shows entry
 * i. Adding, editing and deleting change FEntries first, then go through EntriesChanged, which
 * marks the dialog edited, rolls up the Complete box and rebuilds the rows. A tick changes its
 * entry in place without a rebuild. FEntries must be sorted again after an entry is added or
 * changed, before the rows are shown.
 */
#include "items/uDLGList.h"
#include "ui_uDLGList.h"

#include "common/uAsk.h"
#include "items/uDLGListEdit.h"
#include "common/uOpening.h"
#include "items/uPriorityPicker.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QHeaderView>
#include <QStyle>

TfrmDLGList::TfrmDLGList(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGList)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FPriority = new TPriorityPicker(ui->cboPriority, ui->tbPriority, this);
    ui->ToolButton1->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    ui->ToolButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->ToolButton5->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ui->ToolButton6->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    ui->lvList->header()->resizeSection(0, 300);
    connect(ui->ToolButton1, &QToolButton::clicked, this, &TfrmDLGList::ToolButton1Click);
    connect(ui->ToolButton3, &QToolButton::clicked, this, &TfrmDLGList::ToolButton3Click);
    connect(ui->ToolButton5, &QToolButton::clicked, this, &TfrmDLGList::ToolButton5Click);
    connect(ui->ToolButton6, &QToolButton::clicked, this, &TfrmDLGList::ToolButton6Click);
    connect(ui->lvList, &QTreeWidget::itemChanged, this, &TfrmDLGList::lvListItemChanged);
    connect(ui->lvList, &QTreeWidget::itemDoubleClicked, this, &TfrmDLGList::ToolButton3Click);
    BindCommonFields(ui->lvList);
    WatchEdits(ui->cboPriority);
    // clicked comes from the user alone, so the roll-up's setChecked does not pass through here.
    connect(ui->chkComplete, &QCheckBox::clicked, this, [this] { MarkEdited(); });
    ui->pcListProperties->setCurrentIndex(0);
}

TfrmDLGList::~TfrmDLGList() = default;

void TfrmDLGList::SetRecord(const TListRecord &list)
{
    FRecord = list;
    FPriority->SetPriority(list.Priority);
    ui->chkComplete->setChecked(list.Complete);
    FEntries = list.Entries;
    // Sorted before it is shown, as the row numbers are used as indexes into FEntries from here
    // on.
    SortListEntries(FEntries);
    ShowEntries(-1);
    SetCommonFields(CommonFieldsOf(list)); // last: the dialog counts as unchanged from here
}

TListRecord TfrmDLGList::Record() const
{
    TListRecord list = FRecord;
    TakeCommonFields(list, CommonFields());
    list.Priority = FPriority->Priority();
    list.Complete = ui->chkComplete->isChecked();
    list.Entries = FEntries;
    return list;
}

void TfrmDLGList::ShowEntries(int current)
{
    // Mutes lvListItemChanged while the rows are built, so setting up check boxes is not taken for
    // ticking.
    FShowing = true;
    ui->lvList->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(FEntries.size());
    for (const TListEntry &entry : std::as_const(FEntries)) {
        auto *item = new QTreeWidgetItem({entry.Name, entry.URL});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, entry.Done ? Qt::Checked : Qt::Unchecked);
        items << item;
    }
    ui->lvList->addTopLevelItems(items);
    // -1, or any row out of range, leaves no row chosen by this method.
    if (current >= 0 && current < items.size()) {
        ui->lvList->setCurrentItem(items[current]);
        ui->lvList->scrollToItem(items[current]);
    }
    FShowing = false;
}

QList<int> TfrmDLGList::SelectedEntries() const
{
    QList<int> rows;
    for (QTreeWidgetItem *item : ui->lvList->selectedItems())
        rows << ui->lvList->indexOfTopLevelItem(item);
    // The selection comes in no promised order; deleting relies on ascending rows, and opening
    // then follows the list from top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Takes the row to select after the rebuild, or -1 for none. FEntries must already be in its final
// order.
void TfrmDLGList::EntriesChanged(int current)
{
    MarkEdited();
    btnRefreshClick();
    ShowEntries(current);
}

void TfrmDLGList::btnRefreshClick()
{
    // The box's present state goes in as well, so the result can depend on it and not just on the
    // entries.
    ui->chkComplete->setChecked(RolledUpComplete(FEntries, ui->chkComplete->isChecked()));
}

void TfrmDLGList::lvListItemChanged(QTreeWidgetItem *item, int column)
{
    const int row = ui->lvList->indexOfTopLevelItem(item);
    // The check box is in column 0, so changes to the address column are ignored, as is an item
    // that matches no entry.
    if (FShowing || column != 0 || row < 0 || row >= FEntries.size())
        return;
    const bool done = item->checkState(0) == Qt::Checked;
    // itemChanged fires for any change to the item's data; without a different tick there is
    // nothing to store.
    if (FEntries[row].Done == done)
        return;
    // A tick by mouse or keyboard: only the roll-up follows, the rows stay.
    FEntries[row].Done = done;
    MarkEdited();
    btnRefreshClick();
}

// Keeps the entry's place in the sorted list after it changed: the row of
// the entry (by identity among equal names, the last one placed).
static int PlaceOf(const QList<TListEntry> &entries, const TListEntry &entry)
{
    for (qsizetype i = entries.size() - 1; i >= 0; --i)
        if (entries[i] == entry)
            return int(i);
    // Not found: passed on to ShowEntries, this selects no row.
    return -1;
}

void TfrmDLGList::ToolButton1Click()
{
    TfrmDLGListEdit dialog(this);
    if (!RunModal(dialog))
        return;
    const TListEntry entry = dialog.Entry();
    FEntries.append(entry);
    SortListEntries(FEntries);
    // Sorting may have moved the new entry away from the end, so its row is looked up afterwards.
    EntriesChanged(PlaceOf(FEntries, entry));
}

void TfrmDLGList::ToolButton3Click()
{
    QTreeWidgetItem *current = ui->lvList->currentItem();
    // With no current row this gives -1, and the range check below ends the method. Double clicks
    // arrive here too.
    const int row = current ? ui->lvList->indexOfTopLevelItem(current) : -1;
    if (row < 0 || row >= FEntries.size())
        return;
    TfrmDLGListEdit dialog(this);
    dialog.SetEntry(FEntries[row]);
    if (!RunModal(dialog))
        return;
    const TListEntry entry = dialog.Entry();
    // A changed name can move the entry, so the old row number is no longer valid after the sort.
    FEntries[row] = entry;
    SortListEntries(FEntries);
    EntriesChanged(PlaceOf(FEntries, entry));
}

void TfrmDLGList::ToolButton5Click()
{
    if (AskYesNo(tr("Are you sure?")) == mrNo)
        return;
    const QList<int> rows = SelectedEntries();
    if (rows.isEmpty())
        return;
    // From the last row to the first, so that a removal does not shift the rows still to go: with
    // rows 1 and 3, removing 3 first leaves 1 in its place.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        FEntries.removeAt(rows[i]);
    EntriesChanged(-1);
}

void TfrmDLGList::ToolButton6Click()
{
    const QList<int> rows = SelectedEntries();
    // Checked before the question, so an empty selection asks nothing.
    if (rows.isEmpty())
        return;
    if (AskYesNo(tr("Are you sure, depending on selection this could open a lot of windows?")) == mrNo)
        return;
    // Only web addresses open; any other address is named, never run.
    QStringList refused;
    for (const int row : rows) {
        const TListEntry &entry = FEntries[row];
        // An entry without an address is passed over and is not named among the refused ones.
        if (entry.URL.trimmed().isEmpty())
            continue;
        const TOpenPlan plan = PlanOpenAddress(entry.URL);
        if (plan.Refused())
            refused << QStringLiteral("%1: %2").arg(entry.Name, entry.URL);
        else
            OpenPlanned(plan);
    }
    if (refused.isEmpty())
        return;
    constexpr qsizetype listed = 15;
    QString names = refused.mid(0, listed).join(QLatin1Char('\n'));
    // With 18 refused addresses the box lists 15 and adds that there are 3 more, which keeps its
    // height within bounds.
    if (refused.size() > listed)
        names += tr("\n… and %1 more").arg(refused.size() - listed);
    ShowMessageBox(QStringLiteral("Orlimo"), tr("Only web addresses (http, https) are opened. Not opened:\n\n") + names);
}
