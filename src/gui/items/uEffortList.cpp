/*
 * Keeps a list of efforts in FEfforts and shows it as rows of lvEffort, with commands to add, edit
 * and delete. Each command changes FEfforts, rebuilds the tree through ShowEfforts and then emits
 * EffortsChanged, so a listener that calls Efforts finds the new list. SetEfforts replaces the
 * list without that signal. The order of the rows is the order of FEfforts, and the commands rely
 * on this to turn a row into an index.
 */
#include "items/uEffortList.h"

#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "common/uListBox.h"
#include "document/uClock.h"
#include "items/uDLGEffort.h"
#include "common/uIcons.h"
#include "common/uSeams.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TEffortList::TEffortList(QWidget *parent) : QWidget(parent)
{
    btnAddEffort = ListToolButton(this, QStringLiteral("btnAddEffort"), tr("Add"), QStyle::SP_FileIcon);
    btnEditEffort = ListToolButton(this, QStringLiteral("btnEditEffort"), tr("Edit"), QStyle::SP_FileDialogDetailedView);
    btnDeleteEffort = ListToolButton(this, QStringLiteral("btnDeleteEffort"), tr("Delete"), QStyle::SP_TrashIcon);

    lvEffort = new QTreeWidget(this);
    lvEffort->setObjectName(QStringLiteral("lvEffort"));
    lvEffort->setRootIsDecorated(false);
    lvEffort->setUniformRowHeights(true);
    // Several rows can be marked for deleting, while editing works on the current row alone.
    lvEffort->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvEffort->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Text is not edited in place: a double click opens the dialog, so changes reach FEfforts and
    // not just the tree.
    lvEffort->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvEffort->setAllColumnsShowFocus(true);
    lvEffort->setAlternatingRowColors(true);
    lvEffort->setHeaderLabels(
        {tr("Title"), tr("Date"), tr("Time - Start"), tr("Time - End"), tr("Summary"), tr("User")});
    lvEffort->header()->setStretchLastSection(true);
    lvEffort->setColumnWidth(0, 220);
    WidenToCaptions(lvEffort->header());

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(btnAddEffort);
    bar->addWidget(btnEditEffort);
    bar->addWidget(btnDeleteEffort);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(lvEffort);

    connect(btnAddEffort, &QToolButton::clicked, this, &TEffortList::btnAddEffortClick);
    connect(btnEditEffort, &QToolButton::clicked, this, &TEffortList::btnEditEffortClick);
    connect(btnDeleteEffort, &QToolButton::clicked, this, &TEffortList::btnDeleteEffortClick);
    connect(lvEffort, &QTreeWidget::itemDoubleClicked, this, &TEffortList::btnEditEffortClick);
}

void TEffortList::SetOwnerTitle(std::function<QString()> title)
{
    // The function is called anew for each added effort. It may also be left unset, in which case
    // the proposed title has empty brackets.
    FOwnerTitle = std::move(title);
}

void TEffortList::SetEfforts(const QList<TEffort> &efforts)
{
    FEfforts = efforts;
    // No signal follows, so an owner that shows totals computes them itself after filling the
    // list.
    ShowEfforts(-1);
}

void TEffortList::ShowEfforts(int current)
{
    lvEffort->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(FEfforts.size());
    for (const TEffort &e : std::as_const(FEfforts)) {
        // An effort without a readable end counts nothing: the list says so.
        const QString end = EffortLength(e).HasEnd ? e.TimeEnd : tr("no end");
        auto *item = new QTreeWidgetItem({e.Title, e.Date, e.TimeStart, end, e.Summary, e.User});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(3, Qt::AlignCenter);
        items << item;
    }
    lvEffort->addTopLevelItems(items);
    // Passing -1, as after a fill or a deletion, leaves the choice of a current row alone.
    if (current >= 0 && current < items.size())
        lvEffort->setCurrentItem(items[current]);
}

void TEffortList::btnAddEffortClick()
{
    // The clock is read once, so the title, date and start time agree even when the command runs
    // across midnight.
    const QDateTime now = Now();
    // Title and time go into the text below in a single arg call, so a "%2" inside the owner's
    // title stays as typed.
    TEffort effort;
    // The proposed title is stored as it stands: in English, as every
    // title the program proposes, whatever language the window speaks.
    effort.Title =
        QStringLiteral("Effort for - [%1] - (%2)").arg(FOwnerTitle ? FOwnerTitle() : QString(), DateTimeToText(now));
    effort.Date = DateToText(now.date());
    effort.TimeStart = TimeToText(now.time());
    TfrmDLGEffort dialog(this);
    dialog.SetEffort(effort);
    if (!RunModal(dialog))
        return;
    effort = dialog.Effort();
    // Set after the dialog was read, because the assignment above replaces the whole effort,
    // including its user.
    effort.User = LoginName();
    FEfforts.append(effort);
    // The added effort is the last one: after two existing efforts it is row 2.
    ShowEfforts(int(FEfforts.size() - 1));
    emit EffortsChanged();
}

void TEffortList::btnEditEffortClick()
{
    QTreeWidgetItem *current = lvEffort->currentItem();
    // No current item gives -1, which the range check below turns into a plain return.
    const int row = current ? lvEffort->indexOfTopLevelItem(current) : -1;
    if (row < 0 || row >= FEfforts.size())
        return;
    TfrmDLGEffort dialog(this);
    dialog.SetEffort(FEfforts[row]);
    if (!RunModal(dialog))
        return;
    TEffort effort = dialog.Effort();
    effort.User = LoginName(); // who changed it last
    FEfforts[row] = effort;
    ShowEfforts(row);
    emit EffortsChanged();
}

void TEffortList::btnDeleteEffortClick()
{
    const QList<int> rows = SelectedRowsLastFirst(lvEffort);
    // The empty selection is tested first, so the question appears only when there is something to
    // delete.
    if (rows.isEmpty() || AskYesNo(tr("Are you sure?")) != mrYes)
        return;
    // Rows come last first, so removing one does not shift the indexes still to be removed.
    RemoveRows(FEfforts, rows);
    ShowEfforts(-1);
    emit EffortsChanged();
}
