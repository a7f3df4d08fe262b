// The write at the end of an item dialog, as the user meets it: a conflict
// with another writer becomes a question, a failure a message.
#pragma once

#include "uItemWrite.h"

enum class TItemWriteOutcome {
    Written,    // the file holds the user's version
    KeptTheirs, // someone else changed the item; the user kept their version
    Failed      // nothing written; the user saw why (the dialog stays open)
};

TItemWriteOutcome WriteItemAsking(const QString &path, TItemWrite write, const QString &loginName,
                                  const QDateTime &now);
