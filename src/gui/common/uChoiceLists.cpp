/*
 * Keeps the full ids and titles and shows those matching the filter in two boxes with equal
 * positions. Show rebuilds both, and FollowDisplay copies the visible box's index to the id box,
 * from which ChosenID reads.
 */
#include "common/uChoiceLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

TChoiceLists::TChoiceLists(QComboBox *display, QComboBox *ids, QLineEdit *filter, QObject *parent)
    : QObject(parent), FDisplay(display), FIDList(ids), FFilter(filter)
{
    if (FFilter)
        connect(FFilter, &QLineEdit::textChanged, this, &TChoiceLists::SetFilter);
    connect(FDisplay, &QComboBox::currentIndexChanged, this, &TChoiceLists::FollowDisplay);
}

void TChoiceLists::SetChoices(const QStringList &ids, const QStringList &titles)
{
    // Both lists must be equally long, since Show uses one position for both.
    FIDs = ids;
    FTitles = titles;
    // Drops the old choice first; otherwise Show would keep it if the new list held the same id.
    Choose(-1);
    Show();
}

void TChoiceLists::SetFilter(const QString &)
{
    Show();
}

void TChoiceLists::Show()
{
    const QString filter = FFilter ? FFilter->text() : QString();
    const QString chosen = ChosenID();
    {
        // Without the blockers, clearing and filling would announce passing choices. FollowDisplay
        // announces the result once at the end.
        const QSignalBlocker a(FDisplay), b(FIDList);
        FDisplay->clear();
        FIDList->clear();
        QStringList titles, ids;
        for (qsizetype i = 0; i < FIDs.size(); ++i)
            if (filter.isEmpty() || FTitles[i].contains(filter, Qt::CaseInsensitive)) {
                titles << FTitles[i];
                ids << FIDs[i];
            }
        FDisplay->addItems(titles);
        FIDList->addItems(ids);
        const int keep = chosen.isEmpty() ? -1 : int(ids.indexOf(chosen));
        // A lone title is picked only when a filter narrowed the list to it; a single entry
        // without a filter stays unchosen (-1).
        const int pick = keep >= 0 ? keep : (!filter.isEmpty() && titles.size() == 1 ? 0 : -1);
        FDisplay->setCurrentIndex(pick);
    }
    FollowDisplay();
}

void TChoiceLists::FollowDisplay()
{
    FIDList->setCurrentIndex(FDisplay->currentIndex());
    emit ChoiceChanged();
}

QString TChoiceLists::ChosenID() const
{
    return FIDList->currentIndex() >= 0 ? FIDList->currentText() : QString();
}

void TChoiceLists::Choose(int i)
{
    FDisplay->setCurrentIndex(i);
    FollowDisplay();
}

int TChoiceLists::ShownCount() const
{
    return FDisplay->count();
}
