// The small shared routines: URL handling, string helpers, item ids and what
// the program asks of the system.
#include "document/uItemID.h"
#include "document/uSystemInfo.h"
#include "document/uTextRoutines.h"
#include "document/uURL.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets an environment variable for the life of the object and puts the old
// value back afterwards.
class TEnvOverride
{
public:
    // A null value unsets the variable, while an empty one that is not null sets it to nothing.
    // The old state is read in the initialiser list, before the body changes anything.
    TEnvOverride(const char *name, const QByteArray &value)
        : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // A variable that was not set before is unset again instead of being left behind as an empty
    // one.
    ~TEnvOverride()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    // Only the pointer is kept, so the name has to outlive the object; the callers here pass
    // string literals.
    const char *FName;
    // Needed beside FOld because qgetenv returns an empty array both for an unset variable and for
    // an empty one.
    bool FHad;
    QByteArray FOld;
};

} // namespace

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The formatThousands rows expect commas between the groups, as
    // en_GB writes them, so the machine's own locale must not decide the outcome.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_GB"))); }

    void urlEncode_data();
    void urlEncode();
    void splitURL_data();
    void splitURL();
    void urlScheme_data();
    void urlScheme();
    void urlDocument_data();
    void urlDocument();

    void lastPos_data();
    void lastPos();
    void replaceAll_data();
    void replaceAll();
    void splitText_data();
    void splitText();
    void formatThousands_data();
    void formatThousands();

    void newItemIDForm();
    void newItemIDsDiffer();
    void itemIDForm_data();
    void itemIDForm();

    void loginNameIsTheAccountName();
    void loginNameFromEnvironmentIsWhole_data();
    void loginNameFromEnvironmentIsWhole();
    void includeTrailingBackslash_data();
    void includeTrailingBackslash();
    void tempFolderFollowsTheSystem();
    void shellFolder();
};

void TestRoutines::urlEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("blankAsPlus");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blank as %20") << "a b&c" << false << "a%20b%26c";
    // The flag changes only how the blank is written; the ampersand becomes %26 either way.
    QTest::newRow("blank as plus") << "a b&c" << true << "a+b%26c";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("letters and digits stay") << "AZaz09" << false << "AZaz09";
    // URLs may carry these four marks as they are, yet they are expected as codes, so a standard
    // percent-encoder with its default exceptions would not pass here.
    QTest::newRow("unreserved marks are encoded too") << "-_.~" << false << "%2D%5F%2E%7E";
    // The encoding works on bytes, not characters: é is the two bytes C3 A9 and € the three bytes
    // E2 82 AC, each written as its own % code.
    QTest::newRow("UTF-8 bytes, upper-case hex") << QString::fromUtf8("é€") << false
                                                << "%C3%A9%E2%82%AC";
    // Carriage return and line feed are encoded one by one and not merged into one line break; the
    // plus setting does not touch them.
    QTest::newRow("line break") << "a\r\nb" << true << "a%0D%0Ab";
}

void TestRoutines::urlEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, blankAsPlus);
    QFETCH(QString, expected);
    QCOMPARE(URLEncode(text, blankAsPlus), expected);
}

void TestRoutines::splitURL_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("path");

    QTest::newRow("empty") << "" << "" << "" << "" << "" << "" << "";
    QTest::newRow("http with path and query")
        << "http://www.example.com/a/b.html?x=1" << "http" << "" << "" << "www.example.com" << ""
        << "/a/b.html?x=1";
    // There is no "//" after this scheme, and the part before the @ is still taken as the user.
    QTest::newRow("mailto") << "mailto:ann@example.com" << "mailto" << "ann" << ""
                            << "example.com" << "" << "";
    QTest::newRow("mailto in capitals") << "MAILTO:ann@example.com" << "mailto" << "ann" << ""
                                        << "example.com" << "" << "";
    // The first colon before the @ ends the user name and later ones belong to the password, so
    // "ann:se:cret" gives "ann" and "se:cret". The colon after the host starts the port.
    QTest::newRow("user, password, port")
        << "ftp://ann:se:cret@files.example.com:2121/pub/x.zip" << "ftp" << "ann" << "se:cret"
        << "files.example.com" << "2121" << "/pub/x.zip";
    // The colon here comes after the @, so 22 is the port and the password stays empty.
    QTest::newRow("user and port, no password")
        << "ssh://ann@example.com:22" << "ssh" << "ann" << "" << "example.com" << "22" << "";
    QTest::newRow("port, no path") << "https://example.com:8443" << "https" << "" << ""
                                   << "example.com" << "8443" << "";
    QTest::newRow("scheme with digits and marks") << "svn+ssh.2-x://host/r" << "svn+ssh.2-x"
                                                  << "" << "" << "host" << "" << "/r";
    // The word after "//" lands in Host and the id in Path with its leading slash, so code that
    // wants the bare id has to strip the slash or use URLDocument.
    QTest::newRow("note link") << "action://note/{0F8FAD5B-D9CB-469F-A165-70867728950E}"
                               << "action" << "" << "" << "note" << ""
                               << "/{0F8FAD5B-D9CB-469F-A165-70867728950E}";
    // Capitals before "://": the scheme is taken as http and the address is
    // read from its start without a scheme.
    QTest::newRow("capital scheme falls back") << "Ftp://files.example.com/x" << "http" << ""
                                               << "" << "Ftp" << "" << "//files.example.com/x";
    // The scheme comes back in lower case, but the host keeps its capital as typed.
    QTest::newRow("capital HTTP falls back to http:")
        << "HTTP://Example.com/x" << "http" << "" << "" << "Example.com" << "" << "/x";
    // A blank cannot be part of a scheme, so the text up to the colon is read as the host. Nothing
    // stands between the colon and the slash, which leaves the port empty, and the path begins
    // with both slashes.
    QTest::newRow("blank before ://") << "my site://host/x" << "http" << "" << "" << "my site"
                                      << "" << "//host/x";
    // An address that starts with a slash has no host but still gets the scheme http.
    QTest::newRow("absolute path") << "/docs/readme.txt" << "http" << "" << "" << "" << ""
                                   << "/docs/readme.txt";
    // Here the path comes back empty, whereas a longer absolute path keeps its leading slash.
    QTest::newRow("lone slash") << "/" << "http" << "" << "" << "" << "" << "";
    // With one slash instead of two there is no host, and everything after the colon is the path.
    QTest::newRow("http: with path at once") << "http:/local/page" << "http" << "" << "" << ""
                                             << "" << "/local/page";
    QTest::newRow("http: without slash") << "http:doc.html" << "http" << "" << "" << "" << ""
                                         << "doc.html";
    // The scheme stays empty here and is not filled in as http, unlike for an address that starts
    // with a slash.
    QTest::newRow("no scheme") << "www.example.com/index.html" << "" << "" << "" << "www.example.com"
                               << "" << "/index.html";
    // A colon without "//" after it does not make "example.com" a scheme; what follows it is the
    // port.
    QTest::newRow("host and port only") << "example.com:80" << "" << "" << "" << "example.com"
                                        << "80" << "";
    QTest::newRow("user and host only") << "ann@example.com" << "" << "ann" << ""
                                        << "example.com" << "" << "";
    // The same colon that would start a port after a host separates user and password when an @
    // follows it.
    QTest::newRow("colon inside the user part only") << "ann:pw@example.com" << "" << "ann"
                                                     << "pw" << "example.com" << "" << "";
}

void TestRoutines::splitURL()
{
    QFETCH(QString, address);
    QFETCH(QString, scheme);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, path);

    const TURLParts parts = SplitURL(address);
    QCOMPARE(parts.Scheme, scheme);
    QCOMPARE(parts.User, user);
    QCOMPARE(parts.Password, password);
    QCOMPARE(parts.Host, host);
    QCOMPARE(parts.Port, port);
    QCOMPARE(parts.Path, path);
    // URLHost has to agree with the Host that SplitURL finds, so each row checks both.
    QCOMPARE(URLHost(address), host);
}

void TestRoutines::urlScheme_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");

    // URLScheme keeps the colon and the letter case as typed, whereas the Scheme of SplitURL has
    // no colon, so the two results cannot be compared directly.
    QTest::newRow("action link") << "ACTION:NOTE/{x}" << "ACTION:";
    // The first colon ends the scheme; the one in "a:b" plays no part.
    QTest::newRow("http") << "http://example.com/a:b" << "http:";
    QTest::newRow("trimmed") << "  mailto:ann@example.com" << "mailto:";
    // A bare item id has no colon and so gives an empty scheme, which tells it from a link.
    QTest::newRow("no colon") << "{0F8FAD5B-D9CB-469F-A165-70867728950E}" << "";
    QTest::newRow("empty") << "" << "";
}

void TestRoutines::urlScheme()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(URLScheme(address), expected);
}

void TestRoutines::urlDocument_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");

    // The name is what follows the last slash of the path, with the query from the question mark
    // on cut off.
    QTest::newRow("page with query") << "http://www.example.com/a/b.html?x=1" << "b.html";
    QTest::newRow("note link") << "action://note/{0F8FAD5B-D9CB-469F-A165-70867728950E}"
                               << "{0F8FAD5B-D9CB-469F-A165-70867728950E}";
    // Nothing follows the last slash, so the name is empty; the folder "a" is not returned in its
    // place.
    QTest::newRow("folder") << "http://www.example.com/a/" << "";
    QTest::newRow("no path") << "http://www.example.com" << "";
    QTest::newRow("trailing blanks trimmed") << "http://h/a/read me.txt  " << "read me.txt";
    // The path has no slash to cut at, so all of it counts as the name, with the blanks at both
    // ends removed.
    QTest::newRow("path without slash, whole and trimmed") << "http: doc.html " << "doc.html";
}

void TestRoutines::urlDocument()
{
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QCOMPARE(URLDocument(address), expected);
}

void TestRoutines::lastPos_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("expected");

    // Positions count from 1, which leaves 0 free to mean not found: the last b of "abcabc" is the
    // fifth character.
    QTest::newRow("last of several") << "b" << "abcabc" << qsizetype(5);
    // In "aaa" the text "aa" starts at 1 and again at 2; the later start counts although the two
    // overlap.
    QTest::newRow("overlapping") << "aa" << "aaa" << qsizetype(2);
    QTest::newRow("whole text") << "abc" << "abc" << qsizetype(1);
    QTest::newRow("case matters") << "B" << "abc" << qsizetype(0);
    QTest::newRow("none") << "x" << "abc" << qsizetype(0);
    // An empty needle counts as not found, whereas QString::lastIndexOf would report a match at
    // the end of the text.
    QTest::newRow("empty needle") << "" << "abc" << qsizetype(0);
    QTest::newRow("empty text") << "a" << "" << qsizetype(0);
}

void TestRoutines::lastPos()
{
    QFETCH(QString, needle);
    QFETCH(QString, text);
    QFETCH(qsizetype, expected);
    QCOMPARE(LastPos(needle, text), expected);
}

void TestRoutines::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence") << "Hello World" << "o" << "0" << "Hell0 W0rld";
    // Case is ignored only while searching. The text around a match keeps its letters and the
    // replacement goes in as given, so "ABC abc" becomes "AxC axc".
    QTest::newRow("without regard to case") << "ABC abc" << "b" << "x" << "AxC axc";
    // Inserted text is not searched again: three a's become six. A loop that restarted on its own
    // result would not end here.
    QTest::newRow("replacement holds the old text") << "aaa" << "a" << "aa" << "aaaaaa";
    // Taking "ab" out of the middle of "aabb" joins the outer letters into a new "ab", which has
    // to stay.
    QTest::newRow("no re-scan of joined text") << "aabb" << "ab" << "" << "ab";
    // Matches do not overlap: the first two a's become b, and the single a left over is too short
    // to match.
    QTest::newRow("left to right") << "aaa" << "aa" << "b" << "ba";
    QTest::newRow("nothing found") << "abc" << "x" << "y" << "abc";
    // An empty text to replace would match at every position, so the text has to come back
    // unchanged.
    QTest::newRow("empty old text") << "abc" << "" << "y" << "abc";
    QTest::newRow("empty text") << "" << "a" << "b" << "";
}

void TestRoutines::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceAll(text, oldText, newText), expected);
}

void TestRoutines::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("expected");

    // The list starts as {"old"} in every row.
    QTest::newRow("empty pieces kept, empty rest dropped")
        << "A,,B," << "," << QStringList{"A", "", "B"};
    // This is the one row where the former entry survives; in the others the list is cleared
    // before the pieces go in.
    QTest::newRow("empty text keeps the list") << "" << "," << QStringList{"old"};
    QTest::newRow("no separator") << "A" << "," << QStringList{"A"};
    QTest::newRow("leading separator") << ",A" << "," << QStringList{"", "A"};
    // The empty piece before the separator is kept and the empty rest after it is dropped, so one
    // entry comes back and not two.
    QTest::newRow("separator alone") << "," << "," << QStringList{""};
    QTest::newRow("pieces not trimmed") << "A, B ,C" << "," << QStringList{"A", " B ", "C"};
    QTest::newRow("other separator") << "x;y" << ";" << QStringList{"x", "y"};
}

void TestRoutines::splitText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, expected);

    QStringList list{QStringLiteral("old")};
    // SplitText takes a single character, so the separator in a row must not be empty, or at(0)
    // would have nothing to read.
    SplitText(list, text, separator.at(0));
    QCOMPARE(list, expected);
}

void TestRoutines::formatThousands_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("four digits") << qint64(1234) << "1,234";
    // The number of digits is a multiple of three, where a careless grouping would put a comma in
    // front.
    QTest::newRow("six digits") << qint64(123456) << "123,456";
    QTest::newRow("seven digits") << qint64(1234567) << "1,234,567";
    // The minus sign does not count as a digit when the groups are formed.
    QTest::newRow("negative") << qint64(-1234) << "-1,234";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775,807";
    // Its positive counterpart, 9,223,372,036,854,775,808, does not fit in a qint64, so dropping
    // the sign by negating the number first would overflow.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                              << "-9,223,372,036,854,775,808";
}

void TestRoutines::formatThousands()
{
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    QCOMPARE(FormatThousands(value), expected);
}

void TestRoutines::newItemIDForm()
{
    // Braces around groups of 8, 4, 4, 4 and 12 hexadecimal digits, in capitals only. It is static
    // so that the pattern is built once.
    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    const QString id = NewItemID();
    // 32 digits, 4 dashes and 2 braces make 38 characters.
    QCOMPARE(id.size(), 38);
    QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
}

void TestRoutines::newItemIDsDiffer()
{
    // A set drops duplicates, so its size reaches 1000 only if no id came up twice.
    QSet<QString> ids;
    for (int i = 0; i < 1000; ++i)
        ids.insert(NewItemID());
    QCOMPARE(ids.size(), 1000);
}

void TestRoutines::itemIDForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isID");
    // Ties the two functions together: whatever NewItemID produces must pass IsItemIDForm.
    QTest::newRow("new id") << NewItemID() << true;
    // Small letters are accepted although NewItemID writes capitals, so a match on form does not
    // mean that two ids can be compared letter by letter.
    QTest::newRow("lower case") << QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}") << true;
    QTest::newRow("zero") << QStringLiteral("0") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("no braces") << QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E") << false;
    // The added blank makes the text 39 characters long.
    QTest::newRow("blank inside") << QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E }") << false;
    // The length is still 38, but the first dash comes after nine digits instead of eight, so a
    // check of the length alone would let it through.
    QTest::newRow("dash misplaced") << QStringLiteral("{0F8FAD5BD-9CB-469F-A165-70867728950E}") << false;
    // Length and dashes are right; only the G in the first group is not a hexadecimal digit.
    QTest::newRow("not hexadecimal") << QStringLiteral("{0F8FAD5G-D9CB-469F-A165-70867728950E}") << false;
    QTest::newRow("short id") << QStringLiteral("{A}") << false;
}

void TestRoutines::itemIDForm()
{
    QFETCH(QString, text);
    QFETCH(bool, isID);
    QCOMPARE(IsItemIDForm(text), isID);
}

void TestRoutines::loginNameIsTheAccountName()
{
    const QString name = LoginName();
    QVERIFY(!name.isEmpty());
#ifndef Q_OS_WIN
    // Whatever the length of the account's name, all of it comes back.
    QProcess id;
    // Prints the name of the effective user, which gives an independent value to compare with.
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    // A system without this command skips the comparison instead of failing; the check that the
    // name is not empty has already run.
    if (!id.waitForFinished(5000) || id.exitCode() != 0)
        QSKIP("id -un is not available here");
    // The command ends its output with a line break, which trimmed() removes.
    QCOMPARE(name, QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
#endif
}

void TestRoutines::loginNameFromEnvironmentIsWhole_data()
{
    // In both variable columns a null array means that the variable is unset during the test, as
    // TEnvOverride takes it.
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("logname");
    QTest::addColumn<QString>("expected");

    // Exactly 32 characters, so a fixed buffer that is too short would show up as a cut name.
    const QByteArray longName("a.very.long.login.name.of.32.chr");
    QTest::newRow("short") << QByteArray("ann") << QByteArray() << "ann";
    QTest::newRow("twenty-one characters") << QByteArray("abcdefghijklmnopqrstu") << QByteArray()
                                           << "abcdefghijklmnopqrstu";
    QTest::newRow("thirty-two characters") << longName << QByteArray() << QString(longName);
#ifndef Q_OS_WIN
    // LOGNAME is set only outside Windows, so the rows that depend on it, or on both variables
    // being unset, exist only there.
    QTest::newRow("LOGNAME when USER is unset") << QByteArray() << longName << QString(longName);
    QTest::newRow("neither set") << QByteArray() << QByteArray() << "";
#endif
}

void TestRoutines::loginNameFromEnvironmentIsWhole()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, logname);
    QFETCH(QString, expected);

#ifdef Q_OS_WIN
    // The object needs a name: an unnamed temporary would restore the variable at the end of its
    // own statement, before the check below.
    TEnvOverride userVar("USERNAME", user);
#else
    TEnvOverride userVar("USER", user);
    TEnvOverride lognameVar("LOGNAME", logname);
#endif
    QCOMPARE(LoginNameFromEnvironment(), expected);
}

void TestRoutines::includeTrailingBackslash_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // A backslash on Windows and a slash elsewhere, so the expected texts are built from it and
    // not written out.
    const QString sep = QDir::separator();
    // An empty path must not become a lone separator, which would turn no folder into the root.
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("separator added") << "folder" << "folder" + sep;
    QTest::newRow("native separator kept") << "folder" + sep << "folder" + sep;
    // On Windows this differs from the native separator, and still no second one is added.
    QTest::newRow("slash counts as one") << "folder/" << "folder/";
    // A path that is nothing but a separator is not doubled.
    QTest::newRow("root") << sep << sep;
}

void TestRoutines::includeTrailingBackslash()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(IncludeTrailingBackslash(path), expected);
}

void TestRoutines::tempFolderFollowsTheSystem()
{
#ifdef Q_OS_WIN
    QSKIP("the temporary folder comes from TMP/TEMP on Windows");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The inner block ends the override before TempFolder is asked again below. encodeName
        // gives the path in the 8-bit form that file names use.
        TEnvOverride tmp("TMPDIR", QFile::encodeName(dir.path()));
        QCOMPARE(TempFolder(), QDir::toNativeSeparators(dir.path()) + QDir::separator());
    }
    // TMPDIR has its former value again, so this is the folder the system really offers, which has
    // to exist.
    const QString folder = TempFolder();
    QVERIFY(folder.endsWith(QDir::separator()));
    QVERIFY(QFileInfo(folder).isDir());
#endif
}

void TestRoutines::shellFolder()
{
    const QString sep = QDir::separator();
    // An unknown name and an empty one both give a lone separator, not an empty text, so a caller
    // cannot detect them with isEmpty().
    QCOMPARE(ShellFolder(QStringLiteral("No Such Folder")), sep);
    QCOMPARE(ShellFolder(QString()), sep);
    for (const char *name : {"Appdata", "Local AppData", "Personal", "Desktop", "My Pictures",
                             "My Music", "My Video", "Templates", "Cache"}) {
        const QString folder = ShellFolder(QLatin1String(name));
        // More than one character is asked for because the lone separator returned for unknown
        // names would also pass the endsWith check.
        QVERIFY2(folder.size() > 1 && folder.endsWith(sep), name);
        // Names are looked up without regard to letter case, and both spellings lead to the same
        // folder.
        QCOMPARE(ShellFolder(QString::fromLatin1(name).toUpper()), folder);
    }
#ifndef Q_OS_WIN
    // "Appdata" is the user's configuration folder, where Orlimo keeps its own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Declared after dir, so it is destroyed first and the variable is restored before the
    // temporary folder is deleted.
    TEnvOverride config("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(ShellFolder(QStringLiteral("appdata")), dir.path() + sep);
#endif
}

QTEST_GUILESS_MAIN(TestRoutines)
#include "tst_Routines.moc"
