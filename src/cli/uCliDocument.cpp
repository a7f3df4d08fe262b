#include "cli/uCliDocument.h"
#include "cli/uCliExit.h"

#include "document/uDocumentRows.h"
#include "storage/uBigIni.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int ReadCliDocument(const QString &path, const std::function<int(const TBigIniFile &)> &use)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Fail(exUnreadable, QStringLiteral("%1: No such file or directory").arg(path));
    if (!info.isFile())
        return Fail(exUnreadable, QStringLiteral("%1: not a regular file").arg(path));
    try {
        const TBigIniFile ini(path);
        // A file that is no document (binary, another program's) is
        // refused as the window refuses it, not read as an empty one.
        RefuseNonDocument(ini, path);
        return use(ini);
    } catch (const EInOutError &e) {
        return Fail(exUnreadable, e.Message());
    } catch (const std::bad_alloc &) {
        return Fail(exUnreadable, EOutOfMemory(path).Message());
    }
}

int WriteCliOutput(const std::function<bool(QIODevice &)> &write)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || !write(out))
        return Fail(exUnwritable, QStringLiteral("standard output: cannot write"));
    return exOK;
}
