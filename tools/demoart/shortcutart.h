#pragma once
// The pictures of the shortcut bar under the interface folder: the row frame with its nine slot
// wells, the set box's two faces, the plus and minus buttons in their states, the icon a skill
// without its own picture shows, the red potion's icon, and the quick slot window's frame.
#include <string>

bool WriteShortcutArt(const std::string& interface);
