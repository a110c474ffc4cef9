#pragma once
// The companions' pictures (companionart.cpp): the information windows' face and buttons, and the
// icons of the demo's homunculus and mercenary skills.
#include <string>

bool WriteCompanionArt(const std::string& interface);
