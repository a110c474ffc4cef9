// The effect manager's class effects: made by the class registered for their kind, owned until a
// deletion request, deleted at the start of the next frame.
#include "effects/manager/effectmgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/effect_class_scope.h"

namespace {

class CountedEffect : public CEffect {
 public:
  CountedEffect(void* master, int32_t kind, const CVec3& position, int32_t parameter, int* alive)
      : CEffect(master, kind, position, parameter), m_alive(alive) {
    ++*m_alive;
  }
  ~CountedEffect() override { --*m_alive; }

 private:
  int* m_alive;
};

using EffectKindScope = kestest::ScopedEffectClass;

constexpr int32_t kTestKind = 90001;

// The manager for a test's life (the start-up table makes it in the client).
struct ScopedEffectMgr {
  ScopedEffectMgr() { CEffectMgr::CreateInstance(); }
  ~ScopedEffectMgr() { CEffectMgr::DestroyInstance(); }
};

TEST(EffectMgr, MakesEffectsOfRegisteredKindsAndDeletesThemAtTheNextFrame) {
  ScopedEffectMgr scopedManager;
  CEffectMgr* manager = InstanceCEffectMgr();
  ASSERT_NE(manager, nullptr);
  int alive = 0;
  EffectKindScope scope(kTestKind, [&](void* master, int32_t kind, const CVec3& at, int32_t value) -> CEffect* {
    return new CountedEffect(master, kind, at, value, &alive);
  });
  int master = 0;
  CEffect* effect = manager->CreateEffect(&master, kTestKind, CVec3{1, 2, 3}, 7, -1, 0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetKind(), kTestKind);
  EXPECT_EQ(effect->GetMaster(), &master);
  EXPECT_EQ(effect->GetPosition().y, 2.0f);
  EXPECT_EQ(effect->GetParameter(), 7);
  EXPECT_TRUE(manager->Owns(effect));
  EXPECT_EQ(alive, 1);
  // A kind without a class makes nothing.
  EXPECT_EQ(manager->CreateEffect(nullptr, kTestKind + 1, CVec3{}, 0, -1, 0), nullptr);
  // Asked twice, deleted once, and only when the frame's deletions run.
  manager->RequestDelete(effect, 1);
  manager->RequestDelete(effect, 1);
  EXPECT_EQ(alive, 1);
  manager->FlushDeleteList();
  EXPECT_EQ(alive, 0);
  EXPECT_FALSE(manager->Owns(effect));
  // An effect the manager does not own is left alone.
  CountedEffect own(nullptr, kTestKind, CVec3{}, 0, &alive);
  manager->RequestDelete(&own, 1);
  EXPECT_EQ(manager->PendingDeletions(), 0u);
  // Effects still held when the manager goes are deleted with it.
  ASSERT_NE(manager->CreateEffect(nullptr, kTestKind, CVec3{}, 0, -1, 0), nullptr);
  EXPECT_EQ(alive, 2);
  CEffectMgr::DestroyInstance();
  EXPECT_EQ(alive, 1);
}

TEST(EffectMgr, AKindKeepsItsFirstClass) {
  int alive = 0;
  EffectKindScope scope(kTestKind, nullptr);
  EXPECT_TRUE(RegisterEffectClass(kTestKind, [&](void* m, int32_t k, const CVec3& p, int32_t v) -> CEffect* {
    return new CountedEffect(m, k, p, v, &alive);
  }));
  EXPECT_FALSE(
      RegisterEffectClass(kTestKind, [](void*, int32_t, const CVec3&, int32_t) -> CEffect* { return nullptr; }));
  CEffect* effect = MakeEffectOfKind(nullptr, kTestKind, CVec3{}, 0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(alive, 1);
  delete effect;
}

}  // namespace

// A class effect that notes its checks and steps; it ends at the check of the tick given as its
// parameter (0: never).
class TracedEffect : public CEffect {
 public:
  TracedEffect(void* master, int32_t kind, const CVec3& position, int32_t parameter, std::vector<std::string>* trace)
      : CEffect(master, kind, position, parameter), m_trace(trace) {}
  bool CheckAlive() override {
    m_trace->push_back("check " + m_name);
    return ++m_checks == GetParameter();
  }
  void Step(int32_t masterId) override { m_trace->push_back("step " + m_name + " of " + std::to_string(masterId)); }
  std::string m_name;

 private:
  std::vector<std::string>* m_trace;
  int32_t m_checks = 0;
};

TEST(EffectMgrProcess, MastersStepLowestFirstAndEndedEffectsLeaveBeforeAnyStep) {
  ScopedEffectMgr scope;
  std::vector<std::string> trace;
  EffectKindScope kind(kTestKind, [&](void* master, int32_t k, const CVec3& p, int32_t parameter) -> CEffect* {
    return new TracedEffect(master, k, p, parameter, &trace);
  });
  CEffectMgr& mgr = *InstanceCEffectMgr();
  struct Made {
    const char* name;
    int32_t master;
    int32_t endsAt;
  };
  for (const Made& m : {Made{"a", 7, 0}, Made{"b", 3, 0}, Made{"c", 3, 1}, Made{"d", 3, 2}}) {
    auto* effect = static_cast<TracedEffect*>(mgr.CreateEffect(nullptr, kTestKind, {}, m.endsAt, 0, 0));
    ASSERT_NE(effect, nullptr);
    effect->m_name = m.name;
    effect->SetOwnerGid(m.master);
  }
  mgr.Process();
  EXPECT_EQ(trace, (std::vector<std::string>{"check b", "check c", "check d", "step b of 3", "step d of 3", "check a",
                                             "step a of 7"}));
  EXPECT_EQ(mgr.FindEffect(3, kTestKind) != nullptr, true);
  trace.clear();
  mgr.Process();
  EXPECT_EQ(trace, (std::vector<std::string>{"check b", "check d", "step b of 3", "check a", "step a of 7"}))
      << "an ended effect is stepped no more, though it lives until the queue runs";
  EXPECT_EQ(mgr.EffectCount(), 4u);
  mgr.FlushDeleteList();
  EXPECT_EQ(mgr.EffectCount(), 2u);
}
