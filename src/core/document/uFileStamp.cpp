#include "document/uFileStamp.h"

#include "storage/uSharedFile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

TFileStamp FileStamp(const QString &path)
{
    TFileStamp stamp;
#ifdef Q_OS_UNIX
    // From a fresh open: a share's client (sshfs) answers a plain stat from
    // what it cached, and would hide another computer's write for long.
    const TFileIdentity id = FreshIdentity(path);
    if (!id.Exists || S_ISDIR(id.Mode))
        return stamp;
    stamp.MTimeNs = id.MTimeNs;
    stamp.Size = id.Size;
    // A rewrite through a temporary file gives a new inode, which tells a
    // change apart even on file systems with coarse time stamps.
    stamp.FileId = id.Inode;
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return stamp;
    stamp.MTimeNs = info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch() * 1000000;
    stamp.Size = info.size();
#endif
    return stamp;
}

bool FollowOwnWrite(TFileStamp &held, const TStampChange &change)
{
    if (held != change.Before)
        return false;
    held = change.After;
    return true;
}
