// Where a form appears when it opens.
#pragma once

class QSplitter;
class QWidget;

// Moves the form (at its current size) to the middle of the screen its
// parent is on, or of the primary screen. Call it once the size is final
// and before the form is shown; a dialog placed this way is no longer
// centred over its parent by Qt.
void CentreOnScreen(QWidget *form);

// A form larger than the screen it opens on is made to fit (down to its
// layout's minimum) and kept inside the screen, so its buttons are never
// beyond the edge. Call it before the form is shown.
void FitOnScreen(QWidget *form);

// The first pane of a splitter takes height (the rest the others) once the
// splitter is shown at its real size. Set before, the sizes would be scaled
// to the size the form gets, and a stored height would creep each time.
void PlaceFirstPane(QSplitter *splitter, int height);
