#include "items/uItemWrite.h"

#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uValueText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <exception>

void TItemSection::SetLines(const QString &name, const QStringList &lines)
{
    SetInt(name + QStringLiteral("Count"), lines.size());
    const QString prefix = name + QStringLiteral("Line");
    for (qsizetype i = 0; i < lines.size(); ++i)
        Set(prefix + QString::number(i), lines[i]);
}

void TItemSection::ReplaceLines(const QString &name, const QStringList &lines)
{
    const QString count = name + QStringLiteral("Count");
    const QString prefix = name + QStringLiteral("Line");
    qsizetype at = -1;
    for (qsizetype i = FValues.size() - 1; i >= 0; --i) {
        const QString &key = FValues[i].first;
        if (key.compare(count, Qt::CaseInsensitive) == 0) {
            at = i;
            FValues.removeAt(i);
        } else if (key.startsWith(prefix, Qt::CaseInsensitive)) {
            bool number = false;
            key.mid(prefix.size()).toInt(&number);
            if (number) {
                FValues.removeAt(i);
                if (at > i)
                    --at;
            }
        }
    }
    TItemSection list;
    list.SetLines(name, lines);
    if (at < 0)
        at = FValues.size();
    for (qsizetype i = 0; i < list.FValues.size(); ++i)
        FValues.insert(at + i, list.FValues[i]);
}

bool TItemSection::HasKey(const QString &key) const
{
    return !ValueOf(key).isNull();
}

QString TItemSection::ValueOf(const QString &key) const
{
    for (auto it = FValues.crbegin(); it != FValues.crend(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return it->second.isNull() ? QStringLiteral("") : it->second;
    return QString();
}

namespace {

// True when an entry of the numbered list is id (ignoring case), read from
// the section's lines without building the list.
bool ListsEntry(const TBigIniFile &ini, const QString &section, const QString &id)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(section, lines))
        return false;
    const QByteArray wanted = id.toUtf8();
    for (const std::string_view line : lines) {
        std::string_view key;
        if (!OrlimoIni::LineKey(line, key) || OrlimoIni::IndexedKey(key, std::string_view()) < 1)
            continue;
        const std::string_view value = line.substr(key.size() + 1);
        if (OrlimoIni::SameName(value, std::string_view(wanted.constData(), size_t(wanted.size()))))
            return true;
    }
    return false;
}

void Touch(TBigIniFile &ini, const TSectionTouch &touch)
{
    OrlimoIni::TLines lines;
    if (!IsItemEntry(touch.ID) || !ini.FindSectionLines(touch.ID, lines))
        return; // never into a section that is not there
    switch (touch.Kind) {
    case TSectionTouch::SetKey:
        if (touch.OnlyIf.isNull() || ini.ReadString(touch.ID, touch.Key, QString()) == touch.OnlyIf)
            ini.WriteString(touch.ID, touch.Key, SingleLine(touch.Value));
        break;
    case TSectionTouch::AddLine:
    case TSectionTouch::RemoveLine: {
        QStringList list;
        ReadLineList(&ini, touch.ID, touch.Key, &list);
        const bool listed = list.contains(touch.Value, Qt::CaseInsensitive);
        if (touch.Kind == TSectionTouch::AddLine && !listed)
            list << touch.Value;
        else if (touch.Kind == TSectionTouch::RemoveLine && listed)
            list.removeIf([&](const QString &line) { return line.compare(touch.Value, Qt::CaseInsensitive) == 0; });
        else
            break;
        // The list written where its count stands, not its new lines at
        // the section's end: the section is written again in its order.
        QStringList lines;
        ini.ReadSectionValues(touch.ID, lines);
        TItemSection section(touch.ID);
        for (const QString &line : std::as_const(lines))
            if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
                section.Set(line.left(eq), line.mid(eq + 1));
        section.ReplaceLines(touch.Key, list);
        ini.EraseSection(touch.ID);
        for (const auto &[key, value] : section.Values())
            ini.WriteString(touch.ID, key, value);
        break;
    }
    case TSectionTouch::Erase:
        ini.EraseSection(touch.ID);
        break;
    }
}

} // namespace

TSectionSnapshot SnapshotOfSection(const TBigIniFile &ini, const QString &id)
{
    TSectionSnapshot snapshot;
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines))
        return snapshot;
    snapshot.Existed = true;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string_view line : lines) {
        hash.addData(QByteArrayView(line.data(), qsizetype(line.size())));
        hash.addData("\n");
    }
    snapshot.Digest = hash.result();
    snapshot.ModifiedBy = ini.ReadString(id, Doc::ModifiedBy, QString());
    snapshot.ModifiedDate = ini.ReadString(id, Doc::ModifiedDate, QString());
    snapshot.Title = ini.ReadString(id, Doc::Title, QString());
    return snapshot;
}

TSectionSnapshot SnapshotOfSection(const QString &path, const QString &id)
{
    const TBigIniFile ini(path);
    return SnapshotOfSection(ini, id);
}

EItemConflict::EItemConflict(const QString &path, const TSectionSnapshot &found)
    : EInOutError(path, !found.Existed ? QCoreApplication::translate("Items", "the item was removed since you opened it")
                        : found.ModifiedBy.isEmpty()
                            ? QCoreApplication::translate("Items", "the item was changed since you opened it")
                            : QCoreApplication::translate("Items", "the item was changed by %1 since you opened it")
                                  .arg(found.ModifiedBy)),
      FFound(found)
{
}

namespace {

// The transaction itself, under the document's lock, on a fresh read.
TStampChange WriteItemLocked(const QString &path, const TItemWrite &write, const QString &loginName,
                             const QDateTime &now)
{
    const QString &id = write.Section.ID();
    const bool hasSection = !id.isEmpty() || write.Touches.isEmpty();
    TStampChange stamps;
    stamps.Before = FileStamp(path);
    TBigIniFile ini(path);
    StartDocumentWrite(ini, path);
    // The engine writes what it holds when it is dropped: a transaction
    // that failed (a full disk, a file that takes no change) must not be
    // tried again then, or the caller would be told of a failure while the
    // item went in after all.
    struct TDropOnFailure
    {
        TBigIniFile &Ini;
        const int Pending = std::uncaught_exceptions();
        ~TDropOnFailure()
        {
            if (std::uncaught_exceptions() > Pending)
                Ini.SetModified(false);
        }
    } dropOnFailure{ini};

    if (hasSection && write.Expected && !write.Overwrite) {
        const TSectionSnapshot now_ = SnapshotOfSection(ini, id);
        if (!(now_ == *write.Expected))
            throw EItemConflict(path, now_);
    }

    QList<TTouchedSection> touched;
    for (const TSectionTouch &touch : write.Touches)
        if (std::none_of(touched.cbegin(), touched.cend(),
                         [&](const TTouchedSection &t) { return t.ID.compare(touch.ID, Qt::CaseInsensitive) == 0; }))
            touched.append({touch.ID, SnapshotOfSection(ini, touch.ID), {}});

    if (hasSection) {
        TItemSection section = write.Section;
        if (write.Prepare)
            write.Prepare(ini, section);
        ini.EraseSection(id);
        for (const auto &[key, value] : section.Values())
            ini.WriteString(id, key, SingleLine(value));
        if (write.Row) {
            for (const auto &[key, value] : RowHeldValues(*write.Row))
                if (!section.HasKey(key))
                    ini.WriteString(id, key, value);
        }
        if (write.AddToContent && !ListsEntry(ini, Doc::Content, id)) {
            // Appended in place: count + 1 and one key, not the whole list
            // written again.
            const int count = std::max(0, ini.ReadInteger(Doc::Content, QStringLiteral("Count"), 0));
            ini.WriteInteger(Doc::Content, QStringLiteral("Count"), count + 1);
            ini.WriteString(Doc::Content, QString::number(count + 1), id);
        }
    }
    for (const TSectionTouch &touch : write.Touches)
        Touch(ini, touch);
    for (TTouchedSection &t : touched)
        t.After = SnapshotOfSection(ini, t.ID);

    ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
    ini.WriteString(Doc::Properties, Doc::ModifiedBy, SingleLine(loginName));
    ini.UpdateFile();
    stamps.After = FileStamp(path);
    if (write.Touched)
        *write.Touched = std::move(touched);
    // As every save: a backup of what was written, opened under the lock
    // and compressed in the background.
    auto written = std::make_unique<QFile>(path);
    if (written->open(QIODevice::ReadOnly))
        QueueBackupOf(std::move(written), path);
    return stamps;
}

} // namespace

TStampChange WriteItem(const QString &path, const TItemWrite &write, const QString &loginName,
                       const QDateTime &now)
{
    const QString &id = write.Section.ID();
    const bool hasSection = !id.isEmpty() || write.Touches.isEmpty();
    if (hasSection && !IsItemEntry(id))
        throw EInOutError(path, QCoreApplication::translate("Items", "an item needs an id in braces"));
    TFileLock lock(path, write.LockTimeoutMs);
    return RetryOnChangedFile([&] { return WriteItemLocked(path, write, loginName, now); });
}
