#include "items/uPriorityPicker.h"

#include "document/uDocumentLayout.h"
#include "document/uStoredWords.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

TPriorityPicker::TPriorityPicker(QComboBox *list, QSlider *slider, QObject *parent)
    : QObject(parent), FList(list), FSlider(slider)
{
    // The list shows each priority in the user's language and holds the
    // English word that is stored.
    FList->clear();
    for (const QString &priority : Doc::Priorities)
        FList->addItem(ShownWord(priority), priority);
    FSlider->setRange(1, int(Doc::Priorities.size()));
    FSlider->setPageStep(1);
    connect(FSlider, &QSlider::valueChanged, this, [this](int position) {
        if (position - 1 != FList->currentIndex())
            FList->setCurrentIndex(position - 1);
    });
    connect(FList, &QComboBox::currentIndexChanged, this, &TPriorityPicker::ListChanged);
    SetPriority(Doc::DefaultPriority);
}

void TPriorityPicker::ListChanged(int index)
{
    // An entry beyond the six (a stored priority of its own) leaves the
    // slider where it is.
    if (index >= 0 && index < Doc::Priorities.size()) {
        const QSignalBlocker quiet(FSlider);
        FSlider->setValue(index + 1);
    }
}

void TPriorityPicker::SetPriority(const QString &priority)
{
    int index = FList->findData(priority);
    if (index < 0) {
        FList->addItem(priority, priority);
        index = FList->count() - 1;
    }
    FList->setCurrentIndex(index);
    ListChanged(index);
}

QString TPriorityPicker::Priority() const
{
    return FList->currentData().toString();
}
