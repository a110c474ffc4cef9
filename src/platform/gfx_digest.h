#pragma once
// The fingerprints the two wrapping devices take of what decides a picture: the frame journal's
// keys of a frame's clears, draws and writes (gfx_journal.h) and the recording device's digests of
// the pictures it was given (gfx_recording.h). Equal inputs give equal fingerprints; they are only
// compared with each other within one run.
#include <cstddef>
#include <cstdint>

#include "platform/gfx_surface.h"
#include "platform/wintypes.h"

namespace gfx {

// The fingerprint so far with one more value.
uint64_t DigestMix(uint64_t h, uint64_t v);
// With the bytes, eight at a time.
uint64_t DigestBytes(uint64_t h, const void* data, size_t size);
// With the rectangle's four sides.
uint64_t DigestRect(uint64_t h, const RECT& r);
// A surface's size, pixel size, colour key and the pixels of every level.
uint64_t DigestSurface(const Surface& surface);

}  // namespace gfx
