// A quad filed at once against its two triangles filed one by one: the same records, the same
// hand-overs, and the same end when the records run out.
#include "effects/primitives/primrecords.h"

#include <gtest/gtest.h>

#include <cstring>

#include "primtypetest.h"

namespace kestest {
namespace {

class PrimRecordsTest : public PrimTypeTest {
 protected:
  static constexpr uint32_t kFlags = 3;
  const PrimPoint corners[4] = {{{-2, -1, 40}, 0, 1, 0x80FF0000u},
                                {{3, -1, 42}, 1, 1, 0x80FF0000u},
                                {{-2, 4, 41}, 0, 0, 0x4000FF00u},
                                {{3, 5, 45}, 1, 0, 0x4000FF00u}};

  static bool SameRecord(const PrimTriangle& a, const PrimTriangle& b) {
    return std::memcmp(a.vertices, b.vertices, sizeof(a.vertices)) == 0 && a.texture == b.texture &&
           a.srcBlend == b.srcBlend && a.destBlend == b.destBlend;
  }
};

TEST_F(PrimRecordsTest, AQuadFilesWhatItsTwoTrianglesFileUntilTheRecordsEnd) {
  struct Case {
    int32_t start;
    bool filed;
    int32_t records;  // taken by the quad
  };
  const Case cases[] = {{0, true, 2},
                        {kPrimTriangleCount - 2, true, 2},
                        {kPrimTriangleCount - 1, false, 1},
                        {kPrimTriangleCount, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    CEffectPrim& byTriangles = Launch(10);
    CEffectPrim& byQuad = Launch(10);
    int32_t triangleCount = c.start, quadCount = c.start;
    const size_t before = graphics->renderer->QueuedCount();
    const bool trianglesFiled =
        FileWorldTriangle(byTriangles, triangleCount, identity, {corners[0], corners[1], corners[2]}, nullptr,
                          kPrimBlendInvSrcAlpha, kFlags) &&
        FileWorldTriangle(byTriangles, triangleCount, identity, {corners[3], corners[2], corners[1]}, nullptr,
                          kPrimBlendInvSrcAlpha, kFlags);
    const size_t byTwo = graphics->renderer->QueuedCount() - before;
    const bool quadFiled = FileWorldQuad(byQuad, quadCount, identity, corners, nullptr, kPrimBlendInvSrcAlpha, kFlags);
    EXPECT_EQ(quadFiled, c.filed);
    EXPECT_EQ(trianglesFiled, c.filed);
    EXPECT_EQ(quadCount, triangleCount);
    EXPECT_EQ(quadCount - c.start, c.records);
    EXPECT_EQ(graphics->renderer->QueuedCount() - before - byTwo, byTwo) << "as many hand-overs";
    for (int32_t r = c.start; r < quadCount; ++r) EXPECT_TRUE(SameRecord(byQuad.m_tris[r], byTriangles.m_tris[r])) << r;
  }
}

}  // namespace
}  // namespace kestest
