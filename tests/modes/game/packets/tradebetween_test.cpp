// A trade between two players: the answer to the player's request opens the trade window or says
// why not, the player's offers are confirmed into the own slots, and the partner's land in theirs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/itemrequeststate.h"
#include "modes/game/requestgatestate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/windowids.h"

namespace {

using kestest::Fixed;
using kestest::LineNotingWindow;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

struct OpenedTrade {
  std::string name;
  intptr_t id = 0, level = 0;
};

// The trade window as the factory makes it, noting its opening message.
class TradeWindow : public UIWindow {
 public:
  explicit TradeWindow(std::vector<OpenedTrade>& opened) : m_opened(opened) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == 50) m_opened.push_back({a1 ? reinterpret_cast<const char*>(a1) : "", a2, a3});
    return 0;
  }

 private:
  std::vector<OpenedTrade>& m_opened;
};

Bytes Reply(uint8_t result) {
  Bytes p = Fixed(kPacketExchangeReply);
  Put8(p, result);
  return p;
}

Bytes ReplyEx(uint8_t result, uint32_t id, int16_t level) {
  Bytes p = Fixed(kPacketExchangeReplyEx);
  Put8(p, result);
  Put32(p, id);
  Put16(p, static_cast<uint16_t>(level));
  return p;
}

Bytes Ack(uint16_t index, uint8_t result) {
  Bytes p = Fixed(kPacketExchangeItemAck);
  Put16(p, index);
  Put8(p, result);
  return p;
}

// 0x080F, or 0x0A09 with the five option ids (value i + 1, parameter 9).
Bytes PartnerItem(uint32_t number, int32_t count, const std::vector<uint16_t>& optionIds = {}) {
  Bytes p = Fixed(optionIds.empty() ? kPacketExchangeItemAdded : kPacketExchangeItemAddedEx);
  Put32(p, number);
  Put8(p, 5);  // type
  Put32(p, static_cast<uint32_t>(count));
  Put8(p, 1);  // identified
  Put8(p, 0);  // damaged
  Put8(p, 7);  // refine
  for (uint32_t card : {4001u, 0u, 0u, 4002u}) Put32(p, card);
  for (size_t i = 0; i < optionIds.size(); ++i) {
    Put16(p, optionIds[i]);
    Put16(p, static_cast<uint16_t>(i + 1));
    Put8(p, 9);
  }
  return p;
}

class BetweenPlayers : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(kTexts);
    chat = OpenAs<LineNotingWindow>(kWindowIdNewChat);
    m_oldMaker = ReplaceWindowMaker(kWindowIdExchange, [this]() -> UIWindow* { return new TradeWindow(opened); });
    TradeState.m_partnerName = "Wan%derer";
  }
  void TearDown() override {
    ReplaceWindowMaker(kWindowIdExchange, m_oldMaker);
    TradeState.Reset();
    ItemPacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {69, "declined"},  {70, "too far"},          {71, "no such one"}, {72, "busy"},
      {73, "too heavy"}, {1938, "too many kinds"}, {1939, "too many"},  {1708, "[%s] cannot trade now"}};
  LineNotingWindow* chat = nullptr;
  std::vector<OpenedTrade> opened;

 private:
  WindowMaker m_oldMaker;
};

TEST_F(BetweenPlayers, AnAcceptedRequestOpensAFreshTradeWindow) {
  context->SetPartnerExchangeAmount(50);
  context->AddPartnerExchangeItem(Item(-1, 501, 1));
  Feed(ReplyEx(3, 150201, -2));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].name, "Wan%derer");
  EXPECT_EQ(opened[0].id, 150201);
  EXPECT_EQ(opened[0].level, -2);
  EXPECT_EQ(TradeState.m_isExchanging, 1);
  EXPECT_EQ(context->CountPartnerExchangeSlots(), 0);
  EXPECT_EQ(context->m_partnerExchangeAmount, 0);
  EXPECT_EQ(MessagesTo(-1), std::vector<int>{kReqCloseShopWindows});
  // The older answer has neither id nor level; a second acceptance rebuilds the window.
  Feed(Reply(3));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].id, 0);
  EXPECT_EQ(opened[1].level, 0);
  EXPECT_TRUE(chat->lines.empty());
}

TEST_F(BetweenPlayers, ARefusedRequestSaysWhy) {
  struct Case {
    Bytes packet;
    std::string line;  // empty: none
  };
  const std::vector<Case> cases = {{Reply(0), "too far"},
                                   {Reply(1), "no such one"},
                                   {Reply(2), "busy"},
                                   {Reply(4), "declined"},
                                   {Reply(5), ""},
                                   {Reply(9), ""},
                                   {ReplyEx(4, 1, 1), "declined"},
                                   {ReplyEx(5, 1, 1), "[Wan%derer] cannot trade now"},
                                   {ReplyEx(6, 1, 1), ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t lines = chat->lines.size();
    Feed(c.packet);
    if (c.line.empty()) {
      EXPECT_EQ(chat->lines.size(), lines);
    } else {
      ASSERT_EQ(chat->lines.size(), lines + 1);
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, 0xFFu));
    }
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TradeState.m_isExchanging, 0);
}

TEST_F(BetweenPlayers, OfferedMoneyLeavesThePlayerOncePerConfirmation) {
  context->m_money = 1000;
  GameModeRequestGates(*mode).m_tradeAddAmount = 300;
  GameModeRequestGates(*mode).m_isTradeAddPending = 1;
  Feed(Ack(0, 0));
  EXPECT_EQ(context->m_money, 700);
  EXPECT_EQ(context->m_myExchangeAmount, 300);
  EXPECT_EQ(GameModeRequestGates(*mode).m_isTradeAddPending, 0);
  EXPECT_EQ(GameModeItemRequest(*mode).m_isItemRequestReady, 1);
  GameModeRequestGates(*mode).m_tradeAddAmount = 200;
  Feed(Ack(0, 0));
  EXPECT_EQ(context->m_money, 500);
  EXPECT_EQ(context->m_myExchangeAmount, 500);
}

TEST_F(BetweenPlayers, AnOfferedItemMovesIntoTheOwnSlots) {
  HoldInInventory(4, 501, 5);
  GameModeRequestGates(*mode).m_tradeAddAmount = 2;
  Feed(Ack(4, 0));
  CItemRecord slot;
  context->GetMyExchangeSlot(slot, 0);
  EXPECT_EQ(slot.GetItemNumber(), 501);
  EXPECT_EQ(slot.m_count, 2);
  EXPECT_EQ(context->m_inventoryList.FindIndex(4)->m_count, 3);
  // An index the inventory does not hold offers nothing.
  Feed(Ack(9, 0));
  EXPECT_EQ(context->CountMyExchangeSlots(), 1);
}

TEST_F(BetweenPlayers, ARefusedOfferSaysWhyAndKeepsEverything) {
  context->m_money = 1000;
  GameModeRequestGates(*mode).m_tradeAddAmount = 300;
  struct Case {
    uint8_t result;
    std::string line;  // empty: none
  };
  for (const Case& c : std::vector<Case>{{1, "too heavy"}, {3, "too many kinds"}, {4, "too many"}, {2, ""}}) {
    SCOPED_TRACE(int{c.result});
    GameModeRequestGates(*mode).m_isTradeAddPending = 1;
    GameModeItemRequest(*mode).m_isItemRequestReady = 0;
    const size_t lines = chat->lines.size();
    Feed(Ack(0, c.result));
    EXPECT_EQ(GameModeRequestGates(*mode).m_isTradeAddPending, 0);
    EXPECT_EQ(GameModeItemRequest(*mode).m_isItemRequestReady, 1);
    if (c.line.empty()) {
      EXPECT_EQ(chat->lines.size(), lines);
    } else {
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, 0xFFu));
    }
  }
  EXPECT_EQ(context->m_money, 1000);
  EXPECT_EQ(context->m_myExchangeAmount, 0);
}

TEST_F(BetweenPlayers, ANegativeCountCancelsTheTradeAndStillLands) {
  Feed(PartnerItem(0, -1));
  EXPECT_EQ(MessagesTo(-1), std::vector<int>{kReqTradeCancel});
  EXPECT_EQ(context->m_partnerExchangeAmount, -1);
  trace.clear();
  Feed(PartnerItem(0, 250));
  EXPECT_TRUE(MessagesTo(-1).empty());
  EXPECT_EQ(context->m_partnerExchangeAmount, 250);
}

TEST_F(BetweenPlayers, ThePartnersItemsLandWithTheirFields) {
  Feed(PartnerItem(1201, 1));
  // Only the non-zero option ids are kept, in their order.
  Feed(PartnerItem(1202, 1, {3, 0, 7, 0, 0}));
  ASSERT_EQ(context->CountPartnerExchangeSlots(), 2);
  CItemRecord first, second;
  context->GetPartnerExchangeSlot(first, 0);
  context->GetPartnerExchangeSlot(second, 1);
  EXPECT_EQ(first.GetItemNumber(), 1201);
  EXPECT_EQ(first.m_type, 5);
  EXPECT_EQ(first.m_count, 1);
  EXPECT_EQ(first.m_isIdentified, 1);
  EXPECT_EQ(first.m_refine, 7);
  EXPECT_EQ(first.m_cards[0], 4001);
  EXPECT_EQ(first.m_cards[3], 4002);
  EXPECT_EQ(first.m_index, -1);
  EXPECT_EQ(first.m_optionCount, 0);
  EXPECT_EQ(second.m_optionCount, 2);
  EXPECT_EQ(second.GetOptionId(0), 3);
  EXPECT_EQ(second.GetOptionValue(0), 1);
  EXPECT_EQ(second.GetOptionId(1), 7);
  EXPECT_EQ(second.GetOptionValue(1), 3);
  EXPECT_EQ(second.GetOptionId(2), 0);
}

}  // namespace
