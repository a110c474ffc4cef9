#pragma once
// The store search window's Find button under the interface folder ("btn_find" with "_a" for hover
// and "_b" for pressed, 40 x 18 with the word FIND) and the minimap's mark of a found store
// ("basic_interface/search_store.bmp", a small bag on the transparent key).
#include <string>

// False when a file cannot be written.
bool WriteStoreSearchArt(const std::string& interface);
