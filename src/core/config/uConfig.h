// The per-user configuration file "Orlimo.cfg": its place, its keys with
// their defaults, and its lists (recent documents, favourites, tags and the
// history lists of the item dialogs).
//
// Several programs may use the file at once (the tray and editor windows of
// this user), so every operation is a short locked read-modify-write that
// changes only its own keys or list.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TBigIniFile;

// The folder holding "Orlimo.cfg": $ORLIMO_CONFIG_DIR when set (tests,
// portable use), else "Orlimo" in the user's application-data folder.
// Created with any missing parents.
QString ConfigFolder();
QString ConfigPath();
// The same file for a reader that must leave nothing behind: its folder
// is not made when it is missing.
QString ConfigPathToRead();

// One setting of the configuration file.
struct TConfigKey
{
    enum TKind { Text, Bool, Integer };
    const char *Section;
    const char *Key;
    TKind Kind;
    const char *Default;          // stored form; nullptr when computed
    QString (*ComputeDefault)();  // for defaults that depend on the user
    const char *ReadBy;           // who reads it

    QString DefaultText() const;
};

// Every setting in one table.
namespace Cfg {
extern const TConfigKey DefaultsAuthor;            // text, the login name
extern const TConfigKey DefaultsLastDir;           // folder, the documents folder
extern const TConfigKey ViewFilter;                // bool, true
extern const TConfigKey ViewQuick;                 // bool, true
extern const TConfigKey TaskCompleteOnSlider;      // bool, true
extern const TConfigKey TaskCompleteOnSubTask;     // bool, true
extern const TConfigKey ToDoPanelHeight;           // integer, 260
extern const TConfigKey ProjectCompleteOnSlider;   // bool, true
extern const TConfigKey ProjectCompleteOnSubTask;  // bool, true
extern const TConfigKey ProjectPanelHeight;        // integer, 260
extern const TConfigKey DueReminders;              // bool, true
extern const TConfigKey RemindedDay;               // ISO date of RemindedList, empty
extern const TConfigKey UpdateSite;                // text, empty: no update check
extern const TConfigKey FeedbackAddress;           // text, empty: no feedback mail
const QList<const TConfigKey *> &AllKeys();

// Lists, each a numbered-list section.
inline const QString RecentList = QStringLiteral("OrlimoMRU");
inline const QString FavouriteList = QStringLiteral("OrlimoFAV");
inline const QString TagList = QStringLiteral("OrlimoTags");
inline const QString SubjectHistory = QStringLiteral("Orlimo_SubjectsMRU");
inline const QString FolderHistory = QStringLiteral("Orlimo_FolderMRU");
inline const QString CategoryHistory = QStringLiteral("Orlimo_Categories");
inline const QString UserHistory = QStringLiteral("Orlimo_UserMRU");
inline const QString PlatformHistory = QStringLiteral("Orlimo_PlatformMRU");
inline const QString DevPlatformHistory = QStringLiteral("Orlimo_DevPlatformMRU");
// The due items the user was told about on RemindedDay ("path|id").
inline const QString RemindedList = QStringLiteral("Orlimo_Reminded");

// Recent list: at most 31 entries; 32 or more are cut back to 30.
constexpr int RecentCutAt = 32, RecentKeep = 30;
// Favourites: at most 36 entries; 37 or more are cut back to 35.
constexpr int FavouriteCutAt = 37, FavouriteKeep = 35;
} // namespace Cfg

// A locked read-modify-write of the configuration file at path.
void ModifyConfig(const QString &path, const std::function<void(TBigIniFile &)> &change);

QString ReadConfigText(const QString &path, const TConfigKey &key);
bool ReadConfigBool(const QString &path, const TConfigKey &key);
int ReadConfigInt(const QString &path, const TConfigKey &key);
void WriteConfigText(const QString &path, const TConfigKey &key, const QString &value);
void WriteConfigBool(const QString &path, const TConfigKey &key, bool value);
void WriteConfigInt(const QString &path, const TConfigKey &key, int value);

QStringList ReadConfigList(const QString &path, const QString &list);

// Reads of a setting that never throw: a configuration that cannot be read
// answers the key's default (a list: none, a history: fallback) and says
// why in one line on standard error. The windows read settings this way.
QString SettingText(const QString &path, const TConfigKey &key);
bool SettingBool(const QString &path, const TConfigKey &key);
int SettingInt(const QString &path, const TConfigKey &key);
QStringList SettingList(const QString &path, const QString &list);
// Any other read of the configuration, the same way.
QStringList SettingListFrom(const QString &path, QStringList (*read)(const QString &path));
void WriteConfigList(const QString &path, const QString &list, const QStringList &entries);

// What the program start reads, after cleaning the lists: the six history
// lists sorted ignoring case without blank entries, and the recent list
// without documents that no longer exist.
struct TStartConfig
{
    QString DefaultAuthor;
    QString LastDir; // with a trailing separator
};
TStartConfig StartConfig(const QString &path);
// What the tray form writes when it closes.
void WriteStartConfig(const QString &path, const TStartConfig &config);

// Most recent first; a path already there (ignoring case) moves to the top;
// entries whose file is gone are dropped; the list is cut as above.
void AddToRecent(const QString &path, const QString &document);
void AddToFavourites(const QString &path, const QString &document);
// Takes every entry equal to document (ignoring case) off the recent list.
void RemoveFromRecent(const QString &path, const QString &document);
// Appends text to a history list unless it is blank or already there
// (ignoring case).
void AddToHistory(const QString &path, const QString &list, const QString &text);
// The same for several texts in order, in one write.
void AddToHistory(const QString &path, const QString &list, const QStringList &texts);
// Several lists at once, in one write: each entry is a list's name and a
// text for it.
void AddToHistories(const QString &path, const QList<std::pair<QString, QString>> &entries);

// The same rules on a list in memory, for dialogs that edit a copy.
void AddToTopOfList(QStringList &list, const QString &document, int cutAt, int keep);
void SortHistoryList(QStringList &list);
// Takes off every entry whose file does not exist, from the last to the first.
void RemoveMissingPaths(QStringList &list);
// True when list holds text, ignoring case.
bool ContainsIgnoringCase(const QStringList &list, const QString &text);
