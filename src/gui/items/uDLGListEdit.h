// The editor of one list entry: its tick, name and address.
#pragma once

#include "items/uListRecord.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGListEdit;
}

class TfrmDLGListEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGListEdit(QWidget *parent = nullptr);
    ~TfrmDLGListEdit() override;

    void SetEntry(const TListEntry &entry);
    TListEntry Entry() const;

private:
    std::unique_ptr<Ui::TfrmDLGListEdit> ui;
};
