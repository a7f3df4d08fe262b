// The list editor: General (with the Complete box and the priority), Style
// and Admin pages above the entries with their toolbar (add, edit, delete,
// open addresses). The Complete box follows the entries: after every
// change of them, a list with entries is complete exactly when all are
// ticked.
#pragma once

#include "items/uItemDialog.h"
#include "items/uListRecord.h"

#include <memory>

namespace Ui {
class TfrmDLGList;
}
class QTreeWidgetItem;
class TPriorityPicker;

class TfrmDLGList : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGList(QWidget *parent = nullptr);
    ~TfrmDLGList() override;

    void SetRecord(const TListRecord &list);
    TListRecord Record() const;
    // The entries as the list shows them (sorted by name).
    const QList<TListEntry> &Entries() const { return FEntries; }
    TPriorityPicker *PriorityPicker() const { return FPriority; }

public slots:
    void ToolButton1Click(); // add an entry
    void ToolButton3Click(); // edit the selected entry
    void ToolButton5Click(); // delete the selected entries
    void ToolButton6Click(); // open the selected entries' addresses
    // The roll-up: with entries, the Complete box shows whether all are ticked.
    void btnRefreshClick();

private:
    void ShowEntries(int current);
    QList<int> SelectedEntries() const;
    void EntriesChanged(int current);
    void lvListItemChanged(QTreeWidgetItem *item, int column);

    std::unique_ptr<Ui::TfrmDLGList> ui;
    TPriorityPicker *FPriority;
    QList<TListEntry> FEntries;
    TListRecord FRecord;
    bool FShowing = false;
};
