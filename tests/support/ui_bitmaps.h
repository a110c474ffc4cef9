#pragma once
// Interface pictures for tests of drawing: solid bitmaps written below the data folder's interface
// folder ("texture\유저인터페이스\"), where the resource cache finds them by their interface names,
// and a colour chip whose every cell has a colour of its own. The cache is emptied when the object
// goes, so no picture outlives the test.
#include <cstdint>
#include <string>

#include "support/pack_fixture.h"

namespace kestest {

class ScopedUiBitmaps {
 public:
  explicit ScopedUiBitmaps(std::string root);
  ~ScopedUiBitmaps();
  ScopedUiBitmaps(const ScopedUiBitmaps&) = delete;
  ScopedUiBitmaps& operator=(const ScopedUiBitmaps&) = delete;

  // A picture of one colour (0xRRGGBB) at a name below the interface folder (ASCII, '\' between
  // folders).
  void Add(const std::string& name, int width, int height, uint32_t rgb);
  // The colour chip; the cell of pixel (x, y) has the colour ChipRgb(x, y).
  void AddColorChip();
  static uint32_t ChipRgb(int x, int y);
  // ChipRgb in the drawing order 0x00BBGGRR.
  static uint32_t ChipRef(int x, int y);

 private:
  std::string m_root;
  ScopedFileSystem m_files;
};

}  // namespace kestest
