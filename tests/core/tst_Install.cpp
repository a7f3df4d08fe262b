// The program installed as a desktop program, once by `cmake --install` and
// once from its Debian package unpacked into a scratch root: the files where
// the desktop entry says, the entry, the AppStream description and the manual
// page accepted by their checkers, the icon in the hicolor theme, the
// package's dependencies, and a `.Orlimo` file known by its type once the
// MIME database is built there.
#include "uTestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct TRun
{
    int Exit = -1;
    QByteArray Out, Err;
};

TRun Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    TRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.Exit = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

} // namespace

class tst_Install : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FRoot;
    QString FPackage;
    // Where `cmake --install` put the files, and where the package's files
    // were unpacked.
    QString Installed(const QString &path) const { return FRoot.filePath(QStringLiteral("installed/usr/") + path); }
    QString Usr(const QString &path) const { return FRoot.filePath(QStringLiteral("unpacked/usr/") + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(FRoot.isValid());
        const TRun install = Run(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(ORLIMO_BUILD_DIR),
                                                          QStringLiteral("--prefix"), Installed(QString())});
        QVERIFY2(install.Exit == 0, install.Err.constData());

        const QString packages = FRoot.filePath(QStringLiteral("packages"));
        const TRun pack = Run(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                                       QStringLiteral(ORLIMO_BUILD_DIR "/CPackConfig.cmake"),
                                                       QStringLiteral("-B"), packages});
        QVERIFY2(pack.Exit == 0, (pack.Out + pack.Err).constData());
        const QStringList built = QDir(packages).entryList({QStringLiteral("orlimo_*.deb")}, QDir::Files);
        QCOMPARE(built.size(), 1);
        FPackage = QDir(packages).filePath(built.first());
        const TRun unpack = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), FPackage, FRoot.filePath(QStringLiteral("unpacked"))});
        QVERIFY2(unpack.Exit == 0, unpack.Err.constData());
    }

    void filesWhereTheEntrySays_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("cmake --install") << FRoot.filePath(QStringLiteral("installed/usr/"));
        QTest::newRow("package") << FRoot.filePath(QStringLiteral("unpacked/usr/"));
    }
    void filesWhereTheEntrySays()
    {
        QFETCH(QString, root);
        for (const char *program : {"bin/orlimo", "bin/orlimo-cli"})
            QVERIFY2(QFileInfo(root + QString::fromLatin1(program)).isExecutable(), program);
        QFile entry(root + QStringLiteral("share/applications/org.orlimo.Orlimo.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.contains(QStringLiteral("\nExec=orlimo %F\n")));
        QVERIFY(text.contains(QStringLiteral("\nCategories=Office;ProjectManagement;\n")));
        QVERIFY(text.contains(QStringLiteral("\nMimeType=application/x-orlimo;\n")));
        for (const char *file : {"share/metainfo/org.orlimo.Orlimo.metainfo.xml",
                                 "share/mime/packages/org.orlimo.Orlimo.xml", "share/man/man1/orlimo-cli.1",
                                 "share/bash-completion/completions/orlimo-cli", "share/doc/orlimo/copyright"})
            QVERIFY2(QFileInfo::exists(root + QString::fromLatin1(file)), file);
    }

    // The package names, besides the libraries the programs link, the
    // plugins the window loads at run time, and carries the program's
    // version in full.
    void packageFields()
    {
        const TRun fields = Run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), FPackage, QStringLiteral("Package"),
                                                            QStringLiteral("Version"), QStringLiteral("Depends")});
        QVERIFY2(fields.Exit == 0, fields.Err.constData());
        const QString text = QString::fromUtf8(fields.Out);
        QVERIFY2(text.contains(QStringLiteral("Package: orlimo\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Version: " ORLIMO_VERSION "\n")), qPrintable(text));
        for (const char *dependency : {"libqt6widgets6", "libqt6core6", "qt6-qpa-plugins", "libqt6svg6", "zlib1g", "libical3"})
            QVERIFY2(text.contains(QLatin1String(dependency)), dependency);
    }

    // The desktop entry's Icon=org.orlimo.Orlimo: the SVG the program shows,
    // and PNGs drawn from it at the sizes desktops without SVG icons take.
    void iconInTheHicolorTheme_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("scalable") << "share/icons/hicolor/scalable/apps/org.orlimo.Orlimo.svg" << 0;
        for (int size : {48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/org.orlimo.Orlimo.png").arg(size) << size;
    }
    void iconInTheHicolorTheme()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        const QByteArray bytes = ReadFileBytes(Usr(file));
        QVERIFY2(!bytes.isEmpty(), qPrintable(file));
        if (size == 0) {
            QCOMPARE(bytes, ReadFileBytes(QStringLiteral(ORLIMO_TEST_DATA "/../../src/gui/pictures/orlimo.svg")));
            return;
        }
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(), QSize(size, size));
        // The notebook fills most of its square.
        QVERIFY2(OpaqueShare(image) > 0.5, qPrintable(QString::number(OpaqueShare(image))));
    }

    void checkersAccept_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << "desktop-file-validate"
                                       << QStringList{Usr(QStringLiteral("share/applications/org.orlimo.Orlimo.desktop"))};
        QTest::newRow("AppStream") << "appstreamcli"
                                   << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                  Usr(QStringLiteral("share/metainfo/org.orlimo.Orlimo.metainfo.xml"))};
        QTest::newRow("manual page") << "man"
                                     << QStringList{QStringLiteral("--warnings"), QStringLiteral("-l"),
                                                    Usr(QStringLiteral("share/man/man1/orlimo-cli.1"))};
    }
    void checkersAccept()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        qputenv("MANWIDTH", "80");
        const TRun run = Run(program, arguments);
        QVERIFY2(run.Exit == 0, (run.Out + run.Err).constData());
        if (program == QLatin1String("man"))
            QVERIFY2(run.Err.isEmpty(), run.Err.constData()); // warnings go to standard error
    }

    // Known by the extension alone: an INI file of another name is not one.
    void documentTypeFromTheExtension()
    {
        const TRun update = Run(QStringLiteral("update-mime-database"), {Usr(QStringLiteral("share/mime"))});
        QVERIFY2(update.Exit == 0, update.Err.constData());
        // The database reads the folders once, at its first use here.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Usr(QStringLiteral("share"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(FRoot.filePath(QStringLiteral("home"))));
        const QMimeDatabase types;
        QCOMPARE(types.mimeTypeForFile(QStringLiteral("/tmp/Team.Orlimo"), QMimeDatabase::MatchExtension).name(),
                 QStringLiteral("application/x-orlimo"));
        QVERIFY(types.mimeTypeForFile(QStringLiteral("/tmp/Team.ini"), QMimeDatabase::MatchExtension).name()
                != QLatin1String("application/x-orlimo"));
    }
};

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_Install.moc"
