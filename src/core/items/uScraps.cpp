/*
 * Defines how scraps map to stored keys and builds default titles for new ones. Reading goes
 * through the same family table that notes and projects write with, so a key renamed here would no
 * longer find scraps already stored.
 */
#include "items/uScraps.h"

#include "document/uTextRoutines.h"

const TKeyFamily<TScrap> &ScrapFamily()
{
    static const TKeyFamily<TScrap> family{QStringLiteral("ScrapCount"),
                                           {{QStringLiteral("ScrapTitle"), &TScrap::Title},
                                            {QStringLiteral("ScrapAuthor"), &TScrap::Author, TFieldDefault::LoginName},
                                            {QStringLiteral("ScrapSubject"), &TScrap::Subject},
                                            {QStringLiteral("ScrapScrap"), &TScrap::Text}}};
    return family;
}

QList<TScrap> ReadScraps(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    return ReadFamily(ini, id, ScrapFamily(), loginName);
}

QString NewScrapTitle(const QString &ownerTitle, const QString &nowText)
{
    return ownerTitle + QStringLiteral(" - Scrap - ") + nowText;
}

// Pass the count from before the new thought is added; numbering therefore starts at zero.
QString NewThoughtTitle(const QString &ownerTitle, qint64 thoughtsBefore)
{
    return ownerTitle + QStringLiteral(" - Thought - ") + FormatThousands(thoughtsBefore);
}
