// A draw on a map whose ground is lit files what drawing the layers one by one files: the ground's
// light takes part in every layer's colour, whatever the object's own colour, turn and flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/spritequad.h"
#include "actors/actorhooks.h"
#include "actors/groundlight.h"
#include "actors/renderobject.h"
#include "platform/gfx_recording.h"
#include "resources/actres.h"
#include "resources/sprres.h"
#include "resources/sprrle.h"
#include "support/actor_fixture.h"
#include "support/hand_drawn_layers.h"
#include "support/kept_draws.h"
#include "support/sprite_writers.h"
#include "support/world_fixture_load.h"

namespace {

// Drawn by hand, layer by layer.
using PlainLitGeneralObject = kestest::HandDrawnLayers<CRenderObject>;

class PlainLitDrawTest : public kestest::WorldLoadTest {
 protected:
  void SetUp() override {
    WorldLoadTest::SetUp();
    BuildTrigTables();
    Write(kestest::TestMapSpec{});
    world.LoadMap();
    ActorHooks.world = [this] { return &world; };
    // Cells of 5 world units across the map's middle row (the objects stand far from the eye).
    ActorHooks.worldToCellWithOffset = [](float x, float, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      cx = 12 + static_cast<int32_t>(std::floor(x / 5));
      cy = 10;
      sx = sy = 0;
      return true;
    };
    // Two layers of one 12 x 12 image, the second coloured and translucent.
    kestest::ActFileDesc desc;
    kestest::ActMotionDesc motion;
    kestest::ActLayerDesc first;
    first.x = -6;
    first.y = -12;
    first.width = first.height = 12;
    kestest::ActLayerDesc second = first;
    second.x = 3;
    second.r = 180, second.g = 90, second.b = 40, second.a = 160;
    motion.layers = {first, second};
    desc.actions.push_back({motion});
    desc.delays = {1.0f};
    const std::vector<uint8_t> bytes = kestest::WriteAct(desc);
    ASSERT_TRUE(act.Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "lit.act"));
    SprImg image;
    image.width = image.height = 12;
    std::vector<uint8_t> pixels(144, 1);
    image.data = EncodeSpriteRle(pixels.data(), pixels.size());
    spr.m_sprites[kSprPalette].push_back(std::move(image));
  }
  void TearDown() override {
    ActorHooks.Reset();
    WorldLoadTest::TearDown();
  }

  CActRes act;
  CSprRes spr;
};

TEST_F(PlainLitDrawTest, ADrawOnALitMapFilesWhatDrawingTheLayersOneByOneFiles) {
  struct Case {
    const char* name;
    uint32_t color;
    int32_t rotation, extraFlags;
  };
  const Case cases[] = {
      {"white object", 0xFFFFFFFF, 0, 0},
      {"tinted object", 0xFF80C040, 0, 0},
      {"translucent object", 0x80FFFFFF, 0, 0},
      {"turned white object", 0xFFFFFFFF, 30, 0},
      {"white object, own render flags", 0xFFFFFFFF, 0, static_cast<int32_t>(kRenderAlphaTested)},
  };
  const CVec3 place{-10, 12, 700};
  ASSERT_NE(GroundLightAt(world.GetGround(), place.x, place.z), 0xFFFFFFFFu);
  for (const Case& c : cases) {
    std::vector<kestest::KeptDraw> filed[2];
    // Each draw call's kind and primitive type, which the kept draws leave out.
    std::vector<std::pair<gfx::RecordedCall::Kind, uint32_t>> calls[2];
    for (int way = 0; way < 2; ++way) {
      CRenderObject plain;
      PlainLitGeneralObject general;
      CRenderObject& object = way == 0 ? plain : static_cast<CRenderObject&>(general);
      object.UseResources(&spr, &act);
      object.m_pos = place;
      object.m_color = c.color;
      object.m_rotation = c.rotation;
      object.m_extraPolyFlags = c.extraFlags;
      // Each way's flush binds its texture afresh, as the first did.
      InstanceCFrameRenderer()->ForgetBindings();
      if (way == 0) {
        plain.RenderBody(CMatrix(), 0);
      } else {
        general.DrawByHand(CMatrix());
      }
      EXPECT_NE(object.m_groundLight, 0xFFFFFFFFu) << c.name;
      const std::vector<kestest::DrawState> draws = Flush();
      for (const kestest::DrawState& draw : draws) calls[way].emplace_back(draw.call->kind, draw.call->state);
      filed[way] = kestest::Keep(draws);
    }
    EXPECT_EQ(calls[0], calls[1]) << c.name;
    ASSERT_FALSE(filed[0].empty()) << c.name;
    kestest::ExpectSameDraws(filed[0], filed[1], c.name, place.x, place.z);
    // Each layer's colour is its own by the object's, by the ground's light.
    const uint32_t light = GroundLightAt(world.GetGround(), place.x, place.z);
    std::set<uint32_t> colors, expected;
    for (const kestest::KeptDraw& draw : filed[0]) {
      for (const gfx::ScreenVertex2& v : draw.vertices) colors.insert(v.diffuse);
    }
    for (const uint32_t layer : {0xFFFFFFFFu, 0xA0B45A28u}) {
      expected.insert(spritequad::MultiplyColors(spritequad::MultiplyColors(c.color, light), layer));
    }
    EXPECT_EQ(colors, expected) << c.name;
  }
}

}  // namespace
