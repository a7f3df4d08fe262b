// The editor window driven as a user drives it: load and save, the tree
// filter and quick search, the item commands on both pages, the outside-
// change question and the recent and favourite menus.
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "document/uClock.h"
#include "storage/uColor.h"
#include "editor/uContentsModel.h"
#include "items/uDLGNote.h"
#include "editor/uDLGStyle.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "document/uSystemInfo.h"
#include "uTestHelpers.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

namespace {

QString ID(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(n, 2, 10, QLatin1Char('0'));
}

QStringList Titles(const TContentsModel *model)
{
    QStringList titles;
    for (const TListRow &row : model->Rows())
        titles << row.Cells[rcTitle];
    return titles;
}

QStringList ReadList(const QString &path, const QString &section)
{
    TBigIniFile ini(path);
    QStringList list;
    ReadNumberedList(ini, section, list);
    return list;
}

QString ReadKey(const QString &path, const QString &section, const QString &key)
{
    TBigIniFile ini(path);
    return ini.ReadString(section, key, QStringLiteral("<missing>"));
}

} // namespace

class tst_Editor : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QPointer<TfrmEditor> FEditor;
    QString FDoc;
    std::unique_ptr<QAbstractItemModelTester> FContentsTester, FResultsTester;

    TfrmEditor *Open()
    {
        FEditor = new TfrmEditor;
        FContentsTester = std::make_unique<QAbstractItemModelTester>(
            FEditor->ContentsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        FResultsTester = std::make_unique<QAbstractItemModelTester>(
            FEditor->ResultsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (!FEditor->LoadDocument(FDoc))
            return nullptr;
        return FEditor;
    }
    QTreeView *List(const char *name) { return FEditor->findChild<QTreeView *>(QLatin1String(name)); }
    static void SelectRows(QTreeView *list, const QList<int> &rows) { SelectListRows(list, rows); }
    QTreeWidgetItem *Node(const QString &root, const QString &child = QString()) { return TreeNode(FEditor, root, child); }
    void ClickNode(QTreeWidgetItem *node) { ClickTreeNode(FEditor, node); }
    void Trigger(const char *name) { TriggerCommand(FEditor, name); }
    QStringList Children(const QString &root) { return TreeChildren(FEditor, root); }

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Work.Orlimo"));
        SetFixedNow(QDateTime(QDate(2026, 12, 15), QTime(10, 30, 0)));
    }
    void cleanup()
    {
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        FContentsTester.reset();
        FResultsTester.reset();
        delete FEditor;
        ClearFixedNow();
        FFolder.reset();
    }

    void loadShowsKnownKindsAndBuildsTheTree()
    {
        QVERIFY(Open());
        QCOMPARE(FEditor->windowTitle(), QStringLiteral("Orlimo :: ") + FDoc);
        QCOMPARE(FEditor->StatusText(), QStringLiteral("Loaded: ") + FDoc);
        QCOMPARE(Titles(FEditor->ContentsModel()),
                 QStringList({"Shopping note", "Fix roof", "Groceries", "Big idea", "Garden"}));
        const TListRow &task = FEditor->ContentsModel()->Row(1);
        QCOMPARE(task.Caption, QStringLiteral("Task")); // stored as "Todo"
        QCOMPARE(task.ImageIndex, picTask);
        QVERIFY(task.Checked);
        QCOMPARE(task.StateIndex, 3);
        QVERIFY(!FEditor->ResultsShown());

        // Values once each, spelled as first met; a missing "ModifiedBy"
        // shows as the login name.
        QCOMPARE(Children("By Folders"), QStringList({"Work", "Default", "Home"}));
        QCOMPARE(Children("By Tag"), QStringList({"WORK", "HOME", "HOMEWORK"}));
        QCOMPARE(Children("By Type"), QStringList({"Note", "Task", "List", "Idea", "Project"}));
        QCOMPARE(Children("By Modified By"), QStringList({"bob", "alice", LoginName()}));
        QCOMPARE(Children("By Priority"), QStringList({"Medium", "High", "Low", "N/A"}));

        // New empties the window.
        Trigger("actFileNew");
        QCOMPARE(FEditor->FileName(), QString());
        QCOMPARE(FEditor->windowTitle(), QStringLiteral("Orlimo :: Untitled"));
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 0);
        // Nothing of the previous document stays in the tree.
        for (const char *root : {"By Folders", "By Type", "By Author", "By Modified By", "By Priority", "By Tag"})
            QVERIFY2(Children(QLatin1String(root)).isEmpty(), root);
        FEditor->tmrUpdateTimer();
        QVERIFY(!FEditor->Action(QStringLiteral("actContentDelete"))->isEnabled());
    }

    void saveWritesRowStateAndKeepsOthersWork()
    {
        QVERIFY(Open());
        // Another user adds an item and trashes one while the window is open.
        {
            TBigIniFile other(FDoc);
            QStringList content;
            ReadNumberedList(other, QStringLiteral("Content"), content);
            other.WriteString(ID(7), QStringLiteral("Type"), QStringLiteral("Note"));
            other.WriteString(ID(7), QStringLiteral("Title"), QStringLiteral("From bob"));
            content.append(ID(7));
            content.removeAll(ID(3));
            WriteNumberedList(other, QStringLiteral("Content"), content);
            WriteNumberedList(other, QStringLiteral("Trash"), {ID(3)});
            other.UpdateFile();
        }
        TContentsModel *rows = FEditor->ContentsModel();
        rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        SelectRows(List("lvContents"), {4});
        Trigger("actFlagHeart");
        Trigger("actFileSave");

        QCOMPARE(FEditor->StatusText(), QStringLiteral("Saved: ") + FDoc);
        QCOMPARE(ReadList(FDoc, "Content"), QStringList({ID(1), ID(2), ID(4), ID(5), ID(7)}));
        QCOMPARE(ReadKey(FDoc, ID(1), "Complete"), QStringLiteral("1"));
        QCOMPARE(ReadKey(FDoc, ID(2), "Type"), QStringLiteral("Task"));
        QCOMPARE(ReadKey(FDoc, ID(5), "StateIndex"), QStringLiteral("18"));
        QCOMPARE(ReadKey(FDoc, "Properties", "ModifiedBy"), LoginName());
        QCOMPARE(ReadKey(FDoc, "Settings", "Col1"), QStringLiteral("150"));
        QVERIFY(ReadList(FDoc, "Users").contains(LoginName()));
        // Someone else wrote before the save: the window's own write does
        // not hide that, the check for outside changes still asks.
        QVERIFY(!(FEditor->FileStamp() == FileStamp(FDoc)));
        TUserSeams::QueueYesNo(mrNo);
        FEditor->tmrFileTimerTimer();
        QCOMPARE(TUserSeams::Asked().size(), 1);
        // A save with no one else writing in between is no outside change.
        Trigger("actFileSave");
        QCOMPARE(FEditor->FileStamp(), FileStamp(FDoc));
        FEditor->tmrFileTimerTimer();
        QCOMPARE(TUserSeams::Asked().size(), 1);
    }

    void saveAsCopiesTheItemsFirst()
    {
        QVERIFY(Open());
        const QString copy = FFolder->Path("Copy.Orlimo");
        TUserSeams::QueueSaveFile(copy);
        Trigger("actFileSaveAs");
        QCOMPARE(FEditor->FileName(), copy);
        QCOMPARE(ReadKey(copy, ID(3), "Title"), QStringLiteral("Groceries"));
        QCOMPARE(ReadList(copy, "Content").size(), 5);

        // Cancelling the dialog of an untitled window changes nothing.
        Trigger("actFileNew");
        Trigger("actFileSave");
        QCOMPARE(FEditor->FileName(), QString());
        QCOMPARE(TUserSeams::Asked().last().Kind, TAskedQuestion::SaveFile);
    }

    void fileErrorsAreReportedAndTheWindowGoesOn()
    {
        QVERIFY(Open());
        const QString unwritable = FFolder->Path("missing-folder/Doc.Orlimo");
        TUserSeams::QueueSaveFile(unwritable);
        Trigger("actFileSaveAs");
        QCOMPARE(TUserSeams::Asked().last().Kind, TAskedQuestion::Message);
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("missing-folder")));
        QCOMPARE(ReadList(FDoc, "Content").size(), 6); // the original is untouched

        // A folder where the document should be: the load fails cleanly.
        QVERIFY(QDir(FFolder->Dir.path()).mkdir(QStringLiteral("Folder.Orlimo")));
        QVERIFY(!FEditor->LoadDocument(FFolder->Path("Folder.Orlimo")));
        QCOMPARE(FEditor->FileName(), QString());
        QVERIFY(FEditor->LoadDocument(FDoc));
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 5);
    }

    void treeFilter_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("tag is a substring test") << "By Tag" << "WORK"
                                                 << QStringList({"Shopping note", "Fix roof", "Big idea"});
        QTest::newRow("folder matches exactly") << "By Folders" << "Work" << QStringList({"Shopping note", "Big idea"});
        QTest::newRow("priority") << "By Priority" << "High" << QStringList({"Fix roof", "Garden"});
        QTest::newRow("type") << "By Type" << "Task" << QStringList({"Fix roof"});
        QTest::newRow("author") << "By Author" << "alice" << QStringList({"Shopping note", "Groceries", "Garden"});
        QTest::newRow("modified by, stored value") << "By Modified By" << "bob"
                                                   << QStringList({"Shopping note", "Big idea"});
        QTest::newRow("modified by, login name matches nothing missing")
            << "By Modified By" << LoginName() << QStringList();
        QTest::newRow("complete") << "By Complete/Incomplete" << "By Complete" << QStringList({"Fix roof", "Big idea"});
        QTest::newRow("incomplete") << "By Complete/Incomplete" << "By Incomplete"
                                    << QStringList({"Shopping note", "Groceries", "Garden"});
    }
    void treeFilter()
    {
        QFETCH(QString, root);
        QFETCH(QString, child);
        QFETCH(QStringList, titles);
        QVERIFY(Open());
        ClickNode(Node(root, child));
        QVERIFY(FEditor->ResultsShown());
        QCOMPARE(Titles(FEditor->ResultsModel()), titles);
        // A root node goes back to all items.
        ClickNode(Node("By Type"));
        QVERIFY(!FEditor->ResultsShown());
        QCOMPARE(FEditor->ResultsModel()->rowCount(), 0);
    }

    void treeFilterSeesHandTickedBoxes()
    {
        QVERIFY(Open());
        TContentsModel *rows = FEditor->ContentsModel();
        rows->setData(rows->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        ClickNode(Node("By Complete/Incomplete", "By Complete"));
        QCOMPARE(Titles(FEditor->ResultsModel()), QStringList({"Fix roof", "Groceries", "Big idea"}));
        // Flags travel with the filter, not with the quick search.
        QCOMPARE(FEditor->ResultsModel()->Row(0).StateIndex, 3);
    }

    void quickSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("title or summary, any case") << "note" << QStringList({"Shopping note", "Fix roof"});
        QTest::newRow("leading blank kept") << " spa" << QStringList({"Big idea"});
        QTest::newRow("not in the body") << "Body of" << QStringList();
    }
    void quickSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        QVERIFY(Open());
        auto *box = FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
        if (titles.isEmpty()) {
            QCOMPARE(TUserSeams::Asked().size(), 1);
            QCOMPARE(TUserSeams::Asked()[0].Title, QStringLiteral("Orlimo"));
            QCOMPARE(TUserSeams::Asked()[0].Text, QStringLiteral("No results matching [") + text + "] found.");
            QVERIFY(!FEditor->ResultsShown());
            return;
        }
        QVERIFY(FEditor->ResultsShown());
        QCOMPARE(Titles(FEditor->ResultsModel()), titles);
        QCOMPARE(FEditor->ResultsModel()->Row(0).StateIndex, -1);
        QVERIFY(box->text() == text);
    }

    void blankSearchAndSearchNodeChangeNothing()
    {
        QVERIFY(Open());
        auto *box = FEditor->findChild<QLineEdit *>(QStringLiteral("txtQuickSearch"));
        box->setText(QStringLiteral(" \t "));
        FEditor->txtQuickSearchButtonClick();
        ClickNode(Node("<Search Results>"));
        QVERIFY(!FEditor->ResultsShown());
        QVERIFY(TUserSeams::Asked().isEmpty());
        box->setText(QStringLiteral("roof"));
        ClickNode(Node("<Search Results>"));
        QCOMPARE(Titles(FEditor->ResultsModel()), QStringList({"Fix roof"}));
    }

    // The kind's word fits beside the check box and the pictures, also in a
    // document saved with the narrower width earlier versions used; a
    // hidden column stays hidden.
    void typeColumnShowsItsWord()
    {
        for (const char *stored : {"", "75", "0"}) {
            {
                TBigIniFile ini(FDoc);
                ini.DeleteKey(QStringLiteral("Settings"), QStringLiteral("Col0"));
                if (*stored)
                    ini.WriteString(QStringLiteral("Settings"), QStringLiteral("Col0"), QLatin1String(stored));
                ini.UpdateFile();
            }
            FContentsTester.reset();
            FResultsTester.reset();
            delete FEditor;
            QVERIFY(Open());
            QTreeView *contents = List("lvContents");
            const int width = contents->header()->sectionSize(0);
            if (QByteArray(stored) == "0") {
                QCOMPARE(width, 0);
                continue;
            }
            for (int row = 0; row < FEditor->ContentsModel()->rowCount(); ++row) {
                const QModelIndex index = FEditor->ContentsModel()->index(row, 0);
                QStyleOptionViewItem option;
                option.initFrom(contents);
                option.widget = contents;
                option.decorationSize = contents->iconSize();
                QVERIFY2(contents->itemDelegate()->sizeHint(option, index).width() <= width,
                         qPrintable(FEditor->ContentsModel()->Row(row).Caption));
            }
            QCOMPARE(List("lvResults")->header()->sectionSize(0), width);
        }
    }

    void deleteOnContentsPage()
    {
        QVERIFY(Open());
        SelectRows(List("lvContents"), {0, 2, 3});
        TUserSeams::QueueYesNo(mrNo);
        Trigger("actContentDelete");
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 5);

        // Closing the question without an answer goes on.
        TUserSeams::QueueYesNo(mrCancel);
        Trigger("actContentDelete");
        QCOMPARE(TUserSeams::Asked().last().Text, QStringLiteral("Move 3 items to the trash?"));
        QCOMPARE(TUserSeams::Asked().last().Title, QStringLiteral("Orlimo - Work.Orlimo"));
        QCOMPARE(Titles(FEditor->ContentsModel()), QStringList({"Fix roof", "Garden"}));
        QCOMPARE(ReadList(FDoc, "Trash"), QStringList({ID(4), ID(3), ID(1)})); // bottom row first
        QCOMPARE(ReadList(FDoc, "Content"), QStringList({ID(2), ID(5)}));
        QCOMPARE(ReadKey(FDoc, ID(1), "Title"), QStringLiteral("Shopping note")); // the section stays
        QVERIFY(!Children("By Folders").contains(QStringLiteral("Default")));
    }

    void deleteOnResultsPageReachesContents()
    {
        QVERIFY(Open());
        ClickNode(Node("By Tag", "WORK"));
        SelectRows(List("lvResults"), {1});
        TUserSeams::QueueYesNo(mrYes);
        Trigger("actContentDelete");
        QCOMPARE(Titles(FEditor->ResultsModel()), QStringList({"Shopping note", "Big idea"}));
        QCOMPARE(Titles(FEditor->ContentsModel()), QStringList({"Shopping note", "Groceries", "Big idea", "Garden"}));
        QCOMPARE(ReadList(FDoc, "Trash"), QStringList({ID(2)}));
    }

    void deleteCompleteTakesCheckedRowsOfTheListShown()
    {
        QVERIFY(Open());
        ClickNode(Node("By Folders", "Work")); // Shopping note, Big idea (checked)
        TUserSeams::QueueYesNo(mrYes);
        Trigger("actContentDeleteChecked");
        QCOMPARE(TUserSeams::Asked().last().Text, QStringLiteral("This will delete items, are you sure?"));
        QCOMPARE(Titles(FEditor->ResultsModel()), QStringList({"Shopping note"}));
        // "Fix roof" is checked too but was not on the page.
        QCOMPARE(Titles(FEditor->ContentsModel()), QStringList({"Shopping note", "Fix roof", "Groceries", "Garden"}));
        QCOMPARE(ReadList(FDoc, "Trash"), QStringList({ID(4)}));
        QCOMPARE(ReadKey(FDoc, "Properties", "ModifiedDate").isEmpty(), false);
    }

    void rowCommandsOnResultsReachContents()
    {
        QVERIFY(Open());
        ClickNode(Node("By Folders", "Work"));
        SelectRows(List("lvResults"), {0, 1});
        Trigger("actFlagStarRed");
        Trigger("actContentCompleteSelected");
        TContentsModel *contents = FEditor->ContentsModel();
        QCOMPARE(contents->Row(0).StateIndex, 20);
        QCOMPARE(contents->Row(3).StateIndex, 20);
        QVERIFY(contents->Row(0).Checked);
        QCOMPARE(contents->Row(2).StateIndex, stateNoFlag); // not on the page

        // Set style through the dialog, OK.
        SelectRows(List("lvResults"), {1});
        bool dialogSeen = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<TfrmDLGStyle *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            QCOMPARE(dialog->ForeColor(), TColor(clWindowText));
            dialog->SetForeColor(clRed);
            dialog->SetBackColor(TColor(0x00C0FFEE));
            dialog->accept();
        });
        Trigger("actContentSetStyle");
        QVERIFY(dialogSeen);
        QCOMPARE(contents->Row(3).Cells[rcForeColor], QStringLiteral("clRed"));
        QCOMPARE(contents->Row(3).Cells[rcBackColor], QStringLiteral("$00C0FFEE"));
        QCOMPARE(ReadKey(FDoc, ID(4), "ForeColor"), QStringLiteral("clRed")); // saved
        QCOMPARE(ReadKey(FDoc, ID(4), "StateIndex"), QStringLiteral("20"));

        // Reset Style resets only the one selected row, and is not saved.
        SelectRows(List("lvResults"), {1, 0});
        Trigger("actContentClearStyle");
        QCOMPARE(contents->Row(3).Cells[rcForeColor], QStringLiteral("clWindowText"));
        QCOMPARE(ReadKey(FDoc, ID(4), "ForeColor"), QStringLiteral("clRed"));

        // A box ticked by hand on the results page too.
        TContentsModel *results = FEditor->ResultsModel();
        results->setData(results->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QVERIFY(!contents->Row(0).Checked);
    }

    void styleCancelStillSaves()
    {
        QVERIFY(Open());
        SelectRows(List("lvContents"), {2});
        TContentsModel *contents = FEditor->ContentsModel();
        contents->setData(contents->index(2, 0), Qt::Checked, Qt::CheckStateRole);
        QTimer::singleShot(0, this, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                static_cast<QDialog *>(dialog)->reject();
        });
        Trigger("actContentSetStyle");
        QCOMPARE(ReadKey(FDoc, ID(3), "Complete"), QStringLiteral("1"));
        QCOMPARE(contents->Row(2).Cells[rcBackColor], QStringLiteral("clWindow"));
    }

    void selectionCommands()
    {
        QVERIFY(Open());
        QTreeView *list = List("lvContents");
        SelectRows(list, {1});
        Trigger("actContentSelectInvert");
        QCOMPARE(list->selectionModel()->selectedRows().size(), 4);
        Trigger("actContentSelectAll");
        QCOMPARE(list->selectionModel()->selectedRows().size(), 5);
        Trigger("actContentSelectNone");
        QVERIFY(!list->selectionModel()->hasSelection());
        QVERIFY(!FEditor->ContentsModel()->Row(0).Checked); // check boxes untouched
    }

    void sortingByAHeaderKeepsTheSelectionAndTheSave()
    {
        QVERIFY(Open());
        QTreeView *list = List("lvContents");
        FEditor->show();
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
        SelectRows(list, {2}); // Groceries
        // Clicked as a user clicks: the header turns its own arrow first.
        QHeaderView *header = list->header();
        auto click = [header](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
        };
        click(1);
        QCOMPARE(Titles(FEditor->ContentsModel()),
                 QStringList({"Big idea", "Fix roof", "Garden", "Groceries", "Shopping note"}));
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        click(1);
        QCOMPARE(Titles(FEditor->ContentsModel()),
                 QStringList({"Shopping note", "Groceries", "Garden", "Fix roof", "Big idea"}));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        click(1);
        QCOMPARE(Titles(FEditor->ContentsModel()).first(), QStringLiteral("Big idea"));
        click(1);
        QCOMPARE(Titles(FEditor->ContentsModel()).first(), QStringLiteral("Shopping note"));
        Trigger("actFileSave");
        QCOMPARE(ReadList(FDoc, "Content"), QStringList({ID(1), ID(3), ID(5), ID(2), ID(4)}));
    }

    // A new item's row only adds its values to the tree: in the places a
    // rebuild from all rows puts them, for each category.
    void placedRowsLeaveTheTreeAsARebuild()
    {
        QVERIFY(Open());
        const QStringList roots{"By Folders", "By Tag", "By Type", "By Modified By", "By Priority",
                                "By Subject", "By Author", "By Entry Date"};
        auto tree = [&] {
            QList<QStringList> all;
            for (const QString &root : roots)
                all << Children(root);
            return all;
        };
        TListRow row = FEditor->ContentsModel()->Row(0);
        auto place = [&](const QString &id, const std::function<void(TListRow &)> &change, bool added) {
            row.Cells[rcID] = id;
            change(row);
            FEditor->PlaceItemRow(row, added, {});
            const QList<QStringList> placed = tree();
            FEditor->RebuildContentsTree();
            QCOMPARE(placed, tree());
        };
        // Values already shown, then new ones, then a journal month.
        place(ID(60), [](TListRow &) {}, true);
        place(ID(61), [](TListRow &r) {
            r.Cells[rcFolder] = QStringLiteral("Garage");
            r.Cells[rcTags] = QStringLiteral("CAR,work");
            r.Cells[rcPriority] = QStringLiteral("Urgent");
            r.Cells[rcSubject] = QStringLiteral("Wheels");
        }, true);
        QVERIFY(Children("By Folders").endsWith(QStringLiteral("Garage")));
        place(ID(62), [](TListRow &r) {
            r.Caption = QStringLiteral("Journal");
            r.EntryMonth = 202611;
            r.Cells[rcFolder] = QStringLiteral("Work");
        }, true);
        // An edited row may take values away.
        place(ID(61), [](TListRow &r) { r.Cells[rcFolder] = QStringLiteral("Home"); }, false);
        QVERIFY(!Children("By Folders").contains(QStringLiteral("Garage")));
    }

    // A column's sort keys are kept between sorts: a changed, removed or
    // added row still sorts where it belongs, in either direction.
    void sortKeysFollowTheRows()
    {
        TContentsModel model;
        QList<TListRow> rows;
        const QStringList titles{"b", "A", "c", "a", "B", "d", "C"};
        for (qsizetype i = 0; i < titles.size(); ++i) {
            TListRow row;
            row.Caption = QStringLiteral("Note");
            row.Cells[rcTitle] = titles[i];
            row.Cells[rcFolder] = QStringList{"x", "y", "z"}[i % 3];
            row.Cells[rcID] = ID(int(i));
            rows << row;
        }
        model.SetRows(rows);
        // What a plain stable sort of the present rows gives.
        auto check = [&](int column, Qt::SortOrder order) {
            QList<TListRow> expected = model.Rows();
            std::stable_sort(expected.begin(), expected.end(), [&](const TListRow &a, const TListRow &b) {
                const QString x = a.Cells[TContentsModel::CellOfColumn(column)].toCaseFolded();
                const QString y = b.Cells[TContentsModel::CellOfColumn(column)].toCaseFolded();
                return order == Qt::AscendingOrder ? x < y : y < x;
            });
            model.sort(column, order);
            QStringList want, got;
            for (const TListRow &row : expected)
                want << row.ID();
            for (const TListRow &row : model.Rows())
                got << row.ID();
            QCOMPARE(got, want);
        };
        const int title = 1, folder = 1 + rcFolder;
        check(title, Qt::AscendingOrder);
        check(folder, Qt::DescendingOrder);
        check(title, Qt::DescendingOrder);
        model.ChangeRow(model.FindRowByID(ID(2)), [](TListRow &r) { r.Cells[rcTitle] = QStringLiteral("0 first"); });
        model.ChangeRow(model.FindRowByID(ID(4)), [](TListRow &r) { r.StateIndex = 3; }); // no text changed
        check(title, Qt::AscendingOrder);
        check(folder, Qt::AscendingOrder);
        model.RemoveRowsAt({0, 3});
        check(title, Qt::DescendingOrder);
        TListRow added = rows.first();
        added.Cells[rcTitle] = QStringLiteral("bb");
        added.Cells[rcID] = ID(9);
        model.AppendRow(added);
        check(title, Qt::AscendingOrder);
        check(folder, Qt::DescendingOrder);
    }

    void outsideChangeQuestion()
    {
        QVERIFY(Open());
        auto touch = [this](const QString &title) {
            TBigIniFile other(FDoc);
            other.WriteString(ID(1), QStringLiteral("Title"), title);
            other.UpdateFile();
        };
        touch(QStringLiteral("Changed once"));
        TUserSeams::QueueYesNo(mrNo);
        FEditor->tmrFileTimerTimer();
        QCOMPARE(TUserSeams::Asked().last().Text, QStringLiteral("File has been changed externally, reload?"));
        QCOMPARE(TUserSeams::Asked().last().Title, QStringLiteral("Orlimo - Work.Orlimo"));
        FEditor->tmrFileTimerTimer(); // the same change is not reported again
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QCOMPARE(FEditor->ContentsModel()->Row(0).Cells[rcTitle], QStringLiteral("Shopping note"));

        touch(QStringLiteral("Changed twice"));
        TUserSeams::QueueYesNo(mrYes);
        FEditor->tmrFileTimerTimer();
        QCOMPARE(FEditor->ContentsModel()->Row(0).Cells[rcTitle], QStringLiteral("Changed twice"));
    }

    void recentAndFavouriteMenus()
    {
        const QString other = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("notes.old.Orlimo"));
        QVERIFY(Open());
        QVERIFY(FEditor->LoadDocument(other));
        auto *mru = FEditor->findChild<QMenu *>(QStringLiteral("popMRU"));
        FEditor->popMRUPopup();
        QCOMPARE(mru->actions().size(), 2);
        QCOMPARE(mru->actions()[0]->text(), QStringLiteral("notes.old"));
        QCOMPARE(mru->actions()[0]->toolTip(), other);
        QCOMPARE(mru->actions()[1]->text(), QStringLiteral("Work"));

        mru->actions()[1]->trigger();
        QCOMPARE(FEditor->FileName(), FDoc);

        Trigger("actFavAdd");
        Trigger("actFavDelete");
        auto *fav = FEditor->findChild<QMenu *>(QStringLiteral("popFav"));
        FEditor->popFavPopup();
        FEditor->popMRUPopup();
        QCOMPARE(fav->actions().size(), 1);
        QCOMPARE(fav->actions()[0]->toolTip(), FDoc);
        QCOMPARE(mru->actions().size(), 1);
        QCOMPARE(mru->actions()[0]->toolTip(), other);

        // An entry whose file has gone does nothing.
        QFile::remove(FDoc);
        fav->actions()[0]->trigger();
        QCOMPARE(FEditor->FileName(), FDoc);
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 5);
    }

    void closeWritesPlacementAndViewSettings()
    {
        QVERIFY(Open());
        FEditor->resize(900, 650);
        FEditor->move(40, 30);
        Trigger("actSettingsViewQuick");
        QVERIFY(!FEditor->findChild<QWidget *>(QStringLiteral("pnlQuick"))->isVisibleTo(FEditor));
        QVERIFY(FEditor->close());
        QCOMPARE(ReadKey(FDoc, "Position", "Width"), QStringLiteral("900"));
        QCOMPARE(ReadKey(FDoc, "Position", "State"), QStringLiteral("0"));
        QCOMPARE(ReadConfigBool(Shell().ConfigPath, Cfg::ViewQuick), false);

        // A maximised window stores State 1 and keeps the stored size.
        QVERIFY(Open());
        FEditor->setWindowState(Qt::WindowMaximized);
        QVERIFY(!FEditor->findChild<QWidget *>(QStringLiteral("pnlQuick"))->isVisibleTo(FEditor));
        FEditor->close();
        QCOMPARE(ReadKey(FDoc, "Position", "State"), QStringLiteral("1"));
        QCOMPARE(ReadKey(FDoc, "Position", "Width"), QStringLiteral("900"));
    }

    void treeKeepsItsWidth()
    {
        // A window without a document, and the filter hidden and shown.
        FEditor = new TfrmEditor;
        FEditor->show();
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
        auto *splitter = FEditor->findChild<QSplitter *>(QStringLiteral("spltMain"));
        QCOMPARE(splitter->sizes().value(0), 280);
        Trigger("actSettingsViewFilter");
        QVERIFY(!FEditor->findChild<QWidget *>(QStringLiteral("pnlFilter"))->isVisible());
        Trigger("actSettingsViewFilter");
        QCOMPARE(splitter->sizes().value(0), 280);
        // A width the user dragged to is kept across hiding too.
        splitter->setSizes({350, splitter->width() - 350});
        emit splitter->splitterMoved(350, 1);
        Trigger("actSettingsViewFilter");
        Trigger("actSettingsViewFilter");
        QCOMPARE(splitter->sizes().value(0), 350);
    }

    void ribbonNeverCutsACaption()
    {
        QVERIFY(Open());
        FEditor->show();
        QVERIFY(QTest::qWaitForWindowExposed(FEditor));
        auto *ribbon = FEditor->findChild<QWidget *>(QStringLiteral("spkNotes"));
        auto *tabs = ribbon->findChild<QTabWidget *>();
        for (int width : {760, 1400, 600}) {
            FEditor->resize(width, 600);
            QTest::qWait(20);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                QTest::qWait(10);
                for (QToolButton *button : tabs->widget(tab)->findChildren<QToolButton *>()) {
                    if (!button->isVisible())
                        continue;
                    // A caption is shown whole or not at all.
                    if (button->toolButtonStyle() != Qt::ToolButtonIconOnly)
                        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
                    QVERIFY(!button->toolTip().isEmpty());
                }
            }
        }
    }

    void otherFilesAreLeftAlone()
    {
        // A text file given to the window stays byte for byte as it was,
        // with no backup and no place in the recent list.
        const QString text = FFolder->Path(QStringLiteral("todo.txt"));
        const QByteArray bytes("buy milk\nfix the roof\n[later]\ncall bob\n");
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(Open());
        QVERIFY(!FEditor->LoadDocument(text));
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("todo.txt is not an Orlimo document")));
        QVERIFY(!FEditor->LoadDocument(text));
        QVERIFY(WaitForBackups());
        QCOMPARE(ReadFileBytes(text), bytes);
        QVERIFY(!QFile::exists(text + QStringLiteral(".gz")));
        QVERIFY(!ReadConfigList(Shell().ConfigPath, Cfg::RecentList).contains(text));
        QCOMPARE(FEditor->windowTitle(), QStringLiteral("Orlimo :: Untitled"));
    }

    void ticksAreKeptWhenAnotherDocumentOpens()
    {
        // Ticks and flags wait in the window for the next save; opening
        // another document or closing the window saves them first.
        const QString other = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Other.Orlimo"));
        QVERIFY(Open());
        TContentsModel *rows = FEditor->ContentsModel();
        rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(FEditor->HasUnsavedChanges());
        QVERIFY(FEditor->LoadDocument(other));
        QCOMPARE(ReadKey(FDoc, ID(1), "Complete"), QStringLiteral("1"));
        SelectRows(List("lvContents"), {4});
        Trigger("actFlagHeart");
        QVERIFY(FEditor->close());
        QCOMPARE(ReadKey(other, ID(5), "StateIndex"), QStringLiteral("18"));
    }

    void newDocumentSavedAsJoinsTheRecentList()
    {
        QVERIFY(Open());
        Trigger("actFileNew");
        const QString fresh = FFolder->Path(QStringLiteral("Fresh.Orlimo"));
        TUserSeams::QueueSaveFile(fresh);
        Trigger("actFileSaveAs");
        QVERIFY(QFile::exists(fresh));
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::RecentList).value(0), fresh);
        FEditor->popMRUPopup();
        QCOMPARE(FEditor->findChild<QMenu *>(QStringLiteral("popMRU"))->actions().value(0)->toolTip(), fresh);
    }

    // The edit dispatch saves the window's rows after the kind's write; a
    // Cancel, or a kind without an editor, writes nothing.
    void editDispatchSavesAfterAWrite()
    {
        QVERIFY(Open());
        TContentsModel *contents = FEditor->ContentsModel();
        contents->setData(contents->index(4, 0), Qt::Checked, Qt::CheckStateRole);
        const QByteArray before = ReadFileBytes(FDoc);
        SelectRows(List("lvContents"), {4});
        emit List("lvContents")->doubleClicked(contents->index(4, 1));
        SelectRows(List("lvContents"), {0});
        DialogHook<TfrmDLGNote>() = [](TfrmDLGNote &) { return false; };
        emit List("lvContents")->doubleClicked(contents->index(0, 1));
        QCOMPARE(ReadFileBytes(FDoc), before);
        QVERIFY(FEditor->HasUnsavedChanges());

        DialogHook<TfrmDLGNote>() = [](TfrmDLGNote &) { return true; };
        emit List("lvContents")->doubleClicked(contents->index(0, 1));
        DialogHook<TfrmDLGNote>() = nullptr;
        QCOMPARE(ReadKey(FDoc, ID(5), "Complete"), QStringLiteral("1"));
        QVERIFY(!FEditor->HasUnsavedChanges());
    }
};

QTEST_MAIN(tst_Editor)
#include "tst_Editor.moc"
