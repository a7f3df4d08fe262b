/*
 * Switches the program's start at login on or off by writing or removing a desktop entry in the
 * user's autostart folder. The entry itself is the state: HasAutostartEntry just looks for the
 * file SetAutostart makes, and both take its place from AutostartEntryPath. Failures in
 * SetAutostart are thrown as EInOutError.
 */
#include "config/uAutostart.h"

#include "storage/uFileErrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

QString AutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/autostart/org.orlimo.Orlimo.desktop");
}

bool HasAutostartEntry()
{
    return QFileInfo(AutostartEntryPath()).isFile();
}

// Two layers of escaping, the quoting first: /opt/my $app becomes "/opt/my \$app" and then
// "/opt/my \\$app". A single backslash in the path ends up as four.
QString DesktopExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString out = argument;
    // An empty argument needs quotes too, or it would vanish from the command line.
    const bool quote = out.isEmpty()
                       || std::any_of(out.cbegin(), out.cend(), [](QChar c) { return reserved.contains(c); });
    if (quote) {
        QString quoted;
        for (const QChar c : std::as_const(out)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += c;
        }
        out = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // A lone percent sign starts a field code in an Exec line.
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // A reader undoes the value's backslash escape before the quoting.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return out;
}

void SetAutostart(bool on, const QString &programPath)
{
    const QString path = AutostartEntryPath();
    if (!on) {
        // Switching off when there is no entry succeeds and does nothing.
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw EInOutError(path, QCoreApplication::translate("Autostart", "the entry cannot be removed"));
        return;
    }
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw EInOutError(path, QCoreApplication::translate("Autostart", "its folder cannot be made"));
    // The session may start the entry from another working directory, so a relative path is
    // resolved now.
    const QString program = QFileInfo(programPath).absoluteFilePath();
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Orlimo\n"
                                         "Comment=Personal organiser in the notification area\n"
                                         "Exec=%1 --autostart\n"
                                         "Icon=org.orlimo.Orlimo\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(DesktopExecArgument(program));
    // The text goes to a temporary file that replaces the entry at commit, so a failed write
    // leaves an earlier entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry.toUtf8()) < 0 || !file.commit())
        throw EInOutError(path, file.errorString());
}
