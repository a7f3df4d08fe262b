// The markup of notes and ideas: the formatting commands' tags, the pages
// the preview and the note browser show, what a click on a link does, where
// a page's pictures may come from, and which items link to which.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TBigIniFile;

// One formatting command of the markup toolbar and memo menu.
struct TMarkupCommand
{
    const char *Action;   // "actFormatBold"
    const char *Caption;  // "&Bold"
    const char *Shortcut; // "Ctrl+B"; empty: none
    const char *Before;   // inserted before the selection
    const char *After;    // inserted after it
    bool ReplacesSelection = false; // Break: the selection gives way to Before
};

// Every command that wraps or replaces the selection, in toolbar order
// (Create Link and the clipboard commands are the widget's own).
const QList<TMarkupCommand> &MarkupCommands();
// The four tag pairs the idea editor names ("<SCENE>", "<QUOTE>",
// "<SPEECH>", "<THOUGHT>"), with the idea editor's shortcuts.
const QList<TMarkupCommand> &ExtraMarkupCommands();

// "<A href=\"ID\">" + text + "</A>": the link Create Link inserts.
QString LinkMarkup(const QString &id, const QString &text);

// Text safe inside a page: &, <, > and " escaped.
QString EscapeHtml(const QString &text);

// The editor's preview page: title (escaped), heading, an empty line, the
// memo's lines unchanged, joined with CR LF.
QString PreviewPage(const QString &title, const QStringList &lines);
// The note browser's page: the browser's heading and spacer; the lines as
// they are when plainText is false (notes and ideas hold markup), each
// escaped and ending in a line break when it is (other kinds hold plain
// text).
QString BrowserPage(const QString &title, const QStringList &lines, bool plainText);

// True for the kinds whose body is markup ("Note", "Idea").
bool IsMarkupKind(const QString &type);

// What a click on a link does.
struct TLinkClick
{
    enum TKind { Nothing, ShowTarget, Navigate, OpenAddress };
    TKind Kind = Nothing;
    QString Target; // the text shown, the item id, or the address
};

// In the editors' preview (browser false) an item link shows "This will
// link to:" and its target; in the note browser it navigates. Web and ftp
// addresses open; anything else does nothing.
TLinkClick ClassifyLinkClick(const QString &href, bool browser);
// The item id an item link names: from its first "{" to the next "}".
QString LinkTargetID(const QString &target);
// The message the editors' preview shows for an item link: the target's
// title, or a null title for an item the document does not list.
QString LinkTargetMessage(const QString &target, const QString &title);

// The file a page's picture source names inside baseFolder: relative
// paths only (a "\" counts as "/"), resolved with links followed, inside
// the folder, a regular file of at most maxBytes. Empty otherwise.
constexpr qint64 MaxPictureBytes = 32 * 1024 * 1024;
QString PictureFile(const QString &baseFolder, const QString &source, qint64 maxBytes = MaxPictureBytes);
// The bytes of that file, or none: opened without waiting (a pipe or device
// put in its place meanwhile is refused at once, not read) and read only
// while it is a regular file within maxBytes.
QByteArray ReadPictureFile(const QString &baseFolder, const QString &source, qint64 maxBytes = MaxPictureBytes);

// The item ids a body links to (the targets the browser would navigate to),
// each once, in the order they first appear.
QStringList LinkedIDs(const QStringList &lines);

// Which notes and ideas of a document link to each item: built in one pass
// over "Content".
class TLinkIndex
{
public:
    void Build(const TBigIniFile &ini);
    // The ids of the notes and ideas linking to id, in "Content" order.
    QStringList LinksTo(const QString &id) const;
    qsizetype SourceCount() const { return FSources; }
    // id as "Content" spells it (its first entry, compared without regard
    // to case), or an empty string when "Content" does not list it.
    QString ListedAs(const QString &id) const { return FListed.value(id.toUpper()); }

private:
    QHash<QString, QStringList> FFrom; // upper-case target -> sources
    QHash<QString, QString> FListed;   // upper-case entry -> as spelt
    qsizetype FSources = 0;
};

// An item as the note browser shows it.
struct TItemPage
{
    bool Listed = false; // in "Content" (compared without regard to case)
    QString ID;          // as "Content" spells it
    QString Title;
    QString Type;
    QStringList Lines;
};
TItemPage ReadItemPage(const TBigIniFile &ini, const QString &id);
// The same with "Content" looked up in an index built from this file: one
// item's reads.
TItemPage ReadItemPage(const TBigIniFile &ini, const QString &id, const TLinkIndex &index);
