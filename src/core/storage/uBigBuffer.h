// A fixed-size block of memory for the engine's big arrays (the file's
// bytes, the table of lines). Large blocks ask the system for huge pages,
// which makes filling tens of megabytes of fresh memory several times cheaper.
#pragma once

#include <cstddef>

class TBigBuffer
{
public:
    TBigBuffer() = default;
    explicit TBigBuffer(size_t bytes);
    ~TBigBuffer();
    TBigBuffer(TBigBuffer &&other) noexcept;
    TBigBuffer &operator=(TBigBuffer &&other) noexcept;
    TBigBuffer(const TBigBuffer &) = delete;
    TBigBuffer &operator=(const TBigBuffer &) = delete;

    char *Data() const { return FData; }
    size_t Size() const { return FSize; }
    // Gives back memory past `used` bytes that was never needed.
    void Shrink(size_t used);

private:
    void Release();
    char *FData = nullptr;
    size_t FSize = 0;
    size_t FMapped = 0; // bytes mapped when the block came from mmap
};
