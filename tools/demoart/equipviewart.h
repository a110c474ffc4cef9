#pragma once
// The pictures of the equipment's two views (equipviewart.cpp): the preview window's stage and
// its turn arrows, the swap panel's faces and its change button, and the glass crown's icon.
#include <string>

bool WriteEquipViewArt(const std::string& interface);
