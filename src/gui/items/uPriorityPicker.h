// The priority list and slider of the list, task and project editors kept
// in step: moving the slider to p chooses entry p - 1; choosing an entry
// moves the slider to its position + 1.
#pragma once

#include <QObject>
#include <QPointer>

class QComboBox;
class QSlider;

class TPriorityPicker : public QObject
{
    Q_OBJECT

public:
    // Fills the list with the six priorities and the slider's range.
    TPriorityPicker(QComboBox *list, QSlider *slider, QObject *parent);

    // A priority the six do not name (a document written elsewhere) is
    // offered as one more entry, so that it is written back unchanged.
    void SetPriority(const QString &priority);
    QString Priority() const;

private:
    void ListChanged(int index);

    QPointer<QComboBox> FList;
    QPointer<QSlider> FSlider;
};
