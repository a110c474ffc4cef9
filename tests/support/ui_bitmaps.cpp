#include "support/ui_bitmaps.h"

#include <utility>
#include <vector>

#include "resources/resourcecache.h"
#include "support/image_writers.h"
#include "ui/uipath.h"

namespace kestest {

namespace {

constexpr int kChipWidth = 32;
constexpr int kChipHeight = 12;

}  // namespace

ScopedUiBitmaps::ScopedUiBitmaps(std::string root) : m_root(std::move(root)) {
  if (CResourceCache* cache = InstanceCResourceCache()) cache->UnloadAll();
}

ScopedUiBitmaps::~ScopedUiBitmaps() {
  if (CResourceCache* cache = InstanceCResourceCache()) cache->UnloadAll();
}

void ScopedUiBitmaps::Add(const std::string& name, int width, int height, uint32_t rgb) {
  const std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000 | rgb);
  WriteDataFile(m_root, std::string("texture\\") + kUIFolder + name, MakeBmp24(width, height, pixels));
}

uint32_t ScopedUiBitmaps::ChipRgb(int x, int y) {
  // Distinct per 4 x 4 cell, never the colour key.
  const uint32_t cell = static_cast<uint32_t>((y / 4) * 8 + x / 4);
  return (0x10 + cell * 5) << 16 | (0x80 + cell * 3) << 8 | (0x20 + cell * 7);
}

uint32_t ScopedUiBitmaps::ChipRef(int x, int y) {
  const uint32_t rgb = ChipRgb(x, y);
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

void ScopedUiBitmaps::AddColorChip() {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kChipHeight; ++y) {
    for (int x = 0; x < kChipWidth; ++x) pixels.push_back(0xFF000000 | ChipRgb(x, y));
  }
  WriteDataFile(m_root, std::string("texture\\") + kUIFolder + "colorchip.bmp",
                MakeBmp24(kChipWidth, kChipHeight, pixels));
}

}  // namespace kestest
