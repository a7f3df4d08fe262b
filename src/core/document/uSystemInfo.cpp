/*
 * Finds the user's name, the computer's name and the user's folders, mostly through Qt, with the
 * environment and the POSIX account database where those are asked directly. A shell folder's name
 * is first matched to a path, and that path then goes through one helper that sets the separators.
 * A lookup that finds nothing leaves the path empty, which that helper turns into a lone
 * separator.
 */
#include "document/uSystemInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace {

// The empty case needs its own answer because IncludeTrailingBackslash leaves an empty path empty.
QString NativeFolder(const QString &path)
{
    if (path.isEmpty())
        return QString(QDir::separator());
    return IncludeTrailingBackslash(QDir::toNativeSeparators(path));
}

QString StandardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

#ifndef Q_OS_WIN
// The XDG templates folder: Qt has no standard location for it, so read
// XDG_TEMPLATES_DIR from user-dirs.dirs as the desktop does, else ~/Templates.
QString XdgTemplatesFolder()
{
    const QString home = QDir::homePath();
    QFile file(StandardFolder(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        const QString key = QStringLiteral("XDG_TEMPLATES_DIR=");
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // Comment lines start with "#" and drop out here as well.
            if (!line.startsWith(key))
                continue;
            QString value = line.mid(key.size());
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"'))
                && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            // Done after the quotes are off: "$HOME/Templates" with the home folder /home/u gives
            // /home/u/Templates.
            value.replace(QStringLiteral("$HOME"), home);
            // An empty value does not end the search; later lines are still read, and then the
            // default below applies.
            if (!value.isEmpty())
                return value;
        }
    }
    return home + QStringLiteral("/Templates");
}
#endif

} // namespace

QString TempFolder()
{
    const QString path = QDir::tempPath();
    // A path that is not an existing folder is given as empty, so the caller must test for that
    // before adding a file name.
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return QString();
    return IncludeTrailingBackslash(QDir::toNativeSeparators(path));
}

QString LoginNameFromEnvironment()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    QString name = qEnvironmentVariable("USER");
    // An empty USER counts the same as one that is not set.
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
#endif
}

QString LoginName()
{
    // No fixed-size buffer anywhere: a long account name is returned whole,
    // never cut off nor dropped, so it can be an item's author.
#ifndef Q_OS_WIN
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, so a size is chosen here.
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    passwd entry {};
    passwd *found = nullptr;
    // getpwuid_r also returns 0 when there is no such account and then leaves found null, so both
    // are tested. The name points into buffer and is converted before that is freed. A failed
    // lookup goes on to the environment.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name && *found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
#endif
    return LoginNameFromEnvironment();
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString ShellFolder(const QString &name)
{
    // The key is in lower case from here on, so the names it is compared with must be too.
    const QString key = name.trimmed().toLower();
    QString path;
    if (key == QLatin1String("appdata")) {
#ifdef Q_OS_WIN
        // On Windows the variable comes first and the shared assignment below is its fallback;
        // elsewhere that assignment runs without a condition.
        path = qEnvironmentVariable("APPDATA");
        if (path.isEmpty())
#endif
            path = StandardFolder(QStandardPaths::GenericConfigLocation);
    } else if (key == QLatin1String("local appdata")) {
        path = StandardFolder(QStandardPaths::GenericDataLocation);
    } else if (key == QLatin1String("personal")) {
        path = StandardFolder(QStandardPaths::DocumentsLocation);
    } else if (key == QLatin1String("desktop")) {
        path = StandardFolder(QStandardPaths::DesktopLocation);
    } else if (key == QLatin1String("my pictures")) {
        path = StandardFolder(QStandardPaths::PicturesLocation);
    } else if (key == QLatin1String("my music")) {
        path = StandardFolder(QStandardPaths::MusicLocation);
    } else if (key == QLatin1String("my video")) {
        path = StandardFolder(QStandardPaths::MoviesLocation);
    } else if (key == QLatin1String("cache")) {
        path = StandardFolder(QStandardPaths::GenericCacheLocation);
    } else if (key == QLatin1String("templates")) {
#ifdef Q_OS_WIN
        const QString appData = qEnvironmentVariable("APPDATA");
        // Without APPDATA the path stays empty, and the result is the separator alone.
        if (!appData.isEmpty())
            path = appData + QStringLiteral("/Microsoft/Windows/Templates");
#else
        path = XdgTemplatesFolder();
#endif
    }
    return NativeFolder(path);
}

QString IncludeTrailingBackslash(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QDir::separator()) || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QDir::separator();
}
