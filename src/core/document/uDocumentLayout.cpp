/*
 * Sorts stored type words into item kinds and judges from its section names whether a file can be
 * a document. WhyNotADocument returns the first reason it finds, and the load and save paths turn
 * a non-empty reason into an exception before anything is written. No function here keeps state
 * between calls.
 */
#include "document/uDocumentLayout.h"

#include "storage/uBigIni.h"

#include <QCoreApplication>

#include "document/uListRow.h"

TItemKind KindOfType(QStringView type)
{
    // The order in which an editor matches the stored word.
    static const struct
    {
        const char *Word;
        const char *Caption;
        int Picture;
    } kinds[] = {
        {"Note", "Note", picNote},       {"Todo", "Task", picTask},         {"Task", "Task", picTask},
        {"List", "List", picList},       {"Project", "Project", picProject}, {"Journal", "Journal", picJournal},
        {"Idea", "Idea", picIdea},
    };
    for (const auto &k : kinds)
        if (type == QLatin1String(k.Word))
            return TItemKind{QString::fromLatin1(k.Caption), k.Picture};
    // Picture stays -1, so Known() is false.
    return TItemKind{};
}

QString DefaultPriorityFor(const TItemKind &kind)
{
    return (kind.Picture == picJournal || kind.Picture == picIdea) ? Doc::NoPriority : Doc::DefaultPriority;
}

bool IsItemEntry(QStringView entry)
{
    // Looser than a section name: the braces may stand anywhere in the entry.
    return !entry.trimmed().isEmpty() && entry.contains(QLatin1Char('{')) && entry.contains(QLatin1Char('}'));
}

bool IsDocumentSection(QStringView name)
{
    // The size is tested first because front() and back() need a non-empty view.
    if (name.size() >= 2 && name.front() == QLatin1Char('{') && name.back() == QLatin1Char('}'))
        return true;
    for (const QString *fixed : {&Doc::Content, &Doc::Properties, &Doc::PropertiesNotes, &Doc::Users, &Doc::Position,
                                 &Doc::Options, &Doc::Settings, &Doc::Trash})
        if (name.compare(*fixed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString WhyNotADocument(const TBigIniFile &ini)
{
    if (ini.HasNulByte())
        return QCoreApplication::translate("Document", "it holds binary data");
    if (ini.HasTextBeforeFirstSection())
        return QCoreApplication::translate("Document", "it holds text outside any section");
    QString stranger;
    ini.Sections().ForEach([&](const OrlimoIni::TSection &section) {
        // Braces are single bytes in UTF-8, so this test agrees with IsDocumentSection.
        const std::string_view bytes = section.Name;
        if (bytes.size() >= 2 && bytes.front() == '{' && bytes.back() == '}')
            return; // an item: most sections, checked without a copy
        // Only the first stranger is kept; later names are not even converted.
        if (stranger.isEmpty()) {
            const QString name = QString::fromUtf8(section.Name.data(), qsizetype(section.Name.size()));
            if (!IsDocumentSection(name))
                stranger = name;
        }
    });
    if (!stranger.isEmpty())
        return QCoreApplication::translate("Document", "it holds the section [%1]").arg(stranger);
    // Sections of the names a document uses are not enough: the program's
    // own settings file holds [Settings], [Options] and [Position] too.
    // Every document that was ever written holds one of these two.
    if (ini.Sections().Count() > 0 && !HasDocumentCore(ini))
        return QCoreApplication::translate("Document", "it holds neither a [%1] nor a [%2] section")
            .arg(Doc::Content, Doc::Properties);
    // A file without sections also passes; StartDocumentWrite then gives it an empty "Content".
    return QString();
}

bool HasDocumentCore(const TBigIniFile &ini)
{
    return ini.SectionExists(Doc::Content) || ini.SectionExists(Doc::Properties);
}
