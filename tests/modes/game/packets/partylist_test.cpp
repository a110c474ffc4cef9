// The party from the server: the whole party rebuilt from the arrived entries with the leader flag
// and the mini-party windows, one member's news with its mini-map mark, and the map stems that
// decide whether a member shares the player's map.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "context/partystate.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/partymemberentry.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/uihooks.h"
#include "ui/windowids.h"

namespace {

using kestest::Fixed;
using kestest::LineNotingWindow;
using kestest::TracedActor;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr uint32_t kPartyListBriarId = 2000002;

struct ListMember {
  uint32_t account;
  uint32_t character;
  std::string name, map;
  uint8_t role, offline;
  uint16_t job, level;
};

void PutListMember(Bytes& p, const ListMember& m) {
  Put32(p, m.account);
  Put32(p, m.character);
  PutText(p, m.name, 24);
  PutText(p, m.map, 16);
  Put8(p, m.role);
  Put8(p, m.offline);
  Put16(p, m.job);
  Put16(p, m.level);
}

// 0x0AE5 with its length field as written; `extra` bytes of a partial entry follow the members.
Bytes PartyList(const std::string& party, const std::vector<ListMember>& members, size_t extra = 0) {
  Bytes p = Fixed(kPacketPartyList0AE5);
  Put16(p, 0);
  PutText(p, party, 24);
  for (const ListMember& m : members) PutListMember(p, m);
  p.insert(p.end(), extra, 0x41);
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
  return p;
}

Bytes PartyMember(uint32_t account, int32_t role, uint8_t offline, const std::string& party, const std::string& name,
                  const std::string& map, uint8_t option1 = 0, uint8_t option2 = 0) {
  Bytes p = Fixed(kPacketPartyMember);
  Put32(p, account);
  Put32(p, account + 100);
  Put32(p, static_cast<uint32_t>(role));
  Put16(p, 4051);
  Put16(p, 77);
  Put32(p, 0);
  Put8(p, offline);
  PutText(p, party, 24);
  PutText(p, name, 24);
  PutText(p, map, 16);
  Put8(p, option1);
  Put8(p, option2);
  return p;
}

class PartyListPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    RequestValues.Reset();
    SocialExtras.Reset();
    messenger = OpenAs<LineNotingWindow>(kWindowIdMessenger);
    mode->SetSceneName("demofield.rsw");
    m_keptMaker = GetUIHooks().makeMiniPartyWindow;
    GetUIHooks().makeMiniPartyWindow = [this]() -> UIMiniPartyBase* {
      ++miniPartyWindowsAsked;
      return nullptr;
    };
  }
  void TearDown() override {
    GetUIHooks().makeMiniPartyWindow = m_keptMaker;
    RequestValues.Reset();
    SocialExtras.Reset();
    ItemPacketTest::TearDown();
  }
  std::vector<int> ModeMessages() const { return MessagesTo(-1); }
  static ListMember Aster() { return {kPlayerId, 150001, "Aster", "demofield.gat", 1, 0, 4051, 99}; }

  LineNotingWindow* messenger = nullptr;
  int miniPartyWindowsAsked = 0;

 private:
  std::function<UIMiniPartyBase*()> m_keptMaker;
};

const ListMember kWanderer{kPartyListBriarId, 150002, "Wanderer", "demofield.gat", 0, 0, 1, 10};

TEST_F(PartyListPackets, AWholePartyRebuildsTheListWithEveryField) {
  context->m_party.m_miniPartyList.push_back(MiniPartyEntry{1, static_cast<int32_t>(kPartyListBriarId), 0});
  ListMember leadingSelf = Aster();
  leadingSelf.role = 0;
  Feed(PartyList("Wanderers", {kWanderer, leadingSelf}));
  ASSERT_EQ(context->m_party.m_partyList.size(), 2u);
  const CPartyMemberRecord& first = context->m_party.m_partyList[0];
  EXPECT_EQ(first.m_isValid, 1);
  EXPECT_EQ(first.m_accountId, kPartyListBriarId);
  EXPECT_EQ(first.m_charId, 150002u);
  EXPECT_EQ(first.m_name, "Wanderer");
  EXPECT_EQ(first.m_mapName, "demofield.rsw");
  EXPECT_EQ(first.m_role, 0);
  EXPECT_EQ(first.m_isOffline, 0);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyListBriarId).job, 1);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyListBriarId).level, 10);
  EXPECT_EQ(SocialExtras.DetailOf(kPlayerId).job, 4051);
  EXPECT_EQ(SocialExtras.DetailOf(kPlayerId).level, 99);
  EXPECT_EQ(context->m_party.m_partyName, "Wanderers");
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
  EXPECT_EQ(miniPartyWindowsAsked, 1);
  EXPECT_EQ(messenger->refreshes, 1);
}

TEST_F(PartyListPackets, OnlyTheOwnEntryAsLeaderSetsTheLeaderFlag) {
  ListMember offlineSelf = Aster();
  offlineSelf.offline = 1;
  Feed(PartyList("Wanderers", {kWanderer, Aster()}));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  Feed(PartyList("Wanderers", {kWanderer, offlineSelf}));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
}

TEST_F(PartyListPackets, TheEntryCountComesFromTheArrivedBytes) {
  struct Case {
    size_t members;
    size_t extra;  // bytes of a partial entry behind them
    size_t kept;
  };
  const std::vector<ListMember> two = {kWanderer, Aster()};
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {1, 10, 1}, {2, 53, 2}, {0, 53, 0}, {2, 0, 2}}) {
    SCOPED_TRACE(testing::Message() << c.members << " + " << c.extra);
    context->m_party.m_partyList.assign(3, CPartyMemberRecord{});
    Feed(PartyList("Wanderers", std::vector<ListMember>(two.begin(), two.begin() + c.members), c.extra));
    EXPECT_EQ(context->m_party.m_partyList.size(), c.kept);
    EXPECT_EQ(context->m_party.m_partyName, "Wanderers");
  }
}

TEST_F(PartyListPackets, NamesStayWithinTheirFieldsAndPercentSignsStayText) {
  ListMember longNames = kWanderer;
  longNames.name = std::string(24, 'N');
  longNames.map = std::string(16, 'm');
  Feed(PartyList(std::string(24, 'P'), {longNames}));
  ASSERT_EQ(context->m_party.m_partyList.size(), 1u);
  EXPECT_EQ(context->m_party.m_partyList[0].m_name, std::string(24, 'N'));
  EXPECT_EQ(context->m_party.m_partyList[0].m_mapName, std::string(13, 'm') + "rsw");
  EXPECT_EQ(context->m_party.m_partyName, std::string(24, 'P'));
  Feed(PartyList("100%s%n", {kWanderer}));
  EXPECT_EQ(context->m_party.m_partyName, "100%s%n");
}

TEST_F(PartyListPackets, AForbiddenWordInThePartyNameIsReplacedInBothPackets) {
  InstanceCForbiddenWordFilter()->AddWord("zqxband");
  Feed(PartyList("our zqxband", {kWanderer}));
  EXPECT_EQ(context->m_party.m_partyName, "our *******");
  context->m_party.m_partyName.clear();
  Feed(PartyMember(kPartyListBriarId, 1, 0, "zqxband!", "Briar", "demofield.gat"));
  EXPECT_EQ(context->m_party.m_partyName, "*******!");
}

TEST_F(PartyListPackets, AMembersNewsMarksItOnlyOnTheSameMap) {
  struct Case {
    std::string map;
    uint8_t offline;
    bool cleared;  // mode message 64 with the member's id
  };
  TracedActor* briar = AddTracedActor(static_cast<int32_t>(kPartyListBriarId));
  for (const Case& c : std::vector<Case>{{"demofield.gat", 0, false},
                                         {"demofield.rsw", 0, false},
                                         {"demofielx.gat", 0, true},
                                         {"demofield.gat", 1, true}}) {
    SCOPED_TRACE(c.map + " " + std::to_string(c.offline));
    trace.clear();
    briar->SetMarked(0);
    Feed(PartyMember(kPartyListBriarId, 1, c.offline, "Wanderers", "Briar", c.map));
    EXPECT_EQ(ModeMessages(), c.cleared ? std::vector<int>{kReqClearPartyMark} : std::vector<int>{});
    if (c.cleared) {
      EXPECT_EQ(trace.back().a1, static_cast<intptr_t>(kPartyListBriarId));
    }
    // The last step marks the member again whatever came before; only an actor in the world.
    EXPECT_EQ(briar->m_isMarked, 1);
  }
  ASSERT_EQ(context->m_party.m_partyList.size(), 1u);
  const CPartyMemberRecord& member = context->m_party.m_partyList[0];
  EXPECT_EQ(member.m_charId, kPartyListBriarId + 100);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyListBriarId).job, 4051);
  EXPECT_EQ(SocialExtras.DetailOf(kPartyListBriarId).level, 77);
  EXPECT_EQ(member.m_isOffline, 1);
  EXPECT_EQ(messenger->refreshes, 4);
}

TEST_F(PartyListPackets, TheOwnNewsClearsNoMarkAndSetsTheLeaderFlagAsLeader) {
  Feed(PartyMember(kPlayerId, 1, 0, "Wanderers", "Aster", "otherfield.gat"));
  EXPECT_TRUE(ModeMessages().empty());
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  Feed(PartyMember(kPartyListBriarId, 0, 0, "Wanderers", "Briar", "demofield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  Feed(PartyMember(kPlayerId, 0, 0, "Wanderers", "Aster", "demofield.gat"));
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
}

TEST_F(PartyListPackets, TheOptionFlagsAreZeroOrOne) {
  struct Case {
    uint8_t first, second;
    uint8_t kept1, kept2;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 7, 0, 1}, {255, 2, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << int{c.first} << " " << int{c.second});
    Feed(PartyMember(kPartyListBriarId, 1, 0, "Wanderers", "Briar", "demofield.gat", c.first, c.second));
    EXPECT_EQ(ContextParty()->m_partyOption2, c.kept1);
    EXPECT_EQ(ContextParty()->m_partyOption3, c.kept2);
  }
}

TEST(SameMapStem, ComparesNamesWithoutTheirLastThreeCharacters) {
  struct Case {
    std::string a, b;
    bool same;
  };
  for (const Case& c : std::vector<Case>{{"abc.gat", "abc.rsw", true},
                                         {"abd.gat", "abc.rsw", false},
                                         {"abc.gat", "abc.gat", true},
                                         {"abc", "abc", true},
                                         {"abcd", "abcd.rsw", false},
                                         {"abcde", "abxyz", true},
                                         {"", "", true},
                                         {"abc.gat", "abc", false}}) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(SameMapStem(c.a, c.b), c.same);
    EXPECT_EQ(SameMapStem(c.b, c.a), c.same);
  }
}

}  // namespace
