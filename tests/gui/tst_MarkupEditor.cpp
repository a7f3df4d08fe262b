// The markup block: wrapping commands and their shortcuts, Break, the
// idea's four tag pairs, Create Link with its dialog, and the preview.
#include "dialogs/uDLGMakeLink.h"
#include "uGuiTestHelpers.h"
#include "items/uMarkupEditor.h"
#include "common/uPageViewer.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTextBlock>
#include <QVBoxLayout>

// Checks a TMarkupEditor through its memo, its named commands, the link dialog and the preview
// page. Qt Test runs init and cleanup around each test function and each data row, so every case
// gets a new folder and a new editor and no text or document path carries over. Tests trigger
// commands by name or send keys, then compare the memo's plain text. The link dialog is answered
// by a hook that a test must set before it triggers the command.
class tst_MarkupEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;
    std::unique_ptr<TMarkupEditor> FEditor;

    QPlainTextEdit *Memo() const { return FEditor->Memo(); }
    // Equal positions select nothing and only place the caret. The first setPosition moves anchor
    // and caret together, the second leaves the anchor behind. textCursor() returns a copy, so the
    // memo changes only once the cursor is set back.
    void Select(int from, int to)
    {
        QTextCursor c = Memo()->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        Memo()->setTextCursor(c);
    }

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FEditor = std::make_unique<TMarkupEditor>();
        // The title holds characters that mean something in HTML, so the preview shows it whole
        // only if they are escaped on the way.
        FEditor->SetTitleSource([] { return QStringLiteral("Tom & <Jerry>"); });
    }
    void cleanup()
    {
        // The hook outlives a test function, while the lambdas put in it may refer to that
        // function's locals, so it is cleared after every test, failed ones included.
        DialogHook<TfrmDLGLink>() = nullptr;
        FEditor.reset();
        FFolder.reset();
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("result");
        // Caret position in the result, in each row just behind the inserted markup. For bold with
        // nothing selected: 1 for "a", 3 for the opening tag and 4 for the closing one give 8, so
        // the caret does not stay between the tags.
        QTest::addColumn<int>("caret");
        QTest::newRow("bold, nothing selected") << "actFormatBold" << "ab" << 1 << 1 << "a<B></B>b" << 8;
        QTest::newRow("bold over two lines") << "actFormatBold" << "one\ntwo" << 0 << 7 << "<B>one\ntwo</B>" << 14;
        QTest::newRow("centre") << "actAlignCenter" << "x" << 0 << 1 << "<P align=\"center\">x</P>" << 23;
        QTest::newRow("title") << "actHeadingTitle" << "x" << 0 << 1 << "<H1><FONT size=+1>x</FONT></H1>" << 31;
        // Unlike the wrapping commands, Break drops the selected text: characters 2 to 6, "word",
        // give way to the four of the tag, so the caret ends at 2 + 4 = 6.
        QTest::newRow("break replaces the word") << "actOtherBreak" << "a word b" << 2 << 6 << "a <HR> b" << 6;
        QTest::newRow("scene") << "actHeadingScene" << "x" << 0 << 1 << "<SCENE>x</SCENE>" << 16;
        QTest::newRow("thought") << "actOtherThought" << "" << 0 << 0 << "<THOUGHT></THOUGHT>" << 19;
    }
    void wrapping()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, result);
        QFETCH(int, caret);
        Memo()->setPlainText(text);
        Select(from, to);
        FEditor->Command(action)->trigger();
        QCOMPARE(Memo()->toPlainText(), result);
        QCOMPARE(Memo()->textCursor().position(), caret);
        QVERIFY(!Memo()->textCursor().hasSelection());
        // Lines() must follow the memo after a command; the two-line row gives two entries, split
        // inside the tag pair.
        QCOMPARE(FEditor->Lines(), result.split(QLatin1Char('\n')));
    }

    // The toolbar shows every command as a picture, named with its key in
    // the tooltip, so all of them fit at the dialogs' default size.
    void toolbarShowsPicturesWithTooltips()
    {
        auto *toolbar = FEditor->findChild<QToolBar *>(QStringLiteral("tbNotes"));
        QCOMPARE(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
        int commands = 0;
        for (QAction *action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            ++commands;
            QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
            // The ampersand that marks an access key in a caption must not show up in the tooltip.
            QVERIFY(!action->toolTip().contains(QLatin1Char('&')));
        }
        QCOMPARE(commands, 17);
        QCOMPARE(FEditor->Command(QStringLiteral("actFormatBold"))->toolTip(), QStringLiteral("Bold (Ctrl+B)"));
        QCOMPARE(FEditor->Command(QStringLiteral("actOtherLink"))->toolTip(), QStringLiteral("Create Link (Ctrl+Shift+L)"));
        QVERIFY(toolbar->sizeHint().width() < 560);
    }

    void shortcutsActOnlyInTheMemo()
    {
        QWidget window;
        auto *title = new QLineEdit(QStringLiteral("The title"), &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(title);
        FEditor->setParent(&window);
        layout->addWidget(FEditor.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Memo()->setPlainText(QStringLiteral("memo"));

        title->setFocus();
        title->selectAll();
        // The title field must keep its own Ctrl+C: were the editor's shortcuts active in the
        // whole window, the copy might not reach it.
        QTest::keyClick(title, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("The title"));
        QTest::keyClick(title, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("memo"));

        Memo()->setFocus();
        Select(0, 4);
        QTest::keyClick(Memo(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("<B>memo</B>"));
        // The window would delete the editor as its child, and FEditor would then delete it a
        // second time, so the editor is taken out before the window goes out of scope.
        FEditor->setParent(nullptr);
    }

    void createLinkOffersNotesAndIdeas()
    {
        const QString doc = FFolder->Path(QStringLiteral("links.Orlimo"));
        // One item of each type, so that the dialog has a task to leave out.
        WriteFileBytes(doc, "[Content]\r\nCount=3\r\n1={N}\r\n2={T}\r\n3={I}\r\n[{N}]\r\nType=Note\r\nTitle=A note\r\n"
                            "[{T}]\r\nType=Task\r\nTitle=A task\r\n[{I}]\r\nType=Idea\r\nTitle=An idea\r\n");
        Memo()->setPlainText(QStringLiteral("see this"));
        Select(4, 8);
        // Without a document the command does nothing.
        bool asked = false;
        // The hook's result stands for the user's answer: true is OK, false is Cancel.
        DialogHook<TfrmDLGLink>() = [&](TfrmDLGLink &) { return asked = true; };
        FEditor->Command(QStringLiteral("actOtherLink"))->trigger();
        QVERIFY(!asked);

        FEditor->SetDocumentPath(doc);
        DialogHook<TfrmDLGLink>() = [&](TfrmDLGLink &dialog) {
            auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("btnsOKCancel"))->button(QDialogButtonBox::Ok);
            // A failing QCOMPARE or QVERIFY returns without a value, which a hook returning bool
            // cannot do. The checks therefore sit in a void lambda of their own; a failure leaves
            // only that one, and the dialog is still answered.
            [&] {
                QCOMPARE(dialog.windowTitle(), QStringLiteral("Orlimo :: Note :: Create Link"));
                QCOMPARE(dialog.ShownCount(), 2); // no task
                QVERIFY(!ok->isEnabled());        // nothing chosen yet
                // The filter ignores case: "IDEA" finds "An idea".
                dialog.SetFilter(QStringLiteral("IDEA"));
                QCOMPARE(dialog.ShownCount(), 1);
                QVERIFY(ok->isEnabled()); // the one title left is chosen
                dialog.SetFilter(QString());
                // Counted from 0 among the titles shown: with the filter empty again, 0 is the
                // note and 1 the idea, hence {I} in the link.
                dialog.Choose(1);
            }();
            return true;
        };
        FEditor->Command(QStringLiteral("actOtherLink"))->trigger();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("see <A href=\"{I}\">this</A>"));

        // Cancel inserts nothing.
        DialogHook<TfrmDLGLink>() = [](TfrmDLGLink &dialog) {
            // A title is chosen before the cancel, so it is the answer and not a missing choice
            // that keeps the text unchanged.
            dialog.Choose(0);
            return false;
        };
        FEditor->Command(QStringLiteral("actOtherLink"))->trigger();
        QCOMPARE(Memo()->toPlainText(), QStringLiteral("see <A href=\"{I}\">this</A>"));
    }

    void previewPageAndItsLinks()
    {
        Memo()->setPlainText(QStringLiteral("<A href=\"{X}\">x</A>\n<B>bold</B>"));
        auto *pages = FEditor->findChild<QTabWidget *>(QStringLiteral("pcEditor"));
        // Page 1 is the preview; the text is set before the switch so that the page has it to
        // show.
        pages->setCurrentIndex(1);
        auto *viewer = FEditor->findChild<TPageViewer *>(QStringLiteral("htmPreview"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("Tom & <Jerry>")));
        // The body starts below the heading, not beside it.
        QCOMPARE(viewer->document()->firstBlock().text(), QStringLiteral("Tom & <Jerry>"));
        QVERIFY(viewer->toPlainText().contains(QStringLiteral("bold")));
        QVERIFY(!viewer->toPlainText().contains(QStringLiteral("<B>")));

        // The message names the target's title.
        const QString doc = FFolder->Path(QStringLiteral("target.Orlimo"));
        WriteFileBytes(doc, "[Content]\r\nCount=1\r\n1={X}\r\n[{X}]\r\nType=Note\r\nTitle=Plans\r\n");
        FEditor->SetDocumentPath(doc);
        // Emitting the signal stands in for a click on the link. {X} is looked up in the document
        // just set, which gives the title "Plans".
        emit viewer->anchorClicked(QUrl(QStringLiteral("{X}")));
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Text, QStringLiteral("This will link to:\n\r\"Plans\" {X}"));
        // A web address goes to the system's opener and not into a message.
        emit viewer->anchorClicked(QUrl(QStringLiteral("http://example.org/")));
        QCOMPARE(TUserSeams::Opened(), QList<QUrl>({QUrl(QStringLiteral("http://example.org/"))}));
        // A mailto link does neither: both counts stay at 1 from the two clicks before.
        emit viewer->anchorClicked(QUrl(QStringLiteral("mailto:a@b.org")));
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Opened().size(), 1);
    }
};

QTEST_MAIN(tst_MarkupEditor)
#include "tst_MarkupEditor.moc"
