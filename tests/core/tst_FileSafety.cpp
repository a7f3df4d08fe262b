// What the file system refuses: a read-only document, a folder that takes
// no new file, a folder that is gone. Nothing is written in place or
// without the lock, and the user learns which folder and why.
#include "document/uBackup.h"
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "views/uDocumentProperties.h"
#include "document/uDocumentRows.h"
#include "storage/uFileLock.h"
#include "views/uItemCommands.h"
#include "items/uItemWrite.h"
#include "views/uTrash.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>


namespace {

// The writers an editor window uses, by name.
const char *const Writers[] = {"save",       "placement", "trash",    "properties",
                               "restore",    "trash list", "item", "item edit"};

void Write(const QString &writer, const QString &p, TLoadedDocument &doc)
{
    const QString bob = QStringLiteral("bob");
    const QDateTime now = QDateTime::currentDateTime();
    if (writer == QLatin1String("save"))
        SaveDocumentFile(p, doc.Rows, doc.View, doc.Baseline, bob, now);
    else if (writer == QLatin1String("placement"))
        WriteDocumentPosition(p, TWindowPlacement{});
    else if (writer == QLatin1String("trash"))
        MoveToTrash(p, {QStringLiteral("{A}")}, true, bob, now);
    else if (writer == QLatin1String("properties"))
        WriteDocumentProperties(p, TDocumentProperties{}, bob, now);
    else if (writer == QLatin1String("restore"))
        RestoreFromTrash(p, {QStringLiteral("{A}")}, TTrashRows{});
    else if (writer == QLatin1String("trash list"))
        StoreTrashList(p, TTrashRows{});
    else {
        TItemWrite item;
        item.Section = TItemSection(QStringLiteral("{B}"));
        item.Section.Set(Doc::Title, QStringLiteral("New"));
        item.AddToContent = writer == QLatin1String("item");
        WriteItem(p, item, bob, now);
    }
}

const QByteArray Document("[Users]\r\nCount=1\r\n1=alice\r\n\r\n[Content]\r\nCount=1\r\n1={A}\r\n\r\n"
                          "[{A}]\r\nType=Note\r\nTitle=Plan\r\n\r\n");

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FDir;
    // A folder the test can make read-only and give back afterwards.
    QString Folder(const QString &name)
    {
        const QString path = FDir->filePath(name);
        QDir().mkpath(path);
        return path;
    }
    static void SetReadOnly(const QString &path, bool readOnly)
    {
        QFile::setPermissions(path, readOnly ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(RunAsNobody());
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }
    void cleanupTestCase()
    {
        // Hand every folder back so that the temporary folder can go.
        for (const QString &name : QDir(FDir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            SetReadOnly(FDir->filePath(name), false);
        FDir.reset();
        RunAsYourself();
    }
    void readOnlyDocumentOpensReadOnly();
    void readOnlyFolderIsNeverWritten();
    void missingFolderIsNamed();
    void everyWriterRefusesAFileThatIsNoDocument_data();
    void everyWriterRefusesAFileThatIsNoDocument();
    void everyWriterLeavesAnEmptyFileADocument_data();
    void everyWriterLeavesAnEmptyFileADocument();
};

void TestFileSafety::readOnlyDocumentOpensReadOnly()
{
    const QString p = Folder(QStringLiteral("ro-file")) + QStringLiteral("/Team.Orlimo");
    QVERIFY(WriteFileBytes(p, Document));
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob")); // bob is not listed yet
    QCOMPARE(doc.Rows.size(), 1);
    QVERIFY(!doc.ReadOnlyReason.isEmpty());
    QVERIFY(WaitForBackups());
    QCOMPARE(ReadFileBytes(p), Document);
    QVERIFY(!QFile::exists(BackupPath(p)));
}

void TestFileSafety::readOnlyFolderIsNeverWritten()
{
    const QString folder = Folder(QStringLiteral("ro-folder"));
    const QString p = folder + QStringLiteral("/Team.Orlimo");
    QVERIFY(WriteFileBytes(p, Document));
    SetReadOnly(folder, true);

    // The file itself is writable, yet the load opens it read-only.
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY2(doc.ReadOnlyReason.contains(QDir::toNativeSeparators(folder)), qPrintable(doc.ReadOnlyReason));

    // A save is refused with the folder and the reason, the file untouched.
    try {
        SaveDocumentFile(p, doc.Rows, doc.View, doc.Baseline, QStringLiteral("bob"), QDateTime::currentDateTime());
        QFAIL("saved into a folder that takes no lock");
    } catch (const EFolderNotWritable &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("cannot be written")), qPrintable(e.Reason()));
    }
    // The engine never falls back to writing the file in place.
    {
        TBigIniFile ini(p);
        ini.WriteString(QStringLiteral("Users"), QStringLiteral("2"), QStringLiteral("bob"));
        QVERIFY_THROWS_EXCEPTION(EFolderNotWritable, ini.UpdateFile());
        ini.SetModified(false);
    }
    QCOMPARE(ReadFileBytes(p), Document);
    // A new document cannot be made there.
    QVERIFY_THROWS_EXCEPTION(EFolderNotWritable, LoadDocumentFile(folder + QStringLiteral("/New.Orlimo"), "bob"));
    SetReadOnly(folder, false);
}

void TestFileSafety::missingFolderIsNamed()
{
    const QString folder = FDir->filePath(QStringLiteral("gone"));
    try {
        LoadDocumentFile(folder + QStringLiteral("/Team.Orlimo"), QStringLiteral("bob"));
        QFAIL("opened a document in a missing folder");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("does not exist")) && e.Reason().contains(folder),
                 qPrintable(e.Reason()));
    }
    QVERIFY(!QFileInfo::exists(folder));
}

void TestFileSafety::everyWriterRefusesAFileThatIsNoDocument_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("other");
    // Another program's text, and the program's own settings file: every
    // section of it has a name documents use too, but it holds neither
    // "Content" nor "Properties".
    const QList<std::pair<const char *, QByteArray>> others{
        {"text", QByteArray("shopping list\nmilk, bread\n")},
        {"settings file", QByteArray("[Settings]\r\nUpdateSite=https://example.org/\r\nCol1=120\r\n\r\n"
                                     "[Options]\r\nFilterWidth=300\r\n\r\n[Position]\r\nTop=5\r\n\r\n"
                                     "[{A}]\r\nType=Note\r\n\r\n")}};
    for (const auto &[name, bytes] : others)
        for (const char *writer : Writers)
            QTest::addRow("%s, %s", writer, name) << QString::fromLatin1(writer) << bytes;
}

// A document replaced by another file while its window is open: every
// writer of the window refuses it and leaves it as it is.
void TestFileSafety::everyWriterRefusesAFileThatIsNoDocument()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, other);
    const QString p = Folder(QStringLiteral("replaced")) + QStringLiteral("/Team.Orlimo");
    QVERIFY(WriteFileBytes(p, Document));
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(WaitForBackups());
    QVERIFY(WriteFileBytes(p, other));
    QVERIFY_THROWS_EXCEPTION(ENotADocument, Write(writer, p, doc));
    QCOMPARE(ReadFileBytes(p), other);
}

void TestFileSafety::everyWriterLeavesAnEmptyFileADocument_data()
{
    QTest::addColumn<QString>("writer");
    for (const char *writer : Writers)
        QTest::newRow(writer) << QString::fromLatin1(writer);
}

// An empty file is a new document; whatever a writer puts into it (a
// placement, a trash list) must read as a document again afterwards.
void TestFileSafety::everyWriterLeavesAnEmptyFileADocument()
{
    QFETCH(QString, writer);
    const QString p = Folder(QStringLiteral("emptied")) + QStringLiteral("/Team.Orlimo");
    QVERIFY(WriteFileBytes(p, Document));
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(WaitForBackups());
    QVERIFY(WriteFileBytes(p, QByteArray()));
    try {
        Write(writer, p, doc);
    } catch (const EInOutError &) {
        // The save refuses to write its rows into a file emptied meanwhile.
    }
    const TBigIniFile ini(p);
    QVERIFY2(WhyNotADocument(ini).isEmpty(), ReadFileBytes(p).constData());
    QVERIFY(WaitForBackups());
}

QTEST_GUILESS_MAIN(TestFileSafety)
#include "tst_FileSafety.moc"
