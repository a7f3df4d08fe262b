// Due reminders without a window: which tasks and projects are due by a
// day, that a look reads only documents that changed, and that each item
// is told about once a day.
#include "views/uDueItems.h"
#include "document/uValueText.h"
#include "uTestHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Id(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

QStringList Captions(const QList<TDueItem> &items)
{
    QStringList captions;
    for (const TDueItem &item : items)
        captions << DueItemCaption(item);
    return captions;
}

const QDate Today(2026, 3, 9);

} // namespace

class TestDueItems : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

private slots:
    void initTestCase() { SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void cleanupTestCase() { SetDocLocale(QLocale::system()); }

    void dueByADay_data();
    void dueByADay();
    void lookReadsOnlyWhatChanged();
    void toldOnceADay();
    void noticeText_data();
    void noticeText();
};

void TestDueItems::dueByADay_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("captions");
    // Unfinished, dated (keys in any case, as the engine reads them),
    // listed in "Content" (a project's own tasks under
    // their unfinished project); not done ones, the trash, notes, unreadable
    // or missing dates, nor the tasks of a finished project.
    QTest::newRow("today") << Today
                           << QStringList({"Overdue task", "Old-style task due today", "Late project",
                                           "Late project: Late project task"});
    QTest::newRow("tomorrow") << Today.addDays(1)
                              << QStringList({"Overdue task", "Due tomorrow", "Old-style task due today",
                                              "Late project", "Late project: Late project task"});
    QTest::newRow("long ago") << QDate(2026, 1, 1) << QStringList();
}

void TestDueItems::dueByADay()
{
    QFETCH(QDate, day);
    QFETCH(QStringList, captions);
    const QString path = CopyFixture(QStringLiteral("due-items.Orlimo"), FDir.filePath(QStringLiteral("Work.Orlimo")));
    const QByteArray before = ReadFileBytes(path);
    TDueScan scan;
    const QList<TDueDocument> due = scan.Look({path}, day);
    QCOMPARE(due.size(), captions.isEmpty() ? 0 : 1);
    if (!captions.isEmpty()) {
        QCOMPARE(Captions(due.first().Items), captions);
        const TDueItem &task = due.first().Items.last();
        QCOMPARE(task.ID, Id(6));
        QCOMPARE(task.ListedID(), Id(5)); // the editor lists the project
    }
    // Reading only: no user recorded, no backup beside it.
    QCOMPARE(ReadFileBytes(path), before);
    QVERIFY(!QFile::exists(path + QStringLiteral(".gz")));
}

void TestDueItems::lookReadsOnlyWhatChanged()
{
    const QString work = CopyFixture(QStringLiteral("due-items.Orlimo"), FDir.filePath(QStringLiteral("a.Orlimo")));
    const QString other = FDir.filePath(QStringLiteral("b.Orlimo"));
    QVERIFY(WriteFileBytes(other, "[Content]\r\nCount=0\r\n"));
    const QString notADocument = FDir.filePath(QStringLiteral("c.Orlimo"));
    QVERIFY(WriteFileBytes(notADocument, "just some text\r\n"));
    const QStringList paths{work, other, notADocument, FDir.filePath(QStringLiteral("missing.Orlimo")), work};

    TDueScan scan;
    QCOMPARE(scan.Look(paths, Today).size(), 1);
    QCOMPARE(scan.LastReads(), 3);
    // Nothing changed: nothing read, the same answer; a new day needs no
    // reading either.
    QCOMPARE(scan.Look(paths, Today).first().Items.size(), 4);
    QCOMPARE(scan.LastReads(), 0);
    QCOMPARE(scan.Look(paths, Today.addDays(1)).first().Items.size(), 5);
    QCOMPARE(scan.LastReads(), 0);

    // A colleague adds an overdue task to the other document.
    QVERIFY(WriteFileBytes(other, "[Content]\r\nCount=1\r\n1=" + Id(20).toLatin1() + "\r\n[" + Id(20).toLatin1()
                                      + "]\r\nType=Task\r\nTitle=New one\r\nDueDate=01/03/2026\r\n"));
    const QList<TDueDocument> due = scan.Look(paths, Today);
    QCOMPARE(scan.LastReads(), 1);
    QCOMPARE(due.size(), 2);
    QCOMPARE(due.last().Path, other);
    QCOMPARE(Captions(due.last().Items), QStringList{"New one"});
}

void TestDueItems::toldOnceADay()
{
    const QString path = CopyFixture(QStringLiteral("due-items.Orlimo"), FDir.filePath(QStringLiteral("d.Orlimo")));
    TDueScan scan;
    TDueNotices notices;
    QCOMPARE(notices.TakeNew(scan.Look({path}, Today), Today).first().Items.size(), 4);
    QVERIFY(notices.TakeNew(scan.Look({path}, Today), Today).isEmpty());
    // Remembered across a restart of the program.
    TDueNotices restarted(notices.Day(), notices.Keys());
    QVERIFY(restarted.TakeNew(scan.Look({path}, Today), Today).isEmpty());
    // Tomorrow everything due is told again, with the newly due one.
    const QDate tomorrow = Today.addDays(1);
    QCOMPARE(restarted.TakeNew(scan.Look({path}, tomorrow), tomorrow).first().Items.size(), 5);
}

void TestDueItems::noticeText_data()
{
    QTest::addColumn<int>("projects");
    QTest::addColumn<int>("tasks");
    QTest::addColumn<QString>("text");
    QTest::newRow("tasks") << 0 << 3 << "3 tasks due in Work.Orlimo";
    QTest::newRow("one task") << 0 << 1 << "1 task due in Work.Orlimo";
    QTest::newRow("one project") << 1 << 0 << "1 project due in Work.Orlimo";
    QTest::newRow("both") << 2 << 1 << "2 projects and 1 task due in Work.Orlimo";
}

void TestDueItems::noticeText()
{
    QFETCH(int, projects);
    QFETCH(int, tasks);
    QFETCH(QString, text);
    TDueDocument document{QStringLiteral("/x/Work.Orlimo"), {}, {}};
    for (int i = 0; i < projects + tasks; ++i) {
        TDueItem item;
        item.IsProject = i < projects;
        document.Items << item;
    }
    QCOMPARE(DueNoticeText(document), text);
}

QTEST_GUILESS_MAIN(TestDueItems)
#include "tst_DueItems.moc"
