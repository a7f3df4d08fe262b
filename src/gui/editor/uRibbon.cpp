#include "editor/uRibbon.h"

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
const char *const LargeProperty = "ribbonLarge";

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
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(RibbonStyle));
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
    FitCaptions();
}

void TRibbon::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FitCaptions();
}

void TRibbon::FitCaptions()
{
    const int room = FTabs->width() - 4;
    if (room <= 0)
        return;
    for (int tab = 0; tab < FTabs->count(); ++tab) {
        QWidget *page = FTabs->widget(tab);
        QList<QToolButton *> small, large;
        for (QToolButton *button : page->findChildren<QToolButton *>()) {
            const bool isLarge = button->property(LargeProperty).toBool();
            button->setToolButtonStyle(isLarge ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
            (isLarge ? large : small).append(button);
        }
        const auto fits = [page, room] {
            int needed = page->layout()->contentsMargins().left() + page->layout()->contentsMargins().right();
            int panes = 0;
            for (const TRibbonPane *pane : page->findChildren<TRibbonPane *>()) {
                needed += pane->NeededWidth();
                ++panes;
            }
            // A separator and the spacing either side of it between panes.
            needed += std::max(panes - 1, 0) * (1 + 2 * page->layout()->spacing());
            return needed <= room;
        };
        if (fits())
            continue;
        // Captions go in steps while the page does not fit: those of the
        // small buttons first, then the large ones' from the right. A button
        // without its caption still names its command in its tooltip.
        for (QToolButton *button : small)
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        std::sort(large.begin(), large.end(), [page](QToolButton *a, QToolButton *b) {
            return a->mapTo(page, QPoint()).x() > b->mapTo(page, QPoint()).x();
        });
        for (QToolButton *button : large) {
            if (fits())
                break;
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
}

void TRibbon::SetMenu(QMenu *menu)
{
    FMenuButton->setMenu(menu);
}

int TRibbon::AddTab(const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(3, 2, 3, 1);
    layout->setSpacing(3);
    layout->addStretch(1);
    return FTabs->addTab(page, title);
}

TRibbonPane *TRibbon::AddPane(int tab, const QString &title)
{
    QWidget *page = FTabs->widget(tab);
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
    auto *pane = new TRibbonPane(title, page);
    layout->insertWidget(layout->count() - 1, pane);
    return pane;
}

TRibbonPane::TRibbonPane(const QString &title, QWidget *parent)
    : QWidget(parent), FRow(new QHBoxLayout), FTitle(new QLabel(title, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FRow->setSpacing(1);
    layout->addLayout(FRow, 1);
    FTitle->setObjectName(QStringLiteral("RibbonPaneTitle"));
    FTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(FTitle);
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
            for (int j = 0; j < column->count(); ++j)
                if (QWidget *widget = column->itemAt(j)->widget())
                    itemWidth = std::max(itemWidth, widget->sizeHint().width());
        }
        width += itemWidth;
        ++items;
    }
    width += std::max(items - 1, 0) * FRow->spacing();
    return std::max(width, FTitle->sizeHint().width());
}

QString TRibbonPane::Title() const
{
    return FTitle->text();
}

QToolButton *TRibbonPane::NewButton(QAction *action, QMenu *dropDown)
{
    auto *button = new QToolButton(this);
    // Never squeezed below its caption: a narrow window drops captions
    // whole (TRibbon::FitCaptions) rather than cutting words.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    if (dropDown) {
        button->setMenu(dropDown);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return button;
}

QToolButton *TRibbonPane::AddLarge(QAction *action, QMenu *dropDown)
{
    QToolButton *button = NewButton(action, dropDown);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setProperty(LargeProperty, true);
    button->setIconSize(QSize(LargeIcon, LargeIcon));
    button->setFixedHeight(SmallPerColumn * SmallHeight);
    FRow->addWidget(button, 0, Qt::AlignTop);
    FColumn = nullptr;
    return button;
}

QToolButton *TRibbonPane::AddSmall(QAction *action, QMenu *dropDown)
{
    QToolButton *button = NewButton(action, dropDown);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(SmallIcon, SmallIcon));
    button->setFixedHeight(SmallHeight);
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
