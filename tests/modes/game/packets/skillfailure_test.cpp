// The refusal of a skill: the held pose let go even when nothing is said, the lines of the causes
// as the list gives them (held here to the causes' own table), the skill-failure switch, the
// message a cause names by number only when the table holds it; the status lines; and the spell
// list's non-zero skills.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actors/actormessages.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "modes/game/packets/skillfailures.h"
#include "modes/game/requestgatestate.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

Bytes Refusal(uint16_t skill, int32_t detail, uint8_t cause, uint8_t silent = 0, uint32_t item = 0) {
  Bytes p;
  Put16(p, kPacketSkillFailed);
  Put16(p, skill);
  Put32(p, static_cast<uint32_t>(detail));
  Put32(p, item);
  Put8(p, silent);
  Put8(p, cause);
  return p;
}

// A window that notes the messages it is sent: the chat window's lines (with their colours), the
// spell list's entries.
struct Noted {
  int message;
  intptr_t a1;
};
class SkillfailureNotingWindow : public UIWindow {
 public:
  explicit SkillfailureNotingWindow(std::vector<Noted>& notes) : m_notes(notes) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    m_notes.push_back({message, a1});
    if (message == kWndMsgAddChatLine) {
      lines.emplace_back(reinterpret_cast<const char*>(a1));
      colours.push_back(static_cast<uint32_t>(a2));
    }
    return 0;
  }
  std::vector<std::string> lines;
  std::vector<uint32_t> colours;

 private:
  std::vector<Noted>& m_notes;
};

class SkillFailurePackets : public kestest::GamePacketTest {
 protected:
  // Every message a refusal may show reads "m" and its number; the built ones take their value.
  void SetUp() override {
    GamePacketTest::SetUp();
    for (const SkillFailureRow& row : kSkillFailureRows) {
      for (int32_t message : row.messages) {
        if (message != 0) SetText(message, "m" + std::to_string(message));
      }
    }
    SetText(202, "m202");
    SetText(1561, "m1561 %d");
    SetText(2553, "m2553 %d");
    chat = new SkillfailureNotingWindow(chatNotes);
    Windows().AddWindow(chat);
    Windows().SetWindowOfId(kWindowIdNewChat, chat);
  }
  void TearDown() override {
    Windows().SetWindowOfId(kWindowIdNewChat, nullptr);
    for (const auto& [id, text] : texts) SetMsgStringForTest(id, nullptr);
    GamePacketTest::TearDown();
  }
  void SetText(int id, std::string text) {
    texts[id] = std::move(text);
    SetMsgStringForTest(id, texts[id].c_str());
  }
  UIWindowMgr& Windows() { return *InstanceUIWindowMgr(); }
  // The lines a refusal adds.
  std::vector<std::string> LinesOf(const Bytes& packet) {
    chat->lines.clear();
    Feed(packet);
    return chat->lines;
  }
  static std::vector<std::string> Texts(std::initializer_list<int> messages) {
    std::vector<std::string> out;
    for (int m : messages) out.emplace_back(GetMsgString(m));
    return out;
  }
  void SetSwitch(bool on) { context->m_chatSwitches.m_isSkillFailShown = on ? 1 : 0; }

  std::map<int, std::string> texts;
  std::vector<Noted> chatNotes;
  SkillfailureNotingWindow* chat = nullptr;
};

TEST_F(SkillFailurePackets, ASilentRefusalOnlyLetsThePoseGo) {
  tracedPlayer->m_isMotionFrozen = 1;
  EXPECT_TRUE(LinesOf(Refusal(28, 0, 1, 1)).empty());
  EXPECT_EQ(tracedPlayer->m_isMotionFrozen, 0);
  tracedPlayer->m_isMotionFrozen = 1;
  EXPECT_EQ(LinesOf(Refusal(28, 0, 1)), Texts({202}));
  EXPECT_EQ(tracedPlayer->m_isMotionFrozen, 0);
  EXPECT_EQ(chat->colours.back(), 0xFFu);
}

// The causes' table: skill, detail, cause, the switch, and the messages of the lines.
struct SkillfailureFailureCase {
  uint16_t skill;
  int32_t detail;
  uint8_t cause;
  bool switchOn;
  std::vector<int> messages;
};

TEST_F(SkillFailurePackets, EachCauseSaysItsMessages) {
  const SkillfailureFailureCase cases[] = {
      {1, 0, 0, false, {159}},    {1, 7, 0, false, {383, 1304}}, {1, 8, 0, false, {1304}},  {1, 9, 0, true, {}},
      {27, 4, 0, false, {214}},   {50, 0, 0, false, {205}},      {52, 0, 0, false, {207}},  {99, 0, 0, false, {}},
      {99, 0, 0, true, {204}},    {5, 0, 1, false, {202}},       {5, 0, 9, false, {580}},   {5, 0, 99, false, {3604}},
      {5, 0, 37, false, {1439}},  {5, 0, 38, true, {}},          {5, 0, 100, true, {}},     {5, 0, 10, false, {}},
      {5, 0, 10, true, {285}},    {5, 0, 73, false, {1560}},     {5, 0, 74, false, {1562}}, {5, 11, 78, false, {1691}},
      {5, 14, 78, false, {1692}}, {5, 5, 78, false, {}},         {5, 0, 85, false, {2552}}, {5, -3, 85, false, {2552}},
      {5, 202, 86, false, {202}}, {5, 9999999, 86, false, {}},   {5, -1, 86, false, {}},
  };
  for (const SkillfailureFailureCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", detail " << c.detail << ", cause " << int{c.cause}
                                    << (c.switchOn ? ", switch on" : ""));
    SetSwitch(c.switchOn);
    std::vector<std::string> expected;
    for (int m : c.messages) expected.emplace_back(GetMsgString(m));
    EXPECT_EQ(LinesOf(Refusal(c.skill, c.detail, c.cause)), expected);
  }
}

TEST_F(SkillFailurePackets, TheBuiltLinesCarryTheirValues) {
  SetSwitch(true);
  const std::vector<std::string> withNumber = LinesOf(Refusal(5, 3, 74));
  EXPECT_EQ(withNumber, std::vector<std::string>{"m1561 3"});
  EXPECT_EQ(LinesOf(Refusal(5, 12, 85)), std::vector<std::string>{"m2553 12"});
}

TEST_F(SkillFailurePackets, AMessageOutsideTheTableIsLogged) {
  plat::LogCapture log;
  EXPECT_TRUE(LinesOf(Refusal(5, kMsgStringCount, 86)).empty());
  EXPECT_TRUE(log.Contains("names message 3685"));
}

TEST_F(SkillFailurePackets, NoEmotionsClearsThePendingEmotion) {
  GameModeRequestGates(*mode).m_isEmotionPending = 1;
  EXPECT_EQ(LinesOf(Refusal(1, 1, 0)), Texts({160}));
  EXPECT_EQ(GameModeRequestGates(*mode).m_isEmotionPending, 0);
  GameModeRequestGates(*mode).m_isEmotionPending = 1;
  LinesOf(Refusal(1, 0, 0));
  EXPECT_EQ(GameModeRequestGates(*mode).m_isEmotionPending, 1);
}

TEST_F(SkillFailurePackets, TheFourEffectsEndWhateverTheSwitchSays) {
  SetSwitch(false);
  for (uint16_t skill : {uint16_t{2217}, uint16_t{2219}, uint16_t{2221}}) {
    trace.clear();
    EXPECT_TRUE(LinesOf(Refusal(skill, 0, 10)).empty());
    std::vector<intptr_t> ended;
    for (const kestest::TracedMessage& m : trace) {
      if (m.message == kEffectMsgValue) ended.push_back(m.a1);
    }
    EXPECT_EQ(ended, (std::vector<intptr_t>{735, 736, 737, 738})) << skill;
  }
  trace.clear();
  LinesOf(Refusal(2222, 0, 10));
  EXPECT_TRUE(trace.empty());
}

TEST_F(SkillFailurePackets, TheStatusLinesShowTheValuesInTheirOrder) {
  Bytes p;
  Put16(p, kPacketStatInfo);
  for (uint8_t v = 1; v <= 12; ++v) Put8(p, v);
  for (uint16_t v = 101; v <= 114; ++v) Put16(p, v);  // 14..40: 36 is not read
  const std::vector<std::string> lines = LinesOf(p);
  const size_t before = 0;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[before], "             STR=  1      AGI=  3      VIT=  5      INT=  7      DEX=  9      LUK=11");
  EXPECT_EQ(lines[before + 1], "standard STR=  2      AGI=  4      VIT=  6      INT=  8      DEX= 10      LUK=12");
  EXPECT_EQ(lines[before + 2],
            "    attPower=101    refiningPow=102    MAXmatPow=103    MINmatPower=104       ASPD=113");
  EXPECT_EQ(lines[before + 3], "itemdefPow=105     plusdefPow=106    mdefPower=107    plusmdefPow=108    plusASPD=114");
  EXPECT_EQ(lines[before + 4], "hitSuccessVal=109    avoidSuccessVal=110    plusAvoidSuccessValue=111");
  EXPECT_EQ(chat->colours, (std::vector<uint32_t>{0xFFFF, 0xFF37, 0xFFFF, 0xFF37, 0xFFFF}));
}

TEST_F(SkillFailurePackets, TheSpellListTakesOnlyItsNonZeroSkills) {
  // The list's window is made through its id: a window of the test's own stands in for it.
  std::vector<Noted> notes;
  WindowMaker old = ReplaceWindowMaker(kWindowIdSpellList, [&notes] { return new SkillfailureNotingWindow(notes); });
  Bytes p;
  Put16(p, kPacketAutoSpellList);
  for (uint32_t id : {0u, 5u, 0u, 0u, 0u, 0u, 9u}) Put32(p, id);
  Feed(p);
  std::vector<intptr_t> entries;
  for (const Noted& n : notes) {
    if (n.message == kWndMsgAddEntry) entries.push_back(n.a1);
  }
  EXPECT_EQ(entries, (std::vector<intptr_t>{5, 9}));
  notes.clear();
  Bytes none;
  Put16(none, kPacketAutoSpellList);
  for (int i = 0; i < 7; ++i) Put32(none, 0);
  Feed(none);
  EXPECT_TRUE(notes.empty());
  ReplaceWindowMaker(kWindowIdSpellList, std::move(old));
}

}  // namespace
