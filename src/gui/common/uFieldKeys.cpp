/*
 * Changes how Enter and Tab act in a form's fields through event filters and window shortcuts, and
 * recolours read-only fields. A filter sees a key press before its field does: returning true uses
 * the key up, returning false lets the field have it. Each filter is a child of the form or field
 * it serves, so Qt deletes it along with its parent. The form-wide functions cover only the fields
 * that exist when they are called, so build the form first.
 */
#include "common/uFieldKeys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace {

// The widget Tab (or Shift+Tab) reaches from inside from, skipping from's
// own parts.
QWidget *NextTabStop(QWidget *from, bool forward)
{
    QWidget *window = from->window();
    QWidget *w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // The focus chain is a ring: coming back to from means no other widget takes Tab.
        if (!w || w == from)
            return nullptr;
        // A widget with a focus proxy hands its focus to another one, so it is no stop of its own.
        if (from->isAncestorOf(w) || w->window() != window || w->focusProxy())
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && w->isEnabled())
            return w;
    }
}

class TOneTabStop : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held.
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (!back && key->key() != Qt::Key_Tab)
            return false;
        if (QWidget *next = NextTabStop(static_cast<QWidget *>(watched), !back))
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // Used up even when there is no other stop, or Tab would go on to the date's next section.
        return true;
    }
};

class TEnterAction : public QObject
{
public:
    TEnterAction(QObject *parent, std::function<void()> action) : QObject(parent), FAction(std::move(action)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        FAction();
        return true;
    }

private:
    std::function<void()> FAction;
};

} // namespace

void OnEnter(QWidget *field, std::function<void()> action)
{
    if (field)
        field->installEventFilter(new TEnterAction(field, std::move(action)));
}

void ConfirmOnEnter(QWidget *field, QAbstractButton *ok)
{
    // Whether ok is enabled is asked at the key press, not now. The pointer is captured bare, so
    // ok must not be null and must last as long as field takes keys.
    OnEnter(field, [ok] {
        if (ok->isEnabled())
            ok->click();
    });
}

void ConfirmWithCtrlEnter(QAbstractButton *button)
{
    if (!button)
        return;
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        // Bound to the window the button is in now, so call this once the button has its final
        // place.
        auto *shortcut = new QShortcut(QKeySequence(Qt::ControlModifier | key), button->window());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled() && button->isVisible())
                button->click();
        });
    }
}

void MakeDateFieldsOneTabStop(QWidget *form)
{
    auto *filter = new TOneTabStop(form);
    for (QDateTimeEdit *field : form->findChildren<QDateTimeEdit *>())
        field->installEventFilter(filter);
}

void LookReadOnly(QWidget *form)
{
    auto look = [](QWidget *field) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        field->setPalette(palette);
    };
    for (QLineEdit *field : form->findChildren<QLineEdit *>())
        if (field->isReadOnly())
            look(field);
    for (QAbstractSpinBox *field : form->findChildren<QAbstractSpinBox *>())
        if (field->isReadOnly())
            look(field);
}
