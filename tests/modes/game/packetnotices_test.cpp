// Notices from packets: whisper results (the two forms of the delivered line, the greetings of a
// burst that show nothing), the vending shop's sale notices (logs, lines, the stall's windows, a
// sale of an entry the shop does not hold), skill lists of both record shapes and name answers (by
// character id, and the whole name cards the name balloons show).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/shopsalesound.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "data/playernamedictionary.h"
#include "data/whisperblockmgr.h"
#include "modes/game/whisperstate.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

// A window that notes the messages it is sent; a chat line's text and name are copied.
class NoticeWindow : public UIWindow {
 public:
  struct Noted {
    int message;
    intptr_t a1, a2, a3;
    std::string text, name;
    CItemRecord record;
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    Noted noted{message, a1, a2, a3, {}, {}, {}};
    if (message == kWndMsgAddChatLine) {
      noted.text = reinterpret_cast<const char*>(a1);
      if (a4) noted.name = reinterpret_cast<const char*>(a4);
    }
    if (message == 23 && a1) noted.record = *reinterpret_cast<const CItemRecord*>(a1);
    messages.push_back(noted);
    return 0;
  }
  std::vector<Noted> Lines() const {
    std::vector<Noted> lines;
    for (const Noted& m : messages) {
      if (m.message == kWndMsgAddChatLine) lines.push_back(m);
    }
    return lines;
  }
  std::vector<Noted> messages;
};

class PacketNotices : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    ownsBlocks = CWhisperBlockMgr::CreateInstance();
    ownsNames = CPlayerNameDictionary::CreateInstance();
    InstanceCWhisperBlockMgr()->Reset();
    InstanceCPlayerNameDictionary()->Clear();
    ShopSaleSound = 0;
    chat = Place(kWindowIdNewChat);
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    ShopSaleSound = 0;
    for (int id : placed) InstanceUIWindowMgr()->SetWindowOfId(id, nullptr);
    if (ownsBlocks) CWhisperBlockMgr::DestroyInstance();
    if (ownsNames) CPlayerNameDictionary::DestroyInstance();
    GamePacketTest::TearDown();
  }
  NoticeWindow* Place(int id) {
    auto* window = new NoticeWindow();
    window->Create(10, 10);
    InstanceUIWindowMgr()->AddWindow(window);
    InstanceUIWindowMgr()->SetWindowOfId(id, window);
    placed.push_back(id);
    return window;
  }
  void ShopEntry(int32_t index, const std::string& number, int32_t count) {
    CItemRecord item;
    item.m_index = index;
    item.m_itemNumber = number;
    item.m_count = count;
    context->AddMyShopItem(item);
  }

  static constexpr std::pair<int, const char*> kTexts[] = {{148, " no such name"}, {149, " refuses"},
                                                           {150, " refuses all"},  {231, "%s %d sold"},
                                                           {311, "all sold"},      {581, "nameless"}};
  NoticeWindow* chat = nullptr;
  std::vector<int> placed;
  bool ownsBlocks = false;
  bool ownsNames = false;
};

Bytes WhisperResult(uint8_t result, uint32_t characterId) {
  Bytes p;
  Put16(p, kPacketWhisperResult);
  Put8(p, result);
  Put32(p, characterId);
  return p;
}

TEST_F(PacketNotices, ADeliveredWhisperShowsTheBlockedFormOrThePlainOne) {
  GameModeWhispers(*mode).m_lastWhisperText = "hello";
  GameModeWhispers(*mode).m_lastWhisperTarget = "Alma";
  InstanceCWhisperBlockMgr()->Add("Alma");
  Feed(WhisperResult(0, 7));
  GameModeWhispers(*mode).m_lastWhisperTarget = "Bert";
  Feed(WhisperResult(0, 7));
  const auto lines = chat->Lines();
  ASSERT_EQ(lines.size(), 2u);
  std::string code;
  CClientContext::FormatIdCode(code, 7);
  EXPECT_EQ(lines[0].text, "[ To Alma (" + code + ") ] : hello");
  EXPECT_EQ(lines[1].text, "( To Bert (" + code + ") : hello");
  EXPECT_EQ(lines[1].a2, 0xFFFF);
  EXPECT_EQ(lines[1].a3, 2);
  EXPECT_EQ(lines[1].name, "Bert");
}

TEST_F(PacketNotices, AnswersToGreetingsOfABurstShowNothingAndCountDown) {
  GameModeWhispers(*mode).m_lastWhisperTarget = "Cara";
  GameModeWhispers(*mode).m_whisperBurstCount = 2;
  Feed(WhisperResult(1, 7));
  EXPECT_TRUE(chat->Lines().empty());
  EXPECT_EQ(GameModeWhispers(*mode).m_whisperBurstCount, 1);
  Feed(WhisperResult(2, 7));  // a refusal is shown whatever the count
  EXPECT_EQ(GameModeWhispers(*mode).m_whisperBurstCount, 1);
  ASSERT_EQ(chat->Lines().size(), 1u);
  EXPECT_EQ(chat->Lines()[0].text, "(Cara) refuses");
}

TEST_F(PacketNotices, EachRefusalHasItsTextAndAnUnknownResultTheNoSuchNameOne) {
  GameModeWhispers(*mode).m_lastWhisperTarget = "Dan";
  for (uint8_t result : {1, 2, 3, 7}) Feed(WhisperResult(result, 7));
  std::vector<std::string> texts;
  for (const auto& line : chat->Lines()) texts.push_back(line.text);
  EXPECT_EQ(texts, std::vector<std::string>(
                       {"(Dan) no such name", "(Dan) refuses", "(Dan) refuses all", "(Dan) no such name"}));
}

Bytes SaleLogged(uint16_t index, uint16_t count, uint32_t a, uint32_t b, uint32_t c) {
  Bytes p;
  Put16(p, kPacketSaleLogged);
  Put16(p, index);
  Put16(p, count);
  Put32(p, a);
  Put32(p, b);
  Put32(p, c);
  return p;
}

Bytes TradeLogged(uint32_t number, int16_t count, uint32_t c, uint32_t d, uint32_t a, uint32_t b) {
  Bytes p;
  Put16(p, kPacketTradeLogged);
  Put32(p, number);
  Put16(p, static_cast<uint16_t>(count));
  Put32(p, c);
  Put32(p, d);
  Put32(p, a);
  Put32(p, b);
  return p;
}

TEST_F(PacketNotices, SellingTheLastEntryLogsItAndShowsBothLines) {
  NoticeWindow* log = Place(kWindowIdMerchantItemLog);
  NoticeWindow* stall = Place(kWindowIdMerchantItemMyShop);
  ShopEntry(4, "501", 2);
  ShopSaleSound = 1;
  Feed(SaleLogged(4, 2, 11, 12, 13));
  ASSERT_EQ(log->messages.size(), 1u);
  EXPECT_EQ(log->messages[0].message, 23);
  EXPECT_EQ(log->messages[0].record.m_count, 2);
  EXPECT_EQ(log->messages[0].record.m_price, 13);
  EXPECT_EQ(log->messages[0].a2, 11);
  EXPECT_EQ(log->messages[0].a3, 12);
  EXPECT_EQ(context->GetMyShopCount(), 0);
  const auto lines = chat->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, log->messages[0].record.GetDisplayName() + " 2 sold");
  EXPECT_EQ(lines[0].a2, 0xFFFF64);
  EXPECT_EQ(lines[1].text, "all sold");
  ASSERT_EQ(stall->messages.size(), 2u);
  EXPECT_EQ(stall->messages[0].message, 23);
  EXPECT_EQ(stall->messages[1].message, 6);
  EXPECT_EQ(stall->messages[1].a1, 184);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>({"effect\\ef_steal.wav"}));
}

TEST_F(PacketNotices, ASaleWithEntriesLeftOnlyRefreshesTheStall) {
  NoticeWindow* stall = Place(kWindowIdMerchantItemMyShop);
  ShopEntry(4, "501", 5);
  // The sale log's pictures, missing here, are reported in the chat once: before lines are counted.
  InstanceUIWindowMgr()->CreateWindowById(kWindowIdMerchantItemLog);
  InstanceUIWindowMgr()->CloseWindowById(kWindowIdMerchantItemLog);
  chat->messages.clear();
  Feed(SaleLogged(4, 2, 0, 0, 0));
  EXPECT_EQ(context->GetMyShopAmount(4), 3);
  ASSERT_EQ(chat->Lines().size(), 1u);
  ASSERT_EQ(stall->messages.size(), 1u);
  EXPECT_EQ(stall->messages[0].message, 23);
  EXPECT_TRUE(TakeSounds().empty());  // the sale-sound box is off
}

TEST_F(PacketNotices, ASaleOfAnEntryTheShopDoesNotHoldDoesNothing) {
  NoticeWindow* log = Place(kWindowIdMerchantItemLog);
  NoticeWindow* numberLog = Place(kWindowIdMerchantItemLog2);
  NoticeWindow* stall = Place(kWindowIdMerchantItemMyShop);
  ShopEntry(4, "501", 5);
  Feed(SaleLogged(9, 2, 0, 0, 0));
  Feed(TradeLogged(502, 2, 0, 0, 0, 0));
  EXPECT_EQ(context->GetMyShopAmount(4), 5);
  EXPECT_TRUE(log->messages.empty());
  EXPECT_TRUE(numberLog->messages.empty());
  EXPECT_TRUE(stall->messages.empty());
  EXPECT_TRUE(chat->messages.empty());
}

TEST_F(PacketNotices, ASaleByNumberTellsTheBuyingStallAndWritesNoLine) {
  NoticeWindow* log = Place(kWindowIdMerchantItemLog2);
  NoticeWindow* stall = Place(kWindowIdBuyingStoreMyShop);
  ShopEntry(4, "501", 3);
  Feed(TradeLogged(501, 3, 21, 22, 23, 24));
  ASSERT_EQ(log->messages.size(), 1u);
  EXPECT_EQ(log->messages[0].record.m_count, 3);
  EXPECT_EQ(log->messages[0].record.m_price, 21);
  EXPECT_EQ(log->messages[0].a2, 23);
  EXPECT_EQ(log->messages[0].a3, 24);
  ASSERT_EQ(stall->messages.size(), 3u);
  EXPECT_EQ(stall->messages[0].message, 119);
  EXPECT_EQ(stall->messages[0].a1, 22);
  EXPECT_EQ(stall->messages[1].message, 23);
  EXPECT_EQ(stall->messages[2].message, 6);
  EXPECT_EQ(stall->messages[2].a1, 184);
  EXPECT_TRUE(chat->Lines().empty());
}

// A skill list packet of the shape: 37-byte records (the name not read) or 15-byte ones.
Bytes SkillList(uint16_t id, const std::vector<uint16_t>& skills, size_t recordSize, size_t extraBytes = 0) {
  Bytes p;
  Put16(p, id);
  Put16(p, static_cast<uint16_t>(4 + skills.size() * recordSize + extraBytes));
  for (uint16_t skill : skills) {
    Put16(p, skill);
    Put32(p, 1);   // target kind
    Put16(p, 3);   // level
    Put16(p, 12);  // SP
    Put16(p, 9);   // range
    if (recordSize == 37) {
      serverpackets::PutText(p, "name", 24);
      Put8(p, 1);
    } else {
      Put8(p, 1);
      Put16(p, 0);
    }
  }
  p.resize(p.size() + extraBytes, 0xEE);
  return p;
}

std::vector<int32_t> SkillIds(const std::vector<SkillInfoRecord>& list) {
  std::vector<int32_t> ids;
  for (const SkillInfoRecord& record : list) ids.push_back(record.id);
  return ids;
}

struct SkillListCase {
  const char* name;
  uint16_t id;
  size_t recordSize;
  int list;  // 0 the player's, 1 the homunculus's, 2 the mercenary's
};

class SkillLists : public PacketNotices, public testing::WithParamInterface<SkillListCase> {
 protected:
  const std::vector<SkillInfoRecord>& List() const {
    const SkillState& skills = context->m_skills;
    return GetParam().list == 0   ? skills.m_charSkillList
           : GetParam().list == 1 ? skills.m_homunSkillList
                                  : skills.m_mercSkillList;
  }
};

TEST_P(SkillLists, ReplaceTheirListWithTheIdsAListHolds) {
  const SkillListCase& c = GetParam();
  Feed(SkillList(c.id, {28, 0, 6000, 8043}, c.recordSize));
  ASSERT_EQ(SkillIds(List()), std::vector<int32_t>({28, 8043}));
  EXPECT_EQ(List()[0].level, 3);
  EXPECT_EQ(List()[0].spCost, 12);
  EXPECT_EQ(List()[0].range, 9);
  EXPECT_EQ(List()[0].upgradable, 1);
  // A part of a record at the end is not read; the list is replaced, not added to.
  Feed(SkillList(c.id, {8201}, c.recordSize, c.recordSize - 1));
  EXPECT_EQ(SkillIds(List()), std::vector<int32_t>({8201}));
  Feed(SkillList(c.id, {}, c.recordSize));
  EXPECT_TRUE(List().empty());
}

INSTANTIATE_TEST_SUITE_P(Packets, SkillLists,
                         testing::Values(SkillListCase{"Player", kPacketSkillList, 37, 0},
                                         SkillListCase{"PlayerShortRecords", kPacket0B32, 15, 0},
                                         SkillListCase{"Homunculus", kPacket0235, 37, 1},
                                         SkillListCase{"Mercenary", kPacket029D, 37, 2}),
                         [](const testing::TestParamInfo<SkillListCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PacketNotices, NameAnswersNameTheIdOrCallItNameless) {
  Bytes answer;
  Put16(answer, kPacketNameAnswer);
  Put32(answer, 150001);
  serverpackets::PutText(answer, "Edda", 24);
  Feed(answer);
  const auto result = [](int16_t kind, uint32_t id) {
    Bytes p;
    Put16(p, kPacketNameAnswerResult);
    Put16(p, static_cast<uint16_t>(kind));
    Put32(p, id);
    serverpackets::PutText(p, "Finn", 24);
    return p;
  };
  Feed(result(3, 150002));
  Feed(result(4, 150003));
  Feed(result(5, 150004));
  const CPlayerNameDictionary& names = *InstanceCPlayerNameDictionary();
  ASSERT_NE(names.PeekName(150001), nullptr);
  EXPECT_EQ(*names.PeekName(150001), "Edda");
  ASSERT_NE(names.PeekName(150002), nullptr);
  EXPECT_EQ(*names.PeekName(150002), "Finn");
  ASSERT_NE(names.PeekName(150003), nullptr);
  EXPECT_EQ(*names.PeekName(150003), "nameless");
  EXPECT_EQ(names.PeekName(150004), nullptr);
}

TEST_F(PacketNotices, WholeNameAnswersCompleteTheCardsTheBalloonsShow) {
  Bytes full;
  Put16(full, kPacketNameAnswerFull);
  Put32(full, 120001);
  // A text that fills its 24 bytes ends there, not in the next field.
  for (const char* text : {"Bloblet", "Dew Party", "ABCDEFGHIJKLMNOPQRSTUVWX", "Keeper"})
    serverpackets::PutText(full, text, 24);
  ASSERT_EQ(full.size(), 102u);
  EXPECT_EQ(mode->m_nameCards.GetCard(120001).m_isComplete, 0);
  Feed(full);
  const CActorNameCard& card = mode->m_nameCards.GetCard(120001);
  EXPECT_EQ(card.m_isComplete, 1);
  EXPECT_EQ(card.Text(1), "Bloblet");
  EXPECT_EQ(card.Text(2), "Dew Party");
  EXPECT_EQ(card.Text(3), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(card.Text(4), "Keeper");
  EXPECT_EQ(card.Text(5), "");
  EXPECT_EQ(card.Text(6), "");
  EXPECT_EQ(card.m_value, 0);

  // A titled answer: its title is the card's last text, its number the card's value; the own pet's
  // name is kept by the context, another actor's is not.
  CClientContext* context = InstanceCClientContext();
  ASSERT_NE(context, nullptr);
  const int32_t petId = context->m_petId;
  const std::string petName = context->m_petName;
  context->m_petId = 3000;
  context->m_petName = "Old";
  const auto titled = [](uint32_t id, const char* name) {
    Bytes p;
    Put16(p, kPacketNameAnswerTitle);
    Put32(p, id);
    Put32(p, 7);
    serverpackets::PutText(p, name, 24);
    serverpackets::PutText(p, "Champion", 24);
    return p;
  };
  Feed(titled(3001, "Stranger"));
  EXPECT_EQ(context->m_petName, "Old");
  Feed(titled(3000, "Puff"));
  const CActorNameCard& pet = mode->m_nameCards.GetCard(3000);
  EXPECT_EQ(pet.m_isComplete, 1);
  EXPECT_EQ(pet.Text(1), "Puff");
  EXPECT_EQ(pet.Text(5), "");
  EXPECT_EQ(pet.Text(6), "Champion");
  EXPECT_EQ(pet.m_value, 7);
  EXPECT_EQ(context->m_petName, "Puff");
  context->m_petId = petId;
  context->m_petName = petName;
}

}  // namespace
