// Shared pieces of the window tests.
#pragma once

#include "document/uBackupQueue.h"
#include "document/uClock.h"
#include "dialogs/uDLGScrap.h"
#include "items/uDLGEffort.h"
#include "items/uDLGIdea.h"
#include "items/uDLGJournal.h"
#include "items/uDLGList.h"
#include "items/uDLGListEdit.h"
#include "items/uDLGNote.h"
#include "items/uDLGProject.h"
#include "items/uDLGSubTask.h"
#include "items/uDLGToDo.h"
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "editor/uEditor.h"
#include "editor/uRibbon.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "uTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QTreeView>
#include <QTreeWidget>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

// A temporary folder that holds the configuration and the documents of one
// test, with the question seam installed.
class TGuiTestFolder : public TTempConfig
{
public:
    TGuiTestFolder()
    {
        Shell().ConfigPath = ConfigPath();
        Shell().LastDir = Dir.path() + QLatin1Char('/');
        TUserSeams::Install();
        Current() = this;
    }
    // A folder replaced by a newer one (a test whose cleanup stopped at a
    // failed check) leaves the seam to the newer one, so the following
    // tests still never open a real question window.
    ~TGuiTestFolder()
    {
        // Backups of this test's documents are written in the background:
        // they finish before the folder goes, and their outcome is not left
        // for the next test's window to report.
        WaitForBackups();
        TakeBackupErrors();
        if (Current() == this) {
            TUserSeams::Uninstall();
            Current() = nullptr;
        }
    }

    // A copy of a fixture from tests/data under a name of the test's own.
    QString CopyFixture(const QString &fixture, const QString &name) const
    {
        return ::CopyFixture(fixture, Path(name));
    }

private:
    static TGuiTestFolder *&Current()
    {
        static TGuiTestFolder *current = nullptr;
        return current;
    }
};

// The base of the item editor tests: a folder of the test's own, the
// default author "Dee Fault", a document written from bytes and an editor
// window that loaded it; with fixedNow, every Now() is that moment. The
// test's init calls OpenEditor, its cleanup CloseEditor, which also takes
// every item dialog's hook and the fixed clock away.
class TEditorWindowTest : public QObject
{
protected:
    bool OpenEditor(const QString &name, const QByteArray &bytes, const QDateTime &fixedNow = QDateTime())
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        Shell().DefaultAuthor = QStringLiteral("Dee Fault");
        if (fixedNow.isValid())
            SetFixedNow(fixedNow);
        FDoc = FFolder->Path(name);
        if (!WriteFileBytes(FDoc, bytes))
            return false;
        FEditor = new TfrmEditor;
        return FEditor->LoadDocument(FDoc);
    }

    void CloseEditor()
    {
        delete FEditor;
        DialogHook<TfrmDLGNote>() = nullptr;
        DialogHook<TfrmDLGIdea>() = nullptr;
        DialogHook<TfrmDLGToDo>() = nullptr;
        DialogHook<TfrmDLGSubTask>() = nullptr;
        DialogHook<TfrmDLGEffort>() = nullptr;
        DialogHook<TfrmDLGList>() = nullptr;
        DialogHook<TfrmDLGListEdit>() = nullptr;
        DialogHook<TfrmDLGJournal>() = nullptr;
        DialogHook<TfrmDLGScrap>() = nullptr;
        DialogHook<TfrmDLGProject>() = nullptr;
        ClearFixedNow();
        FFolder.reset();
    }

    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;
    QPointer<TfrmEditor> FEditor;
};

// Arm before the call that opens a modal dialog: once a modal dialog other
// than `outer` is up, `act` runs on it (and must close it). Reports a
// failure when none comes within a few seconds.
inline void WhenModal(std::function<void(QWidget *)> act, QWidget *outer = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QPointer<QWidget> skip(outer);
    QObject::connect(timer, &QTimer::timeout, [timer, skip, act, left = 500]() mutable {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != skip && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        } else if (--left == 0) {
            timer->stop();
            timer->deleteLater();
            QTest::qFail("no modal dialog came", __FILE__, __LINE__);
        }
    });
    timer->start();
}

// Driving an editor window as a user does.

// Runs a command, failing when the window has no such command or it is
// not enabled (the window's own timer decides that).
inline void TriggerCommand(TfrmEditor *editor, const char *name)
{
    QAction *action = editor->Action(QLatin1String(name));
    QVERIFY2(action, name);
    editor->tmrUpdateTimer();
    QVERIFY2(action->isEnabled(), name);
    action->trigger();
}

// The captions of the ribbon's buttons on the tab of that caption, in the
// order of its panes.
inline QStringList RibbonTabButtons(TfrmEditor *editor, const QString &tab)
{
    QTabWidget *tabs = editor->findChild<TRibbon *>(QStringLiteral("spkNotes"))->Tabs();
    QStringList buttons;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == tab)
            for (QToolButton *b : tabs->widget(i)->findChildren<QToolButton *>())
                if (b->defaultAction())
                    buttons << b->defaultAction()->text();
    return buttons;
}

// Selects whole rows of a list; the first becomes the current row.
inline void SelectListRows(QTreeView *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!rows.isEmpty())
        list->selectionModel()->setCurrentIndex(list->model()->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
}

// The tree's root node with that caption, or its child with that caption.
inline QTreeWidgetItem *TreeNode(TfrmEditor *editor, const QString &root, const QString &child = QString())
{
    auto *tree = editor->findChild<QTreeWidget *>(QStringLiteral("tvContents"));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        if (item->text(0) != root)
            continue;
        if (child.isNull())
            return item;
        for (int c = 0; c < item->childCount(); ++c)
            if (item->child(c)->text(0) == child)
                return item->child(c);
    }
    return nullptr;
}

// Clicks a tree node: the filter behind it fills the results.
inline void ClickTreeNode(TfrmEditor *editor, QTreeWidgetItem *node)
{
    QVERIFY(node);
    node->treeWidget()->setCurrentItem(node);
    editor->tvContentsDblClick();
}

// The captions of a root node's children.
// What a document file stores under an item's key; "<none>" when missing.
inline QString StoredValue(const QString &path, const QString &id, const QString &key)
{
    const TBigIniFile ini(path);
    return ini.ReadString(id, key, QStringLiteral("<none>"));
}

inline QStringList TreeChildren(TfrmEditor *editor, const QString &root)
{
    QStringList texts;
    QTreeWidgetItem *node = TreeNode(editor, root);
    for (int c = 0; node && c < node->childCount(); ++c)
        texts << node->child(c)->text(0);
    return texts;
}
