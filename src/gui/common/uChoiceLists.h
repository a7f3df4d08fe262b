// A pick-only choice among many titles: a visible drop-down of titles with
// a hidden parallel list of ids, narrowed by a filter field so thousands of
// entries stay usable.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;

class TChoiceLists : public QObject
{
    Q_OBJECT

public:
    // display: the titles; ids: the hidden list kept parallel; filter: the
    // field whose text narrows the titles (may be null).
    TChoiceLists(QComboBox *display, QComboBox *ids, QLineEdit *filter, QObject *parent);

    // Replaces every entry; nothing is chosen.
    void SetChoices(const QStringList &ids, const QStringList &titles);
    // Shows only the titles holding the text (ignoring case). The choice
    // stays while its title still shows; with one title left, it is chosen.
    void SetFilter(const QString &text);
    // The id of the chosen title; empty while none is chosen.
    QString ChosenID() const;
    // Chooses the entry at position i of the list as shown (-1: none).
    void Choose(int i);
    int ShownCount() const;

signals:
    void ChoiceChanged();

private:
    void Show();
    void FollowDisplay();

    QPointer<QComboBox> FDisplay, FIDList;
    QPointer<QLineEdit> FFilter;
    QStringList FIDs, FTitles;
};
