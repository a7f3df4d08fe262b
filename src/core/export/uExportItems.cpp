/*
 * Walks the document's items for an export and supplies the helpers that the output formats share.
 * ForEachExportRow decides which items are taken and in what order; ForEachExportItem fills each
 * row out to a full TExportItem and passes it on, while ExportedIds collects only the ids from the
 * same walk, so links can be checked against exactly what is written. The other functions render
 * fields, dates and links, split markup into text and tags, and spool output by kind. Dates stay
 * in their stored form in the item until ExportDate converts them.
 */
#include "export/uExportItems.h"

#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "document/uValueText.h"
#include "items/uEffort.h"
#include "items/uProjectRecord.h"
#include "markup/uMarkup.h"
#include "storage/uBigIni.h"

#include <QRegularExpression>
#include <QTemporaryFile>

#include <vector>

namespace {

bool SameKind(const TListRow &row, const QString &kind)
{
    if (kind.isEmpty())
        return true;
    const QString wanted = kind.compare(QLatin1String("todo"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Task") : kind;
    return row.Caption.compare(wanted, Qt::CaseInsensitive) == 0;
}

// Compares whole tags between commas, without outer blanks and in any case: "Work, Home" has the
// tag "home" but not "hom".
bool HasTag(const TListRow &row, const QString &tag)
{
    if (tag.isEmpty())
        return true;
    for (const QString &t : row.Cells[rcTags].split(QLatin1Char(',')))
        if (t.trimmed().compare(tag.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// An export reads each section once: the key index that the reads of a long
// section (a task with many efforts) built goes when the item is done, so
// the walk holds one item's index instead of every one.
void DropKeyIndex(const TBigIniFile &ini, const QString &id)
{
    // The view passed to Find points into these bytes, so they need a name that outlives the call.
    const QByteArray name = id.toUtf8();
    if (OrlimoIni::TSection *section = ini.Sections().Find(std::string_view(name.constData(), size_t(name.size()))))
        section->DropIndex();
}

TExportItem ItemOf(const TBigIniFile &ini, const TListRow &row, const QString &loginName, bool trashed)
{
    TExportItem item;
    item.Row = row;
    item.Trashed = trashed;
    const QString &id = row.ID();
    item.Body = ReadItemBody(ini, id);
    item.Created = ini.ReadString(id, Doc::CreatedDate, QString());
    item.Modified = ini.ReadString(id, Doc::ModifiedDate, QString());
    if (row.ImageIndex == picJournal) {
        item.EntryDate = ini.ReadString(id, QStringLiteral("EntryDate"), QString());
        item.EntryTime = ini.ReadString(id, QStringLiteral("EntryTime"), QString());
    }
    const bool task = row.ImageIndex == picTask;
    const bool project = row.ImageIndex == picProject;
    if (task || project) {
        item.Due = ini.ReadString(id, Doc::DueDate, QString());
        item.Progress = ini.ReadString(id, Doc::Progress, QString());
        item.CompleteDate = ini.ReadString(id, Doc::CompleteDate, QString());
        // Tells the formats to show time and cost even when both are zero; other kinds leave these
        // fields empty.
        item.HasEfforts = true;
        const double charge = HourlyChargeOf(ini.ReadString(id, Doc::HourlyCost, QString()));
        const QList<TEffort> own = ReadEfforts(ini, id, loginName);
        TEffortTotals totals;
        if (project) {
            QStringList tasks;
            ReadLineList(&ini, id, Doc::ProjectTasks, &tasks);
            // A project's totals take in its own efforts and those of its tasks, with the
            // project's hourly charge passed along.
            totals = ProjectEffortTotals(own, ReadTaskEfforts(ini, tasks, loginName), charge);
            // Reading the efforts may have built an index for each task's section too, so these
            // are dropped along with the project's own.
            for (const QString &task : std::as_const(tasks))
                DropKeyIndex(ini, task);
        } else {
            totals = EffortTotals(own, charge);
        }
        item.EffortSeconds = totals.Seconds;
        item.Cost = totals.Cost;
    }
    if (row.ImageIndex == picList)
        item.Entries = ReadListRecord(ini, id, loginName).Entries;
    // Must follow the last read of this section, or a later read could build the index again and
    // leave it behind.
    DropKeyIndex(ini, id);
    return item;
}

} // namespace

bool IsExportKind(const QString &kind)
{
    // The stored words are capitalised ("Todo", "Project").
    return kind.isEmpty() || KindOfType(QString(kind.left(1).toUpper() + kind.mid(1).toLower())).Known();
}

QString ExportKindNames()
{
    return QStringLiteral("note, task (or todo), list, project, journal or idea");
}

namespace {

// The rows of the filter's items, each with whether it is trashed, in the
// order the export writes them.
void ForEachExportRow(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                      const std::function<void(const TListRow &, bool, const QString &)> &visit)
{
    auto passes = [&filter](const TListRow &row) { return SameKind(row, filter.Kind) && HasTag(row, filter.Tag); };
    auto chosen = [&filter](const QString &id) { return !filter.Ids || filter.Ids->contains(id); };
    QStringList listed;
    ReadNumberedList(ini, Doc::Content, listed);
    // Starts with every id in "Content", so that a project's task or a trash entry that is also
    // listed there is not visited a second time.
    QSet<QString> seen(listed.begin(), listed.end());
    // A project's own tasks: those "Content" lists are visited in its order.
    auto tasksOf = [&](const TListRow &project, bool trashed) {
        if (project.ImageIndex != picProject)
            return;
        QStringList tasks;
        ReadLineList(&ini, project.ID(), Doc::ProjectTasks, &tasks);
        for (const QString &id : std::as_const(tasks)) {
            // A task comes along when its project is chosen, even if its own id is not, and also
            // when only the task is chosen.
            if (seen.contains(id) || !(chosen(project.ID()) || chosen(id)))
                continue;
            if (const std::optional<TListRow> row = ReadItemRow(ini, id, loginName); row && passes(*row)) {
                // Marked only once it is really visited. A task shared by two projects goes out
                // under the first one that takes it, with that project's title.
                seen.insert(id);
                visit(*row, trashed, project.Cells[rcTitle]);
            }
        }
    };
    ForEachDocumentRow(ini, loginName, false, [&](const TListRow &row) {
        if (passes(row) && chosen(row.ID()))
            visit(row, false, QString());
        // Runs even when the project itself was filtered out, as the filter is applied to each
        // task separately: with the kind "task" a project is skipped, but its unlisted tasks are
        // still exported.
        tasksOf(row, false);
    });
    if (!filter.WithTrash)
        return;
    QStringList trash;
    ReadNumberedList(ini, Doc::Trash, trash);
    for (const QString &id : std::as_const(trash)) {
        if (seen.contains(id))
            continue;
        // Marked before the row is read, so a repeated trash entry is handled once, whether or not
        // it passes the filter.
        seen.insert(id);
        if (const std::optional<TListRow> row = ReadItemRow(ini, id, loginName)) {
            if (passes(*row) && chosen(id))
                visit(*row, true, QString());
            tasksOf(*row, true);
        }
    }
}

} // namespace

void ForEachExportItem(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                       const std::function<void(const TExportItem &)> &visit)
{
    // Each item is built, visited and released before the next, so memory does not grow with the
    // number of items. A visitor must copy whatever it wants to keep.
    ForEachExportRow(ini, loginName, filter,
                     [&](const TListRow &row, bool trashed, const QString &project) {
                         TExportItem item = ItemOf(ini, row, loginName, trashed);
                         item.Project = project;
                         visit(item);
                     });
}

QSet<QString> ExportedIds(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter)
{
    QSet<QString> ids;
    // Ids are stored in upper case because links may spell them differently; ExportLinkTarget
    // looks them up in the same form.
    ForEachExportRow(ini, loginName, filter,
                     [&ids](const TListRow &row, bool, const QString &) { ids.insert(row.ID().toUpper()); });
    return ids;
}

QList<std::pair<QString, QString>> ExportFields(const TExportItem &item)
{
    const TListRow &r = item.Row;
    const std::pair<const char *, QString> fields[] = {
        {"Priority", r.Cells[rcPriority]},
        {"Subject", r.Cells[rcSubject]},
        {"Author", r.Cells[rcAuthor]},
        {"Summary", r.Cells[rcSummary]},
        {"Tags", r.Cells[rcTags]},
        {"Folder", r.Cells[rcFolder]},
        {"Project", item.Project},
        {"Created", ExportDate(item.Created, true)},
        {"Modified", ExportDate(item.Modified, true)},
        {"Due", ExportDate(item.Due, false)},
        {"Complete", r.Checked ? QStringLiteral("yes") : QStringLiteral("no")},
        {"Progress", item.Progress.isEmpty() ? QString() : item.Progress + QLatin1Char('%')},
        {"Effort time", item.HasEfforts ? ExportTime(item.EffortSeconds) : QString()},
        {"Cost", item.HasEfforts ? QString::number(item.Cost, 'f', 2) : QString()},
        {"In the trash", item.Trashed ? QStringLiteral("yes") : QString()},
    };
    QList<std::pair<QString, QString>> shown;
    // Fields without a value are left out, so a note shows no cost line. "Complete" always has a
    // value and therefore always appears.
    for (const auto &[name, value] : fields)
        if (!value.isEmpty())
            shown.append({QLatin1String(name), value});
    return shown;
}

QString DecodeMarkupEntities(QString text, QChar nbsp)
{
    text.replace(QStringLiteral("&nbsp;"), QString(nbsp), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" becomes "&lt;" and not
    // "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return text;
}

// The name goes into the pattern as it is, so it must hold no regular expression characters. The
// blank required before it keeps "href" from matching inside "data-href".
QString MarkupAttribute(const QString &tag, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\\s%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(tag);
    if (!m.hasMatch())
        return QString();
    // The groups stand for a value in double quotes, in single quotes and without quotes. Testing
    // the start position instead of the text also finds an empty value such as alt="", whose group
    // matched at a position but holds nothing.
    for (int i = 1; i <= 3; ++i)
        if (m.capturedStart(i) >= 0)
            return DecodeMarkupEntities(m.captured(i), QChar(0xA0));
    return QString();
}

// One temporary file per kind, in the order the kinds first appear. Kinds() and CopyTo keep that
// order.
struct TKindSpool::TData
{
    std::vector<std::pair<QString, std::unique_ptr<QTemporaryFile>>> Files;
};

TKindSpool::TKindSpool() : D(std::make_unique<TData>()) {}
// Defined here because destroying the unique_ptr needs the complete TData.
TKindSpool::~TKindSpool() = default;

bool TKindSpool::Append(const QString &kind, const QByteArray &text)
{
    auto it = std::find_if(D->Files.begin(), D->Files.end(), [&](const auto &f) { return f.first == kind; });
    if (it == D->Files.end()) {
        auto file = std::make_unique<QTemporaryFile>();
        // Opened before it joins the list, so a kind whose file could not be opened never appears
        // in Kinds().
        if (!file->open())
            return false;
        D->Files.emplace_back(kind, std::move(file));
        // emplace_back may move the vector's storage, which makes the old iterator invalid.
        it = D->Files.end() - 1;
    }
    return it->second->write(text) == text.size();
}

QStringList TKindSpool::Kinds() const
{
    QStringList kinds;
    for (const auto &f : D->Files)
        kinds << f.first;
    return kinds;
}

// Writes every kind's head, spooled text and optional tail in turn. "before" is called unchecked
// and must be set; "after" may be empty. The first short write ends the copy with false, leaving
// out partly written.
bool TKindSpool::CopyTo(QIODevice &out, const std::function<QByteArray(const QString &)> &before,
                        const std::function<QByteArray(const QString &)> &after) const
{
    for (const auto &[kind, file] : D->Files) {
        const QByteArray head = before(kind);
        // Text still in the file's buffer is flushed before going back to the start for reading.
        if (out.write(head) != head.size() || !file->flush() || !file->seek(0))
            return false;
        QByteArray chunk;
        // Copied in pieces of at most 1 MiB (1 << 20 bytes), so a large spool never sits in memory
        // as a whole.
        while (!(chunk = file->read(1 << 20)).isEmpty())
            if (out.write(chunk) != chunk.size())
                return false;
        if (after) {
            const QByteArray tail = after(kind);
            if (out.write(tail) != tail.size())
                return false;
        }
    }
    return true;
}

// Calls text and tag in document order, with the text still undecoded. "<b>x</b>" gives text "",
// tag "B", text "x" and closing tag "B", so a text handler must expect empty strings.
void ForEachMarkupPart(const QString &markup, const std::function<void(const QString &)> &text,
                       const std::function<void(const QString &, const QString &, bool)> &tag)
{
    static const QRegularExpression nameRe(QStringLiteral("^<\\s*(/?)\\s*([A-Za-z][A-Za-z0-9]*)"));
    qsizetype at = 0;
    while (at < markup.size()) {
        const qsizetype open = markup.indexOf(QLatin1Char('<'), at);
        const qsizetype close = open < 0 ? -1 : markup.indexOf(QLatin1Char('>'), open);
        // A "<" that is never closed is no tag: in "a < b" the whole rest goes out as text and the
        // walk ends.
        if (open < 0 || close < 0) {
            text(markup.mid(at));
            return;
        }
        text(markup.mid(at, open - at));
        at = close + 1;
        const QString whole = markup.mid(open, close - open + 1);
        const QRegularExpressionMatch m = nameRe.match(whole);
        // Something in brackets that does not start with a letter, such as "<!-- x -->", is still
        // reported as a tag, but with an empty name.
        tag(whole, m.hasMatch() ? m.captured(2).toUpper() : QString(), m.hasMatch() && !m.captured(1).isEmpty());
    }
}

// Gives the address to write for a link, or empty text when the link should not be one. A link to
// another item becomes "#" and its anchor, but only if that item is in the export, since the
// anchor would lead nowhere otherwise. Outside links are kept for the listed schemes alone; the
// lower-case copy serves the tests and the address keeps its own case.
QString ExportLinkTarget(const QString &href, const QSet<QString> &exported)
{
    const QString h = href.trimmed();
    const QString lower = h.toLower();
    if (lower.startsWith(QLatin1Char('{')) || lower.startsWith(QLatin1String("action:"))) {
        const QString id = LinkTargetID(h);
        return id.isEmpty() || !exported.contains(id.toUpper()) ? QString() : QLatin1Char('#') + ExportAnchor(id);
    }
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"))
        || lower.startsWith(QLatin1String("mailto:")))
        return h;
    return QString();
}

// Builds the same anchor from any spelling of an id, so the link and its target agree: "{AB-12}"
// and "{ab-12}" both give "item-ab-12".
QString ExportAnchor(const QString &id)
{
    QString anchor = QStringLiteral("item-");
    for (const QChar c : id.toLower())
        if (c.isLetterOrNumber() || c == QLatin1Char('-'))
            anchor += c;
    return anchor;
}

QString ExportDate(const QString &stored, bool withTime)
{
    if (stored.trimmed().isEmpty())
        return QString();
    if (withTime) {
        QDateTime when;
        // A date stored without a time reads as midnight, so the colon decides whether a time was
        // given. On a United Kingdom system "14/12/2026" gives "2026-12-14", while "14/12/2026
        // 00:00:00" gives "2026-12-14T00:00:00". Text that does not read as a date is passed on
        // unchanged, so nothing the user wrote is lost.
        if (TextToDateTime(stored, &when))
            return when.time() == QTime(0, 0) && !stored.contains(QLatin1Char(':'))
                       ? when.date().toString(Qt::ISODate)
                       : when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        return stored;
    }
    QDate date;
    return TextToDate(stored, &date) ? date.toString(Qt::ISODate) : stored;
}

QString ExportTime(qint64 seconds)
{
    // Borrows a totals object for its TimeText, so exported times are formatted by the same code
    // as effort totals.
    TEffortTotals totals;
    totals.Seconds = seconds;
    return totals.TimeText();
}
