#pragma once
#include <string>

// The menu icon window's pictures in the interface's "menu_icon" folder: the panel's background
// "bg_menu.tga", each icon normal and pressed (and the five new variants), and the menu, menu-new
// and close buttons in their three looks; and the mini-party card's background in "renewalparty".
bool WriteMenuIconArt(const std::string& interface);
