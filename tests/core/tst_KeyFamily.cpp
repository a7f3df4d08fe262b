// The numbered key families: one read and one write for efforts, sub-tasks,
// files, scraps and list entries.
#include "items/uEffort.h"
#include "items/uListRecord.h"
#include "items/uScraps.h"
#include "items/uTaskParts.h"
#include "storage/uBigIni.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The section as a file of one section, read back by the engine.
QByteArray SectionText(const TItemSection &section)
{
    QByteArray text = "[" + section.ID().toUtf8() + "]\r\n";
    for (const auto &[key, value] : section.Values())
        text += key.toUtf8() + "=" + value.toUtf8() + "\r\n";
    return text;
}

template <class T>
QList<T> RoundTrip(const TKeyFamily<T> &family, const QList<T> &entries, QStringList *keys = nullptr)
{
    TItemSection section(QStringLiteral("{I}"));
    SetFamily(section, family, entries);
    if (keys)
        for (const auto &[key, value] : section.Values())
            *keys << key;
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("f.Orlimo"));
    WriteFileBytes(p, SectionText(section));
    const TBigIniFile ini(p);
    return ReadFamily(ini, QStringLiteral("{I}"), family, QStringLiteral("bob"));
}

} // namespace

class tst_KeyFamily : public QObject
{
    Q_OBJECT

private slots:
    // Every family reads back what it wrote: texts, flags, the entry
    // itself (files), fields kept under crossed names (sub-tasks).
    void writtenAndReadBack()
    {
        const QList<TSubTask> subs = {{"plan", "ann", "work", "01/02/2026", "first", true},
                                      {"do", "", "", "", "", false}};
        QStringList keys;
        QCOMPARE(RoundTrip(SubTaskFamily(), subs, &keys), subs);
        QCOMPARE(keys.mid(0, 7), QStringList({"SubItemCount", "SubItemTitle0", "SubItemDate0", "SubItemAuthor0",
                                              "SubItemSubject0", "SubItemSummary0", "SubItemChecked0"}));
        const QStringList files = {"/home/ann/a.pdf", "/home/ann/b c.txt"};
        QCOMPARE(RoundTrip(TaskFileFamily(), files), files);
        const QList<TListEntry> entries = {{"milk", "", true}, {"bread", "https://b.example/", false}};
        keys.clear();
        QCOMPARE(RoundTrip(ListEntryFamily(), entries, &keys), entries);
        QCOMPARE(keys.mid(0, 4), QStringList({"ListCount", "ListComplete0", "List0", "ListURL0"}));
        const QList<TScrap> scraps = {{"s", "carol", "sub", "text"}};
        QCOMPARE(RoundTrip(ScrapFamily(), scraps), scraps);
        QCOMPARE(RoundTrip(ScrapFamily(), QList<TScrap>()), QList<TScrap>());
    }

    // One capping rule for every family: a count that is negative, not a
    // number or beyond the lines the section holds reads at most those
    // lines; missing keys read as their defaults.
    void damagedCounts_data()
    {
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("entries");
        QTest::newRow("negative") << QByteArray("-3") << 0;
        QTest::newRow("not a number") << QByteArray("many") << 0;
        QTest::newRow("huge") << QByteArray("2000000000") << 4; // the section's lines
        QTest::newRow("more than written") << QByteArray("3") << 3;
    }
    void damagedCounts()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, entries);
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("f.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[{I}]\r\nEffortCount=" + count + "\r\nScrapCount=" + count + "\r\nListCount="
                                      + count + "\r\nEffortTitle0=e\r\n"));
        const TBigIniFile ini(p);
        const QString id = QStringLiteral("{I}");
        const QList<TEffort> efforts = ReadFamily(ini, id, EffortFamily(), QStringLiteral("bob"));
        const QList<TScrap> scraps = ReadFamily(ini, id, ScrapFamily(), QStringLiteral("bob"));
        const QList<TListEntry> list = ReadFamily(ini, id, ListEntryFamily(), QStringLiteral("bob"));
        QCOMPARE(efforts.size(), entries);
        QCOMPARE(scraps.size(), entries);
        QCOMPARE(list.size(), entries);
        if (entries == 0)
            return;
        QCOMPARE(efforts[0].Title, QStringLiteral("e"));
        QCOMPARE(efforts.last().User, QStringLiteral("bob"));
        QCOMPARE(scraps.last().Author, QStringLiteral("bob"));
        QCOMPARE(list.last().Done, false);
    }
};

QTEST_GUILESS_MAIN(tst_KeyFamily)
#include "tst_KeyFamily.moc"
