// Skills from outside the tree and the ground skill objects the server names: the spell-choice
// list, the item's one-off skill, the places where skills or items do not work, the trap that
// springs (only the trap jobs) and the text over a ground object; a removed object's key.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "effects/classes/skill.h"
#include "modes/game/usewaitstate.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

// A window that notes its messages with their first value and, for chat lines, the text and colour.
class SkillObjectWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    const bool line = message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2;
    noted.push_back({message, line ? 0 : a1, line ? reinterpret_cast<const char*>(a1) : "", line ? a2 : 0});
    return 0;
  }
  struct Noted {
    int message;
    intptr_t value;
    std::string text;
    intptr_t colour;
    bool operator==(const Noted&) const = default;
  };
  std::vector<Noted> noted;
};

// A ground object that notes what it is told.
class NotedSkillObject : public CSkill {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    if (message == kActorMsgShowChat) texts.push_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<int> messages;
  std::vector<std::string> texts;
};

Bytes SkillObjectKeyed(uint16_t id, uint32_t key) {
  Bytes p;
  Put16(p, id);
  Put32(p, key);
  return p;
}

class SkillObjectPackets : public kestest::GamePacketTest {
 protected:
  SkillObjectWindow* Open(int id) {
    auto* window = new SkillObjectWindow();
    InstanceUIWindowMgr()->AddWindow(window);
    InstanceUIWindowMgr()->SetWindowOfId(id, window);
    return window;
  }
  NotedSkillObject* AddObject(uint32_t key, int32_t job) {
    auto* object = new NotedSkillObject();
    object->m_key = key;
    object->m_job = job;
    mode->GetWorld()->m_objectList.push_back(object);
    mode->GetWorld()->m_skillList.push_back(object);
    return object;
  }
  std::vector<int> ModeMessages() const { return MessagesTo(-1); }
};

TEST_F(SkillObjectPackets, TheSpellListOpensOnlyWithSkillsInIt) {
  SkillObjectWindow* list = Open(kWindowIdSpellList);
  struct Case {
    std::vector<int16_t> skills;
    uint8_t oddByte;  // a half id at the end is no skill
  };
  for (const Case& c : {Case{{}, 0}, Case{{}, 1}, Case{{28, -5}, 0}, Case{{77}, 1}}) {
    list->noted.clear();
    Bytes p;
    Put16(p, kPacketSpellChoiceList);
    Put16(p, 0);
    Put32(p, 3);
    for (int16_t skill : c.skills) Put16(p, static_cast<uint16_t>(skill));
    if (c.oddByte) Put8(p, 0x7F);
    p[2] = static_cast<uint8_t>(p.size());
    Feed(p);
    std::vector<SkillObjectWindow::Noted> expected;
    if (!c.skills.empty()) expected.push_back({27, 3, "", 0});
    for (int16_t skill : c.skills) expected.push_back({kWndMsgAddEntry, skill, "", 0});
    EXPECT_EQ(list->noted, expected) << c.skills.size() << " " << int{c.oddByte};
  }
}

TEST_F(SkillObjectPackets, AnItemSkillIsKeptAndUsedAsThoughChosen) {
  for (int16_t level : {3, 5}) {
    trace.clear();
    Bytes p;
    Put16(p, kPacketItemSkill);
    Put16(p, 26);
    Put32(p, 4);
    Put16(p, static_cast<uint16_t>(level));
    Put16(p, 10);
    Put16(p, 9);
    PutText(p, "", 24);
    Put8(p, 1);
    ASSERT_EQ(p.size(), 39u);
    Feed(p);
    SkillInfoRecord kept;
    context->FindKeyedEntry(kept, 26);
    EXPECT_EQ(kept.level, level);
    EXPECT_EQ(kept.type, 4);
    EXPECT_EQ(kept.spCost, 10);
    ASSERT_EQ(ModeMessages(), std::vector<int>{kReqUseSkillFromList});
    EXPECT_EQ(trace.back().a2, level);
    EXPECT_EQ(trace.back().a3, 1);
  }
}

TEST_F(SkillObjectPackets, NotUsableHereSaysWhyTwiceAndEndsAnItemUse) {
  SkillObjectWindow* chat = Open(kWindowIdNewChat);
  struct Case {
    int16_t kind;
    int message;  // 0: nothing
    intptr_t colour;
    bool endsItemUse;
  };
  const Case cases[] = {{0, 500, 0x0000FF, false}, {1, 501, 0xFFFF00, false}, {2, 1334, 0xFFFF00, false},
                        {3, 1335, 0xFFFF00, true}, {4, 0, 0, false},          {-1, 0, 0, false}};
  for (const Case& c : cases) {
    chat->noted.clear();
    GameModeUseWait(*mode).m_isItemUsePending = 1;
    if (c.message) SetMsgStringForTest(c.message, "not here");
    Bytes p;
    Put16(p, kPacketNotUsableHere);
    Put16(p, static_cast<uint16_t>(c.kind));
    Feed(p);
    std::vector<SkillObjectWindow::Noted> expected;
    if (c.message) {
      expected = {{kWndMsgAddChatLine, 0, "not here", c.colour}, {kWndMsgAddChatLine2, 0, "not here", c.colour}};
    }
    EXPECT_EQ(chat->noted, expected) << c.kind;
    EXPECT_EQ(GameModeUseWait(*mode).m_isItemUsePending, c.endsItemUse ? 0 : 1) << c.kind;
    if (c.message) SetMsgStringForTest(c.message, nullptr);
  }
}

TEST_F(SkillObjectPackets, OnlyATrapSprings) {
  struct Case {
    int32_t job;
    bool springs;
  };
  for (const Case c : {Case{138, false}, Case{139, true}, Case{148, true}, Case{153, true}, Case{154, false}}) {
    NotedSkillObject* object = AddObject(0x700, c.job);
    Feed(SkillObjectKeyed(kPacketTrapState, 0x700));
    Feed(SkillObjectKeyed(kPacketTrapState, 0x701));
    EXPECT_EQ(object->messages, c.springs ? std::vector<int>{119} : std::vector<int>{}) << c.job;
    EXPECT_TRUE(mode->GetWorld()->RemoveSkill(0x700));
  }
}

TEST_F(SkillObjectPackets, AGroundObjectShowsItsTextUpToItsField) {
  NotedSkillObject* object = AddObject(0x900, 139);
  for (const std::string text : {"Hi", "12345678901234567890", "123456789012345678901extra"}) {
    object->texts.clear();
    Bytes p = SkillObjectKeyed(kPacketSkillObjectText, 0x900);
    // The field holds 21 bytes; a text that fills it has no NUL of its own.
    PutText(p, text.substr(0, 21), 21);
    Feed(p);
    ASSERT_EQ(object->texts.size(), 1u) << text;
    EXPECT_EQ(object->texts[0], text.substr(0, 21));
  }
  Feed(SkillObjectKeyed(kPacketGroundSkillGone, 0x900));
  EXPECT_EQ(mode->GetWorld()->FindSkill(0x900), nullptr);
}

}  // namespace
