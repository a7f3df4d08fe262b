// Where a form appears when it opens.
#pragma once

class QWidget;

// Moves the form (at its current size) to the middle of the screen its
// parent is on, or of the primary screen. Call it once the size is final
// and before the form is shown; a dialog placed this way is no longer
// centred over its parent by Qt.
void CentreOnScreen(QWidget *form);
