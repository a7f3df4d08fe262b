#include "items/uScraps.h"

#include "items/uItemWrite.h"
#include "document/uTextRoutines.h"

namespace {

const QString ScrapCountKey = QStringLiteral("ScrapCount");
const QString ScrapTitleKey = QStringLiteral("ScrapTitle");
const QString ScrapAuthorKey = QStringLiteral("ScrapAuthor");
const QString ScrapSubjectKey = QStringLiteral("ScrapSubject");
const QString ScrapTextKey = QStringLiteral("ScrapScrap");

} // namespace

QList<TScrap> ReadScraps(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    QList<TScrap> scraps;
    const int count = ini.ReadInteger(id, ScrapCountKey, 0);
    if (count <= 0)
        return scraps;
    // Each list is capped by the section's lines, so a damaged count reads
    // at most what the section holds.
    const QStringList titles = ini.ReadIndexedKeys(id, ScrapTitleKey, 0, count, QString());
    const QStringList authors = ini.ReadIndexedKeys(id, ScrapAuthorKey, 0, count, loginName);
    const QStringList subjects = ini.ReadIndexedKeys(id, ScrapSubjectKey, 0, count, QString());
    const QStringList texts = ini.ReadIndexedKeys(id, ScrapTextKey, 0, count, QString());
    const qsizetype n = titles.size();
    scraps.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        scraps.append({titles[i], authors.value(i, loginName), subjects.value(i), texts.value(i)});
    return scraps;
}

void SetScrapCount(TItemSection &section, const QList<TScrap> &scraps)
{
    section.SetInt(ScrapCountKey, scraps.size());
}

void SetScrapKeys(TItemSection &section, const QList<TScrap> &scraps)
{
    for (qsizetype i = 0; i < scraps.size(); ++i) {
        const QString n = QString::number(i);
        section.Set(ScrapTitleKey + n, scraps[i].Title);
        section.Set(ScrapAuthorKey + n, scraps[i].Author);
        section.Set(ScrapSubjectKey + n, scraps[i].Subject);
        section.Set(ScrapTextKey + n, scraps[i].Text);
    }
}

QString NewScrapTitle(const QString &ownerTitle, const QString &nowText)
{
    return ownerTitle + QStringLiteral(" - Scrap - ") + nowText;
}

QString NewThoughtTitle(const QString &ownerTitle, qint64 thoughtsBefore)
{
    return ownerTitle + QStringLiteral(" - Thought - ") + FormatThousands(thoughtsBefore);
}
