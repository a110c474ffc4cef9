// The fixed kind table as the manager registers it: each row's kinds make its row's class, the runs
// end where the table says, and the hat kinds follow the data scripts' table.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "effects/classes/auraeffects.h"
#include "effects/classes/effect.h"
#include "effects/classes/effectkinds.h"
#include "effects/classes/ez2streffect.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/manager/effectmgr.h"
#include "support/context_fixture.h"

namespace {

// What the manager's allocator of the kind makes (null: none); the allocator stays in place.
std::unique_ptr<CEffect> MadeForKind(CEffectMgr& manager, int32_t kind) {
  std::unique_ptr<CAllocator> allocator = manager.ReplaceAllocator(kind, nullptr);
  std::unique_ptr<CEffect> effect(allocator ? allocator->Allocate() : nullptr);
  manager.ReplaceAllocator(kind, std::move(allocator));
  return effect;
}

std::type_index ClassOf(const CEffect& effect) { return std::type_index(typeid(effect)); }

class EffectKindTable : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CEffectMgr::CreateInstance()); }
  void TearDown() override { CEffectMgr::DestroyInstance(); }
  CEffectMgr& Manager() { return *InstanceCEffectMgr(); }
};

TEST_F(EffectKindTable, EachRowsFirstAndLastKindMakeItsClass) {
  for (const EffectKindRow& row : kEffectKindRows) {
    const AllocatorMaker maker = FindEffectClass(row.className);
    ASSERT_NE(maker, nullptr) << row.className;
    const std::unique_ptr<CEffect> model(maker()->Allocate());
    ASSERT_NE(model, nullptr) << row.className;
    for (int32_t kind : {row.first, row.last}) {
      const std::unique_ptr<CEffect> made = MadeForKind(Manager(), kind);
      ASSERT_NE(made, nullptr) << kind;
      EXPECT_EQ(ClassOf(*made), ClassOf(*model)) << kind << " of " << row.className;
    }
  }
}

TEST_F(EffectKindTable, KindsOfOneRunOrRowShareTheirClass) {
  struct Case {
    int32_t kind;
    const std::type_info& type;
  };
  const Case cases[] = {{1262, typeid(CTetraBallEffect)}, {1265, typeid(CTetraBallEffect)},
                        {978, typeid(CLevel150Effect)},   {1022, typeid(CLevel150Effect)},
                        {1244, typeid(CEZ2STREffect)},    {1253, typeid(CEZ2STREffect)}};
  for (const Case& c : cases) {
    const std::unique_ptr<CEffect> made = MadeForKind(Manager(), c.kind);
    ASSERT_NE(made, nullptr) << c.kind;
    EXPECT_EQ(ClassOf(*made), std::type_index(c.type)) << c.kind;
  }
}

TEST_F(EffectKindTable, KindsBetweenTheRunsAndBeforeTheHatsAreNoClassEffects) {
  struct Case {
    int32_t kind;
    bool registered;
  };
  const Case cases[] = {{1244, true},  {1253, true},  {1256, false}, {1257, false},
                        {1599, false}, {1600, false}, {-1, false},   {60000, false}};
  for (const Case& c : cases) EXPECT_EQ(Manager().IsRegisteredKind(c.kind), c.registered) << c.kind;
  EXPECT_EQ(Manager().CreateEffect(0, 1256, CVec3{}, 0, CEffect::kNoParam, false), nullptr);
}

TEST(EffectKindHats, TwelveHatEntriesMakeTheStrClassUpTo1612) {
  kestest::ScopedClientContext context;
  ASSERT_TRUE(kestest::UseContextScript(*context,
                                        "hatEffectTable = {}\n"
                                        "for i = 1, 12 do hatEffectTable[i] = i end\n"
                                        "function GetTableSizeForC(name) return #_G[name] end\n"));
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  CEffectMgr& manager = *InstanceCEffectMgr();
  for (int32_t kind : {1601, 1612}) {
    const std::unique_ptr<CEffect> made = MadeForKind(manager, kind);
    ASSERT_NE(made, nullptr) << kind;
    EXPECT_EQ(ClassOf(*made), std::type_index(typeid(CEZ2STREffect))) << kind;
  }
  EXPECT_EQ(MadeForKind(manager, 1613), nullptr);
  CEffectMgr::DestroyInstance();
}

}  // namespace
