// Generator of document-like files for the benchmarks: the sections an
// Orlimo document carries, one item section per id, written as plain bytes
// with CR LF and an empty line after each section, exactly the way the INI
// engine writes a file. The same item count always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace OrlimoBench {

// A small, fast generator whose sequence is the same on every platform
// (std::uniform_*_distribution is not).
class TRandom
{
public:
    explicit TRandom(uint64_t seed) : FState(seed) {}
    uint64_t Next()
    {
        uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, n).
    uint32_t Below(uint32_t n) { return n ? uint32_t((Next() >> 32) * n >> 32) : 0; }
    // Uniform in [lo, hi].
    int Between(int lo, int hi) { return lo + int(Below(uint32_t(hi - lo + 1))); }
    bool Chance(int percent) { return Below(100) < uint32_t(percent); }

private:
    uint64_t FState;
};

constexpr uint64_t DefaultSeed = 0x4F524C494D4F2D31ull;

// Words that occur in titles: one that many items carry, one that only a
// handful carry, and one that never occurs, for the quick-search figures.
constexpr const char *CommonTitleWord = "meeting";
constexpr const char *RareTitleWord = "Zanzibar";
constexpr const char *MissingWord = "qwertyuiop";

struct TGeneratedDocument
{
    std::string Bytes;              // the whole file
    std::vector<std::string> IDs;   // item ids in "Content" order
    size_t Lines = 0;               // lines written, empty ones included
};

// effortScale multiplies the efforts each task gets (about one a task on
// average at 1, the default, which gives the same bytes as ever).
TGeneratedDocument GenerateDocument(int items, uint64_t seed = DefaultSeed, int effortScale = 1);

// Writes the document of `items` items to path; false with a reason on failure.
bool WriteGeneratedDocument(const std::string &path, int items, std::string *error = nullptr,
                            uint64_t seed = DefaultSeed, int effortScale = 1);

// A fresh id in the 38-character upper-case form, drawn from rnd.
std::string RandomID(TRandom &rnd);

} // namespace OrlimoBench
