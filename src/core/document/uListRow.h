// One row of the editor's lists: the picture of one item.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>

// Cells of a row, by position.
enum TRowCell : int {
    rcTitle = 0,
    rcPriority = 1,
    rcSubject = 2,
    rcAuthor = 3,
    rcSummary = 4,
    rcTags = 5,
    rcContent = 6,
    rcFolder = 7,
    rcID = 8,
    rcForeColor = 9,
    rcBackColor = 10,
    rcCellCount = 11
};

// Picture numbers by kind and the "no flag" state.
constexpr int picNote = 4;
constexpr int picTask = 5;
constexpr int picList = 6;
constexpr int picProject = 12;
constexpr int picJournal = 13;
constexpr int picIdea = 14;
constexpr int stateNoFlag = 22;

// The start of an item's body a row keeps: its cell shows one line of at
// most 1,000 characters and its tooltip 600. Held as UTF-8, cut at a
// character's start, so 3,000 bytes always hold the first 1,000 characters.
constexpr qsizetype RowBodyBytes = 3000;

// The first bytes of a UTF-8 text that a row keeps: at most max, never
// ending inside a character.
inline qsizetype RowBodyLength(const char *utf8, qsizetype size, qsizetype max = RowBodyBytes)
{
    if (size <= max)
        return size;
    qsizetype n = max;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

struct TListRow
{
    QString Caption;     // kind as shown: "Note", "Task", ...
    int ImageIndex = -1; // picture by kind
    int StateIndex = stateNoFlag; // flag 0..21; 22 or -1 show none
    bool Checked = false; // "Complete"
    int EntryMonth = 0;   // a journal entry's month (year * 100 + month); 0: none
    // Cells[rcContent] stays empty: the body is Body (see Content()).
    std::array<QString, rcCellCount> Cells;
    QByteArray Body; // the start of the body, UTF-8 (RowBodyBytes)

    const QString &ID() const { return Cells[rcID]; }
    QString Content() const { return QString::fromUtf8(Body); }
    void SetContent(QStringView text)
    {
        const QByteArray utf8 = text.toUtf8();
        Body = utf8.left(RowBodyLength(utf8.constData(), utf8.size()));
    }
    // The cell's text; the body's start for rcContent.
    QString CellText(int cell) const { return cell == rcContent ? Content() : Cells[cell]; }
};
