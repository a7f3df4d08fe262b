// Writing settings from a window: one policy for every dialog.
#pragma once

#include <functional>

// Runs write, the configuration's writes. When the configuration cannot be
// stored the user is told the path and the reason, and the answer is false;
// what the window shows stands all the same.
bool StoreSettings(const std::function<void()> &write);
