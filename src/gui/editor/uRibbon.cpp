#include "uRibbon.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int SmallPerColumn = 3;
constexpr int SmallHeight = 19;
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;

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

QString TRibbonPane::Title() const
{
    return FTitle->text();
}

QToolButton *TRibbonPane::NewButton(QAction *action, QMenu *dropDown)
{
    auto *button = new QToolButton(this);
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
