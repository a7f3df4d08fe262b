/*
 * Gives the caller a writable copy of a shipped example in the per-user data folder, found by file
 * name alone, so examples with equal names share one copy.
 */
#include "config/uExampleCopy.h"

#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString UserExampleCopy(const QString &examplePath)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString target = QDir(folder).filePath(QFileInfo(examplePath).fileName());
    // An existing target wins whatever it holds, so the user's changes are not overwritten.
    if (QFileInfo::exists(target))
        return target;
    if (!QDir().mkpath(folder))
        throw EInOutError(folder, QCoreApplication::translate("UserExampleCopy", "cannot create the folder"));
    QFile source(examplePath);
    if (!source.copy(target))
        throw EInOutError(target, source.errorString());
    // The shipped file may be read-only (an installed copy): the user's is not.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    return target;
}
