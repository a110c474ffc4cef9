// Ground skill units: what placing a kind makes (pick flag, trigger effect, class effects, the
// trap model only for a revealed unit), the renewal and the ground spread, the hits told to a
// target, the change of kind and the reveal, the text over a unit and its pick entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/syslib/random.h"
#include "effects/classes/effect.h"
#include "effects/classes/groundunitkinds.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"
#include "support/image_writers.h"
#include "support/model_writers.h"
#include "ui/uiwindowmgr.h"
#include "world/actorpicknode.h"
#include "world/modelinstance.h"

namespace {

constexpr uint32_t kSkillTestAccount = 700;
constexpr uint32_t kSkillTestUnit = 900100;
constexpr uint32_t kSkillTestStranger = 801;
// "외부소품\트랩03_3.rsm" in CP949.
const std::string kTrap033 =
    "\xBF\xDC\xBA\xCE\xBC\xD2\xC7\xB0\\\xC6\xAE\xB7\xA6"
    "03_3.rsm";

// A target that notes the hits it is told.
class SkillHitTarget : public CGameActor {
 public:
  bool Update() override { return true; }
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == kActorMsgQueueHit) hits.push_back({*reinterpret_cast<const HitRecord*>(a1), a2});
    return 0;
  }
  struct Told {
    HitRecord record;
    intptr_t a2;
  };
  std::vector<Told> hits;
};

struct SpreadLauncher {
  CVec3 at;
  int32_t effect, lifetime;
};

class SkillUnitTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
    InstanceCClientContext()->m_accountId = kSkillTestAccount;
    AddWorldPlayer<CPlayer>(static_cast<int32_t>(kSkillTestAccount));
    ActorHooks.createEffectLauncher = [this](const CVec3& at, int32_t effect, int32_t lifetime, int32_t) {
      launchers.push_back({at, effect, lifetime});
    };
    SRand(1);
  }
  void TearDown() override {
    world.reset();
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->DeletePendingWindows();
    if (CEffectMgr* effects = InstanceCEffectMgr()) effects->ClearAll();
    ActorTest::TearDown();
  }
  // A unit placed by message 45 with that record.
  CSkill& Unit(int32_t kind, uint32_t owner = kSkillTestStranger, int32_t visible = 0, int32_t range = 0,
               int32_t param = 0, uint32_t id = kSkillTestUnit) {
    auto* unit = new CSkill(id);
    unit->m_creatorId = owner;
    world->m_objectList.push_back(unit);
    world->m_skillList.push_back(unit);
    const GroundUnitRecord record{
        static_cast<int32_t>(id), static_cast<int32_t>(owner), kind, 8, 9, visible, range, param};
    unit->HandleMessage(nullptr, kObjectMsgGroundUnit, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    return *unit;
  }
  static size_t Launched(const CSkill& unit, int32_t effectId) {
    size_t n = 0;
    for (const CKesEffect* e : unit.m_effectList) n += e && e->GetEffectId() == effectId ? 1 : 0;
    return n;
  }
  void WriteTrapModel() {
    kestest::RsmFile model;
    model.mainNode = "base";
    kestest::RsmNode node;
    node.name = "base";
    model.nodes = {node};
    kestest::WriteDataFile(dir.Path(), "model\\" + kTrap033, kestest::MakeRsm(model));
  }

  std::vector<SpreadLauncher> launchers;
};

TEST_F(SkillUnitTest, ATrapOfAStrangerIsHiddenUntilRevealedAndThenGetsItsModel) {
  WriteTrapModel();
  CSkill& unit = Unit(143);
  EXPECT_EQ(unit.m_isPickable, 1);
  EXPECT_EQ(unit.m_effectId, 106);
  EXPECT_EQ(unit.m_isRevealed, 0);
  EXPECT_EQ(unit.m_trapModel, nullptr);
  EXPECT_EQ(unit.m_gid, static_cast<int32_t>(kSkillTestUnit));
  EXPECT_FLOAT_EQ(unit.m_pos.x, 8.5f * kCellSize);
  EXPECT_FLOAT_EQ(unit.m_pos.z, 9.5f * kCellSize);
  unit.HandleMessage(nullptr, kObjectMsgGroundUnitReveal, 0, 0, 0, 0);
  ASSERT_NE(unit.m_trapModel, nullptr);
  EXPECT_EQ(std::string(unit.m_trapModel->m_name), kTrap033);
  EXPECT_EQ(unit.m_trapModel->m_animType, 0);
}

TEST_F(SkillUnitTest, ATrapIsRevealedByItsVisibleByteItsOwnerOrAPartyMember) {
  WriteTrapModel();
  CPartyMemberRecord member;
  member.m_accountId = 802;
  InstanceCClientContext()->m_party.m_partyList.push_back(member);
  struct Case {
    uint32_t owner;
    int32_t visible;
    uint8_t revealed;
  };
  uint32_t id = kSkillTestUnit;
  for (const Case& c : {Case{kSkillTestStranger, 0, 0}, Case{kSkillTestStranger, 1, 1}, Case{kSkillTestAccount, 0, 1},
                        Case{802, 0, 1}}) {
    CSkill& unit = Unit(143, c.owner, c.visible, 0, 0, ++id);
    EXPECT_EQ(unit.m_isRevealed, c.revealed) << c.owner;
    EXPECT_EQ(unit.m_trapModel != nullptr, c.revealed == 1) << c.owner;
  }
}

TEST_F(SkillUnitTest, Kind260MakesItsClassEffectByTheParameter) {
  const kestest::ScopedClassKinds kinds({1069, 1070, 1071});
  const int32_t expected[] = {1069, 1070, 1070, 1071, 1071, kGroundUnitNone};
  for (int32_t param = 1; param <= 6; ++param) {
    const uint32_t id = kSkillTestUnit + static_cast<uint32_t>(param);
    Unit(260, kSkillTestStranger, 0, 0, param, id);
    for (int32_t kind : {1069, 1070, 1071}) {
      EXPECT_EQ(InstanceCEffectMgr()->FindEffect(static_cast<int32_t>(id), kind) != nullptr,
                kind == expected[param - 1])
          << param << " " << kind;
    }
  }
}

TEST_F(SkillUnitTest, PlacingAUnitAgainReusesItsClassEffect) {
  const kestest::ScopedClassKinds kinds({141});
  CSkill& unit = Unit(133);
  CEffect* first = InstanceCEffectMgr()->FindEffect(static_cast<int32_t>(kSkillTestUnit), 141);
  ASSERT_NE(first, nullptr);
  const GroundUnitRecord again{static_cast<int32_t>(kSkillTestUnit), 0, 133, 8, 9, 0, 0, 0};
  unit.HandleMessage(nullptr, kObjectMsgGroundUnit, reinterpret_cast<intptr_t>(&again), 0, 0, 0);
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 1u);
  EXPECT_EQ(InstanceCEffectMgr()->FindEffect(static_cast<int32_t>(kSkillTestUnit), 141), first);
}

TEST_F(SkillUnitTest, ARenewalLaunchesAtOnceAndAgainItsLeadBeforeTheEnd) {
  CSkill& unit = Unit(126);
  unit.Update();
  EXPECT_EQ(Launched(unit, 315), 1u);
  const int32_t period = GetEffectDuration(315) - 7;
  for (int32_t i = 1; i < period; ++i) unit.Update();
  EXPECT_EQ(Launched(unit, 315), 1u);
  unit.Update();
  EXPECT_EQ(Launched(unit, 315), 2u);
}

TEST_F(SkillUnitTest, AHeldEffectIsLaunchedOnceAndKeptAlive) {
  CSkill& unit = Unit(141);
  unit.Update();
  ASSERT_NE(unit.m_heldEffect, nullptr);
  const int32_t first = unit.m_heldEffect->GetDuration();
  unit.Update();
  EXPECT_EQ(Launched(unit, 74), 1u);
  EXPECT_EQ(unit.m_heldEffect->GetDuration(), first + 21);
}

TEST_F(SkillUnitTest, TheGroundSpreadPlacesOneLauncherPerCellSixApart) {
  struct Case {
    int32_t range;
    size_t launchers;
  };
  uint32_t id = kSkillTestUnit;
  for (const Case& c : {Case{2, 25}, Case{0, 1}, Case{-3, 1}, Case{1000, 61 * 61}}) {
    launchers.clear();
    CSkill& unit = Unit(245, kSkillTestStranger, 0, c.range, 0, ++id);
    unit.Update();
    ASSERT_EQ(launchers.size(), c.launchers) << c.range;
    const int32_t r = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(c.launchers)))) / 2;
    size_t i = 0;
    for (int32_t dx = -r; dx <= r; ++dx) {
      for (int32_t dz = -r; dz <= r; ++dz, ++i) {
        EXPECT_NEAR(launchers[i].at.x, unit.m_pos.x + 6.0f * static_cast<float>(dx), 1.0f) << c.range;
        EXPECT_NEAR(launchers[i].at.z, unit.m_pos.z + 6.0f * static_cast<float>(dz), 1.0f) << c.range;
        EXPECT_EQ(launchers[i].effect, 959);
        EXPECT_EQ(launchers[i].lifetime, GetEffectDuration(959));
      }
    }
    // Nothing more until the period has passed.
    launchers.clear();
    unit.Update();
    EXPECT_TRUE(launchers.empty());
  }
}

TEST_F(SkillUnitTest, HitsAreToldOncePerHitTwoHundredMsApart) {
  auto& target = AddWorldActor<SkillHitTarget>(555);
  struct Case {
    int32_t count;
    size_t told;
  };
  for (const Case& c : {Case{0, 1}, Case{3, 3}, Case{-4, 1}, Case{5000, 100}}) {
    target.hits.clear();
    CSkill& unit = Unit(141);
    SkillRecord r{};
    r.skill = 18;
    r.damage = 100;
    r.targetId = 555;
    r.level = 4;
    r.count = c.count;
    r.attackedMotion = 576;
    unit.HandleMessage(nullptr, kActorMsgSkillOnActor, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    ASSERT_EQ(target.hits.size(), c.told) << c.count;
    const int32_t perHit = 100 / static_cast<int32_t>(c.told);
    for (size_t k = 0; k < c.told; ++k) {
      EXPECT_EQ(target.hits[k].record.hitTime - target.hits[0].record.hitTime, 200u * k);
      EXPECT_EQ(target.hits[k].record.damage, perHit);
      EXPECT_EQ(target.hits[k].a2, static_cast<intptr_t>(k + 1) * perHit);
      EXPECT_EQ(target.hits[k].record.effect1, 49);
      EXPECT_FLOAT_EQ(target.hits[k].record.attackedFactor, 2.0f);
    }
    world->m_objectList.remove(&unit);
    world->m_skillList.remove(&unit);
    delete &unit;
  }
}

TEST_F(SkillUnitTest, ATrapThatSpringsLaunchesItsEffectAndPlaysItsModelOnce) {
  WriteTrapModel();
  CSkill& unit = Unit(143, kSkillTestAccount);
  ASSERT_NE(unit.m_trapModel, nullptr);
  unit.HandleMessage(nullptr, kObjectMsgGroundUnitKind, 140, 0, 0, 0);
  EXPECT_EQ(unit.m_job, 140);
  ASSERT_EQ(Launched(unit, 106), 1u);
  const CKesEffect* sprung = unit.m_effectList.back();
  // Message 14 handed it the unit's place as its offset.
  EXPECT_EQ(sprung->GetOffset().x, unit.m_pos.x);
  EXPECT_EQ(sprung->GetOffset().z, unit.m_pos.z);
  ASSERT_NE(unit.m_trapModel, nullptr);
  EXPECT_EQ(unit.m_trapModel->m_animType, 1);
}

TEST_F(SkillUnitTest, AnEmptyTextMakesNoBalloonAndAFilledOneAColouredOne) {
  CSkill& unit = Unit(141);
  unit.HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>(""), 0, 0, 0);
  EXPECT_EQ(unit.m_chatBalloon, nullptr);
  unit.HandleMessage(nullptr, kActorMsgShowChat, reinterpret_cast<intptr_t>("a trap talks"), 0, 0, 0);
  ASSERT_NE(unit.m_chatBalloon, nullptr);
}

TEST_F(SkillUnitTest, OnlyARevealedPickableUnitFilesAPickEntryWidenedToTheScreen) {
  CFrameRenderer* renderer = InstanceCFrameRenderer();
  ASSERT_NE(renderer, nullptr);
  const auto least = static_cast<float>(static_cast<int32_t>(renderer->GetScreenRatio() * 34.0f));
  struct Case {
    uint32_t owner;
    size_t entries;
  };
  uint32_t id = kSkillTestUnit;
  for (const Case& c : {Case{kSkillTestStranger, 0}, Case{kSkillTestAccount, 1}}) {
    ActorPickRoot().Build(0, 0, 0, 800, 600);
    CSkill& unit = Unit(141, c.owner, 0, 0, 0, ++id);
    unit.m_screenX = unit.m_screenY = -12345;
    unit.Render(CMatrix());
    EXPECT_EQ(ActorPickRoot().EntryCount(), c.entries) << c.owner;
    // Hidden or not, the screen place is kept for the windows over it.
    EXPECT_NE(unit.m_screenX, -12345) << c.owner;
    if (c.entries == 1) {
      const PickEntry& e = ActorPickRoot().Entry(0);
      EXPECT_EQ(e.type, 2);
      EXPECT_EQ(e.objectId, static_cast<int32_t>(id));
      EXPECT_EQ(e.kind, 141);
      EXPECT_GE(e.right - e.left + 1.0f, least);
    }
  }
}

}  // namespace
