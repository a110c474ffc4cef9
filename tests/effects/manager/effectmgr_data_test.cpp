// What the manager asks the data scripts: the size of the hat table, whose kinds it registers when
// it is made (so the scripts must have run by then), and which kinds are drawn with effects off.
#include <gtest/gtest.h>

#include "effects/classes/effect.h"
#include "effects/classes/effectkinds.h"
#include "effects/manager/effectmgr.h"
#include "support/context_fixture.h"
#include "support/effect_class_scope.h"

namespace {

constexpr const char* kHatScript =
    "hatEffectTable = {}\n"
    "for i = 1, 12 do hatEffectTable[i] = i end\n"
    "function GetTableSizeForC(name) return #_G[name] end\n"
    "function IsForceRenderEffect(kind) return kind == 59003 end\n";

TEST(EffectMgrData, TheHatTableAsTheScriptsLeftItSetsTheHatKinds) {
  kestest::EnsureHatEffectClass();
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kHatScript));
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  CEffectMgr* manager = InstanceCEffectMgr();
  EXPECT_FALSE(manager->IsRegisteredKind(1600));
  for (int32_t kind = 1601; kind <= 1612; ++kind) EXPECT_TRUE(manager->IsRegisteredKind(kind)) << kind;
  EXPECT_FALSE(manager->IsRegisteredKind(1613));
  CEffect* hat = manager->CreateEffect(0, 1612, CVec3{}, 0, CEffect::kNoParam, false);
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->GetKind(), 1612);
  EXPECT_FALSE(hat->IsForceRender());
  CEffectMgr::DestroyInstance();
}

TEST(EffectMgrData, WithoutTheScriptsNoHatKindIsRegistered) {
  kestest::EnsureHatEffectClass();
  kestest::ScopedClientContext context;
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  EXPECT_FALSE(InstanceCEffectMgr()->IsRegisteredKind(1601));
  CEffectMgr::DestroyInstance();
}

TEST(EffectMgrData, AKindRegisteredAgainKeepsItsFirstAllocator) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  CEffectMgr* manager = InstanceCEffectMgr();
  EXPECT_FALSE(manager->RegisterAllocator(1262, std::make_unique<kestest::FunctionAllocator>([] { return nullptr; })));
  EXPECT_NE(manager->CreateEffect(0, 1262, CVec3{}, 0, CEffect::kNoParam, false), nullptr) << "the first still makes";
  CEffectMgr::DestroyInstance();
}

TEST(EffectMgrData, TheScriptsNameTheKindsDrawnWithEffectsOff) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context, kHatScript));
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  {
    kestest::ScopedClassKinds kinds({59003, 59004});
    CEffect* forced = InstanceCEffectMgr()->CreateEffect(0, 59003, CVec3{}, 0, CEffect::kNoParam, false);
    CEffect* plain = InstanceCEffectMgr()->CreateEffect(0, 59004, CVec3{}, 0, CEffect::kNoParam, false);
    ASSERT_NE(forced, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(forced->IsForceRender());
    EXPECT_FALSE(plain->IsForceRender());
  }
  CEffectMgr::DestroyInstance();
}

}  // namespace
