#pragma once
// The escape menu's and the death dialogs' buttons under the interface folder: "esc_" + name with
// "a" (normal), "b" (hover) and "c" (pressed), a captioned bar 222 x 20 each, and the death
// dialog's panel "win_msgbox1.bmp".
#include <string>

// False when a file cannot be written.
bool WriteEscMenuArt(const std::string& interface);
