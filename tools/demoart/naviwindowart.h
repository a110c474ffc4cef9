#pragma once
// The navigation window's buttons and fields, as plain BMP faces with a word: the search field and
// its button, the route-file, page, route-list and marker-style buttons and the list icons under
// "navigation_interface3", the share, guide and flight buttons under "private_airplane", and the
// backdrop of the target preview.
#include <string>

// False when a file cannot be written.
bool WriteNaviWindowArt(const std::string& interface);
