#include "editor/uDLGStyle.h"
#include "common/uFormPlacement.h"

#include "ui_uDLGStyle.h"

#include <QColorDialog>

namespace {
// The colour dialog's custom colours, written the way Windows colour
// dialogs store them: BGR hex, so "0000FF" is red.
const char *const CustomColors[] = {
    "ColorA=000000", "ColorB=000080", "ColorC=008000", "ColorD=008080", "ColorE=800000",
    "ColorF=800080", "ColorG=808000", "ColorH=808080", "ColorI=C0C0C0", "ColorJ=0000FF",
    "ColorK=00FF00", "ColorL=00FFFF", "ColorM=FF0000", "ColorN=FF00FF", "ColorO=FFFF00",
    "ColorP=FFFFFF", "ColorQ=C0DCC0", "ColorR=F0CAA6", "ColorS=F0FBFF", "ColorT=A4A0A0",
};

QList<TColor> CustomColorList()
{
    QList<TColor> colors;
    for (const char *entry : CustomColors)
        colors.append(TColor(QString::fromLatin1(entry).mid(7).toUInt(nullptr, 16)));
    return colors;
}

void SetCustomColors()
{
    // Qt's colour dialog has fewer custom slots (16) than the list has
    // entries; the list fills them in order. All twenty are offered in the
    // colour buttons' drop-downs.
    const QList<TColor> colors = CustomColorList();
    for (int slot = 0; slot < colors.size() && slot < QColorDialog::customCount(); ++slot)
        QColorDialog::setCustomColor(slot, ColorToQColor(colors[slot]));
}
} // namespace

TfrmDLGStyle::TfrmDLGStyle(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGStyle>()), dlgColor(new QColorDialog(this))
{
    ui->setupUi(this);
    KeepOnScreen(this);
    // Qt's own dialog, so that the custom colours above are the ones shown.
    dlgColor->setOption(QColorDialog::DontUseNativeDialog);
    SetCustomColors();
    ui->cbBGColor->SetColorDialog(dlgColor);
    ui->cbFGColor->SetColorDialog(dlgColor);
    ui->cbBGColor->SetSwatches(CustomColorList());
    ui->cbFGColor->SetSwatches(CustomColorList());
    ui->cbBGColor->SetColor(clWindow);
    ui->cbFGColor->SetColor(clWindowText);
}

TfrmDLGStyle::~TfrmDLGStyle() = default;

TColor TfrmDLGStyle::ForeColor() const
{
    return ui->cbFGColor->Color();
}

TColor TfrmDLGStyle::BackColor() const
{
    return ui->cbBGColor->Color();
}

void TfrmDLGStyle::SetForeColor(TColor color)
{
    ui->cbFGColor->SetColor(color);
}

void TfrmDLGStyle::SetBackColor(TColor color)
{
    ui->cbBGColor->SetColor(color);
}
