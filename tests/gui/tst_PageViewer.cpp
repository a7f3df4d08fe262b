// The page viewer of the preview and the note browser answers every
// resource a page asks for itself: pictures only from regular files inside
// its folder, nothing else, and nothing falls through to be opened by name.
#include "uGuiTestHelpers.h"
#include "common/uPageViewer.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Notices anyone opening one of the pipes for reading: a writer's open
// without waiting succeeds only while a reader has the pipe open (or waits
// in its open, which the writer's open then lets go on).
class TPipeWatch
{
public:
    explicit TPipeWatch(const QStringList &pipes) : FPipes(pipes)
    {
        FThread = std::thread([this] {
            while (!FStop) {
                for (const QString &pipe : FPipes) {
                    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        FOpened = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~TPipeWatch()
    {
        FStop = true;
        FThread.join();
    }
    bool Opened() const { return FOpened; }

private:
    QStringList FPipes;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FOpened{false};
    std::thread FThread;
};

QByteArray PngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class tst_PageViewer : public QObject
{
    Q_OBJECT

    QTemporaryDir FDir;
    QString FBase, FOutside;
    QStringList FPipes;

private slots:
    void initTestCase()
    {
        FBase = FDir.filePath(QStringLiteral("doc"));
        FOutside = FDir.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(FBase + QStringLiteral("/pictures")));
        QVERIFY(QDir().mkpath(FOutside));
        // Every outside name is a pipe: opening it would be seen (and a
        // reading that waits for a writer is let go by the watch).
        for (const char *name : {"secret.png", "secret.css", "passwd"})
            FPipes << FOutside + QLatin1Char('/') + QLatin1String(name);
        FPipes << FBase + QStringLiteral("/pictures/pipe.png");
        for (const QString &pipe : std::as_const(FPipes))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(FOutside, FBase + QStringLiteral("/linked")));
        QVERIFY(WriteFileBytes(FBase + QStringLiteral("/pictures/ok.png"), PngBytes()));
        // Larger than any picture is allowed to be (sparse: no room taken).
        QFile huge(FBase + QStringLiteral("/pictures/huge.png"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(200) * 1024 * 1024));
    }

    void everyResourceIsAnsweredHere_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("shown");
        const QString out = FOutside;
        auto img = [](const QString &source) { return QStringLiteral("<p><img src=\"%1\"></p>").arg(source); };
        QTest::newRow("inside") << img(QStringLiteral("pictures/ok.png")) << true;
        QTest::newRow("outside path") << img(out + QStringLiteral("/secret.png")) << false;
        QTest::newRow("file address") << img(QStringLiteral("file://") + out + QStringLiteral("/secret.png")) << false;
        QTest::newRow("up and out") << img(QStringLiteral("../outside/secret.png")) << false;
        QTest::newRow("linked folder") << img(QStringLiteral("linked/secret.png")) << false;
        QTest::newRow("pipe inside") << img(QStringLiteral("pictures/pipe.png")) << false;
        QTest::newRow("device") << img(QStringLiteral("/dev/zero")) << false;
        QTest::newRow("huge file") << img(QStringLiteral("pictures/huge.png")) << false;
        QTest::newRow("style sheet") << QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">"
                                                       "</head><body>text</body></html>")
                                            .arg(out + QStringLiteral("/secret.css"))
                                     << false;
        QTest::newRow("relative to the process") << img(QStringLiteral("passwd")) << false;
    }
    void everyResourceIsAnsweredHere()
    {
        QFETCH(QString, page);
        QFETCH(bool, shown);
        // A relative name the viewer refused must not be tried against the
        // process's own folder either.
        const QString before = QDir::currentPath();
        QDir::setCurrent(FOutside);
        auto back = qScopeGuard([&] { QDir::setCurrent(before); });

        TPageViewer viewer;
        viewer.SetBaseFolder(FBase);
        viewer.resize(400, 300);
        TPipeWatch watch(FPipes);
        viewer.ShowPage(page);
        viewer.document()->size(); // lays the page out: every picture is asked for
        viewer.grab();
        QVERIFY(!watch.Opened());

        const QRegularExpression source(QStringLiteral("(?:src|href)=\"([^\"]+)\""));
        const QString name = source.match(page).captured(1);
        const int type = page.contains(QLatin1String("stylesheet")) ? QTextDocument::StyleSheetResource
                                                                     : QTextDocument::ImageResource;
        const QVariant answer = viewer.loadResource(type, QUrl(name));
        QVERIFY(answer.isValid() && !answer.isNull());
        // A refused picture shows as a broken one (never an empty picture,
        // which would send the name on to be loaded by the page itself).
        if (type == QTextDocument::ImageResource)
            QCOMPARE(answer.value<QImage>().size(), shown ? QSize(4, 3) : QSize(16, 16));
    }
};

QTEST_MAIN(tst_PageViewer)
#include "tst_PageViewer.moc"
