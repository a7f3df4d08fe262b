#include "items/uItemRow.h"

#include "document/uDocumentLayout.h"

TListRow ItemRow(const TItemRowFields &f)
{
    TListRow row;
    row.Caption = f.Caption;
    row.ImageIndex = f.Picture;
    row.StateIndex = f.StateIndex;
    row.Checked = f.Checked;
    auto &c = row.Cells;
    c[rcTitle] = f.Title;
    c[rcPriority] = f.Priority;
    c[rcSubject] = f.Subject;
    c[rcAuthor] = f.Author;
    c[rcSummary] = f.Summary;
    c[rcTags] = f.Tags.toUpper();
    c[rcFolder] = f.Folder.trimmed().isEmpty() ? Doc::DefaultFolder : f.Folder;
    c[rcID] = f.ID;
    c[rcForeColor] = f.ForeColor;
    c[rcBackColor] = f.BackColor;
    row.SetContent(f.ContentLines.join(QLatin1Char('\n')));
    return row;
}
