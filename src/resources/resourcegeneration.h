#pragma once
// A count that moves whenever the resource cache adds or frees a resource. Drawers that keep
// resource handles from one frame to the next (KeptResource) look them up again
// only when it differs from the count they took them at.
#include <cstdint>

uint32_t ResourceCacheGeneration();
