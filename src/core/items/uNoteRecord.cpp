#include "uNoteRecord.h"

#include "uDocumentLayout.h"
#include "uValueText.h"

namespace {

const QString AssociatedURLKey = QStringLiteral("AssociatedURL");
const QString AssociatedEMAILKey = QStringLiteral("AssociatedEMAIL");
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
    n.AssociatedURL = read(AssociatedURLKey, UnsetURL);
    n.AssociatedEMAIL = read(AssociatedEMAILKey, QString());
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

void StampNoteEdit(TNoteRecord &note, const QString &loginName, const QDateTime &now)
{
    note.ModifiedBy = loginName;
    note.ModifiedDate = DateTimeToText(now);
    if (note.CreatedBy.isEmpty())
        note.CreatedBy = loginName;
    if (note.CreatedDate.isEmpty())
        note.CreatedDate = DateTimeToText(now);
}

TItemSection NoteSection(const TNoteRecord &n, TWritePath path)
{
    TItemSection s(n.ID);
    const QString tags = n.Tags.toUpper();
    const QString folder = n.Folder.trimmed().isEmpty() ? Doc::DefaultFolder : n.Folder;
    const QString url = n.AssociatedURL == UnsetURL ? QString() : n.AssociatedURL;
    switch (path) {
    case TWritePath::EditorAdd:
        s.Set(Doc::Title, n.Title);
        s.Set(Doc::Type, NoteType);
        s.Set(Doc::Subject, n.Subject);
        s.Set(Doc::Author, n.Author);
        s.Set(Doc::Summary, n.Summary);
        s.Set(Doc::Tags, tags);
        s.Set(Doc::Folder, folder);
        s.Set(Doc::ModifiedBy, n.ModifiedBy);
        s.Set(Doc::ModifiedDate, n.ModifiedDate);
        s.Set(Doc::CreatedBy, n.CreatedBy);
        s.Set(Doc::CreatedDate, n.CreatedDate);
        s.Set(AssociatedURLKey, url);
        s.Set(AssociatedEMAILKey, n.AssociatedEMAIL);
        s.Set(Doc::ForeColor, n.ForeColor);
        s.Set(Doc::BackColor, n.BackColor);
        SetScrapCount(s, n.Scraps);
        SetScrapKeys(s, n.Scraps);
        break;
    case TWritePath::EditorEdit:
        s.Set(Doc::Type, NoteType);
        s.Set(Doc::Title, n.Title);
        s.Set(Doc::Subject, n.Subject);
        s.Set(Doc::Author, n.Author);
        s.Set(Doc::Summary, n.Summary);
        s.Set(Doc::Tags, tags);
        s.Set(Doc::Folder, folder);
        s.Set(Doc::ModifiedBy, n.ModifiedBy);
        s.Set(Doc::ModifiedDate, n.ModifiedDate);
        s.Set(Doc::CreatedBy, n.CreatedBy);
        s.Set(Doc::CreatedDate, n.CreatedDate);
        s.Set(AssociatedURLKey, url);
        s.Set(AssociatedEMAILKey, n.AssociatedEMAIL);
        SetScrapCount(s, n.Scraps);
        s.Set(Doc::ForeColor, n.ForeColor);
        s.Set(Doc::BackColor, n.BackColor);
        SetScrapKeys(s, n.Scraps);
        break;
    case TWritePath::TrayAdd:
        s.Set(Doc::Type, NoteType);
        s.Set(Doc::Title, n.Title);
        s.Set(Doc::Author, n.Author);
        s.Set(Doc::Subject, n.Subject);
        s.Set(Doc::Summary, n.Summary);
        s.Set(Doc::Folder, folder);
        s.Set(Doc::Tags, tags);
        s.Set(AssociatedURLKey, url);
        s.Set(AssociatedEMAILKey, n.AssociatedEMAIL);
        s.Set(Doc::ModifiedBy, n.ModifiedBy);
        s.Set(Doc::ModifiedDate, n.ModifiedDate);
        s.Set(Doc::CreatedBy, n.CreatedBy);
        s.Set(Doc::CreatedDate, n.CreatedDate);
        SetScrapCount(s, n.Scraps);
        s.SetInt(Doc::StateIndex, -1);
        s.Set(Doc::ForeColor, n.ForeColor);
        s.Set(Doc::BackColor, n.BackColor);
        SetScrapKeys(s, n.Scraps);
        break;
    }
    s.SetLines(Doc::ContentLines, n.Lines);
    return s;
}
