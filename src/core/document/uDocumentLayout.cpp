#include "uDocumentLayout.h"

#include "uListRow.h"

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
    return TItemKind{};
}

QString DefaultPriorityFor(const TItemKind &kind)
{
    return (kind.Picture == picJournal || kind.Picture == picIdea) ? Doc::NoPriority : Doc::DefaultPriority;
}

bool IsItemEntry(QStringView entry)
{
    return !entry.trimmed().isEmpty() && entry.contains(QLatin1Char('{')) && entry.contains(QLatin1Char('}'));
}
