// Small notices: the party's share option lines, the NPC prompt, illustrations refused by name,
// mini-map marks, the quit answer, conduct lines and the designation notices' table with its chime.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/partystate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/compassmarks.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/windowids.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;

class PartyShare : public kestest::ItemPacketTest {
 protected:
  std::vector<const kestest::TracedMessage*> ToMode(int message) const {
    std::vector<const kestest::TracedMessage*> out;
    for (const kestest::TracedMessage& m : trace) {
      if (m.receiver == -1 && m.message == message) out.push_back(&m);
    }
    return out;
  }
};

Bytes NamedField(uint16_t id, const std::string& text, size_t bytes) {
  Bytes p = kestest::Fixed(id);
  std::string field = text;
  field.resize(bytes, '\0');
  p.insert(p.end(), field.begin(), field.end());
  return p;
}

TEST_F(PartyShare, TheShareOptionSaysItsLine) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {
      {291, "Party"}, {292, "EXP"}, {287, "each"}, {288, "even"}, {373, "cannot change"}};
  UseTexts(texts);
  struct Case {
    uint32_t option;
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{0, {"Party - EXP : each"}}, Case{1, {"Party - EXP : even"}}, Case{2, {"cannot change"}}, Case{7, {}}}) {
    SCOPED_TRACE(c.option);
    windows.Reset();
    Bytes p = kestest::Fixed(kPacketPartyShareOption);
    Put32(p, c.option);
    Feed(p);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
    EXPECT_EQ(ContextParty()->m_expShareOption, static_cast<int32_t>(c.option));
  }
}

TEST_F(PartyShare, AnIllustrationNameThatIsNoPlainFileIsRefused) {
  struct Case {
    uint16_t id;
    std::string name;
    uint8_t place;
    bool shown;
    intptr_t position;
  };
  const Case cases[] = {
      {kPacketIllustration, "guide_maren", 2, true, 2},
      {kPacketIllustration2, "guide_maren.png", 1, true, 1},
      {kPacketIllustration, "..\\..\\secret", 2, false, 0},
      {kPacketIllustration2, "a/b", 0, false, 0},
      // Taking the illustration down needs no name.
      {kPacketIllustration, "..", 255, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    Bytes p = NamedField(c.id, c.name, c.id == kPacketIllustration ? 16 : 64);
    Put8(p, c.place);
    Feed(p);
    const auto shown = ToMode(kReqShowIllustration);
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u);
    if (c.shown) {
      EXPECT_EQ(shown[0]->a2, c.position);
    }
  }
}

Bytes MiniMapMark(uint32_t type, uint32_t x, uint32_t y, uint8_t id, uint32_t colour) {
  Bytes p = kestest::Fixed(kPacketMiniMapMark);
  Put32(p, 50001);
  Put32(p, type);
  Put32(p, x);
  Put32(p, y);
  Put8(p, id);
  Put32(p, colour);
  return p;
}

TEST_F(PartyShare, MiniMapMarksAreSetOpaqueAndRemovedByType2) {
  Feed(MiniMapMark(0, 40, 41, 3, 0x00FF00));
  Feed(MiniMapMark(1, 50, 51, 4, 0x0000FF));
  ASSERT_TRUE(GameModeCompassMarks(*mode).m_compassMarks.contains(3));
  EXPECT_EQ(GameModeCompassMarks(*mode).m_compassMarks[3].color, 0xFF00FF00u);
  EXPECT_EQ(GameModeCompassMarks(*mode).m_compassMarks[3].keep, 0);
  EXPECT_EQ(GameModeCompassMarks(*mode).m_compassMarks[4].keep, 1);
  EXPECT_EQ(GameModeCompassMarks(*mode).m_compassMarks[4].x, 50);
  Feed(MiniMapMark(2, 0, 0, 9, 0));  // not set: nothing changes
  EXPECT_EQ(GameModeCompassMarks(*mode).m_compassMarks.size(), 2u);
  Feed(MiniMapMark(2, 0, 0, 3, 0));
  EXPECT_FALSE(GameModeCompassMarks(*mode).m_compassMarks.contains(3));
  EXPECT_TRUE(GameModeCompassMarks(*mode).m_compassMarks.contains(4));
}

TEST_F(PartyShare, ConductAndQuitLinesFollowTheirTable) {
  kestest::WindowNoticeSpy windows;
  const std::pair<int, const char*> texts[] = {
      {854, "sent"}, {830, "banned by op"}, {833, "banned auto"}, {387, "from %s"}, {502, "not now"}};
  UseTexts(texts);
  struct Case {
    Bytes packet;
    std::vector<std::string> lines;
  };
  auto result = [](uint32_t r) {
    Bytes p = kestest::Fixed(kPacketConductResult);
    Put32(p, r);
    return p;
  };
  auto received = [](uint8_t kind) {
    Bytes p = kestest::Fixed(kPacketConductReceived);
    Put8(p, kind);
    std::string name = "Maren";
    name.resize(24, '\0');
    p.insert(p.end(), name.begin(), name.end());
    return p;
  };
  Bytes notNow = kestest::Fixed(kPacketQuitAnswer);
  Put16(notNow, 1);
  const Case cases[] = {
      {result(0), {"sent"}}, {result(3), {"banned by op"}}, {result(4), {"banned auto"}},
      {result(1), {}},       {received(0), {"from Maren"}}, {received(1), {}},
      {notNow, {"not now"}},
  };
  for (const Case& c : cases) {
    windows.Reset();
    Feed(c.packet);
    EXPECT_EQ(windows.ChatLineTexts(), c.lines);
  }
  EXPECT_TRUE(ToMode(kModeMsgQuit).empty());
}

Bytes Designation(uint8_t type, const std::string& name, uint32_t id, uint8_t index) {
  Bytes p = NamedField(kPacketDesignationNotice, name, 24);
  Put32(p, id);
  Put8(p, index);
  Put8(p, type);
  return p;
}

TEST_F(PartyShare, DesignationNoticesFollowTheirTypeRows) {
  const std::pair<int, const char*> texts[] = {
      {837, "%s: place %s"}, {839, "%s: third place %s"}, {840, "%s: target %s"}, {927, "%s at %d%%"}, {1033, "feel"}};
  UseTexts(texts);
  struct Case {
    uint8_t type;
    uint8_t index;
    std::string text;  // empty: the balloon keeps the text before
    bool effect543;
  };
  const Case cases[] = {
      {40, 0, "Target HP : 1234", false}, {0, 0, ": place Field", false}, {0, 2, ": third place Field", false},
      {1, 0, ": target Field", true},     {20, 55, "Field at 55%", true}, {30, 0, "feel", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.type});
    const bool before = tracedPlayer->HasEffect(543);
    Feed(Designation(c.type, "Field", 1234, c.index));
    auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
    ASSERT_NE(balloon, nullptr);
    EXPECT_NE(balloon->Text().find(c.text), std::string::npos) << balloon->Text();
    EXPECT_EQ(balloon->m_textColor, 0xFFC8C8u);
    EXPECT_EQ(tracedPlayer->HasEffect(543), c.effect543 || before);
  }
}

// Types 1 and 11 ask for the chime, the others for no sound.
TEST_F(PartyShare, TheChimeOfADesignationComesWithTypesOneAndEleven) {
  const std::string chime = "effect\\T_\xC7\xC7\xB8\xB5.wav";
  for (uint8_t type : {0, 1, 10, 11, 20, 30, 40}) {
    SCOPED_TRACE(int{type});
    TakeSounds();
    Feed(Designation(type, "Field", 1234, 0));
    EXPECT_EQ(TakeSounds(), type == 1 || type == 11 ? std::vector<std::string>{chime} : std::vector<std::string>{});
  }
}

}  // namespace
