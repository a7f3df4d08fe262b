// The trash dialog as a user drives it: opened from the editor window,
// restoring and removing rows, the questions, sorting and the buttons'
// enabling.
#include "storage/uBigIni.h"
#include "editor/uContentsModel.h"
#include "dialogs/uDLGTrash.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "uTrashFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

namespace {

// The lists and buttons are found by object name, so renaming a widget in the dialog breaks these
// tests even when its behaviour stays the same.
QTreeWidget *TrashList(QWidget *dialog)
{
    return dialog->findChild<QTreeWidget *>(QStringLiteral("lvTrash"));
}

// Reads top-level rows only, in the order shown. Items under a group row are not returned; the
// group row itself would add whatever its ID column holds.
QStringList RowIDs(QWidget *dialog)
{
    QStringList ids;
    QTreeWidget *list = TrashList(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        ids << list->topLevelItem(i)->text(TfrmDLGTrash::ColGUID);
    return ids;
}

// Row numbers count top-level rows as currently displayed, so after sorting the same number means
// another item. Clearing first makes the selection exactly the given rows.
void SelectRows(QWidget *dialog, const QList<int> &rows)
{
    QTreeWidget *list = TrashList(dialog);
    list->clearSelection();
    for (int row : rows)
        list->topLevelItem(row)->setSelected(true);
}

QToolButton *Button(QWidget *dialog, const QString &name)
{
    return dialog->findChild<QToolButton *>(name);
}

} // namespace

// Each test works on its own copy of the fixture, because the dialog writes straight into the
// document. In that copy 1 and 2 are the contents, 11 to 15 the trash, and 21 and 22 the tasks of
// "Garden" (11).
class tst_TrashDialog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("trash.Orlimo"), QStringLiteral("Work.Orlimo"));
    }
    void cleanup()
    {
        // An answer still queued means an expected question was not asked, which the test itself
        // might not notice.
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        FFolder.reset();
    }

    void editorSavesFirstAndReloadsRestoredItems()
    {
        QPointer<TfrmEditor> editor = new TfrmEditor;
        // QCOMPARE and QVERIFY return from the test when they fail, so the guard is what deletes
        // the editor then. Through the QPointer the delete is harmless if the editor is already
        // gone.
        auto guard = qScopeGuard([&] { delete editor; });
        QVERIFY(editor->LoadDocument(FDoc));
        QAction *trash = editor->Action(QStringLiteral("actContentViewTrash"));
        QVERIFY(trash->isVisible());
        QCOMPARE(trash->shortcut(), QKeySequence(Qt::Key_F8));
        QVERIFY(editor->findChild<QToolBar *>(QStringLiteral("tbNotesHeader1"))->actions().contains(trash));

        QTreeView *list = editor->findChild<QTreeView *>(QStringLiteral("lvContents"));
        auto select = [list](int row) {
            list->clearSelection();
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        select(0);
        // The answer has to be queued before the trigger, since the question comes up while the
        // command runs.
        TUserSeams::QueueYesNo(mrYes);
        editor->Action(QStringLiteral("actContentDelete"))->trigger(); // "Kept note"
        // With "Kept note" deleted, "Kept task" has moved up to row 0.
        select(0);
        editor->Action(QStringLiteral("actContentCompleteSelected"))->trigger(); // "Kept task", not saved yet

        QString completeSeen;
        QStringList rowsSeen;
        // The callback works on the dialog while the trigger below is still running, so it has to
        // be set up first. It only collects values; a QCOMPARE in here would return from the
        // lambda and not from the test.
        WhenModal([&](QWidget *w) {
            // Read from the file and not from the editor: only a save made before the dialog
            // opened can have put the tick there.
            TBigIniFile ini(FDoc);
            completeSeen = ini.ReadString(ID(2), QStringLiteral("Complete"), QString());
            rowsSeen = RowIDs(w);
            SelectRows(w, {0, 4}); // "Big idea" and "Garden"
            TUserSeams::QueueYesNo(mrYes);
            Button(w, QStringLiteral("btnUndo"))->click();
            Button(w, QStringLiteral("btnClose"))->click();
        });
        // Enabling is refreshed by the timer's slot. Calling it directly spares the wait, and a
        // disabled action would ignore the trigger.
        editor->tmrUpdateTimer();
        QVERIFY(trash->isEnabled());
        trash->trigger();

        QCOMPARE(completeSeen, QStringLiteral("1"));
        // By type; items of one type in the order they were trashed.
        QCOMPARE(rowsSeen, IDs({15, 12, 14, 1, 11, 13}));
        // Content was 1, 2. Deleting "Kept note" left 2, and restoring rows 4 and 0 appended 11
        // and then 15.
        QCOMPARE(ListOf(FDoc, QStringLiteral("Content")), IDs({2, 11, 15})); // bottom row first
        QCOMPARE(ListOf(FDoc, QStringLiteral("Trash")), IDs({12, 14, 1, 13}));
        QStringList titles;
        for (const TListRow &row : editor->ContentsModel()->Rows())
            titles << row.Cells[rcTitle];
        QCOMPARE(titles, QStringList({"Kept task", "Garden", "Big idea"}));
        // The tick made before the dialog opened is still there after the reload.
        QVERIFY(editor->ContentsModel()->Row(0).Checked);
    }

    // The columns after the question give the state expected afterwards: the two lists in the
    // file, the item sections still in it, and the dialog's rows.
    void buttonsAskAndWrite_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QList<int>>("content");
        QTest::addColumn<QList<int>>("trash");
        QTest::addColumn<QList<int>>("sections");
        QTest::addColumn<QList<int>>("rows");

        const QString restore = QStringLiteral("Are you sure, this will restore the entries?");
        // Removing for good names what goes: "Garden" takes its 2 tasks.
        const QString remove = QStringLiteral("Remove 2 items for good? The 2 tasks of \"Garden\" go with it.");
        const QString empty =
            QStringLiteral("Empty the trash: remove all 5 items for good? The 2 tasks of \"Garden\" go with it.");
        // The order in the file. It differs from the order of the rows, so a test can tell an
        // untouched trash list from one that was written back.
        const QList<int> before{11, 12, 13, 14, 15};
        const QList<int> all = AllSections;
        const QList<int> listed{15, 12, 14, 11, 13}; // by type
        // The rows left once 15 and 11 are gone, in display order. The trash list is written in
        // that order too, hence 12, 14, 13 and not 12, 13, 14.
        const QList<int> left{12, 14, 13};
        // Rows 0 ("Big idea", 15) and 3 ("Garden", 11) are selected.
        QTest::newRow("restore, closed") << "btnUndo" << mrCancel << restore << QList<int>{1, 2, 11, 15} << left
                                         << all << left;
        QTest::newRow("restore, no") << "btnUndo" << mrNo << restore << QList<int>{1, 2} << before << all << listed;
        // Closing the question counts as its default answer: the restore above went ahead on
        // mrCancel, while a removal leaves everything as it was.
        QTest::newRow("remove, closed") << "btnDelete" << mrCancel << remove << QList<int>{1, 2} << before << all
                                        << listed;
        // Sections 15 and 11 go, and 21 and 22 go with 11. Item 14 stays in the trash list but is
        // not among the sections, as it has none of its own.
        QTest::newRow("remove, yes") << "btnDelete" << mrYes << remove << QList<int>{1, 2} << left
                                     << QList<int>{1, 2, 12, 13} << left;
        QTest::newRow("empty, closed") << "btnEmpty" << mrCancel << empty << QList<int>{1, 2} << before << all
                                       << listed;
        // Emptying disregards the selection: all five items go although two rows are selected.
        QTest::newRow("empty, yes") << "btnEmpty" << mrYes << empty << QList<int>{1, 2} << QList<int>{}
                                    << QList<int>{1, 2} << QList<int>{};
    }
    void buttonsAskAndWrite()
    {
        QFETCH(QString, button);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QList<int>, content);
        QFETCH(QList<int>, trash);
        QFETCH(QList<int>, sections);
        QFETCH(QList<int>, rows);

        TfrmDLGTrash dialog;
        QVERIFY(dialog.LoadTrash(FDoc));
        // Selected for every button, also for "btnEmpty", whose question must still speak of all 5
        // items.
        SelectRows(&dialog, {0, 3});
        TUserSeams::QueueYesNo(answer);
        Button(&dialog, button)->click();

        // Exactly one question, so no second confirmation and no error message came along with it.
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(TUserSeams::Asked()[0].Text, question);
        // Removing for good has No as its default button; restoring, Yes.
        QCOMPARE(TUserSeams::Asked()[0].Default, button == QLatin1String("btnUndo") ? QString() : QStringLiteral("No"));
        QCOMPARE(ListOf(FDoc, QStringLiteral("Content")), IDs(content));
        QCOMPARE(ListOf(FDoc, QStringLiteral("Trash")), IDs(trash));
        QCOMPARE(SectionsOf(FDoc), sections);
        QCOMPARE(RowIDs(&dialog), IDs(rows));
    }

    void itemsWithoutAListAreOfferedBelowTheTrash()
    {
        {
            // Items 31 and 32 get sections but are entered in neither "Content" nor "Trash". The
            // block closes this ini object before the dialog reads the file.
            TBigIniFile killed(FDoc);
            killed.WriteString(ID(31), QStringLiteral("Type"), QStringLiteral("Task"));
            killed.WriteString(ID(31), QStringLiteral("Title"), QStringLiteral("Orphan task"));
            killed.WriteString(ID(32), QStringLiteral("Type"), QStringLiteral("Note"));
            killed.WriteString(ID(32), QStringLiteral("Title"), QStringLiteral("Orphan note"));
            killed.UpdateFile();
        }
        TfrmDLGTrash dialog;
        QVERIFY(dialog.LoadTrash(FDoc));
        QTreeWidget *list = TrashList(&dialog);
        // The group comes after the five trash rows, so it is the last top-level item.
        QTreeWidgetItem *group = list->topLevelItem(list->topLevelItemCount() - 1);
        QCOMPARE(group->text(0), QStringLiteral("Found without a list"));
        QCOMPARE(group->childCount(), 2);
        QVERIFY(!(group->flags() & Qt::ItemIsSelectable));

        // Restored: into "Content", the trash list as it was.
        list->clearSelection();
        group->child(0)->setSelected(true);
        // The ID is read from the row before the click, because the restored row leaves the group.
        // That way the test does not depend on which orphan comes first.
        const QString restored = group->child(0)->text(TfrmDLGTrash::ColGUID);
        TUserSeams::QueueYesNo(mrYes);
        Button(&dialog, QStringLiteral("btnUndo"))->click();
        QCOMPARE(ListOf(FDoc, QStringLiteral("Content")), QStringList({ID(1), ID(2), restored}));
        // Nothing left the trash, yet its list changed from 11 to 15 in sequence to the display
        // order: a restore writes the list back from the rows.
        QCOMPARE(ListOf(FDoc, QStringLiteral("Trash")), IDs({15, 12, 14, 11, 13})); // the rows' order
        QCOMPARE(group->childCount(), 1);

        // The last one removed for good, named; the group goes with it.
        group->child(0)->setSelected(true);
        const QString title = group->child(0)->text(TfrmDLGTrash::ColTitle);
        const QString removed = group->child(0)->text(TfrmDLGTrash::ColGUID);
        TUserSeams::QueueYesNo(mrYes);
        // Drops the restore question, so that entry 0 below is the removal's.
        TUserSeams::ClearAsked();
        Button(&dialog, QStringLiteral("btnDelete"))->click();
        QCOMPARE(TUserSeams::Asked().value(0).Text, QStringLiteral("Remove \"%1\" for good?").arg(title));
        QVERIFY(!TBigIniFile(FDoc).SectionExists(removed));
        // Only the five trash rows remain. The group row is gone with its last child, so its
        // pointer must not be used from here on.
        QCOMPARE(list->topLevelItemCount(), 5);
        QCOMPARE(ListOf(FDoc, QStringLiteral("Trash")), IDs({15, 12, 14, 11, 13}));
    }

    void removalAfterSortingWritesSortedOrder()
    {
        TfrmDLGTrash dialog;
        QVERIFY(dialog.LoadTrash(FDoc));
        dialog.show();
        // The click below needs the header's real geometry, which is settled once the window is on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QHeaderView *header = TrashList(&dialog)->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(TfrmDLGTrash::ColTitle) + 10, header->height() / 2));
        // "", "Big idea", "Fix roof", "Garden", "untyped memo"
        QCOMPARE(RowIDs(&dialog), IDs({14, 15, 13, 11, 12}));

        // Row 2 of the sorted list is 13, "Fix roof"; before sorting it was 14.
        SelectRows(&dialog, {2});
        TUserSeams::QueueYesNo(mrYes);
        Button(&dialog, QStringLiteral("btnDelete"))->click();
        // The sorted order without 13. Sorting therefore reaches the file with the next change,
        // not merely the display.
        QCOMPARE(ListOf(FDoc, QStringLiteral("Trash")), IDs({14, 15, 11, 12}));
        QCOMPARE(SectionsOf(FDoc), QList<int>({1, 2, 11, 12, 15, 21, 22}));
    }

    void buttonsFollowSelectionAndRows()
    {
        TfrmDLGTrash dialog;
        // Runs the timer's slot by hand and returns the names of the enabled buttons in a fixed
        // order, so one comparison covers all three.
        auto enabled = [&] {
            dialog.tmrUpdateTimer();
            QStringList on;
            for (const char *name : {"btnUndo", "btnDelete", "btnEmpty"})
                if (Button(&dialog, QLatin1String(name))->isEnabled())
                    on << QLatin1String(name);
            return on;
        };
        QVERIFY(dialog.LoadTrash(FDoc));
        QCOMPARE(enabled(), QStringList({"btnEmpty"}));
        SelectRows(&dialog, {1});
        QCOMPARE(enabled(), QStringList({"btnUndo", "btnDelete", "btnEmpty"}));
        // A missing file counts as loaded, with an empty trash. The rows of the previous document
        // must go, and with them the last enabled button.
        QVERIFY(dialog.LoadTrash(FFolder->Path(QStringLiteral("missing.Orlimo"))));
        QCOMPARE(TrashList(&dialog)->topLevelItemCount(), 0);
        QCOMPARE(enabled(), QStringList());
    }

    void vanishedFileIsReportedAndRowsStay()
    {
        TfrmDLGTrash dialog;
        QVERIFY(dialog.LoadTrash(FDoc));
        // Removed only after loading, so the rows show items that can no longer be written back.
        QVERIFY(QFile::remove(FDoc));
        SelectRows(&dialog, {0});
        TUserSeams::QueueYesNo(mrYes);
        Button(&dialog, QStringLiteral("btnUndo"))->click();
        // The last entry is looked at because the restore question was recorded before the
        // message.
        QCOMPARE(TUserSeams::Asked().last().Kind, TAskedQuestion::Message);
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("Work.Orlimo")));
        QCOMPARE(TrashList(&dialog)->topLevelItemCount(), 5);
        // The failed restore must not leave a new, nearly empty document where the old one was.
        QVERIFY(!QFile::exists(FDoc));
    }
};

QTEST_MAIN(tst_TrashDialog)
#include "tst_TrashDialog.moc"
