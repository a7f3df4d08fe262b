// The update check and the About dialog against an HTTP server the test
// runs on this machine: what the user is told, what is opened, and that no
// temporary file is left behind.
#include "common/uSeams.h"
#include "config/uConfig.h"
#include "config/uShellState.h"
#include "dialogs/uDLGAbout.h"
#include "dialogs/uUpdateCheck.h"
#include "dialogs/uUpdateDownload.h"
#include "document/uSystemInfo.h"
#include "update/uVersion.h"
#include "uGuiTestHelpers.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Answers each request by its path with canned bytes; a path without an
// answer is held open and never answered (a stalled server).
class TTestServer : public QObject
{
public:
    TTestServer()
    {
        // One newConnection signal may stand for several waiting connections, so the loop takes
        // them until none is left.
        connect(&FServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = FServer.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Serve(socket); });
            }
        });
    }
    // Without a port given, the system picks a free one, so tests running side by side do not
    // collide. Site() has a usable port only after this succeeded.
    bool Listen() { return FServer.listen(QHostAddress::LocalHost); }
    QString Site() const { return QStringLiteral("http://127.0.0.1:%1/").arg(FServer.serverPort()); }
    // A second answer for the same path replaces the first, which lets a test change the server's
    // behaviour between two checks.
    void Answer(const QByteArray &path, const QByteArray &response) { FAnswers.insert(path, response); }
    QByteArrayList Requests() const { return FRequests; }

    // Extra headers must be whole lines ending in CRLF. With length set to false the client learns
    // the size only when the connection closes, so it cannot refuse a large body by its header.
    static QByteArray Response(const QByteArray &status, const QByteArray &body, const QByteArray &headers = {},
                               bool length = true)
    {
        QByteArray out = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers;
        if (length)
            out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return out + "\r\n" + body;
    }
    // The target may be a path on this server or a full address elsewhere.
    static QByteArray Redirect(const QByteArray &to)
    {
        return Response("302 Found", "moved", "Location: " + to + "\r\n");
    }

private:
    // Collects a request until the blank line that ends its headers, since it may arrive in
    // several pieces. The path is the second word of the first line: "GET /real HTTP/1.1" gives
    // "/real".
    void Serve(QTcpSocket *socket)
    {
        QByteArray &request = FPending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        // Recorded before the answer is looked up, so a request that is left hanging counts as
        // well.
        FRequests.append(path);
        request.clear();
        if (!FAnswers.contains(path))
            return; // stalled
        socket->write(FAnswers.value(path));
        // Closes only after the queued bytes are written, so the answer is not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer FServer;
    QHash<QByteArray, QByteArray> FAnswers;
    // What has arrived so far of each socket's request.
    QHash<QTcpSocket *, QByteArray> FPending;
    // The requested paths in order of arrival; the tests use them to prove how often the site was
    // asked.
    QByteArrayList FRequests;
};

const QByteArray DescriptorPath = "/files/Orlimo.talmerUDF";

// The two addresses differ so that a test can tell which one a button opened, and the second note
// holds markup to show that it appears as plain text. The extra bytes go at the end, which leaves
// the start a valid descriptor whatever the size.
QByteArray Descriptor(const QString &version, const QByteArray &extra = {})
{
    return "[Header]\r\nVersion=" + version.toLatin1()
           + "\r\nURL=https://example.org/orlimo/download\r\nAppURL=https://example.org/orlimo/\r\n"
             "[ReleaseNotes]\r\nCount=2\r\n1=Faster search\r\n2=<b>Fixed</b> tags\r\n"
           + extra;
}

} // namespace

// The site, the temporary folder and the fetch limits belong to the whole process, not to one
// test. They are set up before each test and put back after it, or one test's settings would leak
// into the next.
class TestUpdateGui : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    std::unique_ptr<TTestServer> FServer;
    QString FTemp;
    // Null when the variable was not set at all, which cleanup must tell apart from set but empty.
    QByteArray FTempBefore;

    void UseSite(const QString &site) { qputenv("ORLIMO_UPDATE_SITE", site.toUtf8()); }
    // Hidden and system files are listed too, since a temporary file may have such a name and
    // would otherwise be missed.
    bool TempFolderEmpty() const { return QDir(FTemp).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty(); }
    // Puts everything the user was told into one line each, in order: "title | text", with "? " in
    // front of a yes/no question. The order of message and question can then be checked with plain
    // strings.
    QStringList Messages() const
    {
        QStringList out;
        for (const TAskedQuestion &asked : TUserSeams::Asked())
            out << (asked.Kind == TAskedQuestion::YesNo ? QStringLiteral("? ") : QString()) + asked.Title
                       + QStringLiteral(" | ") + asked.Text;
        return out;
    }

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FServer = std::make_unique<TTestServer>();
        QVERIFY(FServer->Listen());
        // Only after Listen(), because the address contains the port the system picked.
        UseSite(FServer->Site());
        // The descriptor's temporary file goes to a folder of the test's own.
        FTemp = FFolder->Path(QStringLiteral("tmp"));
        // The folder has to exist before TMPDIR points to it, or no temporary file could be
        // created there.
        QVERIFY(QDir().mkpath(FTemp));
        FTempBefore = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp));
        UpdateFetchLimits() = TFetchLimits();
    }
    void cleanup()
    {
        // Lets a check that is still waiting finish first. The server and the temporary folder it
        // uses are taken down below.
        QTRY_VERIFY(!UpdateCheckRunning());
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        UpdateFetchLimits() = TFetchLimits();
        if (FTempBefore.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTempBefore);
        qunsetenv("ORLIMO_UPDATE_SITE");
        FServer.reset();
        FFolder.reset();
    }

    // Two entries in "told" mean that a message is followed by the download question; the test
    // derives from this whether to queue a Yes. The texts are compared by their start, and
    // "reason" has to appear somewhere in the first one.
    void quickCheck_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QByteArrayList>("paths");     // served, in pairs with answers
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QStringList>("told");         // the messages, "title | text" start
        QTest::addColumn<QString>("reason");           // a part of the error text

        const QString newer = QStringLiteral("Orlimo | Local Version: 1.0.0.182\nNet Version: %1\n"
                                             "There's a new version online!");
        const QString ask = QStringLiteral("? Orlimo | Would you like to go to download page?");
        const QString failed = QStringLiteral("Download Error! | ");
        // Builds a successful answer, so a row using it differs from the others by its version
        // alone.
        const auto ok = [](const QString &version) { return TTestServer::Response("200 OK", Descriptor(version)); };

        // First the message with both versions, then the question, which is answered with Yes.
        QTest::newRow("newer") << "1.0.0.182" << QByteArrayList{DescriptorPath} << QByteArrayList{ok("1.0.0.183")}
                               << QStringList{newer.arg("1.0.0.183"), ask} << QString();
        QTest::newRow("same") << "1.0.0.182" << QByteArrayList{DescriptorPath} << QByteArrayList{ok("1.0.0.182")}
                              << QStringList{QStringLiteral("Orlimo | No new build to download!")} << QString();
        // Versions compare part by part: a new major version with a lower
        // build number is newer.
        QTest::newRow("2.0.0.1 against 1.0.0.182") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                                                   << QByteArrayList{ok("2.0.0.1")}
                                                   << QStringList{newer.arg("2.0.0.1"), ask} << QString();
        // The descriptor's own path only redirects, so the newer version can be reported only if
        // "/real" was fetched.
        QTest::newRow("redirect followed") << "1.0.0.182" << QByteArrayList{DescriptorPath, "/real"}
                                           << QByteArrayList{TTestServer::Redirect("/real"), ok("1.0.0.183")}
                                           << QStringList{newer.arg("1.0.0.183"), ask} << QString();
        QTest::newRow("404") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                             << QByteArrayList{TTestServer::Response("404 Not Found", "<html>gone</html>")}
                             << QStringList{failed} << QStringLiteral("Not Found");
        // The body is a valid descriptor with a newer version, so the status alone must cause the
        // refusal.
        QTest::newRow("other status") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                                      << QByteArrayList{TTestServer::Response("203 Non-Authoritative",
                                                                              Descriptor("9.0.0.0"))}
                                      << QStringList{failed} << QStringLiteral("203");
        // The two paths point at each other: descriptor, loop, descriptor, loop makes one request
        // and three redirects. The fourth redirect is refused, and the test's limit of 4 requests
        // holds.
        QTest::newRow("redirect loop") << "1.0.0.182" << QByteArrayList{DescriptorPath, "/loop"}
                                       << QByteArrayList{TTestServer::Redirect("/loop"),
                                                         TTestServer::Redirect(DescriptorPath)}
                                       << QStringList{failed} << QStringLiteral("more than 3 times");
        // Plain http is accepted from the test's server on this machine but not from another host.
        // Names under .invalid do not resolve, so even a followed redirect would reach nobody.
        QTest::newRow("redirect to insecure address")
            << "1.0.0.182" << QByteArrayList{DescriptorPath}
            << QByteArrayList{TTestServer::Redirect("http://update.example.invalid/files/Orlimo.talmerUDF")}
            << QStringList{failed} << QStringLiteral("insecure");
        // 100000 extra bytes are well above 64 KB (65536). The start is a valid newer descriptor,
        // so cutting the body at the limit and using the rest would show up as a reported update.
        QTest::newRow("huge body") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                                   << QByteArrayList{TTestServer::Response("200 OK", Descriptor("9.0.0.0",
                                                                                                QByteArray(100000, 'x')))}
                                   << QStringList{failed} << QStringLiteral("64 KB");
        // No header announces the size here, so the limit has to be noticed while the body
        // arrives.
        QTest::newRow("huge body, no length given")
            << "1.0.0.182" << QByteArrayList{DescriptorPath}
            << QByteArrayList{TTestServer::Response("200 OK", Descriptor("9.0.0.0", QByteArray(100000, 'x')), {},
                                                    false)}
            << QStringList{failed} << QStringLiteral("64 KB");
        // No path has an answer, so the request is held open until the time limit ends it.
        QTest::newRow("stalled server") << "1.0.0.182" << QByteArrayList{} << QByteArrayList{}
                                        << QStringList{failed} << QStringLiteral("did not answer");
        // The status is fine and only the content is wrong, so the error has to come from reading
        // the descriptor.
        QTest::newRow("garbage") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                                 << QByteArrayList{TTestServer::Response("200 OK", "\x89PNG\r\n\x1a\n<html>?</html>")}
                                 << QStringList{failed} << QStringLiteral("not update information");
        // The download itself worked, so the title is the program's and not "Download Error!". The
        // text quotes the version that could not be read.
        QTest::newRow("malformed version") << "1.0.0.182" << QByteArrayList{DescriptorPath}
                                           << QByteArrayList{ok("1.0.x.1")}
                                           << QStringList{QStringLiteral("Orlimo | ")} << QStringLiteral("1.0.x.1");
    }

    void quickCheck()
    {
        QFETCH(QString, local);
        QFETCH(QByteArrayList, paths);
        QFETCH(QByteArrayList, answers);
        QFETCH(QStringList, told);
        QFETCH(QString, reason);
        for (int i = 0; i < paths.size(); ++i)
            FServer->Answer(paths[i], answers[i]);
        // Short enough for the stalled server's row to end well within the 5 seconds waited below.
        UpdateFetchLimits().TimeoutMs = 700;
        const bool asks = told.size() > 1;
        // Queued only where a question is expected: cleanup fails on an answer nobody took.
        if (asks)
            TUserSeams::QueueYesNo(mrYes);

        CheckForUpdateFrom(local, QStringLiteral("Orlimo"));
        // The call returns while the check is still running; the answer is handled later, from the
        // event loop.
        QVERIFY(UpdateCheckRunning());
        QVERIFY(TUserSeams::Asked().isEmpty()); // nothing before the answer comes
        QTRY_VERIFY_WITH_TIMEOUT(!UpdateCheckRunning(), 5000);

        const QStringList messages = Messages();
        // Compared before the loop, which indexes both lists by the same number.
        QCOMPARE(messages.size(), told.size());
        for (int i = 0; i < told.size(); ++i)
            QVERIFY2(messages[i].startsWith(told[i]), qPrintable(messages[i]));
        if (!reason.isEmpty())
            QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
        // Yes opens the descriptor's URL entry, not its AppURL. In the other rows nothing may be
        // opened.
        QCOMPARE(TUserSeams::Opened(),
                 asks ? QList<QUrl>{QUrl(QStringLiteral("https://example.org/orlimo/download"))} : QList<QUrl>{});
        QVERIFY(!FServer->Requests().isEmpty());
        QVERIFY(FServer->Requests().size() <= 4); // the first request and at most three redirects
        QVERIFY(TempFolderEmpty());
    }

    void noServer()
    {
        // Listening briefly and closing again yields a port on which nobody answers, so the
        // connection is refused instead of timing out.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        UseSite(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        CheckForUpdateFrom(QStringLiteral("1.0.0.182"), QStringLiteral("Orlimo"));
        QTRY_VERIFY_WITH_TIMEOUT(!UpdateCheckRunning(), 5000);
        const QStringList messages = Messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Download Error! | ")), qPrintable(messages.first()));
        // The temporary file must be gone on this path too, where no answer arrived at all.
        QVERIFY(TempFolderEmpty());
    }

    // An empty site and a plain http address on another host are both turned down before any
    // request is made.
    void noSiteSendsNothing_data()
    {
        QTest::addColumn<QString>("site");
        QTest::newRow("empty") << "";
        QTest::newRow("plain http elsewhere") << "http://update.example.invalid/";
    }

    void noSiteSendsNothing()
    {
        QFETCH(QString, site);
        UseSite(site);
        CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        // The refusal comes within the call itself, so there is nothing to wait for.
        QVERIFY(!UpdateCheckRunning());
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Title, QStringLiteral("Orlimo"));
        // The message names what the user has to change: the missing setting, or the kind of
        // address.
        QVERIFY(TUserSeams::Asked().first().Text.contains(site.isEmpty() ? QStringLiteral("UpdateSite")
                                                                         : QStringLiteral("https")));
        QVERIFY(FServer->Requests().isEmpty());
        QVERIFY(TempFolderEmpty());
    }

    void oneCheckAtATime()
    {
        UpdateFetchLimits().TimeoutMs = 500; // the server never answers
        CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        // The first check is running from the moment it is started, so this second call must be
        // dropped even though no request has reached the server yet.
        CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        // Waits until the first request has arrived. The call after it then tests the stage where
        // the check is waiting for its answer.
        QTRY_COMPARE(FServer->Requests().size(), 1);
        CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        QTRY_VERIFY_WITH_TIMEOUT(!UpdateCheckRunning(), 5000);
        QCOMPARE(FServer->Requests().size(), 1);
        // Three calls, one request and one message: the dropped calls end silently.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        // While its message is on the screen the check still counts as running.
        bool runningWhileShown = false;
        // The hook runs while the message is up and starts another check from inside it, as a user
        // could from a menu. If the check no longer counted as running, each message could start
        // the next check.
        TUserSeams::SetMessageHook([&](const TAskedQuestion &) {
            runningWhileShown = UpdateCheckRunning();
            CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        });
        CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
        QTRY_VERIFY_WITH_TIMEOUT(!UpdateCheckRunning(), 5000);
        // The hook refers to a local variable, so it must not outlive this test.
        TUserSeams::SetMessageHook(nullptr);
        QVERIFY(runningWhileShown);
        // One request from the first part and one from the second; the call made inside the hook
        // added none.
        QCOMPARE(FServer->Requests().size(), 2);
        QVERIFY(TempFolderEmpty());
    }

    void editorCommandsRunTheCheckAndTheDialog()
    {
        // Without a site the command answers at once with a message, so it can be checked without
        // the server.
        UseSite(QString());
        TfrmEditor editor;
        QAction *check = editor.Action(QStringLiteral("actAppCheckForUpdates"));
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
        check->trigger();
        QCOMPARE(TUserSeams::Asked().size(), 1); // no site: says so
        bool shown = false;
        // Takes the dialog when the command opens it. The flag becomes true only if the title is
        // right, so one check covers both that it opened and what it is called.
        DialogHook<TfrmDLGAbout>() = [&](TfrmDLGAbout &dialog) {
            shown = dialog.windowTitle() == QStringLiteral("About Orlimo ") + ProgramVersion();
            return true;
        };
        QAction *about = editor.Action(QStringLiteral("actHelpAbout"));
        QVERIFY(about && about->isVisible());
        about->trigger();
        // Cleared because it refers to the local flag, and other tests open this dialog too.
        DialogHook<TfrmDLGAbout>() = nullptr;
        QVERIFY(shown);
    }

    // ------------------------------------------------------------ About

    void aboutPagesInOrder()
    {
        // With no site set, showing the dialog further down sends no request.
        UseSite(QString());
        TfrmDLGAbout dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Orlimo ") + ProgramVersion());
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("tvAbout"));
        auto *pages = dialog.findChild<QStackedWidget *>(QStringLiteral("nbAbout"));
        QVERIFY(tree && pages);
        QStringList roots;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            roots << tree->topLevelItem(i)->text(0);
        QCOMPARE(roots, QStringList({"About Orlimo", "Feedback", "With Thanks", "Updates", "Links"}));
        QTreeWidgetItem *about = tree->topLevelItem(0);
        QCOMPARE(about->childCount(), 1);
        QCOMPARE(about->child(0)->text(0), QStringLiteral("Application Details"));
        QVERIFY(about->isExpanded());
        QCOMPARE(pages->currentIndex(), 0);

        // Each node shows its page.
        const QList<std::pair<QTreeWidgetItem *, QString>> shows = {
            {about->child(0), "vlApp"}, {tree->topLevelItem(1), "memMessage"},
            {tree->topLevelItem(2), "lblThanks"}, {tree->topLevelItem(3), "memReleaseNotes"},
            {tree->topLevelItem(4), "lblLinkSite"}, {about, "lblDescription"}};
        // Page numbers would not tell whether a node shows the right content, so each page is
        // recognised by a control that must be on it.
        for (const auto &[node, control] : shows) {
            tree->setCurrentItem(node);
            QVERIFY2(pages->currentWidget()->findChild<QWidget *>(control), qPrintable(node->text(0)));
        }

        auto *details = dialog.findChild<QTableWidget *>(QStringLiteral("vlApp"));
        QStringList names;
        for (int row = 0; row < details->rowCount(); ++row)
            names << details->item(row, 0)->text();
        QCOMPARE(names, QStringList({"Version", "Product Version", "Description", "Comments", "Copyright",
                                     "Current Username", "Computer Name"}));
        QCOMPARE(details->item(0, 1)->text(), ProgramVersion());
        QCOMPARE(details->item(5, 1)->text(), LoginName());
        QCOMPARE(details->item(6, 1)->text(), ComputerName());
        QCOMPARE(details->editTriggers(), QAbstractItemView::NoEditTriggers);

        // With thanks: each library a link to its site.
        QStringList thanks;
        // The pages hold other labels too; the name's start together with a tool tip picks out the
        // library links.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->objectName().startsWith(QStringLiteral("lblThanks")) && !label->toolTip().isEmpty())
                thanks << label->text();
        QCOMPARE(thanks.size(), 3);
        QVERIFY(thanks.join(' ').contains(QStringLiteral("Lesser General Public License")));
        QVERIFY(thanks.join(' ').contains(QStringLiteral("Qt Charts")));
        QVERIFY(thanks.join(' ').contains(QStringLiteral("zlib licence")));

        // The update page before any check, and with no site it says so
        // on the page, without a message.
        auto *notes = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memReleaseNotes"));
        QVERIFY(notes->toPlainText().startsWith(QStringLiteral("Click the \"Check for new Version\" Button")));
        QCOMPARE(notes->palette().color(QPalette::Base), QColor(Qt::black));
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnDownload"))->isEnabled());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtCurrentVersion"))->text(), ProgramVersion());
        // The dialog checks on its first show. Up to here the page holds only its opening text;
        // afterwards the missing site is reported below it.
        dialog.show();
        QVERIFY(notes->toPlainText().contains(QStringLiteral("No update site is set")));
        QVERIFY(TUserSeams::Asked().isEmpty());
        // The button says it in a message too.
        dialog.findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->click();
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QVERIFY(FServer->Requests().isEmpty());
    }

    // The subject and text typed in the test have characters that need escaping: "a&b c" becomes
    // "a%26b%20c", and the line break becomes "%0D%0A". The last row's address carries a further
    // mail field after the question mark and must be refused as a whole.
    void feedbackMail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: refused with a message
        QTest::newRow("to the address set")
            << "team@example.org"
            << "mailto:team@example.org?subject=Orlimo%20Feedback_a%26b%20c&body=Hello%2C%0D%0Aworld";
        QTest::newRow("no address set") << "" << "";
        QTest::newRow("not an address") << "team@example.org?bcc=eve@example.org" << "";
    }

    void feedbackMail()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        UseSite(QString());
        // Written before the dialog is created, so the address is in place whenever the dialog
        // reads it.
        WriteConfigText(ConfigPath(), Cfg::FeedbackAddress, address);
        TfrmDLGAbout dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("txtFeedbackSubject"))->setText(QStringLiteral("a&b c"));
        auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("memMessage"));
        // The Tab key is to type a tab into the message and not to move on to the next control.
        QVERIFY(!memo->tabChangesFocus());
        memo->setPlainText(QStringLiteral("Hello,\nworld"));
        dialog.findChild<QPushButton *>(QStringLiteral("SpeedButton1"))->click();
        if (opened.isEmpty()) {
            QVERIFY(TUserSeams::Opened().isEmpty());
            QCOMPARE(TUserSeams::Asked().size(), 1);
        } else {
            QCOMPARE(TUserSeams::Opened().size(), 1);
            // Compared fully encoded, because the default form of the address would decode some of
            // the escapes this test is about.
            QCOMPARE(TUserSeams::Opened().first().toString(QUrl::FullyEncoded), opened);
            QVERIFY(TUserSeams::Asked().isEmpty());
        }
    }

    void updatePage_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        const TVersion own = ParseVersion(ProgramVersion());
        QTest::newRow("newer") << QStringLiteral("%1.0.0.0").arg(own.Parts[0] + 1) << true;
        QTest::newRow("same") << ProgramVersion() << false;
        QTest::newRow("same, other spelling") << QStringLiteral("0") + ProgramVersion() << false;
        QTest::newRow("older") << QStringLiteral("0.0.0.0") << false;
    }

    void updatePage()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        FServer->Answer(DescriptorPath, TTestServer::Response("200 OK", Descriptor(version)));
        TfrmDLGAbout dialog;
        dialog.show();
        // The check runs on the first show, in the background.
        QVERIFY(dialog.UpdateCheckRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.UpdateCheckRunning(), 5000);
        QCOMPARE(FServer->Requests(), QByteArrayList{DescriptorPath});
        // The check made on showing the dialog reports on its page only, without a message.
        QVERIFY(TUserSeams::Asked().isEmpty());

        auto *internet = dialog.findChild<QLineEdit *>(QStringLiteral("txtInternetVersion"));
        QCOMPARE(internet->text(), version);
        // Red marks a newer version, green one that is the same or older. The text itself stays as
        // the descriptor spells it, leading zero included.
        QCOMPARE(internet->palette().color(QPalette::Text), newer ? QColor(Qt::red) : QColor(0x00, 0x80, 0x00));
        auto *download = dialog.findChild<QPushButton *>(QStringLiteral("btnDownload"));
        QCOMPARE(download->isEnabled(), newer);
        QCOMPARE(download->text(), QStringLiteral("Go to Download Page  "));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtDownloadURL"))->text(),
                 QStringLiteral("https://example.org/orlimo/download"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtAppURL"))->text(),
                 QStringLiteral("https://example.org/orlimo/"));
        QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("memReleaseNotes"))->toPlainText(),
                 QStringLiteral("Faster search\n<b>Fixed</b> tags"));

        // The buttons open the addresses the descriptor gave.
        dialog.findChild<QPushButton *>(QStringLiteral("btnDirectDownload"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("btnAppURL"))->click();
        // Clicking a disabled button does nothing, so this adds a third address only when the
        // version is newer.
        download->click();
        QList<QUrl> expected = {QUrl(QStringLiteral("https://example.org/orlimo/download")),
                                QUrl(QStringLiteral("https://example.org/orlimo/"))};
        if (newer)
            expected << QUrl(QStringLiteral("https://example.org/orlimo/"));
        QCOMPARE(TUserSeams::Opened(), expected);

        // Shown again, the dialog does not check again.
        dialog.hide();
        dialog.show();
        // Leaves the event loop time to start a check that should not come; without it the test
        // would look too early.
        QTest::qWait(50);
        QVERIFY(!dialog.UpdateCheckRunning());
        QCOMPARE(FServer->Requests().size(), 1);
        QVERIFY(TempFolderEmpty());
    }

    void updatePageReportsAFailedFetch()
    {
        // A newer version found first; then the site fails: nothing of the
        // earlier answer stays on the page as if it were current.
        FServer->Answer(DescriptorPath, TTestServer::Response("200 OK", Descriptor(QStringLiteral("99.0.0.0"))));
        TfrmDLGAbout dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.UpdateCheckRunning(), 5000);
        // Makes sure that the first answer really filled the page, or the empty fields below would
        // prove nothing.
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnDownload"))->isEnabled());
        QVERIFY(TUserSeams::Asked().isEmpty());

        FServer->Answer(DescriptorPath, TTestServer::Response("404 Not Found", "gone"));
        // This check is asked for by the user, so its failure is also told in a message, unlike
        // that of the one made on showing.
        dialog.findChild<QPushButton *>(QStringLiteral("SpeedButton3"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.UpdateCheckRunning(), 5000);
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Title, QStringLiteral("Download Error!"));
        // All three fields are emptied and their buttons disabled, so no address from the earlier
        // answer can still be opened.
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtInternetVersion"))->text(), QString());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtDownloadURL"))->text(), QString());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtAppURL"))->text(), QString());
        for (const char *button : {"btnDownload", "btnDirectDownload", "btnAppURL"})
            QVERIFY2(!dialog.findChild<QPushButton *>(QLatin1String(button))->isEnabled(), button);
        QVERIFY(TempFolderEmpty());
    }

    void closingTheDialogStopsItsCheck()
    {
        // The server never answers; the dialog goes while it waits.
        {
            TfrmDLGAbout dialog;
            dialog.show();
            // The dialog may go only once its request has reached the server; otherwise the test
            // might end a check that had not properly begun.
            QTRY_COMPARE(FServer->Requests().size(), 1);
            QVERIFY(dialog.UpdateCheckRunning());
        }
        // Runs the events still queued after the dialog is gone, so that a late message or a
        // leftover file would show.
        QTest::qWait(50);
        QVERIFY(TUserSeams::Asked().isEmpty());
        QVERIFY(TempFolderEmpty());
    }
};

QTEST_MAIN(TestUpdateGui)
#include "tst_Update.moc"
