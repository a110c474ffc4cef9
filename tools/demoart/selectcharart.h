#pragma once
// The pictures of the character selection screen and the job icons, drawn from simple shapes.
#include <string>

// Writes below the interface folder ("유저인터페이스" as the file system names it): the
// "select_character_ver3" folder (slot looks, the selection loop, buttons, arrows, the information
// panel, the balloon and the backdrop "bg_back1.tga"), "Add_Ons.bmp" and the job icons
// "renewalparty/icon_jobs_N.bmp". False when a file cannot be written.
bool WriteSelectCharacterArt(const std::string& interface);
