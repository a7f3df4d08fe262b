#include "shell/uMain.h"

#include "ui_uMain.h"
#include "config/uConfig.h"
#include "common/uDocumentMenu.h"
#include "dialogs/uDLGAbout.h"
#include "dialogs/uDLGSettings.h"
#include "dialogs/uUpdateCheck.h"
#include "editor/uEditor.h"
#include "common/uIcons.h"
#include "config/uInstanceMessage.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "shell/uSingleInstance.h"
#include "common/uWarning.h"
#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "storage/uBigIni.h"
#include "items/uIdeaFlow.h"
#include "items/uJournalFlow.h"
#include "items/uListFlow.h"
#include "items/uNoteFlow.h"
#include "items/uProjectFlow.h"
#include "items/uTaskFlow.h"
#include "shell/uDueReminders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdio>

namespace {

// Picture of a document entry in the tray menu: open in an editor or not.
constexpr int PictureOpenDocument = 10;
constexpr int PictureClosedDocument = 0;

// path, or path with a number before its extension when path exists.
QString UnusedName(const QString &path)
{
    QString name = path;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path.chopped(3) + QStringLiteral(".%1.gz").arg(n);
    return name;
}

// A file the program may back up: it reads as a document.
bool IsDocumentFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    try {
        const TBigIniFile ini(path);
        return WhyNotADocument(ini).isEmpty();
    } catch (const EInOutError &) {
        return false;
    }
}

void ShowEditor(TfrmEditor *editor)
{
    if (editor->isMinimized())
        editor->showNormal();
    editor->show();
    editor->raise();
    editor->activateWindow();
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QWidget(parent, Qt::Tool), ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    connect(ui->actViewEditor, &QAction::triggered, this, &TfrmMain::actViewEditorExecute);
    connect(ui->actFileNew, &QAction::triggered, this, &TfrmMain::actFileNewExecute);
    connect(ui->actFileOpen, &QAction::triggered, this, &TfrmMain::actFileOpenExecute);
    connect(ui->actApplicationSettings, &QAction::triggered, this, &TfrmMain::actApplicationSettingsExecute);
    connect(ui->actApplicationExit, &QAction::triggered, this, &TfrmMain::actApplicationExitExecute);
    connect(ui->actApplicationCheckForUpdate, &QAction::triggered, this,
            &TfrmMain::actApplicationCheckForUpdateExecute);
    connect(ui->actHelpAbout, &QAction::triggered, this, &TfrmMain::actHelpAboutExecute);
    connect(ui->popMain, &QMenu::aboutToShow, this, &TfrmMain::popMainPopup);

    FClickTimer.setSingleShot(true);
    FClickTimer.setInterval(QApplication::doubleClickInterval());
    connect(&FClickTimer, &QTimer::timeout, this, &TfrmMain::sysTrayClick);
    FNoticeTimer.setSingleShot(true);
    FNoticeTimer.setInterval(8000);
    connect(&FNoticeTimer, &QTimer::timeout, this, &TfrmMain::ShowNextNotice);
}

TfrmMain::~TfrmMain() = default;

// ---------------------------------------------------------------- start and end

void TfrmMain::FormCreate(const QStringList &arguments)
{
    TShellState &shell = Shell();
    shell.ConfigPath = ConfigPath(); // creates the folder
    const TStartConfig start = StartConfig(shell.ConfigPath);
    shell.DefaultAuthor = start.DefaultAuthor;
    shell.LastDir = start.LastDir;

    // Closing the last editor window leaves the program in the tray; without
    // a tray, EditorGone ends it after the closing writes.
    QApplication::setQuitOnLastWindowClosed(false);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        CreateTrayIcon();
    } else {
        FNoTray = true;
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("Orlimo: no notification area; the program ends when its last editor window "
                                   "closes.")));
    }

    const QStringList paths = AbsoluteDocumentPaths(arguments);
    if (!paths.isEmpty())
        OpenDocument(paths.first()); // further arguments are ignored at start
    // Without a tray icon a window is the only way to reach the program.
    if (FNoTray && TfrmEditor::OpenEditors().isEmpty())
        ShowEditor(NewEditor());
    // The first look includes the document just opened.
    if (FReminders)
        FReminders->Start();
}

void TfrmMain::CreateTrayIcon()
{
    sysTray = new QSystemTrayIcon(ApplicationIcon(), this);
    sysTray->setObjectName(QStringLiteral("sysTray"));
    sysTray->setToolTip(tr("Orlimo - Right Click for Menu"));
    sysTray->setContextMenu(ui->popMain);
    connect(sysTray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            FClickTimer.start();
        } else if (reason == QSystemTrayIcon::DoubleClick) {
            FClickTimer.stop();
            sysTrayDblClick();
        }
    });
    sysTray->show();
    // A copy a sync program left after a conflict waits to be merged.
    connect(&TfrmEditor::Events(), &TEditorEvents::ConflictedCopiesFound, this,
            [this](const QString &path, const QStringList &copies) {
                const QString name = QFileInfo(path).fileName();
                ShowTrayNotice(copies.size() == 1
                                   ? tr("A sync program left a conflicted copy of %1 beside it. Merge it with File > "
                                        "Merge Conflicted Copy... in its window.")
                                         .arg(name)
                                   : tr("A sync program left %1 conflicted copies of %2 beside it. Merge them with "
                                        "File > Merge Conflicted Copy... in its window.")
                                         .arg(copies.size())
                                         .arg(name));
            });

    FReminders = new TDueReminders(Shell().ConfigPath, this);
    connect(FReminders, &TDueReminders::Looked, this, &TfrmMain::RemindersLooked);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the tray icon is meant to be seen.
    QTimer::singleShot(0, this, &QWidget::hide);
}

void TfrmMain::FormClose()
{
    const TShellState &shell = Shell();
    WriteStartConfig(shell.ConfigPath, {shell.DefaultAuthor, shell.LastDir});
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (FClosing)
        return;
    FClosing = true;
    // Editor windows first: they write their placement and may move LastDir.
    for (TfrmEditor *editor : TfrmEditor::OpenEditors())
        editor->close();
    FormClose();
    if (sysTray)
        sysTray->hide();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- lists

void TfrmMain::AddToRecent(const QString &path)
{
    ::AddToRecent(Shell().ConfigPath, path);
}

void TfrmMain::AddToFavourites(const QString &path)
{
    ::AddToFavourites(Shell().ConfigPath, path);
}

void TfrmMain::RemoveFromRecent(const QString &path)
{
    ::RemoveFromRecent(Shell().ConfigPath, path);
}

// ---------------------------------------------------------------- editor windows

TfrmEditor *TfrmMain::EditorOf(const QString &path) const
{
    const QList<TfrmEditor *> editors = TfrmEditor::OpenEditors();
    for (TfrmEditor *editor : editors)
        if (editor->FileName() == path)
            return editor;
    return nullptr;
}

bool TfrmMain::ReloadOpenEditor(const QString &path)
{
    TfrmEditor *editor = EditorOf(path);
    if (!editor)
        return false;
    editor->LoadDocument(path);
    ShowEditor(editor);
    return true;
}

bool TfrmMain::IsOpenInEditor(const QString &path) const
{
    return EditorOf(path) != nullptr;
}

void TfrmMain::SetEditorStamp(const QString &path, const TFileStamp &stamp)
{
    if (TfrmEditor *editor = EditorOf(path))
        editor->SetFileStamp(stamp);
}

TfrmEditor *TfrmMain::NewEditor()
{
    auto *editor = new TfrmEditor;
    if (FNoTray)
        WatchEditors();
    return editor;
}

bool TfrmMain::OpenDocument(const QString &path, QString *failure)
{
    if (ReloadOpenEditor(path))
        return true;
    TfrmEditor *editor = NewEditor();
    // Shown first, so that a long load tells its progress in the window.
    // A document that cannot be read leaves no empty window behind; the
    // editor has told the user why, or handed the reason back.
    ShowEditor(editor);
    const QPointer<TfrmEditor> loading = editor;
    if (!editor->LoadDocument(path, failure)) {
        delete loading; // unless the user closed it meanwhile
        return false;
    }
    return true;
}

// Without a tray the program lives as long as an editor window does. Every
// editor open now is watched, also those another editor window created.
void TfrmMain::WatchEditors()
{
    for (TfrmEditor *editor : TfrmEditor::OpenEditors())
        connect(editor, &QObject::destroyed, this, &TfrmMain::EditorGone,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void TfrmMain::EditorGone()
{
    if (FClosing)
        return;
    if (TfrmEditor::OpenEditors().isEmpty())
        close();
    else
        WatchEditors();
}

void TfrmMain::sysUniqueOtherInstance(const QStringList &paths)
{
    // Paths that arrive while earlier ones are being opened (a question or
    // message is up) join the queue instead of opening windows of their own.
    FPendingPaths += paths;
    if (FOpeningPaths)
        return;
    FOpeningPaths = true;
    while (!FPendingPaths.isEmpty()) {
        QStringList failures;
        while (!FPendingPaths.isEmpty()) {
            // A load the user stopped (by closing its window) gives no
            // reason and is no failure to report.
            QString failure;
            if (!OpenDocument(FPendingPaths.takeFirst(), &failure) && !failure.isEmpty())
                failures << failure;
        }
        // One message for all that could not be opened.
        if (!failures.isEmpty()) {
            constexpr qsizetype Shown = 15;
            QString text = tr("Cannot open:\n") + failures.mid(0, Shown).join(QLatin1Char('\n'));
            if (failures.size() > Shown)
                text += tr("\n... and %1 more").arg(failures.size() - Shown);
            ShowMessageBox(tr("Orlimo"), text);
        }
    }
    FOpeningPaths = false;
}

// ---------------------------------------------------------------- tray and menu

void TfrmMain::sysTrayClick()
{
    ui->popMain->popup(QCursor::pos());
}

void TfrmMain::sysTrayDblClick()
{
    ShowEditor(NewEditor());
}

void TfrmMain::popMainPopup()
{
    const QStringList recent = SettingList(Shell().ConfigPath, Cfg::RecentList);
    FillDocumentMenu(ui->mnuNote, recent, &TfrmMain::mnuNoteItemClick);
    FillDocumentMenu(ui->mnuToDo, recent, &TfrmMain::mnuToDoItemClick);
    FillDocumentMenu(ui->mnuList, recent, &TfrmMain::mnuListItemClick);
    FillDocumentMenu(ui->mnuOpen, recent, &TfrmMain::mnuOpenItemClick);
    FillDocumentMenu(ui->mnuProject, recent, &TfrmMain::mnuProjectItemClick);
    FillDocumentMenu(ui->mnuJournal, recent, &TfrmMain::mnuJournalItemClick);
    FillDocumentMenu(ui->mnuIdea, recent, &TfrmMain::mnuIdeaItemClick);
    FillDueMenu();
    if (FReminders)
        FReminders->LookIfSwitched();
    // While a dialog runs (a quick-add's or an editor window's), a second
    // quick-add or Exit would pull the document or the program from under it.
    const bool dialogUp = FQuickAddRunning || QApplication::activeModalWidget();
    for (QMenu *menu : {ui->mnuNote, ui->mnuToDo, ui->mnuList, ui->mnuProject, ui->mnuJournal, ui->mnuIdea})
        if (dialogUp)
            menu->setEnabled(false);
    ui->actApplicationExit->setEnabled(!dialogUp);
}

void TfrmMain::FillDocumentMenu(QMenu *menu, const QStringList &paths, void (TfrmMain::*click)(const QString &))
{
    ::FillDocumentMenu(
        menu, paths, TDocumentCaption::FileName,
        [this](const QString &path) { return IsOpenInEditor(path) ? PictureOpenDocument : PictureClosedDocument; },
        [this, click](const QString &path) { (this->*click)(path); });
}

void TfrmMain::mnuOpenItemClick(const QString &path)
{
    OpenDocument(path);
}

// ---------------------------------------------------------------- quick-add

void TfrmMain::QuickAdd(const QString &path, TQuickAdd kind, const std::function<void()> &dialog)
{
    if (FQuickAddRunning || FClosing)
        return;
    if (kind == TQuickAdd::NeedsFile) {
        // The recent list may name a file removed since the menu was built.
        if (!QFileInfo(path).isFile()) {
            RemoveFromRecent(path);
            ShowMessageBox(tr("Orlimo"), tr("The document \"%1\" no longer exists; it was taken off the recent list.")
                                             .arg(QDir::toNativeSeparators(path)));
            return;
        }
        // Up the list even when the dialog is cancelled.
        AddToRecent(path);
    }
    // A document written anew in place of a missing one would replace the
    // backup of the one that went missing: that backup is kept aside.
    const QString backup = path + QStringLiteral(".gz");
    QString keptBackup;
    if (!QFileInfo::exists(path) && QFileInfo(backup).isFile()) {
        keptBackup = UnusedName(path + QStringLiteral(".missing.gz"));
        if (!QFile::rename(backup, keptBackup))
            keptBackup.clear();
    }
    FQuickAddRunning = true;
    ui->actApplicationExit->setEnabled(false);
    dialog();
    FQuickAddRunning = false;
    ui->actApplicationExit->setEnabled(true);
    if (!keptBackup.isEmpty()) {
        if (!QFileInfo::exists(path) && !QFileInfo::exists(backup))
            QFile::rename(keptBackup, backup); // nothing was written
        else
            ShowMessageBox(tr("Orlimo"),
                           tr("\"%1\" did not exist and was written anew. The backup of the earlier document is "
                              "kept as \"%2\".")
                               .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(keptBackup)));
    }
    if (kind == TQuickAdd::MayCreateNoReload)
        return; // an editor window's own check notices the idea
    // A window showing the document shows the item at once; its unsaved
    // ticks, flags and colours are saved before it reloads, and the load
    // makes the backup.
    if (ReloadOpenEditor(path))
        return;
    // Only a document is backed up: a file that is not one must not take
    // the place of the last good backup.
    if (IsDocumentFile(path))
        QueueBackup(path);
}

void TfrmMain::mnuNoteItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::NeedsFile, [&] { AddNoteThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

void TfrmMain::mnuToDoItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::NeedsFile, [&] { AddTaskThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

void TfrmMain::mnuListItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::NeedsFile, [&] { AddListThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

void TfrmMain::mnuProjectItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::MayCreate, [&] { AddProjectThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

void TfrmMain::mnuJournalItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::MayCreate, [&] { AddJournalThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

void TfrmMain::mnuIdeaItemClick(const QString &path)
{
    QuickAdd(path, TQuickAdd::MayCreateNoReload, [&] { AddIdeaThroughDialog(nullptr, path, TWritePath::TrayAdd); });
}

// ---------------------------------------------------------------- reminders

void TfrmMain::RemindersLooked(const QList<TDueDocument> &fresh)
{
    FillDueMenu();
    if (fresh.isEmpty() || !sysTray)
        return;
    QStringList lines;
    for (const TDueDocument &document : fresh)
        lines << DueNoticeText(document);
    ShowTrayNotice(lines.join(QLatin1Char('\n')));
}

void TfrmMain::ShowTrayNotice(const QString &text)
{
    // One balloon at a time: a notice that comes while another shows waits
    // its turn instead of replacing it unread.
    FNotices.append(text);
    if (!FNoticeTimer.isActive())
        ShowNextNotice();
}

void TfrmMain::ShowNextNotice()
{
    if (FNotices.isEmpty() || !sysTray)
        return;
    sysTray->showMessage(tr("Orlimo"), FNotices.takeFirst(), QSystemTrayIcon::Information);
    FNoticeTimer.start();
}

void TfrmMain::FillDueMenu()
{
    QMenu *menu = ui->mnuDue;
    menu->clear();
    constexpr int Shown = 40;
    int entries = 0, more = 0;
    if (FReminders && FReminders->On()) {
        for (const TDueDocument &document : FReminders->Due()) {
            const QString file = QFileInfo(document.Path).fileName();
            for (const TDueItem &item : document.Items) {
                if (entries == Shown) {
                    ++more;
                    continue;
                }
                ++entries;
                // The document's name stands at the right, as a shortcut would.
                QString caption = DueItemCaption(item);
                caption.replace(QLatin1Char('&'), QLatin1String("&&"));
                QAction *action = menu->addAction(PictureIcon(item.IsProject ? 12 : 5),
                                                  caption + QLatin1Char('\t') + file);
                action->setToolTip(document.Path);
                const QString path = document.Path, id = item.ListedID();
                connect(action, &QAction::triggered, this, [this, path, id] { mnuDueItemClick(path, id); });
            }
        }
    }
    if (more)
        menu->addAction(tr("... and %1 more").arg(more))->setEnabled(false);
    menu->setEnabled(entries > 0);
}

void TfrmMain::mnuDueItemClick(const QString &path, const QString &id)
{
    if (!OpenDocument(path))
        return;
    if (TfrmEditor *editor = EditorOf(path))
        editor->SelectItem(id);
}

void TfrmMain::actViewEditorExecute()
{
    TfrmEditor *editor = NewEditor();
    editor->actFileNewExecute();
    ShowEditor(editor);
}

void TfrmMain::actFileNewExecute()
{
    TfrmEditor *editor = NewEditor();
    ShowEditor(editor);
    editor->actFileEditorNewExecute();
}

void TfrmMain::actFileOpenExecute()
{
    const QString folder = Shell().LastDir;
    QDir::setCurrent(folder);
    const QString path = AskOpenDocument(nullptr, folder);
    if (!path.isEmpty())
        OpenDocument(path);
}

void TfrmMain::actApplicationSettingsExecute()
{
    RunSettingsDialog();
    // Reminders turned on or off take effect at once.
    if (FReminders)
        FReminders->LookIfSwitched();
}

void TfrmMain::actApplicationCheckForUpdateExecute()
{
    CheckForUpdate(nullptr, QStringLiteral("Orlimo"));
}

void TfrmMain::actHelpAboutExecute()
{
    RunAboutDialog(nullptr);
}

void TfrmMain::actApplicationExitExecute()
{
    if (FQuickAddRunning || QApplication::activeModalWidget())
        return;
    close();
}
