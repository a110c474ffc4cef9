#pragma once
#include <string>

// The cash shop's pictures in the interface's "cashshop" folder: the frame, the tabs, the page
// arrows and buttons, the cells, the cart with its rows and bar, and the demo's banner; the demo's
// cash items' collection pictures; and the styling shop's pictures in "styleshop".
bool WriteCashShopArt(const std::string& interface);
