#include "uNoteRecord.h"

#include "uDocumentLayout.h"
#include "uItemRow.h"
#include "uValueText.h"

#include <QHash>

namespace {

const QString NoteType = QStringLiteral("Note");
const QString UnsetURL = QStringLiteral("http://");

} // namespace

TNoteRecord ReadNoteRecord(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    TNoteRecord n;
    n.ID = id;
    auto read = [&](const QString &key, const QString &def) { return ini.ReadString(id, key, def); };
    n.Title = read(Doc::Title, QString());
    n.Subject = read(Doc::Subject, QString());
    n.Author = read(Doc::Author, loginName);
    n.Summary = read(Doc::Summary, QString());
    n.Tags = read(Doc::Tags, QString());
    n.Folder = read(Doc::Folder, Doc::DefaultFolder);
    n.ModifiedBy = read(Doc::ModifiedBy, QString());
    n.ModifiedDate = read(Doc::ModifiedDate, QString());
    n.CreatedBy = read(Doc::CreatedBy, loginName);
    n.CreatedDate = read(Doc::CreatedDate, QString());
    n.AssociatedURL = read(Doc::AssociatedURL, UnsetURL);
    n.AssociatedEMAIL = read(Doc::AssociatedEMAIL, QString());
    n.Scraps = ReadScraps(ini, id, loginName);
    ReadLineList(&ini, id, Doc::ContentLines, &n.Lines);
    return n;
}

TNoteRecord NewNoteRecord(const QString &defaultAuthor, const QString &loginName, const QDateTime &now)
{
    TNoteRecord n;
    n.Title = QStringLiteral("Note - ") + DateTimeToText(now);
    n.Author = defaultAuthor;
    n.CreatedBy = loginName;
    n.CreatedDate = DateToText(now.date());
    n.ModifiedBy = loginName;
    n.ModifiedDate = DateTimeToText(now);
    return n;
}

void StampNoteEdit(TNoteRecord &note, const TListRow &row, const QString &loginName, const QDateTime &now)
{
    note.ForeColor = row.Cells[rcForeColor];
    note.BackColor = row.Cells[rcBackColor];
    note.ModifiedBy = loginName;
    note.ModifiedDate = DateTimeToText(now);
    if (note.CreatedBy.isEmpty())
        note.CreatedBy = loginName;
    if (note.CreatedDate.isEmpty())
        note.CreatedDate = DateTimeToText(now);
}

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
    static const QStringList editorEdit = {
        Doc::Type, Doc::Title, Doc::Subject, Doc::Author, Doc::Summary, Doc::Tags, Doc::Folder, Doc::ModifiedBy,
        Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate, Doc::AssociatedURL, Doc::AssociatedEMAIL, ScrapCountMark,
        Doc::ForeColor, Doc::BackColor, ScrapKeysMark};
    static const QStringList trayAdd = {
        Doc::Type, Doc::Title, Doc::Author, Doc::Subject, Doc::Summary, Doc::Folder, Doc::Tags, Doc::AssociatedURL,
        Doc::AssociatedEMAIL, Doc::ModifiedBy, Doc::ModifiedDate, Doc::CreatedBy, Doc::CreatedDate, ScrapCountMark,
        Doc::StateIndex, Doc::ForeColor, Doc::BackColor, ScrapKeysMark};
    switch (path) {
    case TWritePath::EditorAdd: return editorAdd;
    case TWritePath::EditorEdit: return editorEdit;
    case TWritePath::TrayAdd: break;
    }
    return trayAdd;
}

} // namespace

QHash<QString, QString> NoteKeyValues(const TNoteRecord &n)
{
    return {
        {Doc::Title, n.Title},
        {Doc::Type, NoteType},
        {Doc::Subject, n.Subject},
        {Doc::Author, n.Author},
        {Doc::Summary, n.Summary},
        {Doc::Tags, n.Tags.toUpper()},
        {Doc::Folder, n.Folder.trimmed().isEmpty() ? Doc::DefaultFolder : n.Folder},
        {Doc::ModifiedBy, n.ModifiedBy},
        {Doc::ModifiedDate, n.ModifiedDate},
        {Doc::CreatedBy, n.CreatedBy},
        {Doc::CreatedDate, n.CreatedDate},
        // The field's proposal left as it was means no address.
        {Doc::AssociatedURL, n.AssociatedURL == UnsetURL ? QString() : n.AssociatedURL},
        {Doc::AssociatedEMAIL, n.AssociatedEMAIL},
        {Doc::ForeColor, n.ForeColor},
        {Doc::BackColor, n.BackColor},
        {Doc::StateIndex, QStringLiteral("-1")}, // the tray's add only
    };
}

TItemSection SectionInOrder(const TNoteRecord &n, const QStringList &order, const QHash<QString, QString> &values)
{
    TItemSection s(n.ID);
    for (const QString &key : order) {
        if (key == ScrapCountMark)
            SetScrapCount(s, n.Scraps);
        else if (key == ScrapKeysMark)
            SetScrapKeys(s, n.Scraps);
        else
            s.Set(key, values.value(key));
    }
    s.SetLines(Doc::ContentLines, n.Lines);
    return s;
}

TItemSection NoteSection(const TNoteRecord &n, TWritePath path)
{
    return SectionInOrder(n, NoteKeyOrder(path), NoteKeyValues(n));
}

TItemRowFields NoteRowFields(const TNoteRecord &n)
{
    TItemRowFields f;
    f.Caption = NoteType;
    f.Picture = picNote;
    f.Title = n.Title;
    f.Priority = Doc::DefaultPriority;
    f.Subject = n.Subject;
    f.Author = n.Author;
    f.Summary = n.Summary;
    f.Tags = n.Tags;
    f.Folder = n.Folder;
    f.ID = n.ID;
    f.ForeColor = n.ForeColor;
    f.BackColor = n.BackColor;
    f.ContentLines = n.Lines;
    return f;
}

TListRow NoteRow(const TNoteRecord &n, bool checked)
{
    TItemRowFields f = NoteRowFields(n);
    f.Checked = checked;
    return ItemRow(f);
}
