// Small helpers shared by the core tests.
#pragma once

#include "document/uListRow.h"
#include "items/uItemWrite.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <utility>

#include <zlib.h>

#include <unistd.h>

inline QByteArray ReadFileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The share of a picture's pixels that are mostly opaque: 0 for a blank
// one, near 1 for one that fills its square.
inline double OpaqueShare(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull())
        return 0.0;
    qsizetype opaque = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            opaque += qAlpha(argb.pixel(x, y)) >= 128;
    return double(opaque) / (double(argb.width()) * argb.height());
}

// The ids a document's "Content" lists.
inline QStringList ContentOf(const QString &path)
{
    const TBigIniFile ini(path);
    QStringList ids;
    ReadNumberedList(ini, QStringLiteral("Content"), ids);
    return ids;
}

// A writable copy of a fixture under tests/data at path (replacing what is
// there); returns path.
inline QString CopyFixture(const QString &fixtureName, const QString &path)
{
    QFile::remove(path);
    QFile::copy(QStringLiteral(ORLIMO_TEST_DATA "/") + fixtureName, path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    return path;
}

inline bool WriteFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// The bytes a gzip file holds, or "<no backup>" when it cannot be opened.
inline QByteArray GunzipFile(const QString &path)
{
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz)
        return QByteArray("<no backup>");
    QByteArray out;
    char buf[65536];
    int n;
    while ((n = gzread(gz, buf, sizeof buf)) > 0)
        out.append(buf, n);
    gzclose(gz);
    return out;
}

// File permissions do not bind the superuser: tests of what a read-only
// file or folder refuses run as nobody, and hand back the superuser's
// rights at their end (the leak checker needs them when the program ends).
inline bool RunAsNobody()
{
    if (::getuid() != 0)
        return true;
    return ::setegid(65534) == 0 && ::seteuid(65534) == 0;
}

inline void RunAsYourself()
{
    if (::getuid() == 0) {
        [[maybe_unused]] const int u = ::seteuid(0);
        [[maybe_unused]] const int g = ::setegid(0);
    }
}

// Writes item sections to path as "bob" at now through the item
// transaction: write(section, add to "Content"[, what the dialog was
// filled with]).
inline auto SectionWriter(const QString &path, const QDateTime &now)
{
    return [path, now](const TItemSection &section, bool add, std::optional<TSectionSnapshot> expected = {}) {
        TItemWrite w;
        w.Section = section;
        w.AddToContent = add;
        w.Expected = expected;
        return WriteItem(path, w, QStringLiteral("bob"), now);
    };
}

// A row of an editor list with the given cells set (the rest empty).
inline TListRow MakeRow(std::initializer_list<std::pair<TRowCell, QString>> cells,
                        const QString &caption = QStringLiteral("Note"))
{
    TListRow row;
    row.Caption = caption;
    for (const auto &[cell, text] : cells)
        row.Cells[cell] = text;
    return row;
}

// A temporary folder whose "config" folder is the configuration folder
// (ORLIMO_CONFIG_DIR) while it lives, so no test touches the user's files.
class TTempConfig
{
public:
    TTempConfig()
        : FBefore(qgetenv("ORLIMO_CONFIG_DIR"))
        , FOwn(QFile::encodeName(Dir.filePath(QStringLiteral("config"))))
    {
        qputenv("ORLIMO_CONFIG_DIR", FOwn);
    }
    // Gives back what was there, unless a newer folder has taken over.
    ~TTempConfig()
    {
        if (qgetenv("ORLIMO_CONFIG_DIR") != FOwn)
            return;
        if (FBefore.isNull())
            qunsetenv("ORLIMO_CONFIG_DIR");
        else
            qputenv("ORLIMO_CONFIG_DIR", FBefore);
    }
    TTempConfig(const TTempConfig &) = delete;
    TTempConfig &operator=(const TTempConfig &) = delete;

    QString Path(const QString &name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;

private:
    QByteArray FBefore;
    QByteArray FOwn;
};
