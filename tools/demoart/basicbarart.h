#pragma once
// The basic window's button bar under the interface folder: sixteen square buttons with a short
// word each, in normal, hover and pressed looks, in the folders and with the suffixes the bar asks
// for; and the game settings window's close button "btn_close" (normal, "_a", "_b").
#include <string>

// False when a file cannot be written.
bool WriteBasicBarArt(const std::string& interface);
