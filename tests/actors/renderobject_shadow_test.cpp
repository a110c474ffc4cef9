// The shadow drawn under its body (an actor on a map without heights, in a frame's scope, its
// look's plan kept from the draw before) against the same shadow drawn on its own (outside any
// scope, projecting its own anchor): the same quads byte for byte, and a kept plan
// given up whenever what it was made from changes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actorframe.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "support/actor_fixture.h"
#include "support/sprite_writers.h"

namespace {

using kestest::DrawState;
using kestest::SimpleAct;

// One filed draw, copied out (a flush's vertices live only until the next flush).
struct FiledShadow {
  std::vector<gfx::ScreenVertex2> vertices;
  std::vector<uint32_t> states;
  const gfx::Surface* texture = nullptr;
};

// How the shadow's one layer and the object look.
struct ShadowLook {
  const char* name;
  uint32_t paletteEntry = 0;
  uint8_t alpha = 255;
  float xScale = 1.0f, yScale = 1.0f;  // the shadow layer's own
  int32_t layerX = 3, layerY = -5;
  int32_t mirrored = 0;
  float scale = 1.0f, shadowFactor = 1.0f;
  int32_t offsetY = 0;
  int32_t extraFlags = 0;  // the object's own polygon flags
  float height = 2;        // the object's place: (-6, height, depth)
  float depth = 80;
};

kestest::ActFileDesc ShadowDesc(const ShadowLook& c) {
  kestest::ActFileDesc desc = SimpleAct({{-1}}, {});
  kestest::ActLayerDesc& layer = desc.actions[0][0].layers[0];
  layer.x = c.layerX, layer.y = c.layerY, layer.a = c.alpha;
  layer.xScale = c.xScale, layer.yScale = c.yScale;
  layer.flags = c.mirrored;
  return desc;
}

class ShadowWaysTest : public kestest::ActorTest {
 public:
  // Public: the changes of a table below take these.
  void UseLook(const ShadowLook& c) { UseShadowLook(MakeSpr(12, 6, c.paletteEntry), MakeAct(ShadowDesc(c))); }
  CSprRes* otherSpr = nullptr;

 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    // A map without heights: the body's anchor is the shadow's.
    ActorHooks.world = []() -> CWorld* { return nullptr; };
  }
  void TearDown() override {
    UseShadowLook(nullptr, nullptr);
    ActorTest::TearDown();
  }
  // An object whose body files nothing: only its shadow is drawn.
  void Shape(CRenderObject& object, const ShadowLook& c, CVec3 at) {
    kestest::ActFileDesc body = SimpleAct({{-1}}, {});
    body.actions[0][0].layers[0].sprIndex = -1;
    if (!m_bodyAct) {
      m_bodySpr = MakeSpr(10, 10);
      m_bodyAct = MakeAct(body);
    }
    object.UseResources(m_bodySpr, m_bodyAct);
    object.m_hasShadow = 1;
    object.m_scale = c.scale;
    object.m_shadowFactor = c.shadowFactor;
    object.m_offsetY = c.offsetY;
    object.m_extraPolyFlags = c.extraFlags;
    object.m_pos = at;
  }
  // The draws of the frame queued so far. The device keeps its texture from one frame to the
  // next, and a frame that draws with the same texture does not set it again: a draw that set none
  // draws with the one set last.
  std::vector<FiledShadow> Take() {
    std::vector<FiledShadow> filed;
    for (const DrawState& draw : Flush()) {
      if (draw.texture0) m_boundTexture = draw.texture0;
      filed.push_back(
          {{draw.vertices.begin(), draw.vertices.end()}, {std::begin(draw.rs), std::end(draw.rs)}, m_boundTexture});
    }
    return filed;
  }
  // The shadow drawn on its own, outside a scope, its anchor projected.
  std::vector<FiledShadow> General(CRenderObject& object) {
    object.RenderShadow(CMatrix(), object.m_scale);
    return Take();
  }

  CSprRes* m_bodySpr = nullptr;
  CActRes* m_bodyAct = nullptr;
  const gfx::Surface* m_boundTexture = nullptr;
};

void ExpectSameShadowDraw(const FiledShadow& a, const FiledShadow& b, const std::string& where) {
  ASSERT_EQ(a.vertices.size(), b.vertices.size()) << where;
  for (size_t k = 0; k < a.vertices.size(); ++k) {
    const gfx::ScreenVertex2 &p = a.vertices[k], &q = b.vertices[k];
    // Bit for bit: a value that is no number is the same as itself here.
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    EXPECT_EQ(bits(p.x), bits(q.x)) << where << " corner " << k;
    EXPECT_EQ(bits(p.y), bits(q.y)) << where << " corner " << k;
    EXPECT_EQ(bits(p.z), bits(q.z)) << where << " corner " << k;
    EXPECT_EQ(bits(p.rhw), bits(q.rhw)) << where << " corner " << k;
    EXPECT_EQ(p.diffuse, q.diffuse) << where << " corner " << k;
    EXPECT_EQ(bits(p.u1), bits(q.u1)) << where << " corner " << k;
    EXPECT_EQ(bits(p.v1), bits(q.v1)) << where << " corner " << k;
  }
  EXPECT_EQ(a.states, b.states) << where;
  EXPECT_EQ(a.texture, b.texture) << where;
}

// An object next to the eye, on its level (so near that its sprite size would run past the largest
// float) or on the eye's plane, is not in front: neither way files a shadow for it.
TEST_F(ShadowWaysTest, AnObjectOnTheEyesPlaneFilesNoShadowEitherWay) {
  for (const float depth : {4e-39f, 0.0f, -0.0f}) {
    const ShadowLook c{"object next to the eye", 0, 255, 1.0f, 1.0f, 3, -5, 0, 1.0f, 1.0f, 0, 0, 0, depth};
    UseLook(c);
    CRenderObject objects[2];
    for (CRenderObject& object : objects) Shape(object, c, {-6, c.height, c.depth});
    EXPECT_TRUE(General(objects[0]).empty()) << depth;
    {
      const ActorFrameScope frame;
      for (CRenderObject& object : objects) object.Render(CMatrix());
    }
    EXPECT_TRUE(Take().empty()) << depth;
  }
}

// Several objects of one frame take the kept plan one after another: each files the shadow drawn
// on its own, whatever the shadow layer and the object are like, upright or on the mirrored
// scene (its quads turned about their centres).
TEST_F(ShadowWaysTest, EveryObjectOfAFrameFilesTheGeneralWaysShadow) {
  const ShadowLook cases[] = {
      {"plain"},
      {"colour-key palette", 0x0000D77B},
      {"translucent shadow layer", 0, 120},
      {"stretched shadow layer", 0, 255, 1.6f, 0.55f},
      {"mirrored shadow layer", 0, 255, 1.0f, 1.0f, 3, -5, 1},
      {"scaled and lifted object", 0, 255, 1.0f, 1.0f, 3, -5, 0, 1.5f, 0.6f, 12},
      {"shrunk object, layer off its anchor", 0, 255, 0.7f, 1.3f, -9, 4, 0, 0.8f, 1.7f, -6},
      {"object of uneven scale and lift", 0, 255, 1.1f, 0.9f, 5, -3, 0, 1.37f, 0.83f, 7},
      {"object of its own flags", 0, 255, 1.0f, 1.0f, 3, -5, 0, 1.0f, 1.0f, 0,
       static_cast<int32_t>(kRenderAlphaTested)},
      // Without a height offset, at sizes that are no numbers: the offset's zero lift times such a
      // size is no number, and so is the anchor lifted by it.
      {"object of no-number scale", 0, 255, 1.0f, 1.0f, 3, -5, 0, std::numeric_limits<float>::quiet_NaN()},
      {"object of negative scale", 0, 255, 1.0f, 1.0f, 3, -5, 0, -1.0f},
  };
  constexpr int kObjects = 5;  // from the third on, the plan is kept (see below)
  // The overlays as they were, again at the end however the test ends.
  struct KeptOverlays {
    OverlayState kept = RenderOptions.Overlays;
    ~KeptOverlays() { RenderOptions.Overlays = kept; }
  } keptOverlays;
  for (const bool mirroredScene : {false, true}) {
    RenderOptions.Overlays.distortionCount = mirroredScene ? 1 : 0;
    RenderOptions.Overlays.distortionMode = mirroredScene ? 2 : 0;
    ASSERT_EQ(IsAltRenderMode(), mirroredScene);
    for (const ShadowLook& c : cases) {
      const std::string name = std::string(c.name) + (mirroredScene ? ", mirrored scene" : "");
      UseLook(c);
      CRenderObject objects[kObjects];
      for (CRenderObject& object : objects) Shape(object, c, {-6, c.height, c.depth});
      const std::vector<FiledShadow> general = General(objects[0]);
      ASSERT_EQ(general.size(), 1u) << name;
      {
        const ActorFrameScope frame;
        for (CRenderObject& object : objects) object.Render(CMatrix());
      }
      const std::vector<FiledShadow> straight = Take();
      ASSERT_EQ(straight.size(), static_cast<size_t>(kObjects)) << name;
      for (int i = 0; i < kObjects; ++i) {
        ExpectSameShadowDraw(straight[static_cast<size_t>(i)], general[0], name + ", object " + std::to_string(i));
      }
    }
  }
}

// A frame of more shadows than the polygon pool holds, so that the pool and the Z-write list grow
// in its course: under its body each object's shadow is filed, at its own depth, as it is filed
// on its own, whether the quad's room was spare or had to be made.
TEST_F(ShadowWaysTest, AFrameThatOutgrowsThePoolFilesEveryShadowAsTheGeneralWay) {
  const ShadowLook look{"many"};
  UseLook(look);
  const CFrameRenderer& renderer = *InstanceCFrameRenderer();
  const size_t poolBefore = renderer.RenderPolyPoolSize();
  const size_t count = poolBefore + 300;
  std::vector<CRenderObject> objects(count);
  std::vector<FiledShadow> general;
  for (size_t i = 0; i < count; ++i) {
    Shape(objects[i], look, {-6, 2, 80 + static_cast<float>(i) * 0.05f});
    std::vector<FiledShadow> one = General(objects[i]);
    ASSERT_EQ(one.size(), 1u) << i;
    general.push_back(one[0]);
  }
  {
    const ActorFrameScope frame;
    for (CRenderObject& object : objects) object.Render(CMatrix());
  }
  ASSERT_GT(renderer.RenderPolyPoolSize(), poolBefore) << "the frame did not reach the pool's growth";
  // The frame's draws go back to front: the farthest object's first.
  const std::vector<FiledShadow> straight = Take();
  ASSERT_EQ(straight.size(), count);
  for (size_t i = 0; i < count; ++i) {
    ExpectSameShadowDraw(straight[i], general[count - 1 - i], "object " + std::to_string(count - 1 - i));
  }
}

// On a map with heights: an object standing on the ground has its shadow at its body's anchor,
// one above or below it has its shadow on the ground under it, both ways alike.
TEST_F(ShadowWaysTest, OnAMapWithHeightsTheShadowLiesOnTheGroundBothWays) {
  const std::unique_ptr<C3dAttr> ground = kestest::FlatAttr(40, 40, -4.0f);
  // The world does not own its ground: it lets go of it however the test ends.
  struct Lent {
    CWorld& world;
    ~Lent() { world.m_attr = nullptr; }
  } lent{*world};
  world->m_attr = ground.get();
  ActorHooks.world = [this] { return world.get(); };
  const ShadowLook look{"on a map with heights"};
  UseLook(look);
  const float x = 2.5f, z = 60.0f;
  float height = 0;
  ASSERT_TRUE(world->GetGroundHeight(x, z, height));
  struct Case {
    const char* name;
    float above;  // the object's height over the ground
  };
  const Case cases[] = {{"standing on the ground", 0}, {"above the ground", -3}, {"below the ground", 2.5f}};
  for (const Case& c : cases) {
    constexpr int kObjects = 4;
    CRenderObject objects[kObjects];
    for (CRenderObject& object : objects) Shape(object, look, {x, height + c.above, z});
    const std::vector<FiledShadow> general = General(objects[0]);
    ASSERT_EQ(general.size(), 1u) << c.name;
    {
      const ActorFrameScope frame;
      for (CRenderObject& object : objects) object.Render(CMatrix());
    }
    const std::vector<FiledShadow> straight = Take();
    ASSERT_EQ(straight.size(), static_cast<size_t>(kObjects)) << c.name;
    for (int i = 0; i < kObjects; ++i) {
      ExpectSameShadowDraw(straight[static_cast<size_t>(i)], general[0],
                           std::string(c.name) + ", object " + std::to_string(i));
    }
  }
}

// Across the screen's edges, object by object: both ways leave out the same shadows and file the
// same ones, and those they leave out are the ones wholly off the screen, left and right, top and
// bottom (told by where the filed ones lie: a sweep at one depth moves the box by equal steps).
TEST_F(ShadowWaysTest, ShadowsWhollyOffTheScreenAreLeftOutBothWays) {
  const ShadowLook look{"wide", 0, 255, 2.0f, 1.5f};
  UseLook(look);
  struct Sweep {
    const char* edge;
    CVec3 from, step;
  };
  // The camera looks down +z from the origin: at depth 20 a world unit spans many pixels, so a
  // sweep of small steps crosses each edge of the screen shadow by shadow.
  const Sweep sweeps[] = {
      {"left and right", {-40, 0, 20}, {0.25f, 0, 0}},
      {"top and bottom", {0, -40, 20}, {0, 0.25f, 0}},
  };
  constexpr int kSteps = 320;
  const float width = static_cast<float>(InstanceCFrameRenderer()->GetWidth());
  const float height = static_cast<float>(InstanceCFrameRenderer()->GetHeight());
  for (const Sweep& sweep : sweeps) {
    struct Box {
      bool filed = false;
      float left = 0, top = 0, right = 0, bottom = 0;
    };
    std::vector<Box> boxes(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
      const float t = static_cast<float>(i);
      CRenderObject first, object;
      Shape(first, look, {0, 0, 80});
      Shape(object, look, {sweep.from.x + sweep.step.x * t, sweep.from.y + sweep.step.y * t, sweep.from.z});
      const std::vector<FiledShadow> general = General(object);
      {
        const ActorFrameScope frame;
        for (int k = 0; k < 3; ++k) first.Render(CMatrix());  // the plan is kept for the object after it
        object.Render(CMatrix());
      }
      const std::vector<FiledShadow> straight = Take();
      const std::string where = std::string(sweep.edge) + " step " + std::to_string(i);
      ASSERT_EQ(straight.size(), 3u + general.size()) << where;
      if (general.empty()) continue;
      ExpectSameShadowDraw(straight.back(), general[0], where);
      const std::vector<gfx::ScreenVertex2>& v = general[0].vertices;
      ASSERT_EQ(v.size(), 4u) << where;
      boxes[static_cast<size_t>(i)] = {true, v[0].x - 0.5f, v[0].y - 0.5f, v[3].x - 0.5f, v[3].y - 0.5f};
    }
    // The box at every step, from the first and last filed ones.
    int a = 0, b = kSteps;
    while (a <= kSteps && !boxes[static_cast<size_t>(a)].filed) ++a;
    while (b >= 0 && !boxes[static_cast<size_t>(b)].filed) --b;
    ASSERT_LT(a, b) << sweep.edge;
    const Box &p = boxes[static_cast<size_t>(a)], &q = boxes[static_cast<size_t>(b)];
    const auto at = [&](float from, float to, int i) {
      return from + (to - from) * static_cast<float>(i - a) / static_cast<float>(b - a);
    };
    int off = 0;
    for (int i = 0; i <= kSteps; ++i) {
      const float left = at(p.left, q.left, i), right = at(p.right, q.right, i);
      const float top = at(p.top, q.top, i), bottom = at(p.bottom, q.bottom, i);
      // A pixel's margin either way: the steps are not exactly equal in floats.
      const bool clearlyOff = right < -1 || left > width + 1 || bottom < -1 || top > height + 1;
      const bool clearlyOn = right > 1 && left < width - 1 && bottom > 1 && top < height - 1;
      const std::string where = std::string(sweep.edge) + " step " + std::to_string(i);
      if (clearlyOff) {
        EXPECT_FALSE(boxes[static_cast<size_t>(i)].filed) << where;
      }
      if (clearlyOn) {
        EXPECT_TRUE(boxes[static_cast<size_t>(i)].filed) << where;
      }
      off += clearlyOff;
    }
    // The sweep crossed the screen from one side to the other.
    EXPECT_GT(a, 0) << sweep.edge;
    EXPECT_LT(b, kSteps) << sweep.edge;
    EXPECT_GT(off, 1) << sweep.edge;
  }
}

// A change between two draws of one frame: the second draw files the shadow of the look as it is
// after the change, as a look made new (which no plan can have been kept for) files it, never
// what the kept plan was made from.
TEST_F(ShadowWaysTest, AKeptPlanIsGivenUpWhenWhatItWasMadeFromChanges) {
  const ShadowLook before{"before"};
  const ShadowLook after{"after", 0, 90, 1.4f, 0.6f, -7, 9};
  struct Change {
    const char* name;
    void (*apply)(ShadowWaysTest& test, const ShadowLook& after);
    bool actionsChanged;  // the look after it has the action file of after, else of before
  };
  const Change changes[] = {
      {"the action file read again",
       [](ShadowWaysTest&, const ShadowLook& to) {
         const std::vector<uint8_t> bytes = kestest::WriteAct(ShadowDesc(to));
         ASSERT_TRUE(ActorDrawState.shadowAct->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "shadow.act"));
       },
       true},
      {"another look given", [](ShadowWaysTest& test, const ShadowLook& to) { test.UseLook(to); }, true},
      {"another sprite, made before, for the same action file",
       [](ShadowWaysTest& test, const ShadowLook&) { UseShadowLook(test.otherSpr, ActorDrawState.shadowAct); }, false},
      {"the sprite pages emptied",
       [](ShadowWaysTest&, const ShadowLook&) { InstanceCFrameRenderer()->ClearSpriteTextures(); }, false},
  };
  for (const Change& change : changes) {
    otherSpr = MakeSpr(20, 14, 0x0000D77B);
    UseLook(before);
    CRenderObject object;
    Shape(object, before, {-6, 2, 80});
    std::vector<FiledShadow> kept, changed;
    {
      const ActorFrameScope frame;
      // The first draw places the shadow's frame, the second finds its record again after that
      // placement, the third finds it held: from then on the plan is kept.
      for (int i = 0; i < 3; ++i) object.Render(CMatrix());
      kept = Take();
      change.apply(*this, after);
      object.Render(CMatrix());
      changed = Take();
    }
    ASSERT_EQ(kept.size(), 3u) << change.name;
    ASSERT_EQ(changed.size(), 1u) << change.name;
    // The same sprite object (so the same page cell) with an action file made new.
    UseShadowLook(ActorDrawState.shadowSpr, MakeAct(ShadowDesc(change.actionsChanged ? after : before)));
    const std::vector<FiledShadow> made = General(object);
    ASSERT_EQ(made.size(), 1u) << change.name;
    ExpectSameShadowDraw(changed[0], made[0], change.name);
  }
}

// What the shadow's frame came from gone under a kept plan: no shadow is drawn, as none would be
// without the plan.
TEST_F(ShadowWaysTest, AShadowWhoseFrameIsGoneIsNotDrawnFromAKeptPlan) {
  struct Gone {
    const char* name;
    void (*apply)();
  };
  const Gone cases[] = {
      {"the sprite read again without frames", [] { ActorDrawState.shadowSpr->Reset(); }},
      {"an action object without actions made in the old one's place",
       [] {
         CActRes* act = ActorDrawState.shadowAct;
         act->~CActRes();
         new (act) CActRes();
       }},
  };
  for (const Gone& gone : cases) {
    UseLook({"plain"});
    CRenderObject object;
    Shape(object, {"plain"}, {-6, 2, 80});
    const ActorFrameScope frame;
    for (int i = 0; i < 3; ++i) object.Render(CMatrix());
    ASSERT_EQ(Take().size(), 3u) << gone.name;
    gone.apply();
    object.Render(CMatrix());
    EXPECT_TRUE(Take().empty()) << gone.name;
  }
}

}  // namespace
