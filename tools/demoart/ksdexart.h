#pragma once
// The mail windows' pictures under "basic_interface/ksdexsystem/renewal/" of the interface folder:
// the list's and the letter's backgrounds, the loading notice, tab, page, refresh, write, search
// and take buttons in three looks, check boxes, and the status, raru and item icons.
#include <string>

// False when a file cannot be written.
bool WriteKsdexArt(const std::string& interface);
// The separate mini map's pictures under "minimap/": the memo and save buttons, the memo pin, the
// boss, warp, guild and party marks; and the demo town's facility icons under "information/".
bool WriteMiniMapArt(const std::string& interface);
