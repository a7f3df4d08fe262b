// The note record: each path's key order, the defaults on read, and the
// transaction writing it.
#include "uBigIni.h"
#include "uDocumentLayout.h"
#include "uNoteRecord.h"
#include "uTestHelpers.h"
#include "uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString ID = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");

TNoteRecord Sample()
{
    TNoteRecord n;
    n.ID = ID;
    n.Title = QStringLiteral("T");
    n.Subject = QStringLiteral("S");
    n.Author = QStringLiteral("A");
    n.Summary = QStringLiteral("Sum");
    n.Tags = QStringLiteral("home, Work");
    n.Folder = QString();
    n.ModifiedBy = QStringLiteral("mb");
    n.ModifiedDate = QStringLiteral("md");
    n.CreatedBy = QStringLiteral("cb");
    n.CreatedDate = QStringLiteral("cd");
    n.AssociatedURL = QStringLiteral("http://");
    n.AssociatedEMAIL = QStringLiteral("e@x.org");
    n.Scraps = {{QStringLiteral("st"), QStringLiteral("sa"), QStringLiteral("ss"), QStringLiteral("sx")}};
    n.Lines = {QStringLiteral("<B>one</B>"), QStringLiteral("two")};
    return n;
}

QStringList Keys(const TItemSection &s)
{
    QStringList keys;
    for (const auto &[key, value] : s.Values())
        keys << key + QLatin1Char('=') + value;
    return keys;
}

const QStringList Scrap = {"ScrapTitle0=st", "ScrapAuthor0=sa", "ScrapSubject0=ss", "ScrapScrap0=sx"};
const QStringList Body = {"ContentCount=2", "ContentLine0=<B>one</B>", "ContentLine1=two"};

} // namespace

class TestNoteRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;

private slots:
    void keyOrderOfEachPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("editor add")
            << int(TWritePath::EditorAdd)
            << (QStringList{"Title=T", "Type=Note", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=", "AssociatedEMAIL=e@x.org", "ForeColor=clWindowText",
                            "BackColor=clWindow", "ScrapCount=1"}
                + Scrap + Body);
        QTest::newRow("editor edit")
            << int(TWritePath::EditorEdit)
            << (QStringList{"Type=Note", "Title=T", "Subject=S", "Author=A", "Summary=Sum", "Tags=HOME, WORK",
                            "Folder=Default", "ModifiedBy=mb", "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd",
                            "AssociatedURL=", "AssociatedEMAIL=e@x.org", "ScrapCount=1", "ForeColor=clWindowText",
                            "BackColor=clWindow"}
                + Scrap + Body);
        QTest::newRow("tray add")
            << int(TWritePath::TrayAdd)
            << (QStringList{"Type=Note", "Title=T", "Author=A", "Subject=S", "Summary=Sum", "Folder=Default",
                            "Tags=HOME, WORK", "AssociatedURL=", "AssociatedEMAIL=e@x.org", "ModifiedBy=mb",
                            "ModifiedDate=md", "CreatedBy=cb", "CreatedDate=cd", "ScrapCount=1", "StateIndex=-1",
                            "ForeColor=clWindowText", "BackColor=clWindow"}
                + Scrap + Body);
    }
    void keyOrderOfEachPath()
    {
        QFETCH(int, path);
        QFETCH(QStringList, keys);
        QCOMPARE(Keys(NoteSection(Sample(), TWritePath(path))), keys);
    }

    void writtenAndReadBack()
    {
        const QString p = FDir.filePath(QStringLiteral("note.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[Content]\r\nCount=0\r\n"));
        TNoteRecord n = Sample();
        n.AssociatedURL = QStringLiteral("https://example.org");
        TItemWrite w;
        w.Section = NoteSection(n, TWritePath::EditorAdd);
        w.AddToContent = true;
        WriteItem(p, w, QStringLiteral("bob"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        const QByteArray bytes = ReadFileBytes(p);
        QVERIFY(bytes.contains("[" + ID.toLatin1() + "]\r\nTitle=T\r\nType=Note\r\nSubject=S\r\n"));
        QVERIFY(bytes.contains("ScrapScrap0=sx\r\nContentCount=2\r\nContentLine0=<B>one</B>\r\nContentLine1=two\r\n"));
        TBigIniFile ini(p);
        const TNoteRecord back = ReadNoteRecord(ini, ID, QStringLiteral("bob"));
        QCOMPARE(back.Title, n.Title);
        QCOMPARE(back.Tags, QStringLiteral("HOME, WORK"));
        QCOMPARE(back.Folder, QStringLiteral("Default"));
        QCOMPARE(back.AssociatedURL, n.AssociatedURL);
        QCOMPARE(back.Scraps, n.Scraps);
        QCOMPARE(back.Lines, n.Lines);
    }

    void defaultsOnRead()
    {
        const QString p = FDir.filePath(QStringLiteral("bare.Orlimo"));
        QVERIFY(WriteFileBytes(p, "[{B}]\r\nType=Note\r\nTitle=Bare\r\n"));
        TBigIniFile ini(p);
        TNoteRecord n = ReadNoteRecord(ini, QStringLiteral("{B}"), QStringLiteral("bob"));
        QCOMPARE(n.Author, QStringLiteral("bob"));
        QCOMPARE(n.CreatedBy, QStringLiteral("bob"));
        QCOMPARE(n.Folder, QStringLiteral("Default"));
        QCOMPARE(n.AssociatedURL, QStringLiteral("http://"));
        QVERIFY(n.Scraps.isEmpty());
        QVERIFY(n.Lines.isEmpty());
        // An edit stamps it; a missing creation date becomes now.
        const QDateTime now(QDate(2026, 2, 3), QTime(4, 5, 6));
        StampNoteEdit(n, QStringLiteral("carol"), now);
        QCOMPARE(n.ModifiedBy, QStringLiteral("carol"));
        QCOMPARE(n.ModifiedDate, DateTimeToText(now));
        QCOMPARE(n.CreatedBy, QStringLiteral("bob"));
        QCOMPARE(n.CreatedDate, DateTimeToText(now));
        // Left at "http://", the address is stored empty.
        QCOMPARE(NoteSection(n, TWritePath::EditorEdit).ValueOf(QStringLiteral("AssociatedURL")), QString(""));

        const TNoteRecord fresh = NewNoteRecord(QStringLiteral("Dee"), QStringLiteral("bob"), now);
        QCOMPARE(fresh.Title, QStringLiteral("Note - ") + DateTimeToText(now));
        QCOMPARE(fresh.Author, QStringLiteral("Dee"));
        QCOMPARE(fresh.CreatedDate, DateToText(now.date()));
    }
};

QTEST_GUILESS_MAIN(TestNoteRecord)
#include "tst_NoteRecord.moc"
