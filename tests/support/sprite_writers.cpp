#include "support/sprite_writers.h"


#include "core/lebytes.h"
#include "resources/sprrle.h"

namespace kestest {

std::vector<uint8_t> WriteSpr(uint16_t version, const std::vector<SprFrameDesc>& frames,
                              const std::vector<SprRgbaDesc>& rgbaFrames, const std::vector<SprColor>& palette) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  w.Bytes("SP", 2);
  w.U16(version);
  w.U16(static_cast<uint16_t>(frames.size()));
  if (version >= 0x200) w.U16(static_cast<uint16_t>(rgbaFrames.size()));
  for (const SprFrameDesc& f : frames) {
    w.U16(static_cast<uint16_t>(f.width));
    w.U16(static_cast<uint16_t>(f.height));
    if (version >= 0x201) {
      const std::vector<uint8_t> rle = f.stored.empty() ? EncodeSpriteRle(f.indices.data(), f.indices.size()) : f.stored;
      w.U16(static_cast<uint16_t>(rle.size()));
      w.Bytes(rle.data(), rle.size());
    } else {
      w.Bytes(f.indices.data(), f.indices.size());
    }
  }
  if (version >= 0x200) {
    for (const SprRgbaDesc& f : rgbaFrames) {
      w.U16(static_cast<uint16_t>(f.width));
      w.U16(static_cast<uint16_t>(f.height));
      // The lowest row first, each pixel as alpha, blue, green, red.
      for (int row = f.height - 1; row >= 0; --row) {
        for (int col = 0; col < f.width; ++col) {
          const uint32_t p = f.argb[static_cast<size_t>(row) * static_cast<size_t>(f.width) + static_cast<size_t>(col)];
          const uint8_t bytes[4] = {static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8),
                                    static_cast<uint8_t>(p >> 16)};
          w.Bytes(bytes, 4);
        }
      }
    }
  }
  if (version >= 0x101) {
    for (size_t i = 0; i < 256; ++i) {
      const SprColor c = i < palette.size() ? palette[i] : SprColor{};
      const uint8_t entry[4] = {c.r, c.g, c.b, 0};
      w.Bytes(entry, 4);
    }
  }
  return out;
}

std::vector<uint8_t> WriteAct(const ActFileDesc& desc) {
  std::vector<uint8_t> out;
  LEWriter w(out);
  const uint16_t v = desc.version;
  w.Bytes("AC", 2);
  w.U16(v);
  w.U16(static_cast<uint16_t>(desc.actions.size()));
  w.Zeros(10);
  for (const auto& action : desc.actions) {
    w.U32(static_cast<uint32_t>(action.size()));
    for (const ActMotionDesc& m : action) {
      w.Zeros(32);  // the two rectangles
      w.U32(static_cast<uint32_t>(m.layerCountOverride >= 0 ? m.layerCountOverride : static_cast<int32_t>(m.layers.size())));
      for (const ActLayerDesc& l : m.layers) {
        w.U32(static_cast<uint32_t>(l.x));
        w.U32(static_cast<uint32_t>(l.y));
        w.U32(static_cast<uint32_t>(l.sprIndex));
        w.U32(static_cast<uint32_t>(l.flags));
        if (v < 0x200) continue;
        const uint8_t color[4] = {l.r, l.g, l.b, l.a};
        w.Bytes(color, 4);
        w.F32(l.xScale);
        if (v >= 0x204) w.F32(l.yScale);
        w.U32(static_cast<uint32_t>(l.angle));
        w.U32(static_cast<uint32_t>(l.sprType));
        if (v >= 0x205) {
          w.U32(static_cast<uint32_t>(l.width));
          w.U32(static_cast<uint32_t>(l.height));
        }
      }
      if (v >= 0x200) w.U32(static_cast<uint32_t>(m.eventId));
      if (v >= 0x203) {
        w.U32(static_cast<uint32_t>(m.attachPoints.size()));
        for (const auto& p : m.attachPoints) {
          w.Zeros(4);
          w.U32(static_cast<uint32_t>(p.x));
          w.U32(static_cast<uint32_t>(p.y));
          w.U32(static_cast<uint32_t>(p.attr));
        }
      }
    }
  }
  if (v >= 0x201) {
    w.U32(static_cast<uint32_t>(desc.events.size()));
    for (const std::string& e : desc.events) {
      char name[40] = {};
      std::strncpy(name, e.c_str(), sizeof name - 1);
      w.Bytes(name, sizeof name);
    }
  }
  if (v >= 0x202) {
    for (size_t i = 0; i < desc.actions.size(); ++i) w.F32(i < desc.delays.size() ? desc.delays[i] : 4.0f);
  }
  return out;
}

}  // namespace kestest
