// Numbered key families: a count key and, for every entry i from 0, one key
// per field named field + i ("EffortCount", "EffortTitle0", ...). Efforts,
// sub-tasks, files, scraps and list entries are each one table of this
// shape; reading and writing them is the same for all.
#pragma once

#include "document/uValueText.h"
#include "items/uItemWrite.h"
#include "storage/uBigIni.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <type_traits>
#include <variant>

// What a field reads as when its key is missing.
enum class TFieldDefault { Empty, LoginName };

// One field of an entry: its key and where it lives in the entry type T (a
// text, a flag stored as "1" or "0", or, for a family of bare texts
// such as file paths, the entry itself).
template <class T>
struct TFamilyField
{
    using TMember = std::variant<std::monostate, QString T::*, bool T::*>;

    TFamilyField(const QString &key, QString T::*member, TFieldDefault def = TFieldDefault::Empty)
        : Key(key), Member(member), Default(def) {}
    TFamilyField(const QString &key, bool T::*member) : Key(key), Member(member) {}
    // The entry itself is the text (T is QString).
    explicit TFamilyField(const QString &key) : Key(key) {}

    QString Key;
    TMember Member;
    TFieldDefault Default = TFieldDefault::Empty;
};

// A family: the count key and the fields in the order each entry's keys
// are written.
template <class T>
struct TKeyFamily
{
    QString CountKey;
    QList<TFamilyField<T>> Fields;
};

namespace KeyFamily {

// The family's keys read in one pass over the section: the stored count
// (a missing or unreadable one is 0) and, per key, the texts of entries
// [0, count) (defaults[k] where an entry's key is missing); the values of
// the plain keys named in also (null where missing), found in the same pass.
// The one capping rule: a negative count reads none, and since every entry
// takes a line of its own, no more are read than the section has lines.
struct TColumns
{
    QList<QStringList> Columns;
    QStringList Also;
};
TColumns ReadColumns(const TBigIniFile &ini, const QString &id, const QString &countKey, const QStringList &keys,
                     const QStringList &defaults, const QStringList &also = {});
void SetCount(TItemSection &section, const QString &countKey, qsizetype count);

template <class T>
void Put(T &entry, const TFamilyField<T> &field, const QString &text)
{
    if (auto text_ = std::get_if<QString T::*>(&field.Member))
        entry.*(*text_) = text;
    else if (auto flag = std::get_if<bool T::*>(&field.Member))
        entry.*(*flag) = TextToBool(text, false);
    else if constexpr (std::is_same_v<T, QString>)
        entry = text;
}

template <class T>
QString Get(const T &entry, const TFamilyField<T> &field)
{
    if (auto text = std::get_if<QString T::*>(&field.Member))
        return entry.*(*text);
    if (auto flag = std::get_if<bool T::*>(&field.Member))
        return BoolToText(entry.*(*flag));
    if constexpr (std::is_same_v<T, QString>)
        return entry;
    return QString();
}

} // namespace KeyFamily

// The family's entries as the section holds them; a missing key reads as
// its field's default ("" or the reader's login name, a flag as false).
// alsoKeys: plain keys of the section wanted too, read in the same pass
// into *also (null where missing): a section is walked once, and a large
// one is not indexed for one more key.
template <class T>
QList<T> ReadFamily(const TBigIniFile &ini, const QString &id, const TKeyFamily<T> &family, const QString &loginName,
                    const QStringList &alsoKeys = {}, QStringList *also = nullptr)
{
    QStringList keys, defaults;
    for (const TFamilyField<T> &field : family.Fields) {
        keys << field.Key;
        defaults << (field.Default == TFieldDefault::LoginName ? loginName : QString());
    }
    const KeyFamily::TColumns read = KeyFamily::ReadColumns(ini, id, family.CountKey, keys, defaults, alsoKeys);
    if (also)
        *also = read.Also;
    const qsizetype count = read.Columns.isEmpty() ? 0 : read.Columns.first().size();
    QList<T> entries(count);
    for (qsizetype f = 0; f < family.Fields.size(); ++f)
        for (qsizetype i = 0; i < count; ++i)
            KeyFamily::Put(entries[i], family.Fields[f], read.Columns[f][i]);
    return entries;
}

// The count, written even when 0. Some kinds place the count apart from
// the entries; the others write both with SetFamily.
template <class T>
void SetFamilyCount(TItemSection &section, const TKeyFamily<T> &family, const QList<T> &entries)
{
    KeyFamily::SetCount(section, family.CountKey, entries.size());
}

// Each entry's keys, entry by entry, in the family's field order.
template <class T>
void SetFamilyEntries(TItemSection &section, const TKeyFamily<T> &family, const QList<T> &entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString n = QString::number(i);
        for (const TFamilyField<T> &field : family.Fields)
            section.Set(field.Key + n, KeyFamily::Get(entries[i], field));
    }
}

template <class T>
void SetFamily(TItemSection &section, const TKeyFamily<T> &family, const QList<T> &entries)
{
    SetFamilyCount(section, family, entries);
    SetFamilyEntries(section, family, entries);
}
