// A draw after another: whatever the motion shown was found by (action file, its actions, action,
// frame) changes, the next draw shows what a first draw of a new object shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/renderobject.h"
#include "resources/actres.h"
#include "support/actor_fixture.h"
#include "support/sprite_writers.h"

namespace {

using kestest::DrawState;

// What a draw filed, copied out (a flush's vertices live only until the next flush).
struct KeptMotionFiled {
  std::vector<gfx::ScreenVertex2> vertices;
  std::vector<uint32_t> states;
};

class RenderObjectKeptMotionTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
  }
  std::vector<KeptMotionFiled> Filed() {
    std::vector<KeptMotionFiled> filed;
    for (const DrawState& draw : Flush()) {
      filed.push_back({{draw.vertices.begin(), draw.vertices.end()}, {std::begin(draw.rs), std::end(draw.rs)}});
    }
    return filed;
  }
};

// One layer of the image, at (x, y), in a colour of its own.
kestest::ActLayerDesc KeptMotionLayer(int32_t x, int32_t y, uint8_t red, uint8_t alpha) {
  kestest::ActLayerDesc layer;
  layer.x = x;
  layer.y = y;
  layer.r = red;
  layer.a = alpha;
  return layer;
}

// Two actions of two frames, each frame's layers placed and coloured apart; `shift` moves every
// layer (the same file as read again after a patch).
kestest::ActFileDesc KeptMotionAct(int32_t shift) {
  kestest::ActFileDesc desc;
  desc.actions.resize(2);
  for (int a = 0; a < 2; ++a) {
    for (int m = 0; m < 2; ++m) {
      kestest::ActMotionDesc motion;
      const int32_t base = shift + 9 * a + 4 * m;
      motion.layers.push_back(KeptMotionLayer(base, -base, static_cast<uint8_t>(200 - 30 * a), 255));
      for (int extra = 0; extra < a + m; ++extra) {
        motion.layers.push_back(KeptMotionLayer(base - 7 * extra, 5 + extra, 255, static_cast<uint8_t>(120 + extra)));
      }
      desc.actions[static_cast<size_t>(a)].push_back(motion);
    }
  }
  desc.delays = {1.0f, 1.0f};
  return desc;
}

TEST_F(RenderObjectKeptMotionTest, TheNextDrawShowsWhatAFirstDrawShowsWhateverChanged) {
  CSprRes* spr = MakeSpr(10, 10);
  struct Case {
    const char* name;
    std::function<void(CRenderObject&, CActRes*&)> change;
  };
  const Case cases[] = {
      {"nothing", [](CRenderObject&, CActRes*&) {}},
      {"another frame", [](CRenderObject& object, CActRes*&) { object.m_curMotion = 1; }},
      {"another action", [](CRenderObject& object, CActRes*&) { object.m_curAction = 1; }},
      {"a frame past the action's", [](CRenderObject& object, CActRes*&) { object.m_curMotion = 5; }},
      {"actions read again",
       [](CRenderObject&, CActRes*& act) {
         const std::vector<uint8_t> bytes = kestest::WriteAct(KeptMotionAct(11));
         ASSERT_TRUE(act->Parse(bytes.data(), static_cast<uint32_t>(bytes.size()), "kept.act"));
       }},
      {"actions replaced by hand", [](CRenderObject&, CActRes*& act) { act->SetActions({}); }},
      {"another action file",
       [this, spr](CRenderObject& object, CActRes*& act) {
         act = MakeAct(KeptMotionAct(-13));
         object.UseResources(spr, act);
       }},
  };
  for (const Case& c : cases) {
    for (const int frame : {0, 1}) {
      CActRes* act = MakeAct(KeptMotionAct(0));
      CRenderObject kept;
      kept.UseResources(spr, act);
      kept.m_pos = {2, -1, 90};
      kept.m_curMotion = frame;
      kept.RenderBody(CMatrix(), 0);
      ASSERT_FALSE(Filed().empty()) << c.name;
      c.change(kept, act);
      kept.RenderBody(CMatrix(), 0);
      const std::vector<KeptMotionFiled> drawn = Filed();
      CRenderObject fresh;
      fresh.UseResources(spr, act);
      fresh.m_pos = kept.m_pos;
      fresh.m_curAction = kept.m_curAction;
      fresh.m_curMotion = kept.m_curMotion;
      fresh.RenderBody(CMatrix(), 0);
      const std::vector<KeptMotionFiled> expected = Filed();
      const std::string where = std::string(c.name) + ", from frame " + std::to_string(frame);
      ASSERT_EQ(drawn.size(), expected.size()) << where;
      for (size_t d = 0; d < drawn.size(); ++d) {
        ASSERT_EQ(drawn[d].vertices.size(), expected[d].vertices.size()) << where;
        for (size_t k = 0; k < drawn[d].vertices.size(); ++k) {
          const gfx::ScreenVertex2 &a = drawn[d].vertices[k], &b = expected[d].vertices[k];
          EXPECT_EQ(a.x, b.x) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.y, b.y) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.z, b.z) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.rhw, b.rhw) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.diffuse, b.diffuse) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.u1, b.u1) << where << " draw " << d << " corner " << k;
          EXPECT_EQ(a.v1, b.v1) << where << " draw " << d << " corner " << k;
        }
        EXPECT_EQ(drawn[d].states, expected[d].states) << where << " draw " << d;
      }
    }
  }
}

}  // namespace
