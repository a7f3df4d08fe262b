/*
 * Changes two parts of a document in place: its trash list and its stored window position. Each
 * function takes the file lock before it reads and keeps it until the engine is gone, because
 * locals are destroyed in reverse order.
 */
#include "uItemCommands.h"

#include "uDocumentLayout.h"
#include "uFileLock.h"
#include "uValueText.h"

#include <QFileInfo>

void MoveToTrash(const QString &path, const QStringList &ids, bool markModified, const QString &loginName,
                 const QDateTime &now)
{
    TFileLock lock(path);
    TBigIniFile ini(path);
    if (markModified) {
        ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
        ini.WriteString(Doc::Properties, Doc::ModifiedBy, loginName);
    }
    QStringList trash;
    ReadNumberedList(ini, Doc::Trash, trash);
    trash += ids;
    WriteNumberedList(ini, Doc::Trash, trash);
    ini.UpdateFile();
}

void WriteDocumentPosition(const QString &path, const TWindowPlacement &placement)
{
    // A document deleted meanwhile is not brought back holding a placement.
    if (!QFileInfo(path).isFile())
        return;
    TFileLock lock(path);
    TBigIniFile ini(path);
    ini.WriteInteger(Doc::Position, Doc::Top, placement.Top);
    ini.WriteInteger(Doc::Position, Doc::Left, placement.Left);
    ini.WriteInteger(Doc::Position, Doc::State, placement.Maximized ? 1 : 0);
    // A maximized window leaves the stored width and height as they are, so the size to restore to
    // is not lost. A size that is not given is left alone too.
    if (!placement.Maximized) {
        if (placement.Width)
            ini.WriteInteger(Doc::Position, Doc::Width, *placement.Width);
        if (placement.Height)
            ini.WriteInteger(Doc::Position, Doc::Height, *placement.Height);
    }
    ini.UpdateFile();
}
