// Where a form appears when it opens.
#pragma once

class QHeaderView;
class QRect;
class QSplitter;
class QWidget;

// Moves the form (at its current size) to the middle of the screen its
// parent is on, or of the primary screen. Call it once the size is final
// and before the form is shown; a dialog placed this way is no longer
// centred over its parent by Qt.
void CentreOnScreen(QWidget *form);

// A form larger than the screen it opens on is made to fit (down to its
// layout's minimum) and kept inside the screen's available area, frame and
// all, so its buttons are never beyond the edge. Call it before the form is
// shown.
void FitOnScreen(QWidget *form);

// FitOnScreen each time the form is shown: where it opens (centred over its
// parent, or where it was put) it lies inside the screen. Call it once, in
// the form's constructor.
void KeepOnScreen(QWidget *form);

// Puts a window where it was stored: `wanted` is its frame's top left and
// its size (as pos() and size() tell them). It goes on the screen that holds
// most of that rectangle, or the one nearest to it, and is fitted into that
// screen's available area as FitOnScreen fits a form.
void PlaceOnScreen(QWidget *form, const QRect &wanted);

// The first pane of a splitter takes height (the rest the others) once the
// splitter is shown at its real size. Set before, the sizes would be scaled
// to the size the form gets, and a stored height would creep each time.
void PlaceFirstPane(QSplitter *splitter, int height);

// Widens each shown column that is narrower than its caption: widths chosen
// for English cut the longer captions of other languages. Call it after the
// widths are set.
void WidenToCaptions(QHeaderView *header);
