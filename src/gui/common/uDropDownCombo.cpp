/*
 * Emits DropDown before opening, so directly connected slots can still fill the list.
 */
#include "common/uDropDownCombo.h"

void TDropDownComboBox::showPopup()
{
    emit DropDown();
    QComboBox::showPopup();
}
