// "Set Entry Style": a row's background and text colours.
#pragma once

#include "storage/uColorPalette.h"

#include <QDialog>

#include <memory>

class QColorDialog;

namespace Ui {
class TfrmDLGStyle;
}

class TfrmDLGStyle : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGStyle(QWidget *parent = nullptr);
    ~TfrmDLGStyle() override;

    // cbFGColor and cbBGColor; start as clWindowText and clWindow.
    TColor ForeColor() const;
    TColor BackColor() const;
    void SetForeColor(TColor color);
    void SetBackColor(TColor color);
    QColorDialog *ColorDialog() const { return dlgColor; }

private:
    std::unique_ptr<Ui::TfrmDLGStyle> ui;
    QColorDialog *dlgColor;
};
