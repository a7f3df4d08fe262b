// What a document file holds: its sections, the keys every item shares and
// the item kinds.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class TBigIniFile;

namespace Doc {

// Sections.
inline const QString Properties = QStringLiteral("Properties");
inline const QString PropertiesNotes = QStringLiteral("Properties_Notes");
inline const QString Position = QStringLiteral("Position");
inline const QString Options = QStringLiteral("Options");
inline const QString Settings = QStringLiteral("Settings");
inline const QString Content = QStringLiteral("Content");
inline const QString Trash = QStringLiteral("Trash");
inline const QString Users = QStringLiteral("Users");

// Common item keys.
inline const QString Type = QStringLiteral("Type");
inline const QString Title = QStringLiteral("Title");
inline const QString Priority = QStringLiteral("Priority");
inline const QString Subject = QStringLiteral("Subject");
inline const QString Author = QStringLiteral("Author");
inline const QString Summary = QStringLiteral("Summary");
inline const QString Tags = QStringLiteral("Tags");
inline const QString Folder = QStringLiteral("Folder");
inline const QString ContentLines = QStringLiteral("Content"); // line list name
inline const QString ForeColor = QStringLiteral("ForeColor");
inline const QString BackColor = QStringLiteral("BackColor");
inline const QString Complete = QStringLiteral("Complete");
inline const QString StateIndex = QStringLiteral("StateIndex");
inline const QString CreatedBy = QStringLiteral("CreatedBy");
inline const QString CreatedDate = QStringLiteral("CreatedDate");
inline const QString ModifiedBy = QStringLiteral("ModifiedBy");
inline const QString ModifiedDate = QStringLiteral("ModifiedDate");
inline const QString DisplayNote = QStringLiteral("DisplayNote");
// Who moved an item to the trash and when, in its section while it is there.
inline const QString TrashedBy = QStringLiteral("TrashedBy");
inline const QString TrashedDate = QStringLiteral("TrashedDate");
inline const QString AssociatedURL = QStringLiteral("AssociatedURL");
inline const QString AssociatedEMAIL = QStringLiteral("AssociatedEMAIL");
inline const QString ProjectTasks = QStringLiteral("ProjectTasks"); // line list: a project's task ids
// A task's and a project's.
inline const QString DueDate = QStringLiteral("DueDate");
inline const QString StartDate = QStringLiteral("StartDate");
inline const QString CompleteDate = QStringLiteral("CompleteDate");
inline const QString Progress = QStringLiteral("Progress");
inline const QString HourlyCost = QStringLiteral("HourlyCost");

// "Properties" keys of the document itself.
inline const QString Category = QStringLiteral("Category");
inline const QString SubCategory = QStringLiteral("Sub-Category");

// "Position", "Options" and "Settings" keys.
inline const QString Top = QStringLiteral("Top");
inline const QString Left = QStringLiteral("Left");
inline const QString Width = QStringLiteral("Width");
inline const QString Height = QStringLiteral("Height");
inline const QString State = QStringLiteral("State");
inline const QString FilterWidth = QStringLiteral("FilterWidth");
inline const QString ColumnPrefix = QStringLiteral("Col");

// Loader defaults.
inline const QString DefaultPriority = QStringLiteral("Medium");
inline const QString NoPriority = QStringLiteral("N/A");
// The priorities a list, task or project can take, lowest first.
inline const QStringList Priorities = {QStringLiteral("Lowest"), QStringLiteral("Low"), QStringLiteral("Medium"),
                                       QStringLiteral("High"),   QStringLiteral("Very High"), QStringLiteral("Urgent")};
inline const QString DefaultFolder = QStringLiteral("Default");
inline const QString DefaultForeColor = QStringLiteral("clWindowText");
inline const QString DefaultBackColor = QStringLiteral("clWindow");
constexpr int DefaultFilterWidth = 280;

} // namespace Doc

// One kind of item as the lists show it.
struct TItemKind
{
    QString Caption; // "Note", "Task", ...
    int Picture = -1;
    bool Known() const { return Picture >= 0; }
};

// The kind of a stored "Type" word (compared case-sensitively; "Todo" is a
// task). An unknown word gives a kind that is not Known().
TItemKind KindOfType(QStringView type);
// The "Priority" a row shows when the item stores none.
QString DefaultPriorityFor(const TItemKind &kind);
// True for a "Content" entry that names an item: not blank, with "{" and "}".
bool IsItemEntry(QStringView entry);

// A section a document holds: one of its fixed sections or an item id in braces.
bool IsDocumentSection(QStringView name);
// Empty when the file the engine read can be a document of this program
// (new, empty, or only document sections among which "Content" or
// "Properties", no NUL byte, no text before the first section); else the
// reason it is not one.
QString WhyNotADocument(const TBigIniFile &ini);
// True when the engine holds a "Content" or a "Properties" section.
bool HasDocumentCore(const TBigIniFile &ini);
