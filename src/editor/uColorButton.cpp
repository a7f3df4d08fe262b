/*
 * Picks a colour through a dialog it is given and signals it.
 */
#include "uColorButton.h"

#include <QColorDialog>

TColorButton::TColorButton(QWidget *parent) : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &TColorButton::ChooseColor);
}

void TColorButton::SetColor(TColor color)
{
    FColor = color;
    emit ColorChanged(color);
}

void TColorButton::ChooseColor()
{
    if (!FDialog)
        return;
    // Set at each opening, since a shared dialog may hold another button's colour.
    FDialog->setCurrentColor(ColorToQColor(FColor));
    if (FDialog->exec() == QDialog::Accepted)
        SetColor(QColorToColor(FDialog->currentColor()));
}
