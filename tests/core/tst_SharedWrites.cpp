// The lock and the write as a team on a shared folder meets them: a lock
// held by another computer is waited on while it is renewed and taken over
// only once it is not, a read caught in the middle of a write is read again,
// and a write never replaces a file that is no longer the one it read.
#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "items/uItemWrite.h"
#include "storage/uBigIni.h"
#include "storage/uFileLock.h"
#include "storage/uSharedFile.h"
#include "uTestHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Note1 = QStringLiteral("{00000000-0000-0000-0000-000000000001}");

// A lock file as another computer's program leaves it; renewedMsAgo < 0
// leaves the renewal line out (as Qt's own lock files do).
QByteArray ForeignLock(qint64 renewedMsAgo, const QByteArray &host = "other-computer")
{
    QByteArray text = "4242\norlimo\n" + host + "\nmachine-of-" + host + "\nboot\n2026-12-18T08:00:00Z\n";
    if (renewedMsAgo >= 0)
        text += QByteArray::number(QDateTime::currentMSecsSinceEpoch() - renewedMsAgo).rightJustified(13, '0') + '\n';
    return text;
}

// Every file of the folder but the given ones: what a lock or a write left.
QStringList LeftOver(const QString &folder, const QStringList &expected)
{
    QStringList found = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : expected)
        found.removeAll(name);
    return found;
}

// Runs body in a child process that has a host name of its own (its own
// UTS namespace), so that its lock is another computer's. -1 when the
// system refuses a namespace here.
pid_t ForkAsOtherComputer(const std::function<void()> &body, int readyFd)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    static const char host[] = "other-computer";
    if (unshare(CLONE_NEWUTS) != 0 || sethostname(host, sizeof host - 1) != 0) {
        (void)!write(readyFd, "n", 1);
        _exit(3);
    }
    body();
    (void)!write(readyFd, "y", 1);
    for (;;)
        pause();
}

// A child process, another computer by its host name, that takes the lock
// of doc and keeps it (renewing it) until it is killed. -1 when the system
// gives no child a host name of its own here.
pid_t HoldLockAsOtherComputer(const QString &doc)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = ForkAsOtherComputer([&] { new TFileLock(doc); }, ready[1]);
    char answer = 0;
    const bool held = read(ready[0], &answer, 1) == 1 && answer == 'y';
    close(ready[0]);
    close(ready[1]);
    if (held)
        return child;
    waitpid(child, nullptr, 0);
    return -1;
}

// Kills and reaps the child however the test ends.
struct TChildGuard
{
    pid_t Pid;
    void Kill()
    {
        if (Pid > 0) {
            kill(Pid, SIGKILL);
            waitpid(Pid, nullptr, 0);
        }
        Pid = 0;
    }
    ~TChildGuard() { Kill(); }
};

} // namespace

class TestSharedWrites : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    int FCounter = 0;
    // A small document alone in a folder of its own.
    QString Document()
    {
        const QString folder = FDir.filePath(QStringLiteral("case%1").arg(++FCounter));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/team.Orlimo");
        WriteFileBytes(path, "[Properties]\r\nTitle=Team\r\n\r\n[Content]\r\nCount=0\r\n\r\n");
        return path;
    }
    static QString FolderOf(const QString &path) { return QFileInfo(path).path(); }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }
    void cleanup() { QVERIFY(WaitForBackups()); }

    void lockFileNamesItsHolderAndIsNotKeptOpen();
    void foreignLockIsJudgedByItsRenewal_data();
    void foreignLockIsJudgedByItsRenewal();
    void renewingHolderOnAnotherComputerIsWaitedOn();
    void killedHolderOnAnotherComputerIsTakenOver();
    void lockTakenOverMeanwhileStopsTheWrite();
    void readCaughtInsideALineIsReadAgain();
    void fileWithoutFinalLineBreakReadsAsItIs();
    void writeNeverReplacesAFileChangedSinceItsRead();
    void itemWriteAppliesItselfAgainToTheChangedFile();
};

void TestSharedWrites::lockFileNamesItsHolderAndIsNotKeptOpen()
{
    const QString doc = Document();
    const QString lockPath = TFileLock::LockPathFor(doc);
    {
        TFileLock lock(doc);
        QVERIFY(lock.Held());
        const QList<QByteArray> lines = ReadFileBytes(lockPath).split('\n');
        QVERIFY(lines.size() >= 7);
        QCOMPARE(lines[0].toLongLong(), qint64(getpid()));
        QCOMPARE(QString::fromUtf8(lines[2]), QSysInfo::machineHostName());
        // A share refuses to remove a file that is still open: the holder
        // keeps no descriptor on its lock file.
        const QDir fds(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
            QVERIFY2(fd.symLinkTarget() != QFileInfo(lockPath).absoluteFilePath(), qPrintable(fd.filePath()));
    }
    QCOMPARE(LeftOver(FolderOf(doc), {QStringLiteral("team.Orlimo")}), QStringList());
}

void TestSharedWrites::foreignLockIsJudgedByItsRenewal_data()
{
    QTest::addColumn<QByteArray>("lockText");
    QTest::addColumn<bool>("takenOver");
    QTest::newRow("renewed a moment ago") << ForeignLock(200) << false;
    QTest::newRow("not renewed for a minute") << ForeignLock(60000) << true;
    // Qt's own lock files carry no renewal: their time is the file's.
    QTest::newRow("Qt lock file, fresh") << ForeignLock(-1) << false;
    QTest::newRow("dead process on this computer")
        << QByteArray("999999999\norlimo\n" + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId()
                      + '\n' + QSysInfo::bootUniqueId() + "\nnow\n0000000000000\n")
        << true;
}

void TestSharedWrites::foreignLockIsJudgedByItsRenewal()
{
    QFETCH(QByteArray, lockText);
    QFETCH(bool, takenOver);
    const QString doc = Document();
    QVERIFY(WriteFileBytes(TFileLock::LockPathFor(doc), lockText));
    // A few renewal periods of watching: a lock that renews changes within
    // them; one judged by its own account of its last renewal need not be
    // watched for the whole stale time.
    const int wait = 5 * TFileLock::RenewEveryMs;
    if (takenOver) {
        {
            TFileLock lock(doc, wait);
            QVERIFY(lock.Held());
        }
        // Taken over and released: nothing is left, no second lock file,
        // no chain of names.
        QCOMPARE(LeftOver(FolderOf(doc), {QStringLiteral("team.Orlimo")}), QStringList());
    } else {
        try {
            TFileLock lock(doc, wait);
            QFAIL("a lock that another computer renews was broken");
        } catch (const EInOutError &e) {
            QVERIFY2(e.Reason().contains(QStringLiteral("busy")), qPrintable(e.Reason()));
            QVERIFY2(e.Reason().contains(QStringLiteral("held by process 4242 on other-computer")), qPrintable(e.Reason()));
        }
        QCOMPARE(ReadFileBytes(TFileLock::LockPathFor(doc)), lockText);
        QFile::remove(TFileLock::LockPathFor(doc));
    }
}

void TestSharedWrites::renewingHolderOnAnotherComputerIsWaitedOn()
{
    // Held past the stale time by a live program on another computer: it
    // renews its lock, so nobody takes it over, however long it holds it.
    const QString doc = Document();
    QVERIFY(WaitForBackups());
    TChildGuard guard{HoldLockAsOtherComputer(doc)};
    if (guard.Pid < 0)
        QSKIP("no host name of its own for a child process here (needs root)");
    QElapsedTimer waited;
    waited.start();
    try {
        TFileLock lock(doc, TFileLock::StaleAfterMs + 2000);
        QFAIL("a renewed lock was taken over");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("on other-computer")), qPrintable(e.Reason()));
    }
    QVERIFY(waited.elapsed() >= TFileLock::StaleAfterMs);
    guard.Kill();
    QFile::remove(TFileLock::LockPathFor(doc));
}

void TestSharedWrites::killedHolderOnAnotherComputerIsTakenOver()
{
    const QString doc = Document();
    QVERIFY(WaitForBackups());
    TChildGuard guard{HoldLockAsOtherComputer(doc)};
    if (guard.Pid < 0)
        QSKIP("no host name of its own for a child process here (needs root)");
    // Its process id means nothing here: only the missing renewals tell.
    guard.Kill();
    QElapsedTimer waited;
    waited.start();
    {
        TFileLock lock(doc, TFileLock::StaleAfterMs + 3000);
        QVERIFY(lock.Held());
    }
    qInfo("taken over after %lld ms", waited.elapsed());
    QCOMPARE(LeftOver(FolderOf(doc), {QStringLiteral("team.Orlimo")}), QStringList());
}

void TestSharedWrites::lockTakenOverMeanwhileStopsTheWrite()
{
    const QString doc = Document();
    const QByteArray before = ReadFileBytes(doc);
    TFileLock lock(doc);
    TBigIniFile ini(doc);
    ini.WriteString(QStringLiteral("Properties"), QStringLiteral("Title"), QStringLiteral("Mine"));
    // Another computer judged the lock stale and took it over.
    QVERIFY(WriteFileBytes(TFileLock::LockPathFor(doc), ForeignLock(0)));
    try {
        ini.UpdateFile();
        QFAIL("written under a lock that is no longer ours");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("taken over")), qPrintable(e.Reason()));
    }
    QCOMPARE(ReadFileBytes(doc), before);
    QVERIFY(!lock.Held());
    ini.SetModified(false);
    QCOMPARE(LeftOver(FolderOf(doc), {QStringLiteral("team.Orlimo"), QStringLiteral("team.Orlimo.lock")}), QStringList());
    QFile::remove(TFileLock::LockPathFor(doc));
}

void TestSharedWrites::readCaughtInsideALineIsReadAgain()
{
    // Another program is still writing the file: the read ends inside a
    // line. The engine reads again until the file is whole.
    const QString doc = FDir.filePath(QStringLiteral("inflight.Orlimo"));
    QVERIFY(WriteFileBytes(doc, "[Properties]\r\nTitle=Te"));
    std::thread finisher([doc] {
        PauseMs(40);
        QFile f(doc);
        if (f.open(QIODevice::Append))
            f.write("am\r\nAuthor=Ann\r\n\r\n");
    });
    const TBigIniFile ini(doc);
    finisher.join();
    QCOMPARE(ini.ReadString(QStringLiteral("Properties"), QStringLiteral("Title"), QString()), QStringLiteral("Team"));
    QCOMPARE(ini.ReadString(QStringLiteral("Properties"), QStringLiteral("Author"), QString()), QStringLiteral("Ann"));
}

void TestSharedWrites::fileWithoutFinalLineBreakReadsAsItIs()
{
    // Made that way by hand: the same bytes twice are taken as they are.
    const QString doc = FDir.filePath(QStringLiteral("handmade.Orlimo"));
    QVERIFY(WriteFileBytes(doc, "[Properties]\nTitle=By hand"));
    const TBigIniFile ini(doc);
    QCOMPARE(ini.ReadString(QStringLiteral("Properties"), QStringLiteral("Title"), QString()), QStringLiteral("By hand"));
}

void TestSharedWrites::writeNeverReplacesAFileChangedSinceItsRead()
{
    // A writer that ignored the lock (or a client that served a cached
    // copy) replaced the file after this engine read it: the engine's
    // change must not be written over theirs.
    const QString doc = Document();
    TBigIniFile ini(doc);
    ini.WriteString(QStringLiteral("Properties"), QStringLiteral("Title"), QStringLiteral("Stale"));
    {
        TBigIniFile other(doc);
        other.WriteString(QStringLiteral("Properties"), QStringLiteral("Author"), QStringLiteral("Colleague"));
        other.UpdateFile();
    }
    const QByteArray theirs = ReadFileBytes(doc);
    QVERIFY_THROWS_EXCEPTION(EFileChanged, ini.UpdateFile());
    QCOMPARE(ReadFileBytes(doc), theirs);
    QVERIFY(!ini.Modified()); // never written later either
    QCOMPARE(LeftOver(FolderOf(doc), {QStringLiteral("team.Orlimo")}).filter(QFileInfo(doc).fileName()), QStringList());
}

void TestSharedWrites::itemWriteAppliesItselfAgainToTheChangedFile()
{
    const QString doc = Document();
    TItemWrite write;
    write.Section = TItemSection(Note1);
    write.Section.Set(QStringLiteral("Type"), QStringLiteral("Note"));
    write.Section.Set(QStringLiteral("Title"), QStringLiteral("Ours"));
    write.AddToContent = true;
    int prepared = 0;
    // Between this transaction's read and its write, something else writes
    // the document (once).
    write.Prepare = [&](const TBigIniFile &, TItemSection &) {
        if (++prepared > 1)
            return;
        TBigIniFile other(doc);
        other.WriteString(QStringLiteral("Properties"), QStringLiteral("Author"), QStringLiteral("Colleague"));
        other.UpdateFile();
    };
    WriteItem(doc, write, QStringLiteral("ann"), QDateTime::currentDateTime());
    QCOMPARE(prepared, 2);
    const TBigIniFile ini(doc);
    QCOMPARE(ini.ReadString(QStringLiteral("Properties"), QStringLiteral("Author"), QString()), QStringLiteral("Colleague"));
    QCOMPARE(ini.ReadString(Note1, QStringLiteral("Title"), QString()), QStringLiteral("Ours"));
    QCOMPARE(ContentOf(doc), QStringList{Note1});
}

QTEST_GUILESS_MAIN(TestSharedWrites)
#include "tst_SharedWrites.moc"
