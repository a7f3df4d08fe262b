// The note browser: pages, links followed, the address history with Back,
// Next and Go, the "Linked from" list, pictures, and how the editor opens it.
#include "browser/uDLGDisplayNote.h"
#include "uGuiTestHelpers.h"
#include "common/uPageViewer.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QSignalSpy>
#include <QTextDocument>

namespace {

QString Id(char c)
{
    return QStringLiteral("{0000000%1-0000-0000-0000-000000000000}").arg(QLatin1Char(c));
}

// A links to B and C; B links to C (action:// form) and to the web; C is
// plain; J is a journal entry (plain text); T is in the trash.
QByteArray Document()
{
    QByteArray d = "[Properties]\r\nDisplayNote=" + Id('B').toLatin1() + "\r\n";
    d += "[Content]\r\nCount=5\r\n1=" + Id('A').toLatin1() + "\r\n2=" + Id('B').toLatin1() + "\r\n3="
         + Id('C').toLatin1() + "\r\n4=" + Id('J').toLatin1() + "\r\n5=" + Id('M').toLatin1() + "\r\n";
    d += "[" + Id('A').toLatin1() + "]\r\nTitle=Alpha\r\nType=Note\r\nContentCount=2\r\nContentLine0=To <A href=\""
         + Id('B').toLatin1() + "\">bravo</A>\r\nContentLine1=and <A href=\"" + Id('C').toLatin1()
         + "\">charlie</A> <img src=\"pics/p.png\">\r\n";
    d += "[" + Id('B').toLatin1() + "]\r\nTitle=Bravo\r\nType=Idea\r\nContentCount=1\r\nContentLine0=<A href=\"action://note/"
         + Id('C').toLatin1() + "\">on</A> <A href=\"https://example.org/x\">web</A> <A href=\"" + Id('T').toLatin1()
         + "\">gone</A>\r\n";
    d += "[" + Id('C').toLatin1() + "]\r\nTitle=Charlie <&>\r\nType=Note\r\nContentCount=1\r\nContentLine0=<A href=\""
         + Id('A').toLatin1() + "\">back to alpha</A>\r\n";
    d += "[" + Id('J').toLatin1() + "]\r\nTitle=Diary\r\nType=Journal\r\nContentCount=1\r\nContentLine0=<b>not bold</b>\r\n";
    d += "[" + Id('M').toLatin1() + "]\r\nTitle=Memo\r\nType=Note\r\nContentCount=1\r\nContentLine0=plain\r\n";
    d += "[" + Id('T').toLatin1() + "]\r\nTitle=Trashed\r\nType=Note\r\n";
    return d;
}

} // namespace

class tst_NoteBrowser : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->Path(QStringLiteral("links.Orlimo"));
        QVERIFY(WriteFileBytes(FDoc, Document()));
    }
    void cleanup()
    {
        DialogHook<TfrmDLGDisplayNote>() = nullptr;
        FFolder.reset();
    }

    void historyIsNewestFirstAndBackNextOnlySelect()
    {
        TfrmDLGDisplayNote browser;
        QVERIFY(browser.OpenOn(FDoc, Id('A')));
        QCOMPARE(browser.windowTitle(), QStringLiteral("Orlimo :: links.Orlimo :: Alpha"));
        browser.htmPreviewHotClick(QUrl(Id('B')));
        browser.htmPreviewHotClick(QUrl(QStringLiteral("action://note/") + Id('C'))); // B's own link form
        QCOMPARE(browser.History(), QStringList({Id('C'), Id('B'), Id('A')}));
        QCOMPARE(browser.AddressIndex(), 0);
        auto *address = browser.findChild<QComboBox *>(QStringLiteral("cboAddress"));
        QCOMPARE(address->itemText(0), QStringLiteral("Charlie <&>"));

        // Back to A through C's link: the order stays, A is selected.
        browser.htmPreviewHotClick(QUrl(Id('A')));
        QCOMPARE(browser.History(), QStringList({Id('C'), Id('B'), Id('A')}));
        QCOMPARE(browser.AddressIndex(), 2);
        QCOMPARE(browser.CurrentID(), Id('A'));

        // Next from the oldest does nothing; Back moves up without a new page.
        browser.actNavNextExecute();
        QCOMPARE(browser.AddressIndex(), 2);
        browser.actNavBackExecute();
        QCOMPARE(browser.AddressIndex(), 1);
        QCOMPARE(browser.CurrentID(), Id('A'));
        browser.actNavBackExecute();
        browser.actNavBackExecute(); // at the newest: nothing
        QCOMPARE(browser.AddressIndex(), 0);
        browser.actNavGoExecute();
        QCOMPARE(browser.CurrentID(), Id('C'));
        browser.actNavHomeExecute();
        QCOMPARE(browser.CurrentID(), Id('A'));
        QVERIFY(TUserSeams::Asked().isEmpty());
    }

    void missingItemsAndOtherLinks()
    {
        TfrmDLGDisplayNote browser;
        QVERIFY(browser.OpenOn(FDoc, Id('B')));
        const QString page = browser.PageHtml();
        // An item that is not in "Content" (trashed): the warning, nothing moves.
        browser.htmPreviewHotClick(QUrl(Id('T')));
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Text, QStringLiteral("That \"Note/Idea\" doesn't seem to exist!"));
        QCOMPARE(TUserSeams::Asked().first().Title, QStringLiteral("Orlimo"));
        QCOMPARE(browser.History(), QStringList({Id('B')}));
        QCOMPARE(browser.PageHtml(), page);
        QCOMPARE(browser.windowTitle(), QStringLiteral("Orlimo :: links.Orlimo :: Bravo"));
        // A web address goes to the system; the browser stays.
        browser.htmPreviewHotClick(QUrl(QStringLiteral("https://example.org/x")));
        QCOMPARE(TUserSeams::Opened(), QList<QUrl>({QUrl(QStringLiteral("https://example.org/x"))}));
        // Mail and file links do nothing.
        browser.htmPreviewHotClick(QUrl(QStringLiteral("mailto:a@b.org")));
        browser.htmPreviewHotClick(QUrl(QStringLiteral("file:///etc/hostname")));
        QCOMPARE(TUserSeams::Opened().size(), 1);
        QCOMPARE(browser.History(), QStringList({Id('B')}));
    }

    void aClickOnTheShownLinkNavigates()
    {
        TfrmDLGDisplayNote browser;
        browser.resize(800, 600);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QVERIFY(browser.OpenOn(FDoc, Id('A')));
        auto *viewer = browser.findChild<TPageViewer *>(QStringLiteral("htmPreview"));
        const QTextCursor found = viewer->document()->find(QStringLiteral("charlie"));
        QVERIFY(!found.isNull());
        QTextCursor inside(viewer->document());
        inside.setPosition(found.selectionStart() + 2);
        const QPoint at = viewer->cursorRect(inside).center();
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(browser.CurrentID(), Id('C'));
        // The title is text, not markup.
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("Charlie <&>")));
    }

    void plainBodiesShowAsText()
    {
        TfrmDLGDisplayNote browser;
        QVERIFY(browser.OpenOn(FDoc, Id('J')));
        auto *viewer = browser.findChild<TPageViewer *>(QStringLiteral("htmPreview"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("<b>not bold</b>")));
    }

    void linkedFromSeesNewLinks()
    {
        TfrmDLGDisplayNote browser;
        QVERIFY(browser.OpenOn(FDoc, Id('C')));
        QCOMPARE(browser.LinkedFrom(), QStringList({Id('A'), Id('B')}));
        QVERIFY(browser.OpenOn(FDoc, Id('M')));
        QVERIFY(browser.LinkedFrom().isEmpty());
        // Someone links the memo from C: the next page sees it.
        {
            TBigIniFile ini(FDoc);
            ini.WriteString(Id('C'), QStringLiteral("ContentLine0"), QStringLiteral("<A href=\"%1\">m</A>").arg(Id('M')));
            ini.UpdateFile();
        }
        QVERIFY(browser.Navigate(FDoc, Id('M')));
        QCOMPARE(browser.LinkedFrom(), QStringList({Id('C')}));
        // A row of the list is a link.
        auto *list = browser.findChild<QListWidget *>(QStringLiteral("lstLinkedFrom"));
        emit list->itemClicked(list->item(0));
        QCOMPARE(browser.CurrentID(), Id('C'));
    }

    void picturesComeFromTheDocumentsFolderOnly()
    {
        QDir().mkpath(FFolder->Path(QStringLiteral("pics")));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(FFolder->Path(QStringLiteral("pics/p.png"))));
        QVERIFY(image.save(QDir::temp().filePath(QStringLiteral("orlimo-outside.png"))));
        TPageViewer viewer;
        viewer.SetBaseFolder(FFolder->Dir.path());
        // Refused pictures show as broken ones; nothing else is loaded.
        auto size = [&](const QUrl &url) {
            return viewer.loadResource(QTextDocument::ImageResource, url).value<QImage>().size();
        };
        QCOMPARE(size(QUrl(QStringLiteral("pics/p.png"))), QSize(4, 4));
        // One file under several spellings is decoded once for the page.
        auto picture = [&](const char *source) {
            return viewer.loadResource(QTextDocument::ImageResource, QUrl(QLatin1String(source))).value<QImage>();
        };
        const qint64 decoded = picture("pics/p.png").cacheKey();
        QCOMPARE(picture("./pics/p.png").cacheKey(), decoded);
        QCOMPARE(picture("pics/../pics/p.png").cacheKey(), decoded);
        QCOMPARE(size(QUrl(QStringLiteral("../orlimo-outside.png"))), QSize(16, 16));
        QCOMPARE(size(QUrl::fromLocalFile(QDir::temp().filePath(QStringLiteral("orlimo-outside.png")))), QSize(16, 16));
        QCOMPARE(viewer.loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("pics/p.png"))).toByteArray(),
                 QByteArray());
        QFile::remove(QDir::temp().filePath(QStringLiteral("orlimo-outside.png")));
    }

    void theEditorOpensItOnTheStartNoteAndOnViewNote()
    {
        QStringList shown;
        DialogHook<TfrmDLGDisplayNote>() = [&](TfrmDLGDisplayNote &browser) {
            shown << browser.CurrentID();
            return true;
        };
        auto *editor = new TfrmEditor;
        QVERIFY(editor->LoadDocument(FDoc));
        QTRY_COMPARE(shown, QStringList({Id('B')})); // the document's start note

        SelectListRows(editor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        TriggerCommand(editor, "actContentViewNote");
        QCOMPARE(shown, QStringList({Id('B'), Id('A')}));
        // A journal row: the command is off and does nothing.
        SelectListRows(editor->findChild<QTreeView *>(QStringLiteral("lvContents")), {3});
        editor->tmrUpdateTimer();
        QVERIFY(!editor->findChild<QAction *>(QStringLiteral("actContentViewNote"))->isEnabled());
        delete editor;
    }

    void startNoteOnlyForAnItemID_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("zero") << QByteArray("0");
        QTest::newRow("blank") << QByteArray(" ");
        QTest::newRow("a title") << QByteArray("Welcome");
        QTest::newRow("an id cut short") << Id('B').left(20).toLatin1();
    }

    // A document whose start note is no item id: the browser is not opened,
    // nothing is said, and the file is not read for it.
    void startNoteOnlyForAnItemID()
    {
        QFETCH(QByteArray, value);
        QByteArray bytes = Document();
        bytes.replace("DisplayNote=" + Id('B').toLatin1(), "DisplayNote=" + value);
        QVERIFY(WriteFileBytes(FDoc, bytes));
        int opened = 0;
        DialogHook<TfrmDLGDisplayNote>() = [&](TfrmDLGDisplayNote &) {
            ++opened;
            return true;
        };
        auto *editor = new TfrmEditor;
        QSignalSpy requested(editor, &TfrmEditor::DisplayNoteRequested);
        QVERIFY(editor->LoadDocument(FDoc));
        QCOMPARE(requested.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(opened, 0);
        QCOMPARE(TUserSeams::Asked().size(), 0);
        delete editor;
    }
};

QTEST_MAIN(tst_NoteBrowser)
#include "tst_NoteBrowser.moc"
