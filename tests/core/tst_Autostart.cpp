// The login entry: written for the running program's absolute path,
// quoted as desktop entries want, accepted by desktop-file-validate, and
// removed again.
#include "config/uAutostart.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Checks the functions for the desktop login entry in two steps: first the quoting of one program
// path by itself, then a whole entry that is written, read back, given to the external validator
// and removed. The second step builds its expected Exec line with DesktopExecArgument, so the
// exact escapes are pinned down only by the table of the first.
class tst_Autostart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

private slots:
    // The entry goes below XDG_CONFIG_HOME, so pointing that into FDir before the first test keeps
    // the user's own autostart folder out of play.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("config")))); }

    void execArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "/usr/bin/orlimo" << "/usr/bin/orlimo";
        QTest::newRow("a blank") << "/opt/My Apps/orlimo" << "\"/opt/My Apps/orlimo\"";
        QTest::newRow("a quote") << "/opt/or\"limo" << "\"/opt/or\\\\\"limo\"";
        QTest::newRow("a dollar and a percent") << "/opt/$x%y" << "\"/opt/\\\\$x%%y\"";
        // Escaped twice: quoting turns one backslash into two, and the string form of the entry
        // doubles these to four. The quote above likewise gets one backslash, which becomes two.
        QTest::newRow("a backslash") << "/opt/a\\b" << "\"/opt/a\\\\\\\\b\"";
    }
    void execArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, written);
        QCOMPARE(DesktopExecArgument(argument), written);
    }

    void writtenAndRemoved()
    {
        QVERIFY(!HasAutostartEntry());
        const QString program = FDir.filePath(QStringLiteral("My Apps/or\"limo"));
        SetAutostart(true, program);
        QVERIFY(HasAutostartEntry());
        QCOMPARE(AutostartEntryPath(), FDir.filePath(QStringLiteral("config/autostart/org.orlimo.Orlimo.desktop")));
        const QString entry = QString::fromUtf8(ReadFileBytes(AutostartEntryPath()));
        QVERIFY2(entry.contains(QStringLiteral("\nExec=") + DesktopExecArgument(program) + QStringLiteral(" --autostart\n")),
                 qPrintable(entry));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {AutostartEntryPath()});
        QVERIFY(validate.waitForFinished(30000));
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
        SetAutostart(false, program);
        QVERIFY(!HasAutostartEntry());
        SetAutostart(false, program); // twice is fine
    }
};

QTEST_GUILESS_MAIN(tst_Autostart)
#include "tst_Autostart.moc"
