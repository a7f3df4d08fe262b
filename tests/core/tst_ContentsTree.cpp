// Value nodes of the contents tree and the filters behind them, without a
// window.
#include "views/uContentsTree.h"
#include "document/uDocumentRows.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
TListRow Row(const QString &id, const QString &tags, const QString &folder)
{
    return MakeRow({{rcID, id}, {rcTags, tags}, {rcFolder, folder}});
}
} // namespace

// The tests cover two steps that work on the same rows: CollectCategoryValues lists the values a
// category shows, and TreeFilterRows gives the positions of the rows behind one chosen value. Both
// have to agree on what a value is, or a node would open on the wrong rows. The last test covers
// the cache that spares reading ModifiedBy from the document again.
class tst_ContentsTree : public QObject
{
    Q_OBJECT
private slots:
    void tagValues_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("pieces upper-cased and trimmed") << QStringList{" work ,home"} << QStringList{"WORK", "HOME"};
        QTest::newRow("an empty piece between commas is a value") << QStringList{"A,,B"} << QStringList{"A", "", "B"};
        QTest::newRow("a trailing comma adds nothing") << QStringList{"A,"} << QStringList{"A"};
        QTest::newRow("an empty cell adds nothing") << QStringList{"", "x"} << QStringList{"X"};
        // Full Unicode upper-casing would turn ß into SS and give another value, so the folding
        // must stop at ASCII.
        QTest::newRow("only ASCII letters are folded") << QStringList{"straße"} << QStringList{"STRAßE"};
    }
    void tagValues()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, values);
        QList<TListRow> rows;
        for (const QString &t : tags)
            rows << Row(QStringLiteral("{1}"), t, QString());
        QCOMPARE(CollectCategoryValues(rows, TTreeCategory::Tag), values);
    }

    void valuesIgnoreCaseAndKeepTheFirstSpelling()
    {
        const QList<TListRow> rows{Row("{1}", "", "Work"), Row("{2}", "", "work"), Row("{3}", "", "")};
        // "work" joins "Work", whose spelling came first. An empty folder is a value of its own
        // here, while an empty tag cell adds none.
        QCOMPARE(CollectCategoryValues(rows, TTreeCategory::Folders), QStringList({"Work", ""}));
    }

    // Journal entries by month, newest first, read with the rows; an
    // entry date that reads as no date puts the entry under no month.
    void entryMonths()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("j.Orlimo");
        QVERIFY(WriteFileBytes(path, "[Content]\r\nCount=5\r\n1={1}\r\n2={2}\r\n3={3}\r\n4={4}\r\n5={5}\r\n"
                                     "[{1}]\r\nType=Journal\r\nEntryDate=2026-03-01\r\n"
                                     "[{2}]\r\nType=Journal\r\nEntryDate=2025-12-24\r\n"
                                     "[{3}]\r\nType=Journal\r\nEntryDate=2026-03-31\r\n"
                                     "[{4}]\r\nType=Journal\r\nEntryDate=someday\r\n"
                                     "[{5}]\r\nType=Note\r\nEntryDate=2026-03-02\r\n"));
        QList<TListRow> rows;
        ReadDocumentRows(TBigIniFile(path), "me", rows);
        QCOMPARE(rows.size(), 5);
        // The month is kept as year * 100 + month: 2026 * 100 + 3 = 202603. Such numbers sort by
        // date, and 0 stands for no month.
        QCOMPARE(rows[0].EntryMonth, 202603);
        QCOMPARE(rows[3].EntryMonth, 0);
        QCOMPARE(rows[4].EntryMonth, 0); // not a journal entry
        const QStringList months = CollectCategoryValues(rows, TTreeCategory::EntryDate);
        // Three dated journal entries give two months, since rows 0 and 2 both fall in March 2026.
        // The unreadable date and the note add nothing.
        QCOMPARE(months, QStringList({EntryMonthText(202603), EntryMonthText(202512)}));
        QVERIFY(months[0].endsWith(QStringLiteral(" 2026")));
        // The answer holds positions in rows counted from 0, not record IDs: 0 and 2 are the
        // records {1} and {3}.
        QCOMPARE(TreeFilterRows(rows, TreeCode::EntryDate, 9000, months[0]), QList<int>({0, 2}));
        QCOMPARE(TreeFilterRows(rows, TreeCode::EntryDate, 9000, QStringLiteral("no month")), QList<int>());
    }

    void modifiedByTellsMissingFromEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.Orlimo");
        QVERIFY(WriteFileBytes(path, "[{1}]\r\nModifiedBy=\r\n\r\n[{2}]\r\nModifiedBy=bob\r\n\r\n[{3}]\r\nTitle=x\r\n"));
        const QList<TListRow> rows{Row("{1}", "", ""), Row("{2}", "", ""), Row("{3}", "", "")};
        const QStringList values = ReadModifiedBy(path, rows);
        // isEmpty() is true for a null QString too, so isNull() is what tells a stored empty value
        // from a missing key. {1} has the key without a value, {3} has no such key.
        QVERIFY(!values[0].isNull() && values[0].isEmpty());
        QCOMPARE(values[1], QStringLiteral("bob"));
        QVERIFY(values[2].isNull());
        // The tree shows the login name for a missing value; the filter
        // matches only what is stored.
        QCOMPARE(CollectCategoryValues(rows, TTreeCategory::ModifiedBy, values, "me"), QStringList({"", "bob", "me"}));
        // "me" is shown for {3} but stored nowhere, so filtering by it finds no row.
        QCOMPARE(TreeFilterRows(rows, TreeCode::ModifiedBy, 8000, "me", values), QList<int>());
        // A null QString equals an empty one in a comparison, so the empty value finds both {1}
        // and {3}.
        QCOMPARE(TreeFilterRows(rows, TreeCode::ModifiedBy, 8000, "", values), QList<int>({0, 2}));
    }

    void modifiedByCacheReadsAgainOnlyAfterAChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("d.Orlimo");
        QVERIFY(WriteFileBytes(path, "[{1}]\r\nModifiedBy=ann\r\n"));
        const QList<TListRow> rows{Row("{1}", "", "")};
        TModifiedByCache cache;
        // What the load read stands while the file is unchanged, even where
        // the file says otherwise.
        cache.Fill(rows, {QStringLiteral("loaded")}, FileStamp(path));
        QCOMPARE(cache.Values(path, rows), QStringList({"loaded"}));
        // A row the cache has not seen, or a changed file: read anew.
        const QList<TListRow> more{Row("{1}", "", ""), Row("{2}", "", "")};
        // {2} was not in the Fill() call, so the whole list is read anew: "loaded" gives way to
        // "ann", and {2}, which has no section, gets a null value.
        QCOMPARE(cache.Values(path, more), QStringList({"ann", QString()}));
        QVERIFY(WriteFileBytes(path, "[{1}]\r\nModifiedBy=bob\r\nTitle=changed\r\n"));
        QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        QCOMPARE(cache.Values(path, rows), QStringList({"bob"}));
        cache.Clear();
        // After Clear() even the stamp of the unchanged file no longer counts as current, so old
        // values cannot be served.
        QVERIFY(!cache.Current(FileStamp(path)));
    }
};

QTEST_GUILESS_MAIN(tst_ContentsTree)
#include "tst_ContentsTree.moc"
