// "Tag Manager": the user's tag list, to add, rename and delete tags, or
// (toolbar hidden) to tick the tags that "Add Tag(s) To..." adds.
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmDLGTagManager;
}

class TfrmDLGTagManager : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGTagManager(QWidget *parent = nullptr);
    ~TfrmDLGTagManager() override;

    // Fills lbTags, all boxes unticked.
    void SetTags(const QStringList &tags);
    // The entries of lbTags in order.
    QStringList Tags() const;
    // The ticked entries in order.
    QStringList TickedTags() const;
    // Hides and disables the toolbar: the list is only for ticking.
    void HideToolbar();

public slots:
    void ToolButton1Click();  // add
    void ToolButton2Click();  // edit
    void ToolButton4Click();  // delete

private:
    std::unique_ptr<Ui::TfrmDLGTagManager> ui;
};
