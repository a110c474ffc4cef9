#pragma once
// The pictures of the equipment and item detail windows under the interface folder: the equipment
// window's title strip, backgrounds, special page, slot highlight and release and cart buttons; the
// detail window's view button, resize grips, backgrounds, comparison box tiles, card slots, and the
// Knife's collection picture and icon.
#include <string>

bool WriteCharacterWindowArt(const std::string& interface);
