#include "items/uItemRow.h"

#include "document/uDocumentLayout.h"
#include "storage/uBigIni.h"

TListRow ItemRow(const TItemRowFields &f)
{
    TListRow row;
    row.Caption = f.Caption;
    row.ImageIndex = f.Picture;
    row.StateIndex = f.StateIndex;
    row.Checked = f.Checked;
    // The cells as the section stores them: a line break pasted into a
    // field is a blank there, so the row shows it as one too.
    auto &c = row.Cells;
    c[rcTitle] = SingleLine(f.Title);
    c[rcPriority] = SingleLine(f.Priority);
    c[rcSubject] = SingleLine(f.Subject);
    c[rcAuthor] = SingleLine(f.Author);
    c[rcSummary] = SingleLine(f.Summary);
    c[rcTags] = SingleLine(f.Tags.toUpper());
    c[rcFolder] = f.Folder.trimmed().isEmpty() ? Doc::DefaultFolder : SingleLine(f.Folder);
    c[rcID] = f.ID;
    c[rcForeColor] = f.ForeColor;
    c[rcBackColor] = f.BackColor;
    row.SetContent(f.ContentLines.join(QLatin1Char('\n')));
    return row;
}
