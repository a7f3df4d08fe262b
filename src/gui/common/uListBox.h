// Small routines on the list boxes of the dialogs.
#pragma once

#include <QList>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;

// The texts of all entries in order.
QStringList ListBoxEntries(const QListWidget *list);
// The entry an edit acts on: the current one when it is selected, else the
// topmost selected one; nullptr when none is selected.
QListWidgetItem *ListBoxSelected(const QListWidget *list);
// Removes every selected entry, from the last to the first.
void ListBoxDeleteSelected(QListWidget *list);

// The rows of a tree's selected top-level entries, the last first: removed
// in this order, the rows still to go keep their numbers.
QList<int> SelectedRowsLastFirst(const QTreeWidget *tree);
// Removes those rows from the list the tree shows.
template <class T>
void RemoveRows(QList<T> &list, const QList<int> &rowsLastFirst)
{
    for (const int row : rowsLastFirst)
        if (row >= 0 && row < list.size())
            list.removeAt(row);
}
