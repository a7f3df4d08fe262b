/*
 * Moves the fields common to all items between the file, the record and the list row. A header is
 * either read from a section or proposed for a new item, is stamped when edited, and then becomes
 * a hash of key values. SectionInOrder lays such values out by a key order, so the hash decides
 * what is stored and the order decides where.
 */
#include "items/uItemHeader.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

void ReadItemHeader(const TBigIniFile &ini, const QString &id, const QString &loginName, TItemHeader &h)
{
    h.ID = id;
    auto read = [&](const QString &key, const QString &def) { return ini.ReadString(id, key, def); };
    h.Title = read(Doc::Title, QString());
    h.Subject = read(Doc::Subject, QString());
    h.Author = read(Doc::Author, loginName);
    h.Summary = read(Doc::Summary, QString());
    h.Tags = read(Doc::Tags, QString());
    h.Folder = read(Doc::Folder, Doc::DefaultFolder);
    h.ModifiedBy = read(Doc::ModifiedBy, QString());
    h.ModifiedDate = read(Doc::ModifiedDate, QString());
    h.CreatedBy = read(Doc::CreatedBy, loginName);
    h.CreatedDate = read(Doc::CreatedDate, QString());
}

void ProposeItemHeader(TItemHeader &h, const QString &titlePrefix, const QString &defaultAuthor,
                       const QString &loginName, const QDateTime &now)
{
    h.Title = titlePrefix + DateTimeToText(now);
    h.Author = defaultAuthor;
    h.CreatedBy = loginName;
    // Only the date here, while the modification keeps its time as well.
    h.CreatedDate = DateToText(now.date());
    h.ModifiedBy = loginName;
    h.ModifiedDate = DateTimeToText(now);
}

void StampItemEdit(TItemHeader &h, const TListRow &row, const QString &loginName, const QDateTime &now)
{
    h.ForeColor = row.Cells[rcForeColor];
    h.BackColor = row.Cells[rcBackColor];
    h.ModifiedBy = loginName;
    h.ModifiedDate = DateTimeToText(now);
    // Only blanks are filled, so a known creator and creation date outlive later edits.
    if (h.CreatedBy.isEmpty())
        h.CreatedBy = loginName;
    if (h.CreatedDate.isEmpty())
        h.CreatedDate = DateTimeToText(now);
}

QHash<QString, QString> HeaderKeyValues(const TItemHeader &h)
{
    // The trimming serves only the test for a blank folder: one made of spaces becomes the
    // default, but " Work " keeps its spaces.
    return {
        {Doc::Title, h.Title},
        {Doc::Subject, h.Subject},
        {Doc::Author, h.Author},
        {Doc::Summary, h.Summary},
        {Doc::Tags, h.Tags.toUpper()},
        {Doc::Folder, h.Folder.trimmed().isEmpty() ? Doc::DefaultFolder : h.Folder},
        {Doc::ModifiedBy, h.ModifiedBy},
        {Doc::ModifiedDate, h.ModifiedDate},
        {Doc::CreatedBy, h.CreatedBy},
        {Doc::CreatedDate, h.CreatedDate},
        {Doc::ForeColor, h.ForeColor},
        {Doc::BackColor, h.BackColor},
    };
}

TItemRowFields HeaderRowFields(const TItemHeader &h)
{
    TItemRowFields f;
    f.Title = h.Title;
    f.Subject = h.Subject;
    f.Author = h.Author;
    f.Summary = h.Summary;
    f.Tags = h.Tags;
    f.Folder = h.Folder;
    f.ID = h.ID;
    f.ForeColor = h.ForeColor;
    f.BackColor = h.BackColor;
    return f;
}

const QStringList &TKeyOrders::Of(TWritePath path) const
{
    // No default case, so a compiler can warn when a path is added without an order. The tray
    // leaves the switch and takes the final return.
    switch (path) {
    case TWritePath::EditorAdd: return EditorAdd;
    case TWritePath::EditorEdit: return EditorEdit;
    case TWritePath::TrayAdd: break;
    }
    return TrayAdd;
}

QStringList WithKeyAt(QStringList order, const QString &key, const QString &neighbour, int offset)
{
    // In A, B, C with neighbour B, offset 0 gives A, key, B, C and offset 1 gives A, B, key, C.
    // The neighbour must be in the order, since indexOf gives -1 for a missing one.
    order.insert(order.indexOf(neighbour) + offset, key);
    return order;
}

TItemSection SectionInOrder(const QString &id, const QStringList &order, const QHash<QString, QString> &values,
                            const std::function<void(TItemSection &, const QString &mark)> &family)
{
    TItemSection s(id);
    for (const QString &key : order) {
        // Looking the key up, rather than asking for its value, keeps an empty value apart from a
        // missing one: the empty one is still written. A value whose key the order does not name
        // is left out.
        const auto it = values.constFind(key);
        if (it != values.constEnd())
            s.Set(key, it.value());
        else if (family)
            family(s, key);
    }
    return s;
}
