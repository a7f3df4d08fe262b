// The list row of an item, built from what its dialog or record holds.
#pragma once

#include "document/uListRow.h"

#include <QStringList>

struct TItemRowFields
{
    QString Caption; // "Note", "Task", ...
    int Picture = -1;
    QString Title, Priority, Subject, Author, Summary, Tags, Folder, ID;
    QString ForeColor = QStringLiteral("clWindowText");
    QString BackColor = QStringLiteral("clWindow");
    QStringList ContentLines;
    bool Checked = false;
    int StateIndex = stateNoFlag;
};

// Tags in upper case, "Default" for an empty folder, the body's lines
// joined with line breaks.
TListRow ItemRow(const TItemRowFields &fields);
