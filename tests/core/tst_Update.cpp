// Versions, the update descriptor, where it may be fetched from, and what
// the update check and the About dialog's update page make of it.
#include "config/uConfig.h"
#include "update/uProgramInfo.h"
#include "update/uUpdateCheck.h"
#include "update/uUpdateDescriptor.h"
#include "update/uVersion.h"
#include "uTestHelpers.h"

#include <QtTest>

// Follows an update from text to decision: version strings are parsed and compared, a descriptor
// file is read into its fields, and the two decision functions turn the local version and a
// descriptor into what the user is told. Nothing here goes to the network; addresses are judged as
// text, and descriptors are written to a temporary folder or filled in by hand. The version rules
// tested first carry the later tables, since a version that does not parse becomes a Problem in
// the quick check and Unknown on the update page. Most tests are tables whose rows each name one
// rule.
class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table of a test by its name with _data added, so both slots of a pair have
    // to be renamed together.
    void versionsCompareNumerically_data();
    void versionsCompareNumerically();
    void malformedVersionsSayWhy_data();
    void malformedVersionsSayWhy();
    void programVersionHasFourParts();
    void descriptorIsRead();
    void notADescriptor_data();
    void notADescriptor();
    void descriptorSource_data();
    void descriptorSource();
    void siteComesFromEnvironmentThenSetting();
    void fetchAddresses_data();
    void fetchAddresses();
    void quickCheck_data();
    void quickCheck();
    void updatePage_data();
    void updatePage();
    void applicationDetailsInOrder();
};

void TestUpdate::versionsCompareNumerically_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // The sign of a against b: 1 when a is newer, 0 when equal, -1 when older.
    QTest::addColumn<int>("order");
    QTest::newRow("next build") << "1.0.0.183" << "1.0.0.182" << 1;
    QTest::newRow("same") << "1.0.0.182" << "1.0.0.182" << 0;
    QTest::newRow("leading zero is build 183") << "1.0.0.0183" << "1.0.0.183" << 0;
    QTest::newRow("major beats build") << "2.0.0.1" << "1.0.0.182" << 1;
    QTest::newRow("minor beats build") << "1.2.0.150" << "1.0.0.182" << 1;
    // As text "1.10" sorts before "1.9"; as numbers 10 is above 9.
    QTest::newRow("numbers, not text") << "1.10.0.0" << "1.9.0.0" << 1;
    QTest::newRow("older") << "0.9.9.9" << "1.0.0.0" << -1;
    // A shorter version is compared as if zeros followed, so 1.2 equals 1.2.0.0.
    QTest::newRow("missing parts are zero") << "1.2" << "1.2.0.0" << 0;
    QTest::newRow("one part") << "3" << "2.99.99.99" << 1;
    QTest::newRow("blanks around") << " 1.0.0.1 " << "1.0.0.1" << 0;
    // The largest value a part may have, 2^32 - 1. One more is refused in the table of malformed
    // versions.
    QTest::newRow("largest part") << "4294967295" << "4294967294" << 1;
}

void TestUpdate::versionsCompareNumerically()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const TVersion va = ParseVersion(a), vb = ParseVersion(b);
    // Checked before comparing, so that a row that does not parse fails with the parser's own
    // reason.
    QVERIFY2(va.IsValid(), qPrintable(va.Problem));
    QVERIFY2(vb.IsValid(), qPrintable(vb.Problem));
    QCOMPARE(CompareVersions(va, vb), order);
    // Swapping the two must turn the sign round, which catches a comparison that looks at one side
    // alone. Equal versions give 0 both ways.
    QCOMPARE(CompareVersions(vb, va), -order);
}

void TestUpdate::malformedVersionsSayWhy_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "  ";
    QTest::newRow("letters") << "1.0.x.1";
    QTest::newRow("suffix") << "1.0.0.1-beta";
    QTest::newRow("empty part") << "1..0";
    QTest::newRow("leading dot") << ".1";
    QTest::newRow("trailing dot") << "1.";
    QTest::newRow("five parts") << "1.0.0.0.1";
    QTest::newRow("sign") << "+1.0";
    QTest::newRow("negative") << "-1.0";
    // 2^32, one above the largest part accepted; it must be refused, not wrap round to 0.
    QTest::newRow("too large") << "4294967296";
    QTest::newRow("huge") << "1.99999999999999999999999";
    // QChar::isDigit is true for this character, so a check by that alone would let it through.
    QTest::newRow("other digits") << QStringLiteral("\u0661.0"); // Arabic-Indic one
    QTest::newRow("inner blank") << "1. 0";
}

void TestUpdate::malformedVersionsSayWhy()
{
    QFETCH(QString, text);
    const TVersion version = ParseVersion(text);
    QVERIFY(!version.IsValid());
    QVERIFY(!version.Problem.isEmpty());
    // A refused text leaves no parts behind: "1.0.x.1" must not come back as 1 and 0.
    QVERIFY(version.Parts.isEmpty());
}

// The program's own version is the local side of a comparison, so it has to follow the rules it is
// compared by.
void TestUpdate::programVersionHasFourParts()
{
    const TVersion version = ParseVersion(ProgramVersion());
    QVERIFY2(version.IsValid(), qPrintable(version.Problem));
    QCOMPARE(version.Parts.size(), 4);
    // Build is the fourth part, read as decimal in spite of the leading zero. Read as octal, 0183
    // would fail at the 8.
    QCOMPARE(ParseVersion(QStringLiteral("1.0.0.0183")).Build(), 183u);
}

void TestUpdate::descriptorIsRead()
{
    TTempConfig folder;
    const QString path = folder.Path(QStringLiteral("Orlimo.talmerUDF"));
    // The blanks around the URL are there to be trimmed. AppURL is left out, so that the site
    // passed to the reader has to take its place.
    QVERIFY(WriteFileBytes(path, "[Header]\r\nVersion=1.0.0.0183\r\nURL= https://example.org/get \r\n"
                                 "[ReleaseNotes]\r\nCount=3\r\n1=First line\r\n2=<b>not markup</b>\r\n"
                                 "3=Third\r\n"));
    TUpdateDescriptor descriptor;
    QString problem;
    QVERIFY(ReadUpdateDescriptor(path, QStringLiteral("https://site.example/"), descriptor, problem));
    QVERIFY(problem.isEmpty());
    QCOMPARE(descriptor.Version, QStringLiteral("1.0.0.0183"));
    QCOMPARE(descriptor.URL, QStringLiteral("https://example.org/get"));
    QCOMPARE(descriptor.AppURL, QStringLiteral("https://site.example/")); // missing: the site
    // The notes come back as the text in the file, tags included. Whoever shows them has to treat
    // them as plain text.
    QCOMPARE(descriptor.ReleaseNotes,
             QStringList({"First line", "<b>not markup</b>", "Third"}));

    // Only a header with its version: the defaults, and a count larger than
    // the lines there reads the lines there are.
    QVERIFY(WriteFileBytes(path, "[Header]\r\nVersion=2.0\r\nAppURL=https://app.example/\r\n"
                                 "[ReleaseNotes]\r\nCount=2000000000\r\n1=only\r\n"));
    // Reads into the descriptor already filled above, so what the first file left in it must be
    // replaced.
    QVERIFY(ReadUpdateDescriptor(path, QStringLiteral("https://site.example/"), descriptor, problem));
    QCOMPARE(descriptor.Version, QStringLiteral("2.0"));
    // This file has no URL, and the one from the first read must not survive. Unlike AppURL, a
    // missing URL has no substitute.
    QCOMPARE(descriptor.URL, QString());
    QCOMPARE(descriptor.AppURL, QStringLiteral("https://app.example/"));
    // One line is there against a count of two thousand million, so neither the list nor the loop
    // may follow the count.
    QVERIFY(descriptor.ReleaseNotes.size() <= 2);
    // value gives an empty string for an index out of range, so an empty list fails the comparison
    // instead of stopping the program.
    QCOMPARE(descriptor.ReleaseNotes.value(0), QStringLiteral("only"));
}

void TestUpdate::notADescriptor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a web page") << QByteArray("<html><body>Not found</body></html>");
    QTest::newRow("empty") << QByteArray();
    // Has a version that reads well, but in another section; the key counts under Header alone.
    QTest::newRow("another INI file") << QByteArray("[Settings]\nVersion=9.9.9.9\n");
    // A version is what the check compares: none is no answer at all.
    QTest::newRow("header without a version") << QByteArray("[Header]\r\nURL=https://example.org/get\r\n"
                                                            "AppURL=https://example.org/\r\n");
    // The value is empty once trimmed, so it is treated like a missing version.
    QTest::newRow("blank version") << QByteArray("[Header]\r\nVersion= \r\nURL=https://example.org/get\r\n");
    // A complete header follows the binary bytes, so finding one further down must not be enough.
    // The zero byte is added as an array of its own because a plain C string would end there.
    QTest::newRow("binary") << QByteArray("\x1f\x8b\x08", 3) + QByteArray(1, '\0') + "\n[Header]\nVersion=9.9.9.9\n";
}

void TestUpdate::notADescriptor()
{
    QFETCH(QByteArray, bytes);
    TTempConfig folder;
    const QString path = folder.Path(QStringLiteral("x.talmerUDF"));
    QVERIFY(WriteFileBytes(path, bytes));
    TUpdateDescriptor descriptor;
    QString problem;
    QVERIFY(!ReadUpdateDescriptor(path, QString(), descriptor, problem));
    // A refusal must come with a reason.
    QVERIFY(!problem.isEmpty());
}

void TestUpdate::descriptorSource_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("address"); // empty: refused
    QTest::newRow("https") << "https://example.org" << "https://example.org/files/Orlimo.talmerUDF";
    // The folder stays in the address and files/ is put after it. The slash at the end makes no
    // difference in kind: the site above has none and still gets one.
    QTest::newRow("https with folder") << "https://example.org/orlimo/"
                                       << "https://example.org/orlimo/files/Orlimo.talmerUDF";
    // Plain http is accepted on the local machine, and the port is kept.
    QTest::newRow("loopback http") << "http://127.0.0.1:8080/" << "http://127.0.0.1:8080/files/Orlimo.talmerUDF";
    QTest::newRow("none") << "" << "";
    QTest::newRow("http elsewhere") << "http://example.org/" << "";
    QTest::newRow("ftp") << "ftp://example.org/" << "";
    QTest::newRow("file") << "file:///etc/" << "";
    QTest::newRow("user name") << "https://ann@example.org/" << "";
    QTest::newRow("query") << "https://example.org/?x=1" << "";
    QTest::newRow("not an address") << "example org" << "";
    // The host merely begins with the loopback address, so it has to be judged as a whole and not
    // by its first characters.
    QTest::newRow("loopback look-alike") << "http://127.0.0.1.example.org/" << "";
}

void TestUpdate::descriptorSource()
{
    QFETCH(QString, site);
    QFETCH(QString, address);
    // The name given here becomes the file name in the address, with .talmerUDF added.
    const TDescriptorSource source = DescriptorSource(site, QStringLiteral("Orlimo"));
    QCOMPARE(source.Url.toString(), address);
    // Exactly one of the two is filled: an address, or the reason there is none.
    QCOMPARE(source.Problem.isEmpty(), !address.isEmpty());
}

// The environment variable comes before the setting, even when it is empty. The steps build on
// each other: the setting written early stays in place, so the later checks show the variable
// overriding it.
void TestUpdate::siteComesFromEnvironmentThenSetting()
{
    TTempConfig folder;
    const QString cfg = ConfigPath();
    const QByteArray before = qgetenv("ORLIMO_UPDATE_SITE");
    // qgetenv returns an empty array both for an unset variable and for an empty one. The two mean
    // different things here, so the difference is remembered for putting the variable back.
    const bool wasSet = qEnvironmentVariableIsSet("ORLIMO_UPDATE_SITE");
    // A variable set where the tests run would otherwise hide the default and the setting.
    qunsetenv("ORLIMO_UPDATE_SITE");
    QCOMPARE(UpdateSiteAddress(cfg), QString()); // the default: no site
    WriteConfigText(cfg, Cfg::UpdateSite, QStringLiteral(" https://site.example/ "));
    QCOMPARE(UpdateSiteAddress(cfg), QStringLiteral("https://site.example/"));
    qputenv("ORLIMO_UPDATE_SITE", "https://other.example/");
    QCOMPARE(UpdateSiteAddress(cfg), QStringLiteral("https://other.example/"));
    // The setting still names a site, so an empty answer shows that the variable decides once it
    // is set. This is how the site can be switched off without touching the configuration.
    qputenv("ORLIMO_UPDATE_SITE", ""); // set but empty: no site
    QCOMPARE(UpdateSiteAddress(cfg), QString());
    if (wasSet)
        qputenv("ORLIMO_UPDATE_SITE", before);
    else
        qunsetenv("ORLIMO_UPDATE_SITE");
    // Writing the site must leave the other setting at its own default, which is empty.
    QCOMPARE(ReadConfigText(cfg, Cfg::FeedbackAddress), QString());
}

void TestUpdate::fetchAddresses_data()
{
    QTest::addColumn<QString>("url");
    // The address that led to this one, as in a redirect; empty for the first request.
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://example.org/f" << "" << true;
    QTest::newRow("http loopback") << "http://127.0.0.1:9/f" << "" << true;
    QTest::newRow("http 127.x") << "http://127.8.9.10/f" << "" << true;
    QTest::newRow("http ::1") << "http://[::1]:9/f" << "" << true;
    QTest::newRow("http localhost") << "http://localhost/f" << "" << true;
    QTest::newRow("http elsewhere") << "http://example.org/f" << "" << false;
    QTest::newRow("http 128.0.0.1") << "http://128.0.0.1/f" << "" << false;
    QTest::newRow("ftp") << "ftp://example.org/f" << "" << false;
    QTest::newRow("file") << "file:///etc/passwd" << "" << false;
    QTest::newRow("user") << "https://a:b@example.org/f" << "" << false;
    QTest::newRow("https to https") << "https://b.example/f" << "https://a.example/f" << true;
    QTest::newRow("https to http") << "http://example.org/f" << "https://example.org/f" << false;
    // Loopback http is allowed as a first address but not after https: once a fetch is encrypted,
    // it may not step down.
    QTest::newRow("https to http loopback") << "http://127.0.0.1/f" << "https://example.org/f" << false;
    QTest::newRow("loopback to https") << "https://example.org/f" << "http://127.0.0.1/f" << true;
    // Port and path may change between two loopback addresses.
    QTest::newRow("loopback to loopback") << "http://127.0.0.1:8/g" << "http://127.0.0.1:9/f" << true;
    QTest::newRow("loopback to http elsewhere") << "http://example.org/f" << "http://127.0.0.1/f" << false;
}

void TestUpdate::fetchAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, from);
    QFETCH(bool, allowed);
    const QString refusal = RefuseFetchAddress(QUrl(url), QUrl(from));
    // An empty refusal means allowed. The refusal is also the failure message, so a row refused by
    // mistake prints the reason.
    QVERIFY2(refusal.isEmpty() == allowed, qPrintable(refusal));
}

void TestUpdate::quickCheck_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    // Whether the user is asked to open the download page. A new version alone is not enough: the
    // descriptor must also have an address that may be offered.
    QTest::addColumn<bool>("asks");
    // The kinds as ints, to match the type of the column.
    const int newer = TQuickCheckOutcome::NewVersion, none = TQuickCheckOutcome::NoNewBuild,
              problem = TQuickCheckOutcome::Problem;
    const QString https = QStringLiteral("https://example.org/download");
    QTest::newRow("next build") << "1.0.0.182" << "1.0.0.183" << https << newer << true;
    QTest::newRow("same") << "1.0.0.182" << "1.0.0.182" << https << none << false;
    // Comparing builds alone would call 1 older than 182 and miss this version.
    QTest::newRow("new major, lower build") << "1.0.0.182" << "2.0.0.1" << https << newer << true;
    QTest::newRow("build 0183") << "1.0.0.182" << "1.0.0.0183" << https << newer << true;
    QTest::newRow("build 0183 is 183") << "1.0.0.183" << "1.0.0.0183" << https << none << false;
    QTest::newRow("older online") << "1.2.0.0" << "1.1.0.999" << https << none << false;
    // The new version is still reported, but there is nowhere to send the user, so no question is
    // asked.
    QTest::newRow("newer, no download page") << "1.0.0.0" << "1.0.0.1" << "" << newer << false;
    QTest::newRow("newer, http download page") << "1.0.0.0" << "1.0.0.1" << "http://example.org/d" << newer
                                               << false;
    QTest::newRow("net malformed") << "1.0.0.0" << "1.0.0.x" << https << problem << false;
    // The local text is parsed as well, so a build that calls itself "dev" gets a problem, not a
    // claim that it is up to date.
    QTest::newRow("local malformed") << "dev" << "1.0.0.1" << https << problem << false;
}

void TestUpdate::quickCheck()
{
    QFETCH(QString, local);
    QFETCH(QString, net);
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(bool, asks);
    TUpdateDescriptor descriptor;
    descriptor.Version = net;
    descriptor.URL = url;
    const TQuickCheckOutcome outcome = DecideQuickCheck(local, descriptor);
    QCOMPARE(int(outcome.Kind), kind);
    QCOMPARE(!outcome.Question.isEmpty(), asks);
    switch (outcome.Kind) {
    case TQuickCheckOutcome::NewVersion:
        QVERIFY(outcome.Text.startsWith(QStringLiteral("Local Version: %1\nNet Version: %2\n"
                                                       "There's a new version online!")
                                            .arg(local, net)));
        // With a page to offer, the text is exactly these lines. Without one it must be longer, so
        // the user is told something more in place of the question.
        QCOMPARE(outcome.Text.size() == QStringLiteral("Local Version: %1\nNet Version: %2\n"
                                                       "There's a new version online!")
                                            .arg(local, net)
                                            .size(),
                 asks);
        if (asks) {
            QCOMPARE(outcome.Question, QStringLiteral("Would you like to go to download page?"));
            QCOMPARE(outcome.DownloadURL, url);
        }
        break;
    case TQuickCheckOutcome::NoNewBuild:
        QCOMPARE(outcome.Text, QStringLiteral("No new build to download!"));
        break;
    case TQuickCheckOutcome::Problem:
        // The message has to quote the version that could not be read: the local one in the "dev"
        // row, the one from the net in the other.
        QVERIFY(outcome.Text.contains(local == QLatin1String("dev") ? local : net));
        break;
    }
}

void TestUpdate::updatePage_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("appUrl");
    QTest::addColumn<int>("state");
    // The three switches follow different rules. The download needs a newer version and an address
    // that may be offered; the direct download and the program's page depend on their own address
    // alone, so they stay on when nothing is newer.
    QTest::addColumn<bool>("download");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("app");
    const int newer = TUpdatePage::Newer, notNewer = TUpdatePage::NotNewer, unknown = TUpdatePage::Unknown;
    const QString dl = QStringLiteral("https://example.org/orlimo.zip"), app = QStringLiteral("https://example.org/");
    QTest::newRow("newer") << "1.0.0.182" << "1.0.0.183" << dl << app << newer << true << true << true;
    QTest::newRow("same") << "1.0.0.182" << "1.0.0.182" << dl << app << notNewer << false << true << true;
    // Numbers, not texts: the same version written otherwise is not newer,
    // a newer major with a lower build is.
    QTest::newRow("same, other spelling") << "1.0.0.183" << "1.0.0.0183" << dl << app << notNewer << false << true
                                          << true;
    QTest::newRow("2.0.0.1 against 1.0.0.182") << "1.0.0.182" << "2.0.0.1" << dl << app << newer << true << true
                                                << true;
    QTest::newRow("older online") << "1.0.0.182" << "1.0.0.100" << dl << app << notNewer << false << true << true;
    // Plain http addresses turn the switches off as if they were missing, but the state still says
    // newer.
    QTest::newRow("newer, http page not offered") << "1.0.0.0" << "1.0.0.1" << "http://example.org/x.zip"
                                                  << "http://example.org/" << newer << false << false << false;
    QTest::newRow("no addresses") << "1.0.0.0" << "1.0.0.1" << "" << "" << newer << false << false << false;
    // A version that cannot be read is Unknown, not NotNewer. The download is off, while the two
    // addresses are good and stay usable.
    QTest::newRow("malformed") << "1.0.0.0" << "one" << dl << app << unknown << false << true << true;
}

void TestUpdate::updatePage()
{
    QFETCH(QString, local);
    QFETCH(QString, net);
    QFETCH(QString, url);
    QFETCH(QString, appUrl);
    QFETCH(int, state);
    QFETCH(bool, download);
    QFETCH(bool, direct);
    QFETCH(bool, app);
    TUpdateDescriptor descriptor;
    descriptor.Version = net;
    descriptor.URL = url;
    descriptor.AppURL = appUrl;
    descriptor.ReleaseNotes = {QStringLiteral("a"), QStringLiteral("b")};
    const TUpdatePage page = DecideUpdatePage(local, descriptor);
    QCOMPARE(int(page.State), state);
    QCOMPARE(page.DownloadEnabled, download);
    QCOMPARE(page.DirectDownloadEnabled, direct);
    QCOMPARE(page.AppURLEnabled, app);
    // Shown as the descriptor has it, even when it cannot be parsed: "one" stays "one", and
    // 1.0.0.0183 keeps its zero.
    QCOMPARE(page.InternetVersion, net);
    QCOMPARE(page.ReleaseNotes, descriptor.ReleaseNotes);
    // A problem is given for Unknown and for no other state.
    QCOMPARE(page.Problem.isEmpty(), state != TUpdatePage::Unknown);
}

void TestUpdate::applicationDetailsInOrder()
{
    const QList<TDetailRow> rows = ApplicationDetails();
    QStringList names;
    for (const TDetailRow &row : rows)
        names << row.Name;
    // Compares names and order together, so adding, moving or renaming a row has to be matched
    // here.
    QCOMPARE(names, QStringList({"Version", "Product Version", "Description", "Comments", "Copyright",
                                 "Current Username", "Computer Name"}));
    // The comparison above has returned by now if the list differs, so the first row exists and is
    // the version.
    QCOMPARE(rows[0].Value, ProgramVersion());
    // Each thanked project's address must pass the check for addresses that may be offered, so a
    // new entry with a refused one fails here.
    for (const TAcknowledgement &thanks : Acknowledgements())
        QVERIFY(IsOfferedAddress(thanks.Address));
}

// Needs no display, as these tests deal with values and files and open no window.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_Update.moc"
