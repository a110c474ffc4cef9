#pragma once
// Sprite files (".spr", default folder "sprite\"): the frames of one animation. Palette frames stay
// run-length encoded in memory (sprrle.h); 32-bit frames (from version 0x200) are uploaded into
// textures once, when the file loads. From version 0x101 the last 1024 bytes of the file are the
// palette, kept as 16-bit A1R5G5B5 colours.
//
// Layout (little-endian): "SP", u16 version (0x100 .. 0x201), u16 palette-frame count, from 0x200
// a u16 32-bit-frame count; palette frames: u16 width, u16 height, then width x height indices
// (0x201: u16 size and that many run-length bytes); 32-bit frames: u16 width, u16 height, then
// width x height pixels of bytes alpha, blue, green, red, the lowest row first.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "resources/res.h"
#include "resources/resourcetextures.h"
#include "resources/sprrle.h"

// Where the frame renderer last found a frame in its sprite pages, with what a lookup returns. It
// holds while no cell has changed hands since (the renderer's placement epoch is unchanged).
struct SpritePageHint {
  uint64_t epoch = 0;  // 0: none
  const uint32_t* palette = nullptr;
  CTexture* texture = nullptr;
  uint32_t* lastUse = nullptr;  // the cell's use time, in its page
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// The count of serials issued so far; the last issued serial is its value.
inline std::atomic<uint64_t>& SpriteSerialCount() {
  static constinit std::atomic<uint64_t> count{0};
  return count;
}
// A new serial for a sprite object or a frame made on its own: counted up, never reused.
inline uint64_t NewSpriteSerial() { return SpriteSerialCount().fetch_add(1) + 1; }
// The last serial issued: while it stays the same, no sprite object has been made or reset.
inline uint64_t LastSpriteSerial() { return SpriteSerialCount().load(std::memory_order_relaxed); }

// One frame as the drawing code wants it. What every drawn layer reads (size, remembered cell,
// 32-bit texture) fills the first cache line, and a frame starts one: a layer costs one line here.
struct alignas(64) SprImg {
  int16_t width = 0;   // as held in memory: halved when the reader halved the frame
  int16_t height = 0;
  int16_t isHalfW = 0;  // 1 when the reader halved that side
  int16_t isHalfH = 0;
  mutable SpritePageHint pageHint;    // kept by the frame renderer
  ResourceTexturePtr texture;         // 32-bit frames
  std::vector<uint8_t> data;          // run-length pixels of palette frames
  // Which frame this is, for the sprite pages, which must not know frames by their address (a new
  // frame may take a freed one's): the serial of its sprite object and its index there; a frame
  // made on its own has a serial of its own.
  uint64_t serial = NewSpriteSerial();
  int32_t index = 0;
  RleFrame Rle() const { return RleFrame{width, height, data.data(), data.size()}; }
};
static_assert(4 * sizeof(int16_t) + sizeof(SpritePageHint) + sizeof(ResourceTexturePtr) <= 64,
              "the drawn fields of a frame fit one cache line");

enum SprType : int32_t { kSprPalette = 0, kSprRgba = 1 };

class CSprRes : public CRes {
 public:
  CSprRes();
  ~CSprRes() override;

  CRes* Clone() const override { return new CSprRes(); }
  bool Load(const char* path) override;
  // Reads the file's bytes; path names it in the boxes of a refused file.
  bool Parse(const uint8_t* data, uint32_t size, const char* path);
  void Reset() override;

  // The frame of a type and index, null when there is none.
  const SprImg* GetSprite(int type, int index) const {
    if (static_cast<uint32_t>(type) > 1 || static_cast<size_t>(static_cast<uint32_t>(index)) >= m_sprites[type].size()) {
      return nullptr;
    }
    return &m_sprites[type][static_cast<uint32_t>(index)];
  }
  int GetSpriteCount(int type) const;
  // Tells this object's frames apart from those of any other object or load: new with every
  // object and every Reset (so every Parse), never reused. Drawing remembers what frames came to
  // by it, so frames are not changed in place once drawn.
  uint64_t Serial() const { return m_serial; }

  // The frames by type; filled while the file loads, so their addresses stay.
  std::vector<SprImg> m_sprites[2];
  uint32_t m_pal[256] = {};  // A1R5G5B5 in 32-bit words
  int32_t m_count = 0;  // palette frames, as the header says

 private:
  uint64_t m_serial;
};
