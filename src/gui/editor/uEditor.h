// The editor window: one document as a category tree, the contents and
// results lists, and the commands on them.
#pragma once

#include "views/uContentsTree.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "document/uFileStamp.h"
#include "items/uItemWrite.h"
#include "items/uProjectFlow.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QTreeView;
class QIcon;
class QTreeWidgetItem;
class TContentsModel;

namespace Ui {
class TfrmEditor;
}

// What editor windows tell the rest of the program, whichever window it
// is: one object for all of them, so a listener need not follow every
// window that opens.
class TEditorEvents : public QObject
{
    Q_OBJECT
signals:
    // A window saved its document at path (ticks, flags, colours, an item
    // written from one of its dialogs, Save, Save As).
    void DocumentSaved(const QString &path);
    // A window opened a document beside which a sync program left copies
    // after a conflict.
    void ConflictedCopiesFound(const QString &path, const QStringList &copies);
};

class TfrmEditor : public QMainWindow
{
    Q_OBJECT
public:
    // Every editor window carries this tag; the tray form finds editor
    // windows among all windows by it.
    static constexpr int EditorTag = 1901;

    explicit TfrmEditor(QWidget *parent = nullptr);
    ~TfrmEditor() override;

    // The editor windows open now, in creation order.
    static QList<TfrmEditor *> OpenEditors();
    // What every editor window tells of its documents.
    static TEditorEvents &Events();

    // Full path of the open document; empty while untitled.
    QString FileName() const { return FFileName; }
    TFileStamp FileStamp() const { return FFileStamp; }
    void SetFileStamp(const TFileStamp &stamp) { FFileStamp = stamp; }

    // Replaces the window's document by the file at path. False when the
    // file could not be read (the user was told why); the window is then
    // untitled.
    // With failure, the reason goes there ("path: reason") instead of to
    // the user.
    bool LoadDocument(const QString &path, QString *failure = nullptr);
    // Writes the rows and view state into the file at path. False when it
    // could not be written (the user was told why).
    bool SaveDocument(const QString &path);
    // Set while the document is open read-only: why nothing can be written.
    QString ReadOnlyReason() const { return FReadOnlyReason; }
    // True while rows hold changes the file does not have yet.
    bool HasUnsavedChanges() const { return FUnsaved; }

    // The first contents row whose id equals id exactly, or -1.
    int FindRowByID(const QString &id) const;
    // Shows the contents list with the item's row selected and in view;
    // false when the list has no row for it.
    bool SelectItem(const QString &id);
    void RebuildContentsTree();

    // The two lists and what a test or another window needs to reach.
    TContentsModel *ContentsModel() const { return FContents; }
    TContentsModel *ResultsModel() const { return FResults; }
    QTreeView *CurrentList() const;
    TContentsModel *CurrentModel() const;
    bool ResultsShown() const;
    QAction *Action(const QString &name) const;
    QString StatusText() const;

    // Adds the tags of all contents rows to the user's tag list in the
    // configuration file, and keeps the result as this window's tag list.
    void MergeDocumentTags();
    QStringList TagList() const { return FTags; }

signals:
    // A document opened anew (not reloaded) names a note to show on opening.
    void DisplayNoteRequested(const QString &id);

public slots:
    // File commands.
    void actFileNewExecute();
    void actFileEditorNewExecute();
    void actFileOpenExecute();
    void actFileSaveExecute();
    void actFileSaveAsExecute();
    void actFileExportExecute();
    void actFilePropertiesExecute();
    void actFileRestoreBackupExecute();
    void actFileMergeCopyExecute();
    void tmrFileTimerTimer();
    // Tree filter and quick search.
    void tvContentsDblClick();
    void txtQuickSearchButtonClick();
    // Item commands.
    void actContentEditExecute();
    void actContentDeleteExecute();
    void actContentDeleteCheckedExecute();
    void actContentCompleteSelectedExecute();
    void actContentSelectAllExecute();
    void actContentSelectNoneExecute();
    void actContentSelectInvertExecute();
    void actContentSetStyleExecute();
    void actContentClearStyleExecute();
    void actFlag0Execute();
    void actContentViewTrashExecute();
    void actContentViewNoteExecute();
    // Notes: add (Ctrl+1) and edit through the note editor.
    void actContentAddNoteExecute();
    void actEditNoteExecute();
    // Ideas: add (Ctrl+6) and edit through the idea editor.
    void actContentAddIdeaExecute();
    void actContentEditIdeaExecute();
    // Tasks: add (Ctrl+2) and edit through the task editor.
    void actContentAddTaskExecute();
    void actEditToDoExecute();
    // Lists: add (Ctrl+3) and edit through the list editor.
    void actContentAddListExecute();
    void actEditListExecute();
    // Journal entries: add (Ctrl+5) and edit through the journal editor.
    void actContentAddJournalEntryExecute();
    void actContentEditJournalExecute();
    // Projects: add (Ctrl+4) and edit through the project editor, which
    // writes tasks and ideas of its own; after it the window saves and
    // reloads when it wrote anything, also after Cancel.
    void actContentAddProjectExecute();
    void actContentEditProjectExecute();
    // After an item's write: a new item's row goes at the end of the
    // contents list and is selected; an edited item's row replaces it in
    // every list that shows it, and its contents row is selected. The
    // baseline takes what the file now holds, the window the file's new
    // stamp if no one else wrote before it (stamps); the tree and tags
    // follow.
    void PlaceItemRow(const TListRow &row, bool added, const TStampChange &stamps);
    // Recent files and favourites.
    void popMRUPopup();
    void popFavPopup();
    // A recent or favourite entry: loads its document if the file is there.
    void mnuFavItemClick(const QString &path);
    void actFavAddExecute();
    void actFavDeleteExecute();
    // Tags.
    void actTagsManagerExecute();
    void actTagsAddToExecute();
    // View.
    void actSettingsViewFilterExecute();
    void actSettingsViewQuickExecute();
    void actSettingsViewContentsExecute();
    void actSettingsViewResultsExecute();
    void tmrUpdateTimer();
    // The settings dialog; OK also sets the checks of the two view toggles.
    void actApplicationSettingsExecute();
    // The update check (in the background) and the About dialog.
    void actAppCheckForUpdatesExecute();
    void actToolsTimesheetExecute();
    void actHelpAboutExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The restore or merge dialog (TfrmDLGVersions::TMode) on the document.
    void ShowVersions(int mode);
    // An item kind's add and edit flows (gui/items), run from the window:
    // only with a document open that can be written; the row placed after.
    using TAddFlow = std::optional<TWrittenItem> (*)(QWidget *, const QString &, TWritePath);
    using TEditFlow = std::optional<TWrittenItem> (*)(QWidget *, const QString &, const TListRow &);
    void AddItemThrough(TAddFlow add);
    void EditItemThrough(TEditFlow edit);
    // After an edit that wrote nothing: the item's rows show what the file
    // holds for it, keeping the row values the window has not saved yet.
    void RereadItemRow(const QString &id);
    // Projects: the dialog's own writes keep the window's stamp only when
    // it held the one before; after the dialog, a save and a reload.
    TWriteReport OwnWriteReport();
    void AfterProjectDialog(const TProjectOutcome &outcome);
    // After a write of the window's own: see FollowOwnWrite.
    void TakeOwnWriteStamp(const TStampChange &stamps);
    void SetupLists();
    void SetupTree();
    void SetupRibbon();
    void SetupMenus();
    void ConnectCommands();
    // A second entry for a command under another caption; it follows the
    // command's state and runs it.
    QAction *CommandAlias(QAction *action, const QString &caption);
    void ReadViewSettings();
    void ApplyFilterPanel();
    TWindowPlacement CurrentPlacement() const;
    TDocumentView CurrentView() const;
    void SetStatus(const QString &text);
    void ShowFileError(const QString &what, const QString &path, const QString &reason);
    void ShowResults(const QList<int> &contentRows, bool keepFlags);
    void ShowContentsPage();
    void SelectAllNode();
    QTreeWidgetItem *CategoryNode(int code) const;
    // Selected rows of the current list, top to bottom.
    QList<int> SelectedRows() const;
    // The row the list reports as selected, or -1.
    static int SelectedRowOf(const QTreeView *list);
    int SelectedRow() const;
    // Changes a row of the current list, and on the results page the
    // contents row with the same id.
    void ChangeRowMirrored(int row, const std::function<void(TListRow &)> &change);
    // Moves rows of the current list to the trash, bottom row first.
    void TrashRows(const QList<int> &rows, bool markModified);
    void BuildDocumentMenu(QMenu *menu, const QString &list);
    bool SaveAfterCommand();
    // The save without its message: empty on success, null when refused
    // (the user was told), else the reason it failed.
    QString TrySaveDocument(const QString &path);
    // Before closing: saves rows changed since the last save, or asks what
    // to do when they cannot be saved. False keeps the window open.
    bool KeepUnsavedChanges();
    // What an emptied window held, to be freed off the window's thread.
    struct TDroppedRows
    {
        QList<TListRow> Contents, Results;
        TDocumentBaseline Baseline;
    };
    // Empties the window (New); false when the user keeps changes it holds.
    // With dropped, the rows go there instead of being freed at once.
    bool ClearDocument(TDroppedRows *dropped = nullptr);
    // A change to the rows the file does not hold yet.
    void MarkUnsaved();
    // Tells the user and returns true while a load or save runs.
    bool RefuseWhileBusy();
    // Runs work (a load or save of the document) off the window's thread,
    // every command greyed meanwhile, progress in the status bar. Closing
    // the window cancels cancellable work and waits for the rest.
    void RunBusy(TWorkProgress &progress, bool cancellable, const std::function<void()> &work);
    // The tree's values (ContentsTreeValues) under its category nodes.
    void ShowContentsTree(const QList<QStringList> &values);
    // The node of one value under a category.
    static QTreeWidgetItem *TreeValueNode(const TTreeCategorySpec &category, const QString &value, const QIcon &icon);
    // The values of a row added last that the tree does not show yet.
    void AddToContentsTree(const TListRow &row);
    // Merges the tags of these rows into the tag list.
    void MergeTagsOf(const QList<TListRow> &rows);
    // "Orlimo :: " and the path, marked when the document is read-only.
    void UpdateCaption();
    // Tells the user and returns true when the document is read-only.
    bool RefuseReadOnly();

    std::unique_ptr<Ui::TfrmEditor> ui;
    TContentsModel *FContents;
    TContentsModel *FResults;
    QMenu *popContent = nullptr;
    QMenu *popContentAddDropdown = nullptr;
    QMenu *popMRU = nullptr;
    QMenu *popFav = nullptr;
    QMenu *popSettings = nullptr;
    QTimer *tmrUpdate;
    QTimer *tmrFileTimer;
    QLabel *FStatus;
    QStringList FToldCopies; // conflicted copies beside the document, last told

    QString FFileName;
    TFileStamp FFileStamp;
    TDocumentBaseline FBaseline;
    TWindowPlacement FPendingPlacement;
    int FPendingState = -1;  // -1 nothing pending, 0 normal, 1 maximised
    QStringList FTags;
    bool FAskingReload = false;
    QString FReadOnlyReason;
    int FFilterWidth = Doc::DefaultFilterWidth; // the tree's width while shown
    bool FUnsaved = false;
    quint64 FChanges = 0; // changes to the rows so far, saved or not
    TModifiedByCache FModifiedBy;
    // Set while a load or save runs off the window's thread.
    TWorkProgress *FBusy = nullptr;
    bool FBusyCancellable = false;
    bool FCloseWhenIdle = false;
};
