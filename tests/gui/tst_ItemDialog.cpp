// What every item editor shares, on a small form with the design's control
// names: OK and the title, tags in upper case, Tab to the memo, the address
// and e-mail buttons, the history lists, the question before typed changes
// are thrown away.
#include "common/uColorButton.h"
#include "config/uConfig.h"
#include "common/uDropDownCombo.h"
#include "uGuiTestHelpers.h"
#include "editor/uContentsModel.h"
#include "document/uDocumentLayout.h"
#include "items/uItemDialog.h"
#include "items/uItemFlow.h"
#include "items/uItemRow.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A stand-alone form for the shared dialog code. The controls have no members of their own apart
// from Memo; they are known by object name, so a name misspelt here shows up as a control that
// cannot be found. The order in which they are made matters too: Qt builds the Tab chain in order
// of creation, and the keyboard test relies on who stands next to whom.
class TTestItemDialog : public TItemDialog
{
public:
    // Owned by the dialog through its Qt parent, so the pointer is good for as long as the dialog
    // lives and must not be deleted by a test.
    QPlainTextEdit *Memo;

    TTestItemDialog()
    {
        auto *form = new QFormLayout;
        // The object name doubles as the row's label. The dialog is the parent and so deletes the
        // control.
        auto line = [&](const char *name) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            form->addRow(QLatin1String(name), edit);
            return edit;
        };
        auto button = [&](const char *name) {
            auto *b = new QPushButton(QLatin1String(name), this);
            b->setObjectName(QLatin1String(name));
            form->addRow(b);
        };
        auto combo = [&](const char *name) {
            auto *box = new TDropDownComboBox(this);
            box->setObjectName(QLatin1String(name));
            // With a list that is not editable, setCurrentText ignores a text that is not among
            // the items. The history test sets "Garden" on an empty list, which needs an editable
            // one.
            box->setEditable(true);
            form->addRow(QLatin1String(name), box);
        };
        line("txtTitle");
        line("txtAuthor");
        combo("cboSubject");
        line("txtSummary");
        combo("cboFolder");
        line("txtTags");
        button("btnTagEditor");
        line("txtAssociatedURL");
        button("btnAssocURL");
        line("txtAssociatedEMAIL");
        button("btnAssocEMAIL");
        auto *fore = new TColorButton(this);
        fore->setObjectName(QStringLiteral("cbFGColor"));
        form->addRow(fore);
        // These four are made as ordinary, writable edits. That they end up read-only and look it
        // is the work of the base class, which is what the first test checks.
        line("txtCreatedBy");
        line("txtCreatedDate");
        line("txtModifiedBy");
        line("txtModifiedDate");
        // Made between txtModifiedDate and txtAfterDate on purpose: those two are the neighbours
        // that Shift+Tab and Tab must reach.
        auto *date = new QDateEdit(this);
        date->setObjectName(QStringLiteral("deDue"));
        form->addRow(date);
        line("txtAfterDate");
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName(QStringLiteral("memContent"));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("btnsOKCancel"));
        // Given the dialog as parent, this becomes its layout. The form layout was made without a
        // parent and gets its owner in addLayout.
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(Memo);
        layout->addWidget(buttons);
        // Comes last, when all the controls exist and carry their names. A control added below
        // this call would not be there to be bound.
        BindCommonFields(Memo);
    }

    // Looks through all levels below the dialog and matches a base class as well, so
    // Child<QComboBox> finds a TDropDownComboBox. A wrong name or type gives null, and the tests
    // use the result without a check, so a name must match the constructor's exactly.
    template <class T> T *Child(const char *name) { return findChild<T *>(QLatin1String(name)); }
    QPushButton *OK()
    {
        return Child<QDialogButtonBox>("btnsOKCancel")->button(QDialogButtonBox::Ok);
    }
};

TItemCommonFields Filled()
{
    TItemCommonFields f;
    f.Title = QStringLiteral("Note - 1");
    f.Author = QStringLiteral("ann");
    f.Subject = QStringLiteral("Work");
    f.Summary = QStringLiteral("sum");
    f.Tags = QStringLiteral("home");
    f.Folder = QStringLiteral("Projects");
    f.AssociatedURL = QStringLiteral("http://");
    f.ForeColor = clRed;
    f.CreatedBy = QStringLiteral("ann");
    f.CreatedDate = QStringLiteral("01/02/2026");
    return f;
}

} // namespace

// Each test makes its own dialog on the stack and talks to the user through TUserSeams: answers
// are queued before the call that asks, and what was asked or opened is read afterwards. The tests
// count those records from zero, so nothing may be left over from the test before.
class tst_ItemDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;

private slots:
    // Qt Test runs this before each test function and again before each data row, so the three
    // conflict rows do not see each other's document.
    void init() { FFolder = std::make_unique<TGuiTestFolder>(); }
    void cleanup() { FFolder.reset(); }

    void fieldsRoundTripAndAdminIsReadOnly()
    {
        TTestItemDialog dialog;
        dialog.SetCommonFields(Filled());
        const TItemCommonFields back = dialog.CommonFields();
        QCOMPARE(back.Title, QStringLiteral("Note - 1"));
        // Tags set by code are put in upper case too, not just typed ones: "home" went in.
        QCOMPARE(back.Tags, QStringLiteral("HOME"));
        QCOMPARE(back.Folder, QStringLiteral("Projects"));
        QCOMPARE(back.AssociatedURL, QStringLiteral("http://"));
        QCOMPARE(back.ForeColor, clRed);
        QCOMPARE(back.CreatedDate, QStringLiteral("01/02/2026"));
        QVERIFY(dialog.Child<QLineEdit>("txtCreatedBy")->isReadOnly());
        QVERIFY(dialog.Child<QLineEdit>("txtModifiedDate")->isReadOnly());
        // Filling the form by code must not count as an edit, or Cancel would ask about changes
        // the user never made.
        QVERIFY(!dialog.Edited());
        // ...and looks it.
        const QPalette admin = dialog.Child<QLineEdit>("txtCreatedBy")->palette();
        // The text background equals the window background, so the field looks like a label. The
        // title is the counter-check: without it, a theme that gives both roles one colour would
        // let this pass for no reason.
        QCOMPARE(admin.color(QPalette::Base), admin.color(QPalette::Window));
        const QPalette title = dialog.Child<QLineEdit>("txtTitle")->palette();
        QVERIFY(title.color(QPalette::Base) != title.color(QPalette::Window));
    }

    // A dialog larger than its screen is made to fit, inside the screen, so
    // OK and Cancel stay reachable.
    void aDialogFitsOnTheScreen()
    {
        TTestItemDialog dialog;
        // Both the size and the position are meant to be out of bounds, so shrinking alone or
        // moving alone would not bring the dialog inside.
        dialog.resize(5000, 4000);
        dialog.move(3000, 3000);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The available area leaves out task bars and the like. geometry() leaves out the window's
        // frame, so it is the dialog's inner area that is compared.
        const QRect screen = dialog.screen()->availableGeometry();
        QVERIFY2(screen.contains(dialog.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                  .arg(dialog.x()).arg(dialog.y())
                                                                  .arg(dialog.width()).arg(dialog.height())));
        dialog.reject();
    }

    void keyboard()
    {
        TTestItemDialog dialog;
        dialog.SetCommonFields(Filled());
        // Qt's own texts for the standard buttons differ between platforms, so the exact captions
        // with their access keys are checked.
        QCOMPARE(dialog.OK()->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.Child<QDialogButtonBox>("btnsOKCancel")->button(QDialogButtonBox::Cancel)->text(),
                 QStringLiteral("&Cancel"));
        dialog.show();
        // QApplication::focusWidget() is null while the application has no active window, so the
        // focus checks below must wait for activation, not just for the window to be shown.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // A date field is one Tab stop, either way.
        auto *date = dialog.Child<QDateEdit>("deDue");
        // A plain QDateEdit lets Tab walk through its day, month and year sections before it
        // leaves the field. Here one key press has to leave it, whichever section is current.
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.Child<QLineEdit>("txtAfterDate"));
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Backtab, Qt::ShiftModifier);
        // The neighbour on this side is read-only, but it still takes the focus and stays in the
        // Tab chain.
        QCOMPARE(QApplication::focusWidget(), dialog.Child<QLineEdit>("txtModifiedDate"));

        // Enter in the text is a line break; Ctrl+Enter confirms, from there too.
        dialog.Memo->setFocus();
        QTest::keyClick(dialog.Memo, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // Filled() does not touch the memo, so it was empty and holds the one line break just
        // typed.
        QCOMPARE(dialog.Memo->toPlainText(), QStringLiteral("\n"));
        dialog.Child<QLineEdit>("txtTitle")->clear();
        // The shortcut has to respect the disabled OK button instead of accepting the dialog
        // directly.
        QTest::keyClick(dialog.Memo, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(dialog.isVisible()); // no title, no OK
        dialog.Child<QLineEdit>("txtTitle")->setText(QStringLiteral("Now"));
        // Enter on the keypad is a different key code from Return and brings KeypadModifier with
        // it. A handler that compared the modifiers with Control alone would miss this press.
        QTest::keyClick(dialog.Memo, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void okOnlyWithATitleAndTagsInUpperCase()
    {
        TTestItemDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *title = dialog.Child<QLineEdit>("txtTitle");
        QCOMPARE(QApplication::focusWidget(), title); // the title has the focus
        QVERIFY(!dialog.OK()->isEnabled());
        // Three spaces do not make a title. The "x" typed next gives "   x", which does, so the
        // test is on the text without its blanks while the field keeps them as typed.
        QTest::keyClicks(title, QStringLiteral("   "));
        QVERIFY(!dialog.OK()->isEnabled());
        QTest::keyClicks(title, QStringLiteral("x"));
        QVERIFY(dialog.OK()->isEnabled());
        title->clear();
        QVERIFY(!dialog.OK()->isEnabled());

        auto *tags = dialog.Child<QLineEdit>("txtTags");
        tags->setFocus();
        // Typed key by key, so the change to upper case is checked while the text grows; the comma
        // and the space must come through as they are.
        QTest::keyClicks(tags, QStringLiteral("home, Work"));
        QCOMPARE(tags->text(), QStringLiteral("HOME, WORK"));
        // Tab goes to the memo from the tags, the address and the e-mail.
        for (const char *field : {"txtTags", "txtAssociatedURL", "txtAssociatedEMAIL"}) {
            // In order of creation the next control after each of these fields is its button:
            // btnTagEditor, btnAssocURL and btnAssocEMAIL. Tab has to jump over them, and from the
            // tags over the address fields as well.
            dialog.Child<QLineEdit>(field)->setFocus();
            QTest::keyClick(dialog.Child<QLineEdit>(field), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.Memo);
        }
    }

    void addressAndMailButtonsOpenThroughTheRoutine()
    {
        TTestItemDialog dialog;
        dialog.Child<QLineEdit>("txtAssociatedURL")->setText(QStringLiteral("https://example.org/a"));
        dialog.Child<QLineEdit>("txtAssociatedEMAIL")->setText(QStringLiteral("ann@example.org"));
        dialog.Child<QPushButton>("btnAssocURL")->click();
        dialog.Child<QPushButton>("btnAssocEMAIL")->click();
        // The addresses are listed in the order of the clicks. The web address goes through as
        // typed, while the mail address gets "mailto:" in front.
        QCOMPARE(TUserSeams::Opened(), QList<QUrl>({QUrl(QStringLiteral("https://example.org/a")),
                                                    QUrl(QStringLiteral("mailto:ann@example.org"))}));
        // The field left at "http://" opens nothing; the user is told.
        dialog.Child<QLineEdit>("txtAssociatedURL")->setText(QStringLiteral("http://"));
        dialog.Child<QPushButton>("btnAssocURL")->click();
        // The list keeps growing through the test, so a size still at 2 means that this click
        // opened nothing. The same reading applies to the last check below.
        QCOMPARE(TUserSeams::Opened().size(), 2);
        QCOMPARE(TUserSeams::Asked().size(), 1);
        // An e-mail field with a header added is refused.
        dialog.Child<QLineEdit>("txtAssociatedEMAIL")->setText(QStringLiteral("ann@example.org?bcc=eve@x.org"));
        dialog.Child<QPushButton>("btnAssocEMAIL")->click();
        QCOMPARE(TUserSeams::Opened().size(), 2);
    }

    void cancelAsksBeforeTypedChangesGo()
    {
        TTestItemDialog dialog;
        dialog.SetCommonFields(Filled());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Nothing typed: Cancel closes without a question.
        dialog.reject();
        QVERIFY(TUserSeams::Asked().isEmpty());
        QVERIFY(!dialog.isVisible());

        dialog.show();
        // After the text was set the cursor stands at its end, so the keys are added to "sum" and
        // give "sum more".
        QTest::keyClicks(dialog.Child<QLineEdit>("txtSummary"), QStringLiteral(" more"));
        QVERIFY(dialog.Edited());
        // The answer must be queued before reject(), which asks and acts on the reply before it
        // returns.
        TUserSeams::QueueYesNo(mrNo);
        dialog.reject();
        QVERIFY(dialog.isVisible()); // kept, with what was typed
        QCOMPARE(dialog.CommonFields().Summary, QStringLiteral("sum more"));
        // "No" is the default, so a stray Enter at the question keeps the user's text.
        QCOMPARE(TUserSeams::Asked().last().Default, QStringLiteral("No"));
        TUserSeams::QueueYesNo(mrYes);
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }

    // Each row gives the user's answer, the title the file must hold afterwards and the outcome to
    // be returned. The outcome travels as an int to suit its column. Closing the question counts
    // as No: in doubt, the other user's change stays.
    void aConflictBecomesAQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("outcome");
        QTest::newRow("keep theirs") << mrNo << "Theirs" << int(TItemWriteOutcome::KeptTheirs);
        QTest::newRow("question closed keeps theirs") << mrCancel << "Theirs" << int(TItemWriteOutcome::KeptTheirs);
        QTest::newRow("overwrite") << mrYes << "Mine" << int(TItemWriteOutcome::Written);
    }
    void aConflictBecomesAQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QFETCH(int, outcome);
        const QString doc = FFolder->Path(QStringLiteral("two.Orlimo"));
        WriteFileBytes(doc, "[Content]\r\nCount=1\r\n1={A}\r\n[{A}]\r\nTitle=Old\r\nType=Note\r\n");
        TItemWrite write;
        // Taken before the other write, this is the item as the user opened it. Taken after the
        // block below, it would already contain "Theirs" and there would be no conflict to ask
        // about.
        write.Expected = SnapshotOfSection(doc, QStringLiteral("{A}"));
        {
            // Plays a second user who saves first. The block ends the life of this object before
            // the item is written, so two open copies of the file do not overlap.
            TBigIniFile other(doc);
            other.WriteString(QStringLiteral("{A}"), Doc::Title, QStringLiteral("Theirs"));
            other.WriteString(QStringLiteral("{A}"), Doc::ModifiedBy, QStringLiteral("carol"));
            other.UpdateFile();
        }
        write.Section = TItemSection(QStringLiteral("{A}"));
        write.Section.Set(Doc::Title, QStringLiteral("Mine"));
        write.Section.Set(Doc::Type, QStringLiteral("Note"));
        TUserSeams::QueueYesNo(answer);
        QCOMPARE(int(WriteItemAsking(doc, write, QStringLiteral("bob"), QDateTime::currentDateTime())), outcome);
        // One question settles the matter: after Yes the item is written without asking again.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        // The name comes from the ModifiedBy stored by the other write, not from "bob", who is
        // writing now.
        QVERIFY(TUserSeams::Asked().first().Text.contains(QStringLiteral("changed by carol since you opened it")));
        QCOMPARE(TUserSeams::Asked().first().Default, QStringLiteral("No"));
        TBigIniFile ini(doc);
        // Read from the file anew, so this checks what is stored and not merely the outcome
        // returned. With No it is "Theirs", with Yes "Mine".
        QCOMPARE(ini.ReadString(QStringLiteral("{A}"), Doc::Title, QString()), stored);
    }

    void aFailedWriteIsReportedAndChangesNothing()
    {
        const QString text = FFolder->Path(QStringLiteral("notes.txt"));
        // An existing file that is not a document. The write must fail without turning it into
        // one, hence the byte comparison at the end.
        WriteFileBytes(text, "plain text\n");
        TItemWrite write;
        write.Section = TItemSection(QStringLiteral("{A}"));
        write.Section.Set(Doc::Title, QStringLiteral("x"));
        QCOMPARE(WriteItemAsking(text, write, QStringLiteral("bob"), QDateTime::currentDateTime()),
                 TItemWriteOutcome::Failed);
        // The one record is the report of the failure, made before WriteItemAsking returns.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(ReadFileBytes(text), QByteArray("plain text\n"));
    }

    // Follows an item through its two steps, first the file and then the window: WriteItemAsking
    // stores the section and fills in the stamps, and PlaceItemRow takes the row and those stamps
    // into the open window without loading the document again. It is done once for an added item
    // and once for an edited one.
    void theWindowPlacesTheWrittenRow()
    {
        const QString doc = FFolder->Path(QStringLiteral("place.Orlimo"));
        WriteFileBytes(doc, "[Content]\r\nCount=1\r\n1={A}\r\n[{A}]\r\nTitle=Alpha meeting\r\nType=Note\r\n"
                            "Complete=1\r\n");
        auto *editor = new TfrmEditor;
        QVERIFY(editor->LoadDocument(doc));
        // An added item: written, then its row at the end, selected.
        TItemRowFields f;
        f.Caption = QStringLiteral("Note");
        f.Picture = picNote;
        f.Title = QStringLiteral("Beta meeting");
        f.Priority = QStringLiteral("Medium");
        f.ID = QStringLiteral("{B}");
        TItemWrite add;
        add.Section = TItemSection(f.ID);
        add.Section.Set(Doc::Title, f.Title);
        add.Section.Set(Doc::Type, f.Caption);
        // Asks for the new ID to be entered in the [Content] list as well; the check of that list
        // at the end depends on it.
        add.AddToContent = true;
        TListRow row = ItemRow(f);
        // Points to a local row, which must live until the write has returned. The same row is
        // then handed to the window.
        add.Row = &row;
        TStampChange stamps;
        QCOMPARE(WriteItemAsking(doc, add, QStringLiteral("bob"), QDateTime::currentDateTime(), &stamps),
                 TItemWriteOutcome::Written);
        editor->PlaceItemRow(row, true, stamps);
        TContentsModel *contents = editor->ContentsModel();
        QCOMPARE(contents->rowCount(), 2);
        QCOMPARE(contents->Row(1).Cells[rcTitle], QStringLiteral("Beta meeting"));
        auto *list = editor->findChild<QTreeView *>(QStringLiteral("lvContents"));
        QCOMPARE(list->currentIndex().row(), 1);
        // The window now holds the stamp of the file as it is on disk, so its own write does not
        // look like a change made by somebody else.
        QCOMPARE(editor->FileStamp(), FileStamp(doc));

        // An edit from the results list: both lists show it; the item stays
        // complete through the window's next save.
        editor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"))->setText(QStringLiteral("meeting"));
        editor->txtQuickSearchButtonClick();
        // A copy: the row in the model keeps its old title until PlaceItemRow puts the edited one
        // in its place.
        TListRow edited = contents->Row(0);
        edited.Cells[rcTitle] = QStringLiteral("Alpha meeting, moved");
        TItemWrite edit;
        edit.Section = TItemSection(edited.ID());
        edit.Section.Set(Doc::Title, edited.Cells[rcTitle]);
        edit.Section.Set(Doc::Type, QStringLiteral("Note"));
        // Taken just before the write, so nothing differs from the file and no question comes up.
        edit.Expected = SnapshotOfSection(doc, edited.ID());
        edit.Row = &edited;
        QCOMPARE(WriteItemAsking(doc, edit, QStringLiteral("bob"), QDateTime::currentDateTime(), &stamps),
                 TItemWriteOutcome::Written);
        editor->PlaceItemRow(edited, false, stamps);
        QCOMPARE(contents->Row(0).Cells[rcTitle], QStringLiteral("Alpha meeting, moved"));
        TContentsModel *results = editor->findChild<QTreeView *>(QStringLiteral("lvResults"))->model()
                                      ? static_cast<TContentsModel *>(
                                            editor->findChild<QTreeView *>(QStringLiteral("lvResults"))->model())
                                      : nullptr;
        // The results list may have no model before a search has run. The cast above relies on its
        // model being a TContentsModel.
        QVERIFY(results);
        // Looked up by ID, since the order of the results need not be that of the contents.
        QCOMPARE(results->Row(results->FindRowByID(edited.ID())).Cells[rcTitle], QStringLiteral("Alpha meeting, moved"));
        QVERIFY(editor->SaveDocument(doc));
        TBigIniFile ini(doc);
        // The edit set just the title and the type. The 1 was in the document from the start and
        // has to survive both the item write and the save of the whole window.
        QCOMPARE(ini.ReadString(edited.ID(), Doc::Complete, QString()), QStringLiteral("1"));
        QStringList content;
        ReadNumberedList(ini, Doc::Content, content);
        QCOMPARE(content, QStringList({QStringLiteral("{A}"), QStringLiteral("{B}")}));
        delete editor;
    }

    void historiesGrowAfterCancel()
    {
        // Written before the dialog is made, because the combo boxes take their histories at that
        // point. A later write would leave the list empty.
        WriteConfigList(Shell().ConfigPath, Cfg::SubjectHistory, {QStringLiteral("Work")});
        TTestItemDialog dialog;
        auto *subject = dialog.Child<QComboBox>("cboSubject");
        QCOMPARE(subject->count(), 1); // read when the form is made
        subject->setCurrentText(QStringLiteral("work")); // already there, other case
        dialog.Child<QComboBox>("cboFolder")->setCurrentText(QStringLiteral("Garden"));
        TUserSeams::QueueYesNo(mrYes);
        dialog.reject();
        // "work" matches the stored "Work" when case is ignored, so there is neither a second item
        // nor a change of spelling. "Garden" is new and starts the folder history, although the
        // dialog was cancelled.
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::SubjectHistory), QStringList({QStringLiteral("Work")}));
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::FolderHistory), QStringList({QStringLiteral("Garden")}));
    }
};

// The widgets need the QApplication that this macro creates. The class with Q_OBJECT is declared
// in a .cpp file, so its moc output has to be included at the end.
QTEST_MAIN(tst_ItemDialog)
#include "tst_ItemDialog.moc"
