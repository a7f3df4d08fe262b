// Ideas through the editor window: add with a project chosen, the history
// lists of the More page, editing a completed idea whose project is gone,
// clearing the project, Cancel after typing, and another writer's change.
#include "common/uChoiceLists.h"
#include "document/uClock.h"
#include "config/uConfig.h"
#include "editor/uContentsModel.h"
#include "items/uDLGIdea.h"
#include "document/uDocumentLayout.h"
#include "uGuiTestHelpers.h"
#include "items/uMarkupEditor.h"
#include "items/uScrapList.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Drives the idea dialog through the editor window's own commands and then checks three places:
// the window's rows, the stored document and the history lists. Each test installs a DialogHook,
// which fills in or reads the dialog and returns true to store or false to cancel, and only then
// triggers the command. Values read inside the dialog go out through captured locals and are
// compared after the command returns. Answers to questions are queued ahead of the step that asks
// them.
const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));

// Two projects (one trashed), a completed idea of the trashed one, a note.
QByteArray Document()
{
    // The order under Content fixes the row numbers used below: {P1} is row 0, {N} 1, {P2} 2 and
    // {I} 3. {P3} is listed under Trash alone but keeps its section, so the Project link of {I}
    // names an item that exists but is not in the contents.
    return "[Content]\r\nCount=4\r\n1={P1}\r\n2={N}\r\n3={P2}\r\n4={I}\r\n"
           "[Trash]\r\nCount=1\r\n1={P3}\r\n"
           "[{P1}]\r\nType=Project\r\nTitle=Zeta launch\r\n"
           "[{N}]\r\nType=Note\r\nTitle=Plain note\r\n"
           "[{P2}]\r\nType=Project\r\nTitle=Alpha site\r\n"
           "[{P3}]\r\nType=Project\r\nTitle=Old project\r\n"
           "[{I}]\r\nType=Idea\r\nTitle=Solar roof\r\nAuthor=ann\r\nGoal=less bills\r\nComplete=1\r\n"
           "Project={P3}\r\nAssignment=Bob\r\nForeColor=clBlue\r\nBackColor=clWindow\r\n"
           "ScrapCount=1\r\nScrapTitle0=t\r\nScrapAuthor0=ann\r\nScrapSubject0=s\r\nScrapScrap0=panels\r\n"
           "ContentCount=1\r\nContentLine0=the roof faces south\r\n";
}

QStringList Titles(const QComboBox *box)
{
    QStringList titles;
    for (int i = 0; i < box->count(); ++i)
        titles << box->itemText(i);
    return titles;
}

} // namespace

class tst_IdeaEditor : public TEditorWindowTest
{
    Q_OBJECT

    QComboBox *Combo(TfrmDLGIdea &dialog, const char *name)
    {
        // The name must be the object name of a QComboBox inside the dialog; for anything else
        // findChild gives null, and the callers use the result unchecked.
        return dialog.findChild<QComboBox *>(QLatin1String(name));
    }

private slots:
    // Every test starts from this same document, so row numbers and stored values don't depend on
    // the tests before it. A failed QVERIFY here makes Qt Test skip the test function.
    void init() { QVERIFY(OpenEditor(QStringLiteral("ideas.Orlimo"), Document(), When)); }
    void cleanup() { CloseEditor(); }

    void addWithAProject()
    {
        QCOMPARE(FEditor->Action(QStringLiteral("actContentAddIdea"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+6")));
        QString proposed;
        QStringList offered;
        // The title and the project list are read before anything is typed, so they show what the
        // dialog proposes by itself.
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            proposed = dialog.Record().Title;
            offered = Titles(Combo(dialog, "cboDisplayNote"));
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Wind turbine"));
            Combo(dialog, "txtAssignment")->setCurrentText(QStringLiteral("Carol"));
            Combo(dialog, "txtPlatform")->setCurrentText(QStringLiteral("Roof"));
            // Typing narrows the projects; the one left is the choice.
            dialog.findChild<QLineEdit *>(QStringLiteral("txtProjectFilter"))->setText(QStringLiteral("alp"));
            dialog.Markup()->SetLines({QStringLiteral("<I>tall</I>")});
            return true;
        };
        TriggerCommand(FEditor, "actContentAddIdea");
        QCOMPARE(proposed, QStringLiteral("Idea - ") + DateTimeToText(When));
        // Projects in document order; trashed ones and other kinds left out.
        QCOMPARE(offered, QStringList({QStringLiteral("Zeta launch"), QStringLiteral("Alpha site")}));

        // The document lists four items, rows 0 to 3, so the added idea is row 4.
        const TListRow &row = FEditor->ContentsModel()->Row(4);
        QCOMPARE(row.Caption, QStringLiteral("Idea"));
        QCOMPARE(row.ImageIndex, picIdea);
        QCOMPARE(row.Cells[rcPriority], QStringLiteral("N/A"));
        QVERIFY(!row.Checked);
        QCOMPARE(row.Content(), QStringLiteral("<I>tall</I>"));
        // "alp" fits Alpha site but not Zeta launch, so the filter alone, with no pick from the
        // list, must have chosen {P2}.
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("Project")), QStringLiteral("{P2}"));
        QCOMPARE(StoredValue(FDoc, row.ID(), QStringLiteral("Assignment")), QStringLiteral("Carol"));
        QCOMPARE(StoredValue(FDoc, row.ID(), Doc::Complete), QStringLiteral("0"));

        // What was typed is offered in the next idea; the same text in
        // another case is not added again.
        QStringList assignments;
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            // Read before the text is changed, so a Carol found here comes from the history and
            // not from this dialog's own input.
            assignments = Titles(Combo(dialog, "txtAssignment"));
            Combo(dialog, "txtAssignment")->setCurrentText(QStringLiteral("CAROL"));
            return false;
        };
        TriggerCommand(FEditor, "actContentAddIdea");
        QVERIFY(assignments.contains(QStringLiteral("Carol")));
        // The filter ignores case, so Carol and CAROL side by side would count as 2.
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::UserHistory).filter(QStringLiteral("carol"), Qt::CaseInsensitive).size(), 1);
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::PlatformHistory), QStringList({QStringLiteral("Roof")}));
    }

    // A completed idea whose project was trashed, edited from the results
    // list: still complete, still linked.
    void editKeepsCompleteAndAMissingProject()
    {
        FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"))->setText(QStringLiteral("solar"));
        FEditor->txtQuickSearchButtonClick();
        auto *results = FEditor->findChild<QTreeView *>(QStringLiteral("lvResults"));
        SelectListRows(results, {0});
        // These start with values that differ from the expected ones, so the checks below fail if
        // the dialog never opens.
        bool ticked = false;
        QString project, goal;
        int thoughts = 0;
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            ticked = dialog.findChild<QCheckBox *>(QStringLiteral("chkComplete"))->isChecked();
            project = Combo(dialog, "cboDisplayNote")->currentText();
            goal = dialog.findChild<QLineEdit *>(QStringLiteral("txtGoal"))->text();
            thoughts = dialog.Thoughts()->Count();
            // The title is the one field changed; the link, tick, colour and scrap checked below
            // must come through the edit untouched.
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Solar roof v2"));
            return true;
        };
        TriggerCommand(FEditor, "actContentEdit");
        QVERIFY(ticked);
        QCOMPARE(project, QStringLiteral("(project not found)"));
        QCOMPARE(goal, QStringLiteral("less bills"));
        QCOMPARE(thoughts, 1);
        // The combo showed placeholder text instead of a title, yet the stored id must still be
        // {P3}, not empty or that text.
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), QStringLiteral("Project")), QStringLiteral("{P3}"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), Doc::Complete), QStringLiteral("1"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), Doc::ForeColor), QStringLiteral("clBlue"));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), QStringLiteral("ScrapScrap0")), QStringLiteral("panels"));
        const TListRow &row = FEditor->ContentsModel()->Row(3);
        QCOMPARE(row.Cells[rcTitle], QStringLiteral("Solar roof v2"));
        QVERIFY(row.Checked);
        // The edit has to reach both lists: row 3 of the contents and row 0 of the results. The
        // cast relies on the view holding a TContentsModel directly, with no proxy model between.
        QCOMPARE(static_cast<TContentsModel *>(results->model())->Row(0).Cells[rcTitle], QStringLiteral("Solar roof v2"));
    }

    void dotsClearTheProject()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {3});
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            dialog.findChild<QToolButton *>(QStringLiteral("btnClearProject"))->click();
            // The check doubles as the dialog's answer: if a project were still chosen, the hook
            // would cancel, {P3} would stay in the file and the comparison below would fail.
            return dialog.Projects()->ChosenID().isEmpty();
        };
        TriggerCommand(FEditor, "actContentEditIdea");
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), QStringLiteral("Project")), QString());
    }

    void cancelAfterTypingAsksFirst()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {3});
        const QByteArray before = ReadFileBytes(FDoc);
        bool stayedOpen = false;
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            // isVisible() can tell a refused close from a completed one only if the dialog was
            // visible beforehand.
            dialog.show();
            dialog.findChild<QCheckBox *>(QStringLiteral("chkComplete"))->click();
            // The answer must be waiting before reject() asks. No keeps the dialog open, and the
            // Yes queued next lets the second reject() close it.
            TUserSeams::QueueYesNo(mrNo);
            dialog.reject();
            stayedOpen = dialog.isVisible();
            TUserSeams::QueueYesNo(mrYes);
            dialog.reject();
            return false;
        };
        const qsizetype asked = TUserSeams::Asked().size();
        TriggerCommand(FEditor, "actContentEditIdea");
        QVERIFY(stayedOpen);
        // Exactly two more questions, one for each reject(); returning false from the hook
        // afterwards must not add a third.
        QCOMPARE(TUserSeams::Asked().size(), asked + 2);
        QCOMPARE(ReadFileBytes(FDoc), before);
    }

    void anotherWritersChangeIsReported()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {3});
        DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("txtGoal"))->setText(QStringLiteral("mine"));
            // Written while the dialog is open, after it has loaded the idea and before OK, so the
            // stored goal changes underneath the edit.
            TBigIniFile other(FDoc);
            other.WriteString(QStringLiteral("{I}"), QStringLiteral("Goal"), QStringLiteral("theirs"));
            // This name is what the question's text is expected to quote.
            other.WriteString(QStringLiteral("{I}"), Doc::ModifiedBy, QStringLiteral("carol"));
            other.UpdateFile();
            return true;
        };
        TUserSeams::QueueYesNo(mrYes); // store mine over theirs
        TriggerCommand(FEditor, "actContentEditIdea");
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("changed by carol")));
        QCOMPARE(StoredValue(FDoc, QStringLiteral("{I}"), QStringLiteral("Goal")), QStringLiteral("mine"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_IdeaEditor)
#include "tst_IdeaEditor.moc"
