// Version numbers: up to four dot-separated decimal numbers,
// major.minor.release.build ("1.0.0.0183" is build 183), compared part by
// part as numbers. A text that is not such a version is invalid and says why;
// nothing here throws.
#pragma once

#include <QList>
#include <QString>

struct TVersion
{
    QString Text;        // as given, blanks around it removed
    QList<quint32> Parts; // one to four numbers; empty when invalid
    QString Problem;     // why the text is not a version; empty when valid

    bool IsValid() const { return Problem.isEmpty(); }
    // The build number: the fourth part, 0 when the version has fewer.
    quint32 Build() const { return Parts.value(3); }
};

// Reads "1", "1.2", "1.2.3" or "1.2.3.4": ASCII digits only, leading zeros
// allowed, each part at most 4294967295.
TVersion ParseVersion(const QString &text);

// -1, 0 or 1 as a is older than, the same as or newer than b; missing
// parts count as 0 (1.2 equals 1.2.0.0). Both must be valid.
int CompareVersions(const TVersion &a, const TVersion &b);

// This program's own version, "%d.%d.%d.%d", set by the build.
QString ProgramVersion();
