/*
 * Holds the editor's commands as compile-time tables: which method runs each one, which ones need
 * a document, and where they stand on the ribbon, in the flag menus and on the toolbar. Action
 * names tie the tables together, so the same text, such as actContentEdit, leads from a button to
 * its handler and to the document rule. The arrays are private to this file, and the functions at
 * its end give read-only views of them. Nothing here touches a window or keeps changing state;
 * whoever reads the tables builds the actions and menus. A new command usually needs an entry in
 * several tables, since none is derived from another.
 */
#include "editor/uEditorCommands.h"

#include "editor/uEditor.h"
#include "document/uListRow.h"

#include <QtGlobal>

#include <array>

namespace EditorCommands {

namespace {

// Pairs an action name with the TfrmEditor method that runs it. The compiler checks the method but
// not the name, so a mistyped name still builds and only fails to match at run time. The methods
// take no arguments, which is why slots like mnuFavItemClick, which needs a path, have no entry.
// actApplicationClose carries a null method, so code walking the table must test for null before
// using it. The flag actions are not listed here either.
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

// Commands that make sense only with a document open. Each name also has an entry in HandlerTable.
// New, Open, Save, Save As, the settings and the two view toggles are left out, so this table does
// not tie them to a document; nor does it list actContentViewNote or the flag actions. A new
// command that works on rows or on the document's file belongs here.
constexpr const char *NeedDocumentTable[] = {
    "actContentAddNote", "actContentAddTask", "actContentAddList", "actContentAddProject",
    "actContentAddJournalEntry", "actContentAddIdea", "actContentEdit", "actContentDelete", "actEditNote",
    "actEditToDo", "actEditList", "actContentEditProject", "actContentEditJournal", "actContentEditIdea",
    "actContentDeleteChecked", "actContentCompleteSelected", "actContentSelectAll", "actContentSelectNone",
    "actContentSelectInvert", "actContentSetStyle", "actContentClearStyle", "actContentViewTrash", "actFavAdd",
    "actFavDelete", "actFileExport", "actFileProperties", "actFileRestoreBackup", "actFileMergeCopy", "actTagsManager",
    "actTagsAddTo", "actSettingsViewContents", "actSettingsViewResults", "actToolsTimesheet"};

// General tab.
constexpr TRibbonButton GeneralOrlimo[] = {
    {"actApplicationClose", QT_TRANSLATE_NOOP("TfrmEditor", "Close")},
    {"actApplicationSettings", QT_TRANSLATE_NOOP("TfrmEditor", "Settings"), "popSettings"}};
// The button captioned New runs actFileEditorNew; actFileNew has a handler but no ribbon button.
// The optional third value names one of the window's popup menus, here popMRU with the recent
// files under Open. Captions are only marked for the translation tools by QT_TRANSLATE_NOOP and
// stay untranslated in the table, so they must be translated in the context TfrmEditor when shown.
constexpr TRibbonButton GeneralFile[] = {
    {"actFileEditorNew", QT_TRANSLATE_NOOP("TfrmEditor", "New")},
    {"actFileOpen", QT_TRANSLATE_NOOP("TfrmEditor", "Open"), "popMRU"},
    {"actFileSave", QT_TRANSLATE_NOOP("TfrmEditor", "Save")},
    {"actFileSaveAs", QT_TRANSLATE_NOOP("TfrmEditor", "Save As...")},
    {"actFileExport", QT_TRANSLATE_NOOP("TfrmEditor", "Export To...")},
    {"actFileProperties", QT_TRANSLATE_NOOP("TfrmEditor", "Properties")},
    {"actFileRestoreBackup", QT_TRANSLATE_NOOP("TfrmEditor", "Restore From Backup...")},
    {"actFileMergeCopy", QT_TRANSLATE_NOOP("TfrmEditor", "Merge Conflicted Copy...")}};
// Add runs actContentAddNote when pressed, while popContentAddDropdown hangs below it. The same
// action is captioned Note on the Content tab, so a caption belongs to the button and not to the
// command.
constexpr TRibbonButton GeneralContent[] = {
    {"actContentAddNote", QT_TRANSLATE_NOOP("TfrmEditor", "Add"), "popContentAddDropdown"},
    {"actContentEdit", QT_TRANSLATE_NOOP("TfrmEditor", "Edit")},
    {"actContentDelete", QT_TRANSLATE_NOOP("TfrmEditor", "Delete")},
    {"actContentViewNote", QT_TRANSLATE_NOOP("TfrmEditor", "View Note/Idea")},
    {"actContentCompleteSelected", QT_TRANSLATE_NOOP("TfrmEditor", "Complete Selected")},
    {"actContentDeleteChecked", QT_TRANSLATE_NOOP("TfrmEditor", "Delete Complete")},
    {"actContentViewTrash", QT_TRANSLATE_NOOP("TfrmEditor", "Trash")},
    {"actContentSelectAll", QT_TRANSLATE_NOOP("TfrmEditor", "Select - All")},
    {"actContentSelectNone", QT_TRANSLATE_NOOP("TfrmEditor", "Select - None")},
    {"actContentSelectInvert", QT_TRANSLATE_NOOP("TfrmEditor", "Select - Invert")}};
// Here actFavAdd is captioned Favorites because the button also carries the popFav menu; the Tools
// tab shows the same command as Favorite Add, without a menu.
constexpr TRibbonButton GeneralFavourites[] = {{"actFavAdd", QT_TRANSLATE_NOOP("TfrmEditor", "Favorites"), "popFav"},
                                               {"actFavDelete", QT_TRANSLATE_NOOP("TfrmEditor", "Favorite Remove")}};
constexpr TRibbonButton GeneralTools[] = {{"actTagsManager", QT_TRANSLATE_NOOP("TfrmEditor", "Tag Manager")},
                                          {"actTagsAddTo", QT_TRANSLATE_NOOP("TfrmEditor", "Add Tag(s) To...")},
                                          {"actToolsTimesheet", QT_TRANSLATE_NOOP("TfrmEditor", "Timesheet...")}};
// The only ribbon button for actHelpAbout; the Tools tab does not repeat it.
constexpr TRibbonButton GeneralHelp[] = {{"actHelpAbout", QT_TRANSLATE_NOOP("TfrmEditor", "About")}};
// The item commands stay open longest, then the document's; the rest are
// used now and then. The program's pane shows the settings' picture: that
// of Close would read as closing.
constexpr TRibbonPane GeneralPanes[] = {
    {QT_TRANSLATE_NOOP("TfrmEditor", "Orlimo"), GeneralOrlimo, 0, "actApplicationSettings"},
    {QT_TRANSLATE_NOOP("TfrmEditor", "File"), GeneralFile, 1},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Content"), GeneralContent, 2},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Favorites"), GeneralFavourites},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Tools"), GeneralTools},
    {QT_TRANSLATE_NOOP("TfrmEditor", "Help"), GeneralHelp}};

// Content tab.
constexpr TRibbonButton ContentAdd[] = {{"actContentAddNote", QT_TRANSLATE_NOOP("TfrmEditor", "Note")},
                                        {"actContentAddTask", QT_TRANSLATE_NOOP("TfrmEditor", "Task")},
                                        {"actContentAddList", QT_TRANSLATE_NOOP("TfrmEditor", "List")},
                                        {"actContentAddProject", QT_TRANSLATE_NOOP("TfrmEditor", "Project")},
                                        {"actContentAddJournalEntry", QT_TRANSLATE_NOOP("TfrmEditor", "Journal Entry")},
                                        {"actContentAddIdea", QT_TRANSLATE_NOOP("TfrmEditor", "Idea")}};
// Same commands in the same order as ItemTable. The two lists are written separately, so a change
// to one does not reach the other.
constexpr TRibbonButton ContentOther[] = {
    {"actContentEdit", QT_TRANSLATE_NOOP("TfrmEditor", "Edit")},
    {"actContentDelete", QT_TRANSLATE_NOOP("TfrmEditor", "Delete")},
    {"actContentDeleteChecked", QT_TRANSLATE_NOOP("TfrmEditor", "Delete Complete")},
    {"actContentCompleteSelected", QT_TRANSLATE_NOOP("TfrmEditor", "Complete Selected")}};
constexpr TRibbonButton ContentSelection[] = {
    {"actContentSelectAll", QT_TRANSLATE_NOOP("TfrmEditor", "Select - All")},
    {"actContentSelectNone", QT_TRANSLATE_NOOP("TfrmEditor", "Select - None")},
    {"actContentSelectInvert", QT_TRANSLATE_NOOP("TfrmEditor", "Select - Invert")}};
// These panes give only a caption and buttons, so their remaining values are the defaults of
// TRibbonPane. The values are positional: the Orlimo pane on the General tab has to write its 0 to
// reach the picture name that follows it.
constexpr TRibbonPane ContentPanes[] = {{QT_TRANSLATE_NOOP("TfrmEditor", "Add"), ContentAdd},
                                        {QT_TRANSLATE_NOOP("TfrmEditor", "Other"), ContentOther},
                                        {QT_TRANSLATE_NOOP("TfrmEditor", "Selection"), ContentSelection}};

// View tab.
constexpr TRibbonButton ViewSettings[] = {{"actSettingsViewFilter", QT_TRANSLATE_NOOP("TfrmEditor", "Toggle Filter")},
                                          {"actSettingsViewQuick", QT_TRANSLATE_NOOP("TfrmEditor", "Quick Search")}};
// Contents and Results are in NeedDocumentTable, unlike the two toggles in the Settings pane of
// this tab.
constexpr TRibbonButton ViewPane[] = {{"actSettingsViewContents", QT_TRANSLATE_NOOP("TfrmEditor", "Contents")},
                                      {"actSettingsViewResults", QT_TRANSLATE_NOOP("TfrmEditor", "Results")},
                                      {"actContentViewNote", QT_TRANSLATE_NOOP("TfrmEditor", "View Note/Idea")}};
constexpr TRibbonPane ViewPanes[] = {{QT_TRANSLATE_NOOP("TfrmEditor", "Settings"), ViewSettings},
                                     {QT_TRANSLATE_NOOP("TfrmEditor", "Pane"), ViewPane}};

// Tools tab.
constexpr TRibbonButton ToolsOther[] = {{"actTagsManager", QT_TRANSLATE_NOOP("TfrmEditor", "Tag Manager")},
                                        {"actTagsAddTo", QT_TRANSLATE_NOOP("TfrmEditor", "Add Tag(s) To...")},
                                        {"actAppCheckForUpdates", QT_TRANSLATE_NOOP("TfrmEditor", "Check for Updates")},
                                        {"actToolsTimesheet", QT_TRANSLATE_NOOP("TfrmEditor", "Timesheet...")}};
// Repeats the General tab's favourites commands as plain buttons, with no popup.
constexpr TRibbonButton ToolsFavourites[] = {{"actFavAdd", QT_TRANSLATE_NOOP("TfrmEditor", "Favorite Add")},
                                             {"actFavDelete", QT_TRANSLATE_NOOP("TfrmEditor", "Favorite Remove")}};
// Both commands also appear on other tabs, so one action can have several buttons, and code that
// changes its state has to reach all of them.
constexpr TRibbonButton ToolsSettings[] = {{"actApplicationSettings", QT_TRANSLATE_NOOP("TfrmEditor", "Settings")},
                                           {"actSettingsViewFilter", QT_TRANSLATE_NOOP("TfrmEditor", "Toggle Filter")}};
constexpr TRibbonPane ToolsPanes[] = {{QT_TRANSLATE_NOOP("TfrmEditor", "Other"), ToolsOther},
                                      {QT_TRANSLATE_NOOP("TfrmEditor", "Favorites"), ToolsFavourites},
                                      {QT_TRANSLATE_NOOP("TfrmEditor", "Settings"), ToolsSettings}};

// Top of the nesting: a tab names its pane array, and a pane names its button array. Each array
// must be defined above the one that uses it. Tabs are listed in the order General, Content, View,
// Tools.
constexpr TRibbonTab RibbonTable[] = {{QT_TRANSLATE_NOOP("TfrmEditor", "General"), GeneralPanes},
                                      {QT_TRANSLATE_NOOP("TfrmEditor", "Content"), ContentPanes},
                                      {QT_TRANSLATE_NOOP("TfrmEditor", "View"), ViewPanes},
                                      {QT_TRANSLATE_NOOP("TfrmEditor", "Tools"), ToolsPanes}};

// Follows the order of the shortcuts Ctrl+1 to Ctrl+6: note, task, list, project, journal entry,
// idea. The Add pane of the Content tab uses the same order.
constexpr const char *AddTable[] = {"actContentAddNote",    "actContentAddTask",         "actContentAddList",
                                    "actContentAddProject", "actContentAddJournalEntry", "actContentAddIdea"};
constexpr const char *ItemTable[] = {"actContentEdit", "actContentDelete", "actContentDeleteChecked",
                                     "actContentCompleteSelected"};
constexpr const char *SelectTable[] = {"actContentSelectAll", "actContentSelectNone", "actContentSelectInvert"};
// These two have no ribbon button; they are offered through this group and the toolbar.
constexpr const char *StyleTable[] = {"actContentSetStyle", "actContentClearStyle"};

// HandlerTable has no entry for any flag action, so they must be connected separately from the
// other commands.
constexpr const char *FlagNumbers[] = {"actFlag0", "actFlag1", "actFlag2", "actFlag3", "actFlag4",
                                       "actFlag5", "actFlag6", "actFlag7", "actFlag8", "actFlag9"};
// Green and Red are spelled CallOut, the others Callout. The names are plain text and case counts,
// so keep each one exactly as its action is named.
constexpr const char *FlagCallouts[] = {"actFlagCalloutBlue", "actFlagCallOutGreen", "actFlagCalloutOrange",
                                        "actFlagCallOutRed", "actFlagCalloutYellow"};
constexpr const char *FlagStars[] = {"actFlagStarBlue", "actFlagStarGreen", "actFlagStarOrange", "actFlagStarRed",
                                     "actFlagStarYellow"};
constexpr const char *FlagMisc[] = {"actFlagCog", "actFlagHeart"};
// Each entry is a submenu caption with its flag actions. A new flag shows up in these menus only
// once its name is in one of the four arrays above.
constexpr TFlagMenu FlagMenuTable[] = {{QT_TRANSLATE_NOOP("TfrmEditor", "Numbers"), FlagNumbers},
                                       {QT_TRANSLATE_NOOP("TfrmEditor", "Callouts"), FlagCallouts},
                                       {QT_TRANSLATE_NOOP("TfrmEditor", "Stars"), FlagStars},
                                       {QT_TRANSLATE_NOOP("TfrmEditor", "Misc"), FlagMisc}};

// Holds all of ItemTable, SelectTable and StyleTable plus Add Tag(s) To, Trash and View Note/Idea,
// twelve in all. The commands that add items are not among them.
constexpr const char *ToolbarTable[] = {
    "actContentEdit",      "actContentDelete",     "actTagsAddTo",           "actContentDeleteChecked",
    "actContentCompleteSelected", "actContentSelectAll", "actContentSelectNone", "actContentSelectInvert",
    "actContentSetStyle",  "actContentClearStyle", "actContentViewTrash",    "actContentViewNote"};

#undef TR

} // namespace

// This and the functions below return views of static arrays, so the result stays valid for the
// whole run and needs no freeing. The length comes from the array itself: an entry added to a
// table is seen by callers with no count to update.
std::span<const THandler> Handlers() { return HandlerTable; }
std::span<const char *const> NeedDocument() { return NeedDocumentTable; }
// Readers walk down from tab to pane to button: General, then File, then actFileOpen with its menu
// popMRU.
std::span<const TRibbonTab> Ribbon() { return RibbonTable; }
std::span<const char *const> AddCommands() { return AddTable; }
std::span<const char *const> ItemCommands() { return ItemTable; }
std::span<const char *const> SelectCommands() { return SelectTable; }
std::span<const char *const> StyleCommands() { return StyleTable; }
std::span<const TFlagMenu> FlagMenus() { return FlagMenuTable; }
std::span<const char *const> Toolbar() { return ToolbarTable; }

// Turns an item's picture into the name of the command that edits that kind. For example, picTask
// gives actEditToDo, which HandlerTable maps to actEditToDoExecute. The names follow no single
// pattern, so they are listed rather than put together from the kind. All six also stand in
// NeedDocumentTable.
const char *EditCommandOf(int picture)
{
    switch (picture) {
    case picNote: return "actEditNote";
    case picTask: return "actEditToDo";
    case picList: return "actEditList";
    case picProject: return "actContentEditProject";
    case picJournal: return "actContentEditJournal";
    case picIdea: return "actContentEditIdea";
    // The parameter is a plain int, so the compiler does not warn about a kind that was forgotten.
    // Such a picture ends here with an empty name, not a null pointer; callers should check for
    // that before looking up an action.
    default: return "";
    }
}

} // namespace EditorCommands
