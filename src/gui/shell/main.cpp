#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "config/uExampleCopy.h"
#include "common/uIcons.h"
#include "common/uTranslations.h"
#include "shell/uMain.h"
#include "shell/uSingleInstance.h"
#include "common/uWarning.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

namespace {

const char *const Usage =
    "Usage: orlimo [--autostart] [--example FILE] [DOCUMENT...]\n"
    "       orlimo --help | --version\n"
    "\n"
    "Starts Orlimo in the notification area and opens the documents given, or\n"
    "hands them to the Orlimo already running.\n"
    "  --example FILE  opens your own copy of FILE (made on first use)\n"
    "  --autostart     started at login: waits up to a minute for the\n"
    "                  notification area\n";

// Whether a box would reach a person: offscreen or minimal has nobody to
// close it, and the start would wait for ever.
bool HasDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before anything starts: no window, no document, no display.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("orlimo %s\n", ORLIMO_VERSION);
            return 0;
        }
    }

    // With TZ unset glibc looks at /etc/localtime on every time conversion.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlimo"));
    // No display name: the window system would append it to every caption,
    // which already reads "Orlimo :: ...".
    QApplication::setWindowIcon(ApplicationIcon());
    // The windows speak the user's language; orlimo-cli stays English, as
    // scripts read what it prints.
    InstallTranslations(QLocale::system());
    QStringList arguments = QApplication::arguments().mid(1);
    // "--example FILE" opens the user's own copy of FILE (made on first use).
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--example")) {
        try {
            arguments[1] = UserExampleCopy(arguments[1]);
            std::printf("Orlimo: the example document is %s\n", qPrintable(arguments[1]));
            std::fflush(stdout);
        } catch (const EInOutError &e) {
            std::fprintf(stderr, "Orlimo: %s\n", qPrintable(e.Message()));
            return 1;
        }
        arguments.removeFirst();
    }

    // "--autostart": started at login. It is no document, and the
    // notification area often comes up after the programs it starts: wait
    // for one up to a minute before falling back to a window.
    const bool autostart = arguments.removeAll(QStringLiteral("--autostart")) > 0;
    // Any other option is a mistake, never a document's name (write
    // ./--name for a file named so).
    for (const QString &argument : std::as_const(arguments))
        if (argument.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "Orlimo: unknown option %s\n%s", qPrintable(argument), Usage);
            return 2;
        }

    TUniqueInstance instance;
    switch (instance.Start(arguments)) {
    case TUniqueInstance::HandedOver:
        return 0;
    case TUniqueInstance::Unanswered: {
        // Not a silent end: the user would wait for documents that never open.
        const QString text = QObject::tr("Orlimo is running but did not answer, so nothing was opened. "
                                         "Try again in a moment.");
        std::fprintf(stderr, "Orlimo: %s\n", qPrintable(text));
        if (HasDisplay())
            ShowMessageBox(QObject::tr("Orlimo"), text);
        return 1;
    }
    case TUniqueInstance::Alone:
        std::fprintf(stderr, "Orlimo: cannot reach or become the running instance; running on its own.\n");
        break;
    case TUniqueInstance::Listening:
        break;
    }

    // The last save's backup is written before the program goes.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { ShutdownBackups(); });

    if (autostart && HasDisplay()) {
        QElapsedTimer waited;
        waited.start();
        while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 60000) {
            QEventLoop pause;
            QTimer::singleShot(500, &pause, &QEventLoop::quit);
            pause.exec();
        }
    }

    TfrmMain frmMain;
    QObject::connect(&instance, &TUniqueInstance::OtherInstance, &frmMain, &TfrmMain::sysUniqueOtherInstance);
    frmMain.FormCreate(arguments);
    return QApplication::exec();
}
