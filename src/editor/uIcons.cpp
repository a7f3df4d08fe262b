/*
 * Paints plain coloured squares as icons and flags.
 */
#include "uIcons.h"

#include <QPainter>

QIcon PictureIcon(int picture)
{
    QPixmap pixmap(16, 16);
    // The hue advances 37 degrees per picture and wraps at 360: picture 4 gives 148, picture 10
    // gives 10.
    pixmap.fill(QColor::fromHsv((picture * 37) % 360, 160, 200));
    return QIcon(pixmap);
}

QPixmap FlagPixmap(int flag, int size)
{
    if (flag < 0 || flag > 21)
        return QPixmap();
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::red);
    return pixmap;
}

QIcon CommandIcon(const QString &)
{
    return QIcon();
}

QIcon ApplicationIcon()
{
    return PictureIcon(4);
}
