// A drop-down box that announces when its list is about to open, so that a
// form can fill the list from the configuration file just in time.
#pragma once

#include <QComboBox>

class TDropDownComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    // Emitted before the list opens; the list is sized to what it then holds.
    void DropDown();
};
