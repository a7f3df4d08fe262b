// A ribbon: tabs of panes, each pane a row of large buttons and columns of
// small ones, every button bound to an action, with a "Menu" button at the
// left that opens a menu. Dark and flat.
#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QIcon;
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
    // A pane at the right end of a tab. Where the tab is wider than the
    // ribbon, panes collapse into one button each: those with the lower
    // keep first, among equals the one further right.
    TRibbonPane *AddPane(int tab, const QString &title, int keep = 0);
    QTabWidget *Tabs() const { return FTabs; }

    // An action that stands on a button for another one (its own caption,
    // the other's command): a collapsed pane's menu does not offer the
    // command twice where the button's drop-down holds it already.
    static void SetStandsFor(QAction *alias, QAction *command);
    static QAction *StandsFor(QAction *action);

    // As narrow as the ribbon goes: every pane that can collapse collapsed.
    // Wider, it opens panes again; a window is never held wider than its
    // screen by its ribbon.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Collapses the panes that do not fit the ribbon's width and opens the
    // others, on every tab.
    void FitPanes();
    // What a tab's row takes besides its panes: margins and separators.
    static int RowExtra(const QWidget *page, int panes);
    int Room() const;

    QTabWidget *FTabs;
    QToolButton *FMenuButton;
};

class TRibbonPane : public QWidget
{
    Q_OBJECT
public:
    TRibbonPane(const QString &title, int keep, QWidget *parent = nullptr);
    QString Title() const;
    int Keep() const { return FKeep; }
    // The width the pane takes open, with its buttons as they are now.
    int NeededWidth() const;
    // The width it takes collapsed into its one button.
    int CollapsedWidth() const;
    // A large button (icon above the caption). With a menu, the button gets a
    // drop-down arrow that opens it; clicking the button itself runs the
    // action.
    QToolButton *AddLarge(QAction *action, QMenu *dropDown = nullptr);
    // A small button (icon left of the caption), stacked three to a column.
    QToolButton *AddSmall(QAction *action, QMenu *dropDown = nullptr);

    // Collapsed, the pane is one button with its caption and its picture
    // (that of its first command unless set); the button's menu holds the
    // pane's commands, the same actions as its buttons, and a button's
    // drop-down as a sub-menu.
    void SetPicture(const QIcon &picture);
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const;
    QToolButton *CollapsedButton() const { return FCollapsedButton; }

private:
    QToolButton *NewButton(QAction *action, QMenu *dropDown);
    // The entry of a command in the collapsed pane's menu.
    void AddMenuEntry(QAction *action, QMenu *dropDown);

    int FKeep;
    QWidget *FOpen;
    QHBoxLayout *FRow;
    QLabel *FTitle;
    QToolButton *FCollapsedButton;
    QMenu *FMenu;
    // The column small buttons go into; null when a large button came last.
    QVBoxLayout *FColumn = nullptr;
    int FColumnCount = 0;
};
