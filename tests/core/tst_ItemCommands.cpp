// Which rows the editor's commands act on, without a window.
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uFileStamp.h"
#include "views/uItemCommands.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The id is the one cell handed to each row, and rows keep the order of the ids, so a list index
// in a test is also the row index it expects back.
QList<TListRow> RowsWithIDs(const QStringList &ids)
{
    QList<TListRow> rows;
    for (const QString &id : ids)
        rows << MakeRow({{rcID, id}});
    return rows;
}

} // namespace

class tst_ItemCommands : public QObject
{
    Q_OBJECT
private slots:
    // "picked" holds indexes into results and "matched" holds indexes into contents. In the first
    // case, picks 1 and 0 name {A} and then {C}, which sit at contents rows 0 and 2.
    void resultsRowsFindTheirContentsRows_data()
    {
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QList<int>>("picked");
        QTest::addColumn<QList<int>>("matched");
        QTest::newRow("by id, in the order asked")
            << QStringList{"{A}", "{B}", "{C}"} << QStringList{"{C}", "{A}"} << QList<int>{1, 0} << QList<int>{0, 2};
        // The copies are told apart by the order of asking, not by their place in the results:
        // pick 1 comes first and takes contents row 0, then pick 0 takes the next {A} at row 2.
        QTest::newRow("a second copy takes the next row with that id")
            << QStringList{"{A}", "{X}", "{A}"} << QStringList{"{A}", "{A}"} << QList<int>{1, 0} << QList<int>{0, 2};
        // Row 0 is used up by the first pick, so the second adds nothing. The answer can therefore
        // be shorter than the picks.
        QTest::newRow("more copies than contents rows")
            << QStringList{"{A}"} << QStringList{"{A}", "{A}"} << QList<int>{0, 1} << QList<int>{0};
        QTest::newRow("an id no contents row has") << QStringList{"{A}"} << QStringList{"{Z}", "{A}"}
                                                    << QList<int>{0, 1} << QList<int>{0};
    }
    void resultsRowsFindTheirContentsRows()
    {
        QFETCH(QStringList, contents);
        QFETCH(QStringList, results);
        QFETCH(QList<int>, picked);
        QFETCH(QList<int>, matched);
        QCOMPARE(MatchContentsRows(RowsWithIDs(contents), RowsWithIDs(results), picked), matched);
    }

    void checkedRows()
    {
        QList<TListRow> rows = RowsWithIDs({"{A}", "{B}", "{C}", "{D}"});
        rows[1].Checked = rows[3].Checked = true;
        QCOMPARE(CheckedRows(rows), QList<int>({1, 3}));
        QCOMPARE(CheckedRows({}), QList<int>());
    }

    void trashTakesEachItemOnceAndReportsTheStamps()
    {
        QTemporaryDir dir;
        const QString doc = dir.filePath(QStringLiteral("t.Orlimo"));
        QVERIFY(WriteFileBytes(doc, "[Content]\r\nCount=2\r\n1={A}\r\n2={B}\r\n[Trash]\r\nCount=1\r\n1={C}\r\n"));
        const TFileStamp before = FileStamp(doc);
        // {B} is asked for twice and {C} is already in the trash. {C} keeps its place and {B} is
        // appended once, which gives {C}, {B}.
        const TStampChange stamps = MoveToTrash(doc, {"{B}", "{C}", "{B}"}, false, QStringLiteral("bob"), QDateTime());
        QCOMPARE(stamps.Before, before);
        QCOMPARE(stamps.After, FileStamp(doc));
        QVERIFY(!(stamps.After == stamps.Before));
        TBigIniFile ini(doc);
        QStringList trash;
        ReadNumberedList(ini, Doc::Trash, trash);
        QCOMPARE(trash, QStringList({"{C}", "{B}"}));
    }

    // A held stamp moves on only if it equals the stamp found just before the write. {5, 10, 9}
    // differs from the held {1, 10, 7}, so the call returns false and leaves it alone.
    void ownWritesFollowOnlyFromTheHeldStamp()
    {
        TFileStamp held{1, 10, 7};
        const TFileStamp next{2, 11, 8};
        // Someone else wrote between the window's last look and its write.
        QVERIFY(!FollowOwnWrite(held, {TFileStamp{5, 10, 9}, next}));
        QCOMPARE(held, (TFileStamp{1, 10, 7}));
        QVERIFY(FollowOwnWrite(held, {TFileStamp{1, 10, 7}, next}));
        QCOMPARE(held, next);
    }
};

QTEST_GUILESS_MAIN(tst_ItemCommands)
#include "tst_ItemCommands.moc"
