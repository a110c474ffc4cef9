#pragma once
// The hot-key guide's pictures under "hotkey_guide/": the keyboard background with a key outline
// where the window writes each caption, the lit key shapes and pieces, and the key-settings button
// in three looks.
#include <string>

// False when a file cannot be written.
bool WriteHotkeyGuideArt(const std::string& interface);
