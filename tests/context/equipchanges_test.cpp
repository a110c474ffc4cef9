// Equipping and taking off with their chat lines, the ammunition and its icon, the costume slots,
// the mail attachments, the exchange slots, the friend notices, recent values and the vending tax.
#include <gtest/gtest.h>

#include "app/wiring.h"
#include "context/contexthooks.h"
#include "context/equipoperations.h"
#include "context/friendnotices.h"
#include "context/tradeoperations.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "data/vendingtax.h"
#include "modes/game/statusicons.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

CItemRecord EquipChangeItem(int32_t index, uint32_t location, int32_t count = 1) {
  CItemRecord item;
  item.m_index = index;
  item.m_itemNumber = "1201";
  item.m_count = count;
  item.m_wearState = location;
  item.m_isIdentified = 1;
  return item;
}

class EquipChanges : public testing::Test {
 protected:
  void SetUp() override { InstallLayerHooks(); }
  void TearDown() override { ResetLayerHooks(); }

  int Icons695(const CGameMode& game) const {
    int count = 0;
    for (const auto& entry : GameModeStatusIcons(game).m_statusIconList) count += entry.values[0] == 695;
    return count;
  }

  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
};

TEST_F(EquipChanges, AnEquipOfTwoSlotsFillsBothAndTakesOnePiece) {
  context->AddInventoryItem(EquipChangeItem(30, 0, 3), false);
  CItemRecord worn = EquipChangeItem(30, 34);  // both hands: slots 1 and 5
  worn.m_equipWordA = 1;
  EquipItemWithNotice(*context, worn);
  EXPECT_EQ(context->m_equipSlots[1].m_index, 30);
  EXPECT_EQ(context->m_equipSlots[5].m_index, 30);
  EXPECT_EQ(context->m_equipSlots[1].m_count, 1);
  EXPECT_EQ(context->m_equipSlots[5].m_equipWordA, 2);
  EXPECT_EQ(context->GetInventoryCount(), 1);
  CItemRecord left;
  context->GetInventoryItem(left, 30);
  EXPECT_EQ(left.m_count, 2);
  ASSERT_EQ(spy.managerMessages.size(), 1u);
  EXPECT_EQ(spy.managerMessages[0].text, worn.GetDisplayName() + GetMsgString(kMsgItemEquipped));
  EXPECT_EQ(spy.managerMessages[0].a2, 0xC8FF00);
  EXPECT_EQ(spy.managerMessages[0].a3, 6);
  EXPECT_NE(std::find(spy.told.begin(), spy.told.end(), kestest::WindowNoticeSpy::Told{50, 60, 0}), spy.told.end());
}

TEST_F(EquipChanges, TakingOffGivesThePieceBackAndClearsEverySlot) {
  EquipItemWithNotice(*context, EquipChangeItem(30, 34));
  spy.Reset();
  UnequipItemWithNotice(*context, 34, 30);
  EXPECT_EQ(context->m_equipSlots[1].m_count, 0);
  EXPECT_EQ(context->m_equipSlots[5].m_count, 0);
  CItemRecord back;
  context->GetInventoryItem(back, 30);
  EXPECT_EQ(back.m_count, 1);
  EXPECT_EQ(back.m_wearState, 0u);
  ASSERT_EQ(spy.managerMessages.size(), 1u);
  EXPECT_EQ(spy.managerMessages[0].a2, 255);
  EXPECT_NE(spy.managerMessages[0].text.find(GetMsgString(kMsgItemUnequipped)), std::string::npos);
}

TEST_F(EquipChanges, AmmunitionKeepsOneIconAndLeavesWithoutALineWhenNotCarried) {
  kestest::RunInGameMode([&](kestest::RecordingGameMode& game) {
    EquipItemWithNotice(*context, EquipChangeItem(12, 0x8000));  // the ammunition stays in the inventory
    context->SetAmmoIndex(12);
    context->SetAmmoIndex(12);
    EXPECT_EQ(Icons695(game), 1);
    spy.Reset();
    UnequipItemWithNotice(*context, 0x8000, 12);
    EXPECT_EQ(context->m_ammoInventoryIndex, 0);
    EXPECT_EQ(Icons695(game), 0);
    EXPECT_TRUE(spy.managerMessages.empty());
    context->AddInventoryItem(EquipChangeItem(13, 0, 50), false);
    context->SetAmmoIndex(13);
    UnequipItem(*context, 0x8000);  // no line either way
    EXPECT_TRUE(spy.managerMessages.empty());
    EXPECT_EQ(Icons695(game), 0);
  });
}

TEST_F(EquipChanges, CostumeLocationsFillTheirSlots) {
  EquipItemWithNotice(*context, EquipChangeItem(44, 3072));
  for (int slot : {8, 9}) {
    CItemRecord worn;
    context->GetEquipSlotItem(worn, slot);
    EXPECT_EQ(worn.m_index, 44);
    EXPECT_EQ(worn.m_count, 1);
  }
  EXPECT_EQ(context->m_equipSlots[8].m_count, 0);
  CItemRecord none;
  none.m_index = 5;
  context->GetEquipSlotItem(none, 15);
  EXPECT_EQ(none.m_index, 0);
  context->SetViewedCostumeItem(EquipChangeItem(45, 1024));
  CItemRecord viewed;
  context->GetViewedCostumeSlotItem(viewed, 8);
  EXPECT_EQ(viewed.m_index, 45);
  context->ResetViewedCostumeSlots();
  context->GetViewedCostumeSlotItem(viewed, 8);
  EXPECT_EQ(viewed.m_count, 0);
}

TEST_F(EquipChanges, NewMarksFollowTheFirstRecordOfTheIndex) {
  context->AddInventoryItem(EquipChangeItem(7, 0, 2), false);
  spy.Reset();
  context->MarkInventoryItemNew(7);
  context->MarkInventoryItemNew(99);
  EXPECT_EQ(spy.itemRefreshes, 1);
  EXPECT_EQ(context->m_inventoryList.FindIndex(7)->m_listByte1, 1);
  context->ClearInventoryItemNew(7);
  EXPECT_EQ(context->m_inventoryList.FindIndex(7)->m_listByte1, 0);
}

TEST_F(EquipChanges, MailReturnsGiveBackAtMostWhatTheSlotHolds) {
  context->AddMailAttachment(EquipChangeItem(20, 0, 3));
  context->AddMailAttachment(EquipChangeItem(20, 0, 2));
  context->AddMailAttachment(EquipChangeItem(21, 0, 5));
  EXPECT_EQ(context->CountMailAttachments(), 2);
  EXPECT_EQ(context->m_mailAttachSlots[0].m_count, 5);
  ReturnMailAttachment(*context, 20, 3);
  EXPECT_EQ(context->m_mailAttachSlots[0].m_count, 2);
  EXPECT_EQ(context->m_inventoryList.AmountOf(20), 3);
  ReturnMailAttachment(*context, 21, 7);
  EXPECT_EQ(context->m_mailAttachSlots[1].m_count, 0);
  EXPECT_EQ(context->m_inventoryList.AmountOf(21), 5);
  ReturnMailAttachment(*context, 21, -4);
  EXPECT_EQ(context->m_inventoryList.AmountOf(21), 5);
  EXPECT_EQ(context->CountMailAttachments(), 1);
}

TEST_F(EquipChanges, ReturningAllMailRefreshesOnlyWhenSomethingWentBack) {
  ReturnAllMailAttachments(*context);
  EXPECT_EQ(spy.itemRefreshes, 0);
  context->PutMailAttachment(EquipChangeItem(22, 0, 4));
  ReturnAllMailAttachments(*context);
  EXPECT_EQ(spy.itemRefreshes, 1);
  EXPECT_EQ(context->m_inventoryList.AmountOf(22), 4);
}

TEST_F(EquipChanges, TenUsedExchangeSlotsRefuseAnItem) {
  for (int32_t i = 0; i < 10; ++i) context->AddInventoryItem(EquipChangeItem(100 + i, 0, 2), false);
  for (int32_t i = 0; i < 9; ++i) EXPECT_TRUE(AddMyExchangeItem(*context, EquipChangeItem(100 + i, 0, 1)));
  EXPECT_TRUE(AddMyExchangeItem(*context, EquipChangeItem(100, 0, 1)));  // merges into its slot
  EXPECT_EQ(context->m_myExchangeSlots[0].m_count, 2);
  EXPECT_EQ(context->m_inventoryList.AmountOf(100), 0);
  EXPECT_TRUE(AddMyExchangeItem(*context, EquipChangeItem(109, 0, 1)));
  context->AddInventoryItem(EquipChangeItem(200, 0, 1), false);
  spy.Reset();
  EXPECT_FALSE(AddMyExchangeItem(*context, EquipChangeItem(200, 0, 1)));
  EXPECT_TRUE(spy.told.empty());
  EXPECT_EQ(context->m_inventoryList.AmountOf(200), 1);
}

TEST(VendingTax, FivePercentAboveTenMillion) {
  struct Case {
    int64_t price;
    int32_t rate;
  };
  for (const Case& c : {Case{10000000, 0}, Case{10000001, 5}, Case{5000000000, 5}, Case{-1, 0}, Case{0, 0}}) {
    EXPECT_EQ(GetVendingTaxRate(c.price), c.rate) << c.price;
  }
}

TEST(RecentValues, AverageTheLastThree) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(context->PushRecentValue(10), 10u);
  context->PushRecentValue(20);
  context->PushRecentValue(30);
  EXPECT_EQ(context->PushRecentValue(40), 30u);
  EXPECT_EQ(context->m_recentValues.size(), 3u);
  EXPECT_EQ(context->PushRecentValue(4000000000u), (30u + 40u + 4000000000u) / 3);
}

TEST(FriendNotices, ALogoutSaysMessage1042OnlyWhileTheSwitchIsOn) {
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
  CPartyMemberRecord friendEntry;
  friendEntry.m_accountId = 5;
  friendEntry.m_charId = 6;
  friendEntry.m_name = "Ann";
  context->SetFriendEntry(friendEntry);
  context->m_bFriendLoginNotice = 1;
  EXPECT_EQ(SetFriendOnlineState(*context, 5, 6, 1), 1);
  ASSERT_EQ(spy.managerMessages.size(), 1u);
  std::string expected = GetMsgString(kMsgFriendLoggedOut);
  if (const size_t at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, "Ann");
  EXPECT_EQ(spy.managerMessages[0].text, expected);
  EXPECT_EQ(spy.managerMessages[0].a2, 0xFFFF00);
  EXPECT_EQ(context->m_friendList[0].m_isOffline, 1);
  context->m_bFriendLoginNotice = 0;
  EXPECT_EQ(SetFriendOnlineState(*context, 5, 6, 0), 1);
  EXPECT_EQ(spy.managerMessages.size(), 1u);
  EXPECT_EQ(context->m_friendList[0].m_isOffline, 0);
  EXPECT_EQ(SetFriendOnlineState(*context, 5, 7, 0), 0);
}

TEST(FriendNotices, AnEmptyNameRemovesTheFriend) {
  kestest::ScopedClientContext context;
  kestest::WindowNoticeSpy spy;
  CPartyMemberRecord friendEntry;
  friendEntry.m_charId = 6;
  friendEntry.m_name = "Ann";
  context->SetFriendEntry(friendEntry);
  UpdateFriendEntry(*context, 6, "Bea");
  EXPECT_EQ(context->m_friendList[0].m_name, "Bea");
  UpdateFriendEntry(*context, 6, "");
  EXPECT_TRUE(context->m_friendList.empty());
  EXPECT_EQ(spy.redrawnWindows, (std::vector<int>{34, 34}));
}

}  // namespace

namespace {

TEST_F(EquipChanges, PartnerOffersAndAmountsTellTheExchangeWindow) {
  for (int32_t i = 0; i < 11; ++i) context->AddPartnerExchangeItem(EquipChangeItem(300 + i, 0, 1));
  EXPECT_EQ(context->m_partnerExchangeSlots[9].m_index, 309);
  EXPECT_EQ(context->CountPartnerExchangeSlots(), 10);
  context->SetMyExchangeItem(EquipChangeItem(5, 0, 4));
  context->SetMyExchangeItem(EquipChangeItem(5, 0, 2));  // the slot of the index takes the new count
  EXPECT_EQ(context->m_myExchangeSlots[0].m_count, 2);
  context->SetMyExchangeAmount(700);
  context->SetPartnerExchangeAmount(-3);
  EXPECT_EQ(context->m_myExchangeAmount, 700);
  EXPECT_EQ(context->m_partnerExchangeAmount, -3);
  EXPECT_EQ(spy.told.size(), 15u);
  for (const auto& told : spy.told) EXPECT_EQ(told, (kestest::WindowNoticeSpy::Told{31, 23, 0}));
}

TEST_F(EquipChanges, ShopSetupValuesGoToTheRecordAtThePosition) {
  context->m_shopSetupList.Append(EquipChangeItem(8, 0, 1));
  context->m_shopSetupList.Append(EquipChangeItem(8, 0, 1));  // the same index twice: positions still count
  context->SetShopSetupAmount(1, 6);
  context->SetShopSetupPrices(1, 900);
  context->SetShopSetupAmount(2, 7);
  context->SetShopSetupPrices(-1, 5);
  CItemRecord first;
  CItemRecord second;
  context->GetShopSetupItemAt(first, 0);
  context->GetShopSetupItemAt(second, 1);
  EXPECT_EQ(first.m_count, 1);
  EXPECT_EQ(first.m_price, 0);
  EXPECT_EQ(second.m_count, 6);
  EXPECT_EQ(second.m_price, 900);
  EXPECT_EQ(second.m_price2, 900);
}

TEST_F(EquipChanges, SingleSlotsAndFlagsChangeOnlyWhatTheyName) {
  context->SetEquipSlot(3, EquipChangeItem(9, 136));
  context->SetEquipSlot(10, EquipChangeItem(10, 136));
  context->SetCostumeEquipSlot(-1, EquipChangeItem(11, 1024));
  EXPECT_EQ(context->m_equipSlots[3].m_index, 9);
  for (const CItemRecord& slot : context->m_costumeEquipSlots) EXPECT_EQ(slot.m_index, 0);
  CItemRecord flagged = EquipChangeItem(12, 0, 1);
  flagged.m_flagB = 1;
  context->m_inventoryList.Append(flagged);
  flagged.m_index = 13;
  context->m_inventoryList.Append(flagged);
  ASSERT_EQ(context->m_inventoryList.FindIndex(13)->m_flagB, 1);
  context->ClearInventoryFlagB();
  EXPECT_EQ(context->m_inventoryList.FindIndex(12)->m_flagB, 0);
  EXPECT_EQ(context->m_inventoryList.FindIndex(13)->m_flagB, 0);
}

}  // namespace
