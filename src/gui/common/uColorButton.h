// A colour button: shows its colour and opens the shared colour dialog.
#pragma once

#include "storage/uColorPalette.h"

#include <QList>
#include <QToolButton>

class QColorDialog;

class TColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The dialog the button opens (several buttons may share one); it sets
    // the dialog's current colour and takes the chosen one on OK.
    void SetColorDialog(QColorDialog *dialog) { FDialog = dialog; }
    // Colours offered at once in the button's drop-down, in order.
    void SetSwatches(const QList<TColor> &colors);

signals:
    // The colour changed (by SetColor or by the user's choice).
    void ColorChanged(TColor color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void ChooseColor();
    void UpdateSwatch();
    TColor FColor = clBlack;
    QColorDialog *FDialog = nullptr;
};
