/*
 * Turns the arguments of export into a TExportJob, runs it and translates the outcome into an exit
 * status. ParseExport checks the wording first, so wrong usage ends before the job is run. An
 * empty Target in the job stands for standard output, which RunExport opens itself.
 */
#include "cli/uCliExport.h"
#include "cli/uCliExit.h"
#include "cli/uCliCommands.h"

#include "document/uSystemInfo.h"
#include "export/uExportFile.h"

#include <QFile>
#include <QHash>

#include <optional>

namespace {

std::optional<QString> ParseExport(QStringList args, TExportJob &job)
{
    TCliOptions options;
    if (std::optional<QString> wrong = ParseCliCommand(QStringLiteral("export"), std::move(args), options))
        return wrong;
    const QStringList &positional = options.Positional;
    // A copy, because --output is folded into -o below and the later code then looks up one name.
    QHash<QString, QString> given = options.Given;
    if (given.contains(QStringLiteral("--output"))) {
        // ParseCliOptions catches the same spelling twice, but not -o together with --output.
        if (given.contains(QStringLiteral("-o")))
            return QStringLiteral("-o given twice");
        given.insert(QStringLiteral("-o"), given.take(QStringLiteral("--output")));
    }
    if (positional.size() != 1)
        return QStringLiteral("export takes DOC and options");
    job.Document = positional[0];
    const QString format = given.value(QStringLiteral("--format"));
    if (format.isEmpty())
        return QStringLiteral("export needs --format (csv, md, html or ics)");
    const std::optional<TExportFormat> known = ExportFormatNamed(format);
    if (!known)
        return QStringLiteral("unknown format %1 (csv, md, html or ics)").arg(format);
    job.Format = *known;
    job.Filter.Kind = given.value(QStringLiteral("--kind"));
    // Tested without --kind as well, as an empty string, so IsExportKind has to accept that for an
    // unfiltered export.
    if (!IsExportKind(job.Filter.Kind))
        return QStringLiteral("unknown kind %1 (%2)").arg(job.Filter.Kind, ExportKindNames());
    job.Filter.Tag = given.value(QStringLiteral("--tag"));
    job.Target = given.value(QStringLiteral("-o"));
    // Refused here because an empty Target would otherwise send the export to standard output, as
    // with "-o=".
    if (given.contains(QStringLiteral("-o")) && job.Target.isEmpty())
        return QStringLiteral("-o needs a file name");
    return std::nullopt;
}

} // namespace

int RunExport(QStringList args)
{
    TExportJob job;
    if (const std::optional<QString> wrong = ParseExport(std::move(args), job))
        return Fail(exUsage, *wrong);
    job.LoginName = LoginName();
    QFile out;
    // With a target named, out is still passed on below, but unopened.
    if (job.Target.isEmpty() && !out.open(stdout, QIODevice::WriteOnly))
        return Fail(exUnwritable, QStringLiteral("standard output: cannot write"));
    const TExportOutcome outcome = RunExportJob(job, &out);
    switch (outcome.Status) {
    case TExportOutcome::Written:
        return exOK;
    // A refusal counts as wrong usage, so Fail adds the hint about --help to the message.
    case TExportOutcome::Refused:
        return Fail(exUsage, outcome.Message());
    case TExportOutcome::Unreadable:
        return Fail(exUnreadable, outcome.Message());
    case TExportOutcome::Unwritable:
        break;
    }
    return Fail(exUnwritable, outcome.Message());
}
