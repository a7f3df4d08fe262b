// Colours as the screen draws them: a stored colour turned into a QColor
// (system colours through a palette) and back.
#pragma once

#include "storage/uColor.h"

#include <QColor>
#include <QPalette>

// The colour to draw with. System colours come from the palette (the
// application's when none is given); clNone and clDefault give an invalid
// QColor, which means "leave the widget's own colour".
QColor ColorToQColor(TColor color, const QPalette &palette);
QColor ColorToQColor(TColor color);
// The stored value of a drawable colour (00BBGGRR).
TColor QColorToColor(const QColor &color);
