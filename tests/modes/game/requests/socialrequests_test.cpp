// The chat-room, party, guild, friend and family requests as a server sees them: the bytes of each
// layout, the gates, the name checks and what leaving a party as its leader sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/requestvalues.h"
#include "core/config/clientinfo.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/membermarks.h"
#include "modes/game/playerguildstatus.h"
#include "platform/log.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/chatroomvalues.h"
#include "ui/language.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;
using A = intptr_t;

using kestest::kOwnAccount;
using kestest::TextArg;
constexpr uint32_t kOwnChar = 150042;

using kestest::Field;
using kestest::Packet;
using kestest::PutLE;

class SocialRequests : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    RequestValues.Reset();
    PlayerGuildStatus.Reset();
    GuildInfo.Reset();
    context->m_accountId = kOwnAccount;
    context->m_login.charId = kOwnChar;
    context->SetCharacterName("Hero");
    mode.SetWorld(std::make_unique<CWorld>());
    player = new CPlayer();
    mode.GetWorld()->m_objectList.push_back(player);
    mode.GetWorld()->m_player = player;
    std::snprintf(mode.m_mapName, sizeof(mode.m_mapName), "%s", "prontera.rsw");
    for (int id : kMessages) {
      texts.push_back("msg" + std::to_string(id));
      SetMsgStringForTest(id, texts.back().c_str());
    }
    SetMsgStringForTest(382, "%s was invited");
    SetMsgStringForTest(485, "%s logged in");
  }
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    for (int id : kMessages) SetMsgStringForTest(id, nullptr);
    SetMsgStringForTest(382, nullptr);
    SetMsgStringForTest(485, nullptr);
    PlayerGuildStatus.Reset();
    GuildInfo.Reset();
    RequestValues.Reset();
    UiHarness::TearDown();
  }

  A Request(int id, A a1 = 0, A a2 = 0, A a3 = 0) { return mode.HandleMessage(id, a1, a2, a3, 0); }
  void ExpectSent(const std::vector<Bytes>& packets, const std::function<void()>& steps) {
    kestest::ExpectSentBeforeMarker(packets, {0xCE, 0x00}, steps, [&] { Request(15); });
  }
  std::pair<std::string, uint32_t> LastChatLine() { return kestest::LastChatLine(Manager()); }
  void OpenWindow(int id) { AddWindowOfId(id, "w" + std::to_string(id), 0, 0, 20, 20); }
  void AddMember(uint32_t account, const std::string& name, const std::string& map, bool offline = false) {
    CPartyMemberRecord member;
    member.m_isValid = 1;
    member.m_accountId = account;
    member.m_name = name;
    member.m_mapName = map;
    member.m_isOffline = offline ? 1 : 0;
    context->m_party.UpdatePartyMemberRecord(member);
  }
  // Runs the steps in a mode whose frames press Enter on each modal box; answers the boxes' texts.
  std::vector<std::string> AnsweringBoxes(const std::function<void()>& steps) {
    std::vector<std::string> boxes;
    kestest::RunInMode(kModeLogin, steps, [&](int) {
      if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow())) {
        if (boxes.empty() || boxes.back() != box->DisplayText()) boxes.push_back(box->DisplayText());
        KeyDown(VK_RETURN);
      }
      Frame();
    });
    return boxes;
  }

  static constexpr int kMessages[] = {366, 531, 1387, 2059, 2427, 2605, 2839, 3027, 3273, 3335};
  kestest::ScopedClientContext context;
  CGameMode mode;
  CPlayer* player = nullptr;
  std::vector<std::string> texts;
};

TEST_F(SocialRequests, FixedLayoutsCarryTheirFields) {
  struct Case {
    int request;
    A a1, a2, a3;
    Bytes sent;
  };
  GameModeChatRooms(mode).m_adoptRequesterIds[0] = 77;
  GameModeChatRooms(mode).m_adoptRequesterIds[1] = 88;
  Bytes role = Packet(0x00E0, {{2, 4}});
  Field(role, "Alice", 24);
  const std::string longName(30, 'k');
  Bytes kick = Packet(0x00E2, {});
  Field(kick, std::string(24, 'k'), 24);
  const Case cases[] = {
      {46, TextArg("Alice"), 2, 0, role},
      {47, TextArg(longName), 0, 0, kick},
      {60, 9001, 5, 0, Packet(0x02C7, {{9001, 4}, {1, 1}})},
      {105, 0, 0, 0, Packet(0x014D, {})},
      {107, 3, 0, 0, Packet(0x014F, {{3, 4}})},
      {109, 12, 0, 0, Packet(0x0157, {{12, 4}})},
      {114, 600, 1, 0, Packet(0x016B, {{600, 4}, {1, 4}})},
      {119, 2000777, 0, 0, Packet(0x0170, {{2000777, 4}, {kOwnAccount, 4}, {kOwnChar, 4}})},
      {120, 44, 0, 0, Packet(0x0172, {{44, 4}, {0, 4}})},
      {125, 2000777, 0, 0, Packet(0x0180, {{2000777, 4}})},
      {127, 600, 1, 0, Packet(0x0183, {{600, 4}, {1, 4}})},
      {167, 0, 1, 0, Packet(0x01E3, {{77, 4}, {88, 4}, {1, 4}})},
      {169, 0, 0, 0, Packet(0x01E7, {})},
      {173, 0, 0, 0, Packet(0x01F7, {{77, 4}, {88, 4}, {0, 4}})},
      {175, 5, 6, 0, Packet(0x0208, {{5, 4}, {6, 4}, {0, 4}})},
      {176, 2000777, 150001, 0, Packet(0x0203, {{2000777, 4}, {150001, 4}})},
      {179, 31, 0, 0, Packet(0x01F9, {{31, 4}})},
      {190, 0x1FF, 0, 0, Packet(0x0254, {{0xFF, 1}})},
      {259, 1, 1, 0, Packet(0x07D7, {{1, 4}, {1, 1}, {0, 1}})},
      {260, 2000777, 0, 0, Packet(0x07DA, {{2000777, 4}})},
      {313, 0, 0, 0, {}},
      {313, 4, 0, 0, Packet(0x0B28, {{4, 1}})},
      {314, 0, 0, 0, {}},
      {314, 2, 0, 0, Packet(0x0B2C, {{2, 1}})},
      {313, 255, 0, 0, Packet(0x0B28, {{255, 1}})},
      {313, 256, 0, 0, {}},
      {314, 300, 0, 0, {}},
      {314, -1, 0, 0, {}},
  };
  std::vector<Bytes> expected;
  for (const Case& c : cases) {
    if (!c.sent.empty()) expected.push_back(c.sent);
  }
  ExpectSent(expected, [&] {
    for (const Case& c : cases) Request(c.request, c.a1, c.a2, c.a3);
  });
}

TEST_F(SocialRequests, ChatRoomCarriesItsTitleWithoutAZero) {
  ChatRoomValues room{"abc", "secret12345", 1, 0, 20, -1};
  Bytes made = Packet(0x00D5, {{18, 2}, {20, 2}, {1, 1}});
  Field(made, "secret12", 8);
  made.insert(made.end(), {'a', 'b', 'c'});
  Bytes changed = made;
  changed[0] = 0xDE;
  ExpectSent({made, changed}, [&] {
    Request(43, reinterpret_cast<A>(&room));
    Request(44, reinterpret_cast<A>(&room));  // no room window: nothing
    Request(48);                              // likewise
    OpenWindow(kWindowIdChatRoom);
    Request(44, reinterpret_cast<A>(&room));
    Request(43, 0);
  });
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.title, "abc");
  EXPECT_EQ(GameModeChatRooms(mode).m_chatRoomSettings.memberLimit, 20);
}

TEST_F(SocialRequests, AJoinWaitsASecondForItsAnswerAndNeverFromInsideARoom) {
  Bytes join = Packet(0x00D9, {{42, 4}});
  Field(join, "pw", 8);
  Bytes open = Packet(0x00D9, {{43, 4}});
  Field(open, "", 8);
  ExpectSent({join, open}, [&] {
    Request(45, 42, TextArg("pw"));
    clock.Advance(999);
    Request(45, 42, TextArg("pw"));
    clock.Advance(1);
    Request(45, 43, 0);
    OpenWindow(kWindowIdChatRoom);
    clock.Advance(5000);
    Request(45, 44, 0);
  });
}

TEST_F(SocialRequests, PartyNamesAreCheckedBeforeTheSettingsWindow) {
  const std::string name23(23, 'p');
  const std::string name24(24, 'p');
  const std::vector<std::string> boxes = AnsweringBoxes([&] {
    Request(58, TextArg(name24));
    Request(58, TextArg("bad#name"));
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"msg531", "msg2839"}));
  EXPECT_EQ(RequestValues.m_partyNameToCreate, "");
  Request(58, TextArg(name23));
  EXPECT_EQ(RequestValues.m_partyNameToCreate, name23);
  Bytes create = Packet(0x01E8, {});
  Field(create, name23, 24);
  create.insert(create.end(), {1, 0});
  ExpectSent({create}, [&] { Request(168, 0, 1, 0); });
  // A map without parties says so and keeps the name.
  RequestValues.m_isNoPartyMap = 1;
  Request(58, TextArg("other"));
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg1387", 0x6E96FF}));
  EXPECT_EQ(RequestValues.m_partyNameToCreate, name23);
}

TEST_F(SocialRequests, InvitationsRefuseNamesThatFillTheirField) {
  const std::string name24(24, 'n');
  Bytes invite = Packet(0x02C4, {});
  Field(invite, "Bob", 24);
  RequestValues.m_isPartyLeader = 1;
  const std::vector<std::string> boxes = AnsweringBoxes([&] {
    ExpectSent({invite}, [&] {
      Request(59, TextArg(name24));
      Request(59, TextArg("Bob"));
      Request(59, 0);
    });
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"msg531"}));
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Bobmsg2059", 0xFFFF00}));
}

TEST_F(SocialRequests, ALeaderLeavesOnlyAfterHandingThePartyToAMemberOnThisMap) {
  RequestValues.m_isPartyLeader = 1;
  AddMember(kOwnAccount, "Hero", "prontera.rsw");
  AddMember(2000500, "Far", "geffen.rsw");
  AddMember(2000600, "Gone", "prontera.rsw", true);
  ExpectSent({}, [&] { Request(61); });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg3273", 0xFF}));
  AddMember(2000700, "Near", "prontera.rsw");
  ExpectSent({Packet(0x07DA, {{2000700, 4}}), Packet(0x0100, {})}, [&] { Request(61); });
}

TEST_F(SocialRequests, AMemberInTheMemorialDungeonIsWarnedButLeaves) {
  context->m_snap.DungeonValue(SnapshotValues::kDungeonFirstTag) = 2;
  AddMember(kOwnAccount, "Hero", "prontera.rsw");
  AddMember(2000500, "Far", "geffen.rsw");
  ExpectSent({Packet(0x0100, {})}, [&] { Request(61); });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg3027", 0xFF}));
}

TEST_F(SocialRequests, MemberMarksFollowTheirRequests) {
  AddMember(2000500, "Far", "geffen.rsw");
  context->m_party.SetPartyMemberValue(2000500, 7);
  Request(63, 2000500, 10, 20);
  Request(63, 2000501, 1, 2);
  Request(170, 600, 3, 4);
  const auto fields = [](const MemberMark& m) { return std::array<int64_t, 3>{m.x, m.y, m.color}; };
  EXPECT_EQ(fields(GameModeMemberMarks(mode).m_partyMemberMarks[2000500]), (std::array<int64_t, 3>{10, 20, 7}));
  EXPECT_EQ(fields(GameModeMemberMarks(mode).m_guildMemberMarks[600]),
            (std::array<int64_t, 3>{3, 4, static_cast<uint32_t>(-22830)}));
  Request(64, 2000500);
  EXPECT_EQ(GameModeMemberMarks(mode).m_partyMemberMarks.count(2000500), 0u);
  EXPECT_EQ(GameModeMemberMarks(mode).m_partyMemberMarks.size(), 1u);
  Request(65);
  Request(172);
  EXPECT_TRUE(GameModeMemberMarks(mode).m_partyMemberMarks.empty());
  EXPECT_TRUE(GameModeMemberMarks(mode).m_guildMemberMarks.empty());
}

TEST_F(SocialRequests, GuildMasterRequestsNeedTheMasterAndFitTheListLimit) {
  GuildInfo.guildName = "Knights";
  GuildInfo.pendingMemberPositions[1] = {2000500, 150001, 3};
  const uint8_t emblem[] = {1, 2, 3};
  Bytes breakUp = Packet(0x015D, {});
  Field(breakUp, "Knights", 40);
  const Bytes positions = Packet(0x0155, {{16, 2}, {2000500, 4}, {150001, 4}, {3, 4}});
  const std::vector<std::string> boxes = AnsweringBoxes([&] {
    ExpectSent({Packet(0x0153, {{7, 2}, {1, 1}, {2, 1}, {3, 1}}), positions, Packet(0x0155, {{4, 2}}), breakUp}, [&] {
      Request(102, reinterpret_cast<A>(emblem), 3);  // not the master yet
      Request(103);
      PlayerGuildStatus.isMaster = 1;
      Request(102, reinterpret_cast<A>(emblem), 3);
      Request(102, reinterpret_cast<A>(emblem), -1);
      Request(103);
      Request(103);  // the pending changes went with the first
      Request(106, TextArg("Other"));
      Request(106, TextArg("Knights"));
    });
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"msg366"}));
}

TEST_F(SocialRequests, AListOverTheLimitKeepsItsPendingEntriesAndSaysSo) {
  PlayerGuildStatus.isMaster = 1;
  for (int32_t i = 0; i < 171; ++i) GuildInfo.pendingMemberPositions[i] = {i, i, i};  // 12 x 171 + 4 = 2,056
  const std::vector<uint8_t> emblem(2045, 0xEE);
  plat::LogCapture log;
  ExpectSent({}, [&] {
    Request(103);
    Request(102, reinterpret_cast<A>(emblem.data()), static_cast<A>(emblem.size()));
  });
  EXPECT_EQ(GuildInfo.pendingMemberPositions.size(), 171u);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SocialRequests, GuildNamesWithSpacesForbiddenWordsOrAClanAreRefused) {
  SetMsgStringForTest(2427, "NO MSG 2427");
  Bytes create = Packet(0x0165, {{kOwnChar, 4}});
  Field(create, "Knights", 24);
  ExpectSent({create}, [&] {
    Request(112, TextArg("Two Words"));
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Can NOT use space in Guild Name !!", 0x6E96FF}));
    SetMsgStringForTest(2427, "msg2427");
    Request(112, TextArg("\xA1\xA1Lead"));
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg2427", 0x6E96FF}));
    player->m_hasClanEmblem = 1;
    Request(112, TextArg("Knights"));
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"msg2605", 0x6E96FF}));
    player->m_hasClanEmblem = 0;
    Request(112, TextArg("Knights"));
  });
}

TEST_F(SocialRequests, ReasonsAndNoticesEndInAZeroInsideTheirFields) {
  PlayerGuildStatus.guildId = 600;
  PlayerGuildStatus.expelRight = 1;
  const std::string longText(200, 'r');
  Bytes leave = Packet(0x0159, {{600, 4}, {kOwnAccount, 4}, {kOwnChar, 4}});
  Field(leave, longText.substr(0, 39), 40);
  const uint32_t member[3] = {2000500, 150001, 9};
  Bytes expel = Packet(0x015B, {{2000500, 4}, {150001, 4}, {9, 4}});
  Field(expel, "rude", 40);
  Bytes notice = Packet(0x016E, {{600, 4}});
  Field(notice, longText.substr(0, 59), 60);
  Field(notice, longText.substr(0, 119), 120);
  ExpectSent({leave, expel, notice}, [&] {
    Request(110, TextArg(longText));
    Request(111, reinterpret_cast<A>(member), TextArg("rude"));
    Request(118, 600, TextArg(longText), TextArg(longText));
  });
}

// A double-byte character across a field's last text byte goes whole, never its lead byte alone.
TEST_F(SocialRequests, ReasonsAreCutOnACharacterBoundary) {
  PlayerGuildStatus.guildId = 600;
  const std::string hangul = "\xB0\xA1";  // one CP949 character
  struct CutCase {
    std::string text;
    std::string sent;
  };
  const CutCase cases[] = {
      {std::string(38, 'r') + hangul, std::string(38, 'r')},
      {std::string(37, 'r') + hangul, std::string(37, 'r') + hangul},
      {std::string(39, 'r') + hangul, std::string(39, 'r')},
      {hangul + std::string(40, 'r'), hangul + std::string(37, 'r')},
  };
  for (const CutCase& c : cases) {
    Bytes leave = Packet(0x0159, {{600, 4}, {kOwnAccount, 4}, {kOwnChar, 4}});
    Field(leave, c.sent, 40);
    ExpectSent({leave}, [&] { Request(110, TextArg(c.text)); });
  }
}

// With the charset-prefix option each reason and notice field starts with the keyboard language's
// prefix, and the text after it keeps 36, 56 or 116 bytes, ending on a whole character.
TEST_F(SocialRequests, PrefixedReasonsAndNoticesCutTheirTextAfterThePrefix) {
  struct PrefixOption {
    bool saved = ClientInfo.CharsetPrefixOption;
    PrefixOption() { ClientInfo.CharsetPrefixOption = true; }
    ~PrefixOption() { ClientInfo.CharsetPrefixOption = saved; }
  } option;
  ASSERT_NE(CurrentLanguage(), nullptr);
  const std::string prefix = CurrentLanguage()->GetFontPrefix(false);
  ASSERT_EQ(prefix.size(), 3u);
  PlayerGuildStatus.guildId = 600;
  PlayerGuildStatus.isMaster = 1;
  const std::string hangul = "\xB0\xA1";  // one CP949 character
  struct PrefixCase {
    std::string text;
    std::string sent;  // after the prefix
  };
  const PrefixCase reasons[] = {
      {std::string(50, 'r'), std::string(36, 'r')},
      {std::string(35, 'r') + hangul, std::string(35, 'r')},
      {std::string(34, 'r') + hangul + "r", std::string(34, 'r') + hangul},
      {"rude", "rude"},
  };
  const uint32_t member[3] = {2000500, 150001, 9};
  for (const PrefixCase& c : reasons) {
    Bytes leave = Packet(0x0159, {{600, 4}, {kOwnAccount, 4}, {kOwnChar, 4}});
    Field(leave, prefix + c.sent, 40);
    Bytes expel = Packet(0x015B, {{2000500, 4}, {150001, 4}, {9, 4}});
    Field(expel, prefix + c.sent, 40);
    ExpectSent({leave, expel}, [&] {
      Request(110, TextArg(c.text));
      Request(111, reinterpret_cast<A>(member), TextArg(c.text));
    });
  }
  const PrefixCase subjects[] = {{std::string(70, 's'), std::string(56, 's')},
                                 {std::string(55, 's') + hangul, std::string(55, 's')}};
  const PrefixCase bodies[] = {{std::string(130, 'b'), std::string(116, 'b')},
                               {std::string(114, 'b') + hangul, std::string(114, 'b') + hangul}};
  for (size_t i = 0; i < std::size(subjects); ++i) {
    Bytes notice = Packet(0x016E, {{600, 4}});
    Field(notice, prefix + subjects[i].sent, 60);
    Field(notice, prefix + bodies[i].sent, 120);
    ExpectSent({notice}, [&] { Request(118, 600, TextArg(subjects[i].text), TextArg(bodies[i].text)); });
  }
}

// A position's name goes into its 24-byte field with a zero after it, cut between characters.
TEST_F(SocialRequests, PositionNamesAreCutOnACharacterBoundary) {
  PlayerGuildStatus.isMaster = 1;
  const std::string hangul = "\xB0\xA1";  // one CP949 character
  struct PositionNameCase {
    std::string name;
    std::string sent;
  };
  const PositionNameCase cases[] = {
      {std::string(30, 'p'), std::string(23, 'p')},
      {std::string(22, 'p') + hangul, std::string(22, 'p')},
      {std::string(21, 'p') + hangul + "p", std::string(21, 'p') + hangul},
      {hangul + hangul + std::string(20, 'p'), hangul + hangul + std::string(19, 'p')},
  };
  for (const PositionNameCase& c : cases) {
    GuildPositionInfo edit;
    edit.positionId = 2;
    edit.rightBit0 = 1;
    edit.name = c.name;
    GuildInfo.pendingPositionEdits[edit.positionId] = edit;
    Bytes positions = Packet(0x0161, {{44, 2}, {2, 4}, {0x01, 4}, {0, 4}, {0, 4}});
    Field(positions, c.sent, 24);
    ExpectSent({positions}, [&] { Request(104); });
    EXPECT_TRUE(GuildInfo.pendingPositionEdits.empty());
  }
}

TEST_F(SocialRequests, InvitingByNameNeedsTheRightAndSaysWhoWasInvited) {
  Bytes invite = Packet(0x0916, {});
  Field(invite, "Bob", 24);
  ExpectSent({invite}, [&] {
    Request(284, TextArg("Bob"));  // no guild
    PlayerGuildStatus.guildId = 600;
    Request(284, TextArg("Bob"));  // no right
    PlayerGuildStatus.inviteRight = 1;
    Request(284, TextArg("Bob"));
  });
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Bob was invited", 0xFFFF00}));
}

TEST_F(SocialRequests, MemberLogInLinesFollowTheNoticeOption) {
  Request(140, TextArg("Carol"), 1);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Carol logged in", 0xFFFF00}));
  RequestValues.m_guildNoticeOption = 0;
  Request(140, TextArg("Dave"), 1);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Carol logged in", 0xFFFF00}));
}

}  // namespace

namespace {

TEST_F(SocialRequests, APageAskedWithoutItsFlagLeavesTheFlagAlone) {
  struct PageCase {
    intptr_t page;
    intptr_t unflagged;
    bool flagged;
  };
  const PageCase cases[] = {{0, 1, false}, {0, 0, true}, {5, 0, true}, {2, 1, false}, {6, 0, false}};
  for (const PageCase& c : cases) {
    GuildInfo.Reset();
    ExpectSent({Packet(0x014F, {{static_cast<uint64_t>(c.page), 4}})}, [&] { Request(107, c.page, c.unflagged); });
    const bool inRange = c.page >= 0 && static_cast<size_t>(c.page) < GuildInfoData::kPageCount;
    EXPECT_EQ(inRange && GuildInfo.pageRequested[c.page] != 0, c.flagged) << c.page << " " << c.unflagged;
  }
}

}  // namespace
