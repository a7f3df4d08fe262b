// orlimo-cli: output formats, exit codes, and that it never writes.
#include "document/uBackup.h"
#include "uTestHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FDoc;
    struct TRun
    {
        int Code;
        QString Out, Err;
    };
    TRun Run(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral(ORLIMO_CLI_PATH), args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        FDoc = FDir.filePath(QStringLiteral("doc.Orlimo"));
        QVERIFY(QFile::copy(QStringLiteral(ORLIMO_TEST_DATA "/rows.Orlimo"), FDoc));
    }
    void listAsTable();
    void listAsJson();
    void searchFindsTitleAndSummary();
    void exitCodes_data();
    void exitCodes();
    void neverWrites();
};

void TestCli::listAsTable()
{
    const TRun r = Run({"list", FDoc});
    QCOMPARE(r.Code, 0);
    const QStringList lines = r.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5); // header and the four rows the editor shows
    QCOMPARE(lines[0], QStringLiteral("Type\tTitle\tPriority\tSubject\tAuthor\tSummary\tTags\tFolder\tComplete\tFlag\tGUID"));
    QCOMPARE(lines[1], QStringLiteral("Note\tFull note\tMedium\tWork\talice\tAll keys present\tHOME,WORK\tProjects\t1\t3\t"
                                      "{00000000-0000-0000-0000-000000000001}"));
    QVERIFY(lines[2].startsWith(QStringLiteral("Task\tOld task word\tMedium\t")));
}

void TestCli::listAsJson()
{
    const TRun r = Run({"list", "--json", FDoc});
    QCOMPARE(r.Code, 0);
    const QJsonArray rows = QJsonDocument::fromJson(r.Out.toUtf8()).array();
    QCOMPARE(rows.size(), 4);
    const QJsonObject note = rows[0].toObject();
    QCOMPARE(note["content"].toString(), QStringLiteral("<b>first</b>\nsecond"));
    QCOMPARE(note["foreColor"].toString(), QStringLiteral("clRed"));
    QCOMPARE(note["complete"].toBool(), true);
    QCOMPARE(rows[2].toObject()["priority"].toString(), QStringLiteral("N/A"));
    // Printed object by object, exactly as the whole array prints.
    QCOMPARE(r.Out.toUtf8(), QJsonDocument(rows).toJson(QJsonDocument::Indented));
    const TRun none = Run({"search", FDoc, "qwertyuiop", "--json"});
    QCOMPARE(none.Out.toUtf8(), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));
}

void TestCli::searchFindsTitleAndSummary()
{
    TRun r = Run({"search", FDoc, "KEYS"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out.count(QLatin1Char('\n')), 2); // header and the note, listed twice in the file
    r = Run({"search", FDoc, "journal", "--json"});
    const QJsonArray rows = QJsonDocument::fromJson(r.Out.toUtf8()).array();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].toObject()["title"].toString(), QStringLiteral("Journal entry"));
}

void TestCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "";
    QTest::newRow("nothing") << QStringList{} << 2 << "missing command";
    QTest::newRow("unknown command") << QStringList{"show", "x"} << 2 << "unknown command";
    QTest::newRow("unknown option") << QStringList{"list", "x", "--csv"} << 2 << "unknown option";
    QTest::newRow("search without text") << QStringList{"search", "x"} << 2 << "DOC TEXT";
    QTest::newRow("missing file") << QStringList{"list", "/nonexistent/a.Orlimo"} << 3 << "/nonexistent/a.Orlimo";
    QTest::newRow("folder") << QStringList{"list", "/"} << 3 << "/:";
    // A pipe would never end and a device may never stop giving bytes.
    QTest::newRow("device") << QStringList{"list", "/dev/zero"} << 3 << "not a regular file";
    QTest::newRow("pipe") << QStringList{"list", "/dev/stdin"} << 3 << "not a regular file";
    // Refused as the window refuses it, not listed as an empty document.
    QTest::newRow("binary") << QStringList{"list", QStringLiteral(ORLIMO_CLI_PATH)} << 3
                            << "is not an Orlimo document";
}

void TestCli::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const TRun r = Run(args);
    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    if (code == 0)
        QVERIFY(!r.Out.isEmpty());
}

void TestCli::neverWrites()
{
    const QByteArray before = ReadFileBytes(FDoc);
    Run({"list", FDoc});
    Run({"search", FDoc, "x", "--json"});
    QCOMPARE(ReadFileBytes(FDoc), before); // no "Users" entry added
    QVERIFY(!QFile::exists(BackupPath(FDoc)));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_Cli.moc"
