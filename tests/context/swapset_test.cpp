// The swap set: registering items and ammunition, the notices each change gives, and the actor
// kind test.
#include <gtest/gtest.h>

#include "app/wiring.h"
#include "context/contexthooks.h"
#include "context/equipoperations.h"
#include "data/msgstringtable.h"
#include "modes/game/statusicons.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"
#include "windows/character/uiequipwnd.h"

namespace {

CItemRecord Worn(int32_t index, uint32_t location, int32_t number = 1201) {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = std::to_string(number);
  item.m_count = 5;
  item.m_wearState = location;
  item.m_isIdentified = 1;
  return item;
}

class SwapSet : public testing::Test {
 protected:
  void SetUp() override {
    InstallLayerHooks();
    GetContextHooks().notifySwapWindow = [this] { ++swapNotices; };
    GetContextHooks().playerStatusMessage = [this](int message, int32_t value) {
      statusMessages.push_back({message, value});
    };
  }
  void TearDown() override { ResetLayerHooks(); }

  int Icons695(const CGameMode& game) const {
    int count = 0;
    for (const auto& entry : GameModeStatusIcons(game).m_statusIconList) count += entry.values[0] == 695;
    return count;
  }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
  int swapNotices = 0;
  std::vector<std::pair<int, int32_t>> statusMessages;
};

TEST_F(SwapSet, LocationsFillTheirSlotsOfEachSet) {
  struct Row {
    bool third;
    uint32_t location;
    std::vector<int> slots;
  } rows[] = {
      {false, 769, {0, 8, 9}},
      {true, 3072, {8, 9}},
      {true, 0x8000, {}},
  };
  for (const Row& row : rows) {
    auto& set = row.third ? context->m_equipSetC : context->m_equipSetB;
    for (CItemRecord& slot : set) slot.Clear();
    spy.Reset();
    swapNotices = 0;
    const CItemRecord item = Worn(40, row.location);
    EXPECT_TRUE(row.third ? context->EquipThirdSetItem(item) : EquipSecondSetItem(*context, item));
    for (int slot = 0; slot < CClientContext::kSlotCount; ++slot) {
      const bool filled = std::find(row.slots.begin(), row.slots.end(), slot) != row.slots.end();
      EXPECT_EQ(set[slot].m_index, filled ? 40 : 0) << row.location << " slot " << slot;
      if (filled) {
        EXPECT_EQ(set[slot].m_count, 1);
      }
    }
    EXPECT_EQ(swapNotices, 1) << row.location;
    EXPECT_EQ(spy.managerItemRefreshes, 1) << row.location;
    (row.third ? context->UnequipThirdSetItem(item) : UnequipSecondSetItem(*context, item));
    for (const CItemRecord& slot : set) EXPECT_EQ(slot.m_index, 0) << row.location;
    EXPECT_EQ(swapNotices, 2);
  }
}

TEST_F(SwapSet, AmmunitionSetsItsIndexAndTheIconOnce) {
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    spy.Reset();  // the map's loading screen refreshed the item windows
    EquipSecondSetItem(*context, Worn(12, 0x8000));
    EquipSecondSetItem(*context, Worn(12, 0x8000));
    EXPECT_EQ(context->m_equipSetBAmmoIndex, 12);
    for (const CItemRecord& slot : context->m_equipSetB) EXPECT_EQ(slot.m_index, 0);
    EXPECT_EQ(Icons695(game), 1);
    EXPECT_EQ(spy.itemRefreshes, 2);  // the context's own notice, besides the manager's refresh
    // Removing it without an inventory entry: no chat line, the index and the icon go.
    UnequipSecondSetItem(*context, Worn(12, 0x8000));
    EXPECT_EQ(context->m_equipSetBAmmoIndex, 0);
    EXPECT_EQ(Icons695(game), 0);
    EXPECT_TRUE(spy.managerMessages.empty());
    // Index 0 with no icon leaves the list and still tells the status object.
    StatusIconEntry other;
    other.values[0] = 107;
    GameModeStatusIcons(game).m_statusIconList.push_back(other);
    SetSecondSetAmmoIndex(*context, 0);
    ASSERT_EQ(GameModeStatusIcons(game).m_statusIconList.size(), 1u);
    EXPECT_EQ(statusMessages.size(), 4u);
    EXPECT_EQ(statusMessages.back(), (std::pair<int, int32_t>{44, 1}));
  });
  // Without a game mode only the index and the item windows follow.
  statusMessages.clear();
  SetSecondSetAmmoIndex(*context, 9);
  EXPECT_EQ(context->m_equipSetBAmmoIndex, 9);
  EXPECT_TRUE(statusMessages.empty());
}

TEST_F(SwapSet, RemovingHeldAmmunitionSaysSoInTheChat) {
  SetMsgStringForTest(171, " taken off.");
  CItemRecord arrows = Worn(12, 0x8000, 1750);
  arrows.m_name = "Arrow";
  context->m_inventoryList.Append(arrows);
  SetSecondSetAmmoIndex(*context, 12);
  UnequipSecondSetItem(*context, arrows);
  ASSERT_EQ(spy.managerMessages.size(), 1u);
  EXPECT_EQ(spy.managerMessages[0].message, 1);
  EXPECT_EQ(spy.managerMessages[0].text, arrows.GetDisplayName() + " taken off.");
  EXPECT_EQ(spy.managerMessages[0].a2, 255);
  EXPECT_EQ(spy.managerMessages[0].a3, 6);
  EXPECT_EQ(context->m_equipSetBAmmoIndex, 0);
  SetMsgStringForTest(171, nullptr);
}

TEST_F(SwapSet, ActorKindOrNpcJob) {
  EXPECT_FALSE(context->CompareActorKind(5, 0));  // no world: the job decides
  EXPECT_EQ(context->CompareActorKind(5, 45), CClientContext::IsNpcSpriteJob(45));
  for (int32_t kind : {0, 1, 5, 6, 12}) {
    GetContextHooks().actorKind = [kind](int32_t id) { return id == 5 ? kind : -1; };
    EXPECT_EQ(context->CompareActorKind(5, 0), kind == 1 || kind == 6 || kind == 12) << kind;
  }
}

// A child that records what it is told.
class RecordingWindow final : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    told.push_back({message, a1 + a2});
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> told;
};

TEST(EquipWnd, NotifiesItsSwapChildWhenItHasOne) {
  UIEquipWnd equip;
  equip.NotifySwapWindow();  // no child: nothing to tell
  RecordingWindow swap;
  equip.SetSwapWindow(&swap);
  equip.NotifySwapWindow();
  EXPECT_EQ(swap.told, (std::vector<std::pair<int, intptr_t>>{{60, 0}}));
}

}  // namespace
