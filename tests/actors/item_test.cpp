// A dropped item: where it appears, its hop and landing, its glint, the effects it starts and the
// pick record it files.
#include "actors/item.h"

#include <gtest/gtest.h>

#include "actors/actortime.h"
#include "support/actor_fixture.h"
#include "world/actorpicknode.h"

namespace {

class ItemTest : public kestest::ActorTest {
 protected:
  static constexpr uint32_t kTickMs = 24;

  void SetUp() override {
    ActorTest::SetUp();
    ground = kestest::FlatAttr(20, 20, kGround);
    world->m_attr = ground.get();
  }
  void TearDown() override {
    world->m_attr = nullptr;
    ActorTest::TearDown();
  }
  ItemAppearRecord Record(int32_t falling, int32_t itemClass, uint8_t showEffect) const {
    ItemAppearRecord r;
    r.name = "501";
    r.gid = 9001;
    r.cellX = 3;
    r.cellY = 4;
    r.isFalling = falling;
    r.identified = 1;
    r.amount = 7;
    r.showDropEffect = showEffect;
    r.itemClass = itemClass;
    return r;
  }
  static void Appear(CItem& item, const ItemAppearRecord& r) {
    item.HandleMessage(nullptr, CItem::kMsgAppear, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
  }

  static constexpr float kGround = 4.0f;
  std::unique_ptr<C3dAttr> ground;
};

TEST_F(ItemTest, AnItemAppearsOnItsCellAndTakesTheRecordsValues) {
  CItem item;
  EXPECT_EQ(item.m_hasShadow, 1);
  EXPECT_EQ(item.m_isPickable, 1);
  EXPECT_EQ(item.m_overrideColor, CItem::kGlintColor);
  ItemAppearRecord r = Record(0, 0, 0);
  r.subX = 12;  // a quarter cell right of the middle
  Appear(item, r);
  EXPECT_EQ(item.m_itemGid, 9001);
  EXPECT_EQ(item.m_itemId, 501);
  EXPECT_EQ(item.m_itemNumber16, 501u);
  EXPECT_EQ(item.m_amount, 7);
  EXPECT_EQ(item.m_isIdentified, 1);
  EXPECT_FLOAT_EQ(item.m_pos.x, (3.25f + 0.5f) * kCellSize);
  EXPECT_FLOAT_EQ(item.m_pos.z, 4.5f * kCellSize);
  EXPECT_FLOAT_EQ(item.m_pos.y, kGround);
  EXPECT_EQ(item.m_isFalling, 0);
}

TEST_F(ItemTest, AFallingItemRisesFirstThenLandsAndNeverGoesBelowTheGround) {
  CItem item;
  Appear(item, Record(1, 0, 0));
  EXPECT_EQ(item.m_isFalling, 1);
  EXPECT_FLOAT_EQ(item.m_pos.y, kGround - 15.0f);
  float previous = item.m_pos.y;
  bool rose = false;
  int landedAt = -1;
  for (int tick = 1; tick <= 40; ++tick) {
    clock.Advance(kTickMs);
    EXPECT_TRUE(item.Update());
    EXPECT_LE(item.m_pos.y, kGround) << tick;  // up is -y: never under the ground
    if (tick == 1) rose = item.m_pos.y < previous;
    if (landedAt < 0 && !item.m_isFalling) landedAt = tick;
    previous = item.m_pos.y;
  }
  EXPECT_TRUE(rose);
  // (0.083 e - 0.6) e = 15 at e of about 17.5: landed on the 18th tick, exactly on the ground.
  EXPECT_EQ(landedAt, 18);
  EXPECT_FLOAT_EQ(item.m_pos.y, kGround);
}

TEST_F(ItemTest, TheItemGlintsOnTheLastTwoTicksOfEvery92) {
  CItem item;
  Appear(item, Record(0, 0, 0));
  const uint32_t start = item.m_stateStartTime;
  for (const auto& [tick, glint] : std::vector<std::pair<uint32_t, uint8_t>>{
           {0, 0}, {89, 0}, {90, 1}, {91, 1}, {92, 0}, {182, 1}, {183, 1}, {184, 0}}) {
    clock.Set(start + tick * kTickMs);
    item.Update();
    EXPECT_EQ(item.m_useOverrideColor, glint) << tick;
  }
}

TEST_F(ItemTest, TheClassEffectNeedsAClassOfOneToFiveAndTheEffectFlag) {
  struct Case {
    int32_t itemClass;
    uint8_t show;
    int32_t effect;  // -1 none
  };
  for (const Case& c : {Case{0, 1, -1}, Case{6, 1, -1}, Case{1, 1, 1187}, Case{5, 1, 1191}, Case{3, 0, -1}}) {
    CItem item;
    Appear(item, Record(0, c.itemClass, c.show));
    // Without an item table the item has no drop effect of its own: at most the class effect.
    EXPECT_EQ(item.m_effectList.size(), c.effect < 0 ? 0u : 1u) << c.itemClass;
    if (c.effect >= 0) {
      EXPECT_TRUE(item.HasEffect(c.effect)) << c.itemClass;
    }
  }
  EXPECT_EQ(CItem::GetDropClassEffect(2), 1188);
  EXPECT_EQ(CItem::GetDropClassEffect(-1), -1);
}

TEST_F(ItemTest, ThePickRecordIsWidenedAndNamesTheGroundItem) {
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  CItem item;
  Appear(item, Record(0, 0, 0));
  item.AddToPickTree({100, 100, 104, 104, 0.5f}, 102, 104);
  EXPECT_EQ(item.m_screenX, 102);
  const PickEntry* entry = ActorPickRoot().Pick(90, 90);  // inside only once widened
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->objectId, 9001);
  EXPECT_EQ(entry->kind, CItem::kPickKind);
  EXPECT_EQ(entry->type, CItem::kPickType);
  EXPECT_FLOAT_EQ(entry->keyA, 300.5f);
  EXPECT_FLOAT_EQ(entry->right - entry->left, 34.0f * graphics->renderer->GetScreenRatioY());
  ActorPickRoot().Build(0, 0, 0, 800, 600);
  item.m_isPickable = 0;
  item.AddToPickTree({100, 100, 104, 104, 0.5f}, 1, 2);
  EXPECT_EQ(ActorPickRoot().Pick(102, 102), nullptr);
  EXPECT_EQ(item.m_screenX, 1);
}

}  // namespace
