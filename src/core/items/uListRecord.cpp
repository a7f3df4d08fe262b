/*
 * Reads a checklist from its section, proposes new ones, and gives back the section or list row
 * for a record. Entries are sorted by name on reading, so an entry's position in the record need
 * not match its number in the file, and a later write numbers them as they then stand. The
 * completion flag is stored and shown as the record holds it; RolledUpComplete is the separate
 * step that derives it from the ticks.
 */
#include "items/uListRecord.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <algorithm>

namespace {

const QString ListType = QStringLiteral("List");
// Not a key but a placeholder in the key order: where it stands, ListSection writes the whole
// entry family.
const QString EntriesMark = QStringLiteral("#ListEntries");

const QStringList &ListKeyOrder(TWritePath path)
{
    static const QStringList editor = {
        Doc::Type,       Doc::Title,        Doc::Priority,  Doc::Subject,     Doc::Author,    Doc::Summary,
        Doc::Tags,       Doc::Folder,       Doc::Complete,  Doc::ModifiedBy,  Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate, Doc::ForeColor,   Doc::BackColor, EntriesMark};
    // Add and edit share one order in the editor; only the tray's has the state index.
    static const TKeyOrders orders{editor, editor, WithKeyAt(editor, Doc::StateIndex, Doc::CreatedDate, 1)};
    return orders.Of(path);
}

// The text an entry sorts by: case and accents folded away.
QString SortKey(const QString &name)
{
    // Decomposing splits an accented letter into its base letter and a combining mark, and the
    // loop then drops the mark: "Äpfel" ends up as "apfel" and sorts among the names with a.
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    return key.toCaseFolded();
}

} // namespace

const TKeyFamily<TListEntry> &ListEntryFamily()
{
    // The field order is also the order written, so the first entry gives ListComplete0, List0,
    // ListURL0.
    static const TKeyFamily<TListEntry> family{QStringLiteral("ListCount"),
                                               {{QStringLiteral("ListComplete"), &TListEntry::Done},
                                                {QStringLiteral("List"), &TListEntry::Name},
                                                {QStringLiteral("ListURL"), &TListEntry::URL}}};
    return family;
}

TListRecord ReadListRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TListRecord list;
    ReadItemHeader(ini, id, loginName, list);
    list.Priority = ini.ReadString(id, Doc::Priority, Doc::DefaultPriority);
    list.Complete = ini.ReadBool(id, Doc::Complete, false);
    list.Entries = ReadFamily(ini, id, ListEntryFamily(), loginName);
    SortListEntries(list.Entries);
    return list;
}

TListRecord NewListRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TListRecord list;
    ProposeItemHeader(list, QStringLiteral("List - "), defaultAuthor, loginName, now);
    return list;
}

void SortListEntries(QList<TListEntry> &entries)
{
    // Each name is folded once, not at every comparison, and is paired with its entry's old
    // position so the entry can be fetched after sorting.
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys.append({SortKey(entries[i].Name), i});
    // Only the folded names are compared, so "Milk" and "milk" count as equal, and the stable sort
    // leaves them in the order they had.
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TListEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto &key : std::as_const(keys))
        sorted.append(entries[key.second]);
    entries = std::move(sorted);
}

bool RolledUpComplete(const QList<TListEntry> &entries, bool complete)
{
    // all_of is true for an empty range, so without this check a list with no entries would always
    // turn complete.
    if (entries.isEmpty())
        return complete;
    return std::all_of(entries.cbegin(), entries.cend(), [](const TListEntry &e) { return e.Done; });
}

TItemSection ListSection(const TListRecord &list, TWritePath path)
{
    QHash<QString, QString> values = HeaderKeyValues(list);
    values.insert(Doc::Type, ListType);
    values.insert(Doc::Priority, list.Priority);
    // Written as it stands, not worked out from the entries, so a caller that changed ticks has to
    // roll them up first.
    values.insert(Doc::Complete, BoolToText(list.Complete));
    // In the table for every path, but written only where the key order names it, which is the
    // tray's.
    values.insert(Doc::StateIndex, QStringLiteral("-1"));
    return SectionInOrder(list.ID, ListKeyOrder(path), values, [&list](TItemSection &s, const QString &mark) {
        if (mark == EntriesMark)
            SetFamily(s, ListEntryFamily(), list.Entries);
    });
}

TListRow ListRow(const TListRecord &list)
{
    TItemRowFields f = HeaderRowFields(list);
    f.Caption = ListType;
    f.Picture = picList;
    f.Priority = list.Priority;
    f.Checked = list.Complete;
    return ItemRow(f);
}
