#include "items/uListRecord.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <algorithm>

namespace {

const QString ListType = QStringLiteral("List");
const QString CountKey = QStringLiteral("ListCount");
const QString DoneKey = QStringLiteral("ListComplete");
const QString NameKey = QStringLiteral("List");
const QString URLKey = QStringLiteral("ListURL");
const QString EntriesMark = QStringLiteral("#ListEntries");

const QStringList &ListKeyOrder(TWritePath path)
{
    static const QStringList editor = {
        Doc::Type,       Doc::Title,        Doc::Priority,  Doc::Subject,     Doc::Author,    Doc::Summary,
        Doc::Tags,       Doc::Folder,       Doc::Complete,  Doc::ModifiedBy,  Doc::ModifiedDate, Doc::CreatedBy,
        Doc::CreatedDate, Doc::ForeColor,   Doc::BackColor, EntriesMark};
    static const TKeyOrders orders{editor, editor, WithKeyAt(editor, Doc::StateIndex, Doc::CreatedDate, 1)};
    return orders.Of(path);
}

// The text an entry sorts by: case and accents folded away.
QString SortKey(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            key.append(c);
    return key.toCaseFolded();
}

} // namespace

TListRecord ReadListRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TListRecord list;
    ReadItemHeader(ini, id, loginName, list);
    list.Priority = ini.ReadString(id, Doc::Priority, Doc::DefaultPriority);
    list.Complete = ini.ReadBool(id, Doc::Complete, false);
    // Each entry takes lines of its own: a damaged count reads no more
    // entries than the section has lines.
    const qint64 lines = qint64(ini.SectionLines(id).size());
    const int count = int(std::clamp<qint64>(ini.ReadInteger(id, CountKey, 0), 0, lines));
    const QStringList names = ini.ReadIndexedKeys(id, NameKey, 0, count, QString());
    const QStringList urls = ini.ReadIndexedKeys(id, URLKey, 0, count, QString());
    const QStringList done = ini.ReadIndexedKeys(id, DoneKey, 0, count, QString());
    list.Entries.reserve(count);
    for (int i = 0; i < count; ++i)
        list.Entries.append({names.value(i), urls.value(i), TextToBool(done.value(i), false)});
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
    QList<std::pair<QString, qsizetype>> keys;
    keys.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        keys.append({SortKey(entries[i].Name), i});
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TListEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto &key : std::as_const(keys))
        sorted.append(entries[key.second]);
    entries = std::move(sorted);
}

bool RolledUpComplete(const QList<TListEntry> &entries, bool complete)
{
    if (entries.isEmpty())
        return complete;
    return std::all_of(entries.cbegin(), entries.cend(), [](const TListEntry &e) { return e.Done; });
}

TItemSection ListSection(const TListRecord &list, TWritePath path)
{
    QHash<QString, QString> values = HeaderKeyValues(list);
    values.insert(Doc::Type, ListType);
    values.insert(Doc::Priority, list.Priority);
    values.insert(Doc::Complete, BoolToText(list.Complete));
    values.insert(Doc::StateIndex, QStringLiteral("-1"));
    return SectionInOrder(list.ID, ListKeyOrder(path), values, [&list](TItemSection &s, const QString &mark) {
        if (mark != EntriesMark)
            return;
        s.SetInt(CountKey, list.Entries.size());
        for (qsizetype n = 0; n < list.Entries.size(); ++n) {
            const TListEntry &e = list.Entries[n];
            const QString number = QString::number(n);
            s.Set(DoneKey + number, BoolToText(e.Done));
            s.Set(NameKey + number, e.Name);
            s.Set(URLKey + number, e.URL);
        }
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
