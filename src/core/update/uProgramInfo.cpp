/*
 * Builds the About dialog's two lists afresh on each call and keeps no state of its own. The texts
 * go through tr() at that moment, so they follow whichever translator is installed when the list
 * is asked for.
 */
#include "update/uProgramInfo.h"

#include "document/uSystemInfo.h"
#include "update/uVersion.h"

#include <QCoreApplication>

#include <zlib.h>

namespace {

// The texts of this file are translated in the context "TfrmDLGAbout".
struct TfrmDLGAbout
{
    // Gives the struct a static tr() without a QObject. The struct's name is the translation
    // context itself, so renaming it would lose the existing translations.
    Q_DECLARE_TR_FUNCTIONS(TfrmDLGAbout)
};

} // namespace

QList<TDetailRow> ApplicationDetails()
{
    const QString version = ProgramVersion();
    return {
        {TfrmDLGAbout::tr("Version"), version},
        {TfrmDLGAbout::tr("Product Version"), version},
        {TfrmDLGAbout::tr("Description"), TfrmDLGAbout::tr("Orlimo, a personal organiser")},
        {TfrmDLGAbout::tr("Comments"),
         TfrmDLGAbout::tr("Notes, ideas, tasks, projects, lists and journal entries in documents a small team "
                          "can share")},
        {TfrmDLGAbout::tr("Copyright"), TfrmDLGAbout::tr("Copyright (C) the Orlimo developers")},
        {TfrmDLGAbout::tr("Current Username"), LoginName()},
        {TfrmDLGAbout::tr("Computer Name"), ComputerName()},
    };
}

QList<TAcknowledgement> Acknowledgements()
{
    // qVersion() and zlibVersion() ask the libraries loaded at run time, so a replaced shared
    // library shows its own number. Qt Charts is listed under Qt's version.
    return {
        {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
         TfrmDLGAbout::tr("GNU Lesser General Public License, version 3"), QStringLiteral("https://www.qt.io/")},
        // The timesheet's chart; Qt offers Qt Charts under the GPL, as Orlimo
        // itself is licensed.
        {QStringLiteral("Qt Charts %1").arg(QString::fromLatin1(qVersion())),
         TfrmDLGAbout::tr("GNU General Public License, version 3"), QStringLiteral("https://www.qt.io/")},
        {QStringLiteral("zlib %1").arg(QString::fromLatin1(zlibVersion())), TfrmDLGAbout::tr("zlib licence"),
         QStringLiteral("https://zlib.net/")},
    };
}
