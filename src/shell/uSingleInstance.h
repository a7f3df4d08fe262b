// One running instance per user.
#pragma once

#include <QObject>
