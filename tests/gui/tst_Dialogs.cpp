// The message box, the yes/no question, the style dialog and its colour
// buttons and the ribbon.
#include "common/uAsk.h"
#include "common/uColorButton.h"
#include "editor/uDLGStyle.h"
#include "uGuiTestHelpers.h"
#include "editor/uRibbon.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QAction>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

class TestDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        qputenv("ORLIMO_CONFIG_DIR", FDir.filePath(QStringLiteral("config")).toUtf8());
    }
    void cleanup()
    {
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        TUserSeams::Uninstall();
    }
    void messageBoxShowsTitleAndLines();
    void askYesNoAnswersByHowItCloses_data();
    void askYesNoAnswersByHowItCloses();
    void seamAnswersWithoutAWindow();
    void styleDialogTakesChosenColoursKeepsOthers();
    void styleDialogCustomColoursAreBgr_data();
    void styleDialogCustomColoursAreBgr();
    void styleDialogOffersAllTwentyCustomColours();
    void ribbonStacksSmallButtonsThreeToAColumn();
    void ribbonPaneCollapsesIntoAMenuOfItsCommands();
};

void TestDialogs::messageBoxShowsTitleAndLines()
{
    QString caption, title, text;
    int lines = 0;
    bool pictured = false, closeFocused = false;
    WhenModal([&](QWidget *w) {
        caption = w->windowTitle();
        if (auto *t = w->findChild<QLabel *>(QStringLiteral("stTitle")))
            title = t->text();
        if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("memMSG"))) {
            text = memo->toPlainText();
            lines = memo->document()->blockCount();
        }
        if (auto *img = w->findChild<QLabel *>(QStringLiteral("imgWarning")))
            pictured = !img->pixmap().isNull();
        auto *box = w->findChild<QDialogButtonBox *>();
        QPushButton *close = box ? box->button(QDialogButtonBox::Close) : nullptr;
        closeFocused = close && w->focusWidget() == close;
        if (close)
            close->click();
        else
            w->close();
    });
    ShowMessageBox(QStringLiteral("Download Error!"), QStringLiteral("Host not found\r\nhttp://example.invalid/"));
    QCOMPARE(caption, QStringLiteral("Download Error!"));
    QCOMPARE(title, QStringLiteral("Download Error!"));
    QCOMPARE(text, QStringLiteral("Host not found\nhttp://example.invalid/"));
    QCOMPARE(lines, 2);
    QVERIFY(pictured);
    QVERIFY(closeFocused);
}

void TestDialogs::askYesNoAnswersByHowItCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("defaultNo");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes button") << "BitBtn1" << false << mrYes;
    QTest::newRow("No button") << "BitBtn2" << false << mrNo;
    QTest::newRow("Enter is Yes") << "enter" << false << mrYes;
    QTest::newRow("Enter is No where No is the default") << "enter" << true << mrNo;
    QTest::newRow("Escape is No") << "escape" << false << mrNo;
    QTest::newRow("close box") << "close" << false << mrCancel;
}

void TestDialogs::askYesNoAnswersByHowItCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, defaultNo);
    QFETCH(int, expected);
    QString caption, question;
    WhenModal([&](QWidget *w) {
        caption = w->windowTitle();
        if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
            question = memo->toPlainText();
        if (how == QLatin1String("enter"))
            QTest::keyClick(w, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else if (auto *button = w->findChild<QPushButton *>(how))
            button->click();
        if (w->isVisible())
            w->close();
    });
    TQuestionStyle style;
    style.DefaultNo = defaultNo;
    // Every question window is titled by the program's name, and by the
    // document's file name when it is about one.
    if (defaultNo)
        style.Document = QStringLiteral("/home/ann/P1.Orlimo");
    QCOMPARE(AskYesNo(QStringLiteral("Delete the selected items?"), style), expected);
    QCOMPARE(caption, defaultNo ? QStringLiteral("Orlimo - P1.Orlimo") : QStringLiteral("Orlimo"));
    QCOMPARE(question, QStringLiteral("Delete the selected items?"));
}

void TestDialogs::seamAnswersWithoutAWindow()
{
    TUserSeams::Install();
    TUserSeams::QueueYesNo(mrNo);
    QCOMPARE(AskYesNo(QStringLiteral("First?")), mrNo);
    QCOMPARE(AskYesNo(QStringLiteral("Second?")), mrCancel); // nothing queued: closed
    ShowMessageBox(QStringLiteral("Title"), QStringLiteral("Text"));
    const QList<TAskedQuestion> &asked = TUserSeams::Asked();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].Kind, TAskedQuestion::YesNo);
    QCOMPARE(asked[1].Text, QStringLiteral("Second?"));
    QCOMPARE(asked[2].Kind, TAskedQuestion::Message);
    QCOMPARE(asked[2].Title, QStringLiteral("Title"));
    QCOMPARE(asked[2].Text, QStringLiteral("Text"));
}

void TestDialogs::styleDialogTakesChosenColoursKeepsOthers()
{
    TfrmDLGStyle dialog;
    QCOMPARE(dialog.BackColor(), clWindow);
    QCOMPARE(dialog.ForeColor(), clWindowText);
    dialog.SetForeColor(clNavy);
    auto *bg = dialog.findChild<TColorButton *>(QStringLiteral("cbBGColor"));
    auto *fg = dialog.findChild<TColorButton *>(QStringLiteral("cbFGColor"));
    QVERIFY(bg && fg);
    QSignalSpy changes(fg, &TColorButton::ColorChanged);

    QColor offeredBack, offeredFore;
    QList<QWidget *> colourDialogs;
    WhenModal([&](QWidget *style) {
        // Background: look and cancel.
        WhenModal(
            [&](QWidget *w) {
                auto *cd = qobject_cast<QColorDialog *>(w);
                colourDialogs << w;
                offeredBack = cd ? cd->currentColor() : QColor();
                if (cd)
                    cd->setCurrentColor(Qt::magenta);
                w->close();
            },
            style);
        bg->click();
        // Foreground: choose green.
        WhenModal(
            [&](QWidget *w) {
                auto *cd = qobject_cast<QColorDialog *>(w);
                colourDialogs << w;
                offeredFore = cd ? cd->currentColor() : QColor();
                if (cd) {
                    cd->setCurrentColor(QColor(0, 128, 0));
                    cd->accept();
                } else {
                    w->close();
                }
            },
            style);
        fg->click();
        auto *box = style->findChild<QDialogButtonBox *>();
        if (box)
            box->button(QDialogButtonBox::Ok)->click();
        else
            style->close();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(offeredBack, ColorToQColor(clWindow));
    QCOMPARE(offeredFore, QColor(0, 0, 128));
    QCOMPARE(dialog.BackColor(), clWindow); // cancelled: still the system colour
    QCOMPARE(dialog.ForeColor(), clGreen);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).value<TColor>(), clGreen);
    QCOMPARE(colourDialogs, (QList<QWidget *>{dialog.ColorDialog(), dialog.ColorDialog()}));
}

void TestDialogs::styleDialogCustomColoursAreBgr_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("ColorA=000000") << 0 << QColor(0, 0, 0);
    QTest::newRow("ColorB=000080") << 1 << QColor(0x80, 0, 0);
    QTest::newRow("ColorJ=0000FF") << 9 << QColor(0xFF, 0, 0);
    QTest::newRow("ColorM=FF0000") << 12 << QColor(0, 0, 0xFF);
    QTest::newRow("ColorP=FFFFFF") << 15 << QColor(0xFF, 0xFF, 0xFF);
}

void TestDialogs::styleDialogCustomColoursAreBgr()
{
    QFETCH(int, slot);
    QFETCH(QColor, expected);
    TfrmDLGStyle dialog;
    QCOMPARE(QColorDialog::customColor(slot), expected);
}

void TestDialogs::styleDialogOffersAllTwentyCustomColours()
{
    TfrmDLGStyle dialog;
    auto *button = dialog.findChild<TColorButton *>(QStringLiteral("cbBGColor"));
    QVERIFY(button && button->menu());
    QList<QAction *> swatches;
    for (QAction *a : button->menu()->actions())
        if (!a->isSeparator() && a->text() != QStringLiteral("Other..."))
            swatches << a;
    QCOMPARE(swatches.size(), 20);
    swatches[19]->trigger(); // "ColorT=A4A0A0"
    QCOMPARE(dialog.BackColor(), TColor(0xA4A0A0));
    QCOMPARE(dialog.ForeColor(), TColor(clWindowText));
}

void TestDialogs::ribbonStacksSmallButtonsThreeToAColumn()
{
    TRibbon ribbon;
    QMenu addMenu;
    QAction add(QStringLiteral("Add")), edit(QStringLiteral("Edit"));
    QList<QAction *> smallActions;
    for (int i = 0; i < 4; ++i)
        smallActions << new QAction(QStringLiteral("Small %1").arg(i), &ribbon);
    const int tab = ribbon.AddTab(QStringLiteral("General"));
    TRibbonPane *pane = ribbon.AddPane(tab, QStringLiteral("Content"));
    QToolButton *large = pane->AddLarge(&add, &addMenu);
    QList<QToolButton *> small;
    for (QAction *a : smallActions)
        small << pane->AddSmall(a);
    QToolButton *after = pane->AddLarge(&edit);
    ribbon.resize(800, ribbon.sizeHint().height());
    ribbon.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ribbon));

    const auto at = [&](QWidget *w) { return w->mapTo(&ribbon, QPoint(0, 0)); };
    QCOMPARE(large->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(large->menu(), &addMenu);
    QVERIFY(at(large).x() < at(small[0]).x());
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(at(small[i]).x(), at(small[0]).x());
        QVERIFY(at(small[i]).y() > at(small[i - 1]).y());
    }
    QVERIFY(at(small[3]).x() > at(small[0]).x()); // a fourth starts a new column
    QCOMPARE(at(small[3]).y(), at(small[0]).y());
    QVERIFY(at(after).x() > at(small[3]).x());

    edit.setEnabled(false);
    QVERIFY(!after->isEnabled()); // buttons follow their actions
}

// A pane that does not fit is one button whose menu offers the pane's own
// actions; a button's drop-down becomes a sub-menu, filled as it opens, with
// the button's command first unless the drop-down holds it already.
void TestDialogs::ribbonPaneCollapsesIntoAMenuOfItsCommands()
{
    QWidget window;
    auto *ribbon = new TRibbon(&window);
    (new QVBoxLayout(&window))->addWidget(ribbon);
    QAction open(QStringLiteral("Open")), save(QStringLiteral("Save")), addNote(QStringLiteral("Add Note")),
        addTask(QStringLiteral("Add Task"));
    QAction add(QStringLiteral("Add")); // the ribbon's caption for Add Note
    TRibbon::SetStandsFor(&add, &addNote);
    QMenu recent, adds;
    adds.addActions({&addNote, &addTask});
    int opened = 0;
    connect(&recent, &QMenu::aboutToShow, &recent, [&] {
        recent.clear();
        recent.addAction(QStringLiteral("Document %1").arg(++opened));
    });
    const int tab = ribbon->AddTab(QStringLiteral("General"));
    TRibbonPane *first = ribbon->AddPane(tab, QStringLiteral("Start"));
    first->AddLarge(new QAction(QStringLiteral("Close"), ribbon));
    TRibbonPane *pane = ribbon->AddPane(tab, QStringLiteral("File"));
    pane->AddLarge(&open, &recent);
    pane->AddLarge(&add, &adds);
    pane->AddSmall(&save);

    window.resize(800, window.sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!first->IsCollapsed());
    QVERIFY(!pane->IsCollapsed());
    // As narrow as the window goes, the rightmost pane is one button.
    window.resize(window.minimumSizeHint().width(), window.height());
    QTRY_VERIFY(pane->IsCollapsed());
    QVERIFY(pane->CollapsedButton()->isVisible());
    QCOMPARE(pane->CollapsedButton()->text(), QStringLiteral("File"));
    QVERIFY(ribbon->width() < pane->NeededWidth());

    const QList<QAction *> entries = pane->CollapsedButton()->menu()->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[2], &save);
    const auto shown = [](QAction *entry) {
        QMenu *sub = entry->menu();
        emit sub->aboutToShow();
        QStringList texts;
        for (const QAction *a : sub->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return std::pair{sub->actions(), texts};
    };
    const auto [openEntries, openTexts] = shown(entries[0]);
    QCOMPARE(openTexts, QStringList({"Open", "-", "Document 1"}));
    QCOMPARE(openEntries[0], &open);
    QCOMPARE(shown(entries[0]).second, QStringList({"Open", "-", "Document 2"})); // filled anew
    QCOMPARE(shown(entries[1]).first, QList<QAction *>({&addNote, &addTask}));

    window.resize(800, window.height());
    QTRY_VERIFY(!pane->IsCollapsed());
    QVERIFY(!pane->CollapsedButton()->isVisible());
}

QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
