// The background backup queue: backups finish in the order they were
// queued, hold the bytes of the moment they were queued, report failures
// afterwards and are all written before the process ends.
#include "document/uBackup.h"
#include "document/uBackupQueue.h"
#include "document/uDocumentRows.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

const char *const ExitChildDocument = "ORLIMO_TEST_BACKUP_AT_EXIT";
const char *const ExitChildWithApplication = "ORLIMO_TEST_BACKUP_AT_EXIT_WITH_APP";

// Replaces a file the way the document writer does: a new file renamed
// over the old one.
bool ReplaceByRename(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// Holds the worker on a first job that reads a pipe until Open(): every job
// queued meanwhile runs only after what the test does next.
class TGate
{
public:
    explicit TGate(const QString &folder)
    {
        const QString path = folder + QStringLiteral("/gate.Orlimo");
        const QByteArray name = QFile::encodeName(path);
        QFile::remove(path);
        if (mkfifo(name.constData(), 0600) != 0)
            return;
        // The read end first (non-blocking, so no writer is needed yet),
        // then the write end, then a read end that blocks until data or
        // the write end's close.
        const int readEnd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        FWriteEnd = ::open(name.constData(), O_WRONLY);
        if (readEnd < 0 || FWriteEnd < 0 || fcntl(readEnd, F_SETFL, 0) != 0)
            return;
        auto file = std::make_unique<QFile>(path);
        if (!file->open(readEnd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return;
        QueueBackupOf(std::move(file), path);
        FHeld = true;
    }
    ~TGate() { Open(); }
    bool Held() const { return FHeld; }
    void Open()
    {
        if (FWriteEnd >= 0)
            ::close(FWriteEnd);
        FWriteEnd = -1;
    }

private:
    int FWriteEnd = -1;
    bool FHeld = false;
};

enum TBackupKind { bkLoad, bkSave, bkPath };

} // namespace

Q_DECLARE_METATYPE(TBackupKind)

class TestBackupQueue : public QObject
{
    Q_OBJECT

private:
    TTempConfig FConfig;
    QTemporaryDir &FDir = FConfig.Dir;
    int FCounter = 0;
    QString Fixture()
    {
        const QString name = QStringLiteral("doc%1.Orlimo").arg(++FCounter);
        return CopyFixture(QStringLiteral("rows.Orlimo"), FDir.filePath(name));
    }
    QDateTime Now() const { return QDateTime(QDate(2026, 12, 15), QTime(17, 5, 31)); }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void cleanup()
    {
        QVERIFY(WaitForBackups());
        QCOMPARE(TakeBackupErrors(), QStringList());
    }

    void waitWithNothingQueuedReturnsAtOnce();
    void loadBackupHoldsFileAsFound();
    void twoSavesLeaveTheSecondsBackup();
    void failuresArriveThroughTakeBackupErrors_data();
    void failuresArriveThroughTakeBackupErrors();
    void shutdownFinishesJobsAndQueueRestarts();
    void queuedBackupIsWrittenAtProcessEnd_data();
    void queuedBackupIsWrittenAtProcessEnd();
    void backupIsWhatGzipReads_data();
    void backupIsWhatGzipReads();
};

void TestBackupQueue::waitWithNothingQueuedReturnsAtOnce()
{
    QVERIFY(WaitForBackups(0));
    QVERIFY(WaitForBackups()); // would hang if it waited for a job
    QVERIFY(TakeBackupErrors().isEmpty());
}

void TestBackupQueue::loadBackupHoldsFileAsFound()
{
    const QString p = Fixture();
    const QByteArray asFound = ReadFileBytes(p);
    TGate gate(FDir.path());
    QVERIFY(gate.Held());
    // The load adds "carol" to "Users" (a rewrite by rename), and another
    // user's save replaces the file again, all before the backup runs.
    LoadDocumentFile(p, QStringLiteral("carol"));
    QVERIFY(ReadFileBytes(p) != asFound);
    QVERIFY(ReplaceByRename(p, "[Users]\r\nCount=1\r\n1=dave\r\n\r\n"));
    QVERIFY(!WaitForBackups(0)); // still held
    gate.Open();
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(p)), asFound);
}

void TestBackupQueue::twoSavesLeaveTheSecondsBackup()
{
    const QString p = Fixture();
    TLoadedDocument doc = LoadDocumentFile(p, QStringLiteral("bob"));
    QVERIFY(WaitForBackups());
    TGate gate(FDir.path());
    QVERIFY(gate.Held());
    doc.Rows[1].StateIndex = 5;
    SaveDocumentFile(p, doc.Rows, TDocumentView{}, doc.Baseline, QStringLiteral("bob"), Now());
    const QByteArray first = ReadFileBytes(p);
    doc.Rows[1].StateIndex = 6;
    SaveDocumentFile(p, doc.Rows, TDocumentView{}, doc.Baseline, QStringLiteral("bob"), Now());
    const QByteArray second = ReadFileBytes(p);
    QVERIFY(first != second);
    // Someone else's later write is not part of this save's backup.
    QVERIFY(ReplaceByRename(p, "[Users]\r\nCount=1\r\n1=dave\r\n\r\n"));
    gate.Open();
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(p)), second);
}

void TestBackupQueue::failuresArriveThroughTakeBackupErrors_data()
{
    QTest::addColumn<TBackupKind>("kind");
    QTest::newRow("load") << bkLoad;
    QTest::newRow("save") << bkSave;
    QTest::newRow("path") << bkPath;
}

void TestBackupQueue::failuresArriveThroughTakeBackupErrors()
{
    QFETCH(TBackupKind, kind);
    const QString p = Fixture();
    // A folder where the backup belongs: the compression fails in the
    // background, never in the caller.
    QVERIFY(QDir().mkpath(BackupPath(p)));
    switch (kind) {
    case bkLoad:
        QCOMPARE(LoadDocumentFile(p, QStringLiteral("bob")).BackupError, QString());
        break;
    case bkSave: {
        TDocumentBaseline baseline;
        const TSaveResult saved = SaveDocumentFile(p, {}, TDocumentView{}, baseline, QStringLiteral("bob"), Now());
        QCOMPARE(saved.BackupError, QString());
        break;
    }
    case bkPath:
        QueueBackup(p);
        break;
    }
    QVERIFY(WaitForBackups());
    const QStringList errors = TakeBackupErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(BackupPath(p)), qPrintable(errors[0]));
    QVERIFY(TakeBackupErrors().isEmpty()); // taken once
    QVERIFY(QFileInfo(BackupPath(p)).isDir());

    // The worker goes on with the next job.
    const QString q = Fixture();
    QueueBackup(q);
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(q)), ReadFileBytes(q));
}

void TestBackupQueue::shutdownFinishesJobsAndQueueRestarts()
{
    const QString p = Fixture();
    QueueBackup(p);
    ShutdownBackups();
    QCOMPARE(GunzipFile(BackupPath(p)), ReadFileBytes(p));
    ShutdownBackups(); // nothing running: nothing to do

    const QString q = Fixture();
    QueueBackup(q);
    QVERIFY(WaitForBackups());
    QCOMPARE(GunzipFile(BackupPath(q)), ReadFileBytes(q));
}

void TestBackupQueue::queuedBackupIsWrittenAtProcessEnd_data()
{
    QTest::addColumn<bool>("withApplication");
    QTest::newRow("application ends") << true;
    QTest::newRow("no application") << false;
}

void TestBackupQueue::queuedBackupIsWrittenAtProcessEnd()
{
    QFETCH(bool, withApplication);
    // Big enough that the compression is still running when the child's
    // main returns.
    const QString p = FDir.filePath(QStringLiteral("exit%1.Orlimo").arg(++FCounter));
    QByteArray bytes;
    for (int i = 0; bytes.size() < 4 << 20; ++i)
        bytes += QStringLiteral("[{%1}]\r\nTitle=Item %2 of the exit test\r\n\r\n")
                     .arg(i, 8, 16, QLatin1Char('0'))
                     .arg(i * 7919 % 100003)
                     .toUtf8();
    QVERIFY(WriteFileBytes(p, bytes));

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ExitChildDocument), p);
    env.insert(QString::fromLatin1(ExitChildWithApplication), withApplication ? "1" : "0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(GunzipFile(BackupPath(p)), bytes);
}

// The backup is written in pieces of 4 MiB; gzip itself gives back the
// document, whatever its size against a piece.
void TestBackupQueue::backupIsWhatGzipReads_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("empty") << qsizetype(0);
    QTest::newRow("small") << qsizetype(1000);
    QTest::newRow("one piece exactly") << qsizetype(4 << 20);
    QTest::newRow("a piece and a byte") << qsizetype((4 << 20) + 1);
    QTest::newRow("several pieces") << qsizetype(9 << 20);
}

void TestBackupQueue::backupIsWhatGzipReads()
{
    QFETCH(qsizetype, size);
    QByteArray bytes;
    bytes.reserve(size + 64);
    for (int i = 0; bytes.size() < size; ++i)
        bytes += QStringLiteral("[{%1}]\r\nTitle=Item %2\r\n\r\n").arg(i, 8, 16, QLatin1Char('0')).arg(qint64(i) * 7919 % 100003).toUtf8();
    bytes.truncate(size);
    const QString p = FDir.filePath(QStringLiteral("gzip%1.Orlimo").arg(++FCounter));
    QVERIFY(WriteFileBytes(p, bytes));
    QCOMPARE(MakeBackup(p), QString());

    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), BackupPath(p)});
    QVERIFY(gzip.waitForFinished(60000));
    QCOMPARE(gzip.exitCode(), 0);
    QVERIFY(gzip.readAllStandardOutput() == bytes);
}

int main(int argc, char **argv)
{
    // The child of queuedBackupIsWrittenAtProcessEnd: queue one backup and
    // end without waiting for it.
    const QString document = qEnvironmentVariable(ExitChildDocument);
    if (!document.isEmpty()) {
        std::optional<QCoreApplication> app;
        if (qEnvironmentVariableIntValue(ExitChildWithApplication))
            app.emplace(argc, argv);
        QueueBackup(document);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestBackupQueue test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_BackupQueue.moc"
