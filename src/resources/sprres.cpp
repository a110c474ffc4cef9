#include "resources/sprres.h"

#include <atomic>
#include <string>

#include "core/file/file.h"
#include "core/lebytes.h"
#include "core/shell/errorbox.h"
#include "resources/paletteres.h"
#include "resources/resourcetextures.h"
#include "resources/sprrle.h"

namespace {

bool RefuseSprFormat(const char* path) {
  ShowErrorBox("Illegal File Format");
  ShowErrorBox(path);
  return false;
}

// Keeps every (hx + 1)-th column and (hy + 1)-th row, starting with the first.
std::vector<uint8_t> Reduce(const std::vector<uint8_t>& raw, int width, int height, int hx, int hy) {
  const int w = hx ? width / 2 : width, h = hy ? height / 2 : height;
  std::vector<uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      out[static_cast<size_t>(r) * static_cast<size_t>(w) + static_cast<size_t>(c)] =
          raw[static_cast<size_t>(r * (hy + 1)) * static_cast<size_t>(width) + static_cast<size_t>(c * (hx + 1))];
    }
  }
  return out;
}

void HalveRecord(SprImg& img, int hx, int hy) {
  if (hx) {
    img.width = static_cast<int16_t>(img.width / 2);
    img.isHalfW = 1;
  }
  if (hy) {
    img.height = static_cast<int16_t>(img.height / 2);
    img.isHalfH = 1;
  }
}

}  // namespace

CSprRes::CSprRes() : m_serial(NewSpriteSerial()) {}

CSprRes::~CSprRes() { Reset(); }

void CSprRes::Reset() {
  m_serial = NewSpriteSerial();
  m_sprites[0].clear();
  m_sprites[1].clear();
}

int CSprRes::GetSpriteCount(int type) const {
  return type < 0 || type > 1 ? 0 : static_cast<int>(m_sprites[type].size());
}

bool CSprRes::Load(const char* path) {
  CFile file;
  if (!file.Open(path, 0)) {
    ShowErrorBox((std::string("Spr :: Cannot find File : ") + path).c_str());
    return false;
  }
  return Parse(file.GetBuffer(), file.GetSize(), path);
}

bool CSprRes::Parse(const uint8_t* data, uint32_t size, const char* path) {
  LEReader r(data, size);
  const uint8_t* magic = r.Take(2);
  uint16_t version = 0, count = 0;
  if (!magic || magic[0] != 'S' || magic[1] != 'P' || !r.U16(version)) return RefuseSprFormat(path);
  if (version >= 0x202) {
    ShowErrorBox("Unsupported Version. Content may be corrupted");
    return false;
  }
  if (!r.U16(count)) return RefuseSprFormat(path);
  Reset();
  m_count = count;
  if (version >= 0x101) {
    if (size < 6 + 1024) return RefuseSprFormat(path);
    ConvertPixelsToArgb1555(m_pal, data + size - 1024, 256);
  }
  uint16_t rgbaCount = 0;
  if (version >= 0x200 && !r.U16(rgbaCount)) return RefuseSprFormat(path);
  bool halveWidth = false, halveHeight = false;
  ResourceTextures().SpriteHalving(halveWidth, halveHeight);
  const int hx = halveWidth ? 1 : 0, hy = halveHeight ? 1 : 0;

  for (uint32_t i = 0; i < count; ++i) {
    uint16_t w = 0, h = 0;
    if (!r.U16(w) || !r.U16(h)) return RefuseSprFormat(path);
    SprImg& img = m_sprites[kSprPalette].emplace_back();
    img.serial = m_serial;
    img.index = static_cast<int32_t>(i);
    img.width = static_cast<int16_t>(w);
    img.height = static_cast<int16_t>(h);
    const size_t pixels = static_cast<size_t>(w) * h;
    const uint8_t* bytes = nullptr;
    uint16_t size = 0;
    if (version < 0x201) {
      if (!(bytes = r.Take(pixels))) return RefuseSprFormat(path);
    } else {
      // A run holds at most 255 pixels per stored byte: more pixels than that is no sprite.
      if (!r.U16(size) || !(bytes = r.Take(size)) || pixels > static_cast<size_t>(size) * 255) {
        return RefuseSprFormat(path);
      }
    }
    if (!hx && !hy) {
      img.data = version < 0x201 ? EncodeSpriteRle(bytes, pixels) : std::vector<uint8_t>(bytes, bytes + size);
    } else {
      std::vector<uint8_t> raw = version < 0x201 ? std::vector<uint8_t>(bytes, bytes + pixels)
                                                 : DecodeSpriteRle(bytes, size, pixels);
      std::vector<uint8_t> reduced = Reduce(raw, w, h, hx, hy);
      img.data = EncodeSpriteRle(reduced.data(), reduced.size());
      HalveRecord(img, hx, hy);
    }
  }

  for (uint32_t i = 0; i < rgbaCount; ++i) {
    uint16_t w = 0, h = 0;
    if (!r.U16(w) || !r.U16(h)) return RefuseSprFormat(path);
    const size_t count32 = static_cast<size_t>(w) * h;
    const uint8_t* bytes = r.Take(count32 * 4);
    if (!bytes) return RefuseSprFormat(path);
    std::vector<uint32_t> argb(count32);
    for (size_t p = 0; p < count32; ++p) {
      const uint8_t* s = bytes + p * 4;  // alpha, blue, green, red
      const size_t row = h - 1 - p / w, col = p % w;  // the first stored row is the lowest
      argb[row * w + col] = static_cast<uint32_t>(s[0]) << 24 | static_cast<uint32_t>(s[3]) << 16 |
                            static_cast<uint32_t>(s[2]) << 8 | s[1];
    }
    SprImg& img = m_sprites[kSprRgba].emplace_back();
    img.serial = m_serial;
    img.index = static_cast<int32_t>(count + i);
    img.width = static_cast<int16_t>(w);
    img.height = static_cast<int16_t>(h);
    img.texture.reset(ResourceTextures().MakeSpriteTexture(hx ? w / 2 : w, hy ? h / 2 : h, w, h, argb.data()));
    HalveRecord(img, hx, hy);
  }
  return true;
}
