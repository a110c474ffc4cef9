// The afterimage scripts: the master's colour with and without a tint, the copies' classes,
// frames and colours, the markers' flicker, and the white they keep before message 44.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/blurpc.h"
#include "actors/hallunpc.h"
#include "actors/hallupc.h"
#include "actors/npc.h"
#include "actors/pc.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kPcMasterId = 4711;
constexpr int32_t kMonsterMasterId = 4712;
constexpr int32_t kMonsterJob = 1002;
constexpr intptr_t kColourByValue = 0xFFFF;
constexpr intptr_t kMarkerByValue = 0xFFFE;
constexpr intptr_t kRedColour = 128;  // (250, 150, 150); as a marker: (-1, -1, -1)

class AfterimagesTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    WorldState.g_logicTickCount = 1;
    pc = &AddWorldActor<CPc>(kPcMasterId);
    pc->m_state = kActorStateWalk;
    pc->m_isCharacter = 1;  // the trail is launched on characters only
  }
  CKesEffect& Launch(CRenderObject& master, int32_t id) {
    CKesEffect* effect = dynamic_cast<CAbleToMakeEffect&>(master).LaunchEffect(id, {}, 0);
    if (!effect) {
      ADD_FAILURE() << "no effect " << id;
      std::abort();
    }
    return *effect;
  }
  // The copies the script leaves over the frames first..last (m_frame as the script leaves it).
  std::vector<CGameObject*> Run(CKesEffect& effect, const char* builder, int32_t first, int32_t last) {
    const size_t before = world->m_objectList.size();
    for (int32_t frame = first; frame <= last; ++frame) {
      effect.m_frame = frame;
      CallBuilder(effect, builder, {});
    }
    std::vector<CGameObject*> copies;
    auto it = world->m_objectList.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(before));
    for (; it != world->m_objectList.end(); ++it) {
      if (dynamic_cast<CKesEffect*>(*it) == nullptr) copies.push_back(*it);
    }
    return copies;
  }
  static uint32_t Rgb(const CRenderObject& object) { return object.GetArgb() & 0xFFFFFFu; }
  CPc* pc = nullptr;
};

TEST_F(AfterimagesTest, ATintedMasterAndItsTrailTakeTheMeanOfTintAndColour) {
  CKesEffect& effect = Launch(*pc, 166);
  effect.HandleMessage(nullptr, kObjectMsgDisplayValues, kColourByValue, kRedColour, 0, 0);
  pc->HandleMessage(nullptr, kActorMsgTintOn, 100, 100, 100, 0);
  pc->m_state = kActorStateStand;  // the tinted trail copies in any state
  const std::vector<CGameObject*> copies = Run(effect, "ScriptForId166", 0, 14);
  EXPECT_EQ(Rgb(*pc), 0xAF7D7Du) << "(175, 125, 125)";
  ASSERT_EQ(copies.size(), 3u) << "frames 0, 5 and 10";
  for (CGameObject* copy : copies) {
    ASSERT_NE(dynamic_cast<CBlurPC*>(copy), nullptr);
    EXPECT_EQ(Rgb(*dynamic_cast<CBlurPC*>(copy)), 0xAF7D7Du);
  }
}

TEST_F(AfterimagesTest, AnUntintedTrailCopiesEveryFifthFrameOutsideTheRestingStates) {
  struct Case {
    int32_t state;
    size_t copies;
  };
  for (const Case& c :
       {Case{kActorStateWalk, 3}, Case{kActorStateAttack, 3}, Case{kActorStateStand, 0}, Case{kActorStateSit, 0},
        Case{kActorStateIdleAnimation, 0}, Case{kActorStateOneShot, 0}, Case{kActorStateCast, 0}}) {
    pc->m_state = c.state;
    CKesEffect& effect = Launch(*pc, 166);
    effect.HandleMessage(nullptr, kObjectMsgDisplayValues, kColourByValue, kRedColour, 0, 0);
    const std::vector<CGameObject*> copies = Run(effect, "ScriptForId166", 0, 14);
    EXPECT_EQ(Rgb(*pc), 0xFA9696u) << c.state;
    ASSERT_EQ(copies.size(), c.copies) << c.state;
    for (CGameObject* copy : copies) {
      EXPECT_EQ(dynamic_cast<CBlurPC*>(copy)->GetArgb(), 0xB4FA9696u) << "message 0: alpha 180";
    }
  }
}

TEST_F(AfterimagesTest, TheFlickerMarkerLeavesNoCopies) {
  CKesEffect& effect = Launch(*pc, 166);
  effect.HandleMessage(nullptr, kObjectMsgDisplayValues, kMarkerByValue, kRedColour, 0, 0);
  int reddish = 0, white = 0;
  size_t copies = 0;
  for (int32_t frame = 0; frame < 200; ++frame) {
    copies += Run(effect, "ScriptForId166", frame, frame).size();
    reddish += Rgb(*pc) == 0xFAC8C8u;
    white += Rgb(*pc) == 0xFAFAFAu;
  }
  EXPECT_EQ(copies, 0u);
  EXPECT_EQ(reddish + white, 200);
  EXPECT_GT(reddish, white);
}

TEST_F(AfterimagesTest, BeforeMessage44TheCopiesAreWhite) {
  CKesEffect& effect = Launch(*pc, 166);
  pc->m_pos = {300, 40, -900};  // the launch place: no colour
  effect.m_pos = pc->m_pos;
  const std::vector<CGameObject*> copies = Run(effect, "ScriptForId166", 0, 0);
  EXPECT_EQ(Rgb(*pc), 0xFFFFFFu);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(dynamic_cast<CBlurPC*>(copies[0])->GetArgb(), 0xB4FFFFFFu);
}

TEST_F(AfterimagesTest, TheStandingImageCopiesOnceAtFrameZeroAndAgainAfterTheRestart) {
  CKesEffect& effect = Launch(*pc, 824);
  std::vector<CGameObject*> copies = Run(effect, "ScriptForId824", 0, 100);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(dynamic_cast<CHalluPC*>(copies[0]), nullptr);
  copies = Run(effect, "ScriptForId824", 9998, 9998);
  EXPECT_EQ(effect.m_frame, 0);
  EXPECT_EQ(copies.size(), 1u);
}

TEST_F(AfterimagesTest, CopiesTakeTheClassOfTheirMaster) {
  auto& monster = AddWorldActor<CNpc>(kMonsterMasterId);
  monster.m_job = kMonsterJob;
  CKesEffect& onMonster = Launch(monster, 792);
  std::vector<CGameObject*> copies = Run(onMonster, "ScriptForId792", 0, 39);
  ASSERT_EQ(copies.size(), 2u) << "frames 0 and 20";
  EXPECT_NE(dynamic_cast<CHalluNPC*>(copies[0]), nullptr);
  CKesEffect& onPlayer = Launch(*pc, 792);
  copies = Run(onPlayer, "ScriptForId792", 0, 0);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(dynamic_cast<CHalluPC*>(copies[0]), nullptr);
  // A trail of a monster cannot be made: it is skipped (the launch itself is let through here).
  monster.m_isCharacter = 1;
  CKesEffect& trail = Launch(monster, 166);
  EXPECT_TRUE(Run(trail, "ScriptForId166", 0, 10).empty());
  CKesEffect& second = Launch(*pc, 925);
  pc->SetArgb(0xFF, 1, 2, 3);
  copies = Run(second, "ScriptForId925", 0, 9);
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_NE(dynamic_cast<CHalluPC2*>(copies[0]), nullptr);
  EXPECT_EQ(Rgb(*pc), 0x010203u) << "925 leaves an untinted master's colour";
}

}  // namespace
