#pragma once
// A count that moves whenever the texture cache adds, drops or rebuilds a texture (or the cache
// itself goes). Drawers that keep texture handles from one frame to the next (the minimap's
// icons) look their textures up again only when it differs from the count they took them at.
#include <cstdint>

uint32_t TextureCacheGeneration();
