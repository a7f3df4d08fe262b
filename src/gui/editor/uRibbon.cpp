/*
 * Builds tabs of panes whose buttons are bound to actions, and swaps a whole pane for one menu
 * button when the width runs short. Callers add a tab, then its panes, then their buttons; adding
 * a button also enters its action in the pane's collapsed menu, so both forms offer the same
 * commands. On resize and on show, the open and collapsed widths of the panes go to
 * CollapsedPanes, and its answer is applied pane by pane. The widths come from size hints, so a
 * pane can be measured in either state.
 */
#include "editor/uRibbon.h"
#include "views/uScreenFit.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int SmallPerColumn = 3;
constexpr int SmallHeight = 19;
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;
// Names the dynamic property on an alias action that points to the command it stands for.
const char *const StandsForProperty = "ribbonStandsFor";

// Scoped to the ribbon: the rest of the window keeps the desktop's look.
const char *const RibbonStyle = R"(
TRibbon { background: #2b2b2b; }
QTabWidget::pane { border: none; background: #3a3a3a; }
QTabBar::tab { background: transparent; color: #cfcfcf; border: none; padding: 2px 12px; }
QTabBar::tab:selected { background: #3a3a3a; color: #ffffff; }
QTabBar::tab:hover:!selected { background: #444444; }
QToolButton { color: #e8e8e8; background: transparent; border: 1px solid transparent; border-radius: 3px;
              padding: 1px 2px; }
QToolButton:hover { background: #505050; border-color: #666666; }
QToolButton:pressed, QToolButton:checked { background: #5e5e5e; border-color: #7a7a7a; }
QToolButton:disabled { color: #7a7a7a; }
QToolButton[popupMode="1"] { padding-right: 12px; }
QToolButton::menu-button { border: none; width: 11px; }
QToolButton::menu-button:hover { background: #666666; }
QToolButton#RibbonMenuButton { background: #2f6fd0; color: #ffffff; border: none; border-radius: 0; padding: 2px 12px; }
QToolButton#RibbonMenuButton:hover { background: #3d80e6; }
QToolButton#RibbonMenuButton::menu-indicator { image: none; width: 0; }
QLabel#RibbonPaneTitle { color: #a8a8a8; font-size: 8pt; }
QFrame#RibbonSeparator { background: #555555; border: none; }
)";
} // namespace

TRibbon::TRibbon(QWidget *parent) : QWidget(parent), FTabs(new QTabWidget(this)), FMenuButton(new QToolButton(this))
{
    // A plain QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(RibbonStyle));
    // The height stays at the size hint, while the width may shrink as far as minimumSizeHint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTabs);

    FMenuButton->setObjectName(QStringLiteral("RibbonMenuButton"));
    FMenuButton->setText(tr("Menu"));
    FMenuButton->setPopupMode(QToolButton::InstantPopup);
    FMenuButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FTabs->setCornerWidget(FMenuButton, Qt::TopLeftCorner);
}

void TRibbon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitPanes();
}

// Adding panes or buttons does not fit them, so a ribbon filled after its last resize is fitted
// here.
void TRibbon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FitPanes();
}

// The 4 pixels held back are the same 4 that minimumSizeHint adds, so at its minimum width the
// ribbon has room for the widest collapsed row.
int TRibbon::Room() const
{
    return FTabs->width() - 4;
}

// With the margins and spacing AddTab sets, four panes take 3 + 3 for the margins and 3 * (1 + 2 *
// 3) for the separators, 27 pixels in all. No panes or a single one leaves just the margins.
int TRibbon::RowExtra(const QWidget *page, int panes)
{
    const QLayout *layout = page->layout();
    // A separator and the spacing either side of it between panes.
    return layout->contentsMargins().left() + layout->contentsMargins().right()
           + std::max(panes - 1, 0) * (1 + 2 * layout->spacing());
}

namespace {

QList<TRibbonPane *> PanesOf(const QWidget *page)
{
    // In the order they were added, left to right.
    return page->findChildren<TRibbonPane *>(QString(), Qt::FindDirectChildrenOnly);
}

// Keeps the order of the panes: FitPanes matches the flags it gets back to the panes by index.
QList<TRibbonPaneWidth> WidthsOf(const QList<TRibbonPane *> &panes)
{
    QList<TRibbonPaneWidth> widths;
    for (const TRibbonPane *pane : panes)
        widths.append({pane->NeededWidth(), pane->CollapsedWidth(), pane->Keep()});
    return widths;
}

} // namespace

// Fits the hidden tabs as well, so switching tabs needs no new fit. The widths do not depend on
// which panes are collapsed now, so a wider ribbon opens panes again by the same calculation.
void TRibbon::FitPanes()
{
    const int room = Room();
    // Without a usable width every pane would count as too wide, so the panes stay as they are.
    if (room <= 0)
        return;
    for (int tab = 0; tab < FTabs->count(); ++tab) {
        const QWidget *page = FTabs->widget(tab);
        const QList<TRibbonPane *> panes = PanesOf(page);
        const QList<bool> collapsed = CollapsedPanes(WidthsOf(panes), RowExtra(page, int(panes.size())), room);
        for (qsizetype i = 0; i < panes.size(); ++i)
            panes[i]->SetCollapsed(collapsed[i]);
    }
}

QSize TRibbon::minimumSizeHint() const
{
    // The tabs in a row beside the "Menu" button, and the widest tab with
    // every pane that gets narrower by it collapsed.
    int width = FTabs->tabBar()->sizeHint().width() + FMenuButton->sizeHint().width();
    for (int tab = 0; tab < FTabs->count(); ++tab) {
        const QWidget *page = FTabs->widget(tab);
        const QList<TRibbonPane *> panes = PanesOf(page);
        int row = RowExtra(page, int(panes.size()));
        // A pane with few narrow buttons can be narrower open than as its captioned button; the
        // smaller of the two widths counts.
        for (const TRibbonPane *pane : panes)
            row += std::min(pane->NeededWidth(), pane->CollapsedWidth());
        width = std::max(width, row);
    }
    return QSize(width + 4, QWidget::minimumSizeHint().height());
}

// The property holds a bare pointer that is not cleared when the command is deleted, so the
// command must live as long as the alias is in use.
void TRibbon::SetStandsFor(QAction *alias, QAction *command)
{
    alias->setProperty(StandsForProperty, QVariant::fromValue<QObject *>(command));
}

// Gives null for an action that was never made an alias, as an unset property converts to a null
// pointer.
QAction *TRibbon::StandsFor(QAction *action)
{
    return qobject_cast<QAction *>(action->property(StandsForProperty).value<QObject *>());
}

void TRibbon::SetMenu(QMenu *menu)
{
    // The button does not take ownership of the menu; it remains the caller's.
    FMenuButton->setMenu(menu);
}

int TRibbon::AddTab(const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(3, 2, 3, 1);
    layout->setSpacing(3);
    // Added first, this stretch remains the last item because AddPane inserts in front of it.
    layout->addStretch(1);
    return FTabs->addTab(page, title);
}

TRibbonPane *TRibbon::AddPane(int tab, const QString &title, int keep)
{
    QWidget *page = FTabs->widget(tab);
    // A tab index without a page gives null, which the caller has to expect.
    if (!page)
        return nullptr;
    auto *layout = static_cast<QHBoxLayout *>(page->layout());
    // The last item is the stretch that keeps the panes to the left.
    if (layout->count() > 1) {
        auto *line = new QFrame(page);
        line->setObjectName(QStringLiteral("RibbonSeparator"));
        line->setFixedWidth(1);
        layout->insertWidget(layout->count() - 1, line);
    }
    auto *pane = new TRibbonPane(title, keep, page);
    // For the first pane the count is 1, so it goes to index 0 without a separator. For the second
    // the count is 2: the line goes to index 1, the pane to 2, and the stretch moves to 3.
    layout->insertWidget(layout->count() - 1, pane);
    return pane;
}

// FOpen, with the buttons and title, and FCollapsedButton share one layout, and SetCollapsed shows
// one of them at a time. FOpen is declared before FTitle in the class, so it exists when it
// becomes the title's parent.
TRibbonPane::TRibbonPane(const QString &title, int keep, QWidget *parent)
    : QWidget(parent), FKeep(keep), FOpen(new QWidget(this)), FRow(new QHBoxLayout),
      FTitle(new QLabel(title, FOpen)), FCollapsedButton(new QToolButton(this)), FMenu(new QMenu(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FOpen);
    layout->addWidget(FCollapsedButton, 0, Qt::AlignTop);

    auto *open = new QVBoxLayout(FOpen);
    open->setContentsMargins(0, 0, 0, 0);
    open->setSpacing(0);
    FRow->setSpacing(1);
    open->addLayout(FRow, 1);
    FTitle->setObjectName(QStringLiteral("RibbonPaneTitle"));
    FTitle->setAlignment(Qt::AlignCenter);
    open->addWidget(FTitle);

    FCollapsedButton->setObjectName(QStringLiteral("RibbonPaneButton"));
    FCollapsedButton->setText(title);
    FCollapsedButton->setToolTip(title);
    FCollapsedButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FCollapsedButton->setIconSize(QSize(LargeIcon, LargeIcon));
    FCollapsedButton->setPopupMode(QToolButton::InstantPopup);
    FCollapsedButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Three small rows of 19 make 57 pixels, plus the title's height, so the ribbon keeps its
    // height when a pane collapses.
    FCollapsedButton->setFixedHeight(SmallPerColumn * SmallHeight + FTitle->sizeHint().height());
    FCollapsedButton->setAutoRaise(true);
    FCollapsedButton->setFocusPolicy(Qt::NoFocus);
    FCollapsedButton->setMenu(FMenu);
    // Hidden explicitly, since the layout would otherwise show the button with its parent;
    // IsCollapsed reads this same state.
    FCollapsedButton->hide();
    FMenu->setToolTipsVisible(true);
}

void TRibbonPane::SetCollapsed(bool collapsed)
{
    if (collapsed == IsCollapsed())
        return;
    FOpen->setVisible(!collapsed);
    FCollapsedButton->setVisible(collapsed);
}

bool TRibbonPane::IsCollapsed() const
{
    // isHidden tells the button's own state even on a tab that is not showing, where isVisible
    // would be false for open and collapsed panes alike.
    return !FCollapsedButton->isHidden();
}

int TRibbonPane::CollapsedWidth() const
{
    return FCollapsedButton->sizeHint().width();
}

void TRibbonPane::SetPicture(const QIcon &picture)
{
    FCollapsedButton->setIcon(picture);
}

void TRibbonPane::AddMenuEntry(QAction *action, QMenu *dropDown)
{
    // The first action that has an icon supplies the pane's picture. One already set through
    // SetPicture is left alone, and a later SetPicture replaces this one.
    if (FCollapsedButton->icon().isNull())
        FCollapsedButton->setIcon(action->icon());
    if (!dropDown) {
        FMenu->addAction(action);
        return;
    }
    // The button runs its command and offers its drop-down: in the menu, a
    // sub-menu under the button's caption holds both, filled as it opens
    // since some drop-downs (recent files) are filled as they open.
    // The command goes first under its own name ("Add" under "Favorites"),
    // unless the drop-down offers it already.
    QMenu *sub = FMenu->addMenu(action->icon(), action->iconText());
    sub->setToolTipsVisible(dropDown->toolTipsVisible());
    // For an alias the real command goes into the sub-menu, so the check for a duplicate compares
    // the action the drop-down would hold.
    QAction *command = TRibbon::StandsFor(action) ? TRibbon::StandsFor(action) : action;
    // The lambda keeps plain pointers to the command and the drop-down, so both must outlive the
    // sub-menu.
    connect(sub, &QMenu::aboutToShow, sub, [sub, command, dropDown] {
        // Clearing deletes just what the sub-menu owns, such as its separator; the shared actions
        // live on in their other places.
        sub->clear();
        // Sent by hand because the drop-down itself is not opening; its handlers must fill it
        // before its actions are read below.
        emit dropDown->aboutToShow();
        const QList<QAction *> entries = dropDown->actions();
        if (!entries.contains(command)) {
            sub->addAction(command);
            sub->addSeparator();
        }
        sub->addActions(entries);
    });
}

int TRibbonPane::NeededWidth() const
{
    // Measured from the buttons' own sizes, which follow their styles at
    // once (the layouts catch up only later).
    int width = 0;
    int items = 0;
    for (int i = 0; i < FRow->count(); ++i) {
        QLayoutItem *item = FRow->itemAt(i);
        int itemWidth = 0;
        if (QWidget *widget = item->widget()) {
            itemWidth = widget->sizeHint().width();
        } else if (QLayout *column = item->layout()) {
            // A column is as wide as its widest button; its closing stretch has no widget and is
            // skipped.
            for (int j = 0; j < column->count(); ++j)
                if (QWidget *widget = column->itemAt(j)->widget())
                    itemWidth = std::max(itemWidth, widget->sizeHint().width());
        }
        width += itemWidth;
        ++items;
    }
    // Two large buttons of 50 and a column of 80 with spacing 1 need 50 + 50 + 80 + 2 = 182, or
    // the title's width if that is greater.
    width += std::max(items - 1, 0) * FRow->spacing();
    return std::max(width, FTitle->sizeHint().width());
}

QString TRibbonPane::Title() const
{
    return FTitle->text();
}

QToolButton *TRibbonPane::NewButton(QAction *action, QMenu *dropDown)
{
    auto *button = new QToolButton(FOpen);
    // Never squeezed below its caption: a narrow window collapses panes
    // whole (TRibbon::FitPanes) rather than cutting words.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A click must not take the keyboard focus away from the widget being worked in.
    button->setFocusPolicy(Qt::NoFocus);
    if (dropDown) {
        button->setMenu(dropDown);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return button;
}

QToolButton *TRibbonPane::AddLarge(QAction *action, QMenu *dropDown)
{
    AddMenuEntry(action, dropDown);
    QToolButton *button = NewButton(action, dropDown);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(LargeIcon, LargeIcon));
    // As tall as a full column of small buttons, 3 * 19 = 57.
    button->setFixedHeight(SmallPerColumn * SmallHeight);
    FRow->addWidget(button, 0, Qt::AlignTop);
    // Ends the current column, so a small button added next starts a new one to the right of this
    // button.
    FColumn = nullptr;
    return button;
}

QToolButton *TRibbonPane::AddSmall(QAction *action, QMenu *dropDown)
{
    AddMenuEntry(action, dropDown);
    QToolButton *button = NewButton(action, dropDown);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(SmallIcon, SmallIcon));
    button->setFixedHeight(SmallHeight);
    // Five small buttons in a row fill one column with three and a second with two: the fourth
    // finds the count at 3 and starts again at 0.
    if (!FColumn || FColumnCount == SmallPerColumn) {
        FColumn = new QVBoxLayout;
        FColumn->setSpacing(0);
        FColumn->addStretch(1);
        FRow->addLayout(FColumn);
        FColumnCount = 0;
    }
    // Before the column's closing stretch, so a short column stays at the top.
    FColumn->insertWidget(FColumnCount++, button, 0, Qt::AlignLeft);
    return button;
}
