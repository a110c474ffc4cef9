#pragma once
#include <string>

// The cash shop's pictures in the interface's "cashshop" folder: the frame, the tabs, the page
// arrows and buttons, the cells, the cart with its rows and bar, and the demo's banner.
bool WriteCashShopArt(const std::string& interface);
