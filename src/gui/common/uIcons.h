// The program's pictures, SVG files drawn for this program and built into
// it (src/gui/pictures): the small image list the editor's lists, tree and
// menus use (by picture number), the flags, the commands and the tray icon.
// The icons render at any size and device pixel ratio; the pixmaps are
// size by size pixels times the device pixel ratio given, and carry it.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyle>

class QToolButton;

// Picture numbers with a meaning: 0 folder (also a closed document in the
// tray menu), 1 priority, 2 tag, 3 all, 4 note, 5 task, 6 list, 7 type,
// 8 subject, 9 author, 10 modified by (also a document open in an editor),
// 11 search results, 12 project, 13 journal, 14 idea, 15 complete,
// 16 incomplete, 50 document (recent and favourite menus). Others give a
// null icon.
QIcon PictureIcon(int picture);
// Flags 0-9 numbered marks, 10 and 17 and 19-21 stars, 11-15 callouts,
// 16 cog, 18 heart; anything else (22 "no flag", -1) a null pixmap.
QPixmap FlagPixmap(int flag, int size = 16, qreal devicePixelRatio = 1.0);
// Icons of the toolbar and ribbon commands, by the command's object name
// ("actFileSave", ...), and of a dialog's tool buttons, by form and button
// name ("TfrmDLGTrash.btnUndo"); a null icon when there is none.
QIcon CommandIcon(const QString &actionName);
// The tray and window icon.
QIcon ApplicationIcon();
// The warning sign of the message box, size by size pixels.
QPixmap WarningPixmap(int size = 128, qreal devicePixelRatio = 1.0);
// The information sign of a message that only informs.
QPixmap InformationPixmap(int size = 128, qreal devicePixelRatio = 1.0);
// A list's tool button (add, edit, delete, ...): the style's picture with
// the caption beside it, the caption also as its tooltip.
QToolButton *ListToolButton(QWidget *parent, const QString &name, const QString &text, QStyle::StandardPixmap icon);
