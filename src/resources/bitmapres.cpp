#include "resources/bitmapres.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/file/file.h"
#include "core/shell/errorbox.h"
#include "core/text/textutil.h"
#include "resources/imagelimits.h"

bool CBitmapRes::Load(const char* path) {
  if (!path) return false;
  CFile file;
  if (!file.Open(path, 0)) return false;
  bool ok = DecodeImage(path, file.GetBuffer(), file.GetSize(), false);
  file.Close();
  return ok;
}

bool CBitmapRes::DecodeImage(const char* name, const uint8_t* data, uint32_t size, bool only24x24) {
  const char* dot = name ? std::strrchr(name, '.') : nullptr;
  if (!dot) return false;
  if (EqualsIgnoringAsciiCase(dot, ".bmp")) return DecodeBmp(data, size, only24x24);
  if (EqualsIgnoringAsciiCase(dot, ".tga")) return DecodeTga(data, size);
  if (EqualsIgnoringAsciiCase(dot, ".jpg")) return DecodeJpeg(data, size);
  if (EqualsIgnoringAsciiCase(dot, ".png")) return DecodePng(data, size);
  ShowErrorBox("Unsupport fileformat!", MB_OK);
  return false;
}

void CBitmapRes::Reset() {
  m_ownPixels.reset();
  m_tinted.reset();
  m_data = nullptr;
  m_width = 0;
  m_height = 0;
}

bool CBitmapRes::AllocPixels(uint32_t width, uint32_t height) {
  uint64_t count = uint64_t{width} * height;
  if (width == 0 || height == 0 || count > imagefmt::kMaxPixels) return false;
  m_ownPixels.reset(new (std::nothrow) uint32_t[count]);
  if (!m_ownPixels) return false;
  m_data = m_ownPixels.get();
  m_width = static_cast<int32_t>(width);
  m_height = static_cast<int32_t>(height);
  return true;
}

uint32_t CBitmapRes::GetPixel(int x, int y) const {
  if (!m_data || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0xFF0000;
  return m_data[static_cast<size_t>(y) * m_width + x];
}

bool CBitmapRes::MakeTintedCopy(int kind) {
  if (!m_data || m_tinted) return false;
  size_t count = static_cast<size_t>(m_width) * m_height;
  m_tinted.reset(new (std::nothrow) uint32_t[count]);
  if (!m_tinted) return false;
  const uint32_t floor = kind == 0 ? 120 : 100;
  for (size_t i = 0; i < count; ++i) {
    uint32_t p = m_data[i];
    uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (r == 255 && g == 0 && b == 255) {
      m_tinted[i] = p;
      continue;
    }
    uint32_t m = std::max((r + g + b) / 3, floor);
    uint32_t red = kind == 1 ? 200 : m, green = kind == 2 ? 200 : m, blue = kind == 3 ? 200 : m;
    m_tinted[i] = (p & 0xFF000000u) | (red << 16) | (green << 8) | blue;
  }
  return true;
}
