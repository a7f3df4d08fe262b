// Scraps: the small titled texts a note, idea (as thoughts) or project
// keeps in its own section as the "Scrap" key family.
#pragma once

#include "storage/uBigIni.h"

#include <QList>
#include <QString>

class TItemSection;

struct TScrap
{
    QString Title;
    QString Author;
    QString Subject;
    QString Text; // one stored line: breaks are kept as blanks

    bool operator==(const TScrap &) const = default;
};

// "ScrapCount" and, for n from 0, "ScrapTitle"n, "ScrapAuthor"n,
// "ScrapSubject"n and "ScrapScrap"n. A missing author reads as the reader's
// login name; a count beyond the lines the section holds reads only what
// is there, a negative one as none.
QList<TScrap> ReadScraps(const TBigIniFile &ini, const QString &id, const QString &loginName);

// The count (written even when 0) and the four keys of each scrap in list
// order, title, author, subject, text. The kinds place the count and the
// keys apart, so they are two calls.
void SetScrapCount(TItemSection &section, const QList<TScrap> &scraps);
void SetScrapKeys(TItemSection &section, const QList<TScrap> &scraps);

// The default title of a new scrap ("T - Scrap - date time") and of a new
// thought ("T - Thought - 1,234", numbered by the thoughts there already are).
QString NewScrapTitle(const QString &ownerTitle, const QString &nowText);
QString NewThoughtTitle(const QString &ownerTitle, qint64 thoughtsBefore);
