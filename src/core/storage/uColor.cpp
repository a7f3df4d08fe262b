/*
 * Converts colour values to text and back by scanning two small constant tables from the top.
 * Writing looks in ColorNames and falls back to hexadecimal, which the parser accepts, so a
 * written value reads back unchanged. Reading tries ColorNames, then ColorAliases, then a number.
 * StringToColor wraps TryStringToColor and turns its false into an exception.
 */
#include "storage/uColor.h"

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


} // namespace

QString ColorToString(TColor color)
{
    // ColorAliases is not searched here, so text read as "clBtnFace" or "clForm" is written back
    // as "clBtnFace".
    for (const auto &c : ColorNames)
        if (c.Value == color)
            return QString::fromLatin1(c.Name);
    // The unsigned cast keeps a value with its top bit set at eight digits: SysColorBase + 25,
    // which has no name, becomes "$80000019".
    return QStringLiteral("$%1").arg(quint32(color), 8, 16, QLatin1Char('0')).toUpper();
}

// Assigns color just before returning true, so a caller's variable keeps its value when the text
// is refused.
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
    // Qt's number parsing skips surrounding blanks, so they are refused here, as is a bare "$" or
    // "0x".
    if (t.isEmpty() || t.trimmed() != t)
        return false;
    bool ok = false;
    if (base == 16) {
        // A sign may precede decimal digits but not follow a hexadecimal prefix: "$+FF" is
        // refused.
        if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
            return false;
        const qulonglong v = t.toULongLong(&ok, 16);
        if (!ok || v > 0xFFFFFFFFull)
            return false;
        color = TColor(quint32(v));
        return true;
    }
    // The range spans signed and unsigned 32-bit spellings of the same bits: "-2147483643" and
    // "2147483653" both give 0x80000005, clWindow.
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

// The top byte must be exactly 0x80, which keeps out clNone (0x1F) and clDefault (0x20).
bool IsSystemColor(TColor color)
{
    return (quint32(color) & 0xFF000000u) == 0x80000000u;
}
