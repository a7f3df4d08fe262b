/*
 * Keeps a list of tags with tick boxes, which the user can add to, rename in and delete from.
 * SetTags fills it; Tags returns the entries and TickedTags only the ticked ones. The list widget
 * is the only store, so a button's change shows at once in what both return.
 */
#include "dialogs/uDLGTagManager.h"
#include "common/uFormPlacement.h"

#include "ui_uDLGTagManager.h"
#include "common/uAsk.h"
#include "common/uIcons.h"
#include "common/uListBox.h"
#include "views/uQuickSearch.h"
#include "common/uSeams.h"
#include "views/uTags.h"

namespace {

void AddTickBox(QListWidget *list, const QString &tag)
{
    auto *item = new QListWidgetItem(tag, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // An item shows a box only once it has a check state; the flag alone is not enough.
    item->setCheckState(Qt::Unchecked);
}

} // namespace

TfrmDLGTagManager::TfrmDLGTagManager(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGTagManager>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    ui->ToolButton1->setIcon(CommandIcon(QStringLiteral("actTagsAddTo")));
    ui->ToolButton2->setIcon(CommandIcon(QStringLiteral("actContentEdit")));
    ui->ToolButton4->setIcon(CommandIcon(QStringLiteral("actContentDelete")));
    connect(ui->ToolButton1, &QToolButton::clicked, this, &TfrmDLGTagManager::ToolButton1Click);
    connect(ui->ToolButton2, &QToolButton::clicked, this, &TfrmDLGTagManager::ToolButton2Click);
    connect(ui->ToolButton4, &QToolButton::clicked, this, &TfrmDLGTagManager::ToolButton4Click);
}

TfrmDLGTagManager::~TfrmDLGTagManager() = default;

void TfrmDLGTagManager::SetTags(const QStringList &tags)
{
    // Refilling drops earlier ticks, as AddTickBox starts each entry unticked.
    ui->lbTags->clear();
    for (const QString &tag : tags)
        AddTickBox(ui->lbTags, tag);
}

QStringList TfrmDLGTagManager::Tags() const
{
    return ListBoxEntries(ui->lbTags);
}

QStringList TfrmDLGTagManager::TickedTags() const
{
    QStringList ticked;
    for (int i = 0; i < ui->lbTags->count(); ++i)
        if (ui->lbTags->item(i)->checkState() == Qt::Checked)
            ticked.append(ui->lbTags->item(i)->text());
    return ticked;
}

void TfrmDLGTagManager::HideToolbar()
{
    ui->tbTagManager->setVisible(false);
    ui->tbTagManager->setEnabled(false);
}

void TfrmDLGTagManager::ToolButton1Click()
{
    // NewManagerTag sees the present tags along with the answer, and a null result means that
    // nothing is added. The test below is isNull, so an empty string that is not null would pass
    // it.
    const QString tag = NewManagerTag(Tags(), AskInputText(this, tr("Orlimo"), tr("Enter a new tag:")));
    if (!tag.isNull())
        AddTickBox(ui->lbTags, tag);
}

void TfrmDLGTagManager::ToolButton2Click()
{
    QListWidgetItem *item = ListBoxSelected(ui->lbTags);
    if (!item)
        return;
    const QString answer = AskInputText(this, tr("Orlimo"), tr("Edit this tag:"));
    // Only the text is replaced, so the entry keeps its place and its tick. An empty answer leaves
    // the tag as it was.
    if (!answer.isEmpty())
        item->setText(ManagerTagName(answer));
}

void TfrmDLGTagManager::ToolButton4Click()
{
    // Only mrNo stops the deletion; any other answer goes on.
    if (AskYesNo(tr("Are you sure?")) == mrNo)
        return;
    ListBoxDeleteSelected(ui->lbTags);
}
