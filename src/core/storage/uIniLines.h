// How the INI engine hands out the lines of a section: as views, whether
// they are lines as read (offsets into the file's bytes) or lines of a
// section that was changed.
#pragma once

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <string_view>

namespace OrlimoIni {

// A line as read: where it starts in its section's text and how long it
// is. Eight bytes instead of a view's sixteen: with millions of lines, this
// is most of what the engine holds beside the file itself.
struct TLineRef
{
    quint32 Offset;
    quint32 Length;
};

// A section's lines as views, whether they are lines as read (offsets into
// the file's bytes) or lines of a section that was changed.
class TLines
{
public:
    TLines() = default;
    TLines(const std::string_view *views, size_t count) : FViews(views), FCount(count) {}
    TLines(const char *text, const TLineRef *refs, size_t count) : FText(text), FRefs(refs), FCount(count) {}

    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    std::string_view operator[](size_t i) const
    {
        return FViews ? FViews[i] : std::string_view(FText + FRefs[i].Offset, FRefs[i].Length);
    }

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator(const TLines *lines, size_t i) : FLines(lines), FIndex(i) {}
        std::string_view operator*() const { return (*FLines)[FIndex]; }
        const_iterator &operator++()
        {
            ++FIndex;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++FIndex;
            return was;
        }
        bool operator==(const const_iterator &other) const { return FIndex == other.FIndex; }
        difference_type operator-(const const_iterator &other) const { return difference_type(FIndex - other.FIndex); }

    private:
        const TLines *FLines;
        size_t FIndex;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, FCount); }

private:
    const std::string_view *FViews = nullptr;
    const char *FText = nullptr;
    const TLineRef *FRefs = nullptr;
    size_t FCount = 0;
};

} // namespace OrlimoIni
