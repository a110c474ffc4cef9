#pragma once
// What the map and model readers (cell attributes, ground, map description, static, vertex-animated
// and effect animation files) decide where the formats leave it open, kept in one place:
//
// - A table whose count runs past the end of the file, or a negative count, refuses the file: the
//   load fails (the cache reports it) and nothing is read outside the file's bytes. A cell grid
//   whose records do not fit the file is refused the same way.
// - Indices that the reader itself follows are checked: ground light maps naming a block that does
//   not exist, model node textures naming no model texture, face corners naming no vertex or texture
//   vertex, smoothing groups outside 0..31. Such a file is refused.
// - A parent name that names no node leaves the node a root; a link that would close a loop in the
//   node tree is left out, so every tree walk ends. Position keys for a main node that does not
//   exist are read and dropped.
// - Effect animations with more layers or textures than the resource's slots are refused.
// - Fixed-width names are read up to their first NUL or the end of their field.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/lebytes.h"

namespace mapformat {

// Name fields.
constexpr size_t kShortName = 40;
constexpr size_t kLongName = 80;
constexpr size_t kEffectTextureName = 128;

// A fixed-width name field into out; false when the field does not fit the input.
inline bool ReadName(LEReader& in, size_t width, std::string& out) {
  const uint8_t* p = in.Take(width);
  if (!p) return false;
  out.assign(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), width));
  return true;
}

// True when count records of recordSize bytes fit in what the reader has left.
inline bool Fits(const LEReader& in, int64_t count, size_t recordSize) {
  return count >= 0 && (recordSize == 0 || static_cast<uint64_t>(count) <= in.Remaining() / recordSize);
}

// The first four bytes equal the magic text.
inline bool HasMagic(LEReader& in, const char (&magic)[5]) {
  const uint8_t* p = in.Take(4);
  return p && std::memcmp(p, magic, 4) == 0;
}

}  // namespace mapformat
