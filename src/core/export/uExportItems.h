// What an export holds of a document: one record per item, read from the
// file as the contents list reads its rows, with the fields the list does
// not show (dates, progress, effort totals, the whole body). Every format
// of the export takes its items from here.
#pragma once

#include "document/uListRow.h"
#include "items/uListRecord.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QIODevice;
class TBigIniFile;

struct TExportItem
{
    TListRow Row;       // as the contents list shows it
    QString Body;       // the whole body, lines joined by "\n"
    // Dates as stored; the formats read them with the tolerant date reader.
    QString Created, Modified, Due;
    QString Progress;   // a task's or project's, as stored; empty for others
    QString CompleteDate; // a task's or project's, as stored
    QString EntryDate, EntryTime; // a journal entry's, as stored
    bool HasEfforts = false; // a task or project: time and cost mean something
    qint64 EffortSeconds = 0;
    double Cost = 0;    // the Billing page's rule: whole hours times the charge
    bool Trashed = false;
    QString Project;    // a project's own task: the title of that project
    QList<TListEntry> Entries; // a list's, in the editor's order; empty for others
};

// Which items go out. Empty Kind and Tag take every one; Ids, when set,
// takes only those (the rows a window shows or has selected), none when
// the set is empty.
struct TExportFilter
{
    QString Kind;          // a kind's caption ("Task"), any case; "todo" is a task
    QString Tag;           // one tag, any case
    std::optional<QSet<QString>> Ids;
    bool WithTrash = false; // the trashed items after the listed ones
};

// True for a kind TExportFilter::Kind takes: empty (every kind), or a
// kind's caption or stored word in any case ("task", "Todo", "idea").
bool IsExportKind(const QString &kind);
// The kinds, as a message names them.
QString ExportKindNames();

// Visits the items in the order of "Content" (then "Trash" when asked),
// one at a time: nothing of the document is kept beyond the one item. A
// project's tasks that "Content" does not list come right after their
// project, each once, filtered by kind and tag as the others; with Ids set
// they come along with their project.
void ForEachExportItem(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                       const std::function<void(const TExportItem &)> &visit);
// The ids of the items ForEachExportItem visits, in upper case: where the
// export's links between items may lead. Reads rows only, no bodies.
QSet<QString> ExportedIds(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter);

// The fields every format shows of an item besides its title and body,
// named, in order; the empty ones left out.
QList<std::pair<QString, QString>> ExportFields(const TExportItem &item);

// Markup's entities (&amp; &lt; &gt; &quot; &nbsp;) as the characters they
// stand for; nbsp: what a no-break space becomes.
QString DecodeMarkupEntities(QString text, QChar nbsp);
// The value of a tag's attribute (quoted either way or bare), entities
// decoded; a null string when the tag has none.
QString MarkupAttribute(const QString &tag, const QString &name);

// What a format writes per kind, kept in a temporary file per kind while
// the items are read (so an export holds no more than one item in memory),
// then copied out kind by kind in the order kinds first came.
class TKindSpool
{
public:
    TKindSpool();
    ~TKindSpool();
    TKindSpool(const TKindSpool &) = delete;
    TKindSpool &operator=(const TKindSpool &) = delete;

    // False when the temporary file cannot be made or written.
    bool Append(const QString &kind, const QByteArray &text);
    QStringList Kinds() const;
    // before(kind) is written ahead of each kind's text, after(kind), when
    // given, behind it.
    bool CopyTo(QIODevice &out, const std::function<QByteArray(const QString &)> &before,
                const std::function<QByteArray(const QString &)> &after = {}) const;

private:
    struct TData;
    std::unique_ptr<TData> D;
};

// Walks markup in order: the text between tags (entities still in it), and
// each tag with its name in upper case (empty when it has none) and
// whether it closes. A "<" that no ">" follows is text.
void ForEachMarkupPart(const QString &markup, const std::function<void(const QString &)> &text,
                       const std::function<void(const QString &tag, const QString &name, bool closing)> &tag);
// Where a link of a body may lead in an export: an item link to the item's
// anchor ("#item-...") when exported (ExportedIds) holds the item, an http,
// https or mailto address as it is; empty for anything else (an item the
// file does not hold, javascript:, file:, a program).
QString ExportLinkTarget(const QString &href, const QSet<QString> &exported);
// The anchor an item's heading or section carries ("item-0eda1c78-...").
QString ExportAnchor(const QString &id);

// A stored date as ISO 8601 ("2026-12-18", "2026-12-18T09:10:11") when it
// reads, else the stored text unchanged (never guessed).
QString ExportDate(const QString &stored, bool withTime);
// Hours:minutes:seconds, as the Billing page shows a total.
QString ExportTime(qint64 seconds);
