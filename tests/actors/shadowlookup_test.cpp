// The shadow's files looked up from the data: found, they are drawn under every object from the
// next frame; missing, they are looked for again only every so many frames, so that a shadow put in
// place while the client runs is drawn once that many frames have passed, and not before.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/renderobject.h"
#include "support/image_writers.h"
#include "support/pc_fixture.h"
#include "support/sprite_writers.h"

namespace {

class ShadowLookup : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    ActorHooks.world = []() -> CWorld* { return nullptr; };
    UseShadowLook(nullptr, nullptr);
    // A body that files nothing: every filed draw is the shadow.
    kestest::ActFileDesc body = kestest::SimpleAct({{-1}}, {});
    body.actions[0][0].layers[0].sprIndex = -1;
    object.UseResources(MakeSpr(10, 10), MakeAct(body));
    object.m_hasShadow = 1;
    object.m_pos = {-6, 2, 80};
  }
  void TearDown() override {
    UseShadowLook(nullptr, nullptr);
    PcTest::TearDown();
  }
  // One frame: the object drawn and the renderer flushed; the shadows it filed.
  size_t DrawFrame() {
    object.Render(CMatrix());
    return Flush().size();
  }
  void WriteShadow() {
    written[0] =
        kestest::WriteDataFile(dir.Path(), "sprite\\shadow.act", kestest::WriteAct(kestest::SimpleAct({{-1}}, {})));
    written[1] = kestest::WriteDataFile(dir.Path(), "sprite\\shadow.spr", kestest::PcSpriteFile(12, 6));
  }
  void RemoveShadow() {
    for (std::string& path : written) {
      if (!path.empty()) std::filesystem::remove(path);
      path.clear();
    }
  }

  CRenderObject object;
  std::string written[2];
};

TEST_F(ShadowLookup, AMissingShadowIsLookedForAgainOnlyAfterItsFrames) {
  struct Case {
    const char* name;
    uint32_t framesBeforeWrite;  // drawn without the files, the first of them looking
    uint32_t shadowlessAfter;    // frames after the write still drawn without a shadow
  };
  constexpr uint32_t kWait = kShadowMissFrames;
  const Case cases[] = {
      {"written after the first look", 1, kWait - 1},
      {"written halfway through the wait", kWait / 2, kWait - kWait / 2},
      {"written as the wait ends", kWait, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstanceCResourceCache()->UnloadAll();
    RemoveShadow();
    UseShadowLook(nullptr, nullptr);
    for (uint32_t f = 0; f < c.framesBeforeWrite; ++f) ASSERT_EQ(DrawFrame(), 0u) << "frame " << f;
    WriteShadow();
    for (uint32_t f = 0; f < c.shadowlessAfter; ++f) ASSERT_EQ(DrawFrame(), 0u) << "frame " << f << " after";
    EXPECT_EQ(DrawFrame(), 1u) << "the look after the wait finds the files";
    EXPECT_EQ(DrawFrame(), 1u);
  }
}

TEST_F(ShadowLookup, AShadowFoundIsDrawnAtEveryFrameFromTheFirst) {
  WriteShadow();
  for (int f = 0; f < 3; ++f) EXPECT_EQ(DrawFrame(), 1u) << "frame " << f;
}

}  // namespace
