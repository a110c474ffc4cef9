#include "resources/attrres.h"

#include <gtest/gtest.h>

#include "resources/resourcecache.h"
#include "support/map_writers.h"
#include "support/platform_fixture.h"

namespace {

using kestest::Bytes;
using kestest::GatFile;

// Cell (x, y) has corners base, base + 1, base + 2, base + 4 with base = 10x + 100y, and type x + y.
GatFile Grid(int width, int height) {
  GatFile file;
  file.width = width;
  file.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float base = static_cast<float>(10 * x + 100 * y);
      file.cells.push_back({{base, base + 1, base + 2, base + 4}, x + y});
    }
  }
  return file;
}

class AttrTest : public kestest::PlatformTest {
 protected:
  bool Parse(const GatFile& file) {
    Bytes bytes = kestest::MakeGat(file);
    return attr.Parse(bytes.data(), bytes.size());
  }
  C3dAttr attr;
};

TEST_F(AttrTest, HeightAtACellCentreIsTheMeanOfItsCorners) {
  for (int width : {4, 5}) {
    ASSERT_TRUE(Parse(Grid(width, 3)));
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < width; ++x) {
        const CAttrCell* cell = attr.GetCell(x, y);
        ASSERT_NE(cell, nullptr);
        const float cx = (x + 0.5f) * 5 - width * 2.5f, cz = (y + 0.5f) * 5 - 3 * 2.5f;
        EXPECT_FLOAT_EQ(attr.GetHeight(cx, cz), (cell->h[0] + cell->h[1] + cell->h[2] + cell->h[3]) / 4)
            << width << " wide, cell " << x << "," << y;
        EXPECT_EQ(attr.GetCellTypeAt(cx, cz), x + y);
      }
    }
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(AttrTest, EdgesOfTheGrid) {
  ASSERT_TRUE(Parse(Grid(4, 2)));  // X from -10 to 10, Z from -5 to 5
  // The low edge is column 0, and so is a point just below it (truncation toward zero).
  EXPECT_FLOAT_EQ(attr.GetHeight(-10.0f, -5.0f), 0.0f + 0);
  EXPECT_FLOAT_EQ(attr.GetHeight(-10.0f, 0.0f), 100.0f);  // row 1's low corner
  EXPECT_FLOAT_EQ(attr.GetHeight(-12.0f, 0.0f), 100.0f - 2 * 1.0f / 5);
  EXPECT_EQ(attr.GetCellTypeAt(-12.0f, 0.0f), 1);
  // A whole cell below, and the high edge, are outside: height 0, blocked, no box.
  EXPECT_EQ(attr.GetHeight(-15.5f, 0.0f), 0.0f);
  EXPECT_EQ(attr.GetHeight(10.0f, 0.0f), 0.0f);
  EXPECT_EQ(attr.GetHeight(0.0f, 5.0f), 0.0f);
  EXPECT_EQ(attr.GetCellTypeAt(-15.5f, 0.0f), 1);
  EXPECT_EQ(attr.GetCellTypeAt(1.0e30f, 0.0f), 1);
  EXPECT_TRUE(TakeBoxes().empty());
  // Walkability: types 1 and 5 block, outside blocks.
  EXPECT_TRUE(attr.IsWalkableCell(0, 0));   // type 0
  EXPECT_FALSE(attr.IsWalkableCell(1, 0));  // type 1
  EXPECT_TRUE(attr.IsWalkableCell(2, 0));   // type 2
  EXPECT_FALSE(attr.IsWalkableCell(4, 0));
  EXPECT_FALSE(attr.IsWalkableCell(-1, 0));
  EXPECT_EQ(attr.GetCell(0, 2), nullptr);
}

TEST_F(AttrTest, WalkabilityOfTypeFive) {
  GatFile file = Grid(1, 1);
  file.cells[0].type = 5;
  ASSERT_TRUE(Parse(file));
  EXPECT_FALSE(attr.IsWalkableCell(0, 0));
}

TEST_F(AttrTest, OddWidthPlacesPointLookUpAndCornersHalfACellApart) {
  ASSERT_TRUE(Parse(Grid(3, 1)));
  // Point look-up: cell 0 spans X -7.5..-2.5; the corners of cell 0 span -5..0 (width / 2 = 1).
  EXPECT_EQ(attr.GetCellTypeAt(-2.0f, 0.0f), 1);
  CRay down{{-2.0f, 1000.0f, 1.0f}, {0, -1, 0}};  // height 1: the corners span Z 0..5
  EXPECT_LT(attr.IntersectRayCell(down, 0, 0), C3dAttr::kNoHit);
  EXPECT_EQ(attr.IntersectRayCell(down, 1, 0), C3dAttr::kNoHit);
}

TEST_F(AttrTest, RayAgainstACellEqualsTheTwoTriangleTests) {
  ASSERT_TRUE(Parse(Grid(4, 4)));
  const CRay rays[] = {
      {{-8, 50, -8}, {0, -1, 0}},        {{-6, 50, -9}, {0.1f, -1, 0.2f}}, {{2, 50, 3}, {0, -1, 0}},
      {{-100, 0, 0}, {1, 0, 0}},         {{-7, -50, -7}, {0, 1, 0}},       {{-9.9f, 10, -5.1f}, {0, -1, 0}}};
  for (const CRay& ray : rays) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const CAttrCell* c = attr.GetCell(x, y);
        const float x0 = (x - 2) * 5.0f, z0 = (y - 2) * 5.0f;
        const CVec3 a{x0, c->h[0], z0}, b{x0 + 5, c->h[1], z0}, cc{x0, c->h[2], z0 + 5}, d{x0 + 5, c->h[3], z0 + 5};
        float u, v, t, expected = C3dAttr::kNoHit;
        if (IntersectRayTriangle(ray, a, b, cc, u, v, t)) expected = std::min(expected, t);
        if (IntersectRayTriangle(ray, b, d, cc, u, v, t)) expected = std::min(expected, t);
        EXPECT_EQ(attr.IntersectRayCell(ray, x, y), expected) << x << "," << y;
      }
    }
    EXPECT_EQ(attr.IntersectRayCell(ray, 4, 0), 0.0f);
  }
}

TEST_F(AttrTest, HeightRangeCountsOnlyCellsInside) {
  ASSERT_TRUE(Parse(Grid(3, 3)));
  float min, max;
  const int32_t partly[4] = {1, -5, 9, 0};  // columns 1..2 of row 0
  attr.GetHeightRange(partly, min, max);
  EXPECT_EQ(min, 10.0f);
  EXPECT_EQ(max, 24.0f);
  const int32_t outside[4] = {5, 5, 9, 9};
  attr.GetHeightRange(outside, min, max);
  EXPECT_EQ(min, 999999.0f);
  EXPECT_EQ(max, -999999.0f);
}

TEST_F(AttrTest, UnsupportedVersionLoadsAnEmptyGrid) {
  GatFile file = Grid(2, 2);
  file.minor = 3;
  kestest::WriteDataFile(dir.Path(), "new.gat", kestest::MakeGat(file));
  auto* res = static_cast<C3dAttr*>(InstanceCResourceCache()->GetRes("new.gat"));
  ASSERT_NE(res, nullptr);  // the load counts as done
  auto shown = TakeBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "C3dAttr::Unsupported Version");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(res->GetGridWidth(), 0);
  EXPECT_EQ(res->GetHeight(0, 0), 0.0f);
  EXPECT_FALSE(res->IsWalkableCell(0, 0));
  InstanceCResourceCache()->UnloadAll();
}

TEST_F(AttrTest, RefusedFiles) {
  Bytes good = kestest::MakeGat(Grid(2, 2));
  Bytes badMagic = good;
  badMagic[3] = 'X';
  Bytes shortGrid(good.begin(), good.end() - 1);
  GatFile negative;
  negative.width = -1;
  negative.height = -4;
  Bytes negativeBytes = kestest::MakeGat(negative);
  for (const Bytes* bytes : {&badMagic, &shortGrid, &negativeBytes}) {
    EXPECT_FALSE(attr.Parse(bytes->data(), bytes->size()));
    auto shown = TakeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text.rfind("Block Attr ", 0), 0u);
  }
  // A missing file reads as nothing and fails the same way.
  EXPECT_EQ(InstanceCResourceCache()->GetRes("missing.gat"), nullptr);
  EXPECT_EQ(TakeBoxes().size(), 1u);
}

// Places on a 4 x 2 grid (X from -10 to 10, Z from -5 to 5): cell centres, the borders between
// cells and rows, the grid's edges, just beside a border, and outside.
constexpr float kMemoPlaces[][2] = {{-7.5f, -2.5f},      {-5.0f, -2.5f},        {-5.0f, 0.0f},  {0.0f, 0.0f},
                                    {-0.0001f, 0.0001f}, {4.99999f, -0.00001f}, {5.0f, 2.5f},   {9.9999f, 4.9999f},
                                    {-10.0f, -5.0f},     {10.0f, 5.0f},         {-12.0f, 0.0f}, {3.3f, -4.1f}};

TEST_F(AttrTest, TheMemoAnswersAsTheGridDoesAtEveryPlace) {
  ASSERT_TRUE(Parse(Grid(4, 2)));
  AttrHeightMemo memo;
  for (int round = 0; round < 2; ++round) {
    for (const auto& place : kMemoPlaces) {
      const float direct = attr.GetHeight(place[0], place[1]);
      // Asked twice in a row: the second answer is the kept one.
      EXPECT_EQ(attr.GetHeight(place[0], place[1], memo), direct) << place[0] << "," << place[1];
      EXPECT_EQ(attr.GetHeight(place[0], place[1], memo), direct) << place[0] << "," << place[1];
    }
  }
}

TEST_F(AttrTest, TheMemoForgetsHeightsThatChanged) {
  ASSERT_TRUE(Parse(Grid(4, 2)));
  AttrHeightMemo memo;
  const float before = attr.GetHeight(3.3f, -4.1f, memo);
  GatFile raised = Grid(4, 2);
  for (auto& cell : raised.cells) {
    for (float& h : cell.h) h += 7;
  }
  ASSERT_TRUE(Parse(raised));
  const float after = attr.GetHeight(3.3f, -4.1f, memo);
  EXPECT_EQ(after, attr.GetHeight(3.3f, -4.1f));
  EXPECT_NE(after, before);
  // Another grid of the same heights does not answer from this one's memo either.
  C3dAttr other;
  Bytes bytes = kestest::MakeGat(Grid(4, 2));
  ASSERT_TRUE(other.Parse(bytes.data(), bytes.size()));
  EXPECT_EQ(other.GetHeight(3.3f, -4.1f, memo), before);
  // A cell size set anew places the same point in another cell.
  attr.SetCellSize(10);
  EXPECT_EQ(attr.GetHeight(3.3f, -4.1f, memo), attr.GetHeight(3.3f, -4.1f));
}

}  // namespace
