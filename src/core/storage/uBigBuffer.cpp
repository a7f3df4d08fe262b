/*
 * Gets large blocks on Linux straight from the system with mmap and all others from malloc.
 * FMapped tells the two apart: it is zero for a malloc block, and Shrink and Release choose their
 * way by it. Moving hands over the pointer and both sizes and leaves the source empty, so a block
 * is freed once.
 */
#include "storage/uBigBuffer.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#define ORLIMO_HUGE_PAGES 1
#endif

namespace {
#ifdef ORLIMO_HUGE_PAGES
constexpr size_t HugePage = size_t(2) << 20;
constexpr size_t MapFrom = size_t(4) << 20; // smaller blocks come from malloc
#endif
} // namespace

TBigBuffer::TBigBuffer(size_t bytes)
    : FSize(bytes)
{
    if (bytes == 0)
        return;
#ifdef ORLIMO_HUGE_PAGES
    if (bytes >= MapFrom) {
        // Rounds up to whole 2 MB pages: a request for 5 MB maps 6 MB, while FSize stays 5 MB.
        const size_t mapped = (bytes + HugePage - 1) / HugePage * HugePage;
        void *p = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            madvise(p, mapped, MADV_HUGEPAGE); // a hint; without huge pages it still works
            FData = static_cast<char *>(p);
            FMapped = mapped;
            return;
        }
    }
#endif
    // Also reached when mmap fails; FMapped is then still 0, so Release uses free.
    FData = static_cast<char *>(std::malloc(bytes));
    if (!FData)
        throw std::bad_alloc();
}

TBigBuffer::~TBigBuffer()
{
    Release();
}

TBigBuffer::TBigBuffer(TBigBuffer &&other) noexcept
    : FData(std::exchange(other.FData, nullptr))
    , FSize(std::exchange(other.FSize, 0))
    , FMapped(std::exchange(other.FMapped, 0))
{
}

TBigBuffer &TBigBuffer::operator=(TBigBuffer &&other) noexcept
{
    if (this != &other) {
        Release();
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
        FMapped = std::exchange(other.FMapped, 0);
    }
    return *this;
}

void TBigBuffer::Shrink(size_t used)
{
    if (used >= FSize)
        return;
#ifdef ORLIMO_HUGE_PAGES
    if (FMapped) {
        // Only whole huge pages are given back: with 10 MB mapped and 3 MB used, 4 MB stay mapped
        // and Size() becomes 3 MB.
        const size_t keep = (used + HugePage - 1) / HugePage * HugePage;
        if (keep == 0) {
            Release();
            // Release leaves FSize alone, so it is cleared here.
            FSize = 0;
            return;
        }
        if (keep < FMapped) {
            munmap(FData + keep, FMapped - keep);
            FMapped = keep;
        }
        FSize = used;
        return;
    }
#endif
    FSize = used; // a malloc block keeps its size; it is only a few megabytes
}

void TBigBuffer::Release()
{
    if (!FData)
        return;
#ifdef ORLIMO_HUGE_PAGES
    if (FMapped) {
        munmap(FData, FMapped);
        FData = nullptr;
        FMapped = 0;
        return;
    }
#endif
    std::free(FData);
    FData = nullptr;
}
