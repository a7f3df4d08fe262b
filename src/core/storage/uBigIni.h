// The one INI engine of Orlimo. A TBigIniFile reads its file whole when it is
// created, answers reads from memory, keeps changes in memory and rewrites the
// whole file in UpdateFile. The file is open only inside the constructor and
// inside UpdateFile, so a document can live in a shared folder.
//
// Section and key names compare ignoring letter case; values are kept byte for
// byte. Lines that were read and never changed stay views into the file's
// bytes, so the engine costs little more than the file itself.
#pragma once

#include "storage/uBigBuffer.h"
#include "storage/uIniLines.h"
#include "storage/uColor.h"
#include "storage/uFileErrors.h"
#include "storage/uSharedFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OrlimoIni {

// Case-insensitive hashing and equality of names (sections, keys). ASCII
// names take a fast path; anything else compares by Unicode case folding.
struct TFoldHash
{
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept;
};
struct TFoldEqual
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};
bool SameName(std::string_view a, std::string_view b) noexcept;

// The key of a line is the text before its first "="; a line without "="
// has no key and matches nothing.
inline bool LineKey(std::string_view line, std::string_view &key) noexcept
{
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = line.substr(0, eq);
    return true;
}

// The index i of a key spelled prefix + decimal i (only the canonical form:
// "Line7", not "Line07"; the prefix compared without case), or -1.
qint64 IndexedKey(std::string_view key, std::string_view prefix);

// A small plain record per section: its name and where its lines as read
// are. What only some sections need (lines of their own once changed, a
// key index for large ones) is kept aside and made when first needed.
struct TSection
{
    using TKeyIndex = std::unordered_map<std::string_view, int, TFoldHash, TFoldEqual>;
    struct TAside
    {
        bool Owned = false;
        std::vector<std::string_view> Own;
        std::unique_ptr<TKeyIndex> KeyIndex; // first line per key
    };

    std::string_view Name; // as read or as first written
    // Lines as read sit right behind their section in the engine's memory
    // (one cache line away when an item is looked up), as offsets from Text.
    const char *Text = nullptr;
    const TLineRef *Base = nullptr;
    quint32 BaseCount = 0;
    quint32 Pos = 0; // slot in TSectionList
    mutable std::unique_ptr<TAside> Aside;

    // Each line exactly as stored; a section gets lines of its own at its
    // first change.
    TLines Lines() const
    {
        if (Aside && Aside->Owned)
            return TLines(Aside->Own.data(), Aside->Own.size());
        return TLines(Text, Base, BaseCount);
    }
    std::vector<std::string_view> &EditLines()
    {
        TAside &aside = AsideOf();
        if (!aside.Owned) {
            aside.Own.reserve(BaseCount);
            for (const std::string_view line : TLines(Text, Base, BaseCount))
                aside.Own.push_back(line);
            aside.Owned = true;
        }
        return aside.Own;
    }
    TAside &AsideOf() const
    {
        if (!Aside)
            Aside = std::make_unique<TAside>();
        return *Aside;
    }
    TKeyIndex *KeyIndex() const { return Aside ? Aside->KeyIndex.get() : nullptr; }
    int FindKey(std::string_view key) const;
    void DropIndex()
    {
        if (Aside)
            Aside->KeyIndex.reset();
    }
};

} // namespace OrlimoIni

// All sections in file order. Erased sections leave an empty slot that is
// compacted later, and a case-folded index of the names stands beside the
// list, so a lookup costs the same whatever the section's position.
class TSectionList
{
public:
    TSectionList();
    ~TSectionList();
    TSectionList(const TSectionList &) = delete;
    TSectionList &operator=(const TSectionList &) = delete;

    int Count() const;                        // live sections
    // Position among live sections, -1 if none. Finding the name is one
    // lookup; counting the position walks the list.
    int IndexOf(const QString &name) const;
    QStringList Names() const;

    // The position of the last name found by IndexOf; the next search starts there.
    int LastFoundIndex = 0;

    // Engine-side access.
    OrlimoIni::TSection *Find(std::string_view name) const;
    OrlimoIni::TSection *Add(std::string_view name);
    // Adds the section unless the name is there; one lookup either way. A
    // new section is built at place when one is given (the reader lays out
    // sections and their lines together), else in the list's own blocks.
    std::pair<OrlimoIni::TSection *, bool> TryAdd(std::string_view name, void *place = nullptr);
    void Reserve(size_t sections);
    void Erase(OrlimoIni::TSection *section);
    void Clear();
    template <typename F> void ForEach(F f) const
    {
        for (const OrlimoIni::TSection *s : FOrder)
            if (s)
                f(*s);
    }

private:
    // The hash tells most other names apart; the name's bytes are reached
    // from the slot itself, so that a lookup fetches the name and the
    // section at once instead of one after the other.
    struct TSlot
    {
        OrlimoIni::TSection *Section; // nullptr: empty; Tomb(): erased
        const char *Name;
        quint32 Hash;                 // the low bits of the name's hash
        quint32 NameSize;
    };
    static OrlimoIni::TSection *Tomb();
    void Compact();
    void Rehash(size_t capacity);
    OrlimoIni::TSection *NewSection();
    void FreePool();
    TSlot *Slots() const { return reinterpret_cast<TSlot *>(FTable.Data()); }

    std::vector<OrlimoIni::TSection *> FOrder; // file order; nullptr where erased
    // The sections themselves, in growing blocks close together in memory.
    std::vector<TBigBuffer> FPool;
    size_t FPoolUsed = 0; // sections placed in the last block
    TBigBuffer FTable;                         // open-addressing index of the folded names
    size_t FMask = 0;
    size_t FUsed = 0; // live and erased slots
    qsizetype FDead = 0;
};

class TBigIniFile
{
public:
    explicit TBigIniFile(const QString &fileName);
    ~TBigIniFile(); // flushes pending changes; a failure there is only logged
    TBigIniFile(const TBigIniFile &) = delete;
    TBigIniFile &operator=(const TBigIniFile &) = delete;

    // Reads the file whole: throws EInOutError for a file larger than
    // MaxFileBytes and EOutOfMemory when its bytes cannot be had.
    void SetFileName(const QString &fileName);
    QString FileName() const { return FFileName; }
    // The largest file read as a document or configuration: far above any
    // real one, below what a desktop can hold three times over.
    static constexpr qint64 MaxFileBytes = qint64(4) << 30;
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    int ReadInteger(const QString &section, const QString &key, int def) const;
    void WriteInteger(const QString &section, const QString &key, int value);
    bool ReadBool(const QString &section, const QString &key, bool def) const;
    void WriteBool(const QString &section, const QString &key, bool value);
    TColor ReadColor(const QString &section, const QString &key, TColor def) const; // throws EConvertError
    void WriteColor(const QString &section, const QString &key, TColor value);
    void ReadSection(const QString &section, QStringList &target) const;
    void ReadSections(QStringList &target) const;
    void ReadSectionValues(const QString &section, QStringList &target) const;
    void EraseSection(const QString &section);
    void DeleteKey(const QString &section, const QString &key);
    void ReadAll(QStringList &target) const;
    void UpdateFile();
    void LoadFile(const QString &fileName);

    bool SectionExists(const QString &section) const;
    // The bytes after "=" of the first matching line, or nullptr-like false.
    bool ReadBytes(const QString &section, const QString &key, QByteArray &value) const;

    // Values of the keys prefix + decimal i for i = first .. first + count - 1,
    // each the first matching line, def where missing. One pass over the
    // section, so long numbered lists and line lists read in linear time.
    QStringList ReadIndexedKeys(const QString &section, const QString &prefix, int first, int count,
                                const QString &def) const;
    // Writes prefix + decimal i = values[i - first], each replacing the first
    // matching line in place or appended at the section's end, exactly as a
    // WriteString per key would, in linear time.
    void WriteIndexedKeys(const QString &section, const QString &prefix, int first, const QStringList &values);
    // Deletes the first line of each key prefix + decimal i, i in [first, last].
    void DeleteIndexedKeys(const QString &section, const QString &prefix, int first, int last);
    // The section's raw lines (empty when missing).
    std::vector<std::string_view> SectionLines(const QString &section) const;
    // The section's lines in place; false when it is missing. Valid until
    // the next change.
    bool FindSectionLines(const QString &section, OrlimoIni::TLines &lines) const;

    // What the reader met that an INI file of this program never holds: a
    // NUL byte, or text before the first section header (which is dropped).
    bool HasNulByte() const { return FNulByte; }
    // The file as this engine read it (Exists false for a new file).
    const TFileIdentity &ReadIdentity() const { return FReadIdentity; }
    bool HasTextBeforeFirstSection() const { return FTextBeforeFirstSection; }

    TSectionList &Sections() { return FSections; }
    const TSectionList &Sections() const { return FSections; }

    int IoBufferSize = 524287;
    // Reading switches; nothing in Orlimo sets them. They act only while a
    // file is read, so set them before SetFileName.
    bool SkipCommentLines = false;
    bool StripBlanksAroundEquals = false;
    bool StripValueQuotes = false;
    bool StripTrailingBlanks = false;
    bool SkipLinesWithoutEquals = false;

private:
    OrlimoIni::TSection *FindSection(std::string_view name, bool create);
    bool FindValue(const QString &section, const QString &key, std::string_view &value) const;
    int FindKeyLine(std::string_view section, std::string_view key, bool create, OrlimoIni::TSection *&sec);
    std::string_view Store(std::string_view bytes);
    std::string_view StoreLine(std::string_view key, std::string_view value);
    void WriteLine(OrlimoIni::TSection *sec, int index, std::string_view key, std::string_view value);
    void Clear();
    void Parse(const char *data, size_t size);
    std::string_view Transform(std::string_view line);

    void ReadWhole(const QString &fileName, TBigBuffer &data, size_t &got);

    QString FFileName;
    // The file as it was read: a write puts its new file in place only
    // while the file is still this one.
    TFileIdentity FReadIdentity;
    bool FModified = false;
    bool FNulByte = false;
    bool FTextBeforeFirstSection = false;
    TSectionList FSections;
    mutable OrlimoIni::TSection *FLastSection = nullptr; // cache of the last key operation
    std::vector<TBigBuffer> FBuffers;                   // the file as read, and its table of lines
    std::vector<std::unique_ptr<char[]>> FArena;        // bytes of lines written since
    size_t FArenaUsed = 0;
    size_t FArenaSize = 0;
};

// The integer conversion of ReadInteger: "0x" taken as "$", then an
// optional sign and decimal digits or "$" and hexadecimal digits; anything
// else gives def.
int StrToIntDef(QString text, int def);

// A value as one line: every line break (CR, LF, CR LF, U+2028, U+2029)
// and every other control character but the tab becomes a blank. A value with a break
// in it would split into lines of its own, one of which could pass for a
// key or a section. Text without such characters comes back as it is.
QString SingleLine(QStringView value);
// True when SingleLine would change nothing.
bool IsSingleLine(QStringView value);

// Numbered lists: a section holding "Count" and the keys 1 .. Count.
// Entries and lines are written through SingleLine.
void ReadNumberedList(const TBigIniFile &ini, const QString &section, QStringList &target, const QString &def = QString());
void WriteNumberedList(TBigIniFile &ini, const QString &section, const QStringList &source);

// Line lists: name + "Count" and name + "Line" + i (i from 0) inside one section.
void ReadLineList(const TBigIniFile *ini, const QString &section, const QString &name, QStringList *target);
void WriteLineList(TBigIniFile *ini, const QString &section, const QString &name, const QStringList *source);
