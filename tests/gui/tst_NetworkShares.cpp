// A document in a real network folder, used from two machines at once:
// Samba through smbnetfs, and sftp through sshfs with its default caches
// and with every cache off. tests/shares/shares.sh starts the servers on
// loopback and mounts each share twice ("A" and "B", two machines' views
// of one folder); where FUSE or a server is not to be had, the test skips.
// Machine B's programs run with a host name and a machine id of their own
// (tests/shares/machine-b.sh).
//
// Every wait is bounded, and the mounts and servers are stopped however the
// test ends: by cleanupTestCase, by the guard's destructor, and, should the
// test crash, by the watcher the script leaves for this process.
#include "document/uBackupQueue.h"
#include "document/uFileStamp.h"
#include "editor/uContentsModel.h"
#include "uGuiTestHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <zlib.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const QString DocName = QStringLiteral("Shared.Orlimo");
// Each writer's adds, one after another.
constexpr int AddsPerWriter = 10;
// How long an add waits for the lock (orlimo-cli add --wait).
constexpr int LockWaitSeconds = 60;
// How long a client of a share may show an older picture of a file.
constexpr int ClientCacheMs = 25000;
// How long the four writers may take together (each stops at its first
// failed add, which may have waited the whole lock wait).
constexpr int WritersDeadlineMs = 150000;

// Two mounts of one server folder, and that folder read directly.
struct TShare
{
    QString A;
    QString B;
    QString Server;
};

struct TRun
{
    bool Finished = false;
    int Exit = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs a program to its end; past timeoutMs it is killed.
TRun Run(const QString &program, const QStringList &args, int timeoutMs,
         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    TRun run;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        run.Err = p.errorString().toUtf8();
        return run;
    }
    run.Finished = p.waitForFinished(timeoutMs);
    if (!run.Finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.Out = p.readAllStandardOutput();
    run.Err = p.readAllStandardError();
    return run;
}

// The arguments of bash that run command as machine B: the same mounts,
// a host name and a machine id of its own (tests/shares/machine-b.sh).
QStringList OnMachineB(const QStringList &command)
{
    return QStringList{QStringLiteral(ORLIMO_MACHINE_B_SCRIPT)} + command;
}

QString Cli()
{
    return QStringLiteral(ORLIMO_CLI_PATH);
}

// One `orlimo-cli add` of a note on this machine; the new id, or empty.
QString AddNote(const QString &doc, const QString &title, QString *failure = nullptr)
{
    const TRun run = Run(Cli(),
                         {QStringLiteral("add"), doc, QStringLiteral("note"), QStringLiteral("--title"), title,
                          QStringLiteral("--wait"), QString::number(LockWaitSeconds)},
                         (LockWaitSeconds + 30) * 1000);
    const QString id = QString::fromUtf8(run.Out).trimmed();
    if (run.Exit == 0 && id.startsWith(QLatin1Char('{')))
        return id;
    if (failure)
        *failure = QStringLiteral("exit %1: %2").arg(run.Exit).arg(QString::fromUtf8(run.Err).trimmed());
    return QString();
}

// Waits until check() holds, at most ms; true when it did.
bool WaitFor(const std::function<bool()> &check, int ms)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (check())
            return true;
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
}

// A writer: one shell loop of `orlimo-cli add` on one machine, each note
// titled "w<writer> i<add>". It prints "ok I ID" for an add that printed
// an id, and "fail I STATUS" for one that did not, after which it stops:
// an add that fails may have waited the whole --wait, and one is enough.
class TWriter
{
public:
    TWriter(int number, const QString &doc, bool machineB, int adds)
        : FNumber(number)
    {
        static const QString loop = QStringLiteral(
            "cli=$1 doc=$2 w=$3 n=$4 wait=$5 i=1\n"
            "while [ $i -le $n ]; do\n"
            "  if id=$(\"$cli\" add \"$doc\" note --title \"w$w i$i\" --wait \"$wait\"); then\n"
            "    echo \"ok $i $id\"\n"
            "  else\n"
            "    echo \"fail $i $?\"\n"
            "  fi\n"
            "  i=$((i + 1))\n"
            "done\n");
        const QStringList command{QStringLiteral("sh"), QStringLiteral("-c"), loop, QStringLiteral("sh"), Cli(), doc,
                                  QString::number(number), QString::number(adds), QString::number(LockWaitSeconds)};
        FClock.start();
        if (machineB)
            FProcess.start(QStringLiteral("bash"), OnMachineB(command));
        else
            FProcess.start(command.first(), command.mid(1));
    }
    ~TWriter()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }

    bool Running() const { return FProcess.state() != QProcess::NotRunning; }
    void Kill()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    // Takes what the loop printed so far.
    void Poll()
    {
        FErr += FProcess.readAllStandardError();
        FPending += FProcess.readAllStandardOutput();
        qsizetype end;
        while ((end = FPending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(FPending.left(end)).trimmed();
            FPending.remove(0, end + 1);
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() == 3 && words[0] == QLatin1String("ok")) {
                if (FFirstAckMs < 0)
                    FFirstAckMs = FClock.elapsed();
                FAcked.insert(words[2], QStringLiteral("w%1 i%2").arg(FNumber).arg(words[1]));
            } else {
                FFailed << QStringLiteral("writer %1, add %2: %3").arg(FNumber).arg(words.value(1), line);
            }
        }
    }

    // id -> title of every add that printed an id.
    const QHash<QString, QString> &Acked() const { return FAcked; }
    QStringList Failed() const
    {
        QStringList failed = FFailed;
        if (!failed.isEmpty() && !FErr.trimmed().isEmpty())
            failed << QStringLiteral("writer %1 said: %2").arg(FNumber).arg(QString::fromUtf8(FErr).trimmed());
        return failed;
    }
    // Milliseconds from the start until the first add printed its id.
    qint64 FirstAckMs() const { return FFirstAckMs; }

private:
    int FNumber;
    QProcess FProcess;
    QElapsedTimer FClock;
    QByteArray FPending;
    QByteArray FErr;
    QHash<QString, QString> FAcked;
    QStringList FFailed;
    qint64 FFirstAckMs = -1;
};

// Runs writers until all have ended, calling meanwhile() between looks;
// false when they were still running at the deadline (they are killed).
bool RunWriters(std::vector<std::unique_ptr<TWriter>> &writers, int deadlineMs,
                const std::function<void()> &meanwhile = {})
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        bool running = false;
        for (auto &w : writers) {
            w->Poll();
            running = running || w->Running();
        }
        if (!running) {
            for (auto &w : writers)
                w->Poll();
            return true;
        }
        if (t.elapsed() > deadlineMs) {
            for (auto &w : writers) {
                w->Kill();
                w->Poll();
            }
            return false;
        }
        if (meanwhile)
            meanwhile();
        QTest::qWait(150);
    }
}

// The keys of a note as orlimo-cli writes it, from a note added to a
// document on the local disk.
QStringList NoteKeys(const QString &folder)
{
    const QString doc = folder + QStringLiteral("/Reference.Orlimo");
    WriteFileBytes(doc, QByteArray());
    const QString id = AddNote(doc, QStringLiteral("reference"));
    QStringList keys;
    if (!id.isEmpty())
        TBigIniFile(doc).ReadSection(id, keys);
    return keys;
}

// What is wrong with the document at path (read on the server, not through
// a client): lines cut short, "Content" and the item sections at odds, an
// acknowledged item (id -> title) missing or damaged.
QStringList DocumentFaults(const QString &path, const QHash<QString, QString> &acked, const QStringList &noteKeys)
{
    QStringList faults;
    const QByteArray bytes = ReadFileBytes(path);
    if (bytes.isEmpty())
        return {QStringLiteral("the document is empty or gone")};
    if (!bytes.endsWith('\n'))
        faults << QStringLiteral("the document ends in the middle of a line: \"%1\"")
                      .arg(QString::fromUtf8(bytes.right(60)));
    bool inSection = false;
    int number = 0;
    for (QByteArray line : bytes.split('\n')) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            inSection = true;
        else if (!inSection || !line.contains('='))
            faults << QStringLiteral("line %1 is not key=value: \"%2\"").arg(number).arg(QString::fromUtf8(line.left(80)));
    }

    const TBigIniFile ini(path);
    QStringList content, trash, sections;
    ReadNumberedList(ini, QStringLiteral("Content"), content);
    ReadNumberedList(ini, QStringLiteral("Trash"), trash);
    ini.ReadSections(sections);
    const QSet<QString> sectionSet(sections.cbegin(), sections.cend());
    QHash<QString, int> listed;
    for (const QString &id : content)
        ++listed[id];
    for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
        if (it.value() > 1)
            faults << QStringLiteral("%1 is listed %2 times in Content").arg(it.key()).arg(it.value());
        if (!sectionSet.contains(it.key()))
            faults << QStringLiteral("%1 is listed in Content but has no section").arg(it.key());
    }
    for (const QString &s : sections)
        if (s.startsWith(QLatin1Char('{')) && !listed.contains(s) && !trash.contains(s))
            faults << QStringLiteral("the section %1 (\"%2\") is in neither Content nor Trash")
                          .arg(s, ini.ReadString(s, QStringLiteral("Title"), QString()));
    for (auto it = acked.cbegin(); it != acked.cend(); ++it) {
        const QString &id = it.key();
        if (!sectionSet.contains(id)) {
            faults << QStringLiteral("the acknowledged \"%1\" %2 is lost").arg(it.value(), id);
            continue;
        }
        if (listed.value(id) != 1)
            faults << QStringLiteral("the acknowledged \"%1\" %2 is listed %3 times in Content")
                          .arg(it.value(), id)
                          .arg(listed.value(id));
        const QString title = ini.ReadString(id, QStringLiteral("Title"), QString());
        if (title != it.value())
            faults << QStringLiteral("%1 is titled \"%2\", not \"%3\"").arg(id, title, it.value());
        QStringList keys;
        ini.ReadSection(id, keys);
        if (keys != noteKeys)
            faults << QStringLiteral("\"%1\" %2 holds the keys %3").arg(it.value(), id, keys.join(QLatin1Char(',')));
    }
    return faults;
}

// A backup that is missing, cut short, or no document.
QStringList BackupFaults(const QString &gzPath)
{
    gzFile gz = gzopen(QFile::encodeName(gzPath).constData(), "rb");
    if (!gz)
        return {QStringLiteral("the backup %1 cannot be opened").arg(gzPath)};
    QByteArray text;
    char buf[65536];
    int n;
    while ((n = gzread(gz, buf, sizeof buf)) > 0)
        text.append(buf, n);
    int code = 0;
    const QString error = n < 0 ? QString::fromUtf8(gzerror(gz, &code)) : QString();
    const int closed = gzclose(gz);
    if (n < 0 || closed != Z_OK)
        return {QStringLiteral("the backup does not decompress (%1, gzclose %2)").arg(error).arg(closed)};
    if (!text.contains("[Content]"))
        return {QStringLiteral("the backup holds no document (%1 bytes)").arg(text.size())};
    return {};
}

// Anything in the document's folder but the document and its backup: a
// lock file, a temporary file, a stale lock's leftovers. A client may
// finish a removal a moment after the program ended (FUSE closes files
// after the process): what is still there after a few seconds is stray.
QStringList StrayFiles(const QString &folder)
{
    QStringList stray;
    WaitFor(
        [&] {
            stray.clear();
            const QStringList names = QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &name : names)
                if (name.startsWith(QStringLiteral(".fuse_hidden"))) {
                    // The FUSE client's own: a file removed or replaced while
                    // some handle on that mount still had it open, kept until
                    // the handle closes.
                    // Told, not counted: it is not one of the program's files.
                    qInfo("the FUSE client keeps %s", qPrintable(name));
                } else if (name != DocName && name != DocName + QStringLiteral(".gz")) {
                    // What it holds tells whose it was (a lock, a document, a backup).
                    QFile file(folder + QLatin1Char('/') + name);
                    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(60) : QByteArray();
                    stray << QStringLiteral("a stray file is left: %1 (%2 bytes, starting %3)")
                                 .arg(name.left(100))
                                 .arg(file.size())
                                 .arg(QString::fromLatin1(head.toPercentEncoding(" =[]{}-_.")));
                }
            return stray.isEmpty();
        },
        5000);
    if (stray.size() > 8) {
        const qsizetype more = stray.size() - 8;
        stray.resize(8);
        stray << QStringLiteral("... and %1 more stray files").arg(more);
    }
    return stray;
}

// Mount points under folder that the system still lists.
QStringList MountsUnder(const QString &folder)
{
    QStringList mounts;
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return mounts;
    for (const QByteArray &line : info.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && QString::fromUtf8(fields[4]).startsWith(folder + QLatin1Char('/')))
            mounts << QString::fromUtf8(fields[4]);
    }
    return mounts;
}

// The running shares: started in a temporary folder, stopped when this
// goes, whatever happened in between.
class TShares
{
public:
    // Empty when started; else why not, and whether it is a skip.
    QString Start(bool &skip)
    {
        skip = false;
        if (!FDir.isValid())
            return QStringLiteral("no temporary folder: %1").arg(FDir.errorString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORLIMO_SHARES_OWNER"), QString::number(QCoreApplication::applicationPid()));
        FStarted = true;
        const TRun run =
            Run(QStringLiteral("bash"), {QStringLiteral(ORLIMO_SHARES_SCRIPT), QStringLiteral("start"), FDir.path()},
                180000, env);
        const QStringList said = QString::fromUtf8(run.Err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString line = said.isEmpty() ? QStringLiteral("(nothing said)") : said.last();
        if (!run.Finished)
            return QStringLiteral("shares.sh start did not end within 180 s: ") + line;
        if (run.Exit == 77) {
            skip = true;
            return line;
        }
        if (run.Exit != 0)
            return QStringLiteral("shares.sh start failed (exit %1): %2").arg(run.Exit).arg(line);
        QFile envFile(FDir.filePath(QStringLiteral("shares.env")));
        if (!envFile.open(QIODevice::ReadOnly))
            return QStringLiteral("shares.sh wrote no shares.env");
        for (const QByteArray &l : envFile.readAll().split('\n')) {
            const qsizetype eq = l.indexOf('=');
            if (eq > 0)
                FEnv.insert(QString::fromUtf8(l.left(eq)), QString::fromUtf8(l.mid(eq + 1)));
        }
        return QString();
    }

    void Stop()
    {
        if (!FStarted)
            return;
        FStarted = false;
        const TRun run =
            Run(QStringLiteral("bash"), {QStringLiteral(ORLIMO_SHARES_SCRIPT), QStringLiteral("stop"), FDir.path()},
                120000);
        if (!run.Finished || run.Exit != 0)
            qWarning("shares.sh stop: exit %d: %s", run.Exit, run.Err.constData());
        // A mount left behind must not be emptied with the folder.
        if (const QStringList left = MountsUnder(FDir.path()); !left.isEmpty()) {
            FDir.setAutoRemove(false);
            qWarning("still mounted, %s kept: %s", qPrintable(FDir.path()), qPrintable(left.join(QLatin1Char(' '))));
        }
    }

    ~TShares() { Stop(); }

    TShare Share(const QString &name) const
    {
        return {FEnv.value(name + QStringLiteral("_A")), FEnv.value(name + QStringLiteral("_B")),
                FEnv.value(name + QStringLiteral("_DIR"))};
    }
    QString Path(const QString &name) const { return FDir.filePath(name); }

private:
    QTemporaryDir FDir;
    bool FStarted = false;
    QHash<QString, QString> FEnv;
};

// Every fault on a line of its own (a test's failure message is cut
// short), and a failure when there was any.
#define VERIFY_NO_FAULTS(faults)                                                                             \
    do {                                                                                                     \
        for (const QString &fault : faults)                                                                  \
            qInfo("fault: %s", qPrintable(fault));                                                           \
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above; the first: %2")         \
                                                  .arg(faults.size())                                        \
                                                  .arg(faults.value(0))));                                   \
    } while (false)

void AddShares()
{
    QTest::addColumn<QString>("share");
    QTest::newRow("smb") << QStringLiteral("SMB");
    QTest::newRow("sshfs") << QStringLiteral("SSH");
    QTest::newRow("sshfs-nocache") << QStringLiteral("SSHNC");
}

} // namespace

class tst_NetworkShares : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TShares> FShares;
    std::unique_ptr<TGuiTestFolder> FFolder;
    QStringList FNoteKeys;
    QPointer<TfrmEditor> FEditor;

    // A fresh folder for one test on the share (made on the server), seen
    // through both mounts; the document's paths in it on A, B and the server.
    // The test's folder on both mounts and a document made in it through
    // mount A; first is the id of its first item.
    bool SharedDocument(const QString &shareName, TShare &doc, QString &docA, QString &docB, QString &first,
                        QString &failure)
    {
        if (!Folder(shareName, doc)) {
            failure = QStringLiteral("the test folder did not show on both mounts");
            return false;
        }
        docA = doc.A + QLatin1Char('/') + DocName;
        docB = doc.B + QLatin1Char('/') + DocName;
        first = MakeDocument(docA, failure);
        return !first.isEmpty();
    }

    bool Folder(const QString &shareName, TShare &doc)
    {
        const TShare share = FShares->Share(shareName);
        const QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (!QDir().mkpath(share.Server + QLatin1Char('/') + name))
            return false;
        doc = {share.A + QLatin1Char('/') + name, share.B + QLatin1Char('/') + name,
               share.Server + QLatin1Char('/') + name};
        return WaitFor([&] { return QFileInfo(doc.A).isDir() && QFileInfo(doc.B).isDir(); }, ClientCacheMs);
    }

    // A document made on mount A: an empty file the command-line tool adds
    // a first note to. Its id, or empty.
    QString MakeDocument(const QString &docA, QString &failure)
    {
        if (!WriteFileBytes(docA, QByteArray())) {
            failure = QStringLiteral("cannot make %1").arg(docA);
            return QString();
        }
        return AddNote(docA, QStringLiteral("first"), &failure);
    }

private slots:
    void initTestCase()
    {
        const QString ids = QStringLiteral("hostname; cat /var/lib/dbus/machine-id /etc/machine-id 2>/dev/null | head -n 1");
        const TRun a = Run(QStringLiteral("sh"), {QStringLiteral("-c"), ids}, 10000);
        const TRun b = Run(QStringLiteral("bash"), OnMachineB({QStringLiteral("sh"), QStringLiteral("-c"), ids}), 10000);
        if (!QString::fromUtf8(b.Out).startsWith(QLatin1String("orlimo-b\n")) || a.Out == b.Out)
            QSKIP(qPrintable(QStringLiteral("machine B cannot have a host name and machine id of its own: %1")
                                 .arg(QString::fromUtf8(b.Err).trimmed())));
        FShares = std::make_unique<TShares>();
        bool skip = false;
        const QString why = FShares->Start(skip);
        if (skip)
            QSKIP(qPrintable(why));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const TTempConfig local;
        FNoteKeys = NoteKeys(local.Dir.path());
        QVERIFY(FNoteKeys.contains(QStringLiteral("Title")));
    }
    void cleanupTestCase()
    {
        if (FShares)
            FShares->Stop();
        FShares.reset();
    }
    void init() { FFolder = std::make_unique<TGuiTestFolder>(); }
    void cleanup()
    {
        delete FEditor;
        FFolder.reset();
    }

    // Four writers at once, two on each machine, while a window on machine
    // A saves its ticks: every add that printed an id is in the document,
    // the document is whole, its backup too, and nothing else is left.
    void concurrentAddsAndWindowSaves_data() { AddShares(); }
    void concurrentAddsAndWindowSaves()
    {
        QFETCH(QString, share);
        TShare doc;
        QString docA, docB, first, failure;
        QVERIFY2(SharedDocument(share, doc, docA, docB, first, failure), qPrintable(failure));

        // A window that cannot open the document is a fault; the writers
        // still run, to show what else the share does to them.
        QStringList faults;
        FEditor = new TfrmEditor;
        if (!FEditor->LoadDocument(docA, &failure)) {
            faults << QStringLiteral("the window cannot open the document: ") + failure;
            delete FEditor;
        }
        const int row = FEditor ? FEditor->FindRowByID(first) : -1;
        QVERIFY(!FEditor || row >= 0);

        std::vector<std::unique_ptr<TWriter>> writers;
        writers.push_back(std::make_unique<TWriter>(1, docA, false, AddsPerWriter));
        writers.push_back(std::make_unique<TWriter>(2, docA, false, AddsPerWriter));
        writers.push_back(std::make_unique<TWriter>(3, docB, true, AddsPerWriter));
        writers.push_back(std::make_unique<TWriter>(4, docB, true, AddsPerWriter));

        // The window ticks its row and saves, again and again.
        int saved = 0;
        QStringList saveFailures;
        std::optional<bool> lastSavedTick;
        auto tickAndSave = [&] {
            if (!FEditor)
                return;
            TContentsModel *rows = FEditor->ContentsModel();
            const bool tick = !rows->Row(row).Checked;
            rows->setData(rows->index(row, 0), tick ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            TUserSeams::ClearAsked();
            if (FEditor->SaveDocument(docA)) {
                ++saved;
                lastSavedTick = tick;
            } else {
                saveFailures << (TUserSeams::Asked().isEmpty() ? QStringLiteral("(nothing said)")
                                                               : TUserSeams::Asked().last().Text);
            }
        };
        QElapsedTimer clock;
        clock.start();
        const bool ended = RunWriters(writers, WritersDeadlineMs, tickAndSave);
        qInfo("%s: four writers of %d adds took %lld ms; the window saved %d times, %lld failed",
              qPrintable(share), AddsPerWriter, clock.elapsed(), saved, qlonglong(saveFailures.size()));
        for (const QString &f : saveFailures)
            qInfo("window save failed: %s", qPrintable(f));
        delete FEditor;
        WaitForBackups();
        for (const QString &e : TakeBackupErrors())
            qInfo("the window's backup failed: %s", qPrintable(e));

        if (!ended)
            faults << QStringLiteral("the writers did not end within %1 s").arg(WritersDeadlineMs / 1000);
        // An add that failed was told as failed and is not in the file:
        // no loss. Told here; only many of them are a fault.
        QHash<QString, QString> acked;
        for (const auto &w : writers) {
            for (const QString &failed : w->Failed())
                qInfo("%s", qPrintable(failed));
            acked.insert(w->Acked());
        }
        if (acked.size() < 4 * AddsPerWriter * 3 / 4)
            faults << QStringLiteral("only %1 of %2 adds went in").arg(acked.size()).arg(4 * AddsPerWriter);
        if (saved == 0 && !saveFailures.isEmpty())
            faults << QStringLiteral("the window never saved: %1").arg(saveFailures.value(0));
        const QString docServer = doc.Server + QLatin1Char('/') + DocName;
        faults << DocumentFaults(docServer, acked, FNoteKeys);
        if (lastSavedTick) {
            const bool stored = TBigIniFile(docServer).ReadString(first, QStringLiteral("Complete"), QStringLiteral("0"))
                                != QLatin1String("0");
            if (stored != *lastSavedTick)
                faults << QStringLiteral("the window's last saved tick is not in the document");
        }
        faults << BackupFaults(docServer + QStringLiteral(".gz"));
        faults << StrayFiles(doc.Server);
        qInfo("%s: %lld adds acknowledged", qPrintable(share), qlonglong(acked.size()));
        VERIFY_NO_FAULTS(faults);
    }

    // A writer on machine B dies holding the lock: the writers on machine
    // A wait, take the lock over, and lose nothing.
    void killedLockHolderOnTheOtherMachine_data() { AddShares(); }
    void killedLockHolderOnTheOtherMachine()
    {
        QFETCH(QString, share);
        TShare doc;
        QString docA, docB, first, failure;
        QVERIFY2(SharedDocument(share, doc, docA, docB, first, failure), qPrintable(failure));

        QProcess holder;
        holder.start(QStringLiteral("bash"), OnMachineB({QStringLiteral(ORLIMO_HOLDLOCK_PATH), docB}));
        QVERIFY2(holder.waitForStarted(10000), qPrintable(holder.errorString()));
        const bool held = WaitFor([&] { return holder.readAllStandardOutput().contains("held") || holder.state() == QProcess::NotRunning; }, 70000)
                          && holder.state() == QProcess::Running;
        if (!held) {
            holder.kill();
            holder.waitForFinished(5000);
        }
        QVERIFY2(held, qPrintable(QStringLiteral("machine B never held the lock: ")
                                  + QString::fromUtf8(holder.readAllStandardError())));
        holder.kill(); // SIGKILL: no destructor, no unlock
        QVERIFY(holder.waitForFinished(10000));

        std::vector<std::unique_ptr<TWriter>> writers;
        writers.push_back(std::make_unique<TWriter>(1, docA, false, 3));
        writers.push_back(std::make_unique<TWriter>(2, docA, false, 3));
        const bool ended = RunWriters(writers, (LockWaitSeconds + 40) * 1000);
        qint64 resumed = -1;
        for (const auto &w : writers)
            if (w->FirstAckMs() >= 0 && (resumed < 0 || w->FirstAckMs() < resumed))
                resumed = w->FirstAckMs();
        qInfo("%s: the writers on machine A resumed %lld ms after machine B's holder was killed", qPrintable(share),
              resumed);

        QStringList faults;
        if (!ended)
            faults << QStringLiteral("the writers did not end");
        QHash<QString, QString> acked;
        for (const auto &w : writers) {
            faults << w->Failed();
            acked.insert(w->Acked());
        }
        if (acked.size() != 6)
            faults << QStringLiteral("%1 of 6 adds went in").arg(acked.size());
        if (resumed < 0 || resumed >= LockWaitSeconds * 1000)
            faults << QStringLiteral("the writers did not resume within %1 s").arg(LockWaitSeconds);
        const QString docServer = doc.Server + QLatin1Char('/') + DocName;
        faults << DocumentFaults(docServer, acked, FNoteKeys);
        faults << BackupFaults(docServer + QStringLiteral(".gz"));
        faults << StrayFiles(doc.Server);
        VERIFY_NO_FAULTS(faults);
    }

    // A window on machine A notices an add made on machine B (its check
    // for outside changes, which its timer runs), and its reload shows it.
    void windowNoticesTheOtherMachinesWrite_data() { AddShares(); }
    void windowNoticesTheOtherMachinesWrite()
    {
        QFETCH(QString, share);
        TShare doc;
        QString docA, docB, first, failure;
        QVERIFY2(SharedDocument(share, doc, docA, docB, first, failure), qPrintable(failure));
        FEditor = new TfrmEditor;
        QVERIFY2(FEditor->LoadDocument(docA, &failure), qPrintable(failure));
        FEditor->tmrFileTimerTimer();
        QVERIFY2(TUserSeams::Asked().isEmpty(), "the window took its own load for an outside change");

        const TRun added = Run(QStringLiteral("bash"),
                               OnMachineB({Cli(), QStringLiteral("add"), docB, QStringLiteral("note"),
                                           QStringLiteral("--title"), QStringLiteral("from B"), QStringLiteral("--wait"),
                                           QString::number(LockWaitSeconds)}),
                               (LockWaitSeconds + 30) * 1000);
        const QString theirs = QString::fromUtf8(added.Out).trimmed();
        QVERIFY2(added.Exit == 0 && theirs.startsWith(QLatin1Char('{')), added.Err.constData());

        QElapsedTimer clock;
        clock.start();
        TUserSeams::QueueYesNo(mrYes);
        const bool noticed = WaitFor(
            [&] {
                FEditor->tmrFileTimerTimer();
                return !TUserSeams::Asked().isEmpty();
            },
            ClientCacheMs);
        qInfo("%s: the window noticed machine B's add after %lld ms", qPrintable(share), clock.elapsed());
        if (!noticed)
            TUserSeams::Install(); // the queued answer goes
        QVERIFY2(noticed, "the window did not notice the add made on machine B");
        QCOMPARE(TUserSeams::Asked().first().Text, QStringLiteral("File has been changed externally, reload?"));
        // Answered Yes: the window reloads the document through mount A.
        QVERIFY2(FEditor->FindRowByID(theirs) >= 0, "the reloaded window does not show machine B's item");
        QVERIFY(FEditor->FindRowByID(first) >= 0);
    }
};

QTEST_MAIN(tst_NetworkShares)
#include "tst_NetworkShares.moc"
