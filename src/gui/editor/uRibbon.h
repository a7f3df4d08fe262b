// A ribbon: tabs of panes, each pane a row of large buttons and columns of
// small ones, every button bound to an action, with a "Menu" button at the
// left that opens a menu. Dark and flat.
#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

class TRibbonPane;

class TRibbon : public QWidget
{
    Q_OBJECT
public:
    explicit TRibbon(QWidget *parent = nullptr);

    // The "Menu" button at the left opens this menu.
    void SetMenu(QMenu *menu);
    QToolButton *MenuButton() const { return FMenuButton; }
    // A new tab at the end; its panes follow with AddPane.
    int AddTab(const QString &title);
    TRibbonPane *AddPane(int tab, const QString &title);
    QTabWidget *Tabs() const { return FTabs; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Drops captions whole, small buttons' first, where a page is wider
    // than the ribbon; gives them back where it fits again.
    void FitCaptions();

    QTabWidget *FTabs;
    QToolButton *FMenuButton;
};

class TRibbonPane : public QWidget
{
    Q_OBJECT
public:
    explicit TRibbonPane(const QString &title, QWidget *parent = nullptr);
    QString Title() const;
    // The width the pane takes with its buttons as they are now.
    int NeededWidth() const;
    // A large button (icon above the caption). With a menu, the button gets a
    // drop-down arrow that opens it; clicking the button itself runs the
    // action.
    QToolButton *AddLarge(QAction *action, QMenu *dropDown = nullptr);
    // A small button (icon left of the caption), stacked three to a column.
    QToolButton *AddSmall(QAction *action, QMenu *dropDown = nullptr);

private:
    QToolButton *NewButton(QAction *action, QMenu *dropDown);

    QHBoxLayout *FRow;
    QLabel *FTitle;
    // The column small buttons go into; null when a large button came last.
    QVBoxLayout *FColumn = nullptr;
    int FColumnCount = 0;
};
