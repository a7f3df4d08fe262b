// Pages, links, pictures and what opening an address or a file means.
#include "storage/uBigIni.h"
#include "markup/uMarkup.h"
#include "views/uOpenTarget.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QtTest>

// Checks how item text becomes pages, how a clicked link is classified, which picture files a page
// may load, which notes link to an item, and what opening an address, a mail or a file would do.
// The opening functions return a plan holding the URL, a refusal, a question or a warning, and the
// tests inspect that plan without launching anything. Table-driven tests take their rows from the
// matching _data slot, where an empty expected address stands for a refusal. Tests that need files
// write them under differing names into one temporary folder that lives as long as the test
// object.
class TestMarkup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

private slots:
    void pagesAreBuiltAsShownAndTitlesEscaped();
    void linkClicks_data();
    void linkClicks();
    void pictureFiles_data();
    void pictureFiles();
    void linkIndexNamesTheNotesLinkingToAnItem();
    void itemPage();
    void exampleNotesDoNotRepeatTheirTitle();
    void openAddress_data();
    void openAddress();
    void openMail_data();
    void openMail();
    void openMailWithSubjectAndBody_data();
    void openMailWithSubjectAndBody();
    void openFile();
};

// The title is escaped in both places it appears, the head and the heading, while the body lines
// go in unchanged: "<SCENE>" and even "x < y" stay as typed. Only the plain-text form of the
// browser page escapes the body and ends its lines with "<br>".
void TestMarkup::pagesAreBuiltAsShownAndTitlesEscaped()
{
    const QStringList lines = {QStringLiteral("<SCENE>here</SCENE>"), QStringLiteral("x < y")};
    QCOMPARE(PreviewPage(QStringLiteral("A <b>&</b>"), lines),
             QStringLiteral("<HTML><HEAD><TITLE>A &lt;b&gt;&amp;&lt;/b&gt;</TITLE></HEAD><BODY>\r\n"
                            "<H1 align=\"center\">A &lt;b&gt;&amp;&lt;/b&gt;</h1>\r\n\r\n"
                            "<SCENE>here</SCENE>\r\nx < y\r\n</BODY></HTML>"));
    // Same input as the preview, but the browser centres the heading and adds a blank paragraph
    // below it. The last argument says whether the body is plain text.
    QCOMPARE(BrowserPage(QStringLiteral("T"), lines, false),
             QStringLiteral("<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>\r\n"
                            "<center><H1 align=\"center\">T</h1></center>\r\n<p>&nbsp;</p>\r\n"
                            "<SCENE>here</SCENE>\r\nx < y\r\n</BODY></HTML>"));
    // A plain-text body (a journal entry) shows its text, not markup.
    QVERIFY(BrowserPage(QStringLiteral("T"), lines, true)
                .contains(QStringLiteral("&lt;SCENE&gt;here&lt;/SCENE&gt;<br>\r\nx &lt; y<br>")));
    QCOMPARE(LinkMarkup(QStringLiteral("{X}"), QStringLiteral("see")), QStringLiteral("<A href=\"{X}\">see</A>"));
    // The expected break is "\n\r", in that order, and not the CR LF the pages use.
    QCOMPARE(LinkTargetMessage(QStringLiteral("{X}"), QStringLiteral("Plans")),
             QStringLiteral("This will link to:\n\r\"Plans\" {X}"));
    QCOMPARE(LinkTargetMessage(QStringLiteral("{X}"), QString()),
             QStringLiteral("This will link to:\n\r{X} (no item of this document has that id)"));
    // The braced id is picked out of the longer address; text without one gives an empty string.
    QCOMPARE(LinkTargetID(QStringLiteral("action://note/{AB-1}")), QStringLiteral("{AB-1}"));
    QCOMPARE(LinkTargetID(QStringLiteral("no id")), QString());
}

// Preview and browser have separate expected results because an item link only shows its target in
// the preview but navigates in the browser. Web and ftp addresses open from both, and other
// schemes do nothing in either.
void TestMarkup::linkClicks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<int>("inPreview");
    QTest::addColumn<int>("inBrowser");
    QTest::addColumn<QString>("target");
    using L = TLinkClick;
    const QString id = QStringLiteral("{0A0B0C0D-1111-2222-3333-444455556666}");
    QTest::newRow("Create Link's id") << id << int(L::ShowTarget) << int(L::Navigate) << id;
    // The prefix is in capitals here, so it has to be recognised whatever its case, and the target
    // is the bare id without it.
    QTest::newRow("action://note/") << QStringLiteral("action://NOTE/") + id << int(L::ShowTarget) << int(L::Navigate)
                                    << id;
    QTest::newRow("http") << QStringLiteral("http://example.org/a") << int(L::OpenAddress) << int(L::OpenAddress)
                          << QStringLiteral("http://example.org/a");
    // The scheme is matched without regard to case, yet the target keeps the spelling of the link.
    QTest::newRow("HTTPS upper case") << QStringLiteral("HTTPS://example.org") << int(L::OpenAddress)
                                      << int(L::OpenAddress) << QStringLiteral("HTTPS://example.org");
    QTest::newRow("ftp") << QStringLiteral("ftp://h/f") << int(L::OpenAddress) << int(L::OpenAddress)
                         << QStringLiteral("ftp://h/f");
    QTest::newRow("mailto does nothing") << QStringLiteral("mailto:a@b.c") << int(L::Nothing) << int(L::Nothing)
                                         << QString();
    QTest::newRow("file does nothing") << QStringLiteral("file:///etc/passwd") << int(L::Nothing) << int(L::Nothing)
                                       << QString();
    QTest::newRow("javascript does nothing") << QStringLiteral("javascript:alert(1)") << int(L::Nothing)
                                             << int(L::Nothing) << QString();
}

void TestMarkup::linkClicks()
{
    QFETCH(QString, href);
    QFETCH(int, inPreview);
    QFETCH(int, inBrowser);
    QFETCH(QString, target);
    // The flag is false for the preview and true for the browser. The target is compared for the
    // browser's result only.
    QCOMPARE(int(ClassifyLinkClick(href, false).Kind), inPreview);
    const TLinkClick browser = ClassifyLinkClick(href, true);
    QCOMPARE(int(browser.Kind), inBrowser);
    QCOMPARE(browser.Target, target);
}

// A source counts as found only if the file it finally resolves to lies inside the document's
// folder, is a regular file and is within the size limit.
void TestMarkup::pictureFiles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("found");
    QTest::newRow("beside the document") << QStringLiteral("a.png") << true;
    QTest::newRow("in a subfolder") << QStringLiteral("pics/b.png") << true;
    // Backslashes have to work as folder separators too, as in paths written on Windows.
    QTest::newRow("subfolder with a backslash") << QStringLiteral("pics\\b.png") << true;
    QTest::newRow("climbing out") << QStringLiteral("../outside.png") << false;
    // Leaves the document's folder and comes back: doc/pics/../../doc/a.png resolves to doc/a.png.
    // It must be accepted, so the resolved path decides and not the mere presence of "..".
    QTest::newRow("climbing out and back") << QStringLiteral("pics/../../doc/a.png") << true;
    QTest::newRow("absolute path") << QStringLiteral("/etc/hostname") << false;
    QTest::newRow("file address") << QStringLiteral("file:///etc/hostname") << false;
    QTest::newRow("web address") << QStringLiteral("http://example.org/a.png") << false;
    QTest::newRow("a folder") << QStringLiteral("pics") << false;
    QTest::newRow("missing") << QStringLiteral("none.png") << false;
    QTest::newRow("too large") << QStringLiteral("huge.png") << false;
    // The link itself lies beside the document but points to outside.png one folder up, so its
    // target has to be checked, not its own place.
    QTest::newRow("a link leading out") << QStringLiteral("link.png") << false;
}

void TestMarkup::pictureFiles()
{
    QFETCH(QString, source);
    QFETCH(bool, found);
    // The document gets a subfolder of the temporary one, which leaves room for a file that is
    // outside the document's folder yet still cleaned up with the test.
    const QString doc = FDir.filePath(QStringLiteral("doc"));
    QDir().mkpath(doc + QStringLiteral("/pics"));
    WriteFileBytes(doc + QStringLiteral("/a.png"), "png");
    WriteFileBytes(doc + QStringLiteral("/pics/b.png"), "png");
    WriteFileBytes(FDir.filePath(QStringLiteral("outside.png")), "png");
    // 2048 bytes against the limit of 1024 passed below, so size alone rules this file out.
    WriteFileBytes(doc + QStringLiteral("/huge.png"), QByteArray(2048, 'x'));
    // The set-up repeats for each row in the same folder. From the second row on the link already
    // exists, so this call changes nothing and its result is not checked.
    QFile::link(FDir.filePath(QStringLiteral("outside.png")), doc + QStringLiteral("/link.png"));
    const QString file = PictureFile(doc, source, 1024);
    QCOMPARE(!file.isEmpty(), found);
    // The found path is compared with the canonical folder because the temporary folder may itself
    // be reached through a link. The slash at the end keeps a neighbour whose name merely starts
    // with "doc" from matching.
    if (found)
        QVERIFY(file.startsWith(QFileInfo(doc).canonicalFilePath() + QLatin1Char('/')));
}

void TestMarkup::linkIndexNamesTheNotesLinkingToAnItem()
{
    const QString p = FDir.filePath(QStringLiteral("links.Orlimo"));
    WriteFileBytes(p, "[Content]\r\nCount=4\r\n1={A}\r\n2={B}\r\n3={C}\r\n4={D}\r\n"
                      "[{A}]\r\nType=Note\r\nContentCount=2\r\nContentLine0=see <A href=\"{c}\">c</A> and "
                      "<a HREF='{B}'>b</a>\r\nContentLine1=<A href=\"{C}\">again</A>\r\n"
                      "[{B}]\r\nType=Idea\r\nContentCount=1\r\nContentLine0=<A href=\"action://note/{C}\">c</A> "
                      "<A href=\"http://x.org\">web</A>\r\n"
                      "[{C}]\r\nType=Note\r\n"
                      "[{D}]\r\nType=Task\r\nContentCount=1\r\nContentLine0=<A href=\"{C}\">tasks do not count</A>\r\n");
    TBigIniFile ini(p);
    TLinkIndex index;
    index.Build(ini);
    QCOMPARE(index.LinksTo(QStringLiteral("{C}")), QStringList({QStringLiteral("{A}"), QStringLiteral("{B}")}));
    // Asks in lower case for an id stored in capitals, after a link written with a capital HREF
    // and single quotes.
    QCOMPARE(index.LinksTo(QStringLiteral("{b}")), QStringList({QStringLiteral("{A}")}));
    QVERIFY(index.LinksTo(QStringLiteral("{A}")).isEmpty());
    // Neither {C}, a note without content, nor {D}, a task, raises the count.
    QCOMPARE(index.SourceCount(), 2);
}

// Asks for "{ABC}" where the file has "{Abc}": the lookup ignores case and the page carries the id
// as the file spells it. {Gone} has a section but no place in "Content", so it must come back as
// not listed.
void TestMarkup::itemPage()
{
    const QString p = FDir.filePath(QStringLiteral("page.Orlimo"));
    WriteFileBytes(p, "[Content]\r\nCount=1\r\n1={Abc}\r\n[{Abc}]\r\nTitle=Hello\r\nType=Journal\r\n"
                      "ContentCount=1\r\nContentLine0=text\r\n[{Gone}]\r\nTitle=Trashed\r\n");
    TBigIniFile ini(p);
    // Looked up in "Content" itself, and in the browser's index of the file.
    TLinkIndex index;
    index.Build(ini);
    // Runs the same checks through both overloads, so the plain lookup and the one through the
    // index cannot drift apart.
    for (const bool indexed : {false, true}) {
        const auto read = [&](const QString &id) { return indexed ? ReadItemPage(ini, id, index) : ReadItemPage(ini, id); };
        const TItemPage page = read(QStringLiteral("{ABC}"));
        QVERIFY(page.Listed);
        QCOMPARE(page.ID, QStringLiteral("{Abc}"));
        QCOMPARE(page.Title, QStringLiteral("Hello"));
        QCOMPARE(page.Type, QStringLiteral("Journal"));
        QCOMPARE(page.Lines, QStringList({QStringLiteral("text")}));
        // A section that is not in "Content" (trashed) is not shown.
        QVERIFY(!read(QStringLiteral("{Gone}")).Listed);
    }
}

// Covers what counts as one openable address. The ftp flag only widens the accepted schemes: file
// and javascript are refused even with it set.
void TestMarkup::openAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowFtp");
    QTest::addColumn<QString>("opened");
    // Blanks around the address are trimmed; text around it, as in the "text around" row, refuses
    // it.
    QTest::newRow("http") << QStringLiteral(" http://example.org/a?b=1 ") << false
                          << QStringLiteral("http://example.org/a?b=1");
    QTest::newRow("https") << QStringLiteral("https://example.org") << false << QStringLiteral("https://example.org");
    // A scheme without a host is not an address. This is also the text a journal entry's URL field
    // reads as when its key is missing, so an untouched field opens nothing.
    QTest::newRow("only the scheme") << QStringLiteral("http://") << false << QString();
    QTest::newRow("ftp where named") << QStringLiteral("ftp://h/f") << true << QStringLiteral("ftp://h/f");
    QTest::newRow("ftp elsewhere") << QStringLiteral("ftp://h/f") << false << QString();
    QTest::newRow("file") << QStringLiteral("file:///bin/sh") << true << QString();
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << true << QString();
    QTest::newRow("no scheme") << QStringLiteral("www.example.org") << false << QString();
    QTest::newRow("a command") << QStringLiteral("http://x.org; rm -rf ~") << false << QString();
    QTest::newRow("text around") << QStringLiteral("see http://x.org") << false << QString();
    // Signs a command line acts on: encoded where the syntax allows them,
    // refused where it does not; a query keeps its "&" and "=".
    QTest::newRow("shell signs") << QStringLiteral("http://x.org/$(id);'*!?a=1&b=2") << false
                                 << QStringLiteral("http://x.org/%24%28id%29%3B%27%2A%21?a=1&b=2");
    QTest::newRow("backtick") << QStringLiteral("http://x.org/`id`") << false << QString();
    QTest::newRow("pipe") << QStringLiteral("http://x.org/a|b") << false << QString();
    QTest::newRow("leading dash") << QStringLiteral("-http://x.org") << false << QString();
    // A name before the "@" refuses the address, although URL syntax allows it: the real host here
    // is x.org, not what the reader sees first.
    QTest::newRow("user part") << QStringLiteral("http://evil@x.org") << false << QString();
}

void TestMarkup::openAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, allowFtp);
    QFETCH(QString, opened);
    const TOpenPlan plan = PlanOpenAddress(text, allowFtp);
    // Fully encoded on purpose: the default form of toString decodes some characters, which would
    // hide whether "(" really became "%28". A refused plan has an empty URL, which matches the
    // empty expected text.
    QCOMPARE(plan.Url.toString(QUrl::FullyEncoded), opened);
    QCOMPARE(plan.Refused(), opened.isEmpty());
    // A refusal always comes with a reason, and an accepted address never has one.
    QCOMPARE(plan.Refusal.isEmpty(), !opened.isEmpty());
    // Addresses open without asking first, unlike files.
    QVERIFY(plan.Question.isEmpty());
}

// Exactly one plain address is accepted, with or without "mailto:". Anything that could add a
// header, a second recipient or a line break refuses the whole text; nothing is cut off to rescue
// it.
void TestMarkup::openMail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened");
    QTest::newRow("one address") << QStringLiteral("ann@example.org") << QStringLiteral("mailto:ann@example.org");
    QTest::newRow("with mailto") << QStringLiteral("mailto:ann@example.org") << QStringLiteral("mailto:ann@example.org");
    // The plus is encoded as "%2B" because some readers take a bare "+" for a blank.
    QTest::newRow("plus and dot") << QStringLiteral("a.b+c@x.org") << QStringLiteral("mailto:a.b%2Bc@x.org");
    QTest::newRow("header added") << QStringLiteral("ann@x.org?bcc=eve@y.org") << QString();
    QTest::newRow("body added") << QStringLiteral("ann@x.org&body=hi") << QString();
    QTest::newRow("two addresses") << QStringLiteral("ann@x.org,eve@y.org") << QString();
    QTest::newRow("a break") << QStringLiteral("ann@x.org\r\nBcc: eve@y.org") << QString();
    QTest::newRow("no at") << QStringLiteral("ann") << QString();
    QTest::newRow("two at") << QStringLiteral("a@b@c") << QString();
    QTest::newRow("empty") << QString() << QString();
    // One "mailto:" is taken off; what remains still contains a colon and is refused.
    QTest::newRow("second scheme") << QStringLiteral("mailto:mailto:ann@x.org") << QString();
    QTest::newRow("an option") << QStringLiteral("-oQ@x.org") << QString();
    // Each sign is tried within the name part and refused; the sign itself serves as the row's
    // name.
    for (const char *sign : {"$", "`", "|", "*", "!"})
        QTest::newRow(sign) << QStringLiteral("a%1b@x.org").arg(QLatin1String(sign)) << QString();
    // The apostrophe is the exception: allowed in the name, where it is encoded as "%27", but
    // refused in the host by the next row.
    QTest::newRow("an apostrophe in the name") << QStringLiteral("o'neil@b.org") << QStringLiteral("mailto:o%27neil@b.org");
    QTest::newRow("an apostrophe in the host") << QStringLiteral("ann@b'c.org") << QString();
}

void TestMarkup::openMail()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    const TOpenPlan plan = PlanOpenMail(text);
    QCOMPARE(plan.Url.toString(QUrl::FullyEncoded), opened);
    QCOMPARE(plan.Refused(), opened.isEmpty());
}

// Subject and body are encoded as values, so a typed "&", "=" or "?" cannot split the query or
// start a new field.
void TestMarkup::openMailWithSubjectAndBody_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("query");
    QTest::newRow("signs and blanks") << QStringLiteral("Orlimo Feedback_a&b c") << QStringLiteral("x=1?")
                                      << QStringLiteral("subject=Orlimo%20Feedback_a%26b%20c&body=x%3D1%3F");
    // A lone LF, a CR LF pair and a lone CR each become one "%0D%0A"; the pair must not turn into
    // two breaks.
    QTest::newRow("line breaks of every kind") << QStringLiteral("s") << QStringLiteral("one\ntwo\r\nthree\rfour")
                                               << QStringLiteral("subject=s&body=one%0D%0Atwo%0D%0Athree%0D%0Afour");
    // The break and the colon are encoded, so "Bcc" stays part of the subject's text. An empty
    // body still leaves "&body=" at the end.
    QTest::newRow("header smuggled in the subject")
        << QStringLiteral("x\r\nBcc: eve@y.org") << QString()
        << QStringLiteral("subject=x%0D%0ABcc%3A%20eve%40y.org&body=");
    // Letters beyond ASCII are encoded byte by byte from UTF-8, so "é" becomes "%C3%A9", while "~"
    // needs no encoding.
    QTest::newRow("plus, percent, hash, unicode") << QStringLiteral("1+1=2 100% #1") << QStringLiteral("caf\u00e9 ~")
                                                  << QStringLiteral("subject=1%2B1%3D2%20100%25%20%231&body=caf%C3%A9%20~");
}

void TestMarkup::openMailWithSubjectAndBody()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, query);
    const TOpenPlan plan = PlanOpenMail(QStringLiteral("ann@example.org"), subject, body);
    QVERIFY(!plan.Refused());
    QCOMPARE(plan.Url.toString(QUrl::FullyEncoded), QStringLiteral("mailto:ann@example.org?") + query);
    // What the mail program reads back is what was typed, breaks as CR LF.
    QUrlQuery read(plan.Url);
    QString typed = body;
    // Brings the typed body to plain LF before the comparison turns each one into CR LF. The pair
    // has to go first: replacing lone CRs first would make two breaks out of each "\r\n".
    typed.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QCOMPARE(read.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             typed.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    // A bad address is still refused, whatever the subject.
    QVERIFY(PlanOpenMail(QStringLiteral("ann@x.org?bcc=eve@y.org"), subject, body).Refused());
}

// A file is opened only after a question that shows its full path, and a runnable one adds a
// warning. The two runnable samples are meant to be noticed by different signs: the script by its
// name, the program by its permission.
void TestMarkup::openFile()
{
    const QString text = FDir.filePath(QStringLiteral("report.pdf"));
    const QString script = FDir.filePath(QStringLiteral("setup.sh"));
    const QString program = FDir.filePath(QStringLiteral("tool"));
    WriteFileBytes(text, "pdf");
    WriteFileBytes(script, "echo");
    WriteFileBytes(program, "bin");
    // Adds the execute right to those the file already has. Only the program gets it, and it has
    // no extension that could give it away.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);

    const TOpenPlan doc = PlanOpenFile(text);
    QCOMPARE(doc.Url, QUrl::fromLocalFile(text));
    QVERIFY(doc.Question.contains(text)); // the user sees the full path first
    QVERIFY(!doc.Warning);
    for (const QString &runnable : {script, program}) {
        const TOpenPlan plan = PlanOpenFile(runnable);
        QVERIFY(plan.Warning);
        QVERIFY(plan.Question.contains(runnable));
    }
    // A missing file, a folder and an empty path are each refused rather than asked about.
    QVERIFY(PlanOpenFile(FDir.filePath(QStringLiteral("missing.txt"))).Refused());
    QVERIFY(PlanOpenFile(FDir.path()).Refused());
    QVERIFY(PlanOpenFile(QString()).Refused());
}

// The preview and the browser head every page with the item's title: a
// note of the shipped example that starts with that heading again shows
// it twice.
void TestMarkup::exampleNotesDoNotRepeatTheirTitle()
{
    const TBigIniFile ini(QStringLiteral(ORLIMO_TEST_DATA "/../../examples/Welcome.Orlimo"));
    QStringList content;
    ReadNumberedList(ini, QStringLiteral("Content"), content);
    // With an empty list the loop below would pass without having checked a single note.
    QVERIFY(!content.isEmpty());
    // Captures the text of a heading of any level that stands at the very start of the body,
    // without the blanks around it. A heading further down does not match.
    static const QRegularExpression heading(QStringLiteral("^\\s*<h[1-6][^>]*>\\s*(.*?)\\s*</h[1-6]>"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (const QString &id : std::as_const(content)) {
        const TItemPage page = ReadItemPage(ini, id);
        // Kinds whose body is not markup are skipped, since tags in them would be shown as text.
        if (!IsMarkupKind(page.Type))
            continue;
        // Joined with blanks so that a heading spread over several lines still matches: "." does
        // not match a line break in this pattern.
        const QString first = page.Lines.join(QLatin1Char(' '));
        const QRegularExpressionMatch m = heading.match(first);
        // The title is escaped before the comparison because the captured heading is markup: a
        // title "A & B" would stand there as "A &amp; B". A note passes if it starts with no
        // heading or with a different one, and a failure reports its title.
        QVERIFY2(!m.hasMatch() || m.captured(1).compare(page.Title.toHtmlEscaped(), Qt::CaseInsensitive) != 0,
                 qPrintable(page.Title));
    }
}

QTEST_GUILESS_MAIN(TestMarkup)
#include "tst_Markup.moc"
