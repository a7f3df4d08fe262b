// Small routines on the list boxes of the dialogs.
#pragma once

#include <QStringList>

class QListWidget;
class QListWidgetItem;

// The texts of all entries in order.
QStringList ListBoxEntries(const QListWidget *list);
// The entry an edit acts on: the current one when it is selected, else the
// topmost selected one; nullptr when none is selected.
QListWidgetItem *ListBoxSelected(const QListWidget *list);
// Removes every selected entry, from the last to the first.
void ListBoxDeleteSelected(QListWidget *list);
