// The ground mesh built from a ground resource: cell positions, walls, light-map pages, vertex
// colours, height queries and the light grid.
#include "world/ground.h"

#include <gtest/gtest.h>

#include "3dlib/texture.h"
#include "support/world_fixture.h"

namespace {

using kestest::FlatGround;
using kestest::GroundResource;

const CVec3 kDown{0, 1, 0};
const float kFull[3] = {1, 1, 1};
const float kNone[3] = {0, 0, 0};

class GroundTest : public kestest::WorldTest {
 protected:
  void Build(const kestest::GndFile& file) {
    resource = std::make_unique<GroundResource>(file);
    ASSERT_TRUE(resource->ok);
    ground.Build(resource->res, kDown, kFull, kNone);
  }
  const GroundCell& Cell(int32_t column, int32_t row) { return *ground.GetCell(column, row); }

  std::unique_ptr<GroundResource> resource;
  C3dGround15 ground;
};

TEST_F(GroundTest, CellsAreCentredWithIntegerHalvingOfAnOddWidth) {
  Build(FlatGround(5, 3, 10.0f));
  ASSERT_EQ(ground.GetCells().size(), 15u);
  // 5 / 2 = 2: the first column starts at -20 and the last ends at 30.
  EXPECT_FLOAT_EQ(Cell(0, 0).corners[0].x, -20.0f);
  EXPECT_FLOAT_EQ(Cell(4, 0).corners[1].x, 30.0f);
  EXPECT_FLOAT_EQ(Cell(0, 0).corners[0].z, -10.0f);
  EXPECT_FLOAT_EQ(Cell(0, 2).corners[3].z, 20.0f);
  EXPECT_FLOAT_EQ(Cell(2, 1).top->vertices[3].position.x, 10.0f);
  EXPECT_NE(Cell(2, 1).top, Cell(3, 1).top);
  int32_t column, row;
  ground.WorldToCell(-20.0f, -0.5f, column, row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 0);
}

TEST_F(GroundTest, AGridWithASideOfZeroHasNoCellsAtAll) {
  // No cube is stored for a zero-width grid, however tall: the mesh must not keep the tall side.
  Build(FlatGround(0, 3, 10.0f));
  EXPECT_EQ(ground.GetWidth(), 0);
  EXPECT_EQ(ground.GetHeight(), 0);
  EXPECT_TRUE(ground.GetCells().empty());
  EXPECT_EQ(ground.GetCell(0, 0), nullptr);
}

TEST_F(GroundTest, TheLastRowHasNoFrontWallsAndTheLastColumnNoSideWallsThoughTilesAreNamed) {
  Build(FlatGround(5, 3, 10.0f, true));
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t column = 0; column < 5; ++column) {
      EXPECT_EQ(Cell(column, row).front != nullptr, row < 2) << column << "," << row;
      EXPECT_EQ(Cell(column, row).side != nullptr, column < 4) << column << "," << row;
    }
  }
}

TEST_F(GroundTest, LightmapsBeyondOneThousandTwentyFourOpenASecondPage) {
  kestest::GndFile file = FlatGround(5, 3, 10.0f);
  file.lightmaps.resize(1025, file.lightmaps[0]);
  kestest::Lightmap& last = file.lightmaps[1024];
  last[9] = 0xF0;  // texel (1, 1): intensity and a red colour
  last[64 + 27] = 0xF0;
  last[64 + 28] = last[64 + 29] = 0;
  Build(file);
  ASSERT_EQ(ground.GetLightmapPages().size(), 2u);
  const GroundLightmap& second = ground.GetLightmaps()[1024];
  EXPECT_EQ(second.page, ground.GetLightmapPages()[1].get());
  EXPECT_EQ(ground.GetLightmaps()[1023].page, ground.GetLightmapPages()[0].get());
  EXPECT_FLOAT_EQ(second.uv[0][0], 1.0f / 256);
  EXPECT_FLOAT_EQ(second.uv[0][1], 1.0f / 256);
  EXPECT_FLOAT_EQ(second.uv[3][0], 7.0f / 256);
  EXPECT_FLOAT_EQ(second.uv[3][1], 7.0f / 256);
  EXPECT_EQ(second.samples[0], 0xF0F00000u);
  // The block of lightmap 1023 is the last of the first page.
  EXPECT_FLOAT_EQ(ground.GetLightmaps()[1023].uv[3][0], 255.0f / 256);
  // Its texel lies at the top-left block of the second page.
  const gfx::Surface* page = ground.GetLightmapPages()[1]->GetSurface();
  ASSERT_NE(page, nullptr);
  const uint32_t texel = gfx::PixelToArgb(page->Format(), page->ReadPixel(0, 1, 1));
  EXPECT_GE((texel >> 16) & 0xFF, 0xE0u) << std::hex << texel;
  EXPECT_LE((texel >> 8) & 0xFF, 0x10u) << std::hex << texel;
}

TEST_F(GroundTest, CornersSmoothOnlyWhereNeighboursMeetAtExactlyTheSameHeight) {
  for (const float gap : {0.0f, 0.001f}) {
    kestest::GndFile file = FlatGround(2, 1, 10.0f);
    // The right cell is steep; its corner 0 meets the left cell's corner 1.
    file.cubes[1].h[0] = gap;
    file.cubes[1].h[1] = 8;
    file.cubes[1].h[3] = 8;
    Build(file);
    const uint32_t shared = Cell(0, 0).top->vertices[1].color;
    if (gap == 0.0f) {
      EXPECT_LT(shared & 0xFF, 255u) << "the steep neighbour's normal joins the sum";
    } else {
      EXPECT_EQ(shared, 0xFFFFFFFFu) << "0.001 apart: the flat cell's own normal alone";
    }
  }
}

TEST_F(GroundTest, CornersOnTheRightAndBottomEdgesAreBlack) {
  Build(FlatGround(5, 3, 10.0f));
  EXPECT_EQ(Cell(4, 0).top->vertices[1].color, 0xFF000000u);
  EXPECT_EQ(Cell(0, 2).top->vertices[2].color, 0xFF000000u);
  EXPECT_EQ(Cell(4, 2).top->vertices[3].color, 0xFF000000u);
  EXPECT_EQ(Cell(4, 0).top->vertices[0].color, 0xFFFFFFFFu);
  EXPECT_EQ(Cell(1, 1).top->vertices[3].color, 0xFFFFFFFFu);
}

TEST_F(GroundTest, HeightRangesOfCellsAndRectangles) {
  kestest::GndFile file = FlatGround(5, 3, 10.0f);
  file.cubes[6].h[2] = -7;  // cell (1, 1)
  file.cubes[8].h[1] = 4;   // cell (3, 1)
  Build(file);
  float lowest, highest;
  ground.GetRectHeightRange({0, 0, 4, 2}, lowest, highest);
  EXPECT_FLOAT_EQ(lowest, -7);
  EXPECT_FLOAT_EQ(highest, 4);
  ground.GetRectHeightRange({1, 0, 1, 2}, lowest, highest);  // one column wide: none
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 0);
  ground.GetRectHeightRange({0, 0, 5, 2}, lowest, highest);  // past the grid: none
  EXPECT_EQ(lowest, 0);
  ground.GetCellHeightRange(1, 1, lowest, highest);
  EXPECT_FLOAT_EQ(lowest, -7);
  EXPECT_FLOAT_EQ(highest, 0);
  ground.GetCellHeightRange(9, 1, lowest, highest);
  EXPECT_EQ(highest, 0);
}

TEST_F(GroundTest, TheLightGridIsWhiteUnderABridgeAndLitFromTheLightmapsElsewhere) {
  Build(FlatGround(5, 3, 10.0f));
  // Half cell (4, 2) lies under an attribute surface at -10: more than 2.5 above the ground.
  kestest::GatFile gat;
  gat.width = 10;
  gat.height = 6;
  gat.cells.assign(60, {{0, 0, 0, 0}, 0});
  gat.cells[2 * 10 + 4] = {{-10, -10, -10, -10}, 0};
  const kestest::Bytes bytes = kestest::MakeGat(gat);
  auto attr = std::make_unique<C3dAttr>();
  ASSERT_TRUE(attr->Parse(bytes.data(), bytes.size()));
  ground.SetAttr(attr.get());
  ground.BuildLightGrid();
  float r, g, b;
  EXPECT_EQ(ground.GetLightGridColour(4, 2, r, g, b), 1);
  EXPECT_FLOAT_EQ(r, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  // Its neighbour averages five samples of intensity 128 and colour 32.
  ground.GetLightGridColour(6, 2, r, g, b);
  EXPECT_FLOAT_EQ(r, 32.0f / 128 + 128.0f / 255);
  EXPECT_FLOAT_EQ(g, r);
  // Outside the grid: white, still answered.
  EXPECT_EQ(ground.GetLightGridColour(10, 0, r, g, b), 1);
  EXPECT_FLOAT_EQ(g, 1.0f);
}

TEST_F(GroundTest, TileIndicesOutsideTheListsGiveNoTextureOrLightmap) {
  kestest::GndFile file = FlatGround(2, 2, 10.0f);
  file.surfaces[0].texture = 5;
  file.surfaces[0].lightmap = 9;
  Build(file);
  const GroundSurface& top = *Cell(0, 0).top;
  EXPECT_EQ(top.texture, nullptr);
  EXPECT_EQ(top.lightmap, nullptr);
  EXPECT_EQ(top.lightmapPage, nullptr);
  EXPECT_EQ(Cell(0, 0).color[0], 255);
}

TEST_F(GroundTest, SubCellCornersTakeTheAttributeHeights) {
  Build(FlatGround(5, 3, 10.0f));
  auto attr = kestest::FlatAttr(10, 6, -3.0f);
  ground.SetAttr(attr.get());
  CVec3 quad[4];
  ASSERT_TRUE(ground.GetSubCellQuad(3, 1, quad));
  EXPECT_FLOAT_EQ(quad[0].x, -10.0f);  // cell (1, 0)
  EXPECT_FLOAT_EQ(quad[3].y, -3.0f);
  EXPECT_FALSE(ground.GetSubCellQuad(10, 1, quad));
  ASSERT_TRUE(ground.GetHalfCellQuad(3, 1, quad));
  EXPECT_FLOAT_EQ(quad[0].x, -10.0f);
  EXPECT_FLOAT_EQ(quad[1].x, -5.0f);
  EXPECT_FLOAT_EQ(quad[0].z, -10.0f);
  EXPECT_FLOAT_EQ(quad[2].z, -5.0f);
  int32_t colour[3];
  ground.GetCellColourAt(500, 0, 0, colour);
  EXPECT_EQ(colour[1], 255);
}

TEST_F(GroundTest, AttributeCellCornersAreTheQuarterOfTheirGroundCell) {
  Build(FlatGround(5, 3, 10.0f));
  auto attr = kestest::FlatAttr(10, 6, -3.0f);
  ground.SetAttr(attr.get());
  // Ground cell (1, 0) spans x -10 to 0; its four attribute cells are its quarters, corners 0 to 3
  // at (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1).
  CVec3 whole[4];
  ASSERT_TRUE(ground.GetSubCellQuad(2, 0, whole));
  const float left = whole[0].x, top = whole[0].z;
  ASSERT_FLOAT_EQ(left, -10.0f);
  ASSERT_FLOAT_EQ(whole[1].x - left, 10.0f);
  ASSERT_FLOAT_EQ(whole[2].z - top, 10.0f);
  struct Case {
    int32_t x, y;
    float dx, dz;
  };
  for (const Case& c : {Case{2, 0, 0, 0}, Case{3, 0, 5, 0}, Case{2, 1, 0, 5}, Case{3, 1, 5, 5}}) {
    CVec3 corners[4];
    ASSERT_TRUE(ground.GetSubCellCorners(corners, c.x, c.y)) << c.x << " " << c.y;
    for (int k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(corners[k].x, left + c.dx + 5.0f * static_cast<float>(k % 2)) << c.x << " " << c.y << " " << k;
      EXPECT_FLOAT_EQ(corners[k].z, top + c.dz + 5.0f * static_cast<float>(k / 2)) << c.x << " " << c.y << " " << k;
      EXPECT_FLOAT_EQ(corners[k].y, -3.0f);
    }
  }
  CVec3 corners[4];
  EXPECT_FALSE(ground.GetSubCellCorners(corners, -1, 0));
  EXPECT_FALSE(ground.GetSubCellCorners(corners, 10, 0));
}

}  // namespace
