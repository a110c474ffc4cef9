#pragma once
// The king's grace orbs' art: a golden glow (DATA_DIR/texture/effect/lg_kings_grace.tga), its
// brightness in its alpha, that the four pulsing halos round Guide Maren add to the field.
#include <string>

bool WriteGraceLightArt(const std::string& data);
