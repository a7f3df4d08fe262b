// Colours as the screen draws them: a stored colour turned into a QColor
// (system colours through a palette) and back.
#pragma once

#include "storage/uColor.h"

#include <QColor>
#include <QPalette>
#include <QVariant>

// The colour to draw with. System colours come from the palette (the
// application's when none is given); clNone and clDefault give an invalid
// QColor, which means "leave the widget's own colour".
QColor ColorToQColor(TColor color, const QPalette &palette);
QColor ColorToQColor(TColor color);
// A row's colour as the list draws it: a QVariant holding the QColor the
// stored name ("clRed", "$000000FF") draws with, a null QVariant when the
// name is no colour.
QVariant NamedColorValue(const QString &name);
// The stored value of a drawable colour (00BBGGRR).
TColor QColorToColor(const QColor &color);
