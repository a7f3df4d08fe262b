// The hidden tray form: owns the notification-area icon and its menu, reads
// the configuration at start, and opens documents in editor windows for the
// menu and for later starts of the program.
#pragma once

#include "document/uFileStamp.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class TfrmEditor;
class TDueReminders;
struct TDueDocument;

namespace Ui {
class TfrmMain;
}

class TfrmMain : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Program start: the configuration folder, the cleaned lists, the
    // default author and last folder, the tray icon, and with arguments the
    // first document in an editor window. Without a notification area an
    // editor window opens in any case, and the program ends with the last
    // editor window.
    void FormCreate(const QStringList &arguments);
    // Writes the default author and the last folder to the configuration.
    void FormClose();

    // The configuration's recent and favourite lists (see uConfig.h).
    void AddToRecent(const QString &path);
    void AddToFavourites(const QString &path);
    void RemoveFromRecent(const QString &path);

    // The first editor window showing path (compared case-sensitively)
    // loads it again and comes to the front; false when none shows it.
    bool ReloadOpenEditor(const QString &path);
    bool IsOpenInEditor(const QString &path) const;
    // Gives the editor window showing path the stamp of a write made
    // elsewhere in the program, so it does not take it for an outside change.
    void SetEditorStamp(const QString &path, const TFileStamp &stamp);

public slots:
    // A later start of the program handed over its paths.
    void sysUniqueOtherInstance(const QStringList &paths);
    void sysTrayClick();
    void sysTrayDblClick();
    void popMainPopup();
    void mnuOpenItemClick(const QString &path);
    // Quick-add: the kind's dialog for a new item of the document at path.
    void mnuNoteItemClick(const QString &path);
    void mnuToDoItemClick(const QString &path);
    void mnuListItemClick(const QString &path);
    void mnuProjectItemClick(const QString &path);
    void mnuJournalItemClick(const QString &path);
    void mnuIdeaItemClick(const QString &path);
    // Opens the document with the item's row selected.
    void mnuDueItemClick(const QString &path, const QString &id);

    void actViewEditorExecute();
    void actFileNewExecute();
    void actFileOpenExecute();
    // The settings dialog; OK also sets the default author in memory.
    void actApplicationSettingsExecute();
    void actApplicationCheckForUpdateExecute();
    void actHelpAboutExecute();
    // Not while a dialog runs: it would be destroyed under its own run.
    void actApplicationExitExecute();

public:
    // The due reminders; none without a notification area.
    TDueReminders *Reminders() const { return FReminders; }
    // True while a quick-add's dialog is open.
    bool QuickAddRunning() const { return FQuickAddRunning; }

protected:
    void showEvent(QShowEvent *event) override;   // FormShow
    void closeEvent(QCloseEvent *event) override; // FormClose, then the program ends

private:
    TfrmEditor *NewEditor();
    TfrmEditor *EditorOf(const QString &path) const;
    // ReloadOpenEditor, else a new editor window loads path and is shown.
    // False when it could not be opened: the reason goes to failure when
    // given, else the user is told.
    bool OpenDocument(const QString &path, QString *failure = nullptr);
    void FillDocumentMenu(QMenu *menu, const QStringList &paths, void (TfrmMain::*click)(const QString &));
    void CreateTrayIcon();
    // The quick-add flow every kind shares: note, task and list need the
    // file and move it up the recent list first; afterwards (OK or Cancel)
    // every kind but the idea queues a backup and reloads an editor window
    // showing the document.
    enum class TQuickAdd { NeedsFile, MayCreate, MayCreateNoReload };
    void QuickAdd(const QString &path, TQuickAdd kind, const std::function<void()> &dialog);
    // The "Due..." menu from the last look, and a notice of what is new.
    void RemindersLooked(const QList<TDueDocument> &fresh);
    void FillDueMenu();
    void WatchEditors();
    void EditorGone();

    std::unique_ptr<Ui::TfrmMain> ui;
    QSystemTrayIcon *sysTray = nullptr;
    // A double click on the tray icon starts with a click; the menu waits
    // until it is clear which one it was.
    QTimer FClickTimer;
    // Tray balloons shown one after another, each for a while.
    void ShowTrayNotice(const QString &text);
    void ShowNextNotice();
    QStringList FNotices;
    QTimer FNoticeTimer;
    bool FNoTray = false;
    bool FClosing = false;
    QStringList FPendingPaths;   // handed over by later starts, not opened yet
    bool FOpeningPaths = false;
    bool FQuickAddRunning = false;
    TDueReminders *FReminders = nullptr;
};
