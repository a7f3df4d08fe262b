// "Tag Editor": the tags of one item as a list, opened from an item
// dialog's tags field.
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmDLGTagEdit;
}

class TfrmDLGTagEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGTagEdit(QWidget *parent = nullptr);
    ~TfrmDLGTagEdit() override;

    // Fills lbTags with the value's pieces, trimmed, empty ones included.
    void SetTags(const QString &tags);
    // The entries of lbTags in order.
    QStringList Entries() const;

public slots:
    void btnAddClick();
    void btnLoadTagListClick();  // edit
    void btnDeleteClick();

protected:
    // The close box does nothing: the dialog ends by OK, Cancel or Escape.
    void closeEvent(QCloseEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmDLGTagEdit> ui;
};

// Shows the tag editor on tags (the text of an item dialog's tags field):
// on OK the listed tags that are not blank joined by ","; on Cancel tags
// unchanged.
QString EditTags(QWidget *parent, const QString &tags);
