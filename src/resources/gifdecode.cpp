// GIF89a decoding: colour tables, graphic control and NETSCAPE extensions, image descriptors.
// Images are clipped to the logical screen, and colour indices beyond a table read opaque black.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "core/lebytes.h"
#include "platform/clock.h"
#include "resources/gifres.h"
#include "resources/imagelimits.h"

namespace {

constexpr uint8_t kExtension = 0x21, kImage = 0x2C, kTrailer = 0x3B;
constexpr uint8_t kGraphicControl = 0xF9, kApplication = 0xFF;

struct ColourTable {
  std::array<uint32_t, 256> colours;
  bool present = false;
};

// Reads a table of 2^((packed & 7) + 1) entries at pos; false when the data is too short.
bool ReadColourTable(const uint8_t* data, uint32_t size, size_t& pos, uint8_t packed, ColourTable& table) {
  size_t count = size_t{2} << (packed & 7);
  if (count * 3 > size - pos) return false;
  table.colours.fill(OpaqueRgb(0, 0, 0));
  for (size_t i = 0; i < count; ++i, pos += 3) table.colours[i] = OpaqueRgb(data[pos], data[pos + 1], data[pos + 2]);
  table.present = true;
  return true;
}

size_t SkipToZero(const uint8_t* data, uint32_t size, size_t pos) {
  while (pos < size && data[pos] != 0) ++pos;
  return pos;
}

}  // namespace

bool CGifRes::DecodeGif(const uint8_t* data, uint32_t size, bool only24x24) {
  Reset();
  if (!data || size < 13 || std::memcmp(data, "GIF", 3) != 0) return false;
  uint32_t screenW = LoadLE16(data + 6), screenH = LoadLE16(data + 8);
  uint8_t packed = data[10], background = data[11];
  if (only24x24 && (screenW != 24 || screenH != 24)) return false;
  size_t canvasPixels = size_t{screenW} * screenH;
  if (canvasPixels == 0 || canvasPixels > imagefmt::kMaxPixels) return false;
  size_t pos = 13;
  ColourTable global;
  if ((packed & 0x80) && !ReadColourTable(data, size, pos, packed, global)) return false;
  m_width = static_cast<int32_t>(screenW);
  m_height = static_cast<int32_t>(screenH);

  uint16_t delay = 0;
  bool transparent = false;
  uint8_t transparentIndex = 0;
  std::vector<uint8_t> joined, indices;
  while (pos < size) {
    uint8_t block = data[pos];
    if (block == kExtension) {
      if (size - pos < 2) break;
      uint8_t label = data[pos + 1];
      pos += 2;
      if (label == kGraphicControl && size - pos >= 5) {
        // size byte, packed byte, u16 delay, transparent index
        transparent = (data[pos + 1] & 1) != 0;
        delay = std::max<uint16_t>(LoadLE16(data + pos + 2), 10);
        transparentIndex = data[pos + 4];
        pos += 5;
      } else if (label == kApplication && pos < size) {
        size_t idLength = data[pos];
        if (idLength <= size - pos - 1) {
          const uint8_t* id = data + pos + 1;
          pos += 1 + idLength;
          const char kNetscape[] = "NETSCAPE";
          bool netscape = std::search(id, id + idLength, kNetscape, kNetscape + 8) != id + idLength;
          if (netscape && size - pos >= 4) {
            // Sub-block: size 3, id 1, u16 loop count; the scan for the terminator starts after it.
            uint16_t loops = LoadLE16(data + pos + 2);
            m_loopCount = loops ? int32_t{loops} + 1 : 0;
            pos += 4;
          }
        }
      }
      pos = SkipToZero(data, size, pos);
    } else if (block == kImage) {
      if (size - pos < 10) break;
      uint32_t left = LoadLE16(data + pos + 1), top = LoadLE16(data + pos + 3);
      uint32_t width = LoadLE16(data + pos + 5), height = LoadLE16(data + pos + 7);
      uint8_t imagePacked = data[pos + 9];
      pos += 10;
      ColourTable local;
      if ((imagePacked & 0x80) && !ReadColourTable(data, size, pos, imagePacked, local)) break;
      if (pos >= size) break;
      int minCodeSize = data[pos++];
      joined.clear();
      while (pos < size) {
        size_t length = data[pos++];
        if (length == 0) break;
        length = std::min<size_t>(length, size - pos);
        joined.insert(joined.end(), data + pos, data + pos + length);
        pos += length;
      }
      // Only the part of the image that lies on the screen is kept.
      CLzwTarget target;
      target.imageWidth = width;
      target.imageHeight = height;
      target.clipWidth = left < screenW ? std::min(width, screenW - left) : 0;
      target.clipHeight = top < screenH ? std::min(height, screenH - top) : 0;
      indices.assign(size_t{target.clipWidth} * target.clipHeight, 0);
      target.clip = indices.data();
      const ColourTable& table = local.present ? local : global;
      if (DecodeLzw(minCodeSize, joined.data(), joined.size(), target) <= 0 || !table.present) continue;

      if ((m_frames.size() + 1) * canvasPixels * sizeof(uint32_t) > imagefmt::kMaxGifFrameBytes) break;
      Frame frame;
      frame.delay = delay;
      frame.canvas.reset(new (std::nothrow) uint32_t[canvasPixels]);
      if (!frame.canvas) break;
      uint32_t* canvas = frame.canvas.get();
      bool first = m_frames.empty();
      if (first) {
        std::fill(canvas, canvas + canvasPixels, table.colours[background]);
      } else {
        std::copy(m_frames.back().canvas.get(), m_frames.back().canvas.get() + canvasPixels, canvas);
      }
      uint32_t keyColour = table.colours[transparentIndex];
      bool skipKey = !first && transparent;
      for (uint32_t y = 0; y < target.clipHeight; ++y) {
        const uint8_t* src = indices.data() + size_t{y} * target.clipWidth;
        uint32_t* dst = canvas + size_t{top + y} * screenW + left;
        for (uint32_t x = 0; x < target.clipWidth; ++x) {
          uint32_t colour = table.colours[src[x]];
          if (skipKey && colour == keyColour) continue;
          dst[x] = colour;
        }
      }
      m_frames.push_back(std::move(frame));
    } else if (block == kTrailer) {
      if (!m_frames.empty()) {
        m_currentFrame = 0;
        m_data = m_frames.front().canvas.get();
      }
      if (!m_data) break;
      m_lastSwitchTime = timeGetTime();
      m_animated = 1;
      return true;
    } else {
      ++pos;
    }
  }
  Reset();
  return false;
}
