// What orlimo-cli's commands share: their exit status and how a failure
// is told on standard error.
#pragma once

#include <QString>
#include <QTextStream>

#include <cstdio>

enum TExit {
    exOK = 0,
    exUsage = 2,      // wrong usage, or input the command refuses
    exUnreadable = 3, // the document cannot be read or is not one
    exUnwritable = 4  // the document cannot be written; it is as it was
};

inline int Fail(TExit code, const QString &message)
{
    QTextStream err(stderr);
    err << "orlimo-cli: " << message << '\n';
    if (code == exUsage)
        err << "Try 'orlimo-cli --help'.\n";
    return code;
}
