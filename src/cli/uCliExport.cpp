#include "cli/uCliExport.h"
#include "cli/uCliDocument.h"
#include "cli/uCliExit.h"
#include "cli/uCliOptions.h"

#include "document/uBackup.h"
#include "document/uDocumentRows.h"
#include "document/uSystemInfo.h"
#include "export/uCsvExport.h"
#include "export/uHtmlExport.h"
#include "export/uIcalExport.h"
#include "export/uMarkdownExport.h"
#include "storage/uBigIni.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <optional>

namespace {

struct TExportRequest
{
    QString Document, Format, Target;
    TExportFilter Filter;
};

std::optional<QString> ParseExport(QStringList args, TExportRequest &r)
{
    static const QStringList takesValue{QStringLiteral("--format"), QStringLiteral("--kind"),
                                        QStringLiteral("--tag"), QStringLiteral("-o"), QStringLiteral("--output")};
    TCliOptions options;
    if (std::optional<QString> wrong = ParseCliOptions(std::move(args), takesValue, options))
        return wrong;
    const QStringList &positional = options.Positional;
    QHash<QString, QString> given = options.Given;
    if (given.contains(QStringLiteral("--output"))) {
        if (given.contains(QStringLiteral("-o")))
            return QStringLiteral("-o given twice");
        given.insert(QStringLiteral("-o"), given.take(QStringLiteral("--output")));
    }
    if (positional.size() != 1)
        return QStringLiteral("export takes DOC and options");
    r.Document = positional[0];
    r.Format = given.value(QStringLiteral("--format")).toLower();
    if (r.Format.isEmpty())
        return QStringLiteral("export needs --format (csv, md, html or ics)");
    if (r.Format == QLatin1String("markdown"))
        r.Format = QStringLiteral("md");
    static const QStringList formats{QStringLiteral("csv"), QStringLiteral("md"), QStringLiteral("html"),
                                     QStringLiteral("ics")};
    if (!formats.contains(r.Format))
        return QStringLiteral("unknown format %1 (csv, md, html or ics)").arg(given.value(QStringLiteral("--format")));
    r.Filter.Kind = given.value(QStringLiteral("--kind"));
    r.Filter.Tag = given.value(QStringLiteral("--tag"));
    r.Target = given.value(QStringLiteral("-o"));
    if (given.contains(QStringLiteral("-o")) && r.Target.isEmpty())
        return QStringLiteral("-o needs a file name");
    return std::nullopt;
}

} // namespace

int RunExport(QStringList args)
{
    TExportRequest r;
    if (const std::optional<QString> wrong = ParseExport(std::move(args), r))
        return Fail(exUsage, *wrong);
    return ReadCliDocument(r.Document, [&r](const TBigIniFile &ini) {
        if (!r.Target.isEmpty() && IsDocumentsOwnFile(r.Document, r.Target))
            return Fail(exUsage,
                        QStringLiteral("%1: the document, its backup or its lock cannot be the target").arg(r.Target));
        auto write = [&](QIODevice &out) {
            if (r.Format == QLatin1String("md"))
                return WriteMarkdown(out, ini, LoginName(), r.Filter);
            if (r.Format == QLatin1String("ics"))
                return WriteIcal(out, ini, LoginName(), r.Filter);
            if (r.Format == QLatin1String("html"))
                return WriteHtml(out, ini, LoginName(), r.Filter, QFileInfo(r.Document).absolutePath());
            return WriteCsv(out, ini, LoginName(), r.Filter);
        };
        if (r.Target.isEmpty())
            return WriteCliOutput(write);
        QSaveFile out(r.Target);
        if (!out.open(QIODevice::WriteOnly) || !write(out) || !out.commit())
            return Fail(exUnwritable, QStringLiteral("%1: %2").arg(r.Target, out.errorString()));
        return int(exOK);
    });
}
