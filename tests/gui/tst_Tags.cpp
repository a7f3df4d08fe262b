// Tags in the editor window: the tag manager, "Add Tag(s) To...", the tag
// list in the configuration file shared by several windows, and the tag
// editor an item dialog opens.
#include "storage/uBigIni.h"
#include "editor/uContentsModel.h"
#include "dialogs/uDLGTagEdit.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "editor/uRibbon.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

namespace {

// Pads the number to two digits, so ID(1) ends in 01 and ID(12) in 12. Numbers from 0 to 99 keep
// the identifier at its proper length.
QString ID(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(n, 2, 10, QLatin1Char('0'));
}

// Opens the file anew on each call, so it reports what was saved and not what a window holds. The
// default text tells an absent key from an empty one.
QString ReadTags(const QString &path, int item)
{
    TBigIniFile ini(path);
    return ini.ReadString(ID(item), QStringLiteral("Tags"), QStringLiteral("<missing>"));
}

// Reads from the path the shell holds at the time of the call, so it follows a test that changes
// the path.
QStringList ConfigTags()
{
    return ReadConfigList(Shell().ConfigPath, Cfg::TagList);
}

// The tag manager and the tag editor both give their list this object name, so one lookup serves
// the two dialogs.
QListWidget *TagBox(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("lbTags"));
}

void Press(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QToolButton *>(QLatin1String(button));
    QVERIFY2(b, button);
    // The click runs the button's handler before it returns, so answers for the questions it asks
    // must be queued beforehand.
    b->click();
}

void Finish(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>()->button(which)->click();
}

// Replaces the selection with the entries whose text matches exactly, case included. Duplicates
// are all selected, and a text not in the list is passed over without an error.
void SelectEntries(QListWidget *box, const QStringList &texts)
{
    box->clearSelection();
    for (int i = 0; i < box->count(); ++i)
        if (texts.contains(box->item(i)->text()))
            box->item(i)->setSelected(true);
}

// Closes any modal dialog that comes while it lives, and says so.
class TNoDialogGuard
{
public:
    TNoDialogGuard()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // A modal dialog runs its own event loop, which still serves this timer, so the guard
            // can act while the code that opened the dialog is waiting.
            if (QWidget *modal = QApplication::activeModalWidget()) {
                Came = true;
                modal->close();
                // A dialog may refuse to close, as the tag editor does, so reject follows to end
                // its loop and let the test go on.
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            }
        });
        FTimer.start();
    }
    bool Came = false;

private:
    // As a member the timer dies with the guard, so its handler cannot run with a guard that no
    // longer exists.
    QTimer FTimer;
};

} // namespace

class tst_Tags : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    // A window that a test closes may be destroyed on its own; its pointer here then turns null,
    // and deleting it in cleanup does nothing.
    QList<QPointer<TfrmEditor>> FEditors;
    QString FDoc;

    TfrmEditor *Open(const QString &document)
    {
        auto *editor = new TfrmEditor;
        // Recorded before loading, so that cleanup also removes a window whose document could not
        // be loaded.
        FEditors.append(editor);
        // An empty name gives a window without a document. A failed load gives null, which the
        // tests check before they go on.
        if (!document.isEmpty() && !editor->LoadDocument(document))
            return nullptr;
        return editor;
    }
    static void Trigger(TfrmEditor *editor, const char *name) { TriggerCommand(editor, name); }
    // Works on the list now in view, so the row numbers refer to the results or to the contents
    // depending on the page shown.
    static void SelectRows(TfrmEditor *editor, const QList<int> &rows) { SelectListRows(editor->CurrentList(), rows); }
    static void ShowNode(TfrmEditor *editor, const QString &root, const QString &child)
    {
        ClickTreeNode(editor, TreeNode(editor, root, child));
    }
    static QStringList TagNodes(TfrmEditor *editor) { return TreeChildren(editor, QStringLiteral("By Tag")); }

private slots:
    void init()
    {
        // A new folder for every data row, made first because the document is copied into it.
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Work.Orlimo"));
        // Tags WORK,HOME / HOMEWORK / - / WORK / -; the user knows ALPHA.
        WriteConfigList(Shell().ConfigPath, Cfg::TagList, {QStringLiteral("ALPHA")});
    }
    void cleanup()
    {
        // An answer still queued means that an expected question was never asked, so the test
        // fails here even if its own checks passed.
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        // The windows go before the folder that holds their document and configuration.
        for (const QPointer<TfrmEditor> &editor : std::as_const(FEditors))
            delete editor;
        FEditors.clear();
        FFolder.reset();
    }

    void tagCommandsAreOffered()
    {
        TfrmEditor *editor = Open(FDoc);
        QVERIFY(editor);
        auto menuTexts = [editor](const char *menu) {
            QStringList texts;
            // Hidden actions are left out, so the checks below also prove that the commands can be
            // seen.
            for (QAction *a : editor->findChild<QMenu *>(QLatin1String(menu))->actions())
                if (a->isVisible())
                    texts << a->text();
            return texts;
        };
        QVERIFY(menuTexts("mnuContent").contains(QStringLiteral("Add To...")));
        // The text after the tab character is the shortcut shown in the menu, and it is part of
        // the action's text.
        QVERIFY(menuTexts("mnuTools").contains(QStringLiteral("Tag Manager\tF3")));
        // Looks for the window's own action object, not for a button with the same caption.
        QVERIFY(editor->findChild<QToolBar *>(QStringLiteral("tbNotesHeader1"))
                    ->actions()
                    .contains(editor->Action(QStringLiteral("actTagsAddTo"))));
        for (const QString &tab : {QStringLiteral("General"), QStringLiteral("Tools")}) {
            const QStringList buttons = RibbonTabButtons(editor, tab);
            QVERIFY2(buttons.contains(QStringLiteral("Tag Manager")), qPrintable(tab));
            QVERIFY2(buttons.contains(QStringLiteral("Add Tag(s) To...")), qPrintable(tab));
        }
    }

    void managerEditsTheTagList_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("input");  // queued for the input box; null: none asked
        QTest::addColumn<int>("yesNo");      // queued for the question; 0: none asked
        QTest::addColumn<QStringList>("expected");
        // ALPHA comes from the configuration file; the others follow in the order in which the
        // document's items first name them.
        const QStringList start{"ALPHA", "WORK", "HOME", "HOMEWORK"};
        QTest::newRow("add, upper-cased") << "ToolButton1" << QStringList() << "beta" << 0
                                          << (start + QStringList{"BETA"});
        // The answer is upper-cased before it is looked up, so home finds HOME and the list stays
        // as it was.
        QTest::newRow("add, present in another case") << "ToolButton1" << QStringList() << "home" << 0 << start;
        // The empty literal gives an empty but not null string, so the input box is expected and
        // answered with nothing. The rows that use QString() expect no box at all.
        QTest::newRow("add, empty answer") << "ToolButton1" << QStringList() << "" << 0 << start;
        QTest::newRow("edit the selected entry")
            << "ToolButton2" << QStringList{"HOME"} << "house" << 0 << QStringList{"ALPHA", "WORK", "HOUSE", "HOMEWORK"};
        // Adding refuses a tag already present, but editing does not look for one: HOME becomes a
        // second WORK in its old place.
        QTest::newRow("edit may make a duplicate")
            << "ToolButton2" << QStringList{"HOME"} << "work" << 0 << QStringList{"ALPHA", "WORK", "WORK", "HOMEWORK"};
        // Without a selected entry the button asks nothing and the list stays the same.
        QTest::newRow("edit, nothing selected") << "ToolButton2" << QStringList() << QString() << 0 << start;
        QTest::newRow("delete on Yes") << "ToolButton4" << QStringList{"WORK", "HOMEWORK"} << QString() << mrYes
                                       << QStringList{"ALPHA", "HOME"};
        // Here just a No stops the deletion; closing the question counts as consent. The tag
        // editor further down is stricter.
        QTest::newRow("delete goes on when closed")
            << "ToolButton4" << QStringList{"WORK", "HOMEWORK"} << QString() << mrCancel << QStringList{"ALPHA", "HOME"};
        QTest::newRow("delete stops on No") << "ToolButton4" << QStringList{"WORK"} << QString() << mrNo << start;
    }
    void managerEditsTheTagList()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, selected);
        QFETCH(QString, input);
        QFETCH(int, yesNo);
        QFETCH(QStringList, expected);
        TfrmEditor *editor = Open(FDoc);
        QVERIFY(editor);
        // Queued ahead of the dialog, since the box is answered from the queue while the handler
        // runs.
        if (!input.isNull())
            TUserSeams::QueueInput(input);
        if (yesNo)
            TUserSeams::QueueYesNo(yesNo);
        QStringList shown;
        QString title;
        bool toolbarShown = false;
        // The handler is installed first because the command does not return while the modal
        // dialog is open; the variables above carry what it saw out to the checks.
        WhenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            toolbarShown = dialog->findChild<QWidget *>(QStringLiteral("tbTagManager"))->isVisibleTo(dialog);
            QListWidget *box = TagBox(dialog);
            // Copies the entries before the button is pressed, so that shown holds the list as the
            // dialog opened.
            for (int i = 0; i < box->count(); ++i)
                shown << box->item(i)->text();
            SelectEntries(box, selected);
            Press(dialog, qPrintable(button));
            Finish(dialog, QDialogButtonBox::Ok);
        });
        Trigger(editor, "actTagsManager");

        QCOMPARE(title, QStringLiteral("Tag Manager"));
        // The document's tags were merged in before the dialog showed.
        QCOMPARE(shown, QStringList({"ALPHA", "WORK", "HOME", "HOMEWORK"}));
        QVERIFY(toolbarShown);
        // After OK the file and the window's own list must both hold the result, not just one of
        // them.
        QCOMPARE(ConfigTags(), expected);
        QCOMPARE(editor->TagList(), expected);
        const QList<TAskedQuestion> &asked = TUserSeams::Asked();
        if (!input.isNull()) {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].Title, QStringLiteral("Orlimo"));
            QCOMPARE(asked[0].Text, button == QLatin1String("ToolButton1") ? QStringLiteral("Enter a new tag:")
                                                                           : QStringLiteral("Edit this tag:"));
            QCOMPARE(asked[0].Default, QString());
        } else if (yesNo) {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].Text, QStringLiteral("Are you sure?"));
        } else {
            QVERIFY(asked.isEmpty());
        }
        // The stamp the window remembers still matches the file, so the window will not take its
        // document for one changed elsewhere.
        QCOMPARE(editor->FileStamp(), FileStamp(FDoc));
    }

    void managerCancelChangesNothing()
    {
        TfrmEditor *editor = Open(FDoc);
        QVERIFY(editor);
        // The merge with the document's tags is stored before the dialog opens, so Cancel does not
        // take it back; it drops just the changes made inside the dialog.
        const QStringList merged{"ALPHA", "WORK", "HOME", "HOMEWORK"};
        // Adds BETA and deletes ALPHA before cancelling. Both answers must be used up, which shows
        // that the two changes really took place in the dialog.
        TUserSeams::QueueInput(QStringLiteral("BETA"));
        TUserSeams::QueueYesNo(mrYes);
        WhenModal([](QWidget *dialog) {
            Press(dialog, "ToolButton1");
            SelectEntries(TagBox(dialog), {"ALPHA"});
            Press(dialog, "ToolButton4");
            Finish(dialog, QDialogButtonBox::Cancel);
        });
        Trigger(editor, "actTagsManager");
        QCOMPARE(ConfigTags(), merged);
        QCOMPARE(editor->TagList(), merged);
    }

    void mergeKeepsTheOtherWindowsEdits()
    {
        TfrmEditor *first = Open(FDoc);
        // This window has no document, so a merge has no tags of its own to add and reveals
        // whether its older copy leaks into the file.
        TfrmEditor *second = Open(QString()); // read ALPHA at its start
        QVERIFY(first && second);
        TUserSeams::QueueYesNo(mrYes);
        WhenModal([](QWidget *dialog) {
            SelectEntries(TagBox(dialog), {"ALPHA", "WORK"});
            Press(dialog, "ToolButton4");
            Finish(dialog, QDialogButtonBox::Ok);
        });
        Trigger(first, "actTagsManager");
        // The merged list was ALPHA, WORK, HOME, HOMEWORK; with the first two deleted, the others
        // keep their order.
        QCOMPARE(ConfigTags(), QStringList({"HOME", "HOMEWORK"}));

        // The second window's older copy does not bring ALPHA back, and
        // closing it writes nothing.
        second->MergeDocumentTags();
        // The merge starts from the file and not from the list the window read earlier; otherwise
        // each open window would undo the deletions of another.
        QCOMPARE(second->TagList(), QStringList({"HOME", "HOMEWORK"}));
        second->close();
        QCOMPARE(ConfigTags(), QStringList({"HOME", "HOMEWORK"}));

        // WORK is still on items of the document: the next merge adds it.
        first->MergeDocumentTags();
        // WORK returns at the end, not in its old place, because a merge appends the tags that the
        // file lacks.
        QCOMPARE(ConfigTags(), QStringList({"HOME", "HOMEWORK", "WORK"}));
        // Deleting a tag from the list leaves the items that carry it alone.
        QCOMPARE(ReadTags(FDoc, 1), QStringLiteral("WORK,HOME"));
    }

    void unwritableTagListIsReported()
    {
        TfrmEditor *editor = Open(FDoc); // read ALPHA at its start
        QVERIFY(editor);
        Shell().ConfigPath = FFolder->Path(QStringLiteral("folder.cfg"));
        // A folder stands where the file should be, so writing the list must fail, whatever rights
        // the user running the test has.
        QVERIFY(QDir().mkpath(Shell().ConfigPath));
        editor->MergeDocumentTags();
        // The failure reaches the user as a single message, which the seam records instead of
        // showing it.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked()[0].Kind, TAskedQuestion::Message);
        QVERIFY(TUserSeams::Asked()[0].Text.contains(QStringLiteral("folder.cfg")));
        // The window still works with the merged list although it could not be saved. ALPHA comes
        // from the window's own copy, as the folder cannot supply it.
        QCOMPARE(editor->TagList(), QStringList({"ALPHA", "WORK", "HOME", "HOMEWORK"}));
    }

    void addToOnResultsPage()
    {
        {
            TBigIniFile doc(FDoc);
            // The blank after the comma is deliberate: it shows what happens to a stored text that
            // is not in tidy form.
            doc.WriteString(ID(1), QStringLiteral("Tags"), QStringLiteral("A, B"));
            doc.UpdateFile();
        }
        TfrmEditor *editor = Open(FDoc);
        QVERIFY(editor);
        ShowNode(editor, QStringLiteral("By Folders"), QStringLiteral("Work")); // items 1 and 4
        QVERIFY(editor->ResultsShown());
        SelectRows(editor, {0, 1});
        // Both start as true, the opposite of what is expected, so the test fails if the dialog
        // never comes.
        bool toolbarShown = true, toolbarEnabled = true;
        WhenModal([&](QWidget *dialog) {
            auto *toolbar = dialog->findChild<QWidget *>(QStringLiteral("tbTagManager"));
            toolbarShown = toolbar->isVisibleTo(dialog);
            toolbarEnabled = toolbar->isEnabled();
            QListWidget *box = TagBox(dialog);
            // In this mode the tags are chosen by check boxes, not by selection. B can be ticked
            // because the merge lists it without the blank it has in the document.
            for (const char *tag : {"ALPHA", "B"})
                box->findItems(QLatin1String(tag), Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
            Finish(dialog, QDialogButtonBox::Ok);
        });
        Trigger(editor, "actTagsAddTo");

        QVERIFY(!toolbarShown);
        QVERIFY(!toolbarEnabled);
        // Ticked tags are appended to the text as it stands: "A, B" gains ",ALPHA,B", and the B
        // after the blank does not keep the second one out.
        QCOMPARE(editor->ResultsModel()->Row(0).Cells[rcTags], QStringLiteral("A, B,ALPHA,B"));
        QCOMPARE(editor->ResultsModel()->Row(1).Cells[rcTags], QStringLiteral("WORK,ALPHA,B"));
        // Results rows 0 and 1 are contents rows 0 and 3, so a change made on one page must show
        // on the other and in the file.
        QCOMPARE(editor->ContentsModel()->Row(0).Cells[rcTags], QStringLiteral("A, B,ALPHA,B"));
        QCOMPARE(editor->ContentsModel()->Row(3).Cells[rcTags], QStringLiteral("WORK,ALPHA,B"));
        QCOMPARE(editor->ContentsModel()->Row(1).Cells[rcTags], QStringLiteral("HOMEWORK"));
        QCOMPARE(ReadTags(FDoc, 1), QStringLiteral("A, B,ALPHA,B"));
        QCOMPARE(ReadTags(FDoc, 4), QStringLiteral("WORK,ALPHA,B"));
        QCOMPARE(ReadTags(FDoc, 2), QStringLiteral("HOMEWORK"));
        QCOMPARE(editor->FileStamp(), FileStamp(FDoc));
        // The tree trims the entries and merges equal ones, so B appears once. HOME is gone
        // because item 1, the one item that had it, was given other tags at the start.
        QCOMPARE(TagNodes(editor), QStringList({"A", "B", "ALPHA", "HOMEWORK", "WORK"}));
    }

    void addToOnContentsPage()
    {
        TfrmEditor *editor = Open(FDoc);
        QVERIFY(editor);
        // Keeps the raw bytes, so the later comparison notices any write to the document, not just
        // a change of tags.
        const QByteArray before = [this] {
            QFile f(FDoc);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        {
            // No selected row: no dialog, and the tag list is not merged.
            TNoDialogGuard guard;
            Trigger(editor, "actTagsAddTo");
            QVERIFY(!guard.Came);
        }
        // The command gave up before the merge, so the file still lacks the document's tags.
        QCOMPARE(ConfigTags(), QStringList({"ALPHA"}));

        // Cancelled: no row changes and nothing is saved.
        SelectRows(editor, {1});
        // Ticks a tag first, so that there is a change for Cancel to discard.
        WhenModal([](QWidget *dialog) {
            TagBox(dialog)->item(0)->setCheckState(Qt::Checked);
            Finish(dialog, QDialogButtonBox::Cancel);
        });
        Trigger(editor, "actTagsAddTo");
        QCOMPARE(editor->ContentsModel()->Row(1).Cells[rcTags], QStringLiteral("HOMEWORK"));
        QFile f(FDoc);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void tagEditor_data()
    {
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QStringList>("typed");  // each ended by Enter
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QString>("expected");
        // The tags already there lose their blanks, and new ones keep their case, unlike in the
        // tag manager, which stores them in capitals.
        QTest::newRow("typed tags added as typed") << "A, B" << QStringList{"c", "Dee"} << "ok" << "A,B,c,Dee";
        QTest::newRow("tag present in another case") << "A,B" << QStringList{"a"} << "ok" << "A,B";
        // The text is split at the commas and trimmed: d and e are added, while a is dropped
        // because A is present.
        QTest::newRow("commas typed give several tags") << "A,B" << QStringList{"d, a,e"} << "ok" << "A,B,d,e";
        QTest::newRow("empty and blank entries dropped") << "A,,B" << QStringList{"   "} << "ok" << "A,B";
        // Cancel returns the very text passed in, blanks included, and not a tidied form of it.
        QTest::newRow("cancel keeps the text") << " a ,b" << QStringList{"C"} << "cancel" << " a ,b";
        QTest::newRow("escape keeps the text") << "A" << QStringList{"C"} << "escape" << "A";
    }
    void tagEditor()
    {
        QFETCH(QString, tags);
        QFETCH(QStringList, typed);
        QFETCH(QString, finish);
        QFETCH(QString, expected);
        QWidget owner;
        QString title;
        // The first starts as false and the second as true, because one is set by a single event
        // while the other must hold after every Enter.
        bool closeRefused = false, enterKeptOpen = true;
        WhenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            // Tried before anything is typed. The dialog must stay open, as the rest of the
            // handler goes on using it.
            dialog->close(); // the close box
            closeRefused = dialog->isVisible();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("txtTag"));
            for (const QString &text : typed) {
                QTest::keyClicks(edit, text);
                QTest::keyClick(edit, Qt::Key_Return);
                // Enter must add the tag and clear the field without pressing the dialog's default
                // button; one failure keeps the flag false.
                enterKeptOpen = enterKeptOpen && dialog->isVisible() && edit->text().isEmpty();
            }
            // If Enter did close the dialog there is nothing left to finish, and the flag makes
            // the test fail below.
            if (!dialog->isVisible())
                return;
            if (finish == QLatin1String("escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                Finish(dialog, finish == QLatin1String("ok") ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        // Returns only when the dialog has ended, so the checks after it can rely on what the
        // handler recorded.
        QCOMPARE(EditTags(&owner, tags), expected);
        QCOMPARE(title, QStringLiteral("Tag Editor"));
        QVERIFY(closeRefused);
        QVERIFY(enterKeptOpen);
    }

    void tagEditorEditsAndDeletesEntries()
    {
        QWidget owner;
        QStringList afterCancel;
        WhenModal([&afterCancel](QWidget *dialog) {
            QListWidget *box = TagBox(dialog);
            SelectEntries(box, {"B"});
            TUserSeams::QueueInput(QStringLiteral("x"));
            Press(dialog, "btnLoadTagList");
            // The edited entry is selected by its new text, which works only if the edit has
            // already replaced B in the list.
            SelectEntries(box, {"x", "C"});
            // Unlike in the tag manager, closing the question deletes nothing here, so the
            // selection is still there for the second press.
            TUserSeams::QueueYesNo(mrCancel); // only Yes deletes
            Press(dialog, "btnDelete");
            for (int i = 0; i < box->count(); ++i)
                afterCancel << box->item(i)->text();
            TUserSeams::QueueYesNo(mrYes);
            Press(dialog, "btnDelete");
            Finish(dialog, QDialogButtonBox::Ok);
        });
        // A,B,C becomes A,x,C by the edit, and deleting x and C leaves A.
        QCOMPARE(EditTags(&owner, QStringLiteral("A,B,C")), QStringLiteral("A"));
        QCOMPARE(afterCancel, QStringList({"A", "x", "C"}));
        const TAskedQuestion edit = TUserSeams::Asked().value(0);
        QCOMPARE(edit.Title, QStringLiteral("Tag Editor"));
        QCOMPARE(edit.Text, QStringLiteral("Edit Tag:"));
        // The tag editor offers the present text as the default, whereas the manager's box opens
        // empty.
        QCOMPARE(edit.Default, QStringLiteral("B"));
    }
};

QTEST_MAIN(tst_Tags)
#include "tst_Tags.moc"
