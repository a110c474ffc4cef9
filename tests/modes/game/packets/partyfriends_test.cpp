// The social lists: the older party list, a member leaving (the own leave empties the party), a new
// leader, the friend list and a friend's state, the guild summary and skills, an actor's guild and
// the members of the room the player enters, shown only for the room its owner's sign names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/partyworld.h"
#include "context/requestvalues.h"
#include "context/socialextras.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/chatroomstate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/game_packet_fixture.h"
#include "support/item_packet_fixture.h"
#include "ui/chatroomvalues.h"
#include "ui/controls/signs.h"
#include "ui/forbiddenwordfilter.h"
#include "ui/windowids.h"
#include "windows/character/chatroomrecord.h"
#include "windows/character/uichatroomwnd.h"
#include "windows/social/guildmgr.h"

namespace {

using kestest::Fixed;
using kestest::LineNotingWindow;
using kestest::MessageNotingWindow;
using kestest::TracedActor;
using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

constexpr uint32_t kBriarId = 2000002;
constexpr uint32_t kColmId = 2000003;

void PartyFriendsSetLength(Bytes& p) {
  p[2] = static_cast<uint8_t>(p.size());
  p[3] = static_cast<uint8_t>(p.size() >> 8);
}

struct OldMember {
  uint32_t account;
  std::string name, map;
  uint8_t role, state;
};

Bytes OldPartyList(const std::string& party, const std::vector<OldMember>& members) {
  Bytes p = Fixed(kPacketPartyList00FB);
  Put16(p, 0);
  PutText(p, party, 24);
  for (const OldMember& m : members) {
    Put32(p, m.account);
    PutText(p, m.name, 24);
    PutText(p, m.map, 16);
    Put8(p, m.role);
    Put8(p, m.state);
  }
  PartyFriendsSetLength(p);
  return p;
}

Bytes MemberLeft(uint32_t account, const std::string& name, uint8_t result) {
  Bytes p = Fixed(kPacketPartyMemberLeft);
  Put32(p, account);
  PutText(p, name, 24);
  Put8(p, result);
  return p;
}

// A room-member window that notes every message with its first text or room values.
class RoomNotingWindow : public UIWindow {
 public:
  struct Heard {
    int message;
    std::string text;
    intptr_t a2;
    bool operator==(const Heard&) const = default;
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    std::string text;
    if (message == UIChatRoomWnd::kMsgAddMember && a1) text = reinterpret_cast<const char*>(a1);
    if (message == UIChatRoomWnd::kMsgRoomValues && a1) text = reinterpret_cast<const ChatRoomValues*>(a1)->title;
    heard.push_back(Heard{message, text, a2});
    return 0;
  }
  std::vector<Heard> heard;
};

// The running map's world as the party list sees it: no actor has a marker.
class QuietPartyWorld : public IPartyWorld {
 public:
  bool IsMarkerRuleSet() override { return false; }
  bool HasActor(uint32_t) override { return false; }
  bool ActorHasEffect(uint32_t, int) override { return false; }
  void LaunchEffect(uint32_t, int) override {}
  void SendActorMessage(uint32_t, int, int) override {}
};

class SocialListPackets : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    context->m_party.SetPartyWorld(&partyWorld);
    RequestValues.Reset();
    SocialExtras.Reset();
    GuildInfo.Reset();
    GameChatRoom.Reset();
    UseTexts(kTexts);
    chat = OpenAs<LineNotingWindow>(kWindowIdNewChat);
    messenger = OpenAs<LineNotingWindow>(kWindowIdMessenger);
    context->SetCharacterName("Aster");
  }
  void TearDown() override {
    context->m_party.SetPartyWorld(nullptr);
    RequestValues.Reset();
    SocialExtras.Reset();
    GuildInfo.Reset();
    GameChatRoom.Reset();
    ItemPacketTest::TearDown();
  }
  void SeedParty() {
    Feed(OldPartyList("Pals", {{kPlayerId, "Aster", "demofield.gat", 1, 0},
                               {kBriarId, "Briar", "demofield.gat", 0, 0},
                               {kColmId, "Colm", "otherfield.gat", 1, 1}}));
  }
  std::vector<std::string> MemberNames() const {
    std::vector<std::string> names;
    for (const CPartyMemberRecord& m : context->m_party.m_partyList) names.push_back(m.m_name);
    return names;
  }
  static constexpr std::pair<int, const char*> kTexts[] = {
      {84, "you left"},       {1872, "no leaving here"}, {1873, "no expelling here"},
      {1552, "%s leads now"}, {1041, "%s came"},         {1042, "%s went"}};
  QuietPartyWorld partyWorld;
  LineNotingWindow* chat = nullptr;
  LineNotingWindow* messenger = nullptr;
};

TEST_F(SocialListPackets, TheOlderPartyListKeepsTheArrivedEntries) {
  SeedParty();
  EXPECT_EQ(MemberNames(), (std::vector<std::string>{"Aster", "Briar", "Colm"}));
  EXPECT_EQ(context->m_party.m_partyList[2].m_mapName, "otherfield.rsw");
  EXPECT_EQ(context->m_party.m_partyList[2].m_isOffline, 1);
  EXPECT_EQ(context->m_party.m_partyName, "Pals");
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  EXPECT_EQ(messenger->refreshes, 1);
  // A partial entry is left out; the own entry as leader sets the flag.
  Bytes p = OldPartyList("Pals", {{kPlayerId, "Aster", "demofield.gat", 0, 0}});
  p.insert(p.end(), 45, 0x42);
  PartyFriendsSetLength(p);
  Feed(p);
  EXPECT_EQ(MemberNames(), std::vector<std::string>{"Aster"});
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
}

TEST_F(SocialListPackets, TheOlderPartyListsHeaderAloneEmptiesThePartyWithoutRefresh) {
  SeedParty();
  InstanceCForbiddenWordFilter()->AddWord("zqxpals");
  Feed(OldPartyList("zqxpals", {}));
  EXPECT_TRUE(context->m_party.m_partyList.empty());
  EXPECT_EQ(context->m_party.m_partyName, "*******");
  EXPECT_EQ(messenger->refreshes, 1);
}

TEST_F(SocialListPackets, TheOwnLeaveEmptiesThePartyAndClosesItsWindows) {
  SeedParty();
  RequestValues.m_isPartyLeader = 1;
  context->m_party.AddMiniPartyEntry(static_cast<int32_t>(kBriarId), 0);
  auto* settings = OpenAs<MessageNotingWindow>(kWindowIdPartySetting);
  (void)settings;
  trace.clear();
  Feed(MemberLeft(kPlayerId, "Aster", 0));
  EXPECT_TRUE(context->m_party.m_partyList.empty());
  EXPECT_EQ(context->m_party.m_partyName, "");
  EXPECT_EQ(RequestValues.m_isPartyLeader, 0);
  EXPECT_TRUE(context->m_party.m_miniPartyList.empty());
  EXPECT_EQ(Windows().FindWindowById(kWindowIdPartySetting), nullptr);
  EXPECT_EQ(MessagesTo(-1), (std::vector<int>{kReqClearPartyMark, kReqClearPartyMarks}));
  ASSERT_FALSE(chat->lines.empty());
  EXPECT_EQ(chat->lines.back(), std::make_pair(std::string("you left"), 0xFFFF00u));
}

TEST_F(SocialListPackets, AMemberLeavingByResult) {
  struct Case {
    uint8_t result;
    std::string name;
    std::vector<std::string> left;
    std::vector<int> modeMessages;
    std::string line;  // the last chat line, empty: none
  };
  const std::vector<Case> cases = {
      {0, "Briar", {"Aster", "Colm"}, {kReqClearPartyMark}, ""},
      {1, "Colm", {"Aster", "Briar"}, {kReqClearPartyMark}, ""},
      {2, "Briar", {"Aster", "Briar", "Colm"}, {}, "no leaving here"},
      {3, "Briar", {"Aster", "Briar", "Colm"}, {}, "no expelling here"},
      {4, "Briar", {"Aster", "Briar", "Colm"}, {}, ""},
      // A name the list does not hold asks no mode to clear the mark of id 0.
      {0, "Nobody", {"Aster", "Briar", "Colm"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.result} << " " << c.name);
    SeedParty();
    chat->lines.clear();
    trace.clear();
    Feed(MemberLeft(kBriarId, c.name, c.result));
    EXPECT_EQ(MemberNames(), c.left);
    EXPECT_EQ(MessagesTo(-1), c.modeMessages);
    if (!c.modeMessages.empty()) {
      EXPECT_EQ(trace.back().a1, static_cast<intptr_t>(c.name == "Briar" ? kBriarId : kColmId));
    }
    if (c.line.empty()) {
      EXPECT_TRUE(chat->lines.empty());
    } else {
      ASSERT_EQ(chat->lines.size(), 1u);
      EXPECT_EQ(chat->lines.back(), std::make_pair(c.line, 0xFFu));
    }
  }
}

TEST_F(SocialListPackets, ANewLeaderMustBeAMember) {
  SeedParty();
  Bytes unknown = Fixed(kPacketPartyLeaderChanged);
  Put32(unknown, kBriarId);
  Put32(unknown, 7777);
  Feed(unknown);
  EXPECT_EQ(context->m_party.m_partyList[1].m_role, 0);
  EXPECT_TRUE(chat->lines.empty());

  Bytes toSelf = Fixed(kPacketPartyLeaderChanged);
  Put32(toSelf, kBriarId);
  Put32(toSelf, kPlayerId);
  Feed(toSelf);
  EXPECT_EQ(context->m_party.m_partyList[0].m_role, 0);
  EXPECT_EQ(context->m_party.m_partyList[1].m_role, 1);
  EXPECT_EQ(RequestValues.m_isPartyLeader, 1);
  ASSERT_EQ(chat->lines.size(), 1u);
  EXPECT_EQ(chat->lines.back(), std::make_pair(std::string("Aster leads now"), 0x00FFFFu));
}

TEST_F(SocialListPackets, TheFriendListTakesWholeEntriesAndAnEmptyNameRemovesAFriend) {
  Bytes list = Fixed(kPacketFriendList);
  Put16(list, 0);
  for (uint32_t n = 0; n < 2; ++n) {
    Put32(list, kBriarId + n);
    Put32(list, 150002 + n);
  }
  list.insert(list.end(), 7, 0x43);
  PartyFriendsSetLength(list);
  Feed(list);
  ASSERT_EQ(context->m_friendList.size(), 2u);
  EXPECT_EQ(context->m_friendList[1].m_accountId, kColmId);
  EXPECT_EQ(context->m_friendList[1].m_charId, 150003u);
  EXPECT_EQ(context->m_friendList[1].m_isOffline, 1);

  context->m_bFriendLoginNotice = 1;
  trace.clear();
  Bytes gone = Fixed(kPacketFriendState);
  Put32(gone, kBriarId);
  Put32(gone, 150002);
  Put8(gone, 0);
  PutText(gone, "", 24);
  Feed(gone);
  ASSERT_EQ(context->m_friendList.size(), 1u);
  EXPECT_EQ(context->m_friendList[0].m_charId, 150003u);
  EXPECT_TRUE(chat->lines.empty());

  // The friend left comes online under a name with a percent sign.
  Bytes came = Fixed(kPacketFriendState);
  Put32(came, kColmId);
  Put32(came, 150003);
  Put8(came, 0);
  PutText(came, "50%s", 24);
  Feed(came);
  EXPECT_EQ(context->m_friendList[0].m_name, "50%s");
  EXPECT_EQ(context->m_friendList[0].m_isOffline, 0);
}

// The guild manager for one test.
struct ScopedGuildMgr {
  ScopedGuildMgr() {
    CGuildMgr::DestroyInstance();
    CGuildMgr::CreateInstance();
  }
  ~ScopedGuildMgr() { CGuildMgr::DestroyInstance(); }
};

TEST_F(SocialListPackets, TheGuildSummaryFillsTheGuildRecord) {
  const ScopedGuildMgr guilds;
  InstanceCForbiddenWordFilter()->AddWord("zqxguild");
  Bytes p = Fixed(kPacketGuildInfo);
  for (int32_t v : {501, 7, 12, 16, 55, 123456, 1, 2, 3, 4, 9}) Put32(p, static_cast<uint32_t>(v));
  PutText(p, "The zqxguild", 24);
  PutText(p, "Aster", 24);
  PutText(p, std::string(24, 'T'), 24);
  Feed(p);
  EXPECT_EQ(GuildInfo.guildId, 501);
  EXPECT_EQ(GuildInfo.guildName, "The ********");
  EXPECT_EQ(GuildInfo.masterName, "Aster");
  EXPECT_EQ(GuildInfo.guildText, std::string(24, 'T'));
  EXPECT_EQ(GuildInfo.isMaster, 1);
  EXPECT_EQ(std::vector<int32_t>(std::begin(GuildInfo.infoValues1), std::end(GuildInfo.infoValues1)),
            (std::vector<int32_t>{7, 12, 12, 16, 55}));
  EXPECT_EQ(std::vector<int32_t>(std::begin(GuildInfo.infoValues2), std::end(GuildInfo.infoValues2)),
            (std::vector<int32_t>{123456, 1, 2, 3, 4, 9}));
  ASSERT_NE(InstanceCGuildMgr(), nullptr);
  EXPECT_EQ(InstanceCGuildMgr()->GetEmblemVersion(501), 9);

  context->SetCharacterName("Briar");
  Feed(p);
  EXPECT_EQ(GuildInfo.isMaster, 0);
}

TEST_F(SocialListPackets, OnlyGuildSkillIdsAreStored) {
  auto* shortcuts = OpenAs<MessageNotingWindow>(kWindowIdShortCut);
  Bytes p = Fixed(kPacketGuildSkillList);
  Put16(p, 0);
  Put16(p, 3);
  for (uint16_t id : {uint16_t{10000}, uint16_t{9999}, uint16_t{10019}, uint16_t{10020}}) {
    Put16(p, id);
    Put32(p, 4);
    Put16(p, 2);
    Put16(p, 0);
    p.insert(p.end(), 26, 0);
    Put8(p, 1);
  }
  p.insert(p.end(), 36, 0x44);  // a partial record
  PartyFriendsSetLength(p);
  Feed(p);
  std::vector<int32_t> ids;
  for (const SkillInfoRecord& r : context->m_skills.m_guildSkillList) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{10000, 10019}));
  EXPECT_EQ(context->m_skills.m_guildSkillList[0].level, 2);
  EXPECT_EQ(context->m_skills.m_guildSkillList[0].upgradable, 1);
  EXPECT_EQ(SocialExtras.m_guildSkillPoints, 3);
  // Once as an item window, once as the shortcut bar.
  EXPECT_EQ(shortcuts->Count(kWndMsgRefreshData), 2);
}

TEST_F(SocialListPackets, AnActorOnTheMapTakesItsGuild) {
  TracedActor* briar = AddTracedActor(static_cast<int32_t>(kBriarId));
  Bytes p = Fixed(kPacketActorGuild01B4);
  Put32(p, kBriarId);
  Put32(p, 501);
  Put16(p, 3);
  Feed(p);
  EXPECT_EQ(briar->GetGuildId(), 501);
  p[2] = 0x99;  // an actor not on the map
  EXPECT_NO_FATAL_FAILURE(Feed(p));
}

class RoomMembers : public SocialListPackets {
 protected:
  void SetUp() override {
    SocialListPackets::SetUp();
    owner = AddTracedActor(static_cast<int32_t>(kBriarId));
    GameModeChatRooms(*mode).m_chatRoomOwners[77] = kBriarId;
    sign = new UIChatRoomTitle();
    sign->m_room.title = "Tea";
    sign->m_room.roomId = 77;
    sign->m_room.users = 2;
    sign->m_room.limit = 5;
    owner->m_titleWnd1 = sign;
    GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending = 1;
  }
  void TearDown() override {
    owner->m_titleWnd1 = nullptr;
    delete sign;
    SocialListPackets::TearDown();
  }
  static Bytes Members(int32_t roomId, size_t partial = 0) {
    Bytes p = Fixed(kPacketChatRoomMembers);
    Put16(p, 0);
    Put32(p, static_cast<uint32_t>(roomId));
    Put32(p, 0);
    PutText(p, "Briar", 24);
    Put32(p, 1);
    PutText(p, "100%", 24);
    p.insert(p.end(), partial, 0x45);
    PartyFriendsSetLength(p);
    return p;
  }
  TracedActor* owner = nullptr;
  UIChatRoomTitle* sign = nullptr;
};

TEST_F(RoomMembers, AnotherRoomsSignGoesAndNoWindowOpens) {
  sign->m_room.roomId = 78;
  Feed(Members(77));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kBriarId)), std::vector<int>{kActorMsgChatRoomTitleOff});
  EXPECT_EQ(Windows().FindWindowById(kWindowIdChatRoom), nullptr);
  EXPECT_EQ(GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending, 0);
  EXPECT_EQ(GameChatRoom.m_chatRoom.roomId, 0);
}

TEST_F(RoomMembers, TheRoomOfTheSignListsItsMembersInOrder) {
  auto* room = OpenAs<RoomNotingWindow>(kWindowIdChatRoom);
  Feed(Members(77, 27));
  EXPECT_EQ(MessagesTo(static_cast<int32_t>(kBriarId)), std::vector<int>{kActorMsgChatRoomTitleOff});
  using H = RoomNotingWindow::Heard;
  EXPECT_EQ(room->heard, (std::vector<H>{{UIChatRoomWnd::kMsgClearMembers, "", 0},
                                         {UIChatRoomWnd::kMsgRoomValues, "Tea", 0},
                                         {UIChatRoomWnd::kMsgAddMember, "Briar", 0},
                                         {UIChatRoomWnd::kMsgAddMember, "100%", 1}}));
  EXPECT_EQ(GameChatRoom.m_chatRoom.title, "Tea");
  EXPECT_EQ(GameChatRoom.m_chatRoom.roomId, 77);
  EXPECT_EQ(GameChatRoom.m_chatRoom.memberLimit, 5);
}

TEST_F(RoomMembers, ARoomWithoutAKnownOwnerDoesNothing) {
  Feed(Members(99));
  EXPECT_TRUE(MessagesTo(static_cast<int32_t>(kBriarId)).empty());
  EXPECT_EQ(GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending, 0);
}

}  // namespace
