/*
 * Turns a note's stored section into a record and back, and builds its list row. Reading fills
 * gaps with defaults. Writing joins two things, a key order chosen by the write path and a table
 * of key values, which are kept apart so that kinds built on the note can pass their own through
 * the same builder. Scraps and body lines are lists that the value table does not hold: the scraps
 * go in where their marks stand in the order, the body after everything else.
 */
#include "items/uNoteRecord.h"

#include "document/uDocumentLayout.h"
#include "items/uItemRow.h"
#include "document/uValueText.h"

#include <QHash>

namespace {

const QString NoteType = QStringLiteral("Note");
// Used only as the default when a stored note has no address; NewNoteRecord leaves the address
// empty.
const QString UnsetURL = QStringLiteral("http://");

} // namespace

TNoteRecord ReadNoteRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TNoteRecord n;
    ReadItemHeader(ini, id, loginName, n);
    n.AssociatedURL = ini.ReadString(id, Doc::AssociatedURL, UnsetURL);
    n.AssociatedEMAIL = ini.ReadString(id, Doc::AssociatedEMAIL, QString());
    n.Scraps = ReadScraps(ini, id, loginName);
    ReadLineList(&ini, id, Doc::ContentLines, &n.Lines);
    return n;
}

TNoteRecord NewNoteRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TNoteRecord n;
    ProposeItemHeader(n, QStringLiteral("Note - "), defaultAuthor, loginName, now);
    return n;
}

// The extern declarations in the header give these constants external linkage. Without them a
// const at this scope would be visible in this file only.
const QString ScrapCountMark = QStringLiteral("ScrapCount");
const QString ScrapKeysMark = QStringLiteral("#ScrapKeys");

namespace {

// The order each path writes a note's keys in.
const QStringList &NoteKeyOrder(TWritePath path)
{
    static const QStringList editorAdd = {
        Doc::Title, Doc::Type, Doc::Subject, Doc::Author, Doc::Summary, Doc::Tags, Doc::Folder, Doc::ModifiedBy,
        Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate, Doc::AssociatedURL, Doc::AssociatedEMAIL, Doc::ForeColor,
        Doc::BackColor, ScrapCountMark, ScrapKeysMark};
    // Differs from the add in two places: the type precedes the title, and the scrap count
    // precedes the colours.
    static const QStringList editorEdit = {
        Doc::Type, Doc::Title, Doc::Subject, Doc::Author, Doc::Summary, Doc::Tags, Doc::Folder, Doc::ModifiedBy,
        Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate, Doc::AssociatedURL, Doc::AssociatedEMAIL, ScrapCountMark,
        Doc::ForeColor, Doc::BackColor, ScrapKeysMark};
    static const QStringList trayAdd = {
        Doc::Type, Doc::Title, Doc::Author, Doc::Subject, Doc::Summary, Doc::Folder, Doc::Tags, Doc::AssociatedURL,
        Doc::AssociatedEMAIL, Doc::ModifiedBy, Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate, ScrapCountMark,
        Doc::StateIndex, Doc::ForeColor, Doc::BackColor, ScrapKeysMark};
    static const TKeyOrders orders{editorAdd, editorEdit, trayAdd};
    return orders.Of(path);
}

} // namespace

QHash<QString, QString> NoteKeyValues(const TNoteRecord &n)
{
    // insert replaces a value already under its key, so what is set below wins over the header's
    // table, and a caller can change the result in the same way.
    QHash<QString, QString> values = HeaderKeyValues(n);
    values.insert(Doc::Type, NoteType);
    // Stored as the field holds it: a note read without an address shows
    // "http://" and keeps it when the user leaves the field alone.
    values.insert(Doc::AssociatedURL, n.AssociatedURL);
    values.insert(Doc::AssociatedEMAIL, n.AssociatedEMAIL);
    values.insert(Doc::StateIndex, QStringLiteral("-1")); // the tray's add only
    return values;
}

TItemSection NoteSectionInOrder(const TNoteRecord &n, const QStringList &order, const QHash<QString, QString> &values)
{
    // Count and entries have a mark each because other keys may stand between them, as the two
    // colours do in the editor's edit order.
    TItemSection s = SectionInOrder(n.ID, order, values, [&n](TItemSection &section, const QString &mark) {
        if (mark == ScrapCountMark)
            SetFamilyCount(section, ScrapFamily(), n.Scraps);
        else if (mark == ScrapKeysMark)
            SetFamilyEntries(section, ScrapFamily(), n.Scraps);
    });
    s.SetLines(Doc::ContentLines, n.Lines);
    return s;
}

TItemSection NoteSection(const TNoteRecord &n, TWritePath path)
{
    return NoteSectionInOrder(n, NoteKeyOrder(path), NoteKeyValues(n));
}

TItemRowFields NoteRowFields(const TNoteRecord &n)
{
    TItemRowFields f = HeaderRowFields(n);
    f.Caption = NoteType;
    f.Picture = picNote;
    f.Priority = Doc::DefaultPriority;
    f.ContentLines = n.Lines;
    return f;
}

TListRow NoteRow(const TNoteRecord &n, bool checked)
{
    // The tick has to be set before ItemRow turns the fields into the row.
    TItemRowFields f = NoteRowFields(n);
    f.Checked = checked;
    return ItemRow(f);
}
