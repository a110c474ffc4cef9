#pragma once
// What the tiled login background carries over its tiles, as TGA pictures with alpha under the
// interface folder ("유저인터페이스" as the file system names it): the game's title in the upper
// left, cut into the four pieces "T_R1.tga" to "T_R4.tga"; the ribbon along the bottom edge,
// "T_테입1.tga" to "T_테입4.tga"; the grade mark "T_GameGrade.tga" (also shown over the map at the
// full hour); and the mark at the lower right, "T_중력성인.tga". The user may drag each of them.
#include <string>

// False when a file cannot be written.
bool WriteLoginMarkArt(const std::string& interface);
