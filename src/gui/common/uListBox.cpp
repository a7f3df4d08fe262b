/*
 * Reads and removes the selected rows of lists and trees, working from the last row to the first
 * wherever rows are to go.
 */
#include "common/uListBox.h"

#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

QStringList ListBoxEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

QListWidgetItem *ListBoxSelected(const QListWidget *list)
{
    QListWidgetItem *current = list->currentItem();
    if (current && current->isSelected())
        return current;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return list->item(i);
    return nullptr;
}

void ListBoxDeleteSelected(QListWidget *list)
{
    // With rows 1 and 3 selected, 3 goes first and 1 keeps its number. takeItem hands the item
    // over, hence the delete.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->item(i)->isSelected())
            delete list->takeItem(i);
}

QList<int> SelectedRowsLastFirst(const QTreeWidget *tree)
{
    QList<int> rows;
    // A nested item has top-level index -1 and is left out.
    for (QTreeWidgetItem *item : tree->selectedItems())
        if (const int row = tree->indexOfTopLevelItem(item); row >= 0)
            rows << row;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    return rows;
}
