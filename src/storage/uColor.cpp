/*
 * Converts colours between three forms: a 32-bit TColor, the text that stands for it, and a QColor
 * ready for painting. Text is looked up by name first and parsed as a number only when no name
 * fits, while writing goes from value to name and falls back to eight hex digits. A TColor is
 * either a plain colour with red in its lowest byte or a reference to a system colour, which is
 * resolved against a palette at conversion time. The way back from QColor yields only plain
 * colours or clNone, so a system reference does not survive that trip.
 */
#include "uColor.h"

#include <QGuiApplication>

#include <array>

namespace {

struct TColorName
{
    TColor Value;
    const char *Name;
};

// Order matters where two names share a value: the first one is written.
constexpr std::array<TColorName, 52> ColorNames{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkspace, "clAppWorkspace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
}};

// Read-only aliases that older files may hold.
constexpr std::array<TColorName, 3> ColorAliases{{
    {clSilver, "clLtGray"},
    {clGray, "clDkGray"},
    {clBtnFace, "clForm"},
}};

// Classic Windows defaults for system colours the palette has no role for.
QColor ClassicSystemColor(int index)
{
    // These entries hold red in the high byte, as QColor::fromRgb expects, the reverse of a
    // TColor's byte order. The position is the system colour's index, so entries must not be
    // reordered or dropped.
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

// The first table entry with the value wins. An unnamed value such as 0x00ABCDEF becomes
// "$00ABCDEF", which TryStringToColor reads back to the same value.
QString ColorToString(TColor color)
{
    for (const auto &c : ColorNames)
        if (c.Value == color)
            return QString::fromLatin1(c.Name);
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

// On failure color keeps its former value, so a caller may preset a default.
bool TryStringToColor(const QString &text, TColor &color)
{
    for (const auto &c : ColorNames)
        if (text.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0) {
            color = c.Value;
            return true;
        }
    for (const auto &c : ColorAliases)
        if (text.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0) {
            color = c.Value;
            return true;
        }
    QString t = text;
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        t = t.mid(1);
        base = 16;
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        t = t.mid(2);
        base = 16;
    }
    // Covers a bare "$" or "0x" as well as empty text. Surrounding blanks are refused here because
    // Qt's number parsing would skip them.
    if (t.isEmpty() || t.trimmed() != t)
        return false;
    bool ok = false;
    if (base == 16) {
        // The sign has to be refused by hand: hex digits give the raw 32 bits, and a negative
        // number has no place there.
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
            return false;
        const qulonglong v = t.toULongLong(&ok, 16);
        if (!ok || v > 0xFFFFFFFFull)
            return false;
        color = TColor(quint32(v));
        return true;
    }
    // Decimal text may give the same bits as a signed or an unsigned number: "-2147483643" and
    // "2147483653" both become 0x80000005. Parsing in 64 bits lets the range check see values that
    // would otherwise wrap.
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok || v < qlonglong(INT32_MIN) || v > qlonglong(UINT32_MAX))
        return false;
    color = TColor(quint32(qint64(v)));
    return true;
}

TColor StringToColor(const QString &text)
{
    TColor c = 0;
    if (!TryStringToColor(text, c))
        throw EConvertError(QStringLiteral("\"%1\" is not a valid colour").arg(text).toStdString());
    return c;
}

bool IsSystemColor(TColor color)
{
    // The whole top byte must be 0x80: 0x80000005 is a system colour, 0x81000005 is not.
    return (quint32(color) & 0xFF000000u) == 0x80000000u;
}

QColor ColorToQColor(TColor color, const QPalette &pal)
{
    // An invalid QColor means "no colour" to the caller. Without this early return both values
    // would come out as some real, opaque colour.
    if (color == clNone || color == clDefault)
        return QColor();
    if (!IsSystemColor(color)) {
        // The top byte is ignored. For example, 0x00FF8000 gives red 0, green 128 and blue 255.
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
    // The one role taken from the disabled group, since greyed text is how the palette draws
    // disabled text.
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
    // The low byte is the index into the classic table; an index beyond its end gives black.
    default: return ClassicSystemColor(int(quint32(color) & 0xFFu));
    }
}

QColor ColorToQColor(TColor color)
{
    // The cast also yields null when no application object exists at all, so this works in console
    // programs and before start-up.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return ColorToQColor(color, QGuiApplication::palette());
    // Without a GUI application: the classic light palette.
    QPalette pal(QColor(0xF0, 0xF0, 0xF0), QColor(0xFF, 0xFF, 0xFF));
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    // Must follow the general Text setting above, which fills every colour group and would turn
    // disabled text black again.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    return ColorToQColor(color, pal);
}

// Alpha is dropped, and an invalid colour becomes clNone, so clDefault converted to QColor and
// back returns as clNone.
TColor QColorToColor(const QColor &color)
{
    if (!color.isValid())
        return clNone;
    return TColor(quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16));
}
