// What a user does with one item in one sitting, for every kind, on one
// document: add, edit at once, edit from the results list, tick, delete,
// restore, delete, empty the trash, close and reopen. The file is checked
// after every step; Cancel leaves it untouched; another user's write is
// never hidden by the window's own.
#include "editor/uContentsModel.h"
#include "items/uDLGIdea.h"
#include "items/uDLGJournal.h"
#include "items/uDLGList.h"
#include "items/uDLGNote.h"
#include "items/uDLGToDo.h"
#include "dialogs/uDLGTrash.h"
#include "document/uDocumentLayout.h"
#include "document/uFileStamp.h"
#include "uGuiTestHelpers.h"
#include "items/uItemWrite.h"
#include "shell/uMain.h"

#include <QLineEdit>
#include <QWindow>
#include <QToolButton>

#include <memory>

namespace {

using TAct = std::function<bool(QDialog &)>;

// One kind as the window offers it: its add command and its dialog's hook.
struct TKind
{
    const char *Add;
    std::function<void(const TAct &)> Hook;
};

template <class TDialog> TKind KindOf(const char *add)
{
    return {add, [](const TAct &act) {
                if (act)
                    DialogHook<TDialog>() = [act](TDialog &dialog) { return act(dialog); };
                else
                    DialogHook<TDialog>() = nullptr;
            }};
}

TKind Kind(const QString &name)
{
    static const QHash<QString, TKind> kinds{
        {QStringLiteral("note"), KindOf<TfrmDLGNote>("actContentAddNote")},
        {QStringLiteral("task"), KindOf<TfrmDLGToDo>("actContentAddTask")},
        {QStringLiteral("list"), KindOf<TfrmDLGList>("actContentAddList")},
        {QStringLiteral("journal"), KindOf<TfrmDLGJournal>("actContentAddJournalEntry")},
        {QStringLiteral("idea"), KindOf<TfrmDLGIdea>("actContentAddIdea")},
    };
    return kinds.value(name);
}

void AddKinds()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"note", "task", "list", "journal", "idea"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// The dialog as the user leaves it: the title typed, then OK.
TAct Titled(const QString &title)
{
    return [title](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(title);
        return true;
    };
}

const QString Kept = QStringLiteral("{00000000-0000-0000-0000-00000000000A}");

QByteArray Document()
{
    return "[Content]\r\nCount=1\r\n1=" + Kept.toLatin1() + "\r\n[" + Kept.toLatin1()
           + "]\r\nType=Note\r\nTitle=Kept note\r\n";
}

QStringList ListOf(const QString &path, const QString &section)
{
    const TBigIniFile ini(path);
    QStringList list;
    ReadNumberedList(ini, section, list);
    return list;
}

QStringList RowIDs(const TContentsModel *model)
{
    QStringList ids;
    for (const TListRow &row : model->Rows())
        ids << row.ID();
    return ids;
}

QTreeView *List(TfrmEditor *editor, const char *name)
{
    return editor->findChild<QTreeView *>(QLatin1String(name));
}

// Clicks a button of the trash dialog with the rows of these ids selected
// (all rows when ids is empty), answers Yes, and closes the dialog.
void InTrashDialog(const QStringList &ids, const char *button)
{
    WhenModal([ids, button](QWidget *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lvTrash"));
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (ids.contains(list->topLevelItem(i)->text(TfrmDLGTrash::ColGUID)))
                list->topLevelItem(i)->setSelected(true);
        TUserSeams::QueueYesNo(mrYes);
        dialog->findChild<QToolButton *>(QLatin1String(button))->click();
        dialog->findChild<QToolButton *>(QStringLiteral("btnClose"))->click();
    });
}

} // namespace

class tst_ItemChain : public TEditorWindowTest
{
    Q_OBJECT

    // The file after a step: each id once in "Content" or "Trash" and never
    // in both, a section for every listed id, the window's rows the index,
    // and the item where the step left it.
    void CheckFile(const QString &id, const QStringList &content, const QStringList &trash, const QString &title)
    {
        const QStringList fileContent = ListOf(FDoc, Doc::Content);
        const QStringList fileTrash = ListOf(FDoc, Doc::Trash);
        QCOMPARE(fileContent, content);
        QCOMPARE(fileTrash, trash);
        const TBigIniFile ini(FDoc);
        for (const QString &listed : fileContent + fileTrash)
            QVERIFY2(ini.SectionExists(listed), qPrintable(listed));
        if (title.isNull())
            QVERIFY(!ini.SectionExists(id));
        else
            QCOMPARE(ini.ReadString(id, Doc::Title, QString()), title);
        QCOMPARE(RowIDs(FEditor->ContentsModel()), content);
    }

private slots:
    void init() { QVERIFY(OpenEditor(QStringLiteral("chain.Orlimo"), Document())); }
    void cleanup()
    {
        CloseEditor();
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
    }

    void oneSittingWithOneItem_data() { AddKinds(); }
    void oneSittingWithOneItem()
    {
        QFETCH(QString, kind);
        const TKind k = Kind(kind);
        TContentsModel *contents = FEditor->ContentsModel();

        k.Hook(Titled(QStringLiteral("Added")));
        TriggerCommand(FEditor, k.Add);
        QCOMPARE(contents->rowCount(), 2);
        const QString id = contents->Row(1).ID();
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Added"));
        QCOMPARE(FEditor->StatusText(), QStringLiteral("Saved: ") + FDoc);

        // The new row is selected: the edit command takes it at once.
        k.Hook(Titled(QStringLiteral("Edited")));
        TriggerCommand(FEditor, "actContentEdit");
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Edited"));
        QCOMPARE(contents->Row(1).Cells[rcTitle], QStringLiteral("Edited"));
        // Still selected for the next command, also when confirmed with
        // Ctrl+Enter (Ctrl still down as the row is placed).
        QVERIFY(List(FEditor, "lvContents")->selectionModel()->isRowSelected(1, QModelIndex()));
        FEditor->show();
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
        QWindow *window = FEditor->windowHandle();
        k.Hook([window](QDialog &dialog) {
            QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
            return Titled(QStringLiteral("Edited"))(dialog);
        });
        TriggerCommand(FEditor, "actContentEdit");
        QCOMPARE(QGuiApplication::keyboardModifiers(), Qt::ControlModifier);
        QTest::keyRelease(window, Qt::Key_Control);
        QVERIFY(List(FEditor, "lvContents")->selectionModel()->isRowSelected(1, QModelIndex()));

        // From the results list.
        FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"))->setText(QStringLiteral("edited"));
        FEditor->txtQuickSearchButtonClick();
        QVERIFY(FEditor->ResultsShown());
        QCOMPARE(RowIDs(FEditor->ResultsModel()), QStringList{id});
        SelectListRows(List(FEditor, "lvResults"), {0});
        k.Hook(Titled(QStringLiteral("Edited again")));
        TriggerCommand(FEditor, "actContentEdit");
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Edited again"));
        QCOMPARE(FEditor->ResultsModel()->Row(0).Cells[rcTitle], QStringLiteral("Edited again"));

        // Ticked on the results page and edited before any save: the edit
        // keeps the tick, and so does the next one (a journal entry's edit
        // clears its tick, as its editor has no box for it).
        const bool keepsTick = kind != QLatin1String("journal");
        const QString complete = keepsTick ? QStringLiteral("1") : QStringLiteral("0");
        TContentsModel *results = FEditor->ResultsModel();
        QVERIFY(results->setData(results->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(StoredValue(FDoc, id, Doc::Complete), QStringLiteral("0"));
        for (int edit = 0; edit < 2; ++edit) {
            SelectListRows(List(FEditor, "lvResults"), {0});
            TriggerCommand(FEditor, "actContentEdit");
            CheckFile(id, {Kept, id}, {}, QStringLiteral("Edited again"));
            QCOMPARE(StoredValue(FDoc, id, Doc::Complete), complete);
            QCOMPARE(contents->Row(1).Checked, keepsTick);
            QCOMPARE(results->Row(0).Checked, keepsTick);
        }

        // Deleted from the contents list: the stale copy in the results goes too.
        FEditor->actSettingsViewContentsExecute();
        SelectListRows(List(FEditor, "lvContents"), {1});
        TUserSeams::QueueYesNo(mrYes);
        TriggerCommand(FEditor, "actContentDelete");
        CheckFile(id, {Kept}, {id}, QStringLiteral("Edited again"));
        QCOMPARE(results->rowCount(), 0);

        InTrashDialog({id}, "btnUndo");
        TriggerCommand(FEditor, "actContentViewTrash");
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Edited again"));

        SelectListRows(List(FEditor, "lvContents"), {1});
        TUserSeams::QueueYesNo(mrYes);
        TriggerCommand(FEditor, "actContentDelete");
        CheckFile(id, {Kept}, {id}, QStringLiteral("Edited again"));

        InTrashDialog({}, "btnEmpty");
        TriggerCommand(FEditor, "actContentViewTrash");
        CheckFile(id, {Kept}, {}, QString());
        QCOMPARE(StoredValue(FDoc, Kept, Doc::Title), QStringLiteral("Kept note"));

        FEditor->close();
        QTRY_VERIFY(!FEditor);
        FEditor = new TfrmEditor;
        QVERIFY(FEditor->LoadDocument(FDoc));
        CheckFile(id, {Kept}, {}, QString());
    }

    // The same sitting, begun from the tray menu into the open window.
    void oneSittingFromTheTray_data() { AddKinds(); }
    void oneSittingFromTheTray()
    {
        QFETCH(QString, kind);
        const TKind k = Kind(kind);
        static const QHash<QString, void (TfrmMain::*)(const QString &)> trayAdd{
            {QStringLiteral("note"), &TfrmMain::mnuNoteItemClick},
            {QStringLiteral("task"), &TfrmMain::mnuToDoItemClick},
            {QStringLiteral("list"), &TfrmMain::mnuListItemClick},
            {QStringLiteral("journal"), &TfrmMain::mnuJournalItemClick},
            {QStringLiteral("idea"), &TfrmMain::mnuIdeaItemClick},
        };
        TfrmMain tray;
        k.Hook(Titled(QStringLiteral("Added")));
        (tray.*trayAdd.value(kind))(FDoc);
        const QStringList added = ListOf(FDoc, Doc::Content);
        QCOMPARE(added.size(), 2);
        const QString id = added.last();
        if (kind == "idea") {
            // The window is not reloaded after an idea; its check asks, Yes.
            TUserSeams::QueueYesNo(mrYes);
            FEditor->tmrFileTimerTimer();
        }
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Added"));

        // Edited at once in the window: one row, one entry.
        SelectListRows(List(FEditor, "lvContents"), {1});
        k.Hook(Titled(QStringLiteral("Edited")));
        TriggerCommand(FEditor, "actContentEdit");
        CheckFile(id, {Kept, id}, {}, QStringLiteral("Edited"));

        SelectListRows(List(FEditor, "lvContents"), {1});
        TUserSeams::QueueYesNo(mrYes);
        TriggerCommand(FEditor, "actContentDelete");
        CheckFile(id, {Kept}, {id}, QStringLiteral("Edited"));

        InTrashDialog({}, "btnEmpty");
        TriggerCommand(FEditor, "actContentViewTrash");
        CheckFile(id, {Kept}, {}, QString());

        FEditor->close();
        QTRY_VERIFY(!FEditor);
        FEditor = new TfrmEditor;
        QVERIFY(FEditor->LoadDocument(FDoc));
        CheckFile(id, {Kept}, {}, QString());
    }

    void cancelLeavesTheFileAsItWas_data() { AddKinds(); }
    void cancelLeavesTheFileAsItWas()
    {
        QFETCH(QString, kind);
        const TKind k = Kind(kind);
        k.Hook(Titled(QStringLiteral("Written once")));
        TriggerCommand(FEditor, k.Add);
        const QString id = FEditor->ContentsModel()->Row(1).ID();
        const QByteArray bytes = ReadFileBytes(FDoc);
        const TFileStamp stamp = FileStamp(FDoc); // a rewrite gives the file a new id

        // Edit, with nothing changed and with a field changed, then Cancel.
        for (const bool typed : {false, true}) {
            SelectListRows(List(FEditor, "lvContents"), {1});
            k.Hook([typed](QDialog &dialog) {
                if (typed)
                    dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Never"));
                return false;
            });
            TriggerCommand(FEditor, "actContentEdit");
            QCOMPARE(ReadFileBytes(FDoc), bytes);
            QCOMPARE(FileStamp(FDoc), stamp);
            QCOMPARE(FEditor->ContentsModel()->Row(1).Cells[rcTitle], QStringLiteral("Written once"));
        }
        // An add cancelled.
        k.Hook([](QDialog &) { return false; });
        TriggerCommand(FEditor, k.Add);
        QCOMPARE(FileStamp(FDoc), stamp);
        QCOMPARE(RowIDs(FEditor->ContentsModel()), QStringList({Kept, id}));
    }

    // An item another user removed meanwhile is not opened as an empty
    // item (whose OK would store it again): the user is told, nothing is
    // written.
    void removedItemIsNotOpened_data() { AddKinds(); }
    void removedItemIsNotOpened()
    {
        QFETCH(QString, kind);
        const TKind k = Kind(kind);
        k.Hook(Titled(QStringLiteral("Soon gone")));
        TriggerCommand(FEditor, k.Add);
        const QString id = FEditor->ContentsModel()->Row(1).ID();
        {
            TBigIniFile ini(FDoc);
            ini.EraseSection(id);
            ini.UpdateFile();
        }
        const QByteArray bytes = ReadFileBytes(FDoc);
        bool opened = false;
        k.Hook([&opened](QDialog &) { return opened = true; });
        TUserSeams::ClearAsked();
        SelectListRows(List(FEditor, "lvContents"), {1});
        TriggerCommand(FEditor, "actContentEdit");
        QVERIFY(!opened);
        QCOMPARE(ReadFileBytes(FDoc), bytes);
        QVERIFY(!TUserSeams::Asked().isEmpty());
        QCOMPARE(TUserSeams::Asked().first().Text,
                 QStringLiteral("\"Soon gone\" is no longer in the document: another user removed it."));
    }

    // Another user writes the file just before each kind of the window's
    // own writes: the window keeps its old stamp, so its check asks, and the
    // reload shows both.
    void anotherWriterStaysVisible_data()
    {
        QTest::addColumn<QString>("write");
        QTest::newRow("item write") << "add";
        QTest::newRow("save") << "save";
        QTest::newRow("trash") << "delete";
    }
    void anotherWriterStaysVisible()
    {
        QFETCH(QString, write);
        // Alone, the window's own write is no outside change.
        TriggerCommand(FEditor, "actFileSave");
        QCOMPARE(FEditor->FileStamp(), FileStamp(FDoc));

        const QString theirs = QStringLiteral("{00000000-0000-0000-0000-0000000000B0}");
        TItemWrite other;
        other.Section = TItemSection(theirs);
        other.Section.Set(Doc::Type, QStringLiteral("Note"));
        other.Section.Set(Doc::Title, QStringLiteral("Theirs"));
        other.AddToContent = true;
        WriteItem(FDoc, other, QStringLiteral("carol"), QDateTime::currentDateTime());

        if (write == QLatin1String("add")) {
            Kind(QStringLiteral("note")).Hook(Titled(QStringLiteral("Mine")));
            TriggerCommand(FEditor, "actContentAddNote");
        } else if (write == QLatin1String("save")) {
            TriggerCommand(FEditor, "actFileSave");
        } else {
            SelectListRows(List(FEditor, "lvContents"), {0});
            TUserSeams::QueueYesNo(mrYes);
            TriggerCommand(FEditor, "actContentDelete");
        }
        QVERIFY(!(FEditor->FileStamp() == FileStamp(FDoc)));
        TUserSeams::ClearAsked();
        // Not asked over a dialog that is open.
        {
            QDialog dialog(FEditor);
            dialog.setModal(true);
            dialog.show();
            QCOMPARE(QApplication::activeModalWidget(), &dialog);
            FEditor->tmrFileTimerTimer();
            QVERIFY(TUserSeams::Asked().isEmpty());
        }
        TUserSeams::QueueYesNo(mrYes);
        FEditor->tmrFileTimerTimer();
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked().first().Text, QStringLiteral("File has been changed externally, reload?"));
        QVERIFY(RowIDs(FEditor->ContentsModel()).contains(theirs));
        QCOMPARE(FEditor->FileStamp(), FileStamp(FDoc));
    }
};

QTEST_MAIN(tst_ItemChain)
#include "tst_ItemChain.moc"
