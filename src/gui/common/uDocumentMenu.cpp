/*
 * Rebuilds a menu with one entry per document path, calling back for each picture and each choice.
 */
#include "common/uDocumentMenu.h"

#include "common/uIcons.h"

#include <QFileInfo>
#include <QMenu>

void FillDocumentMenu(QMenu *menu, const QStringList &paths, TDocumentCaption caption,
                      const std::function<int(const QString &)> &picture,
                      const std::function<void(const QString &)> &click)
{
    menu->clear();
    menu->setToolTipsVisible(true);
    for (const QString &path : paths) {
        const QFileInfo info(path);
        QString text = caption == TDocumentCaption::FileName ? info.fileName() : info.completeBaseName();
        // Doubled so that "R&D" shows as written instead of making D an access key.
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        const int number = picture(path);
        QAction *entry = menu->addAction(PictureIcon(number), text);
        entry->setToolTip(path);
        entry->setData(path);
        entry->setProperty("picture", number);
        // The callback and path are captured by copy, because the entry outlives this call.
        QObject::connect(entry, &QAction::triggered, menu, [click, path] { click(path); });
    }
    menu->setEnabled(!paths.isEmpty());
}
