// Which rows the quick search finds.
#include "views/uQuickSearch.h"
#include "uTestHelpers.h"

#include <QtTest>

namespace {

// Fills just the title and the summary, the two columns the cases below put their text in.
TListRow Row(const QString &title, const QString &summary)
{
    return MakeRow({{rcTitle, title}, {rcSummary, summary}}, QString());
}

} // namespace

class TestQuickSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // that slot adds.
    void search_data();
    void search();
    void asciiOnlyFolding();
};

void TestQuickSearch::search_data()
{
    // The expected lists hold positions in this list, counted from 0, so a row inserted in the
    // middle shifts the numbers after it.
    const QList<TListRow> rows{Row("My Note", ""),       Row("x", "A NOTE here"), Row("notebook", "s"),
                               Row("Other", "nothing"),  Row(" lead", ""),        Row("café", "")};
    QTest::addColumn<QList<TListRow>>("rows");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("any case in title or summary") << rows << "note" << QList<int>{0, 1, 2};
    QTest::newRow("upper-case text") << rows << "NOTE" << QList<int>{0, 1, 2};
    QTest::newRow("leading blank kept") << rows << " lead" << QList<int>{4};
    // "My Note" and "A NOTE here" have a blank before the word; "notebook" starts with it, so row
    // 2 drops out.
    QTest::newRow("leading blank must match") << rows << " note" << QList<int>{0, 1};
    // Text of blanks and tabs alone yields an empty list, not every row.
    QTest::newRow("blank text does nothing") << rows << " \t " << QList<int>{};
    QTest::newRow("empty text does nothing") << rows << "" << QList<int>{};
    QTest::newRow("no match") << rows << "zzz" << QList<int>{};
    // É and é count as different characters, so "CAFÉ" misses row 5, while "CAFé" finds it because
    // only c, a and f change case.
    QTest::newRow("accents are not folded") << rows << "CAFÉ" << QList<int>{};
    QTest::newRow("accents match exactly") << rows << "CAFé" << QList<int>{5};
}

void TestQuickSearch::search()
{
    QFETCH(QList<TListRow>, rows);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    QCOMPARE(QuickSearchRows(rows, text), expected);
}

void TestQuickSearch::asciiOnlyFolding()
{
    QCOMPARE(AsciiUpper(u"abc xyz äö"), QStringLiteral("ABC XYZ äö"));
    // The second argument is given in upper case already; "HomeWork" folds to "HOMEWORK", which
    // holds "WORK".
    QVERIFY(ContainsAsciiFolded(u"HomeWork", u"WORK"));
    // The text is one character shorter than what is sought, so the comparison must not run past
    // its end.
    QVERIFY(!ContainsAsciiFolded(u"wor", u"WORK"));
    QVERIFY(ContainsAsciiFolded(u"anything", u""));
}

QTEST_GUILESS_MAIN(TestQuickSearch)
#include "tst_QuickSearch.moc"
