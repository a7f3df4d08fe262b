#include "update/uProgramInfo.h"

#include "document/uSystemInfo.h"
#include "update/uVersion.h"

#include <QCoreApplication>

#include <zlib.h>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("TfrmDLGAbout", text);
}

} // namespace

QList<TDetailRow> ApplicationDetails()
{
    const QString version = ProgramVersion();
    return {
        {Tr("Version"), version},
        {Tr("Product Version"), version},
        {Tr("Description"), Tr("Orlimo, a personal organiser")},
        {Tr("Comments"), Tr("Notes, ideas, tasks, projects, lists and journal entries in documents a small team "
                            "can share")},
        {Tr("Copyright"), Tr("Copyright (C) the Orlimo developers")},
        {Tr("Current Username"), LoginName()},
        {Tr("Computer Name"), ComputerName()},
    };
}

QList<TAcknowledgement> Acknowledgements()
{
    return {
        {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
         Tr("GNU Lesser General Public License, version 3"), QStringLiteral("https://www.qt.io/")},
        // The timesheet's chart; Qt offers Qt Charts under the GPL, as Orlimo
        // itself is licensed.
        {QStringLiteral("Qt Charts %1").arg(QString::fromLatin1(qVersion())),
         Tr("GNU General Public License, version 3"), QStringLiteral("https://www.qt.io/")},
        {QStringLiteral("zlib %1").arg(QString::fromLatin1(zlibVersion())), Tr("zlib licence"),
         QStringLiteral("https://zlib.net/")},
    };
}
