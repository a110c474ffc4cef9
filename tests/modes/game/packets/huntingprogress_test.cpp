// Hunting progress from the server (0x0AFE with two keys, 0x09FA with one): an entry naming a known
// quest and one of its objectives updates the counts, tells the chat and joins the centred notice
// lines; other entries change nothing, and the rest of the packet still applies.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/msgstringtable.h"
#include "data/renewquestmgr.h"
#include "network/packetids.h"
#include "serverpackets/mappackets.h"
#include "support/game_packet_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;

struct Hunted {
  uint32_t quest, keyA, keyB;
  int16_t needed, reached;
};

Bytes Progress(uint16_t id, const std::vector<Hunted>& entries, bool twoKeys) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  Put16(p, 0);
  for (const Hunted& e : entries) {
    Put32(p, e.quest);
    Put32(p, e.keyA);
    if (twoKeys) Put32(p, e.keyB);
    Put16(p, static_cast<uint16_t>(e.needed));
    Put16(p, static_cast<uint16_t>(e.reached));
  }
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

class HuntingProgress : public kestest::GamePacketTest {
 protected:
  void SetUp() override {
    GamePacketTest::SetUp();
    if (!InstanceCRenewQuestMgr()) {
      ASSERT_TRUE(CRenewQuestMgr::CreateInstance());
      madeQuests = true;
    }
    SetMsgStringForTest(1610, "%s: %s %d/%d");
    SetMsgStringForTest(2030, "done");
    QuestInfoRecord& hunt = InstanceCRenewQuestMgr()->QuestFor(100);
    hunt.title = "Hunt";
    hunt.objectiveCount = 2;
    hunt.objectives[0].key = 5;
    hunt.objectives[0].name = "Poring";
    hunt.objectives[1].key = (int64_t{7} << 32) | 9;
    hunt.objectives[1].name = "Wolf";
    InstanceCRenewQuestMgr()->QuestFor(200);  // a quest without a title: not one the player holds
  }
  void TearDown() override {
    InstanceCRenewQuestMgr()->ClearOngoingQuests();
    SetMsgStringForTest(1610, nullptr);
    SetMsgStringForTest(2030, nullptr);
    if (madeQuests) CRenewQuestMgr::DestroyInstance();
    GamePacketTest::TearDown();
  }
  const QuestObjective& Objective(int i) { return InstanceCRenewQuestMgr()->FindQuest(100).objectives[i]; }
  std::vector<std::string> NoticeLines() {
    auto* balloon = dynamic_cast<UITransBalloonText*>(mode->m_timedBalloon);
    return balloon ? balloon->Lines() : std::vector<std::string>();
  }
  std::vector<std::string> NewChatLines(size_t before) {
    const auto& lines = InstanceUIWindowMgr()->ChatLines();
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
  }
  bool madeQuests = false;
};

TEST_F(HuntingProgress, KnownObjectivesCountTellTheChatAndShowTheirLines) {
  const size_t before = InstanceUIWindowMgr()->ChatLines().size();
  Feed(Progress(kPacketHuntingProgress,
                {{999, 5, 0, 10, 1}, {200, 5, 0, 10, 1}, {100, 5, 7, 10, 2}, {100, 5, 0, 10, 3}, {100, 9, 7, 4, 4}},
                true));
  EXPECT_EQ(NewChatLines(before), (std::vector<std::string>{"Hunt: Poring 3/10", "Hunt: Wolf 4/4"}));
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLineColors().back(), 0x00FFFFu);
  EXPECT_EQ(NoticeLines(), (std::vector<std::string>{"Poring [ 3 / 10 ]", "Wolf [ done ]"}));
  EXPECT_EQ(Objective(0).currentCount, 3);
  EXPECT_EQ(Objective(0).targetCount, 10);
  EXPECT_EQ(Objective(1).currentCount, 4);
}

// The one-key packet matches only objectives whose key has no high half; a partial entry at the
// end is not read, and a packet of no matching entry shows no notice.
TEST_F(HuntingProgress, TheShortFormHasNoSecondKey) {
  Bytes packet = Progress(kPacketHuntingProgress2, {{100, 9, 0, 4, 1}, {100, 5, 0, 8, 6}}, false);
  packet.resize(packet.size() - 2);
  packet[2] = static_cast<uint8_t>(packet.size());
  Feed(packet);
  EXPECT_EQ(Objective(1).currentCount, 0);
  EXPECT_EQ(Objective(0).currentCount, 0);
  EXPECT_EQ(mode->m_timedBalloon, nullptr);
  Feed(Progress(kPacketHuntingProgress2, {{100, 5, 0, 8, 6}}, false));
  EXPECT_EQ(Objective(0).currentCount, 6);
  EXPECT_EQ(NoticeLines(), (std::vector<std::string>{"Poring [ 6 / 8 ]"}));
}

}  // namespace
