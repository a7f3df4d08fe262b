#include "editor/uEditor.h"
#include "common/uFormPlacement.h"

#include "ui_uEditor.h"
#include "common/uAsk.h"
#include "common/uBusyWork.h"
#include "document/uBackupQueue.h"
#include "storage/uBigIni.h"
#include "document/uClock.h"
#include "storage/uColor.h"
#include "config/uConfig.h"
#include "editor/uContentsModel.h"
#include "views/uContentsTree.h"
#include "browser/uDLGDisplayNote.h"
#include "document/uItemID.h"
#include "dialogs/uDLGAbout.h"
#include "dialogs/uDLGExport.h"
#include "dialogs/uDLGProperties.h"
#include "dialogs/uDLGSettings.h"
#include "editor/uDLGStyle.h"
#include "dialogs/uDLGTagManager.h"
#include "dialogs/uDLGTimesheet.h"
#include "dialogs/uDLGTrash.h"
#include "dialogs/uDLGVersions.h"
#include "dialogs/uUpdateCheck.h"
#include "document/uDocumentLayout.h"
#include "document/uStoredWords.h"
#include "common/uDocumentMenu.h"
#include "editor/uEditorCommands.h"
#include "common/uGridDelegate.h"
#include "common/uIcons.h"
#include "items/uIdeaFlow.h"
#include "items/uJournalFlow.h"
#include "items/uListFlow.h"
#include "items/uTaskFlow.h"
#include "views/uItemCommands.h"
#include "views/uItemVersions.h"
#include "markup/uMarkup.h"
#include "items/uNoteFlow.h"
#include "views/uQuickSearch.h"
#include "editor/uRibbon.h"
#include "common/uSeams.h"
#include "common/uSettingWrite.h"
#include "config/uShellState.h"
#include "document/uSystemInfo.h"
#include "views/uTags.h"
#include "common/uWarning.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Default widths of the columns "Type" to "Folder"; "GUID" stays hidden.
// "Type" is at least as wide as TypeColumnWidth.
constexpr int DefaultColumnWidths[TContentsModel::ColumnCount] = {75, 150, 150, 150, 150, 150, 150, 400, 150, 0};

// A value node of the contents tree holds the value as the rows store it;
// its text may be that value in the user's language.
constexpr int TreeValueRole = Qt::UserRole + 1;

// The width "Type" takes to show its widest word beside the check box and
// the pictures, in the list's own font and style.
int TypeColumnWidth(const QTreeView *view)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                      | QStyleOptionViewItem::HasDisplay;
    option.decorationSize = view->iconSize();
    int width = DefaultColumnWidths[TContentsModel::ColType];
    for (const char *type : {"Note", "Task", "List", "Project", "Journal", "Idea"}) {
        option.text = ShownWord(KindOfType(QString::fromLatin1(type)).Caption);
        width = std::max(width, view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view).width());
    }
    return width;
}

// The picture of an entry in the recent and favourite drop-downs.
constexpr int PictureDocumentEntry = 50;

} // namespace

TfrmEditor::TfrmEditor(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmEditor>()), FContents(new TContentsModel(this)),
      FResults(new TContentsModel(this)), tmrUpdate(new QTimer(this)), tmrFileTimer(new QTimer(this)),
      FStatus(new QLabel(this))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("tag", EditorTag);
    setWindowIcon(ApplicationIcon());
    // A long document path is cut at the window's edge rather than making
    // the window as wide as the path; the hint shows it whole.
    FStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui->sbar->addWidget(FStatus, 1);

    SetupLists();
    SetupTree();
    SetupMenus();
    SetupRibbon();
    ConnectCommands();
    // A document's start note shows once the load has finished.
    connect(this, &TfrmEditor::DisplayNoteRequested, this,
            [this](const QString &id) { ShowNoteBrowser(this, FFileName, id); }, Qt::QueuedConnection);

    // Centred on the screen at its design size, or as much of it as the
    // screen holds.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect design(QPoint(), QSize(1171, 736));
        design.moveCenter(screen->availableGeometry().center());
        PlaceOnScreen(this, design);
    }
    // Extra width goes to the lists; the tree keeps its width.
    ui->spltMain->setStretchFactor(0, 0);
    ui->spltMain->setStretchFactor(1, 1);
    ui->spkNotes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui->spltMain->setSizes({Doc::DefaultFilterWidth, std::max(width() - Doc::DefaultFilterWidth, 100)});
    connect(ui->spltMain, &QSplitter::splitterMoved, this, [this] {
        if (ui->pnlFilter->isVisible())
            FFilterWidth = std::max(ui->spltMain->sizes().value(0), 50);
    });

    actFileNewExecute();
    ReadViewSettings();

    tmrUpdate->setInterval(250);
    connect(tmrUpdate, &QTimer::timeout, this, &TfrmEditor::tmrUpdateTimer);
    tmrUpdate->start();
    tmrFileTimer->setInterval(30000);
    connect(tmrFileTimer, &QTimer::timeout, this, &TfrmEditor::tmrFileTimerTimer);
    tmrFileTimer->start();
    tmrUpdateTimer();
}

TfrmEditor::~TfrmEditor() = default;

QList<TfrmEditor *> TfrmEditor::OpenEditors()
{
    QList<TfrmEditor *> editors;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->property("tag").toInt() == EditorTag)
            if (auto *editor = qobject_cast<TfrmEditor *>(w))
                editors.append(editor);
    return editors;
}

TEditorEvents &TfrmEditor::Events()
{
    static TEditorEvents events;
    return events;
}

// ---------------------------------------------------------------- set-up

void TfrmEditor::SetupLists()
{
    for (auto [view, model] : {std::pair{ui->lvContents, FContents}, std::pair{ui->lvResults, FResults}}) {
        view->setModel(model);
        view->setRootIsDecorated(false);
        view->setItemsExpandable(false);
        view->setUniformRowHeights(true);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setAllColumnsShowFocus(true);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setIconSize(QSize(32, 16));
        view->setItemDelegate(new TGridDelegate(view));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        // A selected row is drawn in white on the highlight colour.
        QPalette palette = view->palette();
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
        view->setPalette(palette);
        QHeaderView *header = view->header();
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(false);
        header->setStretchLastSection(false);
        header->setSectionsMovable(false);
        for (int c = 0; c < TContentsModel::ColumnCount; ++c)
            header->resizeSection(c, c == TContentsModel::ColType ? TypeColumnWidth(view) : DefaultColumnWidths[c]);
        view->setColumnHidden(TContentsModel::ColGUID, true);
        connect(header, &QHeaderView::sectionClicked, this, [view, model, header](int column) {
            // A second click on the same header reverses the order.
            // The model's own order decides: the header has already flipped
            // its indicator by the time it reports the click.
            const Qt::SortOrder order = model->SortColumn() == column && model->SortOrder() == Qt::AscendingOrder
                                            ? Qt::DescendingOrder
                                            : Qt::AscendingOrder;
            model->sort(column, order);
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column, order);
            view->scrollTo(view->currentIndex());
        });
        connect(view, &QTreeView::doubleClicked, this, &TfrmEditor::actContentEditExecute);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { popContent->exec(view->viewport()->mapToGlobal(pos)); });
    }
    connect(FContents, &TContentsModel::RowChecked, this, [this] { MarkUnsaved(); });
    // A box ticked by hand on the results page reaches the item's contents row.
    connect(FResults, &TContentsModel::RowChecked, this, [this](int row, bool checked) {
        MarkUnsaved();
        const int target = FContents->FindRowByID(FResults->Row(row).ID());
        if (target >= 0)
            FContents->ChangeRow(target, [checked](TListRow &r) { r.Checked = checked; });
    });
}

void TfrmEditor::SetupTree()
{
    QTreeWidget *tree = ui->tvContents;
    tree->setIconSize(QSize(16, 16));
    QList<QTreeWidgetItem *> items;
    for (const TFixedTreeNode &node : FixedTreeNodes()) {
        auto *item = node.Parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items[node.Parent]);
        item->setText(0, tr(node.Text));
        item->setIcon(0, PictureIcon(node.Icon));
        item->setData(0, Qt::UserRole, node.Code);
        items.append(item);
    }
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setExpanded(FixedTreeNodes()[i].Expanded);
    connect(tree, &QTreeWidget::itemClicked, this, &TfrmEditor::tvContentsDblClick);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &TfrmEditor::tvContentsDblClick);
}

QAction *TfrmEditor::Action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TfrmEditor::SetupMenus()
{
    auto add = [this](QMenu *menu, const char *name) { menu->addAction(Action(QLatin1String(name))); };

    popContentAddDropdown = new QMenu(this);
    popContentAddDropdown->setObjectName(QStringLiteral("popContentAddDropdown"));
    for (const char *name : EditorCommands::AddCommands())
        add(popContentAddDropdown, name);

    popContent = new QMenu(this);
    popContent->setObjectName(QStringLiteral("popContent"));
    QMenu *addMenu = popContent->addMenu(tr("&Add"));
    addMenu->addActions(popContentAddDropdown->actions());
    for (const char *name : EditorCommands::ItemCommands())
        add(popContent, name);
    QMenu *selectMenu = popContent->addMenu(tr("&Select"));
    for (const char *name : EditorCommands::SelectCommands())
        add(selectMenu, name);
    for (const char *name : EditorCommands::StyleCommands())
        add(popContent, name);
    // The flag entries are there but hidden and disabled; the flags are set
    // through their commands.
    auto *clearFlag = new QAction(Action(QStringLiteral("actFlagClear"))->text(), popContent);
    popContent->addAction(clearFlag);
    clearFlag->setVisible(false);
    clearFlag->setEnabled(false);
    for (const EditorCommands::TFlagMenu &flags : EditorCommands::FlagMenus()) {
        QMenu *menu = popContent->addMenu(tr(flags.Title));
        for (const char *name : flags.Commands)
            add(menu, name);
        menu->menuAction()->setVisible(false);
        menu->menuAction()->setEnabled(false);
    }

    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    popMRU->setToolTipsVisible(true);
    connect(popMRU, &QMenu::aboutToShow, this, &TfrmEditor::popMRUPopup);
    popFav = new QMenu(this);
    popFav->setObjectName(QStringLiteral("popFav"));
    popFav->setToolTipsVisible(true);
    connect(popFav, &QMenu::aboutToShow, this, &TfrmEditor::popFavPopup);
    popSettings = new QMenu(this);
    popSettings->setObjectName(QStringLiteral("popSettings"));
    add(popSettings, "actApplicationSettings");
    popSettings->addSeparator();
    add(popSettings, "actSettingsViewFilter");

    // The Tools menu names the tag manager in full.
    QAction *tagManager = Action(QStringLiteral("actTagsManager"));
    // The entry has its own caption; it shows the command's key, which stays
    // with the command.
    QAction *tagManagerEntry = CommandAlias(
        tagManager, tr("Tag Manager") + QLatin1Char('\t') + tagManager->shortcut().toString(QKeySequence::NativeText));
    tagManagerEntry->setIcon(CommandIcon(tagManager->objectName()));
    ui->mnuTools->insertAction(tagManager, tagManagerEntry);
    ui->mnuTools->removeAction(tagManager);

    // A menu none of whose commands is offered yet is not shown.
    const auto menus = findChildren<QMenu *>();
    for (QMenu *menu : menus) {
        bool any = false;
        for (QAction *a : menu->actions())
            any = any || (!a->isSeparator() && a->isVisible());
        if (!any && menu != popMRU && menu != popFav)
            menu->menuAction()->setVisible(false);
    }
    addMenu->menuAction()->setVisible(!addMenu->isEmpty() && addMenu->menuAction()->isVisible());

    // Shortcuts work whichever ribbon tab or menu shows the command.
    addActions(findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly));

    // The small toolbar above the lists.
    for (const char *name : EditorCommands::Toolbar()) {
        QAction *action = Action(QLatin1String(name));
        if (action->isVisible())
            ui->tbNotesHeader1->addAction(action);
    }
    for (QAction *action : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (action->icon().isNull())
            action->setIcon(CommandIcon(action->objectName()));
}

void TfrmEditor::SetupRibbon()
{
    TRibbon *ribbon = ui->spkNotes;
    ribbon->SetMenu(ui->mnuFile);

    // A ribbon button whose caption differs from its command's gets an
    // alias that follows the command.
    auto bind = [this](const char *name, const QString &caption) -> QAction * {
        QAction *action = Action(QLatin1String(name));
        if (caption.isEmpty() || caption == action->iconText())
            return action;
        return CommandAlias(action, caption);
    };
    for (const EditorCommands::TRibbonTab &tabSpec : EditorCommands::Ribbon()) {
        int tab = -1;
        for (const EditorCommands::TRibbonPane &pane : tabSpec.Panes) {
            // Commands whose feature is not there yet are not offered.
            QList<const EditorCommands::TRibbonButton *> shown;
            for (const EditorCommands::TRibbonButton &button : pane.Buttons)
                if (Action(QLatin1String(button.Name))->isVisible())
                    shown.append(&button);
            if (shown.isEmpty())
                continue;
            if (tab < 0)
                tab = ribbon->AddTab(tr(tabSpec.Title));
            TRibbonPane *ribbonPane = ribbon->AddPane(tab, tr(pane.Title), pane.Keep);
            if (pane.Picture)
                ribbonPane->SetPicture(Action(QLatin1String(pane.Picture))->icon());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QAction *action = bind(shown[i]->Name, tr(shown[i]->Caption));
                QMenu *dropDown =
                    shown[i]->DropDown ? findChild<QMenu *>(QLatin1String(shown[i]->DropDown)) : nullptr;
                if (i < 2)
                    ribbonPane->AddLarge(action, dropDown);
                else
                    ribbonPane->AddSmall(action, dropDown);
            }
        }
    }
}

QAction *TfrmEditor::CommandAlias(QAction *action, const QString &caption)
{
    auto *alias = new QAction(action->icon(), caption, this);
    alias->setIconText(caption); // keeps a trailing "..." on the button
    alias->setCheckable(action->isCheckable());
    TRibbon::SetStandsFor(alias, action);
    auto sync = [alias, action] {
        alias->setEnabled(action->isEnabled());
        alias->setVisible(action->isVisible());
        alias->setChecked(action->isChecked());
        alias->setToolTip(action->toolTip());
    };
    sync();
    connect(action, &QAction::changed, alias, sync);
    connect(alias, &QAction::triggered, action, [action, sync] {
        action->trigger();
        sync();
    });
    return alias;
}

void TfrmEditor::ConnectCommands()
{
    for (const auto &[name, handler] : EditorCommands::Handlers()) {
        QAction *action = Action(QLatin1String(name));
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        else
            connect(action, &QAction::triggered, this, &QWidget::close);
    }
    for (QAction *action : findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        if (action->property("category").toString() == QLatin1String("Flag"))
            connect(action, &QAction::triggered, this, &TfrmEditor::actFlag0Execute);

    connect(ui->txtQuickSearch, &QLineEdit::returnPressed, this, &TfrmEditor::txtQuickSearchButtonClick);
    QAction *search = ui->txtQuickSearch->addAction(PictureIcon(TreeIcon::SearchResults), QLineEdit::TrailingPosition);
    connect(search, &QAction::triggered, this, &TfrmEditor::txtQuickSearchButtonClick);
    for (QToolButton *button : ui->txtQuickSearch->findChildren<QToolButton *>())
        button->setCursor(Qt::PointingHandCursor);
}

void TfrmEditor::ReadViewSettings()
{
    const bool filter = SettingBool(Shell().ConfigPath, Cfg::ViewFilter);
    const bool quick = SettingBool(Shell().ConfigPath, Cfg::ViewQuick);
    FTags = SettingList(Shell().ConfigPath, Cfg::TagList);
    Action(QStringLiteral("actSettingsViewFilter"))->setChecked(filter);
    Action(QStringLiteral("actSettingsViewQuick"))->setChecked(quick);
    ApplyFilterPanel();
    ui->pnlQuick->setVisible(quick);
}

void TfrmEditor::ApplyFilterPanel()
{
    const bool shown = Action(QStringLiteral("actSettingsViewFilter"))->isChecked();
    ui->pnlFilter->setVisible(shown);
    if (shown) {
        // At the left edge at the width it had (or the document stores),
        // never at what a hidden panel happens to measure.
        const QList<int> sizes = ui->spltMain->sizes();
        const int total = std::max(sizes.value(0) + sizes.value(1), width());
        ui->spltMain->setSizes({FFilterWidth, std::max(total - FFilterWidth, 100)});
    }
}

// ---------------------------------------------------------------- file commands

void TfrmEditor::SetStatus(const QString &text)
{
    FStatus->setText(text);
    FStatus->setToolTip(text);
}

QString TfrmEditor::StatusText() const
{
    return FStatus->text();
}

void TfrmEditor::ShowFileError(const QString &what, const QString &path, const QString &reason)
{
    ::ShowFileError(what, path, reason);
}

void TfrmEditor::UpdateCaption()
{
    if (FFileName.isEmpty())
        setWindowTitle(tr("Orlimo :: Untitled"));
    else if (!FReadOnlyReason.isEmpty())
        setWindowTitle(tr("Orlimo :: %1 (read-only)").arg(FFileName));
    else
        setWindowTitle(tr("Orlimo :: ") + FFileName);
}

bool TfrmEditor::RefuseReadOnly()
{
    if (FReadOnlyReason.isEmpty())
        return false;
    ShowMessageBox(tr("Orlimo"), tr("\"%1\" is open read-only (%2).\nSave As keeps your changes in a copy.")
                                     .arg(QDir::toNativeSeparators(FFileName), FReadOnlyReason));
    return true;
}

void TfrmEditor::actFileNewExecute()
{
    ClearDocument();
}

bool TfrmEditor::ClearDocument(TDroppedRows *dropped)
{
    if (RefuseWhileBusy())
        return false;
    // Another document (or none) takes the window's place: ticks, flags
    // and colours not yet in the file are saved first, or the user decides.
    if (!KeepUnsavedChanges())
        return false;
    FFileName.clear();
    FModifiedBy.Clear();
    FReadOnlyReason.clear();
    FUnsaved = false;
    if (dropped) {
        dropped->Contents = FContents->TakeRows();
        dropped->Results = FResults->TakeRows();
        dropped->Baseline = std::move(FBaseline);
    } else {
        FContents->Clear();
        FResults->Clear();
    }
    FBaseline = TDocumentBaseline();
    // Nothing of the previous document stays in the tree.
    RebuildContentsTree();
    UpdateCaption();
    tmrUpdateTimer();
    return true;
}

void TfrmEditor::MarkUnsaved()
{
    FUnsaved = true;
    ++FChanges;
}

bool TfrmEditor::RefuseWhileBusy()
{
    if (!FBusy)
        return false;
    SetStatus(tr("Please wait: the document is still being read or written"));
    return true;
}

void TfrmEditor::RunBusy(TWorkProgress &progress, bool cancellable, const std::function<void()> &work)
{
    // Every command and the lists wait, greyed; the status bar stays, to
    // tell the progress.
    QList<QPointer<QAction>> actions;
    for (QAction *action : findChildren<QAction *>())
        if (action->isEnabled()) {
            action->setEnabled(false);
            actions << action;
        }
    QList<QPointer<QWidget>> widgets;
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (widget != statusBar() && widget->isEnabled() && !widget->isWindow()) {
            widget->setEnabled(false);
            widgets << widget;
        }
    FBusy = &progress;
    FBusyCancellable = cancellable;
    const auto done = qScopeGuard([&] {
        FBusy = nullptr;
        for (const QPointer<QWidget> &widget : std::as_const(widgets))
            if (widget)
                widget->setEnabled(true);
        for (const QPointer<QAction> &action : std::as_const(actions))
            if (action)
                action->setEnabled(true);
        if (FCloseWhenIdle) {
            FCloseWhenIdle = false;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    });
    RunOffWindowThread(progress, work, QFileInfo(FFileName).fileName(), [this](const QString &text) { SetStatus(text); });
}

void TfrmEditor::actFileEditorNewExecute()
{
    if (!ClearDocument())
        return;
    actFileSaveAsExecute();
    // Cancelled, or the first save failed (the user was told): no document
    // to give properties to.
    if (FFileName.isEmpty() || !QFileInfo(FFileName).isFile())
        return;
    actFilePropertiesExecute();
}

void TfrmEditor::actFileOpenExecute()
{
    const QString folder = Shell().LastDir;
    if (!folder.isEmpty())
        QDir::setCurrent(folder);
    const QString path = AskOpenDocument(this, folder);
    if (path.isEmpty())
        return;
    LoadDocument(path);
}

void TfrmEditor::actFileSaveExecute()
{
    if (FFileName.isEmpty())
        actFileSaveAsExecute();
    else
        SaveDocument(FFileName);
}

void TfrmEditor::actFileSaveAsExecute()
{
    QString path = AskSaveDocument(this, Shell().LastDir);
    if (path.isEmpty())
        return;
    path = QFileInfo(path).absoluteFilePath();
    if (!FFileName.isEmpty() && path != FFileName && QFileInfo(FFileName).isFile()) {
        // Items live only in the file: the new document gets them through a copy.
        try {
            CopyDocumentFile(FFileName, path);
        } catch (const EInOutError &e) {
            ShowFileError(e.Path() == path ? tr("Cannot write") : tr("Cannot read"), e.Path(), e.Reason());
            return;
        }
    }
    SaveDocument(path);
}

void TfrmEditor::actFileExportExecute()
{
    if (FFileName.isEmpty())
        return;
    FFileStamp = ::FileStamp(FFileName);
    // The export reads the file: ticks, flags and colours that only the
    // window holds go in first (the merging save), so that it holds what the
    // window shows. A failed save was reported and stops here.
    if (FUnsaved && FReadOnlyReason.isEmpty() && !SaveDocument(FFileName))
        return;
    const TContentsModel *model = CurrentModel();
    QSet<QString> shown, selected;
    for (const TListRow &row : model->Rows())
        shown.insert(row.ID());
    for (int row : SelectedRows())
        selected.insert(model->Row(row).ID());
    TfrmDLGExport dialog(this);
    dialog.SetDocument(FFileName);
    dialog.SetRows(shown, selected, LoginName());
    // OK writes the export, and tells a failure while the dialog stays.
    if (!RunModal(dialog))
        return;
    const QString note = EmptyExportNote(dialog.Format(), dialog.Outcome().Items);
    SetStatus(note.isEmpty() ? tr("Exported: ") + QDir::toNativeSeparators(dialog.Target()) : note);
}

void TfrmEditor::actFilePropertiesExecute()
{
    if (RefuseReadOnly())
        return;
    if (FFileName.isEmpty())
        return;
    const QString path = FFileName;
    const QString defaultAuthor = SettingText(Shell().ConfigPath, Cfg::DefaultsAuthor);
    TDocumentProperties properties;
    try {
        properties = ReadDocumentProperties(path, defaultAuthor, LoginName(), Now());
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot open"), path, e.Reason());
        return;
    }
    TfrmDLGProperties dialog(this);
    dialog.SetNotes(NoteChoices(FContents->Rows()));
    dialog.SetProperties(properties);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        TakeOwnWriteStamp(WriteDocumentProperties(path, dialog.Properties(), LoginName(), Now()));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot save"), path, e.Reason());
        return;
    }
}

void TfrmEditor::actFileRestoreBackupExecute()
{
    ShowVersions(int(TfrmDLGVersions::TMode::Restore));
}

void TfrmEditor::actFileMergeCopyExecute()
{
    ShowVersions(int(TfrmDLGVersions::TMode::Merge));
}

void TfrmEditor::ShowVersions(int mode)
{
    if (RefuseReadOnly() || FFileName.isEmpty())
        return;
    // The dialog compares with the file: it must hold what the window shows.
    const QString path = FFileName;
    if (!SaveDocument(path))
        return;
    TfrmDLGVersions dialog(TfrmDLGVersions::TMode(mode), path, this);
    dialog.exec();
    if (dialog.Taken() > 0)
        LoadDocument(path);
}

bool TfrmEditor::LoadDocument(const QString &pathGiven, QString *failure)
{
    const QString path = pathGiven; // the caller may pass FFileName, which New clears
    if (RefuseWhileBusy())
        return false;
    const bool otherDocument = path != FFileName;
    // What the window held is freed by the worker below: a large document's
    // rows take a while to free.
    TDroppedRows dropped;
    if (!ClearDocument(&dropped))
        return false; // the user keeps the changes the window holds
    SetLastDirFromDocument(path);
    FFileName = path;

    // The file is read, and the rows, the tree's values and the "Modified
    // By" of every item are made, off the window's thread; the window takes
    // them over in one go.
    TLoadedDocument doc;
    QList<QStringList> treeValues;
    TModifiedByCache modifiedBy;
    const QString login = LoginName();
    try {
        TWorkProgress progress;
        RunBusy(progress, true, [&] {
            dropped = TDroppedRows();
            doc = LoadDocumentFile(path, login, &progress);
            modifiedBy.Fill(doc.Rows, doc.ModifiedBy, doc.Stamp);
            treeValues = ContentsTreeValues(doc.Rows, doc.ModifiedBy, login);
            doc.ModifiedBy = QStringList();
        });
    } catch (const EWorkCancelled &) {
        // The window closes: nothing was written and nothing is said.
        FFileName.clear();
        UpdateCaption();
        return false;
    } catch (const EInOutError &e) {
        if (failure)
            *failure = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), e.Reason());
        else
            ShowFileError(tr("Cannot open"), path, e.Reason());
        actFileNewExecute();
        return false;
    }
    FReadOnlyReason = doc.ReadOnlyReason;
    StoreSettings([&] { AddToRecent(Shell().ConfigPath, path); });

    // Placement now, and once more when the window is shown.
    const TWindowPlacement &place = doc.View.Position;
    FPendingPlacement = place;
    if (!place.Width)
        FPendingPlacement.Width = width();
    if (!place.Height)
        FPendingPlacement.Height = height();
    FPendingState = place.Maximized ? 1 : 0;
    if (isVisible()) {
        QShowEvent show;
        showEvent(&show);
    }

    FFilterWidth = std::max(doc.View.FilterWidth.value_or(Doc::DefaultFilterWidth), 50);
    ApplyFilterPanel();

    FBaseline = std::move(doc.Baseline);
    // "By Modified By" needs no second reading of the file.
    FModifiedBy = std::move(modifiedBy);
    FContents->SetRows(std::move(doc.Rows));
    ui->lvContents->header()->setSortIndicatorShown(false);
    FFileStamp = doc.Stamp;

    QHeaderView *contents = ui->lvContents->header();
    for (int c = 0; c < TContentsModel::ColumnCount; ++c) {
        if (c == TContentsModel::ColGUID)
            continue;
        int width = doc.View.ColumnWidths.value(c, contents->sectionSize(c));
        // A document saved with the narrower width of an earlier version
        // (or on a smaller font) still shows the kind's word; 0 keeps the
        // column hidden.
        if (c == TContentsModel::ColType && width > 0)
            width = std::max(width, TypeColumnWidth(ui->lvContents));
        contents->resizeSection(c, width);
        ui->lvResults->header()->resizeSection(c, contents->sectionSize(c));
    }

    // The status bar says it too: not every window system shows the title.
    if (!FReadOnlyReason.isEmpty())
        SetStatus(tr("Loaded read-only (%1): %2").arg(FReadOnlyReason, path));
    else
        SetStatus(doc.BackupError.isEmpty() ? tr("Loaded: ") + path
                                            : tr("Loaded: %1 (backup not written: %2)").arg(path, doc.BackupError));
    SelectAllNode();
    ShowContentsPage();
    UpdateCaption();
    ShowContentsTree(treeValues);
    tmrUpdateTimer();
    // Last, once the window shows the document: whoever shows the note may
    // reach back into the window.
    // Only a value that is an item id names a note; anything else ("0",
    // left by another program) opens nothing and tells nothing.
    {
        // Copies a sync program left after a conflict: the status bar says
        // so at every load, the tray when they are new to this window.
        const QStringList copies = ConflictedCopiesOf(path);
        const bool told = !otherDocument && std::all_of(copies.cbegin(), copies.cend(), [this](const QString &copy) {
                              return FToldCopies.contains(copy);
                          });
        FToldCopies = copies;
        if (!copies.isEmpty()) {
            const QString name = QFileInfo(path).fileName();
            SetStatus(copies.size() == 1
                          ? tr("A conflicted copy of %1 lies beside it: File > Merge Conflicted Copy...").arg(name)
                          : tr("%1 conflicted copies of %2 lie beside them: File > Merge Conflicted Copy...")
                                .arg(copies.size())
                                .arg(name));
            if (!told)
                emit Events().ConflictedCopiesFound(path, copies);
        }
    }
    if (otherDocument && IsItemIDForm(doc.DisplayNote))
        emit DisplayNoteRequested(doc.DisplayNote);
    return true;
}

TWindowPlacement TfrmEditor::CurrentPlacement() const
{
    TWindowPlacement placement;
    placement.Top = y();
    placement.Left = x();
    placement.Maximized = (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) != 0;
    if (!placement.Maximized) {
        placement.Width = width();
        placement.Height = height();
    }
    return placement;
}

TDocumentView TfrmEditor::CurrentView() const
{
    TDocumentView view;
    view.Position = CurrentPlacement();
    if (ui->pnlFilter->isVisible() || !isVisible())
        view.FilterWidth = ui->spltMain->sizes().value(0, Doc::DefaultFilterWidth);
    if (!ui->pnlFilter->isVisible())
        view.FilterWidth.reset();
    for (int c = 0; c < TContentsModel::ColumnCount; ++c)
        view.ColumnWidths.insert(c, ui->lvContents->isColumnHidden(c) ? 0 : ui->lvContents->header()->sectionSize(c));
    return view;
}

bool TfrmEditor::SaveDocument(const QString &path)
{
    const QString reason = TrySaveDocument(path);
    if (reason.isNull())
        return false; // refused; the user was told
    if (reason.isEmpty())
        return true;
    ShowFileError(tr("Cannot save"), path, reason);
    return false;
}

QString TfrmEditor::TrySaveDocument(const QString &path)
{
    if (RefuseWhileBusy() || (path == FFileName && RefuseReadOnly()))
        return QString();
    const bool sameFile = path == FFileName;
    FFileName = path;
    SetLastDirFromDocument(path);
    // Written off the window's thread; the window's commands wait. A change
    // that still reaches the rows meanwhile stays unsaved for the next save.
    TSaveResult result;
    const quint64 changesBefore = FChanges;
    try {
        TWorkProgress progress;
        const QList<TListRow> &rows = FContents->Rows();
        const TDocumentView view = CurrentView();
        const QString login = LoginName();
        const QDateTime now = Now();
        RunBusy(progress, false, [&] { result = SaveDocumentFile(path, rows, view, FBaseline, login, now, &progress); });
    } catch (const EInOutError &e) {
        UpdateCaption();
        return e.Reason().isEmpty() ? tr("unknown error") : e.Reason();
    }
    // Listed once the file exists: the recent list drops paths that do not.
    StoreSettings([&] { AddToRecent(Shell().ConfigPath, path); });
    FUnsaved = FChanges != changesBefore;
    UpdateCaption();
    // A document saved under a new name is the window's own from now on.
    if (sameFile)
        TakeOwnWriteStamp({result.Before, result.Stamp});
    else
        FFileStamp = result.Stamp;
    // The save writes no "ModifiedBy" of an item: what was read stays true.
    FModifiedBy.Restamp(FModifiedBy.Current(result.Before), result.Stamp);
    SetStatus(result.BackupError.isEmpty() ? tr("Saved: ") + path
                                           : tr("Saved: %1 (backup not written: %2)").arg(path, result.BackupError));
    tmrUpdateTimer();
    emit Events().DocumentSaved(path);
    return QStringLiteral("");
}

bool TfrmEditor::SaveAfterCommand()
{
    return !FFileName.isEmpty() && SaveDocument(FFileName);
}

void TfrmEditor::TakeOwnWriteStamp(const TStampChange &stamps)
{
    FollowOwnWrite(FFileStamp, stamps);
}

void TfrmEditor::tmrFileTimerTimer()
{
    // Not while a dialog runs: the question would sit over it (and over its
    // own questions), and a reload would change the rows under its command.
    if (FFileName.isEmpty() || FAskingReload || FBusy || QApplication::activeModalWidget())
        return;
    const TFileStamp stamp = ::FileStamp(FFileName);
    if (stamp == FFileStamp)
        return;
    FAskingReload = true;
    // Several windows may ask at once: the caption says which document.
    const int answer = AskYesNo(tr("File has been changed externally, reload?"), {.Document = FFileName});
    FAskingReload = false;
    if (answer == mrYes)
        LoadDocument(FFileName);
    else
        FFileStamp = stamp; // the same change is not reported again
}

// ---------------------------------------------------------------- window

void TfrmEditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The splitter learns its real width only now.
    if (!event->spontaneous())
        ApplyFilterPanel();
    if (FFileName.isEmpty() || FPendingState < 0)
        return;
    const int state = FPendingState;
    FPendingState = -1;
    if (state == 0)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // The stored place and size, on the screen that holds most of it (or
    // the nearest, where the screen it was on is gone), within that screen
    // however large or far out it was stored; a maximised window keeps the
    // size it has for when it is restored.
    const QSize size = state == 0 ? QSize(std::max(*FPendingPlacement.Width, 200), std::max(*FPendingPlacement.Height, 150))
                                  : this->size();
    PlaceOnScreen(this, QRect(QPoint(FPendingPlacement.Left, FPendingPlacement.Top), size));
    if (state == 1)
        setWindowState(windowState() | Qt::WindowMaximized);
}

bool TfrmEditor::KeepUnsavedChanges()
{
    if (!FUnsaved || FFileName.isEmpty())
        return true;
    QString reason = FReadOnlyReason;
    if (reason.isEmpty()) {
        reason = TrySaveDocument(FFileName);
        if (!reason.isNull() && reason.isEmpty())
            return true;
    }
    const int answer = AskYesNo(tr("The changes to \"%1\" cannot be saved:\n%2\n\nSave them as another document?")
                                    .arg(QDir::toNativeSeparators(FFileName), reason),
                                {.Document = FFileName});
    if (answer == mrNo) {
        FUnsaved = false; // the user lets them go
        return true;
    }
    if (answer != mrYes)
        return false;
    const QString before = FFileName;
    FReadOnlyReason.clear(); // the copy is the user's to write
    actFileSaveAsExecute();
    if (!FUnsaved)
        return true;
    FFileName = before;
    FReadOnlyReason = reason;
    return false;
}

void TfrmEditor::closeEvent(QCloseEvent *event)
{
    // A load is cancelled, a save finished; the window closes after.
    if (FBusy) {
        FCloseWhenIdle = true;
        FBusy->CancelAsked = FBusyCancellable;
        event->ignore();
        return;
    }
    // Row changes (ticks, flags, colours) still only in the window are
    // saved now; where they cannot be, the user decides.
    if (!KeepUnsavedChanges()) {
        event->ignore();
        return;
    }
    if (!FFileName.isEmpty() && FReadOnlyReason.isEmpty()) {
        // The window closes all the same; the user learns the placement
        // was not kept.
        try {
            WriteDocumentPosition(FFileName, CurrentPlacement());
        } catch (const EInOutError &e) {
            ShowFileError(tr("Cannot write"), FFileName, e.Reason());
        }
    }
    StoreSettings([this] {
        WriteConfigBool(Shell().ConfigPath, Cfg::ViewFilter, Action(QStringLiteral("actSettingsViewFilter"))->isChecked());
        WriteConfigBool(Shell().ConfigPath, Cfg::ViewQuick, Action(QStringLiteral("actSettingsViewQuick"))->isChecked());
    });
    event->accept();
}

void TfrmEditor::tmrUpdateTimer()
{
    if (FBusy)
        return; // everything stays greyed until the work is done
    // Backups are written in the background; a failure shows here.
    const QStringList backupErrors = TakeBackupErrors();
    if (!backupErrors.isEmpty())
        SetStatus(tr("Backup not written: ") + backupErrors.last());
    const bool open = !FFileName.isEmpty();
    for (const char *name : EditorCommands::NeedDocument())
        Action(QLatin1String(name))->setEnabled(open);
    ui->tvContents->setEnabled(open);
    ui->lvContents->setEnabled(open);
    const int row = SelectedRowOf(ui->lvContents);
    const bool noteOrIdea = row >= 0 && IsMarkupKind(FContents->Row(row).Caption);
    Action(QStringLiteral("actContentViewNote"))->setEnabled(noteOrIdea);
}

void TfrmEditor::actContentViewNoteExecute()
{
    // The contents list only, as the command's state says.
    const int row = SelectedRowOf(ui->lvContents);
    if (FFileName.isEmpty() || row < 0)
        return;
    const TListRow &picked = FContents->Row(row);
    if (!IsMarkupKind(picked.Caption))
        return;
    ShowNoteBrowser(this, FFileName, picked.ID());
}

void TfrmEditor::actContentAddNoteExecute()
{
    AddItemThrough(AddNoteThroughDialog);
}

void TfrmEditor::actEditNoteExecute()
{
    EditItemThrough(EditNoteThroughDialog);
}

void TfrmEditor::AddItemThrough(TAddFlow add)
{
    if (FFileName.isEmpty() || RefuseReadOnly())
        return;
    ShowContentsPage();
    if (const std::optional<TWrittenItem> written = add(this, FFileName, TWritePath::EditorAdd)) {
        PlaceItemRow(written->Row, true, written->Stamps);
        SetStatus(tr("Saved: ") + FFileName);
    }
}

void TfrmEditor::EditItemThrough(TEditFlow edit)
{
    const int at = SelectedRow();
    if (FFileName.isEmpty() || at < 0 || RefuseReadOnly())
        return;
    const TListRow current = CurrentModel()->Row(at);
    const std::optional<TWrittenItem> written = edit(this, FFileName, current);
    if (!written) {
        // Cancel writes nothing; the rows show what the file holds.
        RereadItemRow(current.ID());
        return;
    }
    PlaceItemRow(written->Row, false, written->Stamps);
    // The rows' order, view state and row-held values follow the edit.
    SaveAfterCommand();
}

void TfrmEditor::RereadItemRow(const QString &id)
{
    if (FFileName.isEmpty() || ::FileStamp(FFileName) == FFileStamp)
        return; // the file is as the window last saw it
    std::optional<TListRow> read;
    TRowBaseline held;
    try {
        const TBigIniFile ini(FFileName);
        read = ReadItemRow(ini, id, LoginName(), &held);
    } catch (const EInOutError &) {
        return; // the rows stay; the check for outside changes reports the file
    }
    if (!read)
        return; // gone from the file: the check for outside changes offers the reload
    const int at = FContents->FindRowByID(id);
    if (at < 0)
        return;
    FContents->ChangeRow(at, [&](TListRow &row) { TakeReadRow(row, *read, held, FBaseline); });
    if (const int result = FResults->FindRowByID(id); result >= 0) {
        const TListRow &shown = FContents->Row(at);
        FResults->ChangeRow(result, [&shown](TListRow &row) {
            const int flag = row.StateIndex;
            row = shown;
            row.StateIndex = flag; // a search's results show no flags
        });
    }
    RebuildContentsTree();
}

void TfrmEditor::actContentAddIdeaExecute()
{
    AddItemThrough(AddIdeaThroughDialog);
}

void TfrmEditor::actContentEditIdeaExecute()
{
    EditItemThrough(EditIdeaThroughDialog);
}

void TfrmEditor::actContentAddTaskExecute()
{
    AddItemThrough(AddTaskThroughDialog);
}

void TfrmEditor::actEditToDoExecute()
{
    EditItemThrough(EditTaskThroughDialog);
}

void TfrmEditor::actContentAddListExecute()
{
    AddItemThrough(AddListThroughDialog);
}

void TfrmEditor::actEditListExecute()
{
    EditItemThrough(EditListThroughDialog);
}

void TfrmEditor::actContentAddJournalEntryExecute()
{
    AddItemThrough(AddJournalThroughDialog);
}

void TfrmEditor::actContentEditJournalExecute()
{
    EditItemThrough(EditJournalThroughDialog);
}

void TfrmEditor::actContentAddProjectExecute()
{
    if (FFileName.isEmpty() || RefuseReadOnly())
        return;
    ShowContentsPage();
    const TProjectOutcome outcome = AddProjectThroughDialog(this, FFileName, TWritePath::EditorAdd, OwnWriteReport());
    if (outcome.Written)
        PlaceItemRow(outcome.Written->Row, true, outcome.Written->Stamps);
    AfterProjectDialog(outcome);
}

void TfrmEditor::actContentEditProjectExecute()
{
    const int at = SelectedRow();
    if (FFileName.isEmpty() || at < 0 || RefuseReadOnly())
        return;
    const TListRow current = CurrentModel()->Row(at);
    const TProjectOutcome outcome = EditProjectThroughDialog(this, FFileName, current, OwnWriteReport());
    if (outcome.Written)
        PlaceItemRow(outcome.Written->Row, false, outcome.Written->Stamps);
    else
        RereadItemRow(current.ID());
    AfterProjectDialog(outcome);
}

TWriteReport TfrmEditor::OwnWriteReport()
{
    return [this](const QString &path, const TStampChange &stamps) {
        if (path == FFileName)
            TakeOwnWriteStamp(stamps);
    };
}

void TfrmEditor::AfterProjectDialog(const TProjectOutcome &outcome)
{
    if (!outcome.WroteAny)
        return;
    // The window's unsaved ticks, flags and colours go in with the merging
    // save; the reload shows what the dialog stored by itself (ideas). With
    // nothing unsaved the window only reads: a cancelled dialog whose tasks
    // were written at once leaves the file as they left it.
    if (!FUnsaved) {
        LoadDocument(FFileName);
        return;
    }
    if (SaveAfterCommand())
        LoadDocument(FFileName);
}

void TfrmEditor::PlaceItemRow(const TListRow &row, bool added, const TStampChange &stamps)
{
    // One row per item: an item the contents list shows already is changed
    // in place, whichever way it was written.
    int at = FContents->FindRowByID(row.ID());
    bool appended = false;
    if (at >= 0) {
        FContents->ChangeRow(at, [&row](TListRow &r) { r = row; });
    } else if (added) {
        ShowContentsPage();
        at = FContents->AppendRow(row);
        appended = true;
    }
    if (const int result = FResults->FindRowByID(row.ID()); result >= 0)
        FResults->ChangeRow(result, [&row](TListRow &r) { r = row; });
    SetRowBaseline(FBaseline, row);
    // Every item write stamps "ModifiedBy" with the login name: the tree's
    // cache takes it instead of reading the whole file again.
    FModifiedBy.Written(row.ID(), LoginName(), FModifiedBy.Current(stamps.Before), stamps.After);
    TakeOwnWriteStamp(stamps);
    if (at >= 0) {
        // Selected outright: a Ctrl still held from Ctrl+Enter would make
        // the list toggle the row instead.
        ui->lvContents->selectionModel()->setCurrentIndex(
            FContents->index(at, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ui->lvContents->scrollTo(FContents->index(at, 0));
    }
    // A new item's row only adds to the tree and the tag list; a changed
    // one may take values away, so the tree is made anew.
    if (appended)
        AddToContentsTree(row);
    else
        RebuildContentsTree();
    MergeTagsOf({row});
}

void TfrmEditor::actSettingsViewFilterExecute()
{
    ApplyFilterPanel();
    StoreSettings([&] {
        WriteConfigBool(Shell().ConfigPath, Cfg::ViewFilter, Action(QStringLiteral("actSettingsViewFilter"))->isChecked());
    });
}

void TfrmEditor::actSettingsViewQuickExecute()
{
    const bool shown = Action(QStringLiteral("actSettingsViewQuick"))->isChecked();
    ui->pnlQuick->setVisible(shown);
    StoreSettings([&] {
        WriteConfigBool(Shell().ConfigPath, Cfg::ViewQuick, shown);
    });
}

void TfrmEditor::actApplicationSettingsExecute()
{
    const std::optional<TSettings> settings = RunSettingsDialog(this);
    if (!settings)
        return;
    // The panels follow the checks at once, so a toggle never shows the
    // opposite of what the window shows.
    Action(QStringLiteral("actSettingsViewFilter"))->setChecked(settings->ViewFilter);
    Action(QStringLiteral("actSettingsViewQuick"))->setChecked(settings->ViewQuick);
    ApplyFilterPanel();
    ui->pnlQuick->setVisible(settings->ViewQuick);
}

void TfrmEditor::actAppCheckForUpdatesExecute()
{
    CheckForUpdate(this, QStringLiteral("Orlimo"));
}

// The efforts are read from the file: the window holds none of them, so
// nothing unsaved is missing from the timesheet.
void TfrmEditor::actToolsTimesheetExecute()
{
    if (FFileName.isEmpty())
        return;
    TfrmDLGTimesheet dialog(this);
    if (dialog.LoadTimesheet(FFileName))
        RunModal(dialog);
}

void TfrmEditor::actHelpAboutExecute()
{
    RunAboutDialog(this);
}

void TfrmEditor::actSettingsViewContentsExecute()
{
    ShowContentsPage();
    SelectAllNode();
}

void TfrmEditor::actSettingsViewResultsExecute()
{
    ui->nbView->setCurrentIndex(1);
}

// ---------------------------------------------------------------- tree and search

QTreeWidgetItem *TfrmEditor::CategoryNode(int code) const
{
    for (int i = 0; i < ui->tvContents->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->tvContents->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == code)
            return item;
    }
    return nullptr;
}

int TfrmEditor::FindRowByID(const QString &id) const
{
    return FContents->FindRowByID(id);
}

void TfrmEditor::RebuildContentsTree()
{
    const QList<TListRow> &rows = FContents->Rows();
    const QStringList modifiedBy = FFileName.isEmpty() ? QStringList() : FModifiedBy.Values(FFileName, rows);
    ShowContentsTree(ContentsTreeValues(rows, modifiedBy, LoginName()));
}

void TfrmEditor::ShowContentsTree(const QList<QStringList> &values)
{
    ui->tvContents->setUpdatesEnabled(false);
    const std::span<const TTreeCategorySpec> categories = TreeCategories();
    for (size_t c = 0; c < categories.size(); ++c) {
        const TTreeCategorySpec &category = categories[c];
        QTreeWidgetItem *node = CategoryNode(category.RootCode);
        if (!node)
            continue;
        qDeleteAll(node->takeChildren());
        const QStringList &categoryValues = values.at(qsizetype(c));
        QList<QTreeWidgetItem *> children;
        children.reserve(categoryValues.size());
        const QIcon icon = PictureIcon(category.Icon);
        for (const QString &value : categoryValues)
            children.append(TreeValueNode(category, value, icon));
        node->addChildren(children);
    }
    ui->tvContents->setUpdatesEnabled(true);
}

QTreeWidgetItem *TfrmEditor::TreeValueNode(const TTreeCategorySpec &category, const QString &value, const QIcon &icon)
{
    // Kinds and priorities show in the user's language; the filter matches
    // the value as the rows hold it.
    const bool stored = category.Category == TTreeCategory::Type || category.Category == TTreeCategory::Priority;
    auto *child = new QTreeWidgetItem(QStringList{stored ? ShownWord(value) : value});
    child->setIcon(0, icon);
    child->setData(0, Qt::UserRole, category.ValueCode);
    child->setData(0, TreeValueRole, value);
    return child;
}

void TfrmEditor::AddToContentsTree(const TListRow &row)
{
    // The row stands last, so a value new to a category comes last, as a
    // rebuild would put it; journal months are kept newest first, so a new
    // month makes the tree anew. The item was just written: its "Modified
    // By" is this user.
    const QString login = LoginName();
    const QList<QStringList> values = ContentsTreeValues({row}, {login}, login);
    const std::span<const TTreeCategorySpec> categories = TreeCategories();
    QList<std::pair<QTreeWidgetItem *, QTreeWidgetItem *>> added;
    for (size_t c = 0; c < categories.size(); ++c) {
        const TTreeCategorySpec &category = categories[c];
        QTreeWidgetItem *node = CategoryNode(category.RootCode);
        if (!node)
            continue;
        QSet<QString> shown;
        for (int i = 0; i < node->childCount(); ++i)
            shown.insert(node->child(i)->data(0, TreeValueRole).toString().toCaseFolded());
        for (const QString &value : values.at(qsizetype(c))) {
            if (shown.contains(value.toCaseFolded()))
                continue;
            if (category.Category == TTreeCategory::EntryDate) {
                for (const auto &[parent, child] : std::as_const(added))
                    delete child;
                RebuildContentsTree();
                return;
            }
            added.append(std::make_pair(node, TreeValueNode(category, value, PictureIcon(category.Icon))));
            shown.insert(value.toCaseFolded());
        }
    }
    for (const auto &[node, child] : std::as_const(added))
        node->addChild(child);
}

void TfrmEditor::SelectAllNode()
{
    QSignalBlocker block(ui->tvContents);
    ui->tvContents->setCurrentItem(ui->tvContents->topLevelItem(0));
}

bool TfrmEditor::SelectItem(const QString &id)
{
    const int at = FContents->FindRowByID(id);
    if (at < 0)
        return false;
    ShowContentsPage();
    ui->lvContents->selectionModel()->setCurrentIndex(FContents->index(at, 0),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ui->lvContents->scrollTo(FContents->index(at, 0));
    ui->lvContents->setFocus();
    return true;
}

void TfrmEditor::ShowContentsPage()
{
    ui->nbView->setCurrentIndex(0);
}

bool TfrmEditor::ResultsShown() const
{
    return ui->nbView->currentIndex() == 1;
}

QTreeView *TfrmEditor::CurrentList() const
{
    return ResultsShown() ? ui->lvResults : ui->lvContents;
}

TContentsModel *TfrmEditor::CurrentModel() const
{
    return ResultsShown() ? FResults : FContents;
}

void TfrmEditor::ShowResults(const QList<int> &contentRows, bool keepFlags)
{
    QList<TListRow> copies;
    copies.reserve(contentRows.size());
    for (int row : contentRows) {
        copies.append(FContents->Row(row));
        if (!keepFlags)
            copies.last().StateIndex = -1;
    }
    FResults->SetRows(std::move(copies));
    // A results list the user sorted stays sorted by that column.
    QHeaderView *header = ui->lvResults->header();
    if (header->isSortIndicatorShown())
        FResults->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    ui->nbView->setCurrentIndex(1);
}

void TfrmEditor::tvContentsDblClick()
{
    QTreeWidgetItem *node = ui->tvContents->currentItem();
    if (!node || FFileName.isEmpty())
        return;
    const int code = node->data(0, Qt::UserRole).toInt();
    if (!node->parent()) {
        if (code == TreeCode::SearchResults) {
            txtQuickSearchButtonClick();
            return;
        }
        node->setExpanded(true);
        SelectAllNode();
        FResults->Clear();
        ShowContentsPage();
        return;
    }
    FResults->Clear();
    const int parentCode = node->parent()->data(0, Qt::UserRole).toInt();
    const QStringList modifiedBy = parentCode == TreeCode::ModifiedBy ? FModifiedBy.Values(FFileName, FContents->Rows()) : QStringList();
    const QVariant value = node->data(0, TreeValueRole);
    ShowResults(TreeFilterRows(FContents->Rows(), parentCode, code, value.isValid() ? value.toString() : node->text(0),
                               modifiedBy, &FContents->FirstRowsByID()),
                true);
}

void TfrmEditor::txtQuickSearchButtonClick()
{
    const QString text = ui->txtQuickSearch->text();
    if (IsBlankSearchText(text))
        return;
    FResults->Clear();
    const QList<int> found = QuickSearchRows(FContents->Rows(), text);
    if (!found.isEmpty()) {
        ShowResults(found, false);
        return;
    }
    ShowInformation(tr("Orlimo"), tr("No results matching [") + text + tr("] found."));
    ShowContentsPage();
    SelectAllNode();
    tvContentsDblClick();
}

// ---------------------------------------------------------------- item commands

QList<int> TfrmEditor::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : CurrentList()->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TfrmEditor::SelectedRowOf(const QTreeView *list)
{
    // The current row when it is selected, else the topmost selected one.
    const QModelIndex current = list->currentIndex();
    if (current.isValid() && list->selectionModel()->isRowSelected(current.row(), QModelIndex()))
        return current.row();
    int first = -1;
    for (const QModelIndex &index : list->selectionModel()->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

int TfrmEditor::SelectedRow() const
{
    return SelectedRowOf(CurrentList());
}

void TfrmEditor::ChangeRowMirrored(int row, const std::function<void(TListRow &)> &change)
{
    MarkUnsaved();
    TContentsModel *model = CurrentModel();
    model->ChangeRow(row, change);
    if (model == FResults)
        FContents->ChangeRow(FContents->FindRowByID(FResults->Row(row).ID()), change);
}

void TfrmEditor::actContentEditExecute()
{
    if (RefuseReadOnly())
        return;
    const int row = SelectedRow();
    if (row < 0 || FFileName.isEmpty())
        return;
    // The kind's editor runs here and saves after its write; a Cancel
    // leaves the file as it was.
    const char *command = EditorCommands::EditCommandOf(CurrentModel()->Row(row).ImageIndex);
    if (QAction *action = *command ? Action(QLatin1String(command)) : nullptr; action && action->isVisible())
        action->trigger();
}

void TfrmEditor::TrashRows(const QList<int> &rows, bool markModified)
{
    TContentsModel *model = CurrentModel();
    const bool results = model == FResults;
    const QList<int> bottomUp(rows.crbegin(), rows.crend());
    QStringList ids;
    ids.reserve(bottomUp.size());
    for (int row : bottomUp)
        ids.append(model->Row(row).ID());
    const QList<int> contentsRows =
        results ? MatchContentsRows(FContents->Rows(), FResults->Rows(), bottomUp) : QList<int>();
    // The trash is written before any row goes, so an item is never out of
    // the index without being in the trash.
    try {
        TakeOwnWriteStamp(MoveToTrash(FFileName, ids, markModified, LoginName(), Now()));
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), FFileName, e.Reason());
        return;
    }
    model->RemoveRowsAt(rows);
    if (results) {
        FContents->RemoveRowsAt(contentsRows);
    } else {
        // Copies in the results list go too: an item in the trash is not
        // edited or trashed again through a stale row.
        const QSet<QString> gone(ids.cbegin(), ids.cend());
        QList<int> stale;
        for (qsizetype i = 0; i < FResults->Rows().size(); ++i)
            if (gone.contains(FResults->Row(int(i)).ID()))
                stale.append(int(i));
        FResults->RemoveRowsAt(stale);
    }
    RebuildContentsTree();
    SaveAfterCommand();
}

void TfrmEditor::actContentDeleteExecute()
{
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || FFileName.isEmpty() || RefuseReadOnly())
        return;
    // The question names what goes; a project takes its tasks along.
    QStringList projects, titles;
    for (int row : rows)
        if (CurrentModel()->Row(row).ImageIndex == picProject) {
            projects << CurrentModel()->Row(row).ID();
            titles << CurrentModel()->Row(row).Cells[rcTitle];
        }
    int tasks = 0;
    if (!projects.isEmpty()) {
        try {
            tasks = ProjectTaskCount(FFileName, projects);
        } catch (const EInOutError &) {
            // Asked without the count; the trash itself reports the file.
        }
    }
    const QString question =
        (rows.size() == 1 ? tr("Move \"%1\" to the trash?").arg(CurrentModel()->Row(rows.first()).Cells[rcTitle])
                          : tr("Move %1 items to the trash?").arg(rows.size()))
        + TasksGoingAlong(rows.size(), titles, tasks);
    if (AskYesNo(question, {.Document = FFileName}) == mrNo)
        return;
    TrashRows(rows, false);
}

void TfrmEditor::actContentDeleteCheckedExecute()
{
    if (FFileName.isEmpty() || RefuseReadOnly())
        return;
    if (AskYesNo(tr("This will delete items, are you sure?"), {.Document = FFileName}) == mrNo)
        return;
    const QList<int> rows = CheckedRows(CurrentModel()->Rows());
    if (rows.isEmpty()) {
        // Nothing to trash; the document is still marked as changed.
        try {
            TakeOwnWriteStamp(MoveToTrash(FFileName, {}, true, LoginName(), Now()));
        } catch (const EInOutError &e) {
            ShowFileError(tr("Cannot write"), FFileName, e.Reason());
            return;
        }
        RebuildContentsTree();
        SaveAfterCommand();
        return;
    }
    TrashRows(rows, true);
}

void TfrmEditor::actContentCompleteSelectedExecute()
{
    if (RefuseReadOnly())
        return;
    for (int row : SelectedRows())
        ChangeRowMirrored(row, [](TListRow &r) { r.Checked = true; });
}

void TfrmEditor::actContentSelectAllExecute()
{
    QTreeView *list = CurrentList();
    list->selectAll();
}

void TfrmEditor::actContentSelectNoneExecute()
{
    CurrentList()->clearSelection();
}

void TfrmEditor::actContentSelectInvertExecute()
{
    QTreeView *list = CurrentList();
    TContentsModel *model = CurrentModel();
    if (model->rowCount() == 0)
        return;
    const QItemSelection all(model->index(0, 0), model->index(model->rowCount() - 1, TContentsModel::ColumnCount - 1));
    list->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void TfrmEditor::actContentSetStyleExecute()
{
    if (RefuseReadOnly())
        return;
    const int row = SelectedRow();
    if (row < 0)
        return;
    const TListRow &current = CurrentModel()->Row(row);
    TfrmDLGStyle dialog(this);
    TColor color;
    if (TryStringToColor(current.Cells[rcForeColor], color))
        dialog.SetForeColor(color);
    if (TryStringToColor(current.Cells[rcBackColor], color))
        dialog.SetBackColor(color);
    if (dialog.exec() == QDialog::Accepted) {
        const QString fore = ColorToString(dialog.ForeColor());
        const QString back = ColorToString(dialog.BackColor());
        ChangeRowMirrored(row, [&](TListRow &r) {
            r.Cells[rcForeColor] = fore;
            r.Cells[rcBackColor] = back;
        });
    }
    SaveAfterCommand();
}

void TfrmEditor::actContentClearStyleExecute()
{
    if (RefuseReadOnly())
        return;
    const int row = SelectedRow();
    if (row < 0)
        return;
    ChangeRowMirrored(row, [](TListRow &r) {
        r.Cells[rcForeColor] = QStringLiteral("clWindowText");
        r.Cells[rcBackColor] = QStringLiteral("clWindow");
    });
}

void TfrmEditor::actFlag0Execute()
{
    if (RefuseReadOnly())
        return;
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const int flag = action->property("tag").toInt();
    for (int row : SelectedRows())
        ChangeRowMirrored(row, [flag](TListRow &r) { r.StateIndex = flag; });
}

void TfrmEditor::actContentViewTrashExecute()
{
    if (RefuseReadOnly())
        return;
    if (FFileName.isEmpty())
        return;
    // The dialog works on the file: it must hold the rows as they stand, and
    // a failed save stops here so the reload below cannot lose them.
    const QString path = FFileName;
    if (!SaveDocument(path))
        return;
    TfrmDLGTrash dialog(this);
    if (!dialog.LoadTrash(path))
        return;
    dialog.exec();
    LoadDocument(path);
}

// ---------------------------------------------------------------- recent files and favourites

void TfrmEditor::BuildDocumentMenu(QMenu *menu, const QString &list)
{
    const QStringList paths = SettingList(Shell().ConfigPath, list);
    FillDocumentMenu(
        menu, paths, TDocumentCaption::BaseName, [](const QString &) { return PictureDocumentEntry; },
        [this](const QString &path) { mnuFavItemClick(path); });
    menu->setEnabled(true); // an empty drop-down still opens
}

void TfrmEditor::popMRUPopup()
{
    BuildDocumentMenu(popMRU, Cfg::RecentList);
}

void TfrmEditor::popFavPopup()
{
    BuildDocumentMenu(popFav, Cfg::FavouriteList);
}

void TfrmEditor::mnuFavItemClick(const QString &path)
{
    if (QFileInfo(path).isFile())
        LoadDocument(path);
}

void TfrmEditor::actFavAddExecute()
{
    if (FFileName.isEmpty())
        return;
    StoreSettings([&] {
        AddToFavourites(Shell().ConfigPath, FFileName);
    });
}

void TfrmEditor::actFavDeleteExecute()
{
    if (FFileName.isEmpty())
        return;
    StoreSettings([&] {
        RemoveFromRecent(Shell().ConfigPath, FFileName);
    });
}

// ---------------------------------------------------------------- tags

void TfrmEditor::MergeDocumentTags()
{
    MergeTagsOf(FContents->Rows());
}

void TfrmEditor::MergeTagsOf(const QList<TListRow> &rows)
{
    // Merged into the list as the configuration holds it now rather than
    // into this window's copy, so that what another window's tag manager
    // renamed or deleted meanwhile stays so.
    QStringList merged;
    try {
        merged = MergeTagsIntoConfig(Shell().ConfigPath, rows);
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), e.Path(), e.Reason());
        merged = FTags;
        MergeRowTags(merged, rows);
    }
    FTags = merged;
}

void TfrmEditor::actTagsManagerExecute()
{
    if (FFileName.isEmpty())
        return;
    MergeDocumentTags();
    TfrmDLGTagManager dialog(this);
    dialog.SetTags(FTags);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FTags = dialog.Tags();
    StoreSettings([&] {
        WriteConfigList(Shell().ConfigPath, Cfg::TagList, FTags);
    });
}

void TfrmEditor::actTagsAddToExecute()
{
    if (RefuseReadOnly())
        return;
    if (FFileName.isEmpty() || (!ResultsShown() && SelectedRowOf(ui->lvContents) < 0))
        return;
    MergeDocumentTags();
    TfrmDLGTagManager dialog(this);
    dialog.HideToolbar();
    dialog.SetTags(FTags);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList ticked = dialog.TickedTags();
    for (int row : SelectedRows()) {
        const QString tags = AddTagsToValue(CurrentModel()->Row(row).Cells[rcTags], ticked);
        ChangeRowMirrored(row, [&tags](TListRow &r) { r.Cells[rcTags] = tags; });
    }
    // A tag new to the document gets its node under "By Tag".
    RebuildContentsTree();
    SaveDocument(FFileName);
}
