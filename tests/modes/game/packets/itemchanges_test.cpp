// Item and cart changes: the mail being written closes before an item it may hold goes, removals of
// nothing or less remove nothing, the rental time lines, the favourite mark, damaged equipment of
// party members, and the making lists in their two orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "modes/game/itemrequeststate.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

using kestest::Fixed;

// A window that notes its messages with their first value.
class ValueNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back({message, a1});
    return 0;
  }
  std::vector<std::pair<int, intptr_t>> messages;
};

Bytes ItemRemoved(uint16_t index, int16_t amount) {
  Bytes p = Fixed(kPacketItemRemoved07FA);
  Put16(p, 0);
  Put16(p, index);
  Put16(p, static_cast<uint16_t>(amount));
  return p;
}

class ItemChanges : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    static constexpr std::pair<int, const char*> kTexts[] = {
        {2734, "mail closed"}, {1256, "%s: %d min"}, {1270, "%s: %d s"},  {1257, "one minute"}, {1301, "%s: %s hurt"},
        {1302, "weapon"},      {1303, "armour"},     {1276, "%s got %s"}, {1258, "%s deleted"},
    };
    UseTexts(kTexts);
    chat = OpenAs<kestest::ChatNotingWindow>(kWindowIdNewChat);
    ItemTables().Reset();
  }
  void TearDown() override {
    ItemTables().Reset();
    ItemPacketTest::TearDown();
  }
  std::vector<std::string> LinesSince(size_t from) const {
    return {chat->lines.begin() + static_cast<std::ptrdiff_t>(from), chat->lines.end()};
  }
  size_t Lines() const { return chat->lines.size(); }
  int32_t CountOf(int32_t index) const {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(index);
    return entry ? entry->m_count : -1;
  }
  void JoinParty(uint32_t accountId, const char* name) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = accountId;
    member.m_name = name;
    context->m_party.m_partyList.push_back(member);
  }

  kestest::ChatNotingWindow* chat = nullptr;
};

TEST_F(ItemChanges, AnItemUsedUpClosesTheMailBeingWrittenFirst) {
  OpenAs<ValueNotingWindow>(kWindowIdMailCompose);
  HoldInInventory(4, 501, 3);
  const size_t before = Lines();
  GameModeUseWait(*mode).m_isItemUsePending = 1;
  Feed(ItemRemoved(4, 1));
  EXPECT_EQ(LinesSince(before), (std::vector<std::string>{"mail closed"}));
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front().receiver, -1);
  EXPECT_EQ(trace.front().message, kReqRequestA03);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdMailCompose), nullptr);
  EXPECT_EQ(CountOf(4), 2);
  EXPECT_EQ(GameModeUseWait(*mode).m_isItemUsePending, 0);
  EXPECT_EQ(GameModeItemRequest(*mode).m_isItemRequestReady, 1);
  // Without the mail window nothing is said.
  Feed(ItemRemoved(4, 1));
  EXPECT_EQ(Lines(), before + 1);
  EXPECT_EQ(CountOf(4), 1);
}

TEST_F(ItemChanges, RemovalsOfNothingOrLessRemoveNothing) {
  HoldInInventory(4, 501, 3);
  context->AddMerchantItem(Item(2, 1201, 5));
  for (int16_t amount : {0, -2}) {
    SCOPED_TRACE(amount);
    Feed(ItemRemoved(4, amount));
    EXPECT_EQ(CountOf(4), 3);
    Bytes cart = Fixed(kPacketCartItemRemoved);
    Put16(cart, 2);
    Put32(cart, static_cast<uint32_t>(amount));
    Feed(cart);
    EXPECT_EQ(context->GetMerchantItemCountOf(2), 5);
  }
}

TEST_F(ItemChanges, TheEggOfThePetOutGoesWithItsPet) {
  HoldInInventory(7, 9001, 1);
  context->m_pet.job = 1002;
  context->m_pet.eggIndex = 7;
  Feed(ItemRemoved(7, 1));
  EXPECT_EQ(context->m_pet.job, -1);
  EXPECT_EQ(context->m_pet.eggIndex, -1);
}

TEST_F(ItemChanges, RentalTimeSaysMinutesAndWarnsInTheLastOne) {
  const struct {
    uint32_t seconds;
    std::vector<std::string> lines;
  } cases[] = {
      {61, {"909: 1 min", "909: 1 min", "one minute", "one minute"}},
      {59, {"909: 59 s", "909: 59 s"}},
      {180, {"909: 3 min", "909: 3 min"}},
  };
  ItemTables().items[909].identifiedName = "909";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const size_t before = Lines();
    Bytes p = Fixed(kPacketRentalItemTime);
    Put32(p, 909);
    Put32(p, c.seconds);
    Feed(p);
    EXPECT_EQ(LinesSince(before), c.lines);
  }
  ItemTables().Reset();
}

TEST_F(ItemChanges, TheFavouriteMarkChangesOnlyAHeldEntry) {
  HoldInInventory(3, 1201, 1);
  const struct {
    uint16_t index;
    uint8_t value;
    uint8_t mark;
  } cases[] = {{3, 0, 1}, {3, 5, 0}, {9, 0, 0}};
  for (const auto& c : cases) {
    Bytes p = Fixed(kPacketItemFavourite);
    Put16(p, c.index);
    serverpackets::Put8(p, c.value);
    Feed(p);
    EXPECT_EQ(context->m_inventoryList.FindIndex(9), nullptr);
    EXPECT_EQ(context->m_inventoryList.FindIndex(3)->m_flagA, c.mark);
  }
}

TEST_F(ItemChanges, AMembersDamagedEquipmentIsNamedByItsPart) {
  JoinParty(3000, "Kit");
  const struct {
    uint16_t location;
    uint32_t accountId;
    std::vector<std::string> lines;
  } cases[] = {
      {2, 3000, {"Kit: weapon hurt"}},
      {32, 3000, {"Kit: weapon hurt"}},
      {16, 3000, {"Kit: armour hurt"}},
      {4, 3000, {}},
      {0, 3000, {}},
      {2, 3001, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    const size_t before = Lines();
    Bytes p = Fixed(kPacketEquipDamaged);
    Put16(p, c.location);
    Put32(p, c.accountId);
    Feed(p);
    EXPECT_EQ(LinesSince(before), c.lines);
  }
}

TEST_F(ItemChanges, AnItemObtainedIsToldOfPartyMembersOnly) {
  JoinParty(3000, "Kit");
  JoinParty(kPlayerId, "Me");
  ItemTables().items[909].identifiedName = "Jellopy";
  for (const uint32_t accountId : {3000u, 3001u, static_cast<uint32_t>(kPlayerId)}) {
    SCOPED_TRACE(accountId);
    const size_t before = Lines();
    Bytes p = Fixed(kPacketPartyItemObtained);
    Put32(p, accountId);
    Put32(p, 909);
    serverpackets::Put8(p, 1);
    p.resize(32, 0);
    Feed(p);
    EXPECT_EQ(LinesSince(before).size(), accountId == 3000 ? 1u : 0u);
    if (accountId == 3000) {
      EXPECT_EQ(LinesSince(before).front(), "Kit got Jellopy");
    }
  }
  ItemTables().Reset();
}

TEST_F(ItemChanges, MakingListsTellTheirKindFirstOrLast) {
  auto* list = OpenAs<ValueNotingWindow>(kWindowIdMakingArrowList);
  Bytes arrows = Fixed(kPacketMakingList);
  Put16(arrows, 0);
  for (uint32_t number : {1750u, 1751u}) Put32(arrows, number);
  arrows.push_back(0x11);  // no whole entry
  Feed(serverpackets::SetLength(arrows));
  using Noted = std::vector<std::pair<int, intptr_t>>;
  EXPECT_EQ(list->messages,
            (Noted{{kWndMsgRemoveAll, 0}, {kWndMsgAddEntry, 1750}, {kWndMsgAddEntry, 1751}, {kWndMsgSetUp, 2}}));
  list->messages.clear();
  Bytes other = Fixed(kPacketMakingList2);
  Put16(other, 0);
  Put16(other, 5);
  Put32(other, 12000);
  Feed(serverpackets::SetLength(other));
  EXPECT_EQ(list->messages, (Noted{{kWndMsgRemoveAll, 0}, {kWndMsgSetUp, 5}, {kWndMsgAddEntry, 12000}}));
  list->messages.clear();
  Bytes bare = Fixed(kPacketMakingList2);
  Put16(bare, 4);
  Feed(bare);
  EXPECT_TRUE(list->messages.empty());
}

}  // namespace
