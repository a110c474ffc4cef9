#pragma once
// The navigation's marks on the ground, as TGA pictures with alpha under the interface folder's
// "navigation_interface3": the arrows of the first style, "navi_grid1_0.tga" to "navi_grid1_7.tga"
// (one a direction of the path's step, 0 pointing up the picture and each next an eighth of a turn
// anticlockwise), and the destination's marker in four frames, "location1.tga" to "location4.tga" (a ring that
// widens frame by frame).
#include <string>

// False when a file cannot be written.
bool WriteNavigationArt(const std::string& interface);
