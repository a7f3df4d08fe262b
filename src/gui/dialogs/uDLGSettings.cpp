/*
 * Edits the program's settings and stores them on OK. RunSettingsDialog carries the whole path: it
 * reads the file, fills the dialog, runs it, takes the values back and writes them, then updates
 * the shared default author and, if changed, the login entry. Inside the dialog a tree selects the
 * page, each node holding its page number. The check lists are addressed by row, so SetSettings
 * and Settings depend on the order in which the constructor adds the rows.
 */
#include "dialogs/uDLGSettings.h"
#include "config/uAutostart.h"

#include "ui_uDLGSettings.h"
#include "common/uAsk.h"
#include "common/uFormPlacement.h"
#include "storage/uBigIni.h"
#include "common/uIcons.h"
#include "common/uListBox.h"
#include "common/uSeams.h"
#include "config/uShellState.h"
#include "common/uWarning.h"

#include <QListWidget>
#include <QTreeWidgetItem>

namespace {

// Pages of nbSettings, in the order of the .ui.
enum TPage { pgGeneral = 0, pgTasks = 1, pgRecentFiles = 2, pgDefaults = 3, pgProject = 4, pgReminders = 5, pgStartup = 6 };

// The role under which a tree node keeps its page number.
constexpr int PageRole = Qt::UserRole;

QTreeWidgetItem *AddNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &text, int page, const QIcon &icon)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, text);
    node->setIcon(0, icon);
    // Stored in column 0 under PageRole; tvSettingsClick must read the same column and role.
    node->setData(0, PageRole, page);
    return node;
}

void AddCheckEntry(QListWidget *list, const QString &text)
{
    // Passing the list to the constructor appends the entry and makes the list its owner.
    auto *entry = new QListWidgetItem(text, list);
    // ItemIsSelectable is left out, so a row can be ticked but not selected.
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    entry->setCheckState(Qt::Checked);
}

// The row must exist, since item returns null outside the list. Rows 0 and 1, which the callers
// use, are added by the constructor.
void SetChecked(QListWidget *list, int row, bool checked)
{
    list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool IsChecked(const QListWidget *list, int row)
{
    return list->item(row)->checkState() == Qt::Checked;
}

bool UserAgrees()
{
    return AskYesNo(QObject::tr("Are you sure?")) != mrNo;
}

} // namespace

TfrmDLGSettings::TfrmDLGSettings(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGSettings>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    setWindowIcon(ApplicationIcon());

    QTreeWidget *tree = ui->tvSettings;
    // The order of the nodes is free of the order of the pages, because each node carries its own
    // number: Defaults sits directly under General, yet leads to page 3.
    QTreeWidgetItem *general =
        AddNode(tree, nullptr, tr("General"), pgGeneral, CommandIcon(QStringLiteral("actApplicationSettings")));
    AddNode(tree, general, tr("Defaults"), pgDefaults, PictureIcon(9));
    AddNode(tree, nullptr, tr("Tasks"), pgTasks, PictureIcon(5));
    AddNode(tree, nullptr, tr("Project"), pgProject, PictureIcon(12));
    AddNode(tree, nullptr, tr("Recent Files"), pgRecentFiles, PictureIcon(50));
    AddNode(tree, nullptr, tr("Reminders"), pgReminders, PictureIcon(5));
    AddNode(tree, nullptr, tr("Start"), pgStartup, CommandIcon(QStringLiteral("actApplicationSettings")));
    general->setExpanded(true);

    // The order of these calls fixes the row numbers: in lbView row 0 is ViewFilter and row 1 is
    // ViewQuick. An entry put in front would shift both, and SetSettings and Settings would have
    // to follow.
    AddCheckEntry(ui->lbView, tr("View Filter"));
    AddCheckEntry(ui->lbView, tr("View Quick Search Bar"));
    // Both lists get the same two rows: 0 for completion on the slider, 1 for the sub-tasks.
    for (QListWidget *list : {ui->lbOptions, ui->lbProject}) {
        AddCheckEntry(list, tr("Completion on Progress Slider"));
        AddCheckEntry(list, tr("Set Progress on Sub-Tasks"));
    }

    ui->ToolButton1->setIcon(CommandIcon(QStringLiteral("actFileOpen")));
    ui->ToolButton5->setIcon(CommandIcon(QStringLiteral("actContentDelete")));
    ui->ToolButton7->setIcon(CommandIcon(QStringLiteral("actContentViewTrash")));
    ui->ToolButton9->setIcon(CommandIcon(QStringLiteral("actContentDeleteChecked")));
    connect(ui->ToolButton1, &QToolButton::clicked, this, &TfrmDLGSettings::ToolButton1Click);
    connect(ui->ToolButton5, &QToolButton::clicked, this, &TfrmDLGSettings::ToolButton5Click);
    connect(ui->ToolButton7, &QToolButton::clicked, this, &TfrmDLGSettings::ToolButton7Click);
    connect(ui->ToolButton9, &QToolButton::clicked, this, &TfrmDLGSettings::ToolButton9Click);
    // The keyboard moves through the tree as well as the mouse.
    connect(tree, &QTreeWidget::currentItemChanged, this, &TfrmDLGSettings::tvSettingsClick);

    CentreOnScreen(this);
    // Comes after the nodes are added, since it selects the first of them.
    FormCreate();
}

TfrmDLGSettings::~TfrmDLGSettings() = default;

void TfrmDLGSettings::FormCreate()
{
    ui->tvSettings->setCurrentItem(ui->tvSettings->topLevelItem(0));
    // Set directly as well, because setCurrentItem emits no change when the node is already
    // current.
    ui->nbSettings->setCurrentIndex(pgGeneral);
}

void TfrmDLGSettings::tvSettingsClick()
{
    // Without a current node the page stays as it is.
    if (const QTreeWidgetItem *node = ui->tvSettings->currentItem())
        ui->nbSettings->setCurrentIndex(node->data(0, PageRole).toInt());
}

void TfrmDLGSettings::SetSettings(const TSettings &settings)
{
    ui->txtDefault_Author->setText(settings.DefaultAuthor);
    SetRecentEntries(settings.Recent);
    SetChecked(ui->lbView, 0, settings.ViewFilter);
    SetChecked(ui->lbView, 1, settings.ViewQuick);
    SetChecked(ui->lbOptions, 0, settings.TaskCompleteOnSlider);
    SetChecked(ui->lbOptions, 1, settings.TaskCompleteOnSubTask);
    SetChecked(ui->lbProject, 0, settings.ProjectCompleteOnSlider);
    SetChecked(ui->lbProject, 1, settings.ProjectCompleteOnSubTask);
    ui->chkDueReminders->setChecked(settings.DueReminders);
}

TSettings TfrmDLGSettings::Settings() const
{
    // Starts from a fresh TSettings, not from the one given to SetSettings. A new member therefore
    // needs a line in both methods, or OK would write its default over the stored value.
    TSettings settings;
    settings.DefaultAuthor = ui->txtDefault_Author->text();
    settings.Recent = RecentEntries();
    settings.ViewFilter = IsChecked(ui->lbView, 0);
    settings.ViewQuick = IsChecked(ui->lbView, 1);
    settings.TaskCompleteOnSlider = IsChecked(ui->lbOptions, 0);
    settings.TaskCompleteOnSubTask = IsChecked(ui->lbOptions, 1);
    settings.ProjectCompleteOnSlider = IsChecked(ui->lbProject, 0);
    settings.ProjectCompleteOnSubTask = IsChecked(ui->lbProject, 1);
    settings.DueReminders = ui->chkDueReminders->isChecked();
    return settings;
}

QStringList TfrmDLGSettings::RecentEntries() const
{
    return ListBoxEntries(ui->lbMRU);
}

void TfrmDLGSettings::SetRecentEntries(const QStringList &entries)
{
    ui->lbMRU->clear();
    ui->lbMRU->addItems(entries);
}

void TfrmDLGSettings::ToolButton1Click()
{
    const QStringList chosen = AskOpenDocuments(this, Shell().LastDir);
    if (chosen.isEmpty())
        return;
    // The entries are copied out, changed as a plain string list and shown afresh, so the refill
    // also drops any selection in lbMRU.
    QStringList entries = RecentEntries();
    AddRecentPaths(entries, chosen);
    SetRecentEntries(entries);
}

void TfrmDLGSettings::ToolButton5Click()
{
    if (!UserAgrees())
        return;
    ListBoxDeleteSelected(ui->lbMRU);
}

void TfrmDLGSettings::ToolButton7Click()
{
    if (!UserAgrees())
        return;
    ui->lbMRU->clear();
}

void TfrmDLGSettings::ToolButton9Click()
{
    if (!UserAgrees())
        return;
    QStringList entries = RecentEntries();
    RemoveMissingPaths(entries);
    SetRecentEntries(entries);
}

void TfrmDLGSettings::SetStartAtLogin(bool on)
{
    ui->chkStartAtLogin->setChecked(on);
}

bool TfrmDLGSettings::StartAtLogin() const
{
    return ui->chkStartAtLogin->isChecked();
}

std::optional<TSettings> RunSettingsDialog(QWidget *parent)
{
    // Taken once, so that reading and writing use the same file even if the shell state changes
    // while the dialog is open.
    const QString configPath = Shell().ConfigPath;
    TSettings settings;
    try {
        settings = ReadSettings(configPath);
    } catch (const EInOutError &e) {
        // The dialog is not opened after a failed read: OK would then write default values over
        // the file.
        ShowFileError(QObject::tr("Cannot read"), e.Path(), e.Reason());
        return std::nullopt;
    }
    TfrmDLGSettings dialog(parent);
    dialog.SetSettings(settings);
    // Remembered so that the login entry is touched only when the user changed the box.
    const bool startAtLogin = HasAutostartEntry();
    dialog.SetStartAtLogin(startAtLogin);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    settings = dialog.Settings();
    try {
        WriteSettings(configPath, settings);
    } catch (const EInOutError &e) {
        // Nothing was written, so nothing in memory changes either.
        ShowFileError(QObject::tr("Cannot write"), e.Path(), e.Reason());
        return std::nullopt;
    }
    // Reached only when WriteSettings did not throw, so memory never runs ahead of the file.
    Shell().DefaultAuthor = settings.DefaultAuthor;
    // The login entry names this program where it runs now.
    if (dialog.StartAtLogin() != startAtLogin) {
        // Has its own handler because the settings are already written by now: a failure here is
        // told, and the settings are still returned.
        try {
            SetAutostart(dialog.StartAtLogin(), QCoreApplication::applicationFilePath());
        } catch (const EInOutError &e) {
            ShowFileError(QObject::tr("Cannot write"), e.Path(), e.Reason());
        }
    }
    return settings;
}
