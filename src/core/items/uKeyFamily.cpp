#include "items/uKeyFamily.h"

namespace KeyFamily {

int StoredCount(const TBigIniFile &ini, const QString &id, const QString &countKey)
{
    return ini.ReadInteger(id, countKey, 0);
}

QStringList ReadColumn(const TBigIniFile &ini, const QString &id, const QString &key, int count, const QString &def)
{
    return ini.ReadIndexedKeys(id, key, 0, count, def);
}

void SetCount(TItemSection &section, const QString &countKey, qsizetype count)
{
    section.SetInt(countKey, count);
}

} // namespace KeyFamily
