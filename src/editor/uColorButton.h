// A colour button: shows its colour and opens the shared colour dialog.
#pragma once

#include "uColor.h"

#include <QToolButton>

class QColorDialog;

class TColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The dialog the button opens; it sets the dialog's current colour and
    // takes the chosen one on OK.
    void SetColorDialog(QColorDialog *dialog) { FDialog = dialog; }

signals:
    void ColorChanged(TColor color);

private:
    void ChooseColor();
    TColor FColor = clBlack;
    QColorDialog *FDialog = nullptr;
};
