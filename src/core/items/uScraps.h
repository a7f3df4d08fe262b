// Scraps: the small titled texts a note, idea (as thoughts) or project
// keeps in its own section as the "Scrap" key family.
#pragma once

#include "items/uKeyFamily.h"
#include "storage/uBigIni.h"

#include <QList>
#include <QString>

struct TScrap
{
    QString Title;
    QString Author;
    QString Subject;
    QString Text; // one stored line: breaks are kept as blanks

    bool operator==(const TScrap &) const = default;
};

// "ScrapCount" and, for n from 0, "ScrapTitle"n, "ScrapAuthor"n,
// "ScrapSubject"n and "ScrapScrap"n, written in that order. A missing
// author reads as the reader's login name. The kinds place the count and
// the keys apart.
const TKeyFamily<TScrap> &ScrapFamily();
QList<TScrap> ReadScraps(const TBigIniFile &ini, const QString &id, const QString &loginName);

// The default title of a new scrap ("T - Scrap - date time") and of a new
// thought ("T - Thought - 1,234", numbered by the thoughts there already are).
QString NewScrapTitle(const QString &ownerTitle, const QString &nowText);
QString NewThoughtTitle(const QString &ownerTitle, qint64 thoughtsBefore);
