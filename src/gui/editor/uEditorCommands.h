// The editor window's commands as data: which handler runs each command,
// which commands need an open document, the ribbon's tabs and panes, the
// item menu and the small toolbar. The window builds itself from these.
#pragma once

#include <span>

class TfrmEditor;

namespace EditorCommands {

// A command and the window's handler for it; no handler closes the window.
struct THandler
{
    const char *Name;
    void (TfrmEditor::*Execute)();
};
std::span<const THandler> Handlers();

// Commands enabled only while a document is open.
std::span<const char *const> NeedDocument();

// The edit command of each kind, by the row's picture number; "" for none.
const char *EditCommandOf(int picture);

// Ribbon buttons: the command, the caption on the button (translated in
// the "TfrmEditor" context), and the object name of a drop-down menu. The
// first two buttons of a pane are large, the rest small.
struct TRibbonButton
{
    const char *Name;
    const char *Caption;
    const char *DropDown = nullptr;
};
// Where a tab is wider than the window, its panes with the lower Keep
// collapse first (those further right first among equals). Collapsed, a
// pane shows the picture of its Picture command, or of its first.
struct TRibbonPane
{
    const char *Title;
    std::span<const TRibbonButton> Buttons;
    int Keep = 0;
    const char *Picture = nullptr;
};
struct TRibbonTab
{
    const char *Title;
    std::span<const TRibbonPane> Panes;
};
std::span<const TRibbonTab> Ribbon();

// The item menu (right click on a list), in order: the "&Add" sub-menu, the
// item commands, the "&Select" sub-menu, then the style commands.
std::span<const char *const> AddCommands();
std::span<const char *const> ItemCommands();
std::span<const char *const> SelectCommands();
std::span<const char *const> StyleCommands();
// The flag sub-menus (there but hidden, as the flags come by their commands).
struct TFlagMenu
{
    const char *Title;
    std::span<const char *const> Commands;
};
std::span<const TFlagMenu> FlagMenus();

// The small toolbar above the lists.
std::span<const char *const> Toolbar();

} // namespace EditorCommands
