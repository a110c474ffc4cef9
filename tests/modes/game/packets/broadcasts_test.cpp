// Broadcasts by their five forms (colour, line kind, balloon, the lines sent), the short and overlong
// ones that show nothing, the coloured notice's cut, the item announcements' name lengths and the
// battlefield chat's length bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

struct BroadcastLineSeen {
  int message;
  std::string text;
  intptr_t colour, kind;
  std::string name;
  bool operator==(const BroadcastLineSeen&) const = default;
};

class BroadcastChatWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == kWndMsgAddChatLine || message == kWndMsgAddChatLine2) {
      lines.push_back(
          {message, reinterpret_cast<const char*>(a1), a2, a3, a4 ? reinterpret_cast<const char*>(a4) : ""});
    }
    return 0;
  }
  std::vector<BroadcastLineSeen> lines;
};

Bytes BroadcastWithText(uint16_t id, const Bytes& head, const std::string& text) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  p.insert(p.end(), head.begin(), head.end());
  p.insert(p.end(), text.begin(), text.end());
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}
Bytes BroadcastOf(const std::string& text) {
  return BroadcastWithText(kPacketBroadcast, {}, text + std::string(1, '\0'));
}

class BroadcastPackets : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    chat = new BroadcastChatWindow();
    InstanceUIWindowMgr()->AddWindow(chat);
    InstanceUIWindowMgr()->SetWindowOfId(kWindowIdNewChat, chat);
  }
  UITransBalloonText* BalloonA() const { return dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon); }
  UITransBalloonText* BalloonB() const { return dynamic_cast<UITransBalloonText*>(mode->m_broadcastBalloon); }
  BroadcastChatWindow* chat = nullptr;
};

TEST_F(BroadcastPackets, TheFirstFourCharactersPickTheForm) {
  // The text ends at its first NUL: a speaker's name fills its 24 bytes.
  const std::string speaker = "HeraldOfTheNorthernCoast";
  struct Case {
    std::string text;
    std::string shown;
    intptr_t colour, kind;
    std::string name;
    char balloon;  // 'A' or 'B'
    bool secondLine;
  };
  const Case cases[] = {
      {"tool0000ffRed alert", "Red alert", 0xFF0000, 22, "", 'B', true},
      {"TOOL123456Mixed", "Mixed", 0x563412, 22, "", 'B', true},
      {"BLUEcalm seas", "calm seas", 0xFFFF00, 22, "", 'B', true},
      {"\xBA\xED\xB7\xE7korean blue", "korean blue", 0xFFFF00, 22, "", 'B', true},
      {"micc" + speaker + "00ff00hear me", "hear me", 0x00FF00, 0, speaker, 'A', true},
      {"ssssserver says", "server says", 0xFFFF, 13, "", 'A', false},
      {"Ann#tag:hello", "Ann:hello", 0xFFFF, 22, "", 'A', true},
      {"Ann#tag", "Ann", 0xFFFF, 22, "", 'A', true},
      {"time: noon", "time: noon", 0xFFFF, 22, "", 'B', true},
      {"#lead:x", "#lead:x", 0xFFFF, 22, "", 'B', true},
  };
  for (const Case& c : cases) {
    chat->lines.clear();
    // The manager keeps the balloons it was given; the mode starts without any.
    mode->m_timedBalloon = mode->m_broadcastBalloon = nullptr;
    EXPECT_EQ(Feed(BroadcastOf(c.text)), GamePacketResult::kHandled);
    std::vector<BroadcastLineSeen> expected = {{kWndMsgAddChatLine, c.shown, c.colour, c.kind, c.name}};
    if (c.secondLine) expected.push_back({kWndMsgAddChatLine2, c.shown, c.colour, c.kind, c.name});
    EXPECT_EQ(chat->lines, expected) << c.text;
    UITransBalloonText* shown = c.balloon == 'A' ? BalloonA() : BalloonB();
    UITransBalloonText* other = c.balloon == 'A' ? BalloonB() : BalloonA();
    ASSERT_NE(shown, nullptr) << c.text;
    EXPECT_EQ(other, nullptr) << c.text;
    ASSERT_FALSE(shown->Lines().empty());
    EXPECT_EQ(shown->Lines()[0], c.shown.substr(0, 72)) << c.text;
  }
}

TEST_F(BroadcastPackets, ShortAndOverlongFormsShowNothing) {
  const std::string speaker(24, 'S');
  const std::string cases[] = {"tool", "tool0000f", "micc", "micc" + speaker + "00ff0",
                               "micc" + speaker + "00ff00" + std::string(392, 'x')};
  for (const std::string& text : cases) {
    EXPECT_EQ(Feed(BroadcastOf(text)), GamePacketResult::kHandled);
    EXPECT_TRUE(chat->lines.empty()) << text.size();
    EXPECT_EQ(BalloonA(), nullptr);
    EXPECT_EQ(BalloonB(), nullptr);
  }
  Feed(BroadcastOf("micc" + speaker + "00ff00" + std::string(391, 'x')));
  ASSERT_EQ(chat->lines.size(), 2u);
  EXPECT_EQ(chat->lines[0].text.size(), 391u);
}

TEST_F(BroadcastPackets, BalloonAStandsBelowBalloonB) {
  Feed(BroadcastOf("ssssfirst"));
  ASSERT_NE(BalloonA(), nullptr);
  EXPECT_EQ(BalloonA()->GetY(), 51);
  Feed(BroadcastOf("plain"));
  ASSERT_NE(BalloonB(), nullptr);
  EXPECT_EQ(BalloonB()->GetY(), 51);
  EXPECT_EQ(BalloonA()->GetY(), 51 + BalloonB()->GetHeight() + 17);
}

TEST_F(BroadcastPackets, AColouredNoticeIsCutToItsBuffer) {
  struct Case {
    size_t bytes, shown;
  };
  for (const Case c : {Case{10, 10}, Case{255, 255}, Case{256, 255}, Case{400, 255}}) {
    chat->lines.clear();
    Bytes head = {0x12, 0x34, 0x56, 0, 0, 0};
    Put16(head, 14);
    Put32(head, 0);
    Feed(BroadcastWithText(kPacketColorNotice, head, std::string(c.bytes, 'n')));
    ASSERT_EQ(chat->lines.size(), 2u) << c.bytes;
    EXPECT_EQ(chat->lines[0].text.size(), c.shown) << c.bytes;
    EXPECT_EQ(chat->lines[0].colour, 0x123456);
    EXPECT_EQ(chat->lines[0].kind, 22);
    ASSERT_NE(BalloonA(), nullptr);
    EXPECT_EQ(BalloonA()->m_textColor, 0x123456u);
  }
}

TEST_F(BroadcastPackets, AnItemAnnouncementTakesOnlyNamesThatFit) {
  SetMsgStringForTest(1868, "%s got %s");
  SetMsgStringForTest(1628, "%s from %s got %s");
  struct Case {
    uint8_t kind;
    int nameLength;  // as sent; the name has 3 bytes
    int sourceLength;
    bool shown;
    std::string starts;
  };
  const Case cases[] = {
      {2, 3, -1, true, "Ann got "}, {1, 3, 4, true, "Ann from Boss got "},
      {1, 3, 200, false, ""},       {2, 128, -1, false, ""},
      {1, 3, 130, false, ""},       {2, 127, -1, false, ""},
  };
  for (const Case& c : cases) {
    chat->lines.clear();
    Bytes head;
    Put8(head, c.kind);
    Put32(head, 501);
    Put8(head, static_cast<uint8_t>(c.nameLength));
    PutText(head, "Ann", 3);
    if (c.sourceLength >= 0) {
      Put8(head, static_cast<uint8_t>(c.sourceLength));
      PutText(head, "Boss", 4);
    }
    Feed(BroadcastWithText(kPacketItemObtainedNotice, head, ""));
    ASSERT_EQ(chat->lines.size(), c.shown ? 1u : 0u) << int{c.kind} << " " << c.nameLength << " " << c.sourceLength;
    if (c.shown) {
      EXPECT_EQ(chat->lines[0].text.rfind(c.starts, 0), 0u) << chat->lines[0].text;
    }
  }
  SetMsgStringForTest(1868, nullptr);
  SetMsgStringForTest(1628, nullptr);
}

TEST_F(BroadcastPackets, BattlefieldChatKeepsToItsLengths) {
  struct Case {
    size_t textBytes;
    bool shown;
  };
  for (const Case c : {Case{0, false}, Case{1, true}, Case{256, true}, Case{257, false}}) {
    chat->lines.clear();
    Bytes head;
    Put32(head, 150001);
    PutText(head, "Knight", 24);
    Feed(BroadcastWithText(kPacketBattlefieldChat, head, std::string(c.textBytes, 'b')));
    ASSERT_EQ(chat->lines.size(), c.shown ? 1u : 0u) << c.textBytes;
    if (c.shown) {
      EXPECT_EQ(chat->lines[0].colour, 0x9B00FF);
    }
  }
}

}  // namespace
