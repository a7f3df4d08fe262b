// Where a window goes on a screen and how much of the ribbon a width holds:
// the arithmetic behind the editor window's placement and its ribbon, kept
// apart from the widgets so it can be checked without a window.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

// The screen a stored placement belongs to, as an index into screens (their
// available areas): the one that holds most of the rectangle, else the one
// nearest to it, else `fallback` (no screens, or an empty rectangle).
int ScreenForRect(const QRect &wanted, const QList<QRect> &screens, int fallback = 0);

// The client rectangle a window takes so that it lies, with its frame, in
// `area` (a screen's available geometry). The size first shrinks to what the
// area holds, never below `minimum`; then the window moves only as far as it
// takes to come inside, and where it is still larger than the area (its
// minimum is), its top left corner stays on the screen. `frame` is how far
// the window's frame reaches beyond its client area on each side.
QRect FitWindowRect(const QRect &wanted, const QRect &area, const QMargins &frame = QMargins(),
                    const QSize &minimum = QSize());

// One pane of a ribbon row: its width with all its buttons and its width as
// one button. Panes with the higher Keep stay open first; among equals, the
// one further left.
struct TRibbonPaneWidth
{
    int Expanded = 0;
    int Collapsed = 0;
    int Keep = 0;
};

// Which panes of a row collapse so the row fits `room`. Panes open in the
// order above, each where the row still fits with it open, so a pane too
// wide for what is left leaves the room to narrower ones after it. `fixed`
// is the width the row takes besides its panes (margins, separators). A
// pane no wider open than as one button is always open.
QList<bool> CollapsedPanes(const QList<TRibbonPaneWidth> &panes, int fixed, int room);
