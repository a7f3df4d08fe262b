// Messages between two starts of the program over the single-instance
// channel: framed, versioned, of named kinds.
#pragma once

#include <QByteArray>
#include <QStringList>
