// The note editor: General, More, Scraps, Style and Admin pages above the
// markup block.
#pragma once

#include "items/uItemDialog.h"
#include "items/uNoteRecord.h"

#include <memory>

namespace Ui {
class TfrmDLGNote;
}
class TMarkupEditor;
class TScrapList;

// A note's fields as the dialogs' common fields (its address and e-mail
// among them), and back; the idea and the journal entry are notes with
// more fields.
TItemCommonFields CommonFieldsOf(const TNoteRecord &note);
void TakeCommonFields(TNoteRecord &note, const TItemCommonFields &fields);

class TfrmDLGNote : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGNote(QWidget *parent = nullptr);
    ~TfrmDLGNote() override;

    // Fills every field from the record; documentPath is what Create Link
    // reads and where the preview's pictures come from.
    void SetRecord(const TNoteRecord &note, const QString &documentPath);
    // The record as the fields hold it (id and anything not shown kept).
    TNoteRecord Record() const;

    TMarkupEditor *Markup() const;
    TScrapList *ScrapList() const;

private:
    std::unique_ptr<Ui::TfrmDLGNote> ui;
    TNoteRecord FRecord;
};
