// Lining two frames up on their first attach points: the offset, frames that do not line up, and
// points too far apart for an offset (a file's points are any 32-bit numbers).
#include "resources/actanchor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

CActFrame FrameAt(int32_t x, int32_t y, int32_t attr) {
  CActFrame frame;
  CAttachPoint point;
  point.m_x = x;
  point.m_y = y;
  point.m_attr = attr;
  frame.m_attachPoints = {point};
  return frame;
}

TEST(ActAnchor, OffsetsLineFramesUpOnTheirFirstPoints) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    CActFrame onto, from;
    bool lines;
    int32_t dx, dy;
  };
  const Case cases[] = {
      {FrameAt(10, -40, 0), FrameAt(2, -5, 0), true, 8, -35},
      {FrameAt(10, -40, 0), FrameAt(2, -5, 1), false, 0, 0},  // the points mean different things
      {FrameAt(kMax, 0, 0), FrameAt(-1, 0, 0), false, 0, 0},
      {FrameAt(0, kMin, 0), FrameAt(0, 1, 0), false, 0, 0},
      {FrameAt(kMax, kMin, 0), FrameAt(kMax, kMin, 0), true, 0, 0},
      {FrameAt(-1, kMax, 0), FrameAt(kMax, 0, 0), true, kMin, kMax},
      {CActFrame{}, FrameAt(1, 1, 0), false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t dx = 0, dy = 0;
    EXPECT_EQ(AnchorOffset(c.onto, c.from, dx, dy), c.lines);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
  }
}

}  // namespace
