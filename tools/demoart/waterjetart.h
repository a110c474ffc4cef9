#pragma once
// The water jet's art: two blue water tiles (DATA_DIR/texture/effect/W_Comp_00.tga and
// W_Comp_24.tga) that the jet at Guide Maren's feet cross-fades between.
#include <string>

bool WriteWaterJetArt(const std::string& data);
