// Notes through the editor window: add, edit from the results list, Cancel,
// and another writer's change met at OK.
#include "document/uClock.h"
#include "editor/uContentsModel.h"
#include "items/uDLGNote.h"
#include "document/uDocumentLayout.h"
#include "uGuiTestHelpers.h"
#include "items/uMarkupEditor.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include "views/uItemCommands.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The moment handed to OpenEditor for each test. Expected texts such as the proposed title and
// CreatedDate are built from it, so they don't depend on when the test runs.
const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));

// One item, {A}, whose values the tests rely on: Complete=1 and StateIndex=3 show what an edit
// keeps and clears, ForeColor=clRed must survive it, and Title stands before Type so that a change
// of key order shows. It has no AssociatedURL key.
QByteArray Document()
{
    return "[Content]\r\nCount=1\r\n1={A}\r\n[{A}]\r\nTitle=Meeting notes\r\nType=Note\r\nAuthor=ann\r\n"
           "CreatedBy=ann\r\nCreatedDate=01/01/2026\r\nTags=WORK\r\nComplete=1\r\nStateIndex=3\r\n"
           "ForeColor=clRed\r\nBackColor=clWindow\r\nContentCount=1\r\nContentLine0=old body\r\n";
}

// Gives the key names in the order they stand in the file, which the callers compare by position.
// It opens the document through a TBigIniFile of its own, so the answer comes from the file and
// not from the editor's lists.
QStringList SectionKeys(const QString &path, const QString &id)
{
    TBigIniFile ini(path);
    QStringList keys;
    ini.ReadSection(id, keys);
    return keys;
}

} // namespace

// Each test installs a DialogHook that plays the user while the note dialog is up, triggers a
// command, and then compares the editor's rows with the stored document. The hook's result stands
// for the button: true is OK, false is Cancel. FEditor and FDoc come from the base class.
class tst_NoteEditor : public TEditorWindowTest
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so every case starts
    // from the same one-note document. If it fails, that case is not run.
    void init() { QVERIFY(OpenEditor(QStringLiteral("notes.Orlimo"), Document(), When)); }
    void cleanup() { CloseEditor(); }

    void addNote()
    {
        QString proposedTitle, proposedAuthor;
        // The proposed values have to be read before the hook types over them. The hook captures
        // locals by reference, so it must not run after the test function has returned.
        DialogHook<TfrmDLGNote>() = [&](TfrmDLGNote &dialog) {
            proposedTitle = dialog.Record().Title;
            proposedAuthor = dialog.Record().Author;
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Groceries"));
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTags"))->setText(QStringLiteral("home, Work"));
            dialog.Markup()->SetLines({QStringLiteral("<B>milk</B>"), QStringLiteral("bread")});
            return true;
        };
        // The hook has run and the note is stored by the time this returns, so the checks can
        // follow at once.
        TriggerCommand(FEditor, "actContentAddNote");
        QCOMPARE(proposedTitle, QStringLiteral("Note - ") + DateTimeToText(When));
        QCOMPARE(proposedAuthor, QStringLiteral("Dee Fault"));

        TContentsModel *contents = FEditor->ContentsModel();
        // The document's own note plus the new one, which is appended as row 1.
        QCOMPARE(contents->rowCount(), 2);
        const TListRow &row = contents->Row(1);
        QCOMPARE(row.Caption, QStringLiteral("Note"));
        QCOMPARE(row.Cells[rcTitle], QStringLiteral("Groceries"));
        QCOMPARE(row.Cells[rcPriority], QStringLiteral("Medium"));
        // Tags are normalised on the way in: "home, Work" was typed.
        QCOMPARE(row.Cells[rcTags], QStringLiteral("HOME, WORK"));
        QCOMPARE(row.Cells[rcFolder], QStringLiteral("Default")); // left empty
        QCOMPARE(row.Content(), QStringLiteral("<B>milk</B>\nbread"));

        const QStringList keys = SectionKeys(FDoc, row.ID());
        // A new note's section starts with Title, then Type. A saved edit puts Type first, as
        // editFromTheResultsList checks.
        QCOMPARE(keys.mid(0, 4), QStringList({"Title", "Type", "Subject", "Author"}));
        QVERIFY(keys.contains(QStringLiteral("ScrapCount")));
        TBigIniFile ini(FDoc);
        QCOMPARE(ini.ReadString(row.ID(), Doc::CreatedDate, QString()), DateToText(When.date()));
        QCOMPARE(ini.ReadString(row.ID(), Doc::Folder, QString()), QStringLiteral("Default"));
        // The default "x" tells a missing key from an empty one: the key must have been written,
        // with nothing in it.
        QCOMPARE(ini.ReadString(row.ID(), QStringLiteral("AssociatedURL"), QStringLiteral("x")), QString(""));
        QStringList content;
        // The section alone is not enough. The new id must also be listed in "Content", after {A}.
        ReadNumberedList(ini, Doc::Content, content);
        QCOMPARE(content, QStringList({QStringLiteral("{A}"), row.ID()}));
    }

    void cancelWritesNothing()
    {
        // Whole file bytes are compared, so even a rewrite that leaves the values equal but
        // changes order or spacing would fail.
        const QByteArray before = ReadFileBytes(FDoc);
        DialogHook<TfrmDLGNote>() = [](TfrmDLGNote &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Never"));
            return false;
        };
        TriggerCommand(FEditor, "actContentAddNote");
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 1);
        QCOMPARE(ReadFileBytes(FDoc), before);
    }

    void editFromTheResultsList()
    {
        // The search fills the second list, so the edit starts from a row of lvResults instead of
        // lvContents.
        FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"))->setText(QStringLiteral("meeting"));
        FEditor->txtQuickSearchButtonClick();
        auto *results = FEditor->findChild<QTreeView *>(QStringLiteral("lvResults"));
        SelectListRows(results, {0});
        TNoteRecord shown;
        DialogHook<TfrmDLGNote>() = [&](TfrmDLGNote &dialog) {
            // A copy taken before the title is typed over, so it holds what the dialog opened
            // with.
            shown = dialog.Record();
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Meeting minutes"));
            return true;
        };
        TriggerCommand(FEditor, "actContentEdit");
        // Filled from the file, the colours from the row, stamped now.
        QCOMPARE(shown.Lines, QStringList({QStringLiteral("old body")}));
        QCOMPARE(shown.ForeColor, QStringLiteral("clRed"));
        QCOMPARE(shown.CreatedDate, QStringLiteral("01/01/2026"));
        // Already set while the dialog is open, before OK. The document has no ModifiedBy for {A}.
        QCOMPARE(shown.ModifiedBy, LoginName());
        QCOMPARE(shown.AssociatedURL, QStringLiteral("http://"));

        // Both lists show it; the flag is cleared, the tick kept.
        const TListRow &row = FEditor->ContentsModel()->Row(0);
        QCOMPARE(row.Cells[rcTitle], QStringLiteral("Meeting minutes"));
        // The results list has a TContentsModel of its own, so the edit has to reach two separate
        // rows.
        QCOMPARE(static_cast<TContentsModel *>(results->model())->Row(0).Cells[rcTitle],
                 QStringLiteral("Meeting minutes"));
        QCOMPARE(row.StateIndex, stateNoFlag);
        QVERIFY(row.Checked);
        const QStringList keys = SectionKeys(FDoc, QStringLiteral("{A}"));
        // The seeded section had Title before Type. After the edit Type comes first, so saving
        // also sets the order of the keys.
        QCOMPARE(keys.mid(0, 3), QStringList({"Type", "Title", "Subject"}));
        TBigIniFile ini(FDoc);
        // Values the user did not touch in the dialog must come through the save unchanged.
        QCOMPARE(ini.ReadString(QStringLiteral("{A}"), Doc::Complete, QString()), QStringLiteral("1"));
        QCOMPARE(ini.ReadString(QStringLiteral("{A}"), Doc::CreatedBy, QString()), QStringLiteral("ann"));
        QCOMPARE(ini.ReadString(QStringLiteral("{A}"), Doc::ForeColor, QString()), QStringLiteral("clRed"));
        QCOMPARE(ini.ReadString(QStringLiteral("{A}"), QStringLiteral("AssociatedURL"), QStringLiteral("x")),
                 QStringLiteral("http://"));
    }

    // Another user changes (or removes) the note while its dialog is open.
    // The question names the note, who and when; No goes back to the dialog
    // with what was typed, and every OK asks again while their change would
    // be replaced.
    void anotherWritersChangeIsAsked_data()
    {
        // In each row "oks" has one entry per expected showing, and "answers" has one per OK,
        // since each OK here meets a change and asks. A No leads to another showing; a Yes or a
        // Cancel ends the edit.
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QList<int>>("changesAt");  // the dialog's showings before which they write
        QTest::addColumn<QList<int>>("answers");    // to the questions, in turn
        QTest::addColumn<QList<bool>>("oks");       // OK or Cancel at each showing
        QTest::addColumn<QString>("stored");        // the title in the file after
        QTest::addColumn<QString>("shown");         // the title the row shows after
        QTest::newRow("changed, replaced") << false << QList<int>{1} << QList<int>{mrYes} << QList<bool>{true}
                                           << "Mine" << "Mine";
        // They write only once, before the first OK. The No does not count as consent, so the
        // second OK asks about the same change again, and Yes then stores "Mine".
        QTest::newRow("changed, No, OK asks again") << false << QList<int>{1} << QList<int>{mrNo, mrYes}
                                                    << QList<bool>{true, true} << "Mine" << "Mine";
        // Three showings: OK and No, OK and No, then Cancel. The file keeps their title, and the
        // row in the window takes it over too.
        QTest::newRow("changed, No, OK, No") << false << QList<int>{1} << QList<int>{mrNo, mrNo}
                                             << QList<bool>{true, true, false} << "Theirs 1" << "Theirs 1";
        QTest::newRow("changed, No, Cancel") << false << QList<int>{1} << QList<int>{mrNo}
                                             << QList<bool>{true, false} << "Theirs 1" << "Theirs 1";
        // They write again during the second showing, so the title ends as "Theirs 2": the number
        // is that of the showing.
        QTest::newRow("changed twice") << false << QList<int>{1, 2} << QList<int>{mrNo, mrNo}
                                       << QList<bool>{true, true, false} << "Theirs 2" << "Theirs 2";
        QTest::newRow("changed twice, replaced") << false << QList<int>{1, 2} << QList<int>{mrNo, mrYes}
                                                 << QList<bool>{true, true} << "Mine" << "Mine";
        QTest::newRow("removed, stored again") << true << QList<int>{1} << QList<int>{mrYes} << QList<bool>{true}
                                               << "Mine" << "Mine";
        QTest::newRow("removed, Cancel") << true << QList<int>{1} << QList<int>{mrNo} << QList<bool>{true, false}
                                         << "<none>" << "Meeting notes";
    }
    void anotherWritersChangeIsAsked()
    {
        QFETCH(bool, removed);
        QFETCH(QList<int>, changesAt);
        QFETCH(QList<int>, answers);
        QFETCH(QList<bool>, oks);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        // A flag set in the window and not saved yet.
        FEditor->ContentsModel()->ChangeRow(0, [](TListRow &row) { row.StateIndex = 5; });
        int showing = 0;
        // The title as each showing begins. The first entry is the stored title; later ones must
        // be "Mine", which is why the loop below starts at 1.
        QStringList typedSeen;
        DialogHook<TfrmDLGNote>() = [&](TfrmDLGNote &dialog) {
            ++showing;
            auto *title = dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"));
            typedSeen << title->text();
            // Typed once only. Typing it again at each showing would hide a dialog that lost the
            // text.
            if (showing == 1)
                title->setText(QStringLiteral("Mine"));
            if (changesAt.contains(showing)) {
                // A second TBigIniFile on the same path plays the other user. UpdateFile must run
                // before the hook returns, so that the change is in the file when OK is handled.
                TBigIniFile other(FDoc);
                if (removed) {
                    other.EraseSection(QStringLiteral("{A}"));
                } else {
                    other.WriteString(QStringLiteral("{A}"), Doc::Title, QStringLiteral("Theirs %1").arg(showing));
                    // The name and date are given as literal text because the question must quote
                    // both.
                    other.WriteString(QStringLiteral("{A}"), Doc::ModifiedBy, QStringLiteral("carol"));
                    other.WriteString(QStringLiteral("{A}"), Doc::ModifiedDate, QStringLiteral("05/04/2026 09:10:11"));
                }
                other.UpdateFile();
            }
            // Past the end of the list value() gives false, so an unexpected extra showing is
            // cancelled instead of looping, and the count below reports it.
            return oks.value(showing - 1);
        };
        // Queued beforehand, since the trigger runs the whole exchange of showings and questions
        // before it returns.
        for (int answer : answers)
            TUserSeams::QueueYesNo(answer);
        // Forgets earlier questions, so the count below covers this edit alone.
        TUserSeams::ClearAsked();
        FEditor->Action(QStringLiteral("actEditNote"))->trigger();

        QCOMPARE(showing, oks.size());
        // Nothing typed was lost between the showings.
        for (int i = 1; i < typedSeen.size(); ++i)
            QCOMPARE(typedSeen[i], QStringLiteral("Mine"));
        QCOMPARE(TUserSeams::Asked().size(), answers.size());
        const QString question = TUserSeams::Asked().first().Text;
        if (removed)
            QCOMPARE(question, QStringLiteral("\"Meeting notes\" was removed from the document since you opened "
                                              "it. Store your version again?"));
        else
            QCOMPARE(question, QStringLiteral("\"Meeting notes\" was changed by carol at 05/04/2026 09:10:11 since "
                                              "you opened it. Replace their version with yours?"));
        // A second question names it the same way.
        QVERIFY(TUserSeams::Asked().last().Text.startsWith(QStringLiteral("\"Meeting notes\" was")));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{A}"), Doc::Title), stored);
        QCOMPARE(FEditor->ContentsModel()->Row(0).Cells[rcTitle], shown);
        // Where the row shows their version it keeps the flag the window had
        // not saved yet.
        if (stored.startsWith(QStringLiteral("Theirs")))
            QCOMPARE(FEditor->ContentsModel()->Row(0).StateIndex, 5);
    }

    // After No the dialog shows what they changed; OK asks again until the
    // user takes their title, and then both changes are written.
    void theirChangeTakenForAField()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        int showing = 0;
        QString panel;
        DialogHook<TfrmDLGNote>() = [&](TfrmDLGNote &dialog) {
            ++showing;
            if (showing == 1) {
                // The two users change different fields: Summary here, Title and Complete there.
                // OK still asks, because storing this version would put the old title back over
                // theirs.
                dialog.findChild<QLineEdit *>(QStringLiteral("txtSummary"))->setText(QStringLiteral("mine"));
                TBigIniFile other(FDoc);
                other.WriteString(QStringLiteral("{A}"), Doc::Title, QStringLiteral("Theirs"));
                other.WriteString(QStringLiteral("{A}"), Doc::Complete, QStringLiteral("0")); // no control shows it
                other.WriteString(QStringLiteral("{A}"), Doc::ModifiedBy, QStringLiteral("carol"));
                other.UpdateFile();
            } else {
                auto *shown = dialog.findChild<QFrame *>(QStringLiteral("pnlTheirChanges"));
                // Cancelling when the panel is missing ends the edit, so the checks below fail in
                // place of a null pointer being used.
                if (!shown)
                    return false;
                QStringList texts;
                for (const QLabel *label : shown->findChildren<QLabel *>())
                    texts << label->text();
                // The separator lets the check below prove that the label with their value comes
                // directly after the field's name.
                panel = texts.join(QLatin1Char('|'));
                // The second showing takes nothing, so its OK asks again. The third takes both
                // fields, leaving nothing of theirs to be replaced, so its OK stores without a
                // question: three showings, two questions.
                if (showing == 3) {
                    shown->findChild<QPushButton *>(QStringLiteral("btnTakeTheirsTitle"))->click();
                    shown->findChild<QPushButton *>(QStringLiteral("btnTakeTheirsComplete"))->click();
                    // The button must put their title into the edit box at once, not just when the
                    // note is stored.
                    if (dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->text() != QLatin1String("Theirs"))
                        return false;
                }
            }
            return true;
        };
        TUserSeams::QueueYesNo(mrNo);
        TUserSeams::QueueYesNo(mrNo);
        TUserSeams::ClearAsked();
        FEditor->Action(QStringLiteral("actEditNote"))->trigger();
        QCOMPARE(showing, 3);
        QCOMPARE(TUserSeams::Asked().size(), 2);
        QVERIFY2(panel.contains(QLatin1String("carol changed these fields")), qPrintable(panel));
        QVERIFY2(panel.contains(QLatin1String("<b>Title</b>|Theirs")), qPrintable(panel));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{A}"), Doc::Title), QStringLiteral("Theirs"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{A}"), Doc::Summary), QStringLiteral("mine"));
        // The row shows what was stored, also what no control showed.
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{A}"), Doc::Complete), QStringLiteral("0"));
        // The document began with Complete=1, so the tick was on until their 0 was taken.
        QVERIFY(!FEditor->ContentsModel()->Row(0).Checked);
        QCOMPARE(FEditor->ContentsModel()->Row(0).Cells[rcTitle], QStringLiteral("Theirs"));
    }

    // Another window moved the note to the trash while its dialog was open:
    // OK asks; No returns to the dialog, Yes stores it and takes it out.
    void editOfANoteTrashedElsewhere()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        int showing = 0;
        DialogHook<TfrmDLGNote>() = [&](TfrmDLGNote &dialog) {
            if (++showing == 1) {
                dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Mine"));
                // Done in the first showing only. The emptied "Content" list that follows makes
                // sure {A} is no longer listed there when OK is handled.
                MoveToTrash(FDoc, {QStringLiteral("{A}")}, true, QStringLiteral("carol"),
                            QDateTime(QDate(2026, 5, 4), QTime(9, 10, 11)));
                TBigIniFile other(FDoc);
                WriteNumberedList(other, Doc::Content, {});
                other.UpdateFile();
            }
            // OK at both showings: the first is answered No and brings the dialog back, the second
            // Yes and stores.
            return true;
        };
        TUserSeams::QueueYesNo(mrNo);
        TUserSeams::QueueYesNo(mrYes);
        TUserSeams::ClearAsked();
        FEditor->Action(QStringLiteral("actEditNote"))->trigger();
        QCOMPARE(showing, 2);
        QCOMPARE(TUserSeams::Asked().first().Text,
                 QStringLiteral("\"Meeting notes\" was moved to the trash by carol at %1. Store your version and "
                                "take it out of the trash?")
                     .arg(DateTimeToText(QDateTime(QDate(2026, 5, 4), QTime(9, 10, 11)))));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{A}"), Doc::Title), QStringLiteral("Mine"));
        // Opened after the edit, so it reads the lists as they were stored.
        TBigIniFile ini(FDoc);
        QStringList content, trash;
        ReadNumberedList(ini, Doc::Content, content);
        ReadNumberedList(ini, Doc::Trash, trash);
        // Storing must restore the note in both places: {A} is listed in "Content" exactly once
        // and is gone from the trash list.
        QCOMPARE(content, QStringList{QStringLiteral("{A}")});
        QVERIFY(trash.isEmpty());
        QCOMPARE(FEditor->ContentsModel()->Row(0).Cells[rcTitle], QStringLiteral("Mine"));
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_NoteEditor)
#include "tst_NoteEditor.moc"
