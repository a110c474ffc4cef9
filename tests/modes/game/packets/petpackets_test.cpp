// The pet's talk (an emotion or no line for codes that name none), the egg list without its window,
// and the homunculus's record: both layouts of the same values give the same block, and a hunger
// that stays warns once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "context/companionextras.h"
#include "context/talkoperations.h"
#include "core/shell/messagenumbers.h"
#include "core/text/textutil.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "support/temp_dir.h"
#include "support/window_makers.h"
#include "ui/uiwindow.h"
#include "ui/windowids.h"

namespace {

using kestest::ChatNotingWindow;
using kestest::Fixed;
using kestest::TracedActor;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr int32_t kPetpacketsPetId = 3000001;

// The values of one homunculus record, as both layouts carry them.
struct HomunValues {
  std::string name;
  uint8_t nameFlag;
  int16_t level, hunger, intimacy;
  int16_t displayed[8];
  int32_t hp, maxHp;
  int16_t sp, maxSp;
  int32_t exp, nextExp;
  int16_t counter, last;
};

Bytes HomunRecord(bool layoutB, const HomunValues& v) {
  Bytes p = Fixed(layoutB ? kPacketHomunculusInfo2 : kPacketHomunculusInfo022E);
  PutText(p, v.name, 24);
  Put8(p, v.nameFlag);
  for (int16_t n : {v.level, v.hunger, v.intimacy}) Put16(p, static_cast<uint16_t>(n));
  if (!layoutB) Put32(p, 0);  // the accessory value of layout A
  for (int16_t n : v.displayed) Put16(p, static_cast<uint16_t>(n));
  if (layoutB) {
    Put32(p, static_cast<uint32_t>(v.hp));
    Put32(p, static_cast<uint32_t>(v.maxHp));
  } else {
    Put16(p, static_cast<uint16_t>(v.hp));
    Put16(p, static_cast<uint16_t>(v.maxHp));
  }
  Put16(p, static_cast<uint16_t>(v.sp));
  Put16(p, static_cast<uint16_t>(v.maxSp));
  Put32(p, static_cast<uint32_t>(v.exp));
  Put32(p, static_cast<uint32_t>(v.nextExp));
  Put16(p, static_cast<uint16_t>(v.counter));
  Put16(p, static_cast<uint16_t>(v.last));
  return p;
}

class PetPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    CompanionExtras.Reset();
    CompanionNotices.Reset();
    UseTexts(kTexts);
    chat = OpenAs<ChatNotingWindow>(kWindowIdNewChat);
  }
  void TearDown() override {
    CompanionExtras.Reset();
    CompanionNotices.Reset();
    ItemPacketTest::TearDown();
  }
  static constexpr std::pair<int, const char*> kTexts[] = {{1018, "starving"}};
  ChatNotingWindow* chat = nullptr;
};

TEST_F(PetPackets, ATalkCodeEndingInTwoIsAnEmotion) {
  struct Case {
    int32_t code;
    std::vector<int> messages;
    intptr_t emotion;
  };
  AddTracedActor(kPetpacketsPetId);
  for (const Case& c : std::vector<Case>{{152, {kActorMsgEmotion}, 15},
                                         {2, {kActorMsgEmotion}, 0},
                                         {-152, {}, 0},
                                         {-7, {}, 0},
                                         {1234, {}, 0}}) {  // no talk table: no line
    SCOPED_TRACE(c.code);
    trace.clear();
    Bytes p = Fixed(kPacketPetTalk);
    Put32(p, static_cast<uint32_t>(kPetpacketsPetId));
    Put32(p, static_cast<uint32_t>(c.code));
    Feed(p);
    EXPECT_EQ(MessagesTo(kPetpacketsPetId), c.messages);
    if (!c.messages.empty()) {
      EXPECT_EQ(trace.back().a1, c.emotion);
    }
    EXPECT_TRUE(chat->lines.empty());
  }
  // A pet that is not on the map says nothing.
  trace.clear();
  Bytes p = Fixed(kPacketPetTalk);
  Put32(p, 99);
  Put32(p, 152);
  Feed(p);
  EXPECT_TRUE(trace.empty());
}

// <name>content</name> with the name in the data's scrambled form.
std::string ScrambledTalk(std::string text) {
  std::vector<char> bytes(text.begin(), text.end());
  bytes.push_back('\0');
  ScrambleLetters(bytes.data());
  return bytes.data();
}
std::string TalkElement(const std::string& name, const std::string& content) {
  const std::string key = ScrambledTalk(name);
  return "<" + key + ">" + content + "</" + key + ">";
}

TEST_F(PetPackets, ATalkCodeAsksTheTalkTableByJobHungerAndSituation) {
  // Code 1234: pet job 1 (no key of its own: "raroda"), hunger 3 ("full"), situation 2 ("danger").
  std::filesystem::create_directories(dir.File("data"));
  ASSERT_TRUE(kestest::WriteTextFile(
      dir.File("data/PetTalkTable.xml"),
      TalkElement("monster_talk_table",
                  TalkElement("raroda", TalkElement("full", TalkElement("danger", ScrambledTalk("50% careful!")))))));
  LoadPetAndMonsterXml(*context);
  context->m_petId = kPetpacketsPetId;
  context->m_petName = "Poring";
  AddTracedActor(kPetpacketsPetId);
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden);
    trace.clear();
    chat->lines.clear();
    context->m_chatSwitches.m_isTalkHidden = hidden ? 1 : 0;
    Bytes p = Fixed(kPacketPetTalk);
    Put32(p, static_cast<uint32_t>(kPetpacketsPetId));
    Put32(p, 1234);
    Feed(p);
    ASSERT_EQ(MessagesTo(kPetpacketsPetId), std::vector<int>{kActorMsgShowChat});
    EXPECT_EQ(trace.back().text, "Poring : 50% careful!");
    EXPECT_EQ(chat->lines, hidden ? std::vector<std::string>{} : std::vector<std::string>{"Poring : 50% careful!"});
    if (!hidden) {
      EXPECT_EQ(chat->colours.back(), 0xFAFAFAu);
    }
  }
  context->m_chatSwitches.m_isTalkHidden = 0;
}

TEST_F(PetPackets, BothLayoutsOfTheSameValuesGiveTheSameBlock) {
  const HomunValues v{"50%s", 1, 77, 40, 900, {1, -2, 3, 4, 5, 6, 7, 8}, 3000, 3200, 150, 170, 123456, 200000, 9, -1};
  Feed(HomunRecord(false, v));
  const HomunBlock a = context->m_homun;
  const int32_t counterA = CompanionExtras.m_homunSkillCounter;
  const int32_t lastA = CompanionExtras.m_homunLastValue;
  context->m_homun.Reset();
  context->m_homunName.clear();
  CompanionExtras.Reset();
  Feed(HomunRecord(true, v));
  const HomunBlock& b = context->m_homun;
  EXPECT_EQ(context->m_homunName, "50%s");
  for (const HomunBlock* block : {&a, &b}) {
    EXPECT_EQ(block->level, 77);
    EXPECT_EQ(block->fullness, 40);
    EXPECT_EQ(block->intimacy, 900);
    EXPECT_EQ(block->stateFlags, 1);
    EXPECT_EQ(std::vector<int32_t>(std::begin(block->combat), std::end(block->combat)),
              (std::vector<int32_t>{1, -2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(block->attackDelay, 8);
    EXPECT_EQ(block->hp, 3000);
    EXPECT_EQ(block->maxHp, 3200);
    EXPECT_EQ(block->sp, 150);
    EXPECT_EQ(block->maxSp, 170);
    EXPECT_EQ(block->exp, 123456);
    EXPECT_EQ(block->nextExp, 200000);
  }
  EXPECT_EQ(counterA, 9);
  EXPECT_EQ(CompanionExtras.m_homunSkillCounter, 9);
  EXPECT_EQ(lastA, -1);
  EXPECT_EQ(CompanionExtras.m_homunLastValue, -1);
}

TEST_F(PetPackets, AStarvingHungerWarnsOnceWhileItStays) {
  struct Step {
    int16_t hunger;
    size_t lines;  // warnings so far
  };
  HomunValues v{"Lif", 0, 10, 5, 100, {}, 10, 20, 1, 2, 3, 4, 0, 0};
  for (const Step& s : std::vector<Step>{{5, 1}, {5, 1}, {10, 2}, {11, 2}, {1, 3}, {1, 3}, {5, 4}, {50, 4}}) {
    SCOPED_TRACE(s.hunger);
    v.hunger = s.hunger;
    Feed(HomunRecord(s.hunger % 2 == 0, v));
    EXPECT_EQ(chat->lines.size(), s.lines);
  }
  EXPECT_EQ(chat->lines.back(), "starving");
  EXPECT_EQ(chat->colours.back(), 0xFFu);
}

// An egg list window that notes its messages and the names of its rows.
class EggNotingWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    if (message == kEggRowMessage && a1) names.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  static constexpr int kEggRowMessage = 31;
  std::vector<int> messages;
  std::vector<std::string> names;
};

TEST_F(PetPackets, TheEggListRowsAreTheHeldEggsOnly) {
  kestest::ScopedWindowMakers makers;
  EggNotingWindow* list = nullptr;
  makers.Set(kWindowIdPetEggList, [&list] { return list = new EggNotingWindow(); });
  HoldInInventory(4, 9001, 1);
  HoldInInventory(6, 9002, 1);
  Bytes p = Fixed(kPacketPetEggList);
  Put16(p, 0);
  for (uint16_t index : {uint16_t{4}, uint16_t{5}, uint16_t{6}}) Put16(p, index);
  Put8(p, 0);  // a partial entry
  p[2] = static_cast<uint8_t>(p.size());
  Feed(p);
  ASSERT_NE(list, nullptr);
  std::vector<int> own;
  for (int m : list->messages) {
    if (m == 75 || m == EggNotingWindow::kEggRowMessage || m == kWndMsgRefresh) own.push_back(m);
  }
  EXPECT_EQ(own, (std::vector<int>{75, 31, 31, kWndMsgRefresh}));
  EXPECT_EQ(list->names.size(), 2u);
  Windows().CloseWindowById(kWindowIdPetEggList);
}

}  // namespace
