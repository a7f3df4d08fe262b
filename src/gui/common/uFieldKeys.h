// How the fields of every dialog behave at the keyboard and look when they
// only show a value.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// Enter (either key) in field runs action instead of breaking the line or
// pressing the dialog's default button: a one-line summary confirms its
// dialog, a tag field adds its tag.
void OnEnter(QWidget *field, std::function<void()> action);
// Enter in field presses ok while it is enabled.
void ConfirmOnEnter(QWidget *field, QAbstractButton *ok);

// Ctrl+Enter (either Enter key) presses button from any field of the
// button's window, a multi-line text included (Enter there is a line
// break), while the button is enabled.
void ConfirmWithCtrlEnter(QAbstractButton *button);

// Every date and time field among form's children is one Tab stop: Tab and
// Shift+Tab leave it, while the arrow keys and typing move through its day,
// month and year. Text meant for the next field never lands in a date.
void MakeDateFieldsOneTabStop(QWidget *form);

// Read-only text and number fields among form's children look read-only:
// the window's colour behind the text instead of the editing colour.
void LookReadOnly(QWidget *form);
