// The frame's values: read once while the world steps its objects or the view draws them, read
// anew by every ask outside.
#include "actors/actorframe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actortime.h"
#include "support/actor_fixture.h"
#include "world/actorpicknode.h"

namespace {

// Notes the world and view it is given while stepped or drawn, then points the hooks elsewhere, as
// an object that changed them halfway would.
class HookProbe : public CGameObject {
 public:
  HookProbe(std::vector<CWorld*>& seen, CWorld* other) : m_seen(seen), m_other(other) {}
  bool Update() override {
    Note();
    return true;
  }
  void Render(const CMatrix&) override { Note(); }

 private:
  void Note() {
    m_seen.push_back(ActorWorld());
    EXPECT_EQ(ActorFrame().world, m_seen.back());
    CWorld* other = m_other;
    ActorHooks.world = [other] { return other; };
  }
  std::vector<CWorld*>& m_seen;
  CWorld* m_other;
};

class ActorFrameTest : public kestest::ActorTest {
 protected:
  void PointHooksAt(CWorld* w, CView* v) {
    ActorHooks.world = [w] { return w; };
    ActorHooks.view = [v] { return v; };
  }
  CWorld other;
  CView otherView;
};

TEST_F(ActorFrameTest, OutsideAScopeEveryAskReadsTheHooksAndTheRendererNow) {
  EXPECT_EQ(ActorWorld(), world.get());
  EXPECT_EQ(ActorView(), &view);
  const ActorFrameValues& now = ActorFrame();
  EXPECT_EQ(now.world, world.get());
  EXPECT_EQ(now.renderer, InstanceCFrameRenderer());
  EXPECT_EQ(now.width, static_cast<float>(InstanceCFrameRenderer()->GetWidth()));
  EXPECT_EQ(now.pickRoot, &ActorPickRoot());
  PointHooksAt(&other, &otherView);
  EXPECT_EQ(ActorWorld(), &other);
  EXPECT_EQ(ActorView(), &otherView);
  EXPECT_EQ(ActorFrame().world, &other);
  EXPECT_EQ(ActorFrame().view, &otherView);
}

TEST_F(ActorFrameTest, AScopeHoldsTheValuesItReadAndAnInnerOneKeepsThem) {
  {
    const ActorFrameScope outer;
    PointHooksAt(&other, &otherView);
    EXPECT_EQ(ActorWorld(), world.get());
    EXPECT_EQ(ActorView(), &view);
    {
      const ActorFrameScope inner;
      EXPECT_EQ(ActorFrame().world, world.get());
    }
    // The inner end does not end the outer scope.
    EXPECT_EQ(ActorFrame().view, &view);
  }
  EXPECT_EQ(ActorWorld(), &other);
  EXPECT_EQ(ActorView(), &otherView);
}

TEST_F(ActorFrameTest, AWorldStepAndAViewsDrawEachReadTheValuesOnce) {
  std::vector<CWorld*> seen;
  for (int i = 0; i < 3; ++i) world->m_objectList.push_back(new HookProbe(seen, &other));
  world->Update();
  EXPECT_EQ(seen, (std::vector<CWorld*>{world.get(), world.get(), world.get()}));
  // The step has ended: the next ask reads the hook the probes left.
  EXPECT_EQ(ActorWorld(), &other);
  seen.clear();
  ActorHooks.world = [this] { return world.get(); };
  CView drawing(world.get());
  drawing.Render();
  EXPECT_EQ(seen, (std::vector<CWorld*>{world.get(), world.get(), world.get()}));
  EXPECT_EQ(ActorWorld(), &other);
  // The objects' part of a frame on its own reads them once as well.
  seen.clear();
  ActorHooks.world = [this] { return world.get(); };
  world->RenderObjects(CMatrix());
  EXPECT_EQ(seen, (std::vector<CWorld*>{world.get(), world.get(), world.get()}));
  EXPECT_EQ(ActorWorld(), &other);
}

}  // namespace
