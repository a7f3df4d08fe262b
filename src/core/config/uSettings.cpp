/*
 * Moves one TSettings value between memory and the configuration file. ReadSettings fills it and
 * WriteSettings stores it in a single ModifyConfig call; both walk BoolFields, so a new switch
 * needs one row there and no further read or write code. AddRecentPaths changes a list in memory
 * only.
 */
#include "config/uSettings.h"

#include "storage/uBigIni.h"
#include "config/uConfig.h"

namespace {

struct TBoolField
{
    // A reference needs only the key's address, so the table does not depend on which source file
    // is initialised first.
    const TConfigKey &Key;
    bool TSettings::*Field;
};

// In the order they are written.
const TBoolField BoolFields[] = {
    {Cfg::ViewFilter, &TSettings::ViewFilter},
    {Cfg::ViewQuick, &TSettings::ViewQuick},
    {Cfg::TaskCompleteOnSlider, &TSettings::TaskCompleteOnSlider},
    {Cfg::TaskCompleteOnSubTask, &TSettings::TaskCompleteOnSubTask},
    {Cfg::ProjectCompleteOnSlider, &TSettings::ProjectCompleteOnSlider},
    {Cfg::ProjectCompleteOnSubTask, &TSettings::ProjectCompleteOnSubTask},
    {Cfg::DueReminders, &TSettings::DueReminders},
};

QString SectionOf(const TConfigKey &key)
{
    return QLatin1String(key.Section);
}

QString NameOf(const TConfigKey &key)
{
    return QLatin1String(key.Key);
}

} // namespace

TSettings ReadSettings(const QString &configPath)
{
    const TBigIniFile ini(configPath);
    TSettings settings;
    const TConfigKey &author = Cfg::DefaultsAuthor;
    settings.DefaultAuthor = ini.ReadString(SectionOf(author), NameOf(author), author.DefaultText());
    for (const TBoolField &b : BoolFields)
        settings.*b.Field = ini.ReadBool(SectionOf(b.Key), NameOf(b.Key), StrToIntDef(b.Key.DefaultText(), 0) != 0);
    ReadNumberedList(ini, Cfg::RecentList, settings.Recent);
    return settings;
}

void WriteSettings(const QString &configPath, const TSettings &settings)
{
    ModifyConfig(configPath, [&](TBigIniFile &ini) {
        const TConfigKey &author = Cfg::DefaultsAuthor;
        ini.WriteString(SectionOf(author), NameOf(author), SingleLine(settings.DefaultAuthor));
        WriteNumberedList(ini, Cfg::RecentList, settings.Recent);
        for (const TBoolField &b : BoolFields)
            ini.WriteBool(SectionOf(b.Key), NameOf(b.Key), settings.*b.Field);
    });
}

void AddRecentPaths(QStringList &list, const QStringList &paths)
{
    // The list grows during the loop, so repeats within paths are skipped too: "/a/X" then "/A/x"
    // adds only the first.
    for (const QString &path : paths)
        if (!ContainsIgnoringCase(list, path))
            list.append(path);
}
