#include "editor/uEditorCommands.h"

#include "editor/uEditor.h"
#include "document/uListRow.h"

#include <QtGlobal>

#include <array>

namespace EditorCommands {

namespace {

#define TR(text) QT_TRANSLATE_NOOP("TfrmEditor", text)

constexpr THandler HandlerTable[] = {
    {"actApplicationClose", nullptr},
    {"actFileNew", &TfrmEditor::actFileNewExecute},
    {"actFileEditorNew", &TfrmEditor::actFileEditorNewExecute},
    {"actFileOpen", &TfrmEditor::actFileOpenExecute},
    {"actFileSave", &TfrmEditor::actFileSaveExecute},
    {"actFileSaveAs", &TfrmEditor::actFileSaveAsExecute},
    {"actFileExport", &TfrmEditor::actFileExportExecute},
    {"actContentEdit", &TfrmEditor::actContentEditExecute},
    {"actContentDelete", &TfrmEditor::actContentDeleteExecute},
    {"actContentDeleteChecked", &TfrmEditor::actContentDeleteCheckedExecute},
    {"actContentCompleteSelected", &TfrmEditor::actContentCompleteSelectedExecute},
    {"actContentSelectAll", &TfrmEditor::actContentSelectAllExecute},
    {"actContentSelectNone", &TfrmEditor::actContentSelectNoneExecute},
    {"actContentSelectInvert", &TfrmEditor::actContentSelectInvertExecute},
    {"actContentSetStyle", &TfrmEditor::actContentSetStyleExecute},
    {"actContentClearStyle", &TfrmEditor::actContentClearStyleExecute},
    {"actContentViewTrash", &TfrmEditor::actContentViewTrashExecute},
    {"actContentViewNote", &TfrmEditor::actContentViewNoteExecute},
    {"actContentAddNote", &TfrmEditor::actContentAddNoteExecute},
    {"actEditNote", &TfrmEditor::actEditNoteExecute},
    {"actContentAddIdea", &TfrmEditor::actContentAddIdeaExecute},
    {"actContentEditIdea", &TfrmEditor::actContentEditIdeaExecute},
    {"actContentAddTask", &TfrmEditor::actContentAddTaskExecute},
    {"actEditToDo", &TfrmEditor::actEditToDoExecute},
    {"actContentAddList", &TfrmEditor::actContentAddListExecute},
    {"actEditList", &TfrmEditor::actEditListExecute},
    {"actContentAddJournalEntry", &TfrmEditor::actContentAddJournalEntryExecute},
    {"actContentEditJournal", &TfrmEditor::actContentEditJournalExecute},
    {"actContentAddProject", &TfrmEditor::actContentAddProjectExecute},
    {"actContentEditProject", &TfrmEditor::actContentEditProjectExecute},
    {"actFavAdd", &TfrmEditor::actFavAddExecute},
    {"actFavDelete", &TfrmEditor::actFavDeleteExecute},
    {"actSettingsViewFilter", &TfrmEditor::actSettingsViewFilterExecute},
    {"actSettingsViewQuick", &TfrmEditor::actSettingsViewQuickExecute},
    {"actSettingsViewContents", &TfrmEditor::actSettingsViewContentsExecute},
    {"actSettingsViewResults", &TfrmEditor::actSettingsViewResultsExecute},
    {"actFileProperties", &TfrmEditor::actFilePropertiesExecute},
    {"actFileRestoreBackup", &TfrmEditor::actFileRestoreBackupExecute},
    {"actFileMergeCopy", &TfrmEditor::actFileMergeCopyExecute},
    {"actTagsManager", &TfrmEditor::actTagsManagerExecute},
    {"actTagsAddTo", &TfrmEditor::actTagsAddToExecute},
    {"actApplicationSettings", &TfrmEditor::actApplicationSettingsExecute},
    {"actAppCheckForUpdates", &TfrmEditor::actAppCheckForUpdatesExecute},
    {"actToolsTimesheet", &TfrmEditor::actToolsTimesheetExecute},
    {"actHelpAbout", &TfrmEditor::actHelpAboutExecute},
};

constexpr const char *NeedDocumentTable[] = {
    "actContentAddNote", "actContentAddTask", "actContentAddList", "actContentAddProject",
    "actContentAddJournalEntry", "actContentAddIdea", "actContentEdit", "actContentDelete", "actEditNote",
    "actEditToDo", "actEditList", "actContentEditProject", "actContentEditJournal", "actContentEditIdea",
    "actContentDeleteChecked", "actContentCompleteSelected", "actContentSelectAll", "actContentSelectNone",
    "actContentSelectInvert", "actContentSetStyle", "actContentClearStyle", "actContentViewTrash", "actFavAdd",
    "actFavDelete", "actFileExport", "actFileProperties", "actFileRestoreBackup", "actFileMergeCopy", "actTagsManager",
    "actTagsAddTo", "actSettingsViewContents", "actSettingsViewResults", "actToolsTimesheet"};

// General tab.
constexpr TRibbonButton GeneralOrlimo[] = {{"actApplicationClose", TR("Close")},
                                           {"actApplicationSettings", TR("Settings"), "popSettings"}};
constexpr TRibbonButton GeneralFile[] = {{"actFileEditorNew", TR("New")},
                                         {"actFileOpen", TR("Open"), "popMRU"},
                                         {"actFileSave", TR("Save")},
                                         {"actFileSaveAs", TR("Save As...")},
                                         {"actFileExport", TR("Export To...")},
                                         {"actFileProperties", TR("Properties")},
                                         {"actFileRestoreBackup", TR("Restore From Backup...")},
                                         {"actFileMergeCopy", TR("Merge Conflicted Copy...")}};
constexpr TRibbonButton GeneralContent[] = {{"actContentAddNote", TR("Add"), "popContentAddDropdown"},
                                            {"actContentEdit", TR("Edit")},
                                            {"actContentDelete", TR("Delete")},
                                            {"actContentViewNote", TR("View Note/Idea")},
                                            {"actContentCompleteSelected", TR("Complete Selected")},
                                            {"actContentDeleteChecked", TR("Delete Complete")},
                                            {"actContentViewTrash", TR("Trash")},
                                            {"actContentSelectAll", TR("Select - All")},
                                            {"actContentSelectNone", TR("Select - None")},
                                            {"actContentSelectInvert", TR("Select - Invert")}};
constexpr TRibbonButton GeneralFavourites[] = {{"actFavAdd", TR("Favorites"), "popFav"},
                                               {"actFavDelete", TR("Favorite Remove")}};
constexpr TRibbonButton GeneralTools[] = {{"actTagsManager", TR("Tag Manager")},
                                          {"actTagsAddTo", TR("Add Tag(s) To...")},
                                          {"actToolsTimesheet", TR("Timesheet...")}};
constexpr TRibbonButton GeneralHelp[] = {{"actHelpAbout", TR("About")}};
// The item commands stay open longest, then the document's; the rest are
// used now and then. The program's pane shows the settings' picture: that
// of Close would read as closing.
constexpr TRibbonPane GeneralPanes[] = {{TR("Orlimo"), GeneralOrlimo, 0, "actApplicationSettings"},
                                        {TR("File"), GeneralFile, 1},
                                        {TR("Content"), GeneralContent, 2},
                                        {TR("Favorites"), GeneralFavourites},
                                        {TR("Tools"), GeneralTools},
                                        {TR("Help"), GeneralHelp}};

// Content tab.
constexpr TRibbonButton ContentAdd[] = {{"actContentAddNote", TR("Note")},
                                        {"actContentAddTask", TR("Task")},
                                        {"actContentAddList", TR("List")},
                                        {"actContentAddProject", TR("Project")},
                                        {"actContentAddJournalEntry", TR("Journal Entry")},
                                        {"actContentAddIdea", TR("Idea")}};
constexpr TRibbonButton ContentOther[] = {{"actContentEdit", TR("Edit")},
                                          {"actContentDelete", TR("Delete")},
                                          {"actContentDeleteChecked", TR("Delete Complete")},
                                          {"actContentCompleteSelected", TR("Complete Selected")}};
constexpr TRibbonButton ContentSelection[] = {{"actContentSelectAll", TR("Select - All")},
                                              {"actContentSelectNone", TR("Select - None")},
                                              {"actContentSelectInvert", TR("Select - Invert")}};
constexpr TRibbonPane ContentPanes[] = {
    {TR("Add"), ContentAdd}, {TR("Other"), ContentOther}, {TR("Selection"), ContentSelection}};

// View tab.
constexpr TRibbonButton ViewSettings[] = {{"actSettingsViewFilter", TR("Toggle Filter")},
                                          {"actSettingsViewQuick", TR("Quick Search")}};
constexpr TRibbonButton ViewPane[] = {{"actSettingsViewContents", TR("Contents")},
                                      {"actSettingsViewResults", TR("Results")},
                                      {"actContentViewNote", TR("View Note/Idea")}};
constexpr TRibbonPane ViewPanes[] = {{TR("Settings"), ViewSettings}, {TR("Pane"), ViewPane}};

// Tools tab.
constexpr TRibbonButton ToolsOther[] = {{"actTagsManager", TR("Tag Manager")},
                                        {"actTagsAddTo", TR("Add Tag(s) To...")},
                                        {"actAppCheckForUpdates", TR("Check for Updates")},
                                        {"actToolsTimesheet", TR("Timesheet...")}};
constexpr TRibbonButton ToolsFavourites[] = {{"actFavAdd", TR("Favorite Add")}, {"actFavDelete", TR("Favorite Remove")}};
constexpr TRibbonButton ToolsSettings[] = {{"actApplicationSettings", TR("Settings")},
                                           {"actSettingsViewFilter", TR("Toggle Filter")}};
constexpr TRibbonPane ToolsPanes[] = {
    {TR("Other"), ToolsOther}, {TR("Favorites"), ToolsFavourites}, {TR("Settings"), ToolsSettings}};

constexpr TRibbonTab RibbonTable[] = {
    {TR("General"), GeneralPanes}, {TR("Content"), ContentPanes}, {TR("View"), ViewPanes}, {TR("Tools"), ToolsPanes}};

constexpr const char *AddTable[] = {"actContentAddNote",         "actContentAddTask", "actContentAddList",
                                    "actContentAddProject",      "actContentAddJournalEntry",
                                    "actContentAddIdea"};
constexpr const char *ItemTable[] = {"actContentEdit", "actContentDelete", "actContentDeleteChecked",
                                     "actContentCompleteSelected"};
constexpr const char *SelectTable[] = {"actContentSelectAll", "actContentSelectNone", "actContentSelectInvert"};
constexpr const char *StyleTable[] = {"actContentSetStyle", "actContentClearStyle"};

constexpr const char *FlagNumbers[] = {"actFlag0", "actFlag1", "actFlag2", "actFlag3", "actFlag4",
                                       "actFlag5", "actFlag6", "actFlag7", "actFlag8", "actFlag9"};
constexpr const char *FlagCallouts[] = {"actFlagCalloutBlue", "actFlagCallOutGreen", "actFlagCalloutOrange",
                                        "actFlagCallOutRed", "actFlagCalloutYellow"};
constexpr const char *FlagStars[] = {"actFlagStarBlue", "actFlagStarGreen", "actFlagStarOrange", "actFlagStarRed",
                                     "actFlagStarYellow"};
constexpr const char *FlagMisc[] = {"actFlagCog", "actFlagHeart"};
constexpr TFlagMenu FlagMenuTable[] = {
    {TR("Numbers"), FlagNumbers}, {TR("Callouts"), FlagCallouts}, {TR("Stars"), FlagStars}, {TR("Misc"), FlagMisc}};

constexpr const char *ToolbarTable[] = {
    "actContentEdit",      "actContentDelete",     "actTagsAddTo",           "actContentDeleteChecked",
    "actContentCompleteSelected", "actContentSelectAll", "actContentSelectNone", "actContentSelectInvert",
    "actContentSetStyle",  "actContentClearStyle", "actContentViewTrash",    "actContentViewNote"};

#undef TR

} // namespace

std::span<const THandler> Handlers() { return HandlerTable; }
std::span<const char *const> NeedDocument() { return NeedDocumentTable; }
std::span<const TRibbonTab> Ribbon() { return RibbonTable; }
std::span<const char *const> AddCommands() { return AddTable; }
std::span<const char *const> ItemCommands() { return ItemTable; }
std::span<const char *const> SelectCommands() { return SelectTable; }
std::span<const char *const> StyleCommands() { return StyleTable; }
std::span<const TFlagMenu> FlagMenus() { return FlagMenuTable; }
std::span<const char *const> Toolbar() { return ToolbarTable; }

const char *EditCommandOf(int picture)
{
    switch (picture) {
    case picNote: return "actEditNote";
    case picTask: return "actEditToDo";
    case picList: return "actEditList";
    case picProject: return "actContentEditProject";
    case picJournal: return "actContentEditJournal";
    case picIdea: return "actContentEditIdea";
    default: return "";
    }
}

} // namespace EditorCommands
