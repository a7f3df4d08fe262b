/*
 * Builds a ribbon as a menu button beside a tab widget. AddTab makes a page and returns its index,
 * AddPane takes that index to put a pane on the page, and the pane turns actions into tool
 * buttons.
 */
#include "uRibbon.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

TRibbon::TRibbon(QWidget *parent) : QWidget(parent), FTabs(new QTabWidget(this)), FMenuButton(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FMenuButton->setText(tr("Menu"));
    FMenuButton->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(FMenuButton, 0, Qt::AlignTop);
    layout->addWidget(FTabs, 1);
}

void TRibbon::SetMenu(QMenu *menu)
{
    FMenuButton->setMenu(menu);
}

int TRibbon::AddTab(const QString &title)
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addStretch(1);
    return FTabs->addTab(page, title);
}

TRibbonPane *TRibbon::AddPane(int tab, const QString &title)
{
    // tab must be an index that AddTab returned, since the page and its layout are used without a
    // check.
    QWidget *page = FTabs->widget(tab);
    auto *layout = static_cast<QHBoxLayout *>(page->layout());
    auto *pane = new TRibbonPane(title, page);
    // Goes in just before the stretch that AddTab left at the end, so panes stay packed to the
    // left in the order added: with two panes the count is 3 and the third goes in at 2.
    layout->insertWidget(layout->count() - 1, pane);
    return pane;
}

TRibbonPane::TRibbonPane(const QString &title, QWidget *parent) : QWidget(parent)
{
    setToolTip(title);
    new QHBoxLayout(this);
}

QToolButton *TRibbonPane::AddLarge(QAction *action, QMenu *dropDown)
{
    auto *button = new QToolButton(this);
    button->setDefaultAction(action);
    if (dropDown) {
        button->setMenu(dropDown);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    layout()->addWidget(button);
    return button;
}

QToolButton *TRibbonPane::AddSmall(QAction *action, QMenu *dropDown)
{
    return AddLarge(action, dropDown);
}
