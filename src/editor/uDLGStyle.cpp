/*
 * Keeps the chosen fore and back colours in two file-level variables rather than in the dialog, so
 * all its instances share one pair and the values outlive each of them.
 */
#include "uDLGStyle.h"

#include "ui_uDLGStyle.h"

#include <QColorDialog>

namespace {
TColor gFore = clWindowText, gBack = clWindow;
}

TfrmDLGStyle::TfrmDLGStyle(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGStyle>()), dlgColor(new QColorDialog(this))
{
    ui->setupUi(this);
}

TfrmDLGStyle::~TfrmDLGStyle() = default;

TColor TfrmDLGStyle::ForeColor() const { return gFore; }
TColor TfrmDLGStyle::BackColor() const { return gBack; }
void TfrmDLGStyle::SetForeColor(TColor color) { gFore = color; }
void TfrmDLGStyle::SetBackColor(TColor color) { gBack = color; }
