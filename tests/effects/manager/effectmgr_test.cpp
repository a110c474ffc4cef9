// The effect manager: effects made by kind for a master, found, stepped and deleted at the frame's
// flush, with a probe class that notes the slots the manager calls.
#include "effects/manager/effectmgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "effects/classes/effectkinds.h"
#include "platform/log.h"
#include "support/actor_fixture.h"
#include "support/effect_class_scope.h"
#include "support/log_text.h"

namespace {

using Notes = std::vector<std::string>;

// Notes every slot the manager calls, under its serial; ends when told, and may run a task in its
// update.
class ProbeEffect : public CEffect {
 public:
  ProbeEffect(int32_t kind, int serial, Notes& notes, bool singleInstance)
      : CEffect(kind), m_serial(serial), m_notes(notes), m_single(singleInstance) {}
  ~ProbeEffect() override { Note("deleted"); }
  void OnCreate() override {
    m_singleInstance = m_single;
    Note("create");
  }
  void OnStart() override { Note("start"); }
  void Update() override {
    Note("update");
    if (m_task) m_task();
  }
  void Render() override {
    Note("draw");
    if (m_drawTask) m_drawTask();
  }
  void Release() override { Note("release"); }
  void SetTextureName(std::string name) override { m_texture = std::move(name); }
  void SetTint(int r, int g, int b) override { m_tint = {r, g, b}; }
  bool IsAlive() override { return !m_ends && CEffect::IsAlive(); }
  void Note(const char* what) { m_notes.push_back(std::to_string(m_serial) + " " + what); }

  int m_serial;
  Notes& m_notes;
  bool m_single;
  bool m_ends = false;
  std::function<void()> m_task;
  std::function<void()> m_drawTask;
  std::string m_texture;
  std::vector<int> m_tint;
};

class EffectMgrTest : public kestest::ActorTest {
 protected:
  static constexpr int32_t kPlain = 59001;
  static constexpr int32_t kSingle = 59002;

  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    manager = InstanceCEffectMgr();
    for (int32_t kind : {kPlain, kSingle, 200, 978, 974}) {
      scopes.push_back(std::make_unique<kestest::ScopedEffectClass>(kind, [this, kind]() -> CEffect* {
        auto* effect = new ProbeEffect(kind, ++serial, notes, kind == kSingle);
        made.push_back(effect);
        return effect;
      }));
    }
  }
  void TearDown() override {
    scopes.clear();
    CEffectMgr::DestroyInstance();
    ActorTest::TearDown();
  }
  // An actor stands for every master, so the effects live until they end themselves.
  ProbeEffect* Make(int32_t master, int32_t kind, bool reuse = false) {
    if (master != 0 && !world->FindActor(master)) AddWorldActor<kestest::TestActor>(master);
    return static_cast<ProbeEffect*>(manager->CreateEffect(master, kind, CVec3{}, 0, CEffect::kNoParam, reuse));
  }

  CEffectMgr* manager = nullptr;
  std::vector<std::unique_ptr<kestest::ScopedEffectClass>> scopes;
  std::vector<ProbeEffect*> made;
  Notes notes;
  int serial = 0;
};

TEST_F(EffectMgrTest, ReuseAndSingleInstanceReturnTheFirstEffectOfANonZeroMaster) {
  ProbeEffect* first = Make(7, kPlain);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(Make(7, kPlain), first) << "no reuse: a second effect";
  notes.clear();
  EXPECT_EQ(Make(7, kPlain, true), first);
  EXPECT_TRUE(notes.empty()) << "reused: neither OnCreate nor OnStart again";
  ProbeEffect* single = Make(7, kSingle);
  EXPECT_EQ(Make(7, kSingle), single);
  EXPECT_NE(Make(0, kSingle), Make(0, kSingle)) << "master 0 always gets a new one";
  EXPECT_EQ(manager->CreateEffect(0, -1, CVec3{}, 0, CEffect::kNoParam, false), nullptr);
  EXPECT_EQ(manager->CreateEffect(0, 60001, CVec3{}, 0, CEffect::kNoParam, false), nullptr);
  EXPECT_EQ(manager->CreateEffect(0, 60000, CVec3{}, 0, CEffect::kNoParam, false), nullptr);
}

TEST_F(EffectMgrTest, CreationSetsMasterPositionKindAndParameterBeforeOnCreate) {
  CEffect* effect = manager->CreateEffect(9, kPlain, CVec3{1, 2, 3}, 0, 44, false);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetMasterId(), 9);
  EXPECT_EQ(effect->GetKind(), kPlain);
  EXPECT_EQ(effect->GetParameter(), 44);
  EXPECT_FLOAT_EQ(effect->GetPosition().z, 3.0f);
  EXPECT_EQ(Make(9, kPlain)->GetParameter(), CEffect::kNoParam) << "-1 keeps the class's own value";
}

TEST_F(EffectMgrTest, TheLevelAuraIsRefusedWhileTheMasterHasTheLightning) {
  ProbeEffect* lightning = Make(5, 200);
  ASSERT_NE(lightning, nullptr);
  EXPECT_EQ(Make(5, 978), nullptr);
  EXPECT_NE(Make(6, 978), nullptr) << "another master";
  manager->DeleteEffect(5, 200);
  EXPECT_NE(Make(5, 978), nullptr);
}

TEST_F(EffectMgrTest, AnEndedEffectLeavesBeforeItsSiblingsStepAndIsReleasedOnceAtTheFlush) {
  ProbeEffect* a = Make(3, kPlain);
  ProbeEffect* b = Make(3, kPlain);
  ProbeEffect* lower = Make(1, kPlain);
  b->m_ends = true;
  notes.clear();
  manager->Process();
  EXPECT_EQ(notes, (Notes{"3 update", "1 update"})) << "master 1 first; b is not stepped";
  EXPECT_EQ(manager->FindEffect(1, kPlain), lower);
  EXPECT_EQ(manager->FindEffect(3, kPlain), a);
  EXPECT_EQ(manager->PendingDeletions(), 1u);
  notes.clear();
  manager->Process();
  manager->Render();
  EXPECT_EQ(notes, (Notes{"3 update", "1 update"})) << "b stays valid but is no longer stepped";
  notes.clear();
  manager->FlushDeleteList();
  EXPECT_EQ(notes, (Notes{"2 release", "2 deleted"}));
  manager->FlushDeleteList();
  EXPECT_EQ(notes.size(), 2u) << "released once";
}

TEST_F(EffectMgrTest, DeleteEffectTakesTheOldestAndQueueingTwiceDoesNothing) {
  ProbeEffect* oldest = Make(4, kPlain);
  ProbeEffect* newer = Make(4, kPlain);
  manager->DeleteEffect(4, kPlain);
  EXPECT_EQ(manager->FindEffect(4, kPlain), newer);
  manager->RequestDelete(oldest, true);
  EXPECT_EQ(manager->PendingDeletions(), 1u);
  // Outside the tick an effect that ends leaves its list at once.
  newer->m_ends = true;
  EXPECT_TRUE(newer->CheckAlive());
  EXPECT_EQ(manager->FindEffect(4, kPlain), nullptr);
  notes.clear();
  manager->Process();
  EXPECT_TRUE(notes.empty()) << "neither is stepped after its deletion";
  manager->FlushDeleteList();
  EXPECT_EQ(notes, (Notes{"1 release", "1 deleted", "2 release", "2 deleted"}));
}

TEST_F(EffectMgrTest, TheKindIndexHandsOutLiveEffectsOfItsKindsOnly) {
  ProbeEffect* first = Make(0, 974);
  ProbeEffect* second = Make(0, 974);
  Make(0, 200);
  EXPECT_EQ(manager->FindByKind(974, 0), first);
  EXPECT_EQ(manager->FindByKind(974, 1), second);
  EXPECT_EQ(manager->FindByKind(974, 2), nullptr);
  EXPECT_EQ(manager->FindByKind(200, 0), nullptr);
  manager->RequestDelete(first, true);
  EXPECT_EQ(manager->FindByKind(974, 0), second) << "a queued effect leaves the index";
}

TEST_F(EffectMgrTest, ClearAllFreesQueuedAndLiveEffects) {
  ProbeEffect* queued = Make(2, kPlain);
  Make(0, kPlain);
  manager->RequestDelete(queued, true);
  notes.clear();
  manager->ClearAll();
  EXPECT_EQ(notes, (Notes{"1 release", "1 deleted", "2 release", "2 deleted"}));
  EXPECT_EQ(manager->PendingDeletions(), 0u);
  EXPECT_EQ(manager->EffectCount(), 0u);
  notes.clear();
  manager->FlushDeleteList();
  EXPECT_TRUE(notes.empty());
}

TEST_F(EffectMgrTest, AnUpdateThatDeletesASiblingAndCreatesOneKeepsTheWalkSound) {
  ProbeEffect* a = Make(8, kPlain);
  ProbeEffect* b = Make(8, kPlain);
  ProbeEffect* created = nullptr;
  a->m_task = [&] {
    manager->RequestDelete(b, true);
    created = Make(8, kPlain);
    a->m_task = nullptr;
  };
  notes.clear();
  manager->Process();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(notes, (Notes{"1 update", "3 create", "3 start", "3 update"}))
      << "the deleted sibling is skipped, the new one steps in the same pass";
  EXPECT_EQ(manager->FindEffect(8, kPlain), a);
  manager->FlushDeleteList();
  notes.clear();
  manager->Process();
  EXPECT_EQ(notes, (Notes{"1 update", "3 update"}));
}

TEST_F(EffectMgrTest, ADrawThatDeletesItselfLeavesTheRestDrawn) {
  ProbeEffect* a = Make(8, kPlain);
  Make(8, kPlain);
  a->SetForceRender(true);
  made[1]->SetForceRender(true);
  a->m_drawTask = [&] { manager->RequestDelete(a, true); };
  notes.clear();
  manager->Render();
  EXPECT_EQ(notes, (Notes{"1 draw", "2 draw"}));
  notes.clear();
  manager->Render();
  EXPECT_EQ(notes, (Notes{"2 draw"}));
}

TEST_F(EffectMgrTest, AClearOrAFlushAskedForInsideTheTickWaitsForItsEnd) {
  ProbeEffect* a = Make(8, kPlain);
  Make(9, kPlain);
  a->m_task = [&] {
    manager->FlushDeleteList();
    manager->ClearAll();
    a->Note("still here");
  };
  notes.clear();
  manager->Process();
  EXPECT_EQ(notes, (Notes{"1 update", "1 still here", "1 release", "1 deleted", "2 release", "2 deleted"}))
      << "the later master is not stepped; the clear ends with the tick";
  EXPECT_EQ(manager->EffectCount(), 0u);
}

TEST_F(EffectMgrTest, AClassThatIsNotBuiltServesNoKindAndATwiceListedKindIsAFault) {
  const EffectKindRow rows[] = {
      {"CTetraBallEffect", 1262, 1263}, {"CTetraBallEffect", 1263, 1263}, {"CNoSuchEffect", 5, 5}};
  const std::vector<std::string> faults = EffectKindFaults(rows);
  const auto named = [&faults](const std::string& text) {
    return std::count_if(faults.begin(), faults.end(),
                         [&text](const std::string& fault) { return fault.find(text) != std::string::npos; });
  };
  EXPECT_EQ(named("1263 is registered twice: CTetraBallEffect and CTetraBallEffect"), 1);
  EXPECT_EQ(named("effect class CNoSuchEffect has kinds but is not registered"), 1);
  // The other classes are built but these rows give them no kinds.
  EXPECT_EQ(named("effect class CSmokeEffect is registered but has no kinds"), 1);
  EXPECT_EQ(named("effect class CTetraBallEffect is registered but"), 0);
  EXPECT_TRUE(EffectKindFaults().empty()) << "the committed table is sound";
  EXPECT_TRUE(manager->IsRegisteredKind(1262));
  EXPECT_FALSE(manager->IsRegisteredKind(1256));
}

TEST_F(EffectMgrTest, TheLightningComesOnAnActorWithItsTextureAndTint) {
  kestest::TestActor& actor = AddWorldActor<kestest::TestActor>(21);
  manager->CreateLightningOnActor(&actor, true, true);
  manager->CreateLightningOnActor(nullptr, true, false);
  EXPECT_TRUE(made.empty()) << "skipped, or no actor";
  manager->CreateLightningOnActor(&actor, false, false);
  EXPECT_TRUE(made.empty()) << "off: only the attached effects are reset";
  manager->CreateLightningOnActor(&actor, true, false);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(manager->FindEffect(21, 200), made[0]);
  EXPECT_EQ(made[0]->m_texture,
            "effect\\\xB9\xF8\xB0\xB3"
            "3.bmp");
  EXPECT_EQ(made[0]->m_tint, (std::vector<int>{80, 80, 255}));
}

TEST_F(EffectMgrTest, CreationAndTheEndAreTraced) {
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture capture;
  ProbeEffect* effect = Make(31, kPlain);
  manager->RequestDelete(effect, true);
  manager->FlushDeleteList();
  plat::SetTraceEnabled(traced);
  const std::string text = kestest::LogText(capture);
  const size_t made = text.find("effect: kind 59001 for 31\n");
  const size_t ended = text.find("effect: kind 59001 for 31 ends\n");
  ASSERT_NE(made, std::string::npos) << text;
  ASSERT_NE(ended, std::string::npos) << text;
  EXPECT_LT(made, ended);
}

}  // namespace
