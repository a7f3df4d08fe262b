// The tray form: start and end, the recent-documents menu, opening documents
// from the menu, the open dialog and later starts, and the single-instance
// hand-over between two real processes.
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "editor/uEditor.h"
#include "document/uFileStamp.h"
#include "shell/uMain.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "config/uInstanceMessage.h"
#include "shell/uSingleInstance.h"
#include "document/uSystemInfo.h"
#include "uTestHelpers.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

enum TRoute { OtherInstance, RecentEntry, OpenDialog };

QList<TfrmEditor *> EditorsShowing(const QString &path)
{
    QList<TfrmEditor *> found;
    for (TfrmEditor *editor : TfrmEditor::OpenEditors())
        if (editor->FileName() == path)
            found << editor;
    return found;
}

TfrmEditor *EditorWith(const QString &path)
{
    auto *editor = new TfrmEditor;
    editor->LoadDocument(path);
    return editor;
}

// Opens the tray menu the way the user does, which rebuilds it.
void OpenTrayMenu(TfrmMain &form)
{
    auto *menu = form.findChild<QMenu *>(QStringLiteral("popMain"));
    QVERIFY(menu);
    menu->popup(QPoint(0, 0));
    menu->hide();
}

// A later start, run on a thread of its own so that the running instance
// here keeps answering while the start waits for it.
TUniqueInstance::TStart StartBeside(const QString &name, const QStringList &arguments)
{
    std::atomic<int> result{-1};
    std::unique_ptr<QThread> thread(QThread::create([&] {
        TUniqueInstance later(name);
        result = later.Start(arguments);
    }));
    thread->start();
    QDeadlineTimer deadline(60000);
    while (!thread->wait(10) && !deadline.hasExpired())
        QCoreApplication::processEvents();
    thread->wait();
    return TUniqueInstance::TStart(result.load());
}

QString SocketPath(const QString &serverName)
{
    return QDir::isAbsolutePath(serverName) ? serverName : QDir::temp().filePath(serverName);
}

// Runs the event loop for ms, as a modal box does while it is up.
void HoldOpen(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class TestMain : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FStartFolder;

    QString Documents() const { return FDir->filePath(QStringLiteral("docs")); }
    QString Document(const QString &name) const
    {
        const QString path = Documents() + QLatin1Char('/') + name;
        WriteFileBytes(path, "[Content]\r\nCount=0\r\n");
        return path;
    }
    // Never the name of the user's running program, nor of a parallel run.
    static QString InstanceName(const char *test)
    {
        return QStringLiteral("tst-main-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test));
    }
    QProcessEnvironment ChildEnvironment(const QString &instance) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORLIMO_INSTANCE_NAME"), instance);
        env.insert(QStringLiteral("ORLIMO_CONFIG_DIR"), FDir->filePath(QStringLiteral("child-cfg")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private slots:
    void initTestCase() { FStartFolder = QDir::currentPath(); }
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        QVERIFY(QDir().mkpath(Documents()));
        qputenv("ORLIMO_CONFIG_DIR", FDir->filePath(QStringLiteral("profile/Orlimo")).toUtf8());
        TUserSeams::Install();
    }
    void cleanup()
    {
        qDeleteAll(TfrmEditor::OpenEditors());
        QDir::setCurrent(FStartFolder);
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        TUserSeams::Uninstall();
    }

    void freshProfileStart();
    void recentMenu_data();
    void recentMenu();
    void openDocument_data();
    void openDocument();
    void secondStartHandsOverAbsolutePaths();
    void optionsAreNoDocuments_data();
    void optionsAreNoDocuments();
    void staleSocketDoesNotBlockListening();
    void idleAndOversizedConnectionsAreBounded();
    void serverThatStopsListensAgain();
    void onlyAbsolutePathsWithoutNulAreTaken();
    void channelLivesInTheRuntimeFolder();
    void unreadablePathsAreReportedOnce();
    void reportOutlivesTheConnection_data();
    void reportOutlivesTheConnection();
    void startIsServedUnderAFlood_data();
    void startIsServedUnderAFlood();
    void startNotTakenIsNoSecondInstance_data();
    void startNotTakenIsNoSecondInstance();
    void startNotTakenEndsWithAnError();
    // Last: it runs the application's event loop to its end.
    void withoutTrayLastEditorEndsProgram();
};

void TestMain::freshProfileStart()
{
    const QString cfg = FDir->filePath(QStringLiteral("profile/Orlimo/Orlimo.cfg"));
    TfrmMain form;
    form.FormCreate({});
    QCOMPARE(Shell().ConfigPath, cfg);
    QCOMPARE(Shell().DefaultAuthor, LoginName());
    QVERIFY(Shell().LastDir.endsWith(QLatin1Char('/')));
    {
        const TBigIniFile ini(cfg);
        QStringList sections;
        ini.ReadSections(sections);
        QCOMPARE(sections, QStringList({"Orlimo_SubjectsMRU", "Orlimo_Categories", "Orlimo_FolderMRU", "OrlimoMRU",
                                        "Orlimo_UserMRU", "Orlimo_PlatformMRU", "Orlimo_DevPlatformMRU"}));
        for (const QString &section : std::as_const(sections))
            QCOMPARE(ini.ReadString(section, QStringLiteral("Count"), QString()), QStringLiteral("0"));
    }
    // What the program holds at the end is written, not what it read.
    Shell().DefaultAuthor = QStringLiteral("Ann");
    Shell().LastDir = Documents();
    form.FormClose();
    const TBigIniFile ini(cfg);
    QCOMPARE(ini.ReadString(QStringLiteral("Defaults"), QStringLiteral("Author"), QString()), QStringLiteral("Ann"));
    QCOMPARE(ini.ReadString(QStringLiteral("Defaults"), QStringLiteral("LastDir"), QString()), Documents() + '/');
}

void TestMain::recentMenu_data()
{
    QTest::addColumn<QStringList>("recent"); // stored order
    QTest::addColumn<QStringList>("open");   // shown in an editor window
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("empty") << QStringList() << QStringList() << QStringList();
    QTest::newRow("stored order, open one marked")
        << QStringList({"b.Orlimo", "a.Orlimo", "c.Orlimo"}) << QStringList({"a.Orlimo"})
        << QStringList({"b.Orlimo", "a.Orlimo", "c.Orlimo"});
    QTest::newRow("ampersand is no access key") << QStringList({"R&D.Orlimo"}) << QStringList({"R&D.Orlimo"})
                                                << QStringList({"R&&D.Orlimo"});
}

void TestMain::recentMenu()
{
    QFETCH(QStringList, recent);
    QFETCH(QStringList, open);
    QFETCH(QStringList, captions);

    TfrmMain form;
    form.FormCreate({});
    QStringList paths;
    for (const QString &name : std::as_const(recent))
        paths << Document(name);
    // Loading puts a document at the top of the list; the list is written
    // afterwards so that it holds the order under test.
    for (const QString &name : std::as_const(open))
        EditorWith(Documents() + '/' + name);
    WriteConfigList(Shell().ConfigPath, Cfg::RecentList, paths);

    // Rebuilt on every opening, never added to.
    OpenTrayMenu(form);
    OpenTrayMenu(form);
    auto *mnuOpen = form.findChild<QMenu *>(QStringLiteral("mnuOpen"));
    QVERIFY(mnuOpen);
    QCOMPARE(mnuOpen->isEnabled(), !recent.isEmpty());
    const QList<QAction *> entries = mnuOpen->actions();
    QCOMPARE(entries.size(), recent.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i]->text(), captions[i]);
        QCOMPARE(entries[i]->toolTip(), paths[i]);
        QCOMPARE(entries[i]->data().toString(), paths[i]);
        QCOMPARE(entries[i]->property("picture").toInt(), open.contains(recent[i]) ? 10 : 0);
    }
}

void TestMain::openDocument_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("alreadyOpen");
    const struct
    {
        const char *name;
        TRoute route;
    } routes[] = {{"later start", OtherInstance}, {"recent entry", RecentEntry}, {"open dialog", OpenDialog}};
    for (const auto &r : routes) {
        QTest::addRow("%s, shown already", r.name) << int(r.route) << true;
        QTest::addRow("%s, not shown", r.name) << int(r.route) << false;
    }
}

// Every way of opening a document brings the window that shows it already
// up to date and to the front, else opens one new window for it.
void TestMain::openDocument()
{
    QFETCH(int, route);
    QFETCH(bool, alreadyOpen);

    TfrmMain form;
    form.FormCreate({});
    const QString path = Document(QStringLiteral("Plan.Orlimo"));
    // The same name in other letters is another file here.
    EditorWith(Document(QStringLiteral("PLAN.Orlimo")));
    TfrmEditor *showing = nullptr;
    if (alreadyOpen) {
        showing = EditorWith(path);
        showing->SetFileStamp(TFileStamp());
    }
    const qsizetype before = TfrmEditor::OpenEditors().size();

    switch (TRoute(route)) {
    case OtherInstance:
        form.sysUniqueOtherInstance({path});
        break;
    case RecentEntry: {
        WriteConfigList(Shell().ConfigPath, Cfg::RecentList, {path});
        OpenTrayMenu(form);
        auto *mnuOpen = form.findChild<QMenu *>(QStringLiteral("mnuOpen"));
        QVERIFY(mnuOpen && mnuOpen->isEnabled());
        mnuOpen->actions().constFirst()->trigger();
        break;
    }
    case OpenDialog: {
        Shell().LastDir = Documents() + '/';
        TUserSeams::QueueOpenFile(path);
        auto *open = form.findChild<QAction *>(QStringLiteral("actFileOpen"));
        QVERIFY(open && open->isEnabled());
        open->trigger();
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().constFirst().Text, Shell().LastDir); // starts in the last folder...
        QCOMPARE(QDir::currentPath(), Documents());                       // ...which becomes the current one
        break;
    }
    }

    const QList<TfrmEditor *> showingPath = EditorsShowing(path);
    QCOMPARE(showingPath.size(), 1);
    QVERIFY(showingPath.constFirst()->isVisible());
    if (alreadyOpen) {
        QCOMPARE(showingPath.constFirst(), showing);
        QCOMPARE(showing->FileStamp(), FileStamp(path)); // loaded again
        QCOMPARE(TfrmEditor::OpenEditors().size(), before);
    } else {
        QCOMPARE(TfrmEditor::OpenEditors().size(), before + 1);
    }
}

void TestMain::secondStartHandsOverAbsolutePaths()
{
    const QString name = InstanceName("handover");
    TUniqueInstance running(name);
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);

    QProcess second;
    second.setProcessEnvironment(ChildEnvironment(name));
    second.setWorkingDirectory(Documents());
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(ORLIMO_APP_PATH), {"Plan.Orlimo", "../other/./Two.Orlimo", "/srv/Three.Orlimo"});
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 30000);
    QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received.constFirst().constFirst().toStringList(),
             QStringList({Documents() + "/Plan.Orlimo", FDir->filePath("other/Two.Orlimo"), "/srv/Three.Orlimo"}));
    // It handed over before starting anything of its own.
    QVERIFY(!QFile::exists(FDir->filePath(QStringLiteral("child-cfg/Orlimo.cfg"))));
}

// Asked for help or the version, or given an option it does not know, the
// program says so and ends: no document of that name, no settings, nothing
// handed over.
void TestMain::optionsAreNoDocuments_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("--help") << "--help" << 0 << "Usage: orlimo [--autostart]";
    QTest::newRow("--version") << "--version" << 0 << "orlimo " ORLIMO_VERSION;
    QTest::newRow("unknown") << "--frobnicate" << 2 << "Orlimo: unknown option --frobnicate";
}

void TestMain::optionsAreNoDocuments()
{
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const QString name = InstanceName("options");
    TUniqueInstance running(name);
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);
    QProcess run;
    run.setProcessEnvironment(ChildEnvironment(name));
    run.setWorkingDirectory(Documents());
    run.start(QStringLiteral(ORLIMO_APP_PATH), {option});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), exitCode);
    QVERIFY2(QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError()).contains(says),
             qPrintable(says));
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 0);
    QVERIFY(QDir(Documents()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!QFile::exists(FDir->filePath(QStringLiteral("child-cfg/Orlimo.cfg"))));
}

void TestMain::staleSocketDoesNotBlockListening()
{
    const QString name = InstanceName("stale");
    const QString serverName = TUniqueInstance(name).ServerName();
    QProcess crashing;
    crashing.setProcessEnvironment(ChildEnvironment(name));
    crashing.start(QStringLiteral(ORLIMO_APP_PATH), QStringList());
    QVERIFY(crashing.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(serverName);
            return probe.waitForConnected(1000);
        }(),
        30000);
    crashing.kill();
    QVERIFY(crashing.state() == QProcess::NotRunning || crashing.waitForFinished(30000));
    const QString socketPath = SocketPath(serverName);
    QVERIFY2(QFileInfo::exists(socketPath), "a killed run leaves its socket behind");

    TUniqueInstance next(name);
    QCOMPARE(next.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&next, &TUniqueInstance::OtherInstance);
    QCOMPARE(StartBeside(name, {Documents() + "/Plan.Orlimo"}), TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 30000);
    QCOMPARE(received.constFirst().constFirst().toStringList(), QStringList({Documents() + "/Plan.Orlimo"}));
}

void TestMain::idleAndOversizedConnectionsAreBounded()
{
    const QString name = InstanceName("bounds");
    TUniqueInstance running(name);
    running.Limits.MaxConnections = 4;
    running.Limits.IdleMs = 300;
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);

    // Far more idle connections than the bound: each beyond it pushes out
    // the one silent longest, and the rest go once silent too long.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(running.ServerName());
        QVERIFY(idle.back()->waitForConnected(1000));
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(idle.begin(), idle.end(),
                                         [](const auto &s) { return s->state() == QLocalSocket::UnconnectedState; }),
                             10000);
    // A frame over the bound is refused without waiting for its body.
    QLocalSocket big;
    big.connectToServer(running.ServerName());
    QVERIFY(big.waitForConnected(1000));
    big.write(EncodeInstanceMessage(InstanceMessage::Open, {QString(70000, QLatin1Char('x'))}));
    QTRY_COMPARE_WITH_TIMEOUT(big.state(), QLocalSocket::UnconnectedState, 5000);

    // A later start still gets through, and a "path" longer than any path
    // is left out.
    QCOMPARE(StartBeside(name, {Documents() + "/Plan.Orlimo", QString(5000, QLatin1Char('y'))}),
             TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QCOMPARE(received.constFirst().constFirst().toStringList(), QStringList({Documents() + "/Plan.Orlimo"}));
}

void TestMain::serverThatStopsListensAgain()
{
    const QString name = InstanceName("relisten");
    TUniqueInstance running(name);
    running.Limits.WatchMs = 50;
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    running.Server()->close(); // as the server does when it runs out of file handles
    QTRY_VERIFY_WITH_TIMEOUT(running.IsListening(), 5000);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);
    QCOMPARE(StartBeside(name, {Documents() + "/Plan.Orlimo"}), TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
}

// Whatever a sender puts in the message: a relative path would be opened
// against the running program's own folder, and one holding a NUL is no
// path at all.
void TestMain::onlyAbsolutePathsWithoutNulAreTaken()
{
    const QString name = InstanceName("paths");
    TUniqueInstance running(name);
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);
    const QString plan = Documents() + QStringLiteral("/Plan.Orlimo");
    QLocalSocket sender;
    sender.connectToServer(running.ServerName());
    QVERIFY(sender.waitForConnected(1000));
    sender.write(EncodeInstanceMessage(InstanceMessage::Open,
                                       {QStringLiteral("Plan.Orlimo"), plan + QChar(0) + QStringLiteral("x"), plan,
                                        QStringLiteral("../docs/Plan.Orlimo")}));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QCOMPARE(received.constFirst().constFirst().toStringList(), QStringList{plan});
}

void TestMain::channelLivesInTheRuntimeFolder()
{
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = FDir->filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    {
        TUniqueInstance running(InstanceName("runtime"));
        QVERIFY(running.ServerName().startsWith(runtime + QLatin1Char('/')));
        QCOMPARE(running.Start({}), TUniqueInstance::Listening);
        QVERIFY(QFileInfo::exists(running.ServerName()));
    }
    // A name too long for a socket's path still gives a channel.
    {
        TUniqueInstance running(InstanceName("runtime-") + QString(300, QLatin1Char('n')));
        QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    }
    // A runtime folder this user cannot write: the temporary folder serves.
    const QString shut = FDir->filePath(QStringLiteral("shut"));
    QVERIFY(QDir().mkpath(shut));
    QFile::setPermissions(shut, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
    if (RunAsNobody()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shut));
        {
            TUniqueInstance running(InstanceName("shut"));
            QVERIFY(!running.ServerName().startsWith(shut));
        }
        RunAsYourself();
    }
    if (before.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", before);
}

void TestMain::unreadablePathsAreReportedOnce()
{
    TfrmMain form;
    form.FormCreate({});
    qDeleteAll(TfrmEditor::OpenEditors());
    TUserSeams::ClearAsked();
    QStringList paths;
    for (int i = 0; i < 30; ++i)
        paths << FDir->filePath(QStringLiteral("gone%1/Plan.Orlimo").arg(i));
    paths << Document(QStringLiteral("Good.Orlimo"));
    form.sysUniqueOtherInstance(paths);
    QCOMPARE(TUserSeams::Asked().size(), 1);
    const QString text = TUserSeams::Asked().constFirst().Text;
    QVERIFY(text.contains(QStringLiteral("gone0")));
    QVERIFY(text.contains(QStringLiteral("and 15 more")));
    QCOMPARE(TfrmEditor::OpenEditors().size(), 1); // the good one opened
}

void TestMain::reportOutlivesTheConnection_data()
{
    QTest::addColumn<int>("lifeMs"); // of a connection, idle or not

    QTest::newRow("box outlives the connection") << 200;
    QTest::newRow("connection would outlive the box") << 60000;
}

// The report of a path that cannot be opened stays up as long as the user
// likes: the connection that brought the path is closed before it shows,
// and the program goes on serving later starts.
void TestMain::reportOutlivesTheConnection()
{
    QFETCH(int, lifeMs);

    TfrmMain form;
    form.FormCreate({});
    const QString name = InstanceName(QTest::currentDataTag());
    TUniqueInstance running(name);
    running.Limits.LifeMs = lifeMs;
    running.Limits.IdleMs = lifeMs;
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    connect(&running, &TUniqueInstance::OtherInstance, &form, &TfrmMain::sysUniqueOtherInstance);

    // A start that sends its path and keeps its end open.
    QLocalSocket start;
    start.connectToServer(running.ServerName());
    QVERIFY(start.waitForConnected(5000));
    const QString gone = FDir->filePath(QStringLiteral("gone/x.Orlimo"));
    bool shown = false;
    bool closedWhileShown = false;
    TUserSeams::SetMessageHook([&](const TAskedQuestion &) {
        shown = true;
        HoldOpen(1000); // read for a while, past the connection's life
        closedWhileShown = start.state() == QLocalSocket::UnconnectedState;
    });
    start.write(EncodeInstanceMessage(InstanceMessage::Open, {gone}));
    QVERIFY(start.flush());
    QTRY_VERIFY_WITH_TIMEOUT(shown, 10000);
    TUserSeams::SetMessageHook({});
    QVERIFY(closedWhileShown);
    QCOMPARE(TUserSeams::Asked().size(), 1);
    QVERIFY(TUserSeams::Asked().constFirst().Text.contains(gone));

    // Still the running instance: the next start's document opens.
    const QString good = Document(QStringLiteral("Good.Orlimo"));
    QCOMPARE(StartBeside(name, {good}), TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(EditorsShowing(good).size(), 1, 10000);
    QCOMPARE(TUserSeams::Asked().size(), 1);
}

void TestMain::startIsServedUnderAFlood_data()
{
    QTest::addColumn<int>("held"); // idle connections open before the start

    QTest::newRow("up to the bound") << 4;
    QTest::newRow("ten times the bound") << 40;
}

// Connections held open and silent never turn a real start away: at the
// bound the one silent longest makes room.
void TestMain::startIsServedUnderAFlood()
{
    QFETCH(int, held);
    constexpr int Bound = 4;

    const QString name = InstanceName(QTest::currentDataTag());
    TUniqueInstance running(name);
    running.Limits.MaxConnections = Bound;
    running.Limits.IdleMs = 600000; // held as long as the holder likes
    running.Limits.LifeMs = 600000;
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < held; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(running.ServerName());
        QVERIFY(idle.back()->waitForConnected(5000));
    }
    // Every one taken in: the bound is full, those beyond it pushed out the
    // earliest.
    QTRY_VERIFY_WITH_TIMEOUT(running.OpenConnections() == Bound
                                 && (held <= Bound
                                     || idle[held - Bound - 1]->state() == QLocalSocket::UnconnectedState),
                             10000);

    const QString plan = Documents() + "/Plan.Orlimo";
    QCOMPARE(StartBeside(name, {plan}), TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QCOMPARE(received.constFirst().constFirst().toStringList(), QStringList({plan}));
    // The start pushed out the oldest one held; the newer ones stay.
    const auto heldAsExpected = [&] {
        for (int i = 0; i < held; ++i)
            if ((idle[i]->state() == QLocalSocket::ConnectedState) != (i > held - Bound))
                return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heldAsExpected(), 10000);
}

void TestMain::startNotTakenIsNoSecondInstance_data()
{
    QTest::addColumn<bool>("listening"); // else the running one's server has stopped

    QTest::newRow("running instance does not answer") << true;
    QTest::newRow("running instance does not listen") << false;
}

// A start whose paths the running instance does not take says so, and
// never removes the running one's socket nor listens beside it. What it
// gave up on is not opened behind its back later.
void TestMain::startNotTakenIsNoSecondInstance()
{
    QFETCH(bool, listening);

    const QString name = InstanceName(QTest::currentDataTag());
    TUniqueInstance running(name);
    running.Limits.WatchMs = 3600000; // a stopped server stays stopped here
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    if (!listening)
        running.Server()->close();
    QSignalSpy received(&running, &TUniqueInstance::OtherInstance);
    const QString socketPath = SocketPath(running.ServerName());

    // Started here, the running instance cannot answer: this thread waits.
    TUniqueInstance later(name);
    later.Patience = {2, 50, 500, 300};
    QCOMPARE(later.Start({Documents() + "/Plan.Orlimo"}), TUniqueInstance::Unanswered);
    QVERIFY(!later.IsListening());
    QCOMPARE(running.IsListening(), listening);
    QCOMPARE(QFileInfo::exists(socketPath), listening);

    // Back to serving, it gets the next start and only that one.
    if (!listening)
        running.Relisten();
    const QString two = Documents() + "/Two.Orlimo";
    QCOMPARE(StartBeside(name, {two}), TUniqueInstance::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QTest::qWait(200);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.constFirst().constFirst().toStringList(), QStringList({two}));
}

// The program itself: a start that could not hand over ends with an error
// and says why, instead of ending as if its documents had opened.
void TestMain::startNotTakenEndsWithAnError()
{
    const QString name = InstanceName("not-taken");
    TUniqueInstance running(name);
    running.Limits.WatchMs = 3600000;
    QCOMPARE(running.Start({}), TUniqueInstance::Listening);
    running.Server()->close();

    QProcess second;
    second.setProcessEnvironment(ChildEnvironment(name));
    second.start(QStringLiteral(ORLIMO_APP_PATH), {Document(QStringLiteral("Plan.Orlimo"))});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 1);
    QVERIFY2(second.readAllStandardError().contains("did not answer"), "the reason goes to standard error");
    QVERIFY(!QFileInfo::exists(SocketPath(running.ServerName())));
    QVERIFY(!QFile::exists(FDir->filePath(QStringLiteral("child-cfg/Orlimo.cfg"))));
}

void TestMain::withoutTrayLastEditorEndsProgram()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("this display has a notification area");
    const QString plan = Document(QStringLiteral("Plan.Orlimo"));
    TfrmMain form;
    form.FormCreate({plan});
    QList<TfrmEditor *> editors = TfrmEditor::OpenEditors();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors.constFirst()->isVisible());
    QCOMPARE(editors.constFirst()->FileName(), plan);

    // A window a later start opened keeps the program alive as well.
    form.sysUniqueOtherInstance({Document(QStringLiteral("Two.Orlimo"))});
    editors = TfrmEditor::OpenEditors();
    QCOMPARE(editors.size(), 2);
    editors.constFirst()->close();
    QTRY_COMPARE(TfrmEditor::OpenEditors().size(), 1);
    QCoreApplication::processEvents();
    const QString cfg = Shell().ConfigPath;
    QVERIFY(!TBigIniFile(cfg).SectionExists(QStringLiteral("Defaults")));

    Shell().DefaultAuthor = QStringLiteral("Ann");
    bool endedByProgram = true;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [&] {
        endedByProgram = false;
        QCoreApplication::quit();
    });
    watchdog.start(30000);
    QTimer::singleShot(0, editors.last(), &QWidget::close);
    QApplication::exec();
    QVERIFY(endedByProgram);
    QCOMPARE(TBigIniFile(cfg).ReadString(QStringLiteral("Defaults"), QStringLiteral("Author"), QString()),
             QStringLiteral("Ann"));
}

QTEST_MAIN(TestMain)
#include "tst_Main.moc"
