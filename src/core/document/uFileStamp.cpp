#include "document/uFileStamp.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

TFileStamp FileStamp(const QString &path)
{
    TFileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return stamp;
    stamp.MTimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.Size = qint64(st.st_size);
    // A rewrite through a temporary file gives a new inode, which tells a
    // change apart even on file systems with coarse time stamps.
    stamp.FileId = quint64(st.st_ino);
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
