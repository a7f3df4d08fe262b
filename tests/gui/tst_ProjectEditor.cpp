// The project editor in the window: tasks written with their project in
// one transaction and never into "Content", ticks and the progress rule,
// Cancel discarding what a new project created, related ideas, another
// writer's change, and the window's stamp following only its own writes.
#include "uGuiTestHelpers.h"

#include "document/uDocumentLayout.h"
#include "document/uValueText.h"
#include "editor/uContentsModel.h"
#include "items/uTaskPages.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

const QDateTime When(QDate(2026, 4, 5), QTime(6, 7, 8));
const QString P = QStringLiteral("{00000000-0000-0000-0000-0000000000P1}");

QByteArray Task(int n, bool done)
{
    return "[{00000000-0000-0000-0000-0000000000T" + QByteArray::number(n) + "}]\r\nType=Task\r\nTitle=task "
           + QByteArray::number(n) + "\r\nComplete=" + (done ? "1" : "0") + "\r\n";
}
QString TaskID(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-0000000000T%1}").arg(n);
}

// A project with four tasks, one of them done, and an idea related to it.
QByteArray Document()
{
    QByteArray doc = "[Content]\r\nCount=2\r\n1=" + P.toUtf8()
                     + "\r\n2={00000000-0000-0000-0000-0000000000I1}\r\n[" + P.toUtf8()
                     + "]\r\nType=Project\r\nTitle=House\r\nSubject=Home\r\nFolder=Build\r\nProgress=0\r\n"
                       "Complete=0\r\nProjectTasksCount=4\r\n";
    for (int n = 1; n <= 4; ++n)
        doc += "ProjectTasksLine" + QByteArray::number(n - 1) + "=" + TaskID(n).toUtf8() + "\r\n";
    for (int n = 1; n <= 4; ++n)
        doc += Task(n, n == 1);
    doc += "[{00000000-0000-0000-0000-0000000000I1}]\r\nType=Idea\r\nTitle=skylight\r\nProject=" + P.toUtf8()
           + "\r\nStateIndex=3\r\nForeColor=clRed\r\n";
    return doc;
}

QStringList ListedTasks(const QString &path, const QString &project)
{
    const TBigIniFile ini(path);
    QStringList ids;
    ReadLineList(&ini, project, Doc::ProjectTasks, &ids);
    return ids;
}

QTreeWidget *TaskList(TfrmDLGProject &dialog)
{
    return dialog.findChild<QTreeWidget *>(QStringLiteral("lvContents"));
}

void Click(QWidget &dialog, const char *button)
{
    dialog.findChild<QToolButton *>(QLatin1String(button))->click();
}

// Adds a project task through the task editor, titled title.
void AddTask(TfrmDLGProject &dialog, const QString &title)
{
    DialogHook<TfrmDLGToDo>() = [title](TfrmDLGToDo &task) {
        task.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(title);
        return true;
    };
    Click(dialog, "btnAddTask");
}

} // namespace

class tst_ProjectEditor : public TEditorWindowTest
{
    Q_OBJECT

    void EditProject()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        TriggerCommand(FEditor, "actContentEdit");
    }

private slots:
    void init() { QVERIFY(OpenEditor(QStringLiteral("projects.Orlimo"), Document(), When)); }
    void cleanup()
    {
        CloseEditor();
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
    }

    // A new project with two tasks and an idea: the tasks are listed by the
    // project only, the idea names it, and all show when it is opened again.
    void newProjectWithTasksAndAnIdea()
    {
        QString proposed, taskProposed, ideaProject;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            proposed = dialog.Record().Title;
            dialog.findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Garden"));
            dialog.findChild<QLineEdit *>(QStringLiteral("txtSummary"))->setText(QStringLiteral("beds"));
            DialogHook<TfrmDLGToDo>() = [&](TfrmDLGToDo &task) {
                const TTaskRecord t = task.Record();
                taskProposed = t.Title + "|" + t.Summary + "|" + t.Folder;
                return true;
            };
            Click(dialog, "btnAddTask");
            AddTask(dialog, QStringLiteral("dig"));
            DialogHook<TfrmDLGIdea>() = [&](TfrmDLGIdea &idea) {
                ideaProject = idea.Record().Project;
                return true;
            };
            Click(dialog, "btnAddIdea");
            return TaskList(dialog)->topLevelItemCount() == 2
                   && dialog.findChild<QTreeWidget *>(QStringLiteral("lvIdeas"))->topLevelItemCount() == 1;
        };
        TriggerCommand(FEditor, "actContentAddProject");
        QCOMPARE(proposed, QStringLiteral("Project - ") + DateTimeToText(When));
        QCOMPARE(taskProposed, QStringLiteral("Project Task - [Garden] - ") + DateTimeToText(When) + "|beds|");
        QVERIFY(!ideaProject.isEmpty());

        // The window reloaded: the project and the idea, no task.
        const TContentsModel *rows = FEditor->ContentsModel();
        QStringList captions;
        QString project;
        for (int i = 0; i < rows->rowCount(); ++i) {
            captions << rows->Row(i).Caption;
            if (rows->Row(i).Cells[rcTitle] == QLatin1String("Garden"))
                project = rows->Row(i).ID();
        }
        QCOMPARE(captions.count(QStringLiteral("Task")), 0);
        QCOMPARE(captions.count(QStringLiteral("Idea")), 2);
        QCOMPARE(project, ideaProject);
        QCOMPARE(StoredValue(FDoc, project, QStringLiteral("ProjectTasksCount")), QStringLiteral("2"));
        const QStringList tasks = ListedTasks(FDoc, project);
        QCOMPARE(StoredValue(FDoc, tasks[1], Doc::Title), QStringLiteral("dig"));

        FEditor->LoadDocument(FDoc);
        int shown = -1;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            shown = TaskList(dialog)->topLevelItemCount();
            return false;
        };
        const int at = FEditor->ContentsModel()->FindRowByID(project);
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {at});
        TriggerCommand(FEditor, "actContentEdit");
        QCOMPARE(shown, 2);
    }

    // Option 2 with two of four ticked: 50 on Refresh, nothing on filling;
    // OK stores each task's tick as its "Complete".
    void ticksRuleAndOK()
    {
        int filled = -1, refreshed = -1;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            dialog.SetOptions({false, true});
            filled = dialog.Record().Progress;
            TaskList(dialog)->topLevelItem(2)->setCheckState(0, Qt::Checked);
            Click(dialog, "btnProjectTasksRefresh");
            refreshed = dialog.Record().Progress;
            return true;
        };
        EditProject();
        QCOMPARE(filled, 0);
        QCOMPARE(refreshed, 50);
        QCOMPARE(StoredValue(FDoc, P, Doc::Progress), QStringLiteral("50"));
        QCOMPARE(StoredValue(FDoc, TaskID(3), Doc::Complete), QStringLiteral("1"));
        QCOMPARE(StoredValue(FDoc, TaskID(1), Doc::Complete), QStringLiteral("1"));
        QCOMPARE(StoredValue(FDoc, TaskID(2), Doc::Complete), QStringLiteral("0"));
    }

    // A task deleted is gone at once, also when the project is then
    // cancelled; a task added to a stored project is listed at once.
    void deleteThenCancel()
    {
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            TaskList(dialog)->topLevelItem(1)->setSelected(true);
            TUserSeams::QueueYesNo(mrYes);
            Click(dialog, "btnDeleteTask");
            AddTask(dialog, QStringLiteral("new"));
            return false;
        };
        EditProject();
        QCOMPARE(StoredValue(FDoc, TaskID(2), Doc::Title), QStringLiteral("<none>"));
        const QStringList tasks = ListedTasks(FDoc, P);
        QCOMPARE(tasks.size(), 4);
        QVERIFY(!tasks.contains(TaskID(2)));
        QCOMPARE(StoredValue(FDoc, tasks.last(), Doc::Title), QStringLiteral("new"));
    }

    // A task added joins no earlier selection: Delete right after erases
    // only it, and the question names what goes for good.
    void deleteRightAfterAnAddTakesOnlyTheNewTask()
    {
        QStringList selected;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            TaskList(dialog)->setCurrentItem(TaskList(dialog)->topLevelItem(1));
            AddTask(dialog, QStringLiteral("Dig the beds"));
            for (const QTreeWidgetItem *item : TaskList(dialog)->selectedItems())
                selected << item->text(1);
            TUserSeams::QueueYesNo(mrYes);
            Click(dialog, "btnDeleteTask");
            TaskList(dialog)->topLevelItem(0)->setSelected(true);
            TaskList(dialog)->topLevelItem(1)->setSelected(true);
            TUserSeams::QueueYesNo(mrNo);
            Click(dialog, "btnDeleteTask");
            return false;
        };
        TUserSeams::ClearAsked();
        EditProject();
        QCOMPARE(selected, QStringList{QStringLiteral("Dig the beds")});
        QCOMPARE(TUserSeams::Asked().size(), 2);
        QCOMPARE(TUserSeams::Asked()[0].Text, QStringLiteral("Delete the task \"Dig the beds\" for good?"));
        QCOMPARE(TUserSeams::Asked()[0].Default, QStringLiteral("No"));
        QCOMPARE(TUserSeams::Asked()[1].Text, QStringLiteral("Delete 2 tasks for good?"));
        QCOMPARE(ListedTasks(FDoc, P), QStringList({TaskID(1), TaskID(2), TaskID(3), TaskID(4)}));
    }

    // Trashing a project from the contents list says its tasks go along.
    void trashingAProjectNamesItsTasks()
    {
        SelectListRows(FEditor->findChild<QTreeView *>(QStringLiteral("lvContents")), {0});
        TUserSeams::QueueYesNo(mrNo);
        TUserSeams::ClearAsked();
        TriggerCommand(FEditor, "actContentDelete");
        QCOMPARE(TUserSeams::Asked().value(0).Text,
                 QStringLiteral("Move \"House\" to the trash? Its 4 tasks go with it."));
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 2);
    }

    // Tasks added and deleted are written at once; Cancel then asks nothing
    // and writes nothing more. Typed fields are asked about, saying the
    // tasks stay.
    void cancelAfterTaskWritesWritesNothing()
    {
        QByteArray afterTasks;
        QString asked;
        int askedCount = -1;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            AddTask(dialog, QStringLiteral("new"));
            TaskList(dialog)->clearSelection();
            TaskList(dialog)->topLevelItem(0)->setSelected(true);
            TUserSeams::QueueYesNo(mrYes);
            Click(dialog, "btnDeleteTask");
            afterTasks = ReadFileBytes(FDoc);
            TUserSeams::ClearAsked();
            dialog.reject(); // Escape
            askedCount = TUserSeams::Asked().size();
            return false;
        };
        EditProject();
        QCOMPARE(askedCount, 0);
        QCOMPARE(ReadFileBytes(FDoc), afterTasks);

        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            AddTask(dialog, QStringLiteral("more"));
            QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("txtSummary")), QStringLiteral("typed"));
            afterTasks = ReadFileBytes(FDoc);
            TUserSeams::QueueYesNo(mrYes);
            dialog.reject();
            asked = TUserSeams::Asked().value(0).Text;
            return false;
        };
        TUserSeams::ClearAsked();
        EditProject();
        QVERIFY2(asked.startsWith(QLatin1String("Throw away the changes you typed in the project's own fields?")),
                 qPrintable(asked));
        QCOMPARE(ReadFileBytes(FDoc), afterTasks);
    }

    // Cancel of a project never stored asks, then erases exactly the tasks
    // it created and clears the idea's link to it.
    void cancelOfANewProjectDiscards()
    {
        QStringList created;
        QString idea;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            AddTask(dialog, QStringLiteral("a"));
            AddTask(dialog, QStringLiteral("b"));
            created = dialog.Record().ProjectTasks;
            DialogHook<TfrmDLGIdea>() = [](TfrmDLGIdea &) { return true; };
            Click(dialog, "btnAddIdea");
            idea = dialog.findChild<QTreeWidget *>(QStringLiteral("lvIdeas"))->topLevelItem(0)->data(0, Qt::UserRole).toString();
            TUserSeams::QueueYesNo(mrNo); // stays open
            dialog.reject();
            TUserSeams::QueueYesNo(mrYes);
            dialog.reject();
            return false;
        };
        TUserSeams::ClearAsked();
        TriggerCommand(FEditor, "actContentAddProject");
        QCOMPARE(TUserSeams::Asked().last().Text, QStringLiteral("Discard the project and its 2 tasks?"));
        QCOMPARE(created.size(), 2);
        for (const QString &id : std::as_const(created))
            QCOMPARE(StoredValue(FDoc, id, Doc::Title), QStringLiteral("<none>"));
        QCOMPARE(StoredValue(FDoc, idea, QStringLiteral("Project")), QString(""));
        for (int n = 1; n <= 4; ++n) // the other project's tasks stay
            QVERIFY(StoredValue(FDoc, TaskID(n), Doc::Title) != QLatin1String("<none>"));
    }

    // An idea whose link is cleared leaves "Related Ideas" on refresh; its
    // colours and flag stay as they were.
    void ideaUnlinked()
    {
        int before = -1, after = -1;
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            auto *ideas = dialog.findChild<QTreeWidget *>(QStringLiteral("lvIdeas"));
            before = ideas->topLevelItemCount();
            ideas->setCurrentItem(ideas->topLevelItem(0));
            DialogHook<TfrmDLGIdea>() = [](TfrmDLGIdea &idea) {
                idea.findChild<QToolButton *>(QStringLiteral("btnClearProject"))->click();
                return true;
            };
            Click(dialog, "btnEditIdea");
            after = ideas->topLevelItemCount();
            return false;
        };
        EditProject();
        QCOMPARE(before, 1);
        QCOMPARE(after, 0);
        const QString idea = QStringLiteral("{00000000-0000-0000-0000-0000000000I1}");
        QCOMPARE(StoredValue(FDoc, idea, QStringLiteral("Project")), QString(""));
        QCOMPARE(StoredValue(FDoc, idea, Doc::StateIndex), QStringLiteral("3"));
        QCOMPARE(StoredValue(FDoc, idea, Doc::ForeColor), QStringLiteral("clRed"));
    }

    // The dialog's own task writes are not taken for another user's change;
    // another writer's change of the project is asked about on OK, and the
    // window still notices it.
    void anotherWriterIsAsked()
    {
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            AddTask(dialog, QStringLiteral("mine"));
            TBigIniFile ini(FDoc);
            ini.WriteString(P, Doc::Summary, QStringLiteral("theirs"));
            ini.WriteString(P, Doc::ModifiedBy, QStringLiteral("carol"));
            ini.UpdateFile();
            TUserSeams::QueueYesNo(mrNo); // keep theirs: the dialog shows again
            DialogHook<TfrmDLGProject>() = [](TfrmDLGProject &) { return false; };
            return true;
        };
        TUserSeams::ClearAsked();
        EditProject();
        QCOMPARE(TUserSeams::Asked().size(), 1);
        QVERIFY(TUserSeams::Asked().first().Text.contains(QLatin1String("carol")));
        QCOMPARE(StoredValue(FDoc, P, Doc::Summary), QStringLiteral("theirs"));
        QCOMPARE(ListedTasks(FDoc, P).size(), 5); // the task the dialog added stays listed

        // A project edited after only the dialog's own writes asks nothing.
        DialogHook<TfrmDLGProject>() = [&](TfrmDLGProject &dialog) {
            AddTask(dialog, QStringLiteral("more"));
            return true;
        };
        TUserSeams::ClearAsked();
        EditProject();
        QCOMPARE(TUserSeams::Asked().size(), 0);
        QCOMPARE(ListedTasks(FDoc, P).size(), 6);
    }
};

QTEST_MAIN(tst_ProjectEditor)
#include "tst_ProjectEditor.moc"
