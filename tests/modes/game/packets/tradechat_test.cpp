// The trade's request and end and the chat rooms: refusal, the trade windows' messages, what an
// ended trade gives back, the room signs with their owners, and the room window's members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/tradeoperations.h"
#include "context/tradestate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/packets/chatroomsigns.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/uichatroomwnd.h"

namespace {

using kestest::Fixed;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

struct NotedMessage {
  int message;
  std::string text;  // a1 as a text, for the messages that carry one
  intptr_t a2, a3;
};

// Notes every message; a1 is copied as a text for the messages of textMessages.
class TradeNotingWindow : public UIWindow {
 public:
  explicit TradeNotingWindow(std::set<int> textMessages = {}) : m_textMessages(std::move(textMessages)) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    const bool text = m_textMessages.count(message) != 0 && a1 != 0;
    noted.push_back({message, text ? reinterpret_cast<const char*>(a1) : "", a2, a3});
    return 0;
  }
  std::vector<int> Messages() const {
    std::vector<int> out;
    for (const NotedMessage& m : noted) out.push_back(m.message);
    return out;
  }
  std::vector<NotedMessage> noted;

 private:
  std::set<int> m_textMessages;
};

// The window that asks the player about a trade, told the requester's name.
class AskingWindow : public TradeNotingWindow {
 public:
  AskingWindow() : TradeNotingWindow({50}) {}
};

// The real room window (its record and members), noting its room lines too.
class NotingChatRoom : public UIChatRoomWnd {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgAddChatLine && a1) lines.emplace_back(reinterpret_cast<const char*>(a1), a2);
    if (message != kWndMsgAddChatLine) messages.push_back(message);
    return UIChatRoomWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::pair<std::string, uint32_t>> lines;
  std::vector<int> messages;
};

constexpr int32_t kOwnerId = 150201;
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kCyan = 0xFFFF00;

Bytes TradeRequest(const std::string& name) {
  Bytes p = Fixed(kPacketTradeRequest00E5);
  PutText(p, name, 24);
  return p;
}

Bytes TradeRequestWithDetails(const std::string& name, uint32_t charId, int16_t level) {
  Bytes p = Fixed(kPacketTradeRequest01F4);
  PutText(p, name, 24);
  Put32(p, charId);
  Put16(p, static_cast<uint16_t>(level));
  return p;
}

Bytes WithByte(uint16_t id, uint8_t value) {
  Bytes p = Fixed(id);
  Put8(p, value);
  return p;
}

Bytes Sign(uint16_t id, uint32_t owner, uint32_t room, const std::string& title) {
  Bytes p = Fixed(id);
  Put16(p, 0);
  Put32(p, owner);
  Put32(p, room);
  Put16(p, 20);  // limit
  Put16(p, 3);   // members
  Put8(p, 1);    // public
  p.insert(p.end(), title.begin(), title.end());
  return serverpackets::SetLength(p);
}

Bytes RoomRemoved(uint32_t room) {
  Bytes p = Fixed(kPacketRoomRemoved);
  Put32(p, room);
  return p;
}

Bytes Member(uint16_t id, int16_t count, const std::string& name) {
  Bytes p = Fixed(id);
  Put16(p, static_cast<uint16_t>(count));
  PutText(p, name, 24);
  return p;
}

Bytes TradechatMemberLeft(int16_t count, const std::string& name, uint8_t kind) {
  Bytes p = Member(kPacketMemberLeft, count, name);
  Put8(p, kind);
  return p;
}

class TradeAndRooms : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    UseTexts(kTexts);
    chat = OpenAs<kestest::LineNotingWindow>(kWindowIdNewChat);
    context->SetCharacterName("Aster");
    GameChatRoom.Reset();
    TradeState.Reset();
  }
  void TearDown() override {
    GameChatRoom.Reset();
    TradeState.Reset();
    ItemPacketTest::TearDown();
  }
  std::vector<int> ModeMessages() const { return MessagesTo(-1); }
  // A trade under way: an item of index 4 (2 of 5 offered) and 300 of the money offered.
  void OfferItemsAndMoney() {
    HoldInInventory(4, 501, 5);
    AddMyExchangeItem(*context, Item(4, 501, 2));
    context->m_money = 700;
    context->SetMyExchangeAmount(300);
  }
  int32_t InventoryCount(int16_t index) const {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(index);
    return entry ? entry->m_count : 0;
  }

  static constexpr std::pair<int, const char*> kTexts[] = {
      {74, "trade cancelled"}, {75, "trade done"},     {76, "trade failed"},
      {64, "room made"},       {65, "too many rooms"}, {66, "title taken"},
      {179, "(%s) entered"},   {180, "(%s) left"},     {181, "(%s) expelled"}};
  kestest::LineNotingWindow* chat = nullptr;
};

TEST_F(TradeAndRooms, ARequestOpensTheAskingWindowUnlessTradesAreRefused) {
  auto* asking = OpenAs<AskingWindow>(kWindowIdExchangeAccept);
  Feed(TradeRequest("Wanderer"));
  ASSERT_EQ(asking->noted.size(), 1u);
  EXPECT_EQ(asking->noted[0].message, 50);
  EXPECT_EQ(asking->noted[0].text, "Wanderer");
  EXPECT_EQ(asking->noted[0].a2, 0);
  EXPECT_EQ(TradeState.m_partnerName, "Wanderer");
  // The newer form carries the requester's id and its level, signed.
  Feed(TradeRequestWithDetails("Briar", 150002, -3));
  ASSERT_EQ(asking->noted.size(), 2u);
  EXPECT_EQ(asking->noted[1].text, "Briar");
  EXPECT_EQ(asking->noted[1].a2, 150002);
  EXPECT_EQ(asking->noted[1].a3, -3);
  // Refused: the refusal answer goes at once and nothing opens or changes.
  context->m_chatSwitches.m_isTradeRefused = 1;
  for (const Bytes& request : {TradeRequest("Other"), TradeRequestWithDetails("Other", 7, 1)}) {
    trace.clear();
    Feed(request);
    ASSERT_EQ(ModeMessages(), std::vector<int>{kReqTradeAnswer});
    EXPECT_EQ(trace.back().a1, 4);
  }
  EXPECT_EQ(asking->noted.size(), 2u);
  EXPECT_EQ(TradeState.m_partnerName, "Briar");
}

TEST_F(TradeAndRooms, ThePartnersAnswerReachesOnlyAnOpenTradeWindow) {
  Feed(WithByte(kPacketTradeAnswer, 0));  // nothing open: nothing happens
  auto* trade = OpenAs<TradeNotingWindow>(kWindowIdExchange);
  for (uint8_t result : {0, 1, 2, 255}) Feed(WithByte(kPacketTradeAnswer, result));
  EXPECT_EQ(trade->Messages(), (std::vector<int>{51, 52}));
}

TEST_F(TradeAndRooms, ACancelledTradeGivesBackTheOfferAndClosesItsWindows) {
  OfferItemsAndMoney();
  ASSERT_EQ(InventoryCount(4), 3);
  ASSERT_EQ(context->m_money, 700);
  OpenAs<TradeNotingWindow>(kWindowIdExchange);
  OpenAs<TradeNotingWindow>(kWindowIdExchangeAccept);
  TradeState.m_isTradePending = 1;
  TradeState.m_isExchanging = 1;
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(Fixed(kPacketTradeCancelled));
  EXPECT_EQ(ModeMessages(), std::vector<int>{kReqEndDrag});
  EXPECT_EQ(Windows().FindWindowById(kWindowIdExchange), nullptr);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdExchangeAccept), nullptr);
  EXPECT_EQ(InventoryCount(4), 5);
  EXPECT_EQ(context->m_money, 1000);
  EXPECT_EQ(context->CountMyExchangeSlots(), 0);
  EXPECT_EQ(context->m_myExchangeAmount, 0);
  EXPECT_EQ(TradeState.m_isTradePending, 0);
  EXPECT_EQ(TradeState.m_isExchanging, 0);
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 0);
  ASSERT_FALSE(chat->lines.empty());
  EXPECT_EQ(chat->lines.back(), std::make_pair(std::string("trade cancelled"), kRed));
}

TEST_F(TradeAndRooms, OnlyAFailedTradeGivesBackTheOffer) {
  struct Case {
    uint8_t result;
    std::string line;  // empty: none
    uint32_t colour;
    bool returned;
  };
  for (const Case& c :
       std::vector<Case>{{1, "trade failed", kRed, true}, {0, "trade done", kCyan, false}, {7, "", 0, false}}) {
    SCOPED_TRACE(int{c.result});
    context->m_inventoryList.Clear();
    context->ClearMyExchangeSlots();
    OfferItemsAndMoney();
    OpenAs<TradeNotingWindow>(kWindowIdExchange);
    GameModeItemGates(*mode).m_isReturnPending = 1;
    const size_t lines = chat->lines.size();
    trace.clear();
    Feed(WithByte(kPacketTradeFinished, c.result));
    EXPECT_EQ(ModeMessages(), std::vector<int>{kReqEndDrag});
    EXPECT_EQ(Windows().FindWindowById(kWindowIdExchange), nullptr);
    EXPECT_EQ(InventoryCount(4), c.returned ? 5 : 3);
    EXPECT_EQ(context->m_money, c.returned ? 1000 : 700);
    EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, c.returned ? 0 : 1);
    if (c.line.empty()) {
      EXPECT_EQ(chat->lines.size(), lines);
    } else {
      ASSERT_EQ(chat->lines.size(), lines + 1);
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, c.colour));
    }
  }
}

TEST_F(TradeAndRooms, ReturnedItemsMergeTheOfferBack) {
  OfferItemsAndMoney();
  GameModeItemGates(*mode).m_isReturnPending = 1;
  Feed(Fixed(kPacketTradeItemsReturned));
  EXPECT_EQ(InventoryCount(4), 5);
  EXPECT_EQ(GameModeItemGates(*mode).m_isReturnPending, 0);
}

TEST_F(TradeAndRooms, ARoomSignShowsOverItsOwnerUntilTheRoomIsRemoved) {
  AddTracedActor(kOwnerId);
  Feed(Sign(kPacketRoomSign, kOwnerId, 42, "Sunny corner"));
  ASSERT_EQ(MessagesTo(kOwnerId), std::vector<int>{kActorMsgChatRoomTitleOn});
  EXPECT_EQ(trace.back().text, "Sunny corner");
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.at(42), static_cast<uint32_t>(kOwnerId));
  Feed(RoomRemoved(42));
  EXPECT_EQ(MessagesTo(kOwnerId), (std::vector<int>{kActorMsgChatRoomTitleOn, kActorMsgChatRoomTitleOff}));
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.count(42), 0u);
  // A room the map does not know names no owner: no actor is told.
  Feed(RoomRemoved(43));
  EXPECT_EQ(MessagesTo(kOwnerId).size(), 2u);
}

TEST_F(TradeAndRooms, TitlesAreCutTo60BytesOfWholeCharacters) {
  const std::string hangul = "\xB0\xA1";  // one CP949 character of two bytes
  struct Case {
    std::string title, shown;
  };
  for (const Case& c : std::vector<Case>{{std::string(61, 't'), std::string(60, 't')},
                                         {std::string(60, 't'), std::string(60, 't')},
                                         {std::string(59, 't') + hangul, std::string(59, 't')},
                                         {std::string(58, 't') + hangul + "x", std::string(58, 't') + hangul},
                                         {std::string("short\0hidden", 12), "short"}}) {
    SCOPED_TRACE(c.shown);
    const Bytes packet = Sign(kPacketRoomSign, kOwnerId, 9, c.title);
    ChatRoomSign sign;
    ASSERT_TRUE(ReadChatRoomSign(PacketView(packet.data(), packet.size()), sign));
    EXPECT_EQ(sign.room.title, c.shown);
    EXPECT_EQ(sign.owner, static_cast<uint32_t>(kOwnerId));
    EXPECT_EQ(sign.room.roomId, 9);
    EXPECT_EQ(sign.room.limit, 20);
    EXPECT_EQ(sign.room.users, 3);
    EXPECT_EQ(sign.room.type, 1);
  }
}

TEST_F(TradeAndRooms, TheOwnersMapIsBounded) {
  for (uint32_t room = 1; room <= ChatRoomState::kMaxChatRoomOwners; ++room) KeepChatRoomOwner(*mode, room, 5);
  Feed(Sign(kPacketRoomSign, kOwnerId, 999999, "one too many"));
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.size(), ChatRoomState::kMaxChatRoomOwners);
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.count(999999), 0u);
  // A known room still takes its new owner, and a removed one makes room again.
  Feed(Sign(kPacketRoomSign, kOwnerId, 7, "moved"));
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.at(7), static_cast<uint32_t>(kOwnerId));
  Feed(RoomRemoved(8));
  Feed(Sign(kPacketRoomSign, kOwnerId, 999999, "now kept"));
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.at(999999), static_cast<uint32_t>(kOwnerId));
}

TEST_F(TradeAndRooms, AMadeRoomOpensWithThePlayerAsItsOwner) {
  GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending = 1;
  GameModeChatRooms(*mode).m_chatRoomSettings.title = "Tea";
  GameModeChatRooms(*mode).m_chatRoomSettings.memberLimit = 5;
  auto* room = OpenAs<NotingChatRoom>(kWindowIdChatRoom);
  Feed(WithByte(kPacketRoomCreationResult, 0));
  EXPECT_EQ(GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending, 0);
  EXPECT_EQ(GameChatRoom.m_chatRoomJoined, 1);
  EXPECT_EQ(room->m_room.title, "Tea");
  EXPECT_EQ(room->m_room.memberLimit, 5);
  EXPECT_EQ(room->m_members, (std::map<std::string, int32_t>{{"Aster", 0}}));
  EXPECT_EQ(chat->lines.back(), std::make_pair(std::string("room made"), kCyan));
  struct Case {
    uint8_t result;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{{1, "too many rooms"}, {2, "title taken"}, {3, ""}}) {
    const size_t lines = chat->lines.size();
    GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending = 1;
    Feed(WithByte(kPacketRoomCreationResult, c.result));
    EXPECT_EQ(GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending, 0);
    if (c.line.empty()) {
      EXPECT_EQ(chat->lines.size(), lines);
    } else {
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, kRed));
    }
  }
}

TEST_F(TradeAndRooms, MembersComeAndGoWithTheirLines) {
  auto* room = OpenAs<NotingChatRoom>(kWindowIdChatRoom);
  Feed(Sign(kPacketRoomChanged, kPlayerId, 42, "Tea"));
  EXPECT_EQ(room->m_room.roomId, 42);
  EXPECT_EQ(room->m_room.memberCount, 3);
  EXPECT_EQ(GameModeChatRooms(*mode).m_chatRoomOwners.at(42), kPlayerId);
  // A '%' in a name is shown, not read as a conversion.
  Feed(Member(kPacketMemberEntered, 4, "100%s"));
  EXPECT_EQ(room->m_room.memberCount, 4);
  EXPECT_EQ(room->m_room.title, "Tea");
  EXPECT_EQ(room->m_members.count("100%s"), 1u);
  ASSERT_FALSE(room->lines.empty());
  EXPECT_EQ(room->lines.back(), std::make_pair(std::string("(100%s) entered"), 0x808000u));
  Feed(Member(kPacketMemberEntered, 5, "Briar"));
  Bytes role = Fixed(kPacketMemberRole);
  Put32(role, 0);
  PutText(role, "Briar", 24);
  Feed(role);
  EXPECT_EQ(room->m_members.at("Briar"), 0);
  struct Case {
    uint8_t kind;
    std::string line;  // empty: none
  };
  for (const Case& c : std::vector<Case>{{0, "(100%s) left"}, {1, "(Briar) expelled"}, {2, ""}}) {
    SCOPED_TRACE(int{c.kind});
    const std::string name = c.kind == 1 ? "Briar" : "100%s";
    Feed(Member(kPacketMemberEntered, 5, name));
    const size_t lines = room->lines.size();
    Feed(TradechatMemberLeft(4, name, c.kind));
    EXPECT_EQ(room->m_members.count(name), 0u);
    EXPECT_EQ(room->m_room.memberCount, 4);
    if (c.line.empty()) {
      EXPECT_EQ(room->lines.size(), lines);
    } else {
      ASSERT_EQ(room->lines.size(), lines + 1);
      EXPECT_EQ(room->lines.back(), std::make_pair(c.line, 0x80u));
    }
  }
  EXPECT_NE(Windows().FindWindowById(kWindowIdChatRoom), nullptr);
}

TEST_F(TradeAndRooms, ThePlayerLeavingClosesTheRoomWindowsOnly) {
  auto* room = OpenAs<NotingChatRoom>(kWindowIdChatRoom);
  OpenAs<TradeNotingWindow>(kWindowIdChatRoomChange);
  auto* trade = OpenAs<TradeNotingWindow>(kWindowIdExchange);
  Feed(Member(kPacketMemberEntered, 2, "Briar"));
  room->messages.clear();
  const size_t lines = room->lines.size();
  Feed(TradechatMemberLeft(1, "Aster", 0));
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoom), nullptr);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoomChange), nullptr);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdExchange), trade);
  // No member left the list and no line was said before the windows went.
  EXPECT_EQ(std::count(room->messages.begin(), room->messages.end(), UIChatRoomWnd::kMsgRemoveMember), 0);
  EXPECT_EQ(room->lines.size(), lines);
}

TEST_F(TradeAndRooms, TheRemovalOfTheShownRoomClosesItsWindows) {
  auto* room = OpenAs<NotingChatRoom>(kWindowIdChatRoom);
  OpenAs<TradeNotingWindow>(kWindowIdChatRoomChange);
  Feed(Sign(kPacketRoomChanged, kPlayerId, 42, "Tea"));
  Feed(RoomRemoved(41));
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoom), room);
  Feed(RoomRemoved(42));
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoom), nullptr);
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoomChange), nullptr);
}

}  // namespace
