/*
 * Moves a document's properties between its file and TDocumentProperties, and offers small helpers
 * for the texts and lists a dialog shows around them. Reading fills in a default for each missing
 * single key. Writing holds the document's lock, applies the edited keys to a freshly opened file
 * and returns the file's stamps from before and after. The category history is kept in the
 * configuration file, not in the document.
 */
#include "views/uDocumentProperties.h"

#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "document/uDocumentRows.h"
#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uTextRoutines.h"
#include "document/uValueText.h"

#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <cstring>

TDocumentProperties ReadDocumentProperties(const QString &path, const QString &defaultAuthor,
                                           const QString &loginName, const QDateTime &now)
{
    const TBigIniFile ini(path);
    auto read = [&ini](const QString &key, const QString &def) { return ini.ReadString(Doc::Properties, key, def); };
    TDocumentProperties p;
    p.Title = read(Doc::Title, QFileInfo(path).completeBaseName());
    p.Author = read(Doc::Author, defaultAuthor);
    p.Summary = read(Doc::Summary, QString());
    p.Category = read(Doc::Category, QString());
    p.SubCategory = read(Doc::SubCategory, QString());
    p.CreatedBy = read(Doc::CreatedBy, loginName);
    p.CreatedDate = read(Doc::CreatedDate, DateTimeToText(now));
    p.ModifiedBy = loginName;
    p.ModifiedDate = DateTimeToText(now);
    p.DisplayNote = read(Doc::DisplayNote, QString());
    ReadNumberedList(ini, Doc::PropertiesNotes, p.Notes);
    ReadNumberedList(ini, Doc::Users, p.Users);
    return p;
}

TStampChange WriteDocumentProperties(const QString &path, const TDocumentProperties &properties,
                                     const QString &loginName, const QDateTime &now)
{
    // Taken before the existence check and held until the function returns, so the check, every
    // attempt and both stamps fall under one lock.
    TFileLock lock(path);
    // A document deleted since it was opened would come back holding nothing
    // but its properties.
    if (!QFileInfo(path).isFile())
        throw EInOutError(path, QString::fromLocal8Bit(std::strerror(ENOENT)));
    return RetryOnChangedFile([&] {
        // Everything that depends on the file is made inside the lambda, so a repeated run starts
        // with a new stamp and a newly opened file and applies the edits to the current contents.
        TStampChange stamps;
        stamps.Before = FileStamp(path);
        TBigIniFile ini(path);
        StartDocumentWrite(ini, path);
        // SingleLine is applied because a key's value takes up one line of the file; a line break
        // typed into a field would otherwise begin a new line there.
        ini.WriteString(Doc::Properties, Doc::Title, SingleLine(properties.Title));
        ini.WriteString(Doc::Properties, Doc::Author, SingleLine(properties.Author));
        ini.WriteString(Doc::Properties, Doc::Summary, SingleLine(properties.Summary));
        ini.WriteString(Doc::Properties, Doc::Category, SingleLine(properties.Category));
        ini.WriteString(Doc::Properties, Doc::SubCategory, SingleLine(properties.SubCategory));
        ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
        ini.WriteString(Doc::Properties, Doc::ModifiedBy, loginName);
        ini.WriteString(Doc::Properties, Doc::DisplayNote, SingleLine(properties.DisplayNote));
        WriteNumberedList(ini, Doc::PropertiesNotes, properties.Notes);
        ini.UpdateFile();
        // Has to follow UpdateFile: the caller needs the stamp of the file as this write left it.
        stamps.After = FileStamp(path);
        return stamps;
    });
}

QStringList TextLines(const QString &text)
{
    // Splitting an empty text would give one empty line instead of none. A final line break does
    // count: "a\nb\n" gives "a", "b" and an empty line, which LinesText joins back to the same
    // text.
    if (text.isEmpty())
        return {};
    // A stray carriage return would end the line inside the file.
    return NormalizedLineEnds(text).split(QLatin1Char('\n'));
}

QString LinesText(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

QList<TNoteChoice> NoteChoices(const QList<TListRow> &rows)
{
    QList<TNoteChoice> notes;
    for (const TListRow &row : rows)
        if (row.Caption == QLatin1String("Note"))
            notes.append({row.Cells[rcTitle], row.ID()});
    return notes;
}

QStringList ReadCategoryHistory(const QString &configPath)
{
    return ReadConfigList(configPath, Cfg::CategoryHistory);
}

void AddCategoriesToHistory(const QString &configPath, const QString &category, const QString &subCategory)
{
    AddToHistory(configPath, Cfg::CategoryHistory, QStringList{category, subCategory});
}

QStringList SortedUsers(QStringList users)
{
    // The comparison treats "anna" and "Anna" as equal, and std::sort could return equal names in
    // either order; the stable sort keeps them as the document has them.
    std::stable_sort(users.begin(), users.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return users;
}
