/*
 * Shows a colour as a swatch icon and lets the user change it from a shared dialog or a drop-down
 * of swatches. Both ways end in SetColor, which redraws the icon and emits ColorChanged.
 */
#include "common/uColorButton.h"

#include <QColorDialog>
#include <QEvent>
#include <QMenu>
#include <QPainter>

TColorButton::TColorButton(QWidget *parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(48, 16));
    connect(this, &QToolButton::clicked, this, &TColorButton::ChooseColor);
    UpdateSwatch();
}

void TColorButton::SetColor(TColor color)
{
    // Choosing the present colour again emits nothing, so a listener may set the same colour back
    // without starting a loop.
    if (color == FColor)
        return;
    FColor = color;
    UpdateSwatch();
    emit ColorChanged(color);
}

void TColorButton::changeEvent(QEvent *event)
{
    // A system colour such as clWindow follows the palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        UpdateSwatch();
    QToolButton::changeEvent(event);
}

void TColorButton::UpdateSwatch()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = iconSize();
    // Sized in device pixels to stay sharp: at a ratio of 2, the 48 x 16 icon is drawn on 96 x 32.
    // Painting still uses the logical size.
    QPixmap swatch(size * ratio);
    swatch.setDevicePixelRatio(ratio);
    swatch.fill(Qt::transparent);
    QPainter p(&swatch);
    // Moved in by half a pixel so that the one-pixel outline lies fully inside the pixmap.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor color = ColorToQColor(FColor, palette());
    p.setPen(palette().color(QPalette::WindowText));
    p.setBrush(color.isValid() ? color : QColor(Qt::white));
    p.drawRect(r);
    if (!color.isValid()) {
        // No colour of its own: crossed out.
        p.setPen(QColor(0xD0, 0x30, 0x30));
        p.drawLine(r.bottomLeft(), r.topRight());
    }
    p.end();
    setIcon(QIcon(swatch));
    setToolTip(ColorToString(FColor));
}

void TColorButton::SetSwatches(const QList<TColor> &colors)
{
    auto *swatches = new QMenu(this);
    swatches->setObjectName(QStringLiteral("mnuSwatches"));
    swatches->setToolTipsVisible(true);
    for (const TColor color : colors) {
        QPixmap pixmap(16, 16);
        pixmap.fill(ColorToQColor(color, palette()));
        QAction *entry = swatches->addAction(QIcon(pixmap), ColorToString(color));
        connect(entry, &QAction::triggered, this, [this, color] { SetColor(color); });
    }
    // "Other..." appears only if a dialog is already set, so SetColorDialog must be called before
    // SetSwatches.
    if (FDialog) {
        swatches->addSeparator();
        connect(swatches->addAction(tr("Other...")), &QAction::triggered, this, &TColorButton::ChooseColor);
    }
    setMenu(swatches);
    setPopupMode(QToolButton::MenuButtonPopup);
}

void TColorButton::ChooseColor()
{
    if (!FDialog)
        return;
    // Set on each opening, as a shared dialog may still hold another button's colour.
    FDialog->setCurrentColor(ColorToQColor(FColor, palette()));
    // On Cancel the button keeps its colour and emits nothing.
    if (FDialog->exec() == QDialog::Accepted)
        SetColor(QColorToColor(FDialog->currentColor()));
}
