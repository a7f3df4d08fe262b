// One row of the editor's lists: the picture of one item.
#pragma once

#include <QString>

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

struct TListRow
{
    QString Caption;     // kind as shown: "Note", "Task", ...
    int ImageIndex = -1; // picture by kind
    int StateIndex = stateNoFlag; // flag 0..21; 22 or -1 show none
    bool Checked = false; // "Complete"
    std::array<QString, rcCellCount> Cells;

    const QString &ID() const { return Cells[rcID]; }
};
