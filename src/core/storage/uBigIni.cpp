#include "storage/uBigIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <new>
#include <cerrno>
#include <cstring>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using OrlimoIni::TSection;

namespace OrlimoIni {

namespace {

inline bool IsAscii(std::string_view s) noexcept
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

inline unsigned char AsciiLower(unsigned char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// The folded form of a non-ASCII name. Valid UTF-8 folds by Unicode simple
// case folding; invalid bytes fold only their ASCII letters, so two
// different broken names never become equal.
std::string FoldSlow(std::string_view s)
{
    QString text;
    const QByteArray bytes = QByteArray::fromRawData(s.data(), qsizetype(s.size()));
    auto toUtf16 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = toUtf16(bytes);
    if (!toUtf16.hasError()) {
        const QByteArray folded = text.toCaseFolded().toUtf8();
        return std::string(folded.constData(), size_t(folded.size()));
    }
    std::string out(s);
    for (char &c : out)
        c = char(AsciiLower(static_cast<unsigned char>(c)));
    return out;
}

inline size_t Fnv(size_t h, unsigned char c) noexcept
{
    return (h ^ c) * 1099511628211ull;
}

} // namespace

size_t TFoldHash::operator()(std::string_view s) const noexcept
{
    size_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        if (c >= 0x80) {
            h = 14695981039346656037ull;
            for (unsigned char f : FoldSlow(s))
                h = Fnv(h, f);
            return h;
        }
        h = Fnv(h, AsciiLower(c));
    }
    return h;
}

bool SameName(std::string_view a, std::string_view b) noexcept
{
    if (a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i) {
            const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
            if ((ca | cb) & 0x80)
                return FoldSlow(a) == FoldSlow(b);
            // All bytes so far were ASCII, so both names are aligned here:
            // a difference between two ASCII letters is final.
            if (AsciiLower(ca) != AsciiLower(cb))
                return false;
        }
        return true;
    }
    if (IsAscii(a) && IsAscii(b))
        return false;
    return FoldSlow(a) == FoldSlow(b);
}

bool TFoldEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return SameName(a, b);
}

// Sections this long get a key index at their first lookup; item sections
// are shorter and a scan of their lines is faster than building one.
constexpr size_t IndexThreshold = 96;

namespace {

// Does line start with key (ASCII letters compared without case) followed
// by "="? key holds only ASCII and no "=".
inline bool AsciiKeyMatches(std::string_view line, std::string_view key) noexcept
{
    if (line.size() <= key.size() || line[key.size()] != '=')
        return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (AsciiLower(static_cast<unsigned char>(line[i])) != AsciiLower(static_cast<unsigned char>(key[i])))
            return false;
    return true;
}

// True when the line's key (before its first "=") holds a non-ASCII byte.
inline bool KeyHasHighByte(std::string_view line) noexcept
{
    for (unsigned char c : line) {
        if (c == '=')
            return false;
        if (c >= 0x80)
            return true;
    }
    return false;
}

} // namespace

int TSection::FindKey(std::string_view key) const
{
    if (key.find('=') != std::string_view::npos)
        return -1;
    const TLines lines = Lines();
    if (lines.size() >= IndexThreshold) {
        // A list's "Count" heads its section: found without indexing every
        // key of a section read only for its list.
        std::string_view firstKey;
        if (LineKey(lines[0], firstKey) && SameName(firstKey, key))
            return 0;
        TAside &aside = AsideOf();
        if (!aside.KeyIndex) {
            aside.KeyIndex = std::make_unique<TKeyIndex>();
            aside.KeyIndex->reserve(lines.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                std::string_view k;
                if (LineKey(lines[i], k))
                    aside.KeyIndex->emplace(k, int(i)); // keeps the first line of a key
            }
        }
        const auto it = aside.KeyIndex->find(key);
        return it == aside.KeyIndex->end() ? -1 : it->second;
    }
    if (IsAscii(key)) {
        // A non-ASCII key can equal an ASCII one only through characters
        // that fold to ASCII (the Kelvin sign, the long s), which take more
        // bytes than their folded form: only such longer keys need the
        // full comparison.
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            if (AsciiKeyMatches(line, key))
                return int(i);
            if (line.size() > key.size() + 1 && KeyHasHighByte(line)) {
                std::string_view k;
                if (LineKey(line, k) && SameName(k, key))
                    return int(i);
            }
        }
        return -1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view k;
        if (LineKey(lines[i], k) && SameName(k, key))
            return int(i);
    }
    return -1;
}

} // namespace OrlimoIni

// ---------------------------------------------------------------- TSectionList

TSectionList::TSectionList() = default;

TSectionList::~TSectionList()
{
    FreePool();
}

TSection *TSectionList::NewSection()
{
    const size_t blockSections = FPool.empty() ? 0 : FPool.back().Size() / sizeof(TSection);
    if (FPool.empty() || FPoolUsed == blockSections) {
        // Blocks double from 64 sections up to 64K (a few megabytes).
        const size_t next = std::min<size_t>(blockSections ? blockSections * 2 : 64, 65536);
        FPool.emplace_back(next * sizeof(TSection));
        FPoolUsed = 0;
    }
    auto *at = reinterpret_cast<TSection *>(FPool.back().Data()) + FPoolUsed++;
    return new (at) TSection();
}

void TSectionList::FreePool()
{
    // Erased sections were destroyed when they were erased.
    for (TSection *s : FOrder)
        if (s)
            s->~TSection();
    FOrder.clear();
    FPool.clear();
    FPoolUsed = 0;
}

TSection *TSectionList::Tomb()
{
    static TSection tomb;
    return &tomb;
}

int TSectionList::Count() const
{
    return int(FOrder.size() - size_t(FDead));
}

void TSectionList::Rehash(size_t capacity)
{
    size_t cap = 16;
    while (cap < capacity)
        cap *= 2;
    TBigBuffer table(cap * sizeof(TSlot));
    std::memset(table.Data(), 0, cap * sizeof(TSlot));
    TSlot *dest = reinterpret_cast<TSlot *>(table.Data());
    const size_t mask = cap - 1;
    for (size_t i = 0; FMask && i <= FMask; ++i) {
        const TSlot &old = Slots()[i];
        if (!old.Section || old.Section == Tomb())
            continue;
        size_t j = old.Hash & mask;
        while (dest[j].Section)
            j = (j + 1) & mask;
        dest[j] = old;
    }
    FTable = std::move(table);
    FMask = mask;
    FUsed = size_t(Count());
}

void TSectionList::Reserve(size_t sections)
{
    if ((sections + 1) * 2 > FMask + 1)
        Rehash((sections + 1) * 2);
    FOrder.reserve(sections);
}

TSection *TSectionList::Find(std::string_view name) const
{
    if (!FMask)
        return nullptr;
    const quint32 hash = quint32(OrlimoIni::TFoldHash()(name));
    for (size_t i = hash & FMask;; i = (i + 1) & FMask) {
        const TSlot &slot = Slots()[i];
        if (!slot.Section)
            return nullptr;
        if (slot.Hash != hash)
            continue;
        // Fetch the section, and the first lines that follow the name in
        // the file, while the name is compared.
        __builtin_prefetch(slot.Section);
        __builtin_prefetch(reinterpret_cast<const char *>(slot.Section) + 64);
        __builtin_prefetch(slot.Name + 64);
        if (slot.Section != Tomb() && OrlimoIni::SameName(std::string_view(slot.Name, slot.NameSize), name))
            return slot.Section;
    }
}

std::pair<TSection *, bool> TSectionList::TryAdd(std::string_view name, void *place)
{
    if ((FUsed + 1) * 4 > (FMask + 1) * 3)
        Rehash((size_t(Count()) + 1) * 2);
    const quint32 hash = quint32(OrlimoIni::TFoldHash()(name));
    TSlot *free = nullptr;
    size_t i = hash & FMask;
    for (;; i = (i + 1) & FMask) {
        TSlot &slot = Slots()[i];
        if (!slot.Section)
            break;
        if (slot.Section == Tomb()) {
            if (!free)
                free = &slot;
        } else if (slot.Hash == hash && OrlimoIni::SameName(std::string_view(slot.Name, slot.NameSize), name)) {
            return {slot.Section, false};
        }
    }
    if (!free) {
        free = &Slots()[i];
        ++FUsed;
    }
    TSection *s = place ? new (place) TSection() : NewSection();
    s->Name = name;
    s->Pos = quint32(FOrder.size());
    FOrder.push_back(s);
    *free = TSlot{s, name.data(), hash, quint32(name.size())};
    return {s, true};
}

TSection *TSectionList::Add(std::string_view name)
{
    return TryAdd(name).first;
}

void TSectionList::Erase(TSection *section)
{
    const quint32 hash = quint32(OrlimoIni::TFoldHash()(section->Name));
    for (size_t i = hash & FMask;; i = (i + 1) & FMask) {
        TSlot &slot = Slots()[i];
        if (!slot.Section)
            break;
        if (slot.Section == section) {
            slot.Section = Tomb();
            break;
        }
    }
    FOrder[size_t(section->Pos)] = nullptr;
    section->~TSection(); // its memory stays with its block until Clear
    ++FDead;
    if (FDead > 64 && size_t(FDead) * 2 > FOrder.size())
        Compact();
}

void TSectionList::Compact()
{
    size_t w = 0;
    for (size_t r = 0; r < FOrder.size(); ++r) {
        if (!FOrder[r])
            continue;
        FOrder[r]->Pos = quint32(w);
        FOrder[w++] = FOrder[r];
    }
    FOrder.resize(w);
    FDead = 0;
}

void TSectionList::Clear()
{
    FreePool();
    FTable = TBigBuffer();
    FMask = 0;
    FUsed = 0;
    FDead = 0;
    LastFoundIndex = 0;
}

int TSectionList::IndexOf(const QString &name) const
{
    if (Count() == 0)
        return -1;
    const QByteArray n = name.toUtf8();
    const TSection *s = Find(std::string_view(n.constData(), size_t(n.size())));
    if (!s)
        return -1;
    int index = 0;
    for (const TSection *slot : FOrder) {
        if (slot == s)
            break;
        if (slot)
            ++index;
    }
    const_cast<TSectionList *>(this)->LastFoundIndex = index;
    return index;
}

QStringList TSectionList::Names() const
{
    QStringList names;
    names.reserve(Count());
    ForEach([&](const TSection &s) { names << QString::fromUtf8(s.Name.data(), qsizetype(s.Name.size())); });
    return names;
}

// ---------------------------------------------------------------- TBigIniFile

namespace {

inline std::string_view View(const QByteArray &b)
{
    return std::string_view(b.constData(), size_t(b.size()));
}

inline QString ToQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The UTF-8 form of a section or key name; short ASCII names (nearly all)
// are converted on the stack.
class TUtf8
{
public:
    explicit TUtf8(const QString &text)
    {
        const qsizetype n = text.size();
        if (n <= qsizetype(sizeof FBuffer)) {
            const char16_t *src = reinterpret_cast<const char16_t *>(text.utf16());
            qsizetype i = 0;
            for (; i < n && src[i] < 0x80; ++i)
                FBuffer[i] = char(src[i]);
            if (i == n) {
                FView = std::string_view(FBuffer, size_t(n));
                return;
            }
        }
        FHeap = text.toUtf8();
        FView = std::string_view(FHeap.constData(), size_t(FHeap.size()));
    }
    std::string_view View() const { return FView; }

private:
    char FBuffer[120];
    QByteArray FHeap;
    std::string_view FView;
};

QString SystemReason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

TBigIniFile::TBigIniFile(const QString &fileName)
{
    SetFileName(fileName);
}

TBigIniFile::~TBigIniFile()
{
    try {
        UpdateFile();
    } catch (const EInOutError &e) {
        qWarning("Orlimo: unsaved changes lost: %s", e.what());
    }
    Clear(); // the sections live in the buffers: they go first
}

void TBigIniFile::Clear()
{
    FLastSection = nullptr;
    FSections.Clear();
    FArena.clear();
    FArenaUsed = FArenaSize = 0;
    FBuffers.clear();
    FNulByte = FTextBeforeFirstSection = false;
}

void TBigIniFile::SetFileName(const QString &fileName)
{
    UpdateFile();
    Clear();
    FFileName = fileName;
    if (!fileName.isEmpty()) {
        try {
            LoadFile(fileName);
        } catch (const std::bad_alloc &) {
            Clear();
            throw EOutOfMemory(fileName);
        }
    }
    FModified = false;
}

void TBigIniFile::LoadFile(const QString &fileName)
{
    FLastSection = nullptr;
    if (fileName == FFileName)
        FReadIdentity = TFileIdentity();
    const QFileInfo info(fileName);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isDir())
        throw EInOutError(fileName, SystemReason(EISDIR));
    // A pipe never ends and a device may never stop giving bytes: only
    // regular files are read.
    if (info.exists() && !info.isFile())
        throw EInOutError(fileName, QCoreApplication::translate("TBigIniFile", "not a regular file"));
    TBigBuffer data;
    size_t got = 0;
    ReadWhole(fileName, data, got);
    data.Shrink(got);
    // Lines stay views into these bytes; a second LoadFile adds its sections.
    FBuffers.push_back(std::move(data));
    Parse(FBuffers.back().Data(), got);
}

namespace {

// Pauses between reads of a file that was caught being written; about two
// seconds in all.
constexpr int InFlightPausesMs[] = {10, 25, 50, 100, 200, 400, 600, 800};
// How long a file that ends inside a line must stay the same to be taken
// as one that was made that way rather than one still being written.
constexpr qint64 SettledFileMs = 150;

} // namespace

void TBigIniFile::ReadWhole(const QString &fileName, TBigBuffer &data, size_t &got)
{
    TFileIdentity previous;
    size_t previousGot = 0;
    bool previousConsistent = false;
    QElapsedTimer unchanged; // since the file was last seen to change
    unchanged.start();
    for (int attempt = 0;; ++attempt) {
        const int fd = OpenForReading(fileName);
        if (fd < 0) {
            const int err = errno;
            if (err == ENOENT) {
                data = TBigBuffer();
                got = 0;
                return; // vanished between the check and the open
            }
            throw EInOutError(fileName, SystemReason(err));
        }
        // The size as the server has it: a share's client that cached an
        // older, shorter size would otherwise serve the file cut there.
        TFileIdentity read = IdentityOfOpenFile(fd);
        if (!read.Exists) {
            struct stat st;
            if (::fstat(fd, &st) == 0) {
                read.Exists = true;
                read.Size = qint64(st.st_size);
            }
        }
        if (read.Size > MaxFileBytes) {
            ::close(fd);
            throw EInOutError(fileName, QCoreApplication::translate("TBigIniFile", "the file holds %1 MB; a document "
                                                                                   "may hold at most %2 MB")
                                            .arg(read.Size >> 20)
                                            .arg(MaxFileBytes >> 20));
        }
        const size_t capacity = size_t(std::max<qint64>(read.Size, 0));
        data = TBigBuffer();
        data = TBigBuffer(capacity);
        got = 0;
        int readError = 0;
        while (got < capacity) {
            const ssize_t n = ::read(fd, data.Data() + got, capacity - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readError = errno;
                break;
            }
            if (n == 0)
                break; // the file shrank while we read it
            got += size_t(n);
        }
        // More bytes than the size said: it grew while we read it.
        char more = 0;
        ssize_t extra;
        do
            extra = readError == 0 ? ::read(fd, &more, 1) : 0;
        while (extra < 0 && errno == EINTR);
        ::close(fd);
        if (readError != 0)
            throw EInOutError(fileName, SystemReason(readError));

        // Whole only when the file as a fresh open finds it is the one read
        // and as long as what was read. Every line this program writes ends
        // with a line break, so a read that stops inside a line met a file
        // still being written (or a client's cut copy): read again, and
        // never write back from it. A file that keeps ending inside a line,
        // unchanged for a while, is simply made that way (by hand).
        const TFileIdentity fresh = FreshIdentity(fileName);
        const bool consistent = extra == 0 && fresh.Exists && fresh.SameAs(read) && read.Size == qint64(got);
        const bool endsLine = got == 0 || data.Data()[got - 1] == '\n';
        if (!(previousConsistent && consistent && previous.SameAs(read) && previousGot == got))
            unchanged.restart();
        if (consistent && (endsLine || (attempt > 0 && unchanged.elapsed() >= SettledFileMs))) {
            if (fileName == FFileName)
                FReadIdentity = read;
            return;
        }
        if (attempt >= int(std::size(InFlightPausesMs)))
            throw EInOutError(fileName, QCoreApplication::translate("TBigIniFile", "the file is being written by "
                                                                                   "another program (or the share "
                                                                                   "gives only part of it); try "
                                                                                   "again in a moment"));
        previous = read;
        previousGot = got;
        previousConsistent = consistent;
        PauseMs(InFlightPausesMs[attempt]);
    }
}

std::string_view TBigIniFile::Transform(std::string_view line)
{
    // Only used when a reading switch is on; nothing in Orlimo turns one on.
    std::string out(line);
    if (StripBlanksAroundEquals) {
        const size_t eq = out.find('=');
        if (eq != std::string::npos) {
            size_t b = eq;
            while (b > 0 && (out[b - 1] == ' ' || out[b - 1] == '\t'))
                --b;
            size_t a = eq + 1;
            while (a < out.size() && (out[a] == ' ' || out[a] == '\t'))
                ++a;
            out = out.substr(0, b) + "=" + out.substr(a);
        }
    }
    if (StripValueQuotes) {
        const size_t eq = out.find('=');
        if (eq != std::string::npos) {
            const std::string value = out.substr(eq + 1);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                out = out.substr(0, eq + 1) + value.substr(1, value.size() - 2);
        }
    }
    if (StripTrailingBlanks)
        while (!out.empty() && static_cast<unsigned char>(out.back()) <= 32)
            out.pop_back();
    return Store(out);
}

// The counts below add up bit counts per 16 bytes: where the processor has
// a population-count instruction, a copy built for it is chosen when the
// program starts; other processors run the plain copy.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ORLIMO_POPCNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define ORLIMO_POPCNT_CLONES
#endif

namespace {

// The first CR or LF at or after p, or end.
inline const char *FindLineEnd(const char *p, const char *end)
{
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        if (mask)
            return p + __builtin_ctz(unsigned(mask));
        p += 16;
    }
#endif
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return p;
}

ORLIMO_POPCNT_CLONES
size_t CountByte(const char *p, const char *end, char byte)
{
    size_t n = 0;
#ifdef __SSE2__
    const __m128i b = _mm_set1_epi8(byte);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        n += size_t(__builtin_popcount(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, b)))));
        p += 16;
    }
#endif
    for (; p < end; ++p)
        n += (*p == byte);
    return n;
}

// How many CR and LF bytes there are: every line but the last ends in one.
ORLIMO_POPCNT_CLONES
size_t CountLineEnds(const char *p, const char *end)
{
    size_t n = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        n += size_t(__builtin_popcount(
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr))))));
        p += 16;
    }
#endif
    for (; p < end; ++p)
        n += (*p == '\n' || *p == '\r');
    return n;
}

} // namespace

void TBigIniFile::Parse(const char *data, size_t size)
{
    const char *p = data;
    const char *end = p + size;
    if (size >= 3 && static_cast<unsigned char>(p[0]) == 0xEF && static_cast<unsigned char>(p[1]) == 0xBB
        && static_cast<unsigned char>(p[2]) == 0xBF)
        p += 3; // a UTF-8 byte-order mark is not part of the first line
    if (p == end)
        return;
    if (std::memchr(p, 0, size_t(end - p)))
        FNulByte = true;
    const bool switches = SkipCommentLines || StripBlanksAroundEquals || StripValueQuotes || StripTrailingBlanks
                          || SkipLinesWithoutEquals;

    // One block holds every section read, each followed by its lines, in
    // file order. Every line but the last ends in CR or LF, and every
    // header holds a "[": that bounds the block's size.
    const size_t maxLines = CountLineEnds(p, end) + 1;
    const size_t maxSections = std::min(CountByte(p, end, '['), maxLines);
    TBigBuffer block(maxLines * sizeof(OrlimoIni::TLineRef) + maxSections * (sizeof(TSection) + alignof(TSection)));
    char *cursor = block.Data();
    TSection *current = nullptr;
    size_t count = 0; // lines of the current section
    auto finish = [&]() {
        if (current)
            current->BaseCount = count;
    };
    FSections.Reserve(size_t(FSections.Count()) + std::min(maxSections, size / 64 + 16));

    bool duplicates = false;
    bool header = false;
    while (p < end) {
        // A line ends at CR LF, LF or CR.
        const char *stop = FindLineEnd(p, end);
        std::string_view line(p, size_t(stop - p));
        p = stop;
        if (p < end)
            p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;

        if (line.size() == 1 && line[0] == '\x1A')
            continue;
        if (line.empty())
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            header = true;
            finish();
            auto *place = reinterpret_cast<char *>(
                (reinterpret_cast<uintptr_t>(cursor) + alignof(TSection) - 1) & ~uintptr_t(alignof(TSection) - 1));
            const auto [section, added] = FSections.TryAdd(line.substr(1, line.size() - 2), place);
            if (added) {
                current = section;
                cursor = place + sizeof(TSection);
                current->Text = line.data();
                current->Base = reinterpret_cast<const OrlimoIni::TLineRef *>(cursor);
                count = 0;
            } else {
                // A later copy of a section already read: its lines are dropped.
                duplicates = true;
                current = nullptr;
            }
            continue;
        }
        if (!current) {
            if (!header)
                FTextBeforeFirstSection = true;
            continue;
        }
        if (switches) {
            // Changed lines are not in the file's bytes: the section keeps
            // them as lines of its own.
            if (SkipCommentLines && line.front() == ';')
                continue;
            line = Transform(line);
            if (SkipLinesWithoutEquals && line.find('=') == std::string_view::npos)
                continue;
            current->EditLines().push_back(line);
            continue;
        }
        // A section's text is far below 4 GB, so offsets from its header fit.
        new (cursor) OrlimoIni::TLineRef{quint32(line.data() - current->Text), quint32(line.size())};
        cursor += sizeof(OrlimoIni::TLineRef);
        ++count;
    }
    finish();
    const size_t used = size_t(cursor - block.Data());
    block.Shrink(used);
    if (used)
        FBuffers.push_back(std::move(block));
    if (duplicates)
        FModified = true; // the constructor clears it again: duplicates alone never rewrite a file
}

std::string_view TBigIniFile::Store(std::string_view bytes)
{
    constexpr size_t BlockSize = 256 * 1024;
    if (bytes.size() > BlockSize / 4) {
        auto block = std::make_unique<char[]>(bytes.size() ? bytes.size() : 1);
        std::memcpy(block.get(), bytes.data(), bytes.size());
        std::string_view v(block.get(), bytes.size());
        // Keep the current block last so that small strings keep filling it.
        FArena.insert(FArena.empty() ? FArena.end() : FArena.end() - 1, std::move(block));
        return v;
    }
    if (FArenaUsed + bytes.size() > FArenaSize) {
        FArena.push_back(std::make_unique<char[]>(BlockSize));
        FArenaUsed = 0;
        FArenaSize = BlockSize;
    }
    char *dst = FArena.back().get() + FArenaUsed;
    std::memcpy(dst, bytes.data(), bytes.size());
    FArenaUsed += bytes.size();
    return std::string_view(dst, bytes.size());
}

std::string_view TBigIniFile::StoreLine(std::string_view key, std::string_view value)
{
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append(1, '=').append(value);
    return Store(line);
}

TSection *TBigIniFile::FindSection(std::string_view name, bool create)
{
    if (FLastSection && OrlimoIni::SameName(FLastSection->Name, name))
        return FLastSection;
    TSection *s = FSections.Find(name);
    if (!s && create)
        s = FSections.Add(Store(name));
    if (s)
        FLastSection = s;
    return s;
}

int TBigIniFile::FindKeyLine(std::string_view section, std::string_view key, bool create, TSection *&sec)
{
    sec = FindSection(section, create);
    if (!sec)
        return -1;
    return sec->FindKey(key);
}

void TBigIniFile::WriteLine(TSection *sec, int index, std::string_view key, std::string_view value)
{
    if (index < 0) {
        const std::string_view line = StoreLine(key, value);
        auto &lines = sec->EditLines();
        lines.push_back(line);
        if (auto *index = sec->KeyIndex()) {
            std::string_view k;
            if (OrlimoIni::LineKey(line, k))
                index->emplace(k, int(lines.size() - 1));
        }
        FModified = true;
        return;
    }
    const std::string_view old = sec->Lines()[size_t(index)];
    if (old.size() == key.size() + 1 + value.size() && old.compare(0, key.size(), key) == 0
        && old[key.size()] == '=' && old.compare(key.size() + 1, value.size(), value) == 0)
        return; // the identical line: no change
    const std::string_view line = StoreLine(key, value);
    sec->EditLines()[size_t(index)] = line;
    if (sec->KeyIndex()) {
        // The key's spelling may have changed; the index keys point at line text.
        sec->DropIndex();
    }
    FModified = true;
}

bool TBigIniFile::FindValue(const QString &section, const QString &key, std::string_view &value) const
{
    const TUtf8 s(section), k(key);
    TSection *sec = const_cast<TBigIniFile *>(this)->FindSection(s.View(), false);
    if (!sec)
        return false;
    const int i = sec->FindKey(k.View());
    if (i < 0)
        return false;
    const std::string_view line = sec->Lines()[size_t(i)];
    value = line.substr(line.find('=') + 1);
    return true;
}

QString TBigIniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    std::string_view value;
    return FindValue(section, key, value) ? ToQString(value) : def;
}

bool TBigIniFile::ReadBytes(const QString &section, const QString &key, QByteArray &value) const
{
    std::string_view v;
    if (!FindValue(section, key, v))
        return false;
    value = QByteArray(v.data(), qsizetype(v.size()));
    return true;
}

void TBigIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    if (key.isEmpty()) {
        if (section.isEmpty() && value.isEmpty())
            UpdateFile();
        else
            EraseSection(section);
        return;
    }
    const TUtf8 s(section), k(key);
    // Every value is one line, whoever writes it: a line break or a NUL in
    // a value would start a key or section of its own, or make the file
    // read as binary.
    const QByteArray v = IsSingleLine(value) ? value.toUtf8() : SingleLine(value).toUtf8();
    TSection *sec = nullptr;
    const int index = FindKeyLine(s.View(), k.View(), true, sec);
    WriteLine(sec, index, k.View(), View(v));
}

int StrToIntDef(QString text, int def)
{
    if (text.size() >= 2 && text[0] == QLatin1Char('0') && (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        text = QLatin1Char('$') + text.mid(2);
    if (text.isEmpty())
        return def;
    // The standard signed 32-bit conversion: optional sign and decimal
    // digits, or "$" and hexadecimal digits (a value up to $FFFFFFFF wraps).
    bool ok = false;
    if (text.startsWith(QLatin1Char('$')) || text.startsWith(QLatin1String("-$"))
        || text.startsWith(QLatin1String("+$"))) {
        const bool negative = text.startsWith(QLatin1Char('-'));
        const QString digits = text.mid(text.indexOf(QLatin1Char('$')) + 1);
        if (digits.isEmpty() || digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+')))
            return def;
        const qulonglong v = digits.toULongLong(&ok, 16);
        if (!ok || v > 0xFFFFFFFFull)
            return def;
        const qint32 r = qint32(quint32(v));
        return negative ? qint32(0u - quint32(r)) : r;
    }
    if (text.trimmed() != text)
        return def;
    const qlonglong v = text.toLongLong(&ok, 10);
    if (!ok || v < qlonglong(INT32_MIN) || v > qlonglong(INT32_MAX))
        return def;
    return int(v);
}

int TBigIniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    return StrToIntDef(ReadString(section, key, QString()), def);
}

void TBigIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool TBigIniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TBigIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

TColor TBigIniFile::ReadColor(const QString &section, const QString &key, TColor def) const
{
    return StringToColor(ReadString(section, key, ColorToString(def)));
}

void TBigIniFile::WriteColor(const QString &section, const QString &key, TColor value)
{
    WriteString(section, key, ColorToString(value));
}

void TBigIniFile::ReadSection(const QString &section, QStringList &target) const
{
    const TUtf8 s(section);
    const TSection *sec = FSections.Find(s.View());
    if (!sec)
        return;
    for (const std::string_view line : sec->Lines()) {
        std::string_view k;
        target << (OrlimoIni::LineKey(line, k) ? ToQString(k) : QString());
    }
}

void TBigIniFile::ReadSections(QStringList &target) const
{
    target = FSections.Names();
}

void TBigIniFile::ReadSectionValues(const QString &section, QStringList &target) const
{
    const TUtf8 s(section);
    const TSection *sec = FSections.Find(s.View());
    if (!sec)
        return;
    for (const std::string_view line : sec->Lines())
        target << ToQString(line);
}

bool TBigIniFile::SectionExists(const QString &section) const
{
    const TUtf8 s(section);
    return FSections.Find(s.View()) != nullptr;
}

std::vector<std::string_view> TBigIniFile::SectionLines(const QString &section) const
{
    const TUtf8 s(section);
    const TSection *sec = FSections.Find(s.View());
    if (!sec)
        return {};
    const OrlimoIni::TLines lines = sec->Lines();
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

bool TBigIniFile::FindSectionLines(const QString &section, OrlimoIni::TLines &lines) const
{
    const TUtf8 s(section);
    const TSection *sec = const_cast<TBigIniFile *>(this)->FindSection(s.View(), false);
    if (!sec)
        return false;
    lines = sec->Lines();
    return true;
}

void TBigIniFile::EraseSection(const QString &section)
{
    const TUtf8 s(section);
    TSection *sec = FSections.Find(s.View());
    if (!sec)
        return;
    if (FLastSection == sec)
        FLastSection = nullptr;
    FSections.Erase(sec);
    FSections.LastFoundIndex = 0;
    FModified = true;
}

void TBigIniFile::DeleteKey(const QString &section, const QString &key)
{
    const TUtf8 s(section), k(key);
    TSection *sec = nullptr;
    const int index = FindKeyLine(s.View(), k.View(), true, sec);
    if (index < 0)
        return;
    auto &lines = sec->EditLines();
    lines.erase(lines.begin() + index);
    sec->DropIndex();
    FModified = true;
}

void TBigIniFile::ReadAll(QStringList &target) const
{
    FSections.ForEach([&](const TSection &s) {
        if (s.Lines().empty())
            return;
        target << QLatin1Char('[') + ToQString(s.Name) + QLatin1Char(']');
        for (const std::string_view line : s.Lines())
            target << ToQString(line);
        target << QString();
    });
}

void TBigIniFile::UpdateFile()
{
    if (!FModified)
        return;
    if (FFileName.isEmpty()) {
        FModified = false;
        return;
    }
    // Always through a new file and a rename: a file written in place is
    // left cut short by a crash or a full disk, and others read it half
    // written. A folder that takes no new file is reported, never written.
    const QFileInfo info(FFileName);
    if (info.isDir())
        throw EInOutError(FFileName, SystemReason(EISDIR));
    if (info.isFile() && !CanWrite(FFileName))
        throw EInOutError(FFileName, QCoreApplication::translate("TBigIniFile", "the file is read-only"));
    TSafeFileWrite out(FFileName);
    // Right before the new file takes the old one's place (and after the
    // check that the lock is still this program's): the file is still the
    // one that was read, or the change would be written over whatever
    // replaced it.
    out.BeforeRename = [this] {
        if (!FreshIdentity(FFileName).SameAs(FReadIdentity))
            throw EFileChanged(FFileName);
    };

    const size_t bufferSize = IoBufferSize > 0 ? size_t(IoBufferSize) : size_t(65536);
    std::string buffer;
    buffer.reserve(bufferSize + 1024);
    auto flush = [&]() {
        if (!buffer.empty())
            out.Write(buffer.data(), buffer.size());
        buffer.clear();
    };
    auto put = [&](std::string_view bytes) {
        if (buffer.size() + bytes.size() > bufferSize) {
            flush();
            if (bytes.size() > bufferSize) {
                out.Write(bytes.data(), bytes.size());
                return;
            }
        }
        buffer.append(bytes);
    };
    FSections.ForEach([&](const TSection &s) {
        if (s.Lines().empty())
            return;
        put("[");
        put(s.Name);
        put("]\r\n");
        for (const std::string_view line : s.Lines()) {
            put(line);
            put("\r\n");
        }
        put("\r\n");
    });
    flush();
    try {
        FReadIdentity = out.Commit();
    } catch (const EFileChanged &) {
        // What this engine holds is older than the file: it is never
        // written, also not when the engine is dropped.
        FModified = false;
        throw;
    }
    FModified = false;
}

// ------------------------------------------------------------ indexed keys

qint64 OrlimoIni::IndexedKey(std::string_view key, std::string_view prefix)
{
    if (key.size() <= prefix.size() || key.size() - prefix.size() > 10)
        return -1;
    const std::string_view digits = key.substr(prefix.size());
    if (digits[0] == '0' && digits.size() > 1)
        return -1;
    qint64 v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    if (!OrlimoIni::SameName(key.substr(0, prefix.size()), prefix))
        return -1;
    return v;
}

namespace {

// For each i in [0, count): the line holding key prefix + (first + i), the
// first such line when there are several, or -1.
std::vector<int> IndexedLines(const OrlimoIni::TLines &lines, std::string_view prefix, int first, int count)
{
    std::vector<int> lineOf(size_t(std::max(count, 0)), -1);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view k;
        if (!OrlimoIni::LineKey(lines[i], k))
            continue;
        const qint64 idx = OrlimoIni::IndexedKey(k, prefix) - first;
        if (idx >= 0 && idx < count && lineOf[size_t(idx)] < 0)
            lineOf[size_t(idx)] = int(i);
    }
    return lineOf;
}

} // namespace

QStringList TBigIniFile::ReadIndexedKeys(const QString &section, const QString &prefix, int first, int count,
                                         const QString &def) const
{
    QStringList out;
    if (count <= 0)
        return out;
    const TUtf8 s(section), p(prefix);
    const TSection *sec = const_cast<TBigIniFile *>(this)->FindSection(s.View(), false);
    const OrlimoIni::TLines secLines = sec ? sec->Lines() : OrlimoIni::TLines();
    const size_t lines = secLines.size();
    // Every entry takes a line of its own, so a list holds no more entries
    // than its section has lines: a damaged count cannot make the reader
    // build millions of defaults.
    count = int(std::min<qint64>(count, qint64(lines)));
    const std::vector<int> lineOf = IndexedLines(secLines, p.View(), first, count);
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (lineOf[size_t(i)] < 0) {
            out << def;
            continue;
        }
        const std::string_view line = secLines[size_t(lineOf[size_t(i)])];
        const size_t eq = line.find('=');
        out << ToQString(line.substr(eq + 1));
    }
    return out;
}

void TBigIniFile::WriteIndexedKeys(const QString &section, const QString &prefix, int first, const QStringList &values)
{
    if (values.isEmpty())
        return;
    const TUtf8 s(section), p(prefix);
    TSection *sec = FindSection(s.View(), true);
    const int count = int(values.size());
    const std::vector<int> lineOf = IndexedLines(sec->Lines(), p.View(), first, count);
    const QByteArray prefixBytes(p.View().data(), qsizetype(p.View().size()));
    for (int i = 0; i < count; ++i) {
        const QByteArray key = prefixBytes + QByteArray::number(qint64(first) + i);
        const QByteArray value = IsSingleLine(values[i]) ? values[i].toUtf8() : SingleLine(values[i]).toUtf8();
        WriteLine(sec, lineOf[size_t(i)], View(key), View(value));
    }
}

void TBigIniFile::DeleteIndexedKeys(const QString &section, const QString &prefix, int first, int last)
{
    const TUtf8 s(section), p(prefix);
    // DeleteKey creates a missing section (it stays unwritten while empty).
    TSection *sec = FindSection(s.View(), true);
    if (last < first)
        return;
    std::unordered_set<qint64> seen;
    std::vector<std::string_view> kept;
    kept.reserve(sec->Lines().size());
    bool removed = false;
    for (const std::string_view line : sec->Lines()) {
        std::string_view k;
        if (OrlimoIni::LineKey(line, k)) {
            const qint64 idx = OrlimoIni::IndexedKey(k, p.View());
            if (idx >= first && idx <= last && seen.insert(idx).second) {
                removed = true;
                continue;
            }
        }
        kept.push_back(line);
    }
    if (removed) {
        sec->EditLines() = std::move(kept);
        sec->DropIndex();
        FModified = true;
    }
}

// ------------------------------------------------------------ list helpers

void ReadNumberedList(const TBigIniFile &ini, const QString &section, QStringList &target, const QString &def)
{
    const int count = ini.ReadInteger(section, QStringLiteral("Count"), 0);
    if (count <= 0)
        return;
    target << ini.ReadIndexedKeys(section, QString(), 1, count, def);
}

namespace {

// True when the section holds exactly "Count=N" and then "1=" .. "N=" with
// the list's values, in that order: nothing to write.
bool HoldsNumberedList(const TBigIniFile &ini, const QString &section, const QStringList &list)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(section, lines) || lines.size() != size_t(list.size()) + 1)
        return false;
    const QByteArray count = "Count=" + QByteArray::number(list.size());
    if (lines[0] != std::string_view(count.constData(), size_t(count.size())))
        return false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const std::string_view line = lines[size_t(i) + 1];
        std::string_view key;
        if (!OrlimoIni::LineKey(line, key) || OrlimoIni::IndexedKey(key, std::string_view()) != i + 1)
            return false;
        const std::string_view value = line.substr(key.size() + 1);
        if (ToQString(value) != list[i])
            return false;
    }
    return true;
}

} // namespace

namespace {

// A tab is kept: it breaks no line, and the memos allow tabs.
inline bool BreaksLine(char16_t c)
{
    return (c < 0x20 && c != u'\t') || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// The entries as single lines; the list itself when none needs a change.
QStringList SingleLines(const QStringList &source)
{
    QStringList out = source;
    for (qsizetype i = 0; i < source.size(); ++i)
        if (!IsSingleLine(source[i]))
            out[i] = SingleLine(source[i]);
    return out;
}

} // namespace

bool IsSingleLine(QStringView value)
{
    for (const QChar c : value)
        if (BreaksLine(c.unicode()))
            return false;
    return true;
}

QString SingleLine(QStringView value)
{
    if (IsSingleLine(value))
        return value.toString();
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (!BreaksLine(c)) {
            out += QChar(c);
            continue;
        }
        out += QLatin1Char(' ');
        if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
            ++i; // CR LF is one break
    }
    return out;
}

void WriteNumberedList(TBigIniFile &ini, const QString &section, const QStringList &sourceGiven)
{
    const QStringList source = SingleLines(sourceGiven);
    // A save writes "Content" each time; most often it holds that list already.
    if (HoldsNumberedList(ini, section, source))
        return;
    const std::vector<std::string_view> before = ini.SectionLines(section);
    const int oldCount = ini.ReadInteger(section, QStringLiteral("Count"), 0);
    ini.WriteInteger(section, QStringLiteral("Count"), int(source.size()));
    const bool wasModified = ini.Modified();
    if (oldCount >= 1)
        ini.DeleteIndexedKeys(section, QString(), 1, oldCount);
    ini.WriteIndexedKeys(section, QString(), 1, source);
    if (!wasModified) {
        const std::vector<std::string_view> after = ini.SectionLines(section);
        ini.SetModified(after != before);
    }
}

void ReadLineList(const TBigIniFile *ini, const QString &section, const QString &name, QStringList *target)
{
    if (!ini || !target || section.isEmpty() || name.isEmpty())
        return;
    target->clear();
    const int n = ini->ReadInteger(section, name + QStringLiteral("Count"), -1);
    if (n <= 0)
        return;
    *target = ini->ReadIndexedKeys(section, name + QStringLiteral("Line"), 0, n, QString());
}

void WriteLineList(TBigIniFile *ini, const QString &section, const QString &name, const QStringList *source)
{
    if (!ini || !source || section.isEmpty() || name.isEmpty())
        return;
    ini->WriteInteger(section, name + QStringLiteral("Count"), int(source->size()));
    ini->WriteIndexedKeys(section, name + QStringLiteral("Line"), 0, SingleLines(*source));
}
