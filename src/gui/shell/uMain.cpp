#include "shell/uMain.h"

#include "ui_uMain.h"
#include "config/uConfig.h"
#include "common/uDocumentMenu.h"
#include "dialogs/uDLGSettings.h"
#include "editor/uEditor.h"
#include "common/uIcons.h"
#include "config/uInstanceMessage.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "shell/uSingleInstance.h"
#include "common/uWarning.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSystemTrayIcon>

#include <cstdio>

namespace {

// Picture of a document entry in the tray menu: open in an editor or not.
constexpr int PictureOpenDocument = 10;
constexpr int PictureClosedDocument = 0;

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
    connect(ui->popMain, &QMenu::aboutToShow, this, &TfrmMain::popMainPopup);

    FClickTimer.setSingleShot(true);
    FClickTimer.setInterval(QApplication::doubleClickInterval());
    connect(&FClickTimer, &QTimer::timeout, this, &TfrmMain::sysTrayClick);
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
    // A document that cannot be read leaves no empty window behind; the
    // editor has told the user why, or handed the reason back.
    if (!editor->LoadDocument(path, failure)) {
        delete editor;
        return false;
    }
    ShowEditor(editor);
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
            QString failure;
            if (!OpenDocument(FPendingPaths.takeFirst(), &failure))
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
    FillDocumentMenu(ui->mnuOpen, recent, &TfrmMain::mnuOpenItemClick);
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
}

void TfrmMain::actApplicationExitExecute()
{
    close();
}
