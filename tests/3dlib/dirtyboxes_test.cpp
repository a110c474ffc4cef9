#include "3dlib/dirtyboxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool DirtyBoxesCover(const DirtyBoxes& boxes, const RECT& box) {
  for (const RECT& b : boxes) {
    if (b.left <= box.left && b.top <= box.top && box.right <= b.right && box.bottom <= b.bottom) return true;
  }
  return false;
}

struct DirtyBoxesCase {
  const char* name;
  std::vector<RECT> added;
  size_t least, most;  // how many the list keeps
  bool sumOfAreas;     // the list's area is the added boxes' own (none joined)
};

// Whatever is added, every box stays covered, no two kept boxes meet, and the list never holds more
// than its size; boxes far apart stay apart.
TEST(DirtyBoxes, KeepsBoxesApartAndCoversEveryBoxAdded) {
  std::vector<RECT> many;
  for (int i = 0; i < static_cast<int>(DirtyBoxes::kMost) + 24; ++i) {
    many.push_back({(i % 12) * 60, (i / 12) * 60, (i % 12) * 60 + 10, (i / 12) * 60 + 10});
  }
  const std::vector<DirtyBoxesCase> cases = {
      {"two far apart", {{0, 0, 500, 19}, {200, 400, 216, 416}}, 2, 2, true},
      {"one inside another", {{10, 10, 100, 100}, {20, 20, 30, 30}}, 1, 1, false},
      {"overlapping", {{10, 10, 30, 30}, {20, 20, 40, 40}}, 1, 1, false},
      {"touching along an edge", {{0, 0, 10, 10}, {10, 0, 20, 10}}, 1, 1, false},
      {"a third joining two", {{0, 0, 10, 10}, {30, 0, 40, 10}, {5, 0, 35, 10}}, 1, 1, false},
      {"empty boxes ignored", {{5, 5, 5, 20}, {8, 8, 2, 2}}, 0, 0, true},
      // Joined boxes may meet others and join them too, leaving a place free.
      {"more than it holds", many, DirtyBoxes::kMost - 1, DirtyBoxes::kMost, false},
  };
  for (const DirtyBoxesCase& c : cases) {
    SCOPED_TRACE(c.name);
    DirtyBoxes boxes;
    int64_t added = 0;
    for (const RECT& box : c.added) {
      boxes.Add(box);
      added += DirtyBoxes::Area(box);
    }
    EXPECT_GE(boxes.Size(), c.least);
    EXPECT_LE(boxes.Size(), c.most);
    for (const RECT& box : c.added) {
      if (!DirtyBoxes::IsEmpty(box)) {
        EXPECT_TRUE(DirtyBoxesCover(boxes, box));
      }
    }
    for (size_t i = 0; i < boxes.Size(); ++i) {
      for (size_t j = i + 1; j < boxes.Size(); ++j) {
        EXPECT_FALSE(DirtyBoxes::Meet(boxes[i], boxes[j])) << i << ", " << j;
      }
    }
    if (c.sumOfAreas) {
      EXPECT_EQ(boxes.TotalArea(), added);
    }
    EXPECT_LE(boxes.TotalArea(), DirtyBoxes::Area(boxes.Bounds()));
  }
}

// A full list joins the new box to the box it grows least: the two near the new one, not one far off.
TEST(DirtyBoxes, AFullListJoinsTheNearestBox) {
  DirtyBoxes boxes;
  for (size_t i = 0; i < DirtyBoxes::kMost; ++i) {
    const auto x = static_cast<LONG>(i * 100);
    boxes.Add({x, 0, x + 10, 10});
  }
  boxes.Add({712, 0, 720, 10});
  ASSERT_EQ(boxes.Size(), DirtyBoxes::kMost);
  EXPECT_TRUE(DirtyBoxesCover(boxes, {700, 0, 720, 10}));
  EXPECT_EQ(boxes.TotalArea(), static_cast<int64_t>(DirtyBoxes::kMost - 1) * 100 + 200);
  boxes.Clear();
  EXPECT_TRUE(boxes.Empty());
  EXPECT_TRUE(DirtyBoxes::IsEmpty(boxes.Bounds()));
}

}  // namespace
