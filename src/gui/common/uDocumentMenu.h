// A menu of documents (recent files, favourites): one entry per path, as
// the tray menu and the editor's drop-downs show them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

enum class TDocumentCaption {
    FileName, // "Notes.Orlimo"
    BaseName, // "Notes"
};

// Replaces the menu's entries: the caption (an "&" in it is text, not an
// access key), the picture that picture() gives for the path, the full path
// as tooltip, data and "picture" property; choosing an entry calls click
// with its path. An empty list leaves the menu disabled.
void FillDocumentMenu(QMenu *menu, const QStringList &paths, TDocumentCaption caption,
                      const std::function<int(const QString &)> &picture,
                      const std::function<void(const QString &)> &click);
