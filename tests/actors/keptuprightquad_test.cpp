// The one-line kept form of an upright layer quad: it gives back the very vertices, blend and flags
// of the billboard it was kept from, or it is not kept at all.
#include "actors/keptuprightquad.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/renderobject.h"
#include "resources/actdrawindex.h"

namespace {

struct KeepCase {
  const char* what;
  LayerQuad quad;
  uint32_t paletteFirst;  // the palette's first entry (0xD77B: the colour-keyed sprites)
  uint32_t flags;
  bool kept;
};

TEST(KeptUprightQuadTest, KeptQuadsGiveBackTheirVerticesOrAreNotKept) {
  const KeepCase cases[] = {
      {"a plain layer", {10, 20, 42, 70, 0.004f, 0.0039f, 0xFFFFFFFF, 0}, 0, 0x101, true},
      {"a mirrored, half transparent one", {42, 20, 10, 70, 0.004f, 0.004f, 0x80FF8040, 0}, 0, 1, true},
      {"a colour-keyed sprite's", {-5, -8, 3, 1, 0.5f, 0.25f, 0xFFFFFFFF, 0}, 0xD77B, 0x101, true},
      {"an additive one", {0, 0, 16, 16, 0.01f, 0.01f, 0xFFFFFFFF, 0}, 0, 5, true},
      {"one at the eye (no depth)", {0, 0, 16, 16, 0.0f, 0.0f, 0xFFFFFFFF, 0}, 0, 0x101, true},
      {"flags past 16 bits", {0, 0, 16, 16, 0.01f, 0.01f, 0xFFFFFFFF, 0}, 0, 0x10101, false},
  };
  CActDrawRecord record{};
  record.texture = reinterpret_cast<CTexture*>(uintptr_t{0x1000});
  const float uv[4] = {0.125f, 0.25f, 0.375f, 0.5f};
  std::memcpy(record.uv, uv, sizeof uv);
  for (const KeepCase& c : cases) {
    const uint32_t palette[2] = {c.paletteFirst, 0};
    UprightBillboard billboard{};
    MakeUprightBillboard(c.quad, record, palette, c.flags, billboard);
    KeptUprightQuad kept;
    ASSERT_EQ(KeepUprightQuad(billboard, c.flags, kept), c.kept) << c.what;
    if (!c.kept) continue;
    ScreenVertex filed[4];
    std::memcpy(filed, billboard.v, sizeof filed);
    for (ScreenVertex& v : filed) {
      v.x = v.y = v.z = v.rhw = v.u = v.v = -1;
      v.diffuse = 0;
    }
    PutKeptUprightVertices(kept, filed);
    EXPECT_EQ(std::memcmp(filed, billboard.v, sizeof filed), 0) << c.what;
    EXPECT_EQ(kept.texture, billboard.texture) << c.what;
    EXPECT_EQ(kept.srcBlend, billboard.srcBlend) << c.what;
    EXPECT_EQ(kept.destBlend, billboard.destBlend) << c.what;
    EXPECT_EQ(kept.flags, c.flags) << c.what;
  }
}

TEST(KeptUprightQuadTest, AQuadWhoseCornersDoNotPairUpIsNotKept) {
  CActDrawRecord record{};
  record.texture = reinterpret_cast<CTexture*>(uintptr_t{0x1000});
  UprightBillboard billboard{};
  MakeUprightBillboard({0, 0, 16, 16, 0.01f, 0.01f, 0xFFFFFFFF, 0}, record, nullptr, 0x101, billboard);
  KeptUprightQuad kept;
  ASSERT_TRUE(KeepUprightQuad(billboard, 0x101, kept));
  for (int corner = 1; corner < 3; ++corner) {
    UprightBillboard skewed = billboard;
    skewed.v[corner].y += 1;
    EXPECT_FALSE(KeepUprightQuad(skewed, 0x101, kept)) << "corner " << corner;
    skewed = billboard;
    skewed.v[corner].diffuse = 0x12345678;
    EXPECT_FALSE(KeepUprightQuad(skewed, 0x101, kept)) << "corner " << corner << "'s colour";
  }
}

}  // namespace
