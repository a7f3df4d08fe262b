// What the update check makes of a descriptor, decided without a window:
// the quick check's messages (tray and editor) and the About dialog's
// update page. Versions compare numerically part by part in both, so
// 2.0.0.1 is newer than 1.0.0.182 and 1.0.0.0183 is build 183.
#pragma once

#include "update/uUpdateDescriptor.h"

#include <QString>
#include <QStringList>

// The quick check's answer to the user.
struct TQuickCheckOutcome
{
    enum TKind
    {
        NewVersion, // Title/Text shown, then Question asked (when set); Yes opens DownloadURL
        NoNewBuild, // Text shown as information
        Problem     // Title/Text shown as a message: a version that cannot be compared
    };
    TKind Kind = NoNewBuild;
    QString Title;
    QString Text;
    QString Question; // empty when there is no https download address to offer
    QString DownloadURL;
};
TQuickCheckOutcome DecideQuickCheck(const QString &localVersion, const TUpdateDescriptor &net);

// The About dialog's update page after a check.
struct TUpdatePage
{
    enum TState { Newer, NotNewer, Unknown };
    TState State = Unknown;   // Newer: red, NotNewer: green, Unknown: neither
    QString InternetVersion;
    QString DownloadURL;
    QString AppURL;
    QStringList ReleaseNotes;
    QString Problem;          // why the versions could not be compared
    bool DownloadEnabled = false;       // "Go to Download Page  ": a newer version and an https AppURL
    bool DirectDownloadEnabled = false; // an https DownloadURL
    bool AppURLEnabled = false;         // an https AppURL
};
TUpdatePage DecideUpdatePage(const QString &localVersion, const TUpdateDescriptor &net);

// The title of every message about a fetch that failed.
QString DownloadErrorTitle();
