#include "actors/abletomakeeffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>

#include "3dlib/mathtables.h"
#include "core/crash/crashstate.h"
#include "effects/primitives/effectprim.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/rollingcutter.h"
#include "platform/crashreport.h"
#include "support/actor_fixture.h"

namespace {

class EffectOwnerTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    ClearCrashState();
  }
  void TearDown() override {
    ClearCrashState();
    ActorTest::TearDown();
  }
  // The crash report's line of launched effects.
  static std::string LaunchHistory() {
    static char buffer[2048];
    plat::CrashText text(buffer, sizeof buffer);
    AppendCrashClientState(text);
    std::string all = text.Text();
    const size_t at = all.find("Launch Info");
    return at == std::string::npos ? all : all.substr(at, 60);
  }
  // An owner the world holds, so that deleting the world deletes both.
  CAbleToMakeEffect& Owner() {
    auto* owner = new CAbleToMakeEffect();
    world->m_objectList.push_back(owner);
    return *owner;
  }
};

TEST_F(EffectOwnerTest, OnlyIdsFromZeroTo60000Launch) {
  CAbleToMakeEffect& owner = Owner();
  ASSERT_NE(owner.LaunchEffect(60000, {}, 0), nullptr);
  ASSERT_NE(owner.LaunchEffect(0, {}, 0), nullptr);
  const std::string history = LaunchHistory();
  EXPECT_EQ(owner.LaunchEffect(60001, {}, 0), nullptr);
  EXPECT_EQ(owner.LaunchEffect(-1, {}, 0), nullptr);
  EXPECT_EQ(LaunchHistory(), history);
  EXPECT_EQ(owner.m_effectList.size(), 2u);
  EXPECT_TRUE(owner.HasEffect(60000));
}

TEST_F(EffectOwnerTest, Effect166NeedsACharacterAndTheRollingCutterItsClass) {
  CAbleToMakeEffect& owner = Owner();
  EXPECT_EQ(owner.LaunchEffect(166, {}, 0), nullptr);
  EXPECT_TRUE(owner.m_effectList.empty());
  owner.m_isCharacter = 1;
  EXPECT_NE(owner.LaunchEffect(166, {}, 0), nullptr);
  EXPECT_NE(dynamic_cast<CRollingCutterKesEffect*>(owner.LaunchEffect(837, {}, 0)), nullptr);
}

TEST_F(EffectOwnerTest, TheOffsetTurnsInTheGroundPlane) {
  CKesEffect* effect = Owner().LaunchEffect(5, {10, 5, 0}, 90.7f);
  ASSERT_NE(effect, nullptr);
  EXPECT_NEAR(effect->GetOffset().x, 0, 1e-4);
  EXPECT_FLOAT_EQ(effect->GetOffset().y, 5);
  EXPECT_NEAR(effect->GetOffset().z, 10, 1e-4);
  EXPECT_EQ(effect->GetMaster(), world->m_objectList.front());
}

TEST_F(EffectOwnerTest, AnAngleThatIsNoNumberOrHugeTurnsTheOffsetAsNoneOrHeld) {
  CKesEffect* still = Owner().LaunchEffect(5, {10, 5, 0}, std::nanf(""));
  ASSERT_NE(still, nullptr);
  EXPECT_NEAR(still->GetOffset().x, 10, 1e-4) << "no number: no turn";
  EXPECT_NEAR(still->GetOffset().z, 0, 1e-4);
  CKesEffect* far = Owner().LaunchEffect(5, {10, 5, 0}, 1e30f);
  ASSERT_NE(far, nullptr);
  EXPECT_TRUE(std::isfinite(far->GetOffset().x) && std::isfinite(far->GetOffset().z));
}

TEST_F(EffectOwnerTest, StopRemovesOnlyTheFirstOfAnId) {
  CAbleToMakeEffect& owner = Owner();
  CKesEffect* first = owner.LaunchEffect(7, {}, 0);
  CKesEffect* second = owner.LaunchEffect(7, {}, 0);
  owner.HandleMessage(nullptr, kEffectMsgStop, 7, 0, 0, 0);
  EXPECT_EQ(owner.m_effectList, (std::list<CKesEffect*>{second}));
  EXPECT_EQ(first->GetMaster(), nullptr);  // told its master is gone
  EXPECT_EQ(second->GetMaster(), &owner);
  int32_t query = 7;
  owner.HandleMessage(nullptr, kEffectMsgQuery, reinterpret_cast<intptr_t>(&query), 0, 0, 0);
  EXPECT_EQ(query, -1);
  query = 8;
  owner.HandleMessage(nullptr, kEffectMsgQuery, reinterpret_cast<intptr_t>(&query), 0, 0, 0);
  EXPECT_EQ(query, 8);
}

TEST_F(EffectOwnerTest, StartPrimaryLaunchesOnceAndThenOnlyForwardsTheValue) {
  CAbleToMakeEffect& owner = Owner();
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 12, 77, 0, 0);
  ASSERT_NE(owner.m_primaryEffect, nullptr);
  EXPECT_EQ(owner.m_effectList.size(), 1u);
  EXPECT_EQ(world->m_objectList.size(), 2u);  // the owner and one effect: launched once
  CKesEffect* primary = owner.m_primaryEffect;
  EXPECT_EQ(primary->GetDuration(), 77);  // the value is message 80's duration
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 0, 5, 0, 0);
  EXPECT_EQ(owner.m_primaryEffect, primary);
  EXPECT_EQ(owner.m_effectList.size(), 1u);
  EXPECT_EQ(primary->GetDuration(), 5);
  // A new id replaces it.
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 12, 6, 0, 0);
  EXPECT_NE(owner.m_primaryEffect, primary);
  EXPECT_EQ(owner.m_effectList.size(), 1u);
  owner.HandleMessage(nullptr, kEffectMsgStopPrimary, 0, 0, 0, 0);
  EXPECT_EQ(owner.m_primaryEffect, nullptr);
  EXPECT_TRUE(owner.m_effectList.empty());
}

TEST_F(EffectOwnerTest, AnEndedEffectClearsItsHeldReferenceListedOrNot) {
  CAbleToMakeEffect& owner = Owner();
  auto end = [&](CKesEffect* effect) {  // as the world ends an effect
    world->m_objectList.remove(effect);
    delete effect;
  };
  owner.HandleMessage(nullptr, kEffectMsgStartSecondary, 12, 0, 0, 0);
  ASSERT_NE(owner.m_secondaryEffect, nullptr);
  end(owner.m_secondaryEffect);
  EXPECT_EQ(owner.m_secondaryEffect, nullptr);
  EXPECT_TRUE(owner.m_effectList.empty());
  // Held but no longer listed: its end still clears the reference.
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 12, 0, 0, 0);
  owner.m_effectList.clear();
  end(owner.m_primaryEffect);
  EXPECT_EQ(owner.m_primaryEffect, nullptr);
}

// Message 24 tells the effects that their master is gone, so they report no end: a later 85 with
// a1 = 0 must not reach an effect the world has deleted since.
TEST_F(EffectOwnerTest, MasterGoneThenStartPrimaryReachesNoDeletedEffect) {
  CAbleToMakeEffect& owner = Owner();
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 12, 0, 0, 0);
  CKesEffect* primary = owner.m_primaryEffect;
  owner.HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
  EXPECT_TRUE(owner.m_effectList.empty());
  EXPECT_EQ(primary->GetMaster(), nullptr);
  world->m_objectList.remove(primary);
  delete primary;
  owner.HandleMessage(nullptr, kEffectMsgStartPrimary, 0, 3, 0, 0);
  ASSERT_NE(owner.m_primaryEffect, nullptr);  // a new one (id 0)
  EXPECT_NE(owner.m_primaryEffect->GetEffectId(), 12);
}

TEST_F(EffectOwnerTest, OwnerAndEffectsMayGoInEitherOrder) {
  auto* owner = new CAbleToMakeEffect();
  CKesEffect* effect = owner->LaunchEffect(9, {}, 0);
  delete owner;  // tells the effect
  EXPECT_EQ(effect->GetMaster(), nullptr);
  CAbleToMakeEffect& kept = Owner();
  CKesEffect* other = kept.LaunchEffect(9, {}, 0);
  world->m_objectList.remove(other);
  delete other;  // tells the owner
  EXPECT_TRUE(kept.m_effectList.empty());
}

// An end reported by an effect that lives on (another object sending 23 in its name) drops the
// owner's reference: the effect must then not reach the owner once the owner is deleted.
TEST_F(EffectOwnerTest, AnEffectTheOwnerForgetsNoLongerNamesIt) {
  auto* owner = new CAbleToMakeEffect();
  CKesEffect* effect = owner->LaunchEffect(9, {}, 0);
  owner->HandleMessage(effect, kEffectMsgEnded, 0, 0, 0, 0);
  EXPECT_TRUE(owner->m_effectList.empty());
  EXPECT_EQ(effect->GetMaster(), nullptr);
  delete owner;
  world->m_objectList.remove(effect);
  delete effect;  // reaches no deleted owner
}

// Message 23 in every arrangement of the sender among the owner's effects: each of its entries goes,
// a held reference to it goes, an effect still naming the owner is told to forget it, and anything
// else the owner keeps stays as it was.
TEST_F(EffectOwnerTest, AnEndReportForgetsItsSenderWhereverTheOwnerKeepsIt) {
  enum Sender { kEnding, kOther, kNotAnEffect, kNobody };
  struct EndCase {
    const char* name;
    int listedTimes;  // entries of the ending effect on the list
    bool primary, secondary;
    bool nullEntry;  // a null entry on the list besides
    Sender sender;
    bool stillNamesOwner;
  };
  const EndCase cases[] = {
      {"listed once", 1, false, false, false, kEnding, false},
      {"listed once, still naming its owner", 1, false, false, false, kEnding, true},
      {"listed twice", 2, false, false, true, kEnding, true},
      {"held first only", 0, true, false, true, kEnding, true},
      {"held second only", 0, false, true, false, kEnding, false},
      {"listed and held", 1, true, true, false, kEnding, true},
      {"neither listed nor held", 0, false, false, true, kEnding, true},
      {"another effect", 1, true, false, true, kOther, true},
      {"no effect", 1, false, true, true, kNotAnEffect, true},
      {"no sender", 1, false, false, true, kNobody, true},
  };
  for (const EndCase& c : cases) {
    CAbleToMakeEffect& owner = Owner();
    CKesEffect* ending = owner.LaunchEffect(7, {}, 0);
    CKesEffect* kept = owner.LaunchEffect(8, {}, 0);
    CKesEffect* other = Owner().LaunchEffect(9, {}, 0);
    CAbleToMakeEffect& notAnEffect = Owner();
    owner.m_effectList = {kept};
    for (int i = 0; i < c.listedTimes; ++i) owner.m_effectList.push_back(ending);
    if (c.nullEntry) owner.m_effectList.push_back(nullptr);
    owner.m_effectList.push_back(kept);
    owner.m_primaryEffect = c.primary ? ending : kept;
    owner.m_secondaryEffect = c.secondary ? ending : nullptr;
    if (!c.stillNamesOwner) ending->HandleMessage(nullptr, kEffectMsgMasterGone, 0, 0, 0, 0);
    CGameObject* sender = c.sender == kEnding        ? static_cast<CGameObject*>(ending)
                          : c.sender == kOther       ? static_cast<CGameObject*>(other)
                          : c.sender == kNotAnEffect ? static_cast<CGameObject*>(&notAnEffect)
                                                     : nullptr;
    CKesEffect* forgotten = c.sender == kEnding ? ending : c.sender == kOther ? other : nullptr;

    std::list<CKesEffect*> expected;
    for (CKesEffect* e : owner.m_effectList) {
      // Another effect's end (or none) takes only the null entries with it.
      if (e == forgotten && forgotten) continue;
      if (!e && !forgotten) continue;
      expected.push_back(e);
    }
    owner.HandleMessage(sender, kEffectMsgEnded, 0, 0, 0, 0);
    EXPECT_EQ(owner.m_effectList, expected) << c.name;
    EXPECT_EQ(owner.m_primaryEffect == ending, c.primary && forgotten != ending) << c.name;
    EXPECT_EQ(owner.m_secondaryEffect == ending, c.secondary && forgotten != ending) << c.name;
    const bool told = forgotten == ending && c.stillNamesOwner;
    EXPECT_EQ(ending->GetMaster() == &owner, c.stillNamesOwner && !told) << c.name;
    EXPECT_NE(other->GetMaster(), nullptr) << c.name;  // another owner's effect is not told
  }
}

TEST_F(EffectOwnerTest, ValueMessageReachesEveryEffectOfTheId) {
  CAbleToMakeEffect& owner = Owner();
  // The value reaches the current primitive of each effect of the id.
  CKesEffect* a = owner.LaunchEffect(736, {}, 0);
  CKesEffect* b = owner.LaunchEffect(735, {}, 0);
  CKesEffect* c = owner.LaunchEffect(736, {}, 0);
  for (CKesEffect* e : {a, b, c}) e->m_prim = e->LaunchEffectPrim(1, 0, 0, 0);
  ASSERT_NE(a->m_prim, nullptr);
  owner.HandleMessage(nullptr, kEffectMsgValue, 736, 99, 0, 0);
  EXPECT_EQ(a->m_prim->m_launchParam, 99);
  EXPECT_EQ(b->m_prim->m_launchParam, 0);
  EXPECT_EQ(c->m_prim->m_launchParam, 99);
}

}  // namespace
