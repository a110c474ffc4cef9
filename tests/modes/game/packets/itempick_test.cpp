// Items on the ground and the six pick-up results: one object per ground id, the counts a stack
// announces, the locations a stack keeps, the codes each version knows, and the note of where a new
// item was first drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "actors/item.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/drawnotes.h"
#include "modes/game/itemgatestate.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "serverpackets/packetbytes.h"
#include "support/item_packet_fixture.h"
#include "ui/windowids.h"
#include "world/actorpicknode.h"
#include "world/world.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

Bytes GroundItem(uint16_t id, uint32_t gid, int32_t number, int16_t x, int16_t y, int16_t count) {
  Bytes p = kestest::Fixed(id);
  Put32(p, gid);
  Put32(p, static_cast<uint32_t>(number));
  if (id == kPacketDroppedItem2) Put16(p, 3);  // the item type
  Put8(p, 1);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  if (id == kPacketGroundItem) {
    Put16(p, static_cast<uint16_t>(count));
    Put8(p, 4);
    Put8(p, 12);
  } else {
    Put8(p, 4);
    Put8(p, 12);
    Put16(p, static_cast<uint16_t>(count));
  }
  return p;
}

struct PickedItem {
  uint16_t index = 5;
  uint16_t count = 1;
  int32_t number = 909;
  uint32_t locations = 0;
  uint8_t type = 3;
  uint8_t result = 0;
  std::vector<uint16_t> optionIds = {};  // five at most, each with value 100 + its place
};

// A result of the version `id`, its fields where that version has them.
Bytes PickupResult(uint16_t id, const PickedItem& item) {
  const bool wide = id == kPacketPickupResult4 || id == kPacketPickupResult5 || id == kPacketPickupResult6;
  Bytes p = kestest::Fixed(id);
  Put16(p, item.index);
  Put16(p, item.count);
  Put32(p, static_cast<uint32_t>(item.number));
  Put8(p, 1);  // identified
  Put8(p, 0);  // damaged
  Put8(p, 4);  // refine level
  for (uint32_t card : {4001u, 0u, 0u, 0u}) Put32(p, card);
  if (wide) {
    Put32(p, item.locations);
  } else {
    Put16(p, static_cast<uint16_t>(item.locations));
  }
  Put8(p, item.type);
  Put8(p, item.result);
  if (id == kPacketPickupResult) return p;
  Put32(p, 77);  // extra value 1
  if (id == kPacketPickupResult2) return p;
  Put16(p, 88);  // extra value 2
  if (id == kPacketPickupResult3 || id == kPacketPickupResult4) return p;
  for (size_t i = 0; i < 5; ++i) {
    Put16(p, i < item.optionIds.size() ? item.optionIds[i] : 0);
    Put16(p, static_cast<uint16_t>(100 + i));
    Put8(p, static_cast<uint8_t>(i));
  }
  if (id == kPacketPickupResult5) return p;
  Put8(p, 1);    // favourite
  Put16(p, 99);  // extra value 3
  return p;
}

class ItemPick : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    static constexpr std::pair<int, const char*> kTexts[] = {
        {153, "%s %d obtained"}, {53, "cannot take"},        {52, "too heavy"},         {220, "too many kinds"},
        {279, "too many"},       {1418, "over the maximum"}, {3022, "weight or cells"},
    };
    UseTexts(kTexts);
    chat = OpenAs<kestest::ChatNotingWindow>(kWindowIdNewChat);
  }
  size_t Lines() const { return chat->lines.size(); }
  std::vector<CItem*> Items() const {
    return {mode->GetWorld()->m_itemList.begin(), mode->GetWorld()->m_itemList.end()};
  }
  const CItemRecord* Held(int32_t index) const { return context->m_inventoryList.FindIndex(index); }

  kestest::ChatNotingWindow* chat = nullptr;
};

TEST_F(ItemPick, AGroundIdSeenTwiceIsOneObjectWithTheNewData) {
  Feed(GroundItem(kPacketGroundItem, 7001, 909, 12, 10, 3));
  Feed(GroundItem(kPacketGroundItem, 7001, 909, 12, 10, 5));
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->m_itemGid, 7001);
  EXPECT_EQ(Items()[0]->m_amount, 5);
  EXPECT_EQ(Items()[0]->m_itemId, 909);
  size_t objects = 0;
  for (CGameObject* object : mode->GetWorld()->m_objectList) objects += object == Items()[0] ? 1 : 0;
  EXPECT_EQ(objects, 1u);
}

TEST_F(ItemPick, DroppedItemsFallInAndLyingOnesDoNot) {
  const struct {
    uint16_t id;
    int32_t falling;
  } cases[] = {{kPacketGroundItem, 0}, {kPacketDroppedItem, 1}, {kPacketDroppedItem2, 1}};
  uint32_t gid = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Feed(GroundItem(c.id, ++gid, 512, 3, 4, 6));
    const CItem* item = mode->GetWorld()->FindItem(static_cast<int32_t>(gid));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_isFalling, c.falling);
    // Every layout puts the count where the object reads it.
    EXPECT_EQ(item->m_amount, 6);
  }
}

TEST_F(ItemPick, ANewEntryIsAddedAnnouncedAndTheNoticeToldOfIt) {
  auto* notice = OpenAs<kestest::MessageNotingWindow>(kWindowIdNotifyItemObtain);
  mode->m_pickupList = {7001, 7002};
  Feed(PickupResult(kPacketPickupResult6, {.index = 6, .count = 2, .type = 10}));
  EXPECT_TRUE(mode->m_pickupList.empty());
  const CItemRecord* held = Held(6);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->m_count, 2);
  EXPECT_EQ(held->GetItemNumber(), 909);
  EXPECT_EQ(held->m_refine, 4);
  EXPECT_EQ(held->m_cards[0], 4001);
  EXPECT_EQ(held->m_expireTime, 77u);
  EXPECT_EQ(held->m_equipWordA, 88);
  EXPECT_EQ(held->m_equipWordB, 99);
  EXPECT_EQ(held->m_flagA, 1);
  EXPECT_EQ(held->m_wearState, 0x8000u);  // type 10 is worn at its one location
  ASSERT_FALSE(chat->lines.empty());
  EXPECT_NE(chat->lines.back().find(" 2 obtained"), std::string::npos);
  EXPECT_EQ(chat->colours.back(), 0xFFFF00u);
  EXPECT_EQ(notice->messages, (std::vector<int>{kWndMsgIdentified, kWndMsgItemCount, kWndMsgSetUp}));
}

TEST_F(ItemPick, AStackAnnouncesWhatItGained) {
  const struct {
    int32_t heldBefore;  // -1: not held
    uint16_t newTotal;
    int announced;  // 0: no line
  } cases[] = {{10, 12, 2}, {-1, 12, 12}, {14, 12, 0}, {12, 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldBefore);
    context->m_inventoryList.Clear();
    if (c.heldBefore >= 0) HoldInInventory(5, 909, c.heldBefore);
    const size_t before = Lines();
    Feed(PickupResult(kPacketPickupResult, {.index = 5, .count = c.newTotal, .result = 3}));
    ASSERT_NE(Held(5), nullptr);
    EXPECT_EQ(Held(5)->m_count, c.newTotal);
    if (c.announced == 0) {
      EXPECT_EQ(Lines(), before);
    } else {
      ASSERT_EQ(Lines(), before + 1);
      EXPECT_NE(chat->lines.back().find(" " + std::to_string(c.announced) + " obtained"), std::string::npos);
    }
  }
}

TEST_F(ItemPick, AStackKeepsItsLocationsOnlyForTheLocatedTypes) {
  const struct {
    uint8_t type;
    uint32_t kept;
  } cases[] = {{4, 0x22}, {5, 0x22}, {6, 0}, {7, 0}, {10, 0}, {11, 0x22}, {15, 0x22}, {16, 0}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Feed(PickupResult(kPacketPickupResult3, {.index = 8, .locations = 0x22, .type = c.type, .result = 3}));
    ASSERT_NE(Held(8), nullptr);
    EXPECT_EQ(Held(8)->m_wearLocation, c.kept);
  }
}

TEST_F(ItemPick, EachVersionRefusesWithTheCodesItKnows) {
  const struct {
    uint16_t id;
    uint8_t result;
    const char* line;  // null: no line
  } cases[] = {
      {kPacketPickupResult, 1, "cannot take"},      {kPacketPickupResult, 2, "too heavy"},
      {kPacketPickupResult2, 4, "too many kinds"},  {kPacketPickupResult3, 5, "too many"},
      {kPacketPickupResult, 6, "cannot take"},      {kPacketPickupResult, 7, nullptr},
      {kPacketPickupResult3, 8, nullptr},           {kPacketPickupResult4, 7, "over the maximum"},
      {kPacketPickupResult4, 8, "weight or cells"}, {kPacketPickupResult5, 7, "over the maximum"},
      {kPacketPickupResult5, 8, nullptr},           {kPacketPickupResult6, 8, "weight or cells"},
      {kPacketPickupResult6, 9, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " result " + std::to_string(c.result));
    mode->m_pickupList = {1};
    const size_t before = Lines();
    Feed(PickupResult(c.id, {.index = 9, .result = c.result}));
    EXPECT_TRUE(mode->m_pickupList.empty());
    EXPECT_EQ(Held(9), nullptr);
    if (!c.line) {
      EXPECT_EQ(Lines(), before);
      continue;
    }
    ASSERT_EQ(Lines(), before + 1);
    EXPECT_EQ(chat->lines.back(), c.line);
    EXPECT_EQ(chat->colours.back(), 0x0000FFu);
  }
}

TEST_F(ItemPick, OptionsAreTheUsedEntriesInTheirOrder) {
  Feed(PickupResult(kPacketPickupResult5, {.index = 3, .optionIds = {0, 7, 0, 0, 12}}));
  const CItemRecord* held = Held(3);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->m_optionCount, 2);
  EXPECT_EQ(held->GetOptionId(0), 7);
  EXPECT_EQ(held->GetOptionValue(0), 101);
  EXPECT_EQ(held->GetOptionId(1), 12);
  EXPECT_EQ(held->GetOptionParameter(1), 4);
  EXPECT_EQ(held->GetOptionId(2), 0);
}

TEST_F(ItemPick, AStackTakenAfterAnExchangeMergesTheExchangeFirst) {
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(PickupResult(kPacketPickupResult, {.index = 5, .count = 3, .result = 3}));
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 0);
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(PickupResult(kPacketPickupResult, {.index = 6, .count = 3, .result = 0}));
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 1);  // a new entry leaves the exchange alone
}

TEST_F(ItemPick, ANewItemIsNotedOnceWhereItWasFirstDrawn) {
  plat::LogCapture log;
  const bool traced = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  Feed(GroundItem(kPacketDroppedItem, 7001, 909, 12, 10, 1));
  Feed(GroundItem(kPacketGroundItem, 7002, 512, 2, 3, 1));
  mode->GetWorld()->RemoveItem(7002);  // gone before it was drawn: never noted
  ActorPickRoot().Clear();
  mode->NoteGroundItemsDrawn();  // not drawn yet
  PickEntry entry;
  entry.left = 100;
  entry.top = 200;
  entry.right = 140;
  entry.bottom = 230;
  entry.keyA = entry.keyB = 1;
  entry.objectId = 7001;
  entry.kind = CItem::kPickKind;
  ActorPickRoot().AddObject(entry);
  mode->NoteGroundItemsDrawn();  // still falling in
  EXPECT_EQ(GameModeDrawNotes(*mode).groundItems.size(), 1u);
  mode->GetWorld()->FindItem(7001)->m_isFalling = 0;
  mode->NoteGroundItemsDrawn();
  mode->NoteGroundItemsDrawn();
  plat::SetTraceEnabled(traced);
  ActorPickRoot().Clear();
  size_t notes = 0;
  for (const plat::LogLine& line : log.Lines()) {
    if (line.text.find("game: ground item ") == std::string::npos) continue;
    ++notes;
    EXPECT_EQ(line.text, "game: ground item 7001 (909x1) at 12 10, drawn at 100 200 140 230");
  }
  EXPECT_EQ(notes, 1u);
  EXPECT_TRUE(GameModeDrawNotes(*mode).groundItems.empty());
}

}  // namespace
