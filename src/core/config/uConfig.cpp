/*
 * Maps typed settings and numbered lists onto one ini file. Writes go through ModifyConfig, which
 * locks the path, loads the file, lets a callback change it and stores the result; the callback
 * may run more than once, so it must work from the ini it is handed. The ReadConfig functions let
 * an EInOutError out, while the Setting functions wrap a read in ReadSetting and fall back to a
 * default. List rules such as AddToTopOfList and SortHistoryList work on a QStringList in memory;
 * the file functions read a list, apply the rule and write it back inside one locked change.
 */
#include "config/uConfig.h"

#include "storage/uBigIni.h"
#include "storage/uFileLock.h"
#include "document/uSystemInfo.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

QString DefaultAuthorText()
{
    return LoginName();
}

QString DefaultLastDirText()
{
    return ShellFolder(QStringLiteral("Personal"));
}

// isFile is false for a folder as well as for a missing path, so a folder in a list of documents
// counts as gone.
bool FileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

bool ContainsIgnoringCase(const QStringList &list, const QString &text)
{
    return std::any_of(list.cbegin(), list.cend(),
                       [&](const QString &e) { return e.compare(text, Qt::CaseInsensitive) == 0; });
}

void RemoveMissingPaths(QStringList &list)
{
    // Runs from the end because removeAt shifts only the entries after i, which are already
    // checked; going forwards would skip the entry after each removal.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (!FileExists(list[i]))
            list.removeAt(i);
}

namespace Cfg {
// clang-format off
const TConfigKey DefaultsAuthor          {"Defaults", "Author", TConfigKey::Text, nullptr, DefaultAuthorText, "tray form start; settings dialog"};
const TConfigKey DefaultsLastDir         {"Defaults", "LastDir", TConfigKey::Text, nullptr, DefaultLastDirText, "tray form start"};
const TConfigKey ViewFilter              {"Settings", "ViewFilter", TConfigKey::Bool, "1", nullptr, "editor window creation; settings dialog"};
const TConfigKey ViewQuick               {"Settings", "ViewQuick", TConfigKey::Bool, "1", nullptr, "editor window creation; settings dialog"};
const TConfigKey TaskCompleteOnSlider    {"Orlimo", "Task_Option_CompleteOnSlider", TConfigKey::Bool, "1", nullptr, "task dialog; settings dialog"};
const TConfigKey TaskCompleteOnSubTask   {"Orlimo", "Task_Option_CompleteOnSubTask", TConfigKey::Bool, "1", nullptr, "task dialog; settings dialog"};
const TConfigKey ToDoPanelHeight         {"Orlimo", "ToDo_Panel_Height", TConfigKey::Integer, "260", nullptr, "task dialog"};
const TConfigKey ProjectCompleteOnSlider {"Orlimo", "Project_Option_CompleteOnSlider", TConfigKey::Bool, "1", nullptr, "project dialog; settings dialog"};
const TConfigKey ProjectCompleteOnSubTask{"Orlimo", "Project_Option_CompleteOnSubTask", TConfigKey::Bool, "1", nullptr, "project dialog; settings dialog"};
const TConfigKey ProjectPanelHeight      {"Orlimo", "Project_Panel_Height", TConfigKey::Integer, "260", nullptr, "project dialog"};
const TConfigKey DueReminders            {"Reminders", "DueReminders", TConfigKey::Bool, "1", nullptr, "tray reminders; settings dialog"};
const TConfigKey RemindedDay             {"Reminders", "RemindedDay", TConfigKey::Text, "", nullptr, "tray reminders"};
const TConfigKey UpdateSite              {"Settings", "UpdateSite", TConfigKey::Text, "", nullptr, "update check; About dialog (ORLIMO_UPDATE_SITE overrides)"};
const TConfigKey FeedbackAddress         {"Settings", "FeedbackAddress", TConfigKey::Text, "", nullptr, "About dialog's feedback mail"};
// clang-format on

const QList<const TConfigKey *> &AllKeys()
{
    // Kept by hand beside the definitions above: a new key must be added here too, or code that
    // walks the table misses it. The static is built on the first call, so the returned reference
    // stays valid afterwards.
    static const QList<const TConfigKey *> keys{
        &DefaultsAuthor,        &DefaultsLastDir,          &ViewFilter,         &ViewQuick,
        &TaskCompleteOnSlider,  &TaskCompleteOnSubTask,    &ToDoPanelHeight,    &ProjectCompleteOnSlider,
        &ProjectCompleteOnSubTask, &ProjectPanelHeight, &DueReminders, &RemindedDay,
        &UpdateSite, &FeedbackAddress};
    return keys;
}
} // namespace Cfg

QString TConfigKey::DefaultText() const
{
    // ComputeDefault wins when it is set. The result is the stored form, so a number or a bool is
    // still text here, such as "260" or "1".
    return ComputeDefault ? ComputeDefault() : QString::fromLatin1(Default);
}

namespace {
QString ConfigFolderName()
{
    // Unset and empty look the same here, and both lead to the application-data folder. Its name
    // is then joined without a separator, which relies on ShellFolder ending its result with one.
    QString folder = qEnvironmentVariable("ORLIMO_CONFIG_DIR");
    if (folder.isEmpty())
        folder = ShellFolder(QStringLiteral("Appdata")) + QStringLiteral("Orlimo");
    // A relative ORLIMO_CONFIG_DIR is taken against the current folder. cleanPath also drops a
    // trailing slash, which is why the callers add their own before the file name.
    return QDir::cleanPath(QDir(folder).absolutePath());
}
} // namespace

QString ConfigFolder()
{
    const QString folder = ConfigFolderName();
    QDir().mkpath(folder);
    return folder;
}

QString ConfigPath()
{
    return ConfigFolder() + QLatin1Char('/') + QStringLiteral("Orlimo.cfg");
}

QString ConfigPathToRead()
{
    return ConfigFolderName() + QLatin1Char('/') + QStringLiteral("Orlimo.cfg");
}

void ModifyConfig(const QString &path, const std::function<void(TBigIniFile &)> &change)
{
    // Held until the function returns, so it covers load, change and store together; with a gap
    // between them, another program's write could be overwritten.
    TFileLock lock(path);
    RetryOnChangedFile([&] {
        // Constructed inside the retried body so that each attempt loads the file afresh and
        // applies change to its present content, not to values from the failed attempt.
        TBigIniFile ini(path);
        change(ini);
        ini.UpdateFile();
    });
}

// ---------------------------------------------------------------- keys

QString ReadConfigText(const QString &path, const TConfigKey &key)
{
    const TBigIniFile ini(path);
    return ini.ReadString(QLatin1String(key.Section), QLatin1String(key.Key), key.DefaultText());
}

bool ReadConfigBool(const QString &path, const TConfigKey &key)
{
    const TBigIniFile ini(path);
    // The default goes through its number: "1" gives 1 and so true, while empty or non-numeric
    // text gives 0 and so false.
    return ini.ReadBool(QLatin1String(key.Section), QLatin1String(key.Key), StrToIntDef(key.DefaultText(), 0) != 0);
}

int ReadConfigInt(const QString &path, const TConfigKey &key)
{
    const TBigIniFile ini(path);
    return ini.ReadInteger(QLatin1String(key.Section), QLatin1String(key.Key), StrToIntDef(key.DefaultText(), 0));
}

void WriteConfigText(const QString &path, const TConfigKey &key, const QString &value)
{
    ModifyConfig(path, [&](TBigIniFile &ini) { ini.WriteString(QLatin1String(key.Section), QLatin1String(key.Key), SingleLine(value)); });
}

void WriteConfigBool(const QString &path, const TConfigKey &key, bool value)
{
    ModifyConfig(path, [&](TBigIniFile &ini) { ini.WriteBool(QLatin1String(key.Section), QLatin1String(key.Key), value); });
}

void WriteConfigInt(const QString &path, const TConfigKey &key, int value)
{
    ModifyConfig(path, [&](TBigIniFile &ini) { ini.WriteInteger(QLatin1String(key.Section), QLatin1String(key.Key), value); });
}

// ---------------------------------------------------------------- lists

QStringList ReadConfigList(const QString &path, const QString &list)
{
    const TBigIniFile ini(path);
    QStringList entries;
    ReadNumberedList(ini, list, entries);
    return entries;
}

namespace {

// Runs read and turns an EInOutError into a logged fallback; other exceptions still pass through.
// The caller works out fallback before read starts, so a computed default such as the login name
// is fetched even when the read succeeds.
template <class T, class TRead> T ReadSetting(const QString &path, const QString &what, TRead read, T fallback)
{
    try {
        return read();
    } catch (const EInOutError &e) {
        // The three-argument arg fills the placeholders in one pass, so a "%1" inside a path or
        // reason stays as it is.
        qWarning().noquote() << QStringLiteral("Orlimo: setting %1 not read from %2 (%3); the default is used")
                                    .arg(what, QDir::toNativeSeparators(path), e.Reason());
        return fallback;
    }
}

QString KeyName(const TConfigKey &key)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(key.Section), QLatin1String(key.Key));
}

} // namespace

QString SettingText(const QString &path, const TConfigKey &key)
{
    return ReadSetting(path, KeyName(key), [&] { return ReadConfigText(path, key); }, key.DefaultText());
}

bool SettingBool(const QString &path, const TConfigKey &key)
{
    return ReadSetting(path, KeyName(key), [&] { return ReadConfigBool(path, key); },
                       StrToIntDef(key.DefaultText(), 0) != 0);
}

int SettingInt(const QString &path, const TConfigKey &key)
{
    return ReadSetting(path, KeyName(key), [&] { return ReadConfigInt(path, key); }, StrToIntDef(key.DefaultText(), 0));
}

QStringList SettingList(const QString &path, const QString &list)
{
    return ReadSetting(path, list, [&] { return ReadConfigList(path, list); }, QStringList());
}

// read is a plain function pointer, so a lambda with captures does not fit. It brings no setting
// name along, hence the general word "list" in the log line.
QStringList SettingListFrom(const QString &path, QStringList (*read)(const QString &path))
{
    return ReadSetting(path, QStringLiteral("list"), [&] { return read(path); }, QStringList());
}

void WriteConfigList(const QString &path, const QString &list, const QStringList &entries)
{
    ModifyConfig(path, [&](TBigIniFile &ini) { WriteNumberedList(ini, list, entries); });
}

void SortHistoryList(QStringList &list)
{
    // Entries that differ only in case compare equal and keep their relative order; they are not
    // merged.
    std::stable_sort(list.begin(), list.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list.removeIf([](const QString &e) { return e.trimmed().isEmpty(); });
}

// Puts document first, drops missing files, and only then counts. With cutAt 32 and keep 30, 31
// existing files plus a new one make 32, so the last two go; a total of 31 is left alone. document
// must itself be an existing file, or RemoveMissingPaths takes it straight off again.
void AddToTopOfList(QStringList &list, const QString &document, int cutAt, int keep)
{
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const QString &e) { return e.compare(document, Qt::CaseInsensitive) == 0; });
    if (it == list.end()) {
        list.prepend(document);
    } else {
        // Copied before erase makes the iterator invalid. The spelling already stored is kept:
        // adding "/A/x" to a list holding "/a/X" moves "/a/X" to the top.
        const QString entry = *it;
        list.erase(it);
        list.prepend(entry);
    }
    RemoveMissingPaths(list);
    if (list.size() >= cutAt)
        while (list.size() > keep)
            list.removeLast();
}

namespace {

void AddToTop(const QString &path, const QString &section, const QString &document, int cutAt, int keep)
{
    // Reading and writing the list share one ModifyConfig call, so that two windows adding
    // documents at the same moment do not drop each other's entry.
    ModifyConfig(path, [&](TBigIniFile &ini) {
        QStringList list;
        ReadNumberedList(ini, section, list);
        AddToTopOfList(list, document, cutAt, keep);
        WriteNumberedList(ini, section, list);
    });
}

} // namespace

void AddToRecent(const QString &path, const QString &document)
{
    AddToTop(path, Cfg::RecentList, document, Cfg::RecentCutAt, Cfg::RecentKeep);
}

void AddToFavourites(const QString &path, const QString &document)
{
    AddToTop(path, Cfg::FavouriteList, document, Cfg::FavouriteCutAt, Cfg::FavouriteKeep);
}

void RemoveFromRecent(const QString &path, const QString &document)
{
    ModifyConfig(path, [&](TBigIniFile &ini) {
        QStringList list;
        ReadNumberedList(ini, Cfg::RecentList, list);
        list.removeIf([&](const QString &e) { return e.compare(document, Qt::CaseInsensitive) == 0; });
        WriteNumberedList(ini, Cfg::RecentList, list);
    });
}

void AddToHistory(const QString &path, const QString &list, const QString &text)
{
    AddToHistory(path, list, QStringList{text});
}

void AddToHistory(const QString &path, const QString &list, const QStringList &texts)
{
    QList<std::pair<QString, QString>> entries;
    for (const QString &text : texts)
        entries.append({list, text});
    AddToHistories(path, entries);
}

void AddToHistories(const QString &path, const QList<std::pair<QString, QString>> &entries)
{
    // all_of is also true for no entries at all, so a call with nothing to store returns before
    // the lock is taken.
    if (std::all_of(entries.cbegin(), entries.cend(), [](const auto &entry) { return entry.second.isEmpty(); }))
        return;
    ModifyConfig(path, [&](TBigIniFile &ini) {
        // Both containers live inside the callback, so a repeated run starts empty and reads the
        // lists again from the new ini.
        QHash<QString, QStringList> lists;
        QStringList changed; // in the order first met
        for (const auto &[list, text] : entries) {
            if (text.isEmpty())
                continue;
            // A list is read from the ini once, at its first non-empty text; later texts are
            // checked against the copy in lists. "Bug" followed by "bug" for a new list therefore
            // adds only "Bug".
            auto found = lists.find(list);
            if (found == lists.end()) {
                found = lists.insert(list, QStringList());
                ReadNumberedList(ini, list, *found);
            }
            if (ContainsIgnoringCase(*found, text))
                continue;
            *found << text;
            if (!changed.contains(list))
                changed << list;
        }
        // A list that gained entries is written once, however many it gained; one whose texts were
        // all known is not rewritten.
        for (const QString &list : std::as_const(changed))
            WriteNumberedList(ini, list, lists.value(list));
    });
}

// ---------------------------------------------------------------- start

TStartConfig StartConfig(const QString &path)
{
    TStartConfig config;
    ModifyConfig(path, [&](TBigIniFile &ini) {
        // Reads from the ini already loaded, so the values and the cleaned lists come from the
        // same state of the file.
        auto text = [&](const TConfigKey &key) {
            return ini.ReadString(QLatin1String(key.Section), QLatin1String(key.Key), key.DefaultText());
        };
        config.DefaultAuthor = text(Cfg::DefaultsAuthor);
        config.LastDir = text(Cfg::DefaultsLastDir);
        config.LastDir = IncludeTrailingBackslash(config.LastDir);

        auto clean = [&](const QString &section) {
            QStringList list;
            ReadNumberedList(ini, section, list);
            SortHistoryList(list);
            WriteNumberedList(ini, section, list);
        };
        clean(Cfg::SubjectHistory);
        clean(Cfg::CategoryHistory);
        clean(Cfg::FolderHistory);

        // The order of this list carries meaning, most recent first, so it is only filtered; clean
        // would sort it by name.
        QStringList recent;
        ReadNumberedList(ini, Cfg::RecentList, recent);
        RemoveMissingPaths(recent);
        WriteNumberedList(ini, Cfg::RecentList, recent);

        clean(Cfg::UserHistory);
        clean(Cfg::PlatformHistory);
        clean(Cfg::DevPlatformHistory);
    });
    return config;
}

void WriteStartConfig(const QString &path, const TStartConfig &config)
{
    ModifyConfig(path, [&](TBigIniFile &ini) {
        // Same step as in StartConfig, so the folder is stored in the form it has in memory.
        const QString lastDir = IncludeTrailingBackslash(config.LastDir);
        ini.WriteString(QLatin1String(Cfg::DefaultsAuthor.Section), QLatin1String(Cfg::DefaultsAuthor.Key),
                        SingleLine(config.DefaultAuthor));
        ini.WriteString(QLatin1String(Cfg::DefaultsLastDir.Section), QLatin1String(Cfg::DefaultsLastDir.Key), SingleLine(lastDir));
    });
}
