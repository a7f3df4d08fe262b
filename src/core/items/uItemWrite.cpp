#include "items/uItemWrite.h"

#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uValueText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSet>

void TItemSection::SetLines(const QString &name, const QStringList &lines)
{
    SetInt(name + QStringLiteral("Count"), lines.size());
    const QString prefix = name + QStringLiteral("Line");
    for (qsizetype i = 0; i < lines.size(); ++i)
        Set(prefix + QString::number(i), lines[i]);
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

TStampChange WriteItem(const QString &path, const TItemWrite &write, const QString &loginName,
                       const QDateTime &now)
{
    const QString &id = write.Section.ID();
    if (!IsItemEntry(id))
        throw EInOutError(path, QCoreApplication::translate("Items", "an item needs an id in braces"));
    TFileLock lock(path);
    TStampChange stamps;
    stamps.Before = FileStamp(path);
    TBigIniFile ini(path);
    RefuseNonDocument(ini, path);

    if (write.Expected && !write.Overwrite) {
        const TSectionSnapshot now_ = SnapshotOfSection(ini, id);
        if (!(now_ == *write.Expected))
            throw EItemConflict(path, now_);
    }

    ini.EraseSection(id);
    for (const auto &[key, value] : write.Section.Values())
        ini.WriteString(id, key, SingleLine(value));
    if (write.Row) {
        for (const auto &[key, value] : RowHeldValues(*write.Row))
            if (!write.Section.HasKey(key))
                ini.WriteString(id, key, value);
    }
    if (write.AddToContent && !ListsEntry(ini, Doc::Content, id)) {
        // Appended in place: count + 1 and one key, not the whole list
        // written again.
        const int count = std::max(0, ini.ReadInteger(Doc::Content, QStringLiteral("Count"), 0));
        ini.WriteInteger(Doc::Content, QStringLiteral("Count"), count + 1);
        ini.WriteString(Doc::Content, QString::number(count + 1), id);
    }
    ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
    ini.WriteString(Doc::Properties, Doc::ModifiedBy, SingleLine(loginName));
    ini.UpdateFile();
    stamps.After = FileStamp(path);
    // As every save: a backup of what was written, opened under the lock
    // and compressed in the background.
    auto written = std::make_unique<QFile>(path);
    if (written->open(QIODevice::ReadOnly))
        QueueBackupOf(std::move(written), path);
    return stamps;
}
