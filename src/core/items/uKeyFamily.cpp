/*
 * Reads a numbered key family in a single walk over the section's lines. The walk only notes on
 * which line each entry's key stands; values are turned into text afterwards, when the count is
 * known, so the count line may stand before, between or after the entries.
 */
#include "items/uKeyFamily.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace KeyFamily {

TColumns ReadColumns(const TBigIniFile &ini, const QString &id, const QString &countKey, const QStringList &keys,
                     const QStringList &defaults, const QStringList &also)
{
    TColumns read;
    read.Also = QStringList(also.size());
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines)) {
        // Without the section there is still one empty column per key, so callers can index the
        // columns by field as usual.
        read.Columns = QList<QStringList>(keys.size());
        return read;
    }
    const QByteArray count = countKey.toUtf8();
    QList<QByteArray> prefixes, plain;
    for (const QString &key : keys)
        prefixes << key.toUtf8();
    for (const QString &key : also)
        plain << key.toUtf8();
    // The line of each entry's key (the first one), -1 where missing.
    const size_t most = lines.size();
    // One slot per key and possible index. Indexes from the number of lines upwards need no slot,
    // because the count is capped at that same number below.
    std::vector<std::vector<int>> lineOf(size_t(keys.size()), std::vector<int>(most, -1));
    std::string_view countText;
    bool countSeen = false;
    auto view = [](const QByteArray &bytes) { return std::string_view(bytes.constData(), size_t(bytes.size())); };
    auto value = [](std::string_view line) {
        const std::string_view v = line.substr(line.find('=') + 1);
        return QString::fromUtf8(v.data(), qsizetype(v.size()));
    };
    for (size_t l = 0; l < most; ++l) {
        std::string_view key;
        if (!OrlimoIni::LineKey(lines[l], key))
            continue;
        // The first count line decides; a repeated one is not taken as the count.
        if (!countSeen && OrlimoIni::SameName(key, view(count))) {
            countSeen = true;
            countText = lines[l].substr(key.size() + 1);
            continue;
        }
        bool entry = false;
        for (size_t k = 0; k < lineOf.size() && !entry; ++k) {
            const qint64 i = OrlimoIni::IndexedKey(key, view(prefixes[qsizetype(k)]));
            if (i >= 0 && size_t(i) < most) {
                entry = true;
                if (lineOf[k][size_t(i)] < 0)
                    lineOf[k][size_t(i)] = int(l);
            }
        }
        // A plain key is looked for only on lines that are no family entry, and its first line
        // wins because later ones find the value no longer null.
        for (qsizetype a = 0; a < plain.size() && !entry; ++a)
            if (read.Also[a].isNull() && OrlimoIni::SameName(key, view(plain[a])))
                read.Also[a] = value(lines[l]);
    }
    const int stored = StrToIntDef(QString::fromUtf8(countText.data(), qsizetype(countText.size())), 0);
    // In a section of 5 lines, a stored count of 9999 gives 5 entries, 3 gives 3 and -2 gives
    // none.
    const size_t n = size_t(std::clamp<qint64>(stored, 0, qint64(most)));
    for (qsizetype k = 0; k < keys.size(); ++k) {
        QStringList column;
        column.reserve(qsizetype(n));
        for (size_t i = 0; i < n; ++i) {
            const int l = lineOf[size_t(k)][i];
            // A gap is filled, not skipped, so all columns keep the same length and index i means
            // the same entry in each. With a count of 3 and no key for entry 1, the middle value
            // is the default.
            column << (l < 0 ? defaults.value(k) : value(lines[size_t(l)]));
        }
        read.Columns << column;
    }
    return read;
}

void SetCount(TItemSection &section, const QString &countKey, qsizetype count)
{
    section.SetInt(countKey, count);
}

} // namespace KeyFamily
