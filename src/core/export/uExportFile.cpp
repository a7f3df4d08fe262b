/*
 * Runs one export from document to target and holds the rules about formats, names and scopes
 * around it. RunExportJob checks the document and the target first, then opens the document and
 * lets WriteExport pick the writer for the format, into a stream or a QSaveFile. Failures come
 * back as a TExportOutcome with the path and reason. The table in ExportFormats is the one source
 * for names, suffixes and captions, and the lookups and suffix functions all go through it.
 */
#include "export/uExportFile.h"

#include "document/uBackup.h"
#include "document/uDocumentRows.h"
#include "export/uCsvExport.h"
#include "export/uHtmlExport.h"
#include "export/uIcalExport.h"
#include "export/uMarkdownExport.h"
#include "storage/uBigIni.h"
#include "storage/uFileErrors.h"
#include "storage/uFileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// One spelling per file: links resolved, also for a file not made yet (a
// lock while nobody holds it) in a folder reached through a link.
QString Normal(const QString &path)
{
    const QFileInfo info(path);
    // Empty when the file does not exist; then only its folder can be resolved, and the file name
    // is added as given.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// Compares only the part after the last dot, in any case: "a.MD" counts as Markdown's suffix,
// "a.csv.bak" as nobody's.
bool HasOtherFormatsSuffix(const QString &target, TExportFormat format)
{
    const QString suffix = QFileInfo(target).suffix();
    for (const TExportFormatInfo &info : ExportFormats())
        if (info.Format != format && suffix.compare(QLatin1String(info.Suffix), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

const QList<TExportFormatInfo> &ExportFormats()
{
    // QT_TRANSLATE_NOOP only marks the captions for translation; they are stored untranslated, and
    // whoever shows one must translate it in the context "Export".
    static const QList<TExportFormatInfo> formats{
        {TExportFormat::Csv, "csv", "csv", QT_TRANSLATE_NOOP("Export", "CSV, for spreadsheets")},
        {TExportFormat::Markdown, "md", "md", QT_TRANSLATE_NOOP("Export", "Markdown")},
        {TExportFormat::Html, "html", "html", QT_TRANSLATE_NOOP("Export", "HTML page")},
        {TExportFormat::Ical, "ics", "ics", QT_TRANSLATE_NOOP("Export", "iCalendar (tasks, projects, journal)")},
    };
    return formats;
}

const TExportFormatInfo &ExportFormatInfo(TExportFormat format)
{
    for (const TExportFormatInfo &info : ExportFormats())
        if (info.Format == format)
            return info;
    // A format without a table entry falls back to the first one, so the returned reference is
    // always valid as long as the table is not empty.
    return ExportFormats().constFirst();
}

std::optional<TExportFormat> ExportFormatNamed(const QString &name)
{
    // The table knows this format as "md", so the long name is matched separately.
    if (name.compare(QLatin1String("markdown"), Qt::CaseInsensitive) == 0)
        return TExportFormat::Markdown;
    for (const TExportFormatInfo &info : ExportFormats())
        if (name.compare(QLatin1String(info.Name), Qt::CaseInsensitive) == 0)
            return info.Format;
    return std::nullopt;
}

QString ExportTargetFor(const QString &documentPath, TExportFormat format)
{
    const QFileInfo document(documentPath);
    // completeBaseName drops only the last suffix: "Work.2.Orlimo" gives "Work.2.csv".
    return document.absoluteDir().filePath(document.completeBaseName() + QLatin1Char('.')
                                           + QLatin1String(ExportFormatInfo(format).Suffix));
}

QString WithExportSuffix(const QString &target, TExportFormat format)
{
    if (!HasOtherFormatsSuffix(target, format))
        return target;
    const QString suffix = QFileInfo(target).suffix();
    // Only the suffix is cut and the dot stays: "Work.csv" for HTML is cut to "Work." and becomes
    // "Work.html".
    return target.left(target.size() - suffix.size()) + QLatin1String(ExportFormatInfo(format).Suffix);
}

// Both sides go through Normal, since comparing the raw paths would miss a relative path or a link
// to the same file.
bool IsDocumentsOwnFile(const QString &documentPath, const QString &target)
{
    const QString t = Normal(target);
    for (const QString &own : {documentPath, BackupPath(documentPath), TFileLock::LockPathFor(documentPath)})
        if (Normal(own) == t)
            return true;
    return false;
}

TExportFilter ExportScopeFilter(TExportScope scope, const QSet<QString> &shown, const QSet<QString> &selected,
                                bool withTrash)
{
    // Ids left unset means no restriction, while an empty set matches nothing. So Every must not
    // set it, and Selected with no selected rows exports no item.
    TExportFilter filter;
    switch (scope) {
    case TExportScope::Every:
        filter.WithTrash = withTrash;
        break;
    case TExportScope::Shown:
        filter.Ids = shown;
        break;
    case TExportScope::Selected:
        filter.Ids = selected;
        break;
    }
    return filter;
}

QString TExportOutcome::Message() const
{
    // Both values go in with one arg call, so a "%2" inside the path is not taken for a
    // placeholder, as it would be with two chained calls.
    return Status == Written ? QString() : QStringLiteral("%1: %2").arg(Path, Reason);
}

QString EmptyExportNote(TExportFormat format, qsizetype items)
{
    if (items > 0)
        return QString();
    if (format == TExportFormat::Ical)
        return QCoreApplication::translate("Export", "None of the chosen items is a task, project or journal entry: "
                                                     "the calendar holds nothing.");
    return QCoreApplication::translate("Export", "None of the chosen items was found: the file holds no item.");
}

bool WriteExport(QIODevice &out, TExportFormat format, const TBigIniFile &ini, const QString &loginName,
                 const TExportFilter &filter, const QString &baseFolder, qsizetype *written)
{
    switch (format) {
    case TExportFormat::Markdown:
        return WriteMarkdown(out, ini, loginName, filter, written);
    case TExportFormat::Html:
        return WriteHtml(out, ini, loginName, filter, baseFolder, written);
    case TExportFormat::Ical:
        return WriteIcal(out, ini, loginName, filter, written);
    // CSV leaves the switch for the return below, which gives every path a result. Only the HTML
    // writer needs baseFolder.
    case TExportFormat::Csv:
        break;
    }
    return WriteCsv(out, ini, loginName, filter, written);
}

TExportOutcome RunExportJob(const TExportJob &job, QIODevice *stream)
{
    const QFileInfo info(job.Document);
    if (!info.exists())
        return {TExportOutcome::Unreadable, job.Document,
                QCoreApplication::translate("Export", "No such file or directory")};
    if (!info.isFile())
        return {TExportOutcome::Unreadable, job.Document, QCoreApplication::translate("Export", "not a regular file")};
    // Checked before anything is opened, because committing the save would replace the target, and
    // that must not be the document, its backup or its lock.
    if (!job.Target.isEmpty() && IsDocumentsOwnFile(job.Document, job.Target))
        return {TExportOutcome::Refused, job.Target,
                QCoreApplication::translate("Export", "the document, its backup or its lock cannot be the target")};
    try {
        const TBigIniFile ini(job.Document);
        RefuseNonDocument(ini, job.Document);
        const QString baseFolder = info.absolutePath();
        TExportOutcome written;
        if (job.Target.isEmpty()) {
            // An empty target without a stream is reported as unwritable, just like a stream that
            // takes too little.
            if (!stream || !WriteExport(*stream, job.Format, ini, job.LoginName, job.Filter, baseFolder, &written.Items))
                return {TExportOutcome::Unwritable, QCoreApplication::translate("Export", "standard output"),
                        QCoreApplication::translate("Export", "cannot write")};
            return written;
        }
        // QSaveFile writes to a temporary file and replaces the target only in commit(). When
        // opening or writing fails, the chain stops before commit, and leaving the function
        // discards the temporary file.
        QSaveFile out(job.Target);
        if (!out.open(QIODevice::WriteOnly)
            || !WriteExport(out, job.Format, ini, job.LoginName, job.Filter, baseFolder, &written.Items) || !out.commit())
            return {TExportOutcome::Unwritable, job.Target, out.errorString()};
        return written;
    } catch (const EInOutError &e) {
        return {TExportOutcome::Unreadable, e.Path(), e.Reason()};
    } catch (const std::bad_alloc &) {
        // The exception object is made only for its path and reason, so that running out of memory
        // is reported in the same form as a read error.
        const EOutOfMemory e(job.Document);
        return {TExportOutcome::Unreadable, e.Path(), e.Reason()};
    }
    return {};
}
