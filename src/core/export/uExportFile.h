// An export written to a file or a stream: the formats and their file
// names, what an export may not overwrite, which items a window's choice
// of scope takes, and the one write that the window and the command-line
// tool share.
#pragma once

#include "export/uExportItems.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class QIODevice;

enum class TExportFormat { Csv, Markdown, Html, Ical };

struct TExportFormatInfo
{
    TExportFormat Format;
    const char *Name;    // as orlimo-cli's --format takes it
    const char *Suffix;  // a file's suffix, without the dot
    const char *Caption; // as a file dialog lists the type
};

// Every format, in the order the window offers them.
const QList<TExportFormatInfo> &ExportFormats();
const TExportFormatInfo &ExportFormatInfo(TExportFormat format);
// A format by its name (csv, md or markdown, html, ics; any case).
std::optional<TExportFormat> ExportFormatNamed(const QString &name);

// A file name for the export in format: the document's own name and folder
// with the format's suffix ("Work.Orlimo" -> "Work.csv").
QString ExportTargetFor(const QString &documentPath, TExportFormat format);
// target with the suffix of format in place of another format's suffix;
// a name the user gave another ending keeps it.
QString WithExportSuffix(const QString &target, TExportFormat format);

// True when target is the document itself, its backup or its lock, under
// whatever name reaches them (a relative path, a link to the folder).
bool IsDocumentsOwnFile(const QString &documentPath, const QString &target);

// Which items of the window an export takes.
enum class TExportScope {
    Every,    // every listed item (and the trash when asked)
    Shown,    // the rows the list shows now (a tree node's, a search's)
    Selected, // the rows selected in that list
};

// The filter for a scope: shown and selected are the ids of the rows the
// window's list shows and has selected. The lists never show trashed items,
// so only Every takes the trash.
TExportFilter ExportScopeFilter(TExportScope scope, const QSet<QString> &shown, const QSet<QString> &selected,
                                bool withTrash);

struct TExportJob
{
    QString Document;
    QString Target; // empty: the stream given to RunExportJob
    TExportFormat Format = TExportFormat::Csv;
    TExportFilter Filter;
    QString LoginName;
};

struct TExportOutcome
{
    enum TStatus {
        Written,
        Refused,    // the target is the document's own file (Path the target)
        Unreadable, // the document cannot be read or is not a document (Path the document)
        Unwritable, // the target was not written (Path the target); an old file there is as it was
    };
    TStatus Status = Written;
    QString Path, Reason;
    // Written: how many items the file holds (for iCalendar, the items
    // that have a calendar form: tasks, projects, journal entries).
    qsizetype Items = 0;
    // "path: reason"; empty when written.
    QString Message() const;
};

// What to tell of an export that wrote no item, naming why; empty when
// it wrote some. The file is written either way (an empty calendar is a
// valid one).
QString EmptyExportNote(TExportFormat format, qsizetype items);

// Writes the items of job.Document in job.Format. The document is only
// read; a target file is written whole or not at all (a safe save), so a
// failed export leaves what was there before. With an empty job.Target it
// writes to stream.
TExportOutcome RunExportJob(const TExportJob &job, QIODevice *stream = nullptr);
// The export of one format into out. False when out took less than it was
// given. written, when given, takes the number of items written.
bool WriteExport(QIODevice &out, TExportFormat format, const TBigIniFile &ini, const QString &loginName,
                 const TExportFilter &filter, const QString &baseFolder, qsizetype *written = nullptr);
