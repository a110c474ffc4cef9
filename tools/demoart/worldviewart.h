#pragma once
// The world map's pictures under the interface folder: the picture of "Demo Land" (sea, coast,
// a meadow where the demo field lies, a road and hills), the world view's marks in
// "worldview_interface" (faces, the selection, the end flag, dungeon marks, route lines, the
// airship, the search icons), the route arrow's body and head, the window's close button and the
// navigation search button.
#include <string>

bool WriteWorldViewArt(const std::string& interface);
