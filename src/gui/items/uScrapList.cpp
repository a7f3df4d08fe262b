/*
 * Shows scraps as rows of a tree widget and lets the user add, edit, delete or, for thoughts,
 * brainstorm them. The rows are the only store: SetScraps fills them, the commands change them,
 * and Scraps builds the list again from the cell texts. Commands that open the scrap dialog go
 * through AskScrap and leave the rows alone on Cancel. Each command that changes rows sets
 * FChanged before it emits ScrapsChanged, so a listener already sees Changed() as true.
 */
#include "items/uScrapList.h"

#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "common/uListBox.h"
#include "document/uClock.h"
#include "dialogs/uDLGScrap.h"
#include "common/uIcons.h"
#include "config/uShellState.h"
#include "document/uTextRoutines.h"
#include "document/uValueText.h"
#include "common/uWarning.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TScrapList::TScrapList(QWidget *parent) : QWidget(parent)
{
    btnAddScrap = ListToolButton(this, QStringLiteral("btnAddScrap"), tr("Add"), QStyle::SP_FileIcon);
    btnEditScrap = ListToolButton(this, QStringLiteral("btnEditScrap"), tr("Edit"), QStyle::SP_FileDialogDetailedView);
    btnDeleteScrap = ListToolButton(this, QStringLiteral("btnDeleteScrap"), tr("Delete"), QStyle::SP_TrashIcon);
    btnBrainStorm = ListToolButton(this, QStringLiteral("btnBrainStorm"), tr("Brain Storm"), QStyle::SP_BrowserReload);
    // Stays hidden until SetThoughts(true), as a list starts out holding scraps.
    btnBrainStorm->setVisible(false);

    lvScrap = new QTreeWidget(this);
    lvScrap->setObjectName(QStringLiteral("lvScrap"));
    lvScrap->setRootIsDecorated(false);
    lvScrap->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvScrap->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvScrap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row order is the order Scraps returns, so sorting by a header click would reorder what the
    // owner gets back.
    lvScrap->setSortingEnabled(false);
    lvScrap->setAllColumnsShowFocus(true);
    lvScrap->setAlternatingRowColors(true);
    lvScrap->setHeaderLabels({tr("Title"), tr("Author"), tr("Subject"), tr("Scrap")});
    lvScrap->header()->setStretchLastSection(true);
    lvScrap->setColumnWidth(0, 200);
    lvScrap->setColumnWidth(1, 110);
    lvScrap->setColumnWidth(2, 110);
    WidenToCaptions(lvScrap->header());

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(btnAddScrap);
    bar->addWidget(btnEditScrap);
    bar->addWidget(btnDeleteScrap);
    bar->addWidget(btnBrainStorm);
    bar->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(lvScrap, 1);

    connect(btnAddScrap, &QToolButton::clicked, this, &TScrapList::btnAddScrapClick);
    connect(btnEditScrap, &QToolButton::clicked, this, &TScrapList::btnEditScrapClick);
    connect(btnDeleteScrap, &QToolButton::clicked, this, &TScrapList::btnDeleteScrapClick);
    connect(btnBrainStorm, &QToolButton::clicked, this, &TScrapList::btnBrainStormClick);
    // The lambda drops the item and column of the signal; the edit command works from the
    // selection.
    connect(lvScrap, &QTreeWidget::itemDoubleClicked, this, [this] { btnEditScrapClick(); });
}

// Changes the heading, the button and the flag that NewScrap and AskScrap read; rows already in
// the list keep their text.
void TScrapList::SetThoughts(bool thoughts)
{
    FThoughts = thoughts;
    lvScrap->headerItem()->setText(3, thoughts ? tr("Thought") : tr("Scrap"));
    btnBrainStorm->setVisible(thoughts);
}

// The functions are kept and called anew in NewScrap. One that is not set yields an empty text.
void TScrapList::SetOwnerFields(std::function<QString()> title, std::function<QString()> subject)
{
    FOwnerTitle = std::move(title);
    FOwnerSubject = std::move(subject);
}

// The column order is also the field order in which Scraps and btnEditScrapClick build a TScrap,
// so all three must change together. The tooltip gives the whole text where the column cuts it
// off.
void TScrapList::SetRow(QTreeWidgetItem *item, const TScrap &scrap)
{
    item->setText(0, scrap.Title);
    item->setText(1, scrap.Author);
    item->setText(2, scrap.Subject);
    item->setText(3, scrap.Text);
    item->setToolTip(3, scrap.Text);
}

void TScrapList::AddRow(const TScrap &scrap)
{
    auto *item = new QTreeWidgetItem(lvScrap);
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
    SetRow(item, scrap);
}

// Replaces all rows and clears FChanged without emitting ScrapsChanged, so loading does not count
// as a change.
void TScrapList::SetScraps(const QList<TScrap> &scraps)
{
    lvScrap->clear();
    for (const TScrap &scrap : scraps)
        AddRow(scrap);
    FChanged = false;
}

QList<TScrap> TScrapList::Scraps() const
{
    QList<TScrap> scraps;
    for (int i = 0; i < lvScrap->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lvScrap->topLevelItem(i);
        scraps.append({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return scraps;
}

int TScrapList::Count() const
{
    return lvScrap->topLevelItemCount();
}

TScrap TScrapList::NewScrap() const
{
    const QString owner = FOwnerTitle ? FOwnerTitle() : QString();
    TScrap scrap;
    // A thought's title is made from the current row count, a scrap's from the current time.
    // During a brainstorm on a list of 3 rows the first thought gets 3 and, once that is added,
    // the next gets 4.
    scrap.Title = FThoughts ? NewThoughtTitle(owner, Count()) : NewScrapTitle(owner, DateTimeToText(Now()));
    scrap.Author = Shell().DefaultAuthor;
    scrap.Subject = FOwnerSubject ? FOwnerSubject() : QString();
    return scrap;
}

// The caption is used only for thoughts; for scraps the dialog keeps its own title.
std::optional<TScrap> TScrapList::AskScrap(const TScrap &shown, const QString &thoughtCaption)
{
    TfrmDLGScrap dialog(this);
    if (FThoughts) {
        dialog.setWindowTitle(thoughtCaption);
        dialog.SetThought(true);
    }
    dialog.SetScrap(shown);
    if (!dialog.Run())
        return std::nullopt;
    return dialog.Scrap();
}

void TScrapList::btnAddScrapClick()
{
    const std::optional<TScrap> scrap = AskScrap(NewScrap(), tr("Orlimo :: Thought"));
    if (!scrap)
        return;
    AddRow(*scrap);
    FChanged = true;
    emit ScrapsChanged();
}

void TScrapList::btnEditScrapClick()
{
    const QList<QTreeWidgetItem *> selected = lvScrap->selectedItems();
    if (selected.isEmpty())
        return;
    // The first selected row in list order.
    QTreeWidgetItem *item = selected.first();
    // Qt does not promise selectedItems() in list order, so the lowest index is searched for: with
    // rows 5 and 2 selected, row 2 is edited.
    for (QTreeWidgetItem *other : selected)
        if (lvScrap->indexOfTopLevelItem(other) < lvScrap->indexOfTopLevelItem(item))
            item = other;
    const std::optional<TScrap> scrap =
        AskScrap({item->text(0), item->text(1), item->text(2), item->text(3)}, tr("Orlimo :: Idea :: Thought"));
    if (!scrap)
        return;
    SetRow(item, *scrap);
    FChanged = true;
    emit ScrapsChanged();
}

// The question comes before the selection is looked at, so with nothing selected a Yes changes
// nothing and emits no signal.
void TScrapList::btnDeleteScrapClick()
{
    if (AskYesNo(tr("Are you sure?")) == mrNo)
        return;
    // Rows go from the last to the first, so the numbers still to come stay valid: taking row 1
    // before row 3 would move row 3 to 2. takeTopLevelItem hands the item over to the caller,
    // hence the delete.
    const QList<int> rows = SelectedRowsLastFirst(lvScrap);
    for (const int row : rows)
        delete lvScrap->takeTopLevelItem(row);
    if (!rows.isEmpty()) {
        FChanged = true;
        emit ScrapsChanged();
    }
}

// Each confirmed thought is added and signalled at once, so Cancel ends the loop but keeps those
// before it. Declining the first question returns 0 without the closing message; cancelling the
// first thought shows it with a count of 0.
int TScrapList::btnBrainStormClick()
{
    if (AskYesNo(tr("The Thought dialog will now show until you press \"Cancel\" to stop the brain storm!\n\r"
                    "Do you wish to proceed?"))
        == mrNo)
        return 0;
    int added = 0;
    for (;;) {
        const std::optional<TScrap> thought = AskScrap(NewScrap(), tr("Orlimo :: Idea :: Thought"));
        if (!thought)
            break;
        AddRow(*thought);
        FChanged = true;
        emit ScrapsChanged();
        ++added;
    }
    ShowInformation(QStringLiteral("Orlimo"), FormatThousands(added) + tr(" - Thoughts Added!"));
    return added;
}
