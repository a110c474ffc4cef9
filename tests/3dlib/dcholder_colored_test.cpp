// Text with colour tags: the tags switch the colour of what follows and take no room.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "3dlib/dc.h"
#include "3dlib/dcholder.h"
#include "support/game_hooks.h"

namespace {

class ColoredTextTest : public ::testing::Test {
 protected:
  SIZE Extent(const std::string& text) {
    CDCSurface dc(nullptr, 0, 0);
    CDCHolder holder(&dc);
    holder.SelectFont(0, 16, false);
    SIZE size{};
    holder.GetTextExtentColored(text.c_str(), static_cast<int>(text.size()), size);
    return size;
  }
  kestest::ScopedGameHooks hooks;
};

TEST_F(ColoredTextTest, TagsTakeNoRoom) {
  EXPECT_EQ(Extent("^FF0000abc").cx, Extent("abc").cx);
  EXPECT_EQ(Extent("ab^00FF00cd").cx, Extent("abcd").cx);
  EXPECT_EQ(Extent("^00FF00").cx, 0);
  EXPECT_GT(Extent("^00FF0").cx, Extent("FF0").cx) << "a short tag is text";
}

TEST_F(ColoredTextTest, EachTagColoursWhatFollows) {
  auto canvas = std::make_unique<CDCBitmap>(120, 24);
  canvas->Fill(nullptr, 0);
  {
    CDCHolder holder(canvas.get());
    holder.SelectFont(0, 16, false);
    holder.SetTextColor(0xFFFFFF);
    const std::string text = "MM^FF0000MM^0000FFMM";
    holder.TextOutColored(2, 2, text.c_str(), static_cast<int>(text.size()));
  }
  SIZE mm{};
  {
    CDCSurface dc(nullptr, 0, 0);
    CDCHolder holder(&dc);
    holder.SelectFont(0, 16, false);
    holder.GetTextExtentEscaped("MM", 2, mm);
  }
  // The colour of the lit pixels in each third.
  std::set<uint32_t> thirds[3];
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 120; ++x) {
      const uint32_t rgb = canvas->GetPixel(x, y) & 0xFFFFFF;
      if (rgb == 0) continue;
      const int third = (x - 2) / mm.cx;
      if (third >= 0 && third < 3) thirds[third].insert(rgb);
    }
  }
  EXPECT_EQ(thirds[0].count(0xFFFFFF), 1u);
  EXPECT_EQ(thirds[1].count(0xFF0000), 1u);
  EXPECT_EQ(thirds[2].count(0x0000FF), 1u);
  EXPECT_EQ(thirds[1].count(0xFFFFFF), 0u);
}

}  // namespace
