#pragma once
// A sprite layer drawn in another palette than its sprite's own (a body or head palette).
#include <cstdint>

class CSprRes;
struct CActDrawRecord;
struct CSpriteLayer;

// The record takes the texture and rectangle of the layer's image placed with that palette. False,
// the record untouched, when the image has no place.
bool UsePaletteTexture(const CSprRes& spr, const CSpriteLayer& layer, const uint32_t* palette, CActDrawRecord& record);
