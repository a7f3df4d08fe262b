/*
 * Maps stored colours to QColor in three steps: the two "no colour" values, plain RGB values, then
 * system colours. System colours go to a palette role where one is chosen and to a fixed table
 * otherwise. The overload without a palette picks one and passes it on, and NamedColorValue parses
 * a name before taking that same path.
 */
#include "storage/uColorPalette.h"

#include <QGuiApplication>

#include <array>

namespace {

// Classic Windows defaults for system colours the palette has no role for.
QColor ClassicSystemColor(int index)
{
    // The position is the offset from SysColorBase, so the unnamed index 25 needs its entry to
    // keep clHotLight at 26. Entries are RRGGBB, the reverse byte order of TColor.
    static constexpr std::array<unsigned, 31> rgb{
        0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
        0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
        0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};
    if (index < 0 || index >= int(rgb.size()))
        return QColor(Qt::black);
    return QColor::fromRgb(rgb[size_t(index)]);
}

} // namespace

QColor ColorToQColor(TColor color, const QPalette &pal)
{
    // Must precede the RGB branch, which would draw clNone as white and clDefault as black.
    if (color == clNone || color == clDefault)
        return QColor();
    if (!IsSystemColor(color)) {
        // The lowest byte is red: clSkyBlue, 0xF0CAA6, gives red A6, green CA and blue F0.
        const quint32 v = quint32(color);
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    switch (color) {
    case clWindow: return pal.color(QPalette::Active, QPalette::Base);
    case clWindowText: return pal.color(QPalette::Active, QPalette::Text);
    case clBtnFace: return pal.color(QPalette::Active, QPalette::Button);
    case clBtnText: return pal.color(QPalette::Active, QPalette::ButtonText);
    case clHighlight: return pal.color(QPalette::Active, QPalette::Highlight);
    case clHighlightText: return pal.color(QPalette::Active, QPalette::HighlightedText);
    // Grey text is the one role taken from the Disabled group; the others name Active, whatever
    // the palette's current group.
    case clGrayText: return pal.color(QPalette::Disabled, QPalette::Text);
    case clInfoBk: return pal.color(QPalette::Active, QPalette::ToolTipBase);
    case clInfoText: return pal.color(QPalette::Active, QPalette::ToolTipText);
    case clMenu:
    case clMenuBar: return pal.color(QPalette::Active, QPalette::Window);
    case clMenuText: return pal.color(QPalette::Active, QPalette::WindowText);
    case clHotLight: return pal.color(QPalette::Active, QPalette::Link);
    case clBtnShadow: return pal.color(QPalette::Active, QPalette::Dark);
    case clBtnHighlight: return pal.color(QPalette::Active, QPalette::Light);
    case cl3DDkShadow: return pal.color(QPalette::Active, QPalette::Shadow);
    case cl3DLight: return pal.color(QPalette::Active, QPalette::Midlight);
    case clMenuHighlight: return pal.color(QPalette::Active, QPalette::Highlight);
    default: return ClassicSystemColor(int(quint32(color) & 0xFFu));
    }
}

QColor ColorToQColor(TColor color)
{
    // The cast also gives null when no application object exists, so that case takes the fixed
    // palette too.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return ColorToQColor(color, QGuiApplication::palette());
    // Without a GUI application: the classic light palette.
    QPalette pal(QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    // Has to follow the Text line above, which sets all colour groups and would overwrite this
    // one.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    return ColorToQColor(color, pal);
}

// Alpha is dropped, and any invalid colour becomes clNone, so clDefault does not survive a round
// trip.
TColor QColorToColor(const QColor &color)
{
    if (!color.isValid())
        return clNone;
    return TColor(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}

// "clNone" parses, so it yields a QVariant holding an invalid QColor, not a null QVariant.
QVariant NamedColorValue(const QString &name)
{
    TColor color;
    return TryStringToColor(name, color) ? QVariant(ColorToQColor(color)) : QVariant();
}
