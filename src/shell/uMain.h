// The hidden tray form.
#pragma once

#include <QWidget>
