// Colours as documents store them: a 32-bit value whose lowest byte is red
// (00BBGGRR), system colours as $80000000 + index, and the usual names such
// as "clWindow" or "clRed".
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

using TColor = std::int32_t;

constexpr TColor SysColorBase = TColor(0x80000000u);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SysColorBase + 0;
constexpr TColor clBackground = SysColorBase + 1;
constexpr TColor clActiveCaption = SysColorBase + 2;
constexpr TColor clInactiveCaption = SysColorBase + 3;
constexpr TColor clMenu = SysColorBase + 4;
constexpr TColor clWindow = SysColorBase + 5;
constexpr TColor clWindowFrame = SysColorBase + 6;
constexpr TColor clMenuText = SysColorBase + 7;
constexpr TColor clWindowText = SysColorBase + 8;
constexpr TColor clCaptionText = SysColorBase + 9;
constexpr TColor clActiveBorder = SysColorBase + 10;
constexpr TColor clInactiveBorder = SysColorBase + 11;
constexpr TColor clAppWorkspace = SysColorBase + 12;
constexpr TColor clHighlight = SysColorBase + 13;
constexpr TColor clHighlightText = SysColorBase + 14;
constexpr TColor clBtnFace = SysColorBase + 15;
constexpr TColor clBtnShadow = SysColorBase + 16;
constexpr TColor clGrayText = SysColorBase + 17;
constexpr TColor clBtnText = SysColorBase + 18;
constexpr TColor clInactiveCaptionText = SysColorBase + 19;
constexpr TColor clBtnHighlight = SysColorBase + 20;
constexpr TColor cl3DDkShadow = SysColorBase + 21;
constexpr TColor cl3DLight = SysColorBase + 22;
constexpr TColor clInfoText = SysColorBase + 23;
constexpr TColor clInfoBk = SysColorBase + 24;
constexpr TColor clHotLight = SysColorBase + 26;
constexpr TColor clGradientActiveCaption = SysColorBase + 27;
constexpr TColor clGradientInactiveCaption = SysColorBase + 28;
constexpr TColor clMenuHighlight = SysColorBase + 29;
constexpr TColor clMenuBar = SysColorBase + 30;

// Colour text that is neither a name nor a number.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The name for a colour that has one, else "$" and 8 upper-case hex digits.
QString ColorToString(TColor color);
// A name (any letter case), a decimal number, or "$"/"0x" hexadecimal.
// Throws EConvertError for anything else.
TColor StringToColor(const QString &text);
bool TryStringToColor(const QString &text, TColor &color);
bool IsSystemColor(TColor color);
