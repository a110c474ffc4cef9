// The party booking board's answers and the social notices: registration boxes, the list kept or
// refilled by the open list window, withdrawal, the invitation setting, the sharing rules' lines,
// friend requests answered or asked, removals, chat-room refusals and block results.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/partybookedjobs.h"
#include "context/partystate.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/seekpartyinfo.h"
#include "modes/game/chatroomrequeststate.h"
#include "modes/game/whisperblockstate.h"
#include "network/packetids.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editctrl.h"
#include "ui/windowids.h"
#include "windows/character/acceptwnds.h"
#include "windows/character/dialogparts.h"
#include "windows/mapchat/seekpartywnds.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;
using serverpackets::Put32;
using serverpackets::Put8;
using serverpackets::PutText;

class PartyBookingPacket : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    SeekPartyInfo& list = Booking();
    list.m_regionNames = {"North"};
    list.m_regionMaps[1] = {{"Harbour", 0}};
  }
  SeekPartyInfo& Booking() { return context->m_party.m_seekPartyInfo; }
  static void PutBooking(Bytes& p, int32_t id, const std::string& leader) {
    Put32(p, static_cast<uint32_t>(id));
    PutText(p, leader, 24);
    Put32(p, 0);
    Put16(p, 50);
    Put8(p, 0);
    Put8(p, 0);
    for (int i = 0; i < 6; ++i) Put16(p, static_cast<uint32_t>(i == 0 ? 4 : 0xFFFF));
  }
  static Bytes BookingList(uint8_t more, const std::vector<std::pair<int32_t, std::string>>& entries) {
    Bytes p = kestest::Fixed(kPacketPartyBookingList);
    Put16(p, 0);
    Put8(p, more);
    for (const auto& [id, leader] : entries) PutBooking(p, id, leader);
    return serverpackets::SetLength(p);
  }
  static Bytes Short(uint16_t id, uint32_t value, int bytes) {
    Bytes p = kestest::Fixed(id);
    if (bytes == 1) Put8(p, value);
    if (bytes == 2) Put16(p, value);
    if (bytes == 4) Put32(p, value);
    return p;
  }
  std::vector<int32_t> ListedIds() {
    std::vector<int32_t> ids;
    for (const auto& [id, row] : Booking().m_listedRows) {
      if (!row.isMoreRow) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(PartyBookingPacket, RegistrationOpensTheBoardOrSaysWhyNot) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1941, "twice"}, {1826, "failed"}});
  struct Case {
    int16_t result;
    bool formOpen;
    const char* box;
  };
  const Case cases[] = {{0, false, nullptr}, {0, true, nullptr}, {2, false, "twice"}, {5, false, "failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    if (c.formOpen) notices.openWindows = {kWindowIdSeekParty, kWindowIdSeekPartyMB};
    Booking().m_registeredAt = 0;
    Feed(Short(kPacketPartyBookingRegistered, static_cast<uint16_t>(c.result), 2));
    if (c.box) {
      ASSERT_EQ(notices.boxes.size(), 1u);
      EXPECT_EQ(notices.boxes[0].text, c.box);
      EXPECT_TRUE(notices.madeWindows.empty());
      EXPECT_EQ(Booking().m_registeredAt, 0u);
      continue;
    }
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_NE(Booking().m_registeredAt, 0u);
    EXPECT_EQ(notices.madeWindows, std::vector<int>{kWindowIdSeekParty});
    EXPECT_EQ(notices.closedWindows, c.formOpen ? std::vector<int>{kWindowIdSeekPartyMB} : std::vector<int>{});
  }
}

// The form's last request names the jobs the acknowledgement books; an earlier booking goes.
TEST_F(PartyBookingPacket, TheAcknowledgementBooksTheFormsJobs) {
  context->m_externalSettings.BaseLevel3rd = 99;
  BookedJobs().SetBookedJobs(std::array<int16_t, 6>{40, -1, -1, -1, -1, -1});
  std::vector<Bytes> sent;
  CharacterDialogs.packetSink = [&](const Bytes& packet) { sent.push_back(packet); };
  auto* form = OpenAs<UISeekPartyMBWnd>(kWindowIdSeekPartyMB);
  form->Create(360, 350);
  form->LevelEdit()->SetText("30");
  form->JobBox(2)->SetCheckQuiet(1);
  form->JobBox(4)->SetCheckQuiet(1);
  form->Register();
  EXPECT_EQ(sent.size(), 1u);
  kestest::WindowNoticeSpy notices;
  notices.openWindows = {kWindowIdSeekPartyMB};
  Feed(Short(kPacketPartyBookingRegistered, 0, 2));
  CharacterDialogs.Reset();
  const std::map<int32_t, uint8_t> booked = {{2, 1}, {4, 1}};
  EXPECT_EQ(BookedJobs().m_bookedJobs, booked);
  EXPECT_EQ(BookedJobs().m_bookedLevel, 30);
  EXPECT_EQ(notices.closedWindows, std::vector<int>{kWindowIdSeekPartyMB});
  BookedJobs().Reset();
}

// An acknowledgement the open form never asked for (nothing registered yet) books no job.
TEST_F(PartyBookingPacket, AnAcknowledgementBeforeAnyRegistrationBooksNothing) {
  BookedJobs().SetBookedJobs(std::array<int16_t, 6>{40, -1, -1, -1, -1, -1});
  auto* form = OpenAs<UISeekPartyMBWnd>(kWindowIdSeekPartyMB);
  form->Create(360, 350);
  kestest::WindowNoticeSpy notices;
  notices.openWindows = {kWindowIdSeekPartyMB};
  Feed(Short(kPacketPartyBookingRegistered, 0, 2));
  EXPECT_TRUE(BookedJobs().m_bookedJobs.empty());
  BookedJobs().Reset();
}

TEST_F(PartyBookingPacket, TheListFillsTheOpenListWindowAndAnEmptyPageKeepsIt) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1827, "none"}});
  kestest::WindowNoticeSpy notices;
  // Closed list window: the page is only noted as received.
  Feed(BookingList(0, {{7, "Ann"}}));
  EXPECT_EQ(Booking().m_listReceived, 1);
  EXPECT_TRUE(ListedIds().empty());
  notices.openWindows = {kWindowIdSeekPartyList};
  Bytes page = BookingList(0, {{7, "Ann"}, {9, "Bo"}});
  page.resize(page.size() + 47);  // no third whole record
  Feed(serverpackets::SetLength(page));
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(notices.redrawnWindows, std::vector<int>{kWindowIdSeekPartyList});
  Booking().m_moreAvailable = 1;
  Feed(BookingList(1, {}));
  ASSERT_EQ(notices.boxes.size(), 1u);
  EXPECT_EQ(notices.boxes[0].text, "none");
  EXPECT_EQ(Booking().m_moreAvailable, 0);
  EXPECT_EQ(ListedIds(), (std::vector<int32_t>{7, 9}));
}

TEST_F(PartyBookingPacket, SingleChangesReachTheList) {
  kestest::WindowNoticeSpy notices;
  notices.openWindows = {kWindowIdSeekPartyList};
  Feed(BookingList(0, {{11, "Cy"}}));
  // Without the list window's view the store keeps a new advertisement out of the list.
  Bytes added = kestest::Fixed(kPacketPartyBookingAdded);
  PutBooking(added, 12, "Di");
  Feed(added);
  EXPECT_EQ(ListedIds(), std::vector<int32_t>{11});
  Bytes jobs = kestest::Fixed(kPacketPartyBookingUpdated);
  Put32(jobs, 11);
  for (uint32_t job : {1u, 2u, 0xFFFFu, 0xFFFFu, 0xFFFFu, 0xFFFFu}) Put16(jobs, job);
  Feed(jobs);
  const std::array<int16_t, 6> wanted = {1, 2, -1, -1, -1, -1};
  ASSERT_EQ(ListedIds(), std::vector<int32_t>{11});
  EXPECT_EQ(Booking().m_listedRows.at(11).jobsText, SeekPartyInfo::JobsText(wanted));
  Feed(Short(kPacketPartyBookingRemoved, 11, 4));
  EXPECT_TRUE(ListedIds().empty());
  EXPECT_EQ(notices.redrawnWindows.size(), 4u);
}

TEST_F(PartyBookingPacket, WithdrawalClosesTheBoardByItsResult) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1828, "none"}, {1829, "gone"}});
  struct Case {
    uint16_t result;
    const char* box;
    bool closes;
  };
  const Case cases[] = {
      {0, nullptr, true}, {1, nullptr, true}, {2, "none", false}, {3, "gone", true}, {4, nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    Feed(Short(kPacketPartyBookingDeleted, c.result, 2));
    ASSERT_EQ(notices.boxes.size(), c.box ? 1u : 0u);
    if (c.box) {
      EXPECT_EQ(notices.boxes[0].text, c.box);
    }
    EXPECT_EQ(notices.closedWindows, c.closes ? std::vector<int>{kWindowIdSeekParty} : std::vector<int>{});
  }
}

TEST_F(PartyBookingPacket, TheInvitationSettingIsStoredAndTold) {
  UseTexts(std::vector<std::pair<int, const char*>>{{1325, "all refused"}, {1326, "all accepted"}});
  for (const auto& [flag, line] : {std::pair<uint8_t, const char*>{3, "all refused"}, {0, "all accepted"}}) {
    kestest::WindowNoticeSpy notices;
    Feed(Short(kPacketPartyInviteSetting, flag, 1));
    EXPECT_EQ(context->m_party.m_refuseAllInvitations, flag);
    EXPECT_EQ(notices.ChatLineTexts(), std::vector<std::string>{line});
    EXPECT_EQ(static_cast<uint32_t>(notices.managerMessages.back().a2), 0x64FFFFu);
  }
}

TEST_F(PartyBookingPacket, TheSharingRulesPrintOneLineEachKnownValue) {
  UseTexts(std::vector<std::pair<int, const char*>>{{291, "Party"},
                                                    {292, "Exp"},
                                                    {293, "PickUp"},
                                                    {738, "Share"},
                                                    {287, "own"},
                                                    {288, "shared"},
                                                    {290, "in turn"},
                                                    {1535, "cannot be changed"}});
  struct Case {
    uint32_t exp;
    uint8_t pickUp;
    uint8_t sharing;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, 0, 0, {"Party - Exp : own", "Party - PickUp : own", "Party - Share : own"}},
      {1, 1, 1, {"Party - Exp : shared", "Party - PickUp : in turn", "Party - Share : shared"}},
      {2, 2, 2, {"Party - Exp : own(cannot be changed)"}},
      {3, 0, 9, {"Party - PickUp : own"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    kestest::WindowNoticeSpy notices;
    Bytes p = kestest::Fixed(kPacketPartySharing);
    Put32(p, c.exp);
    Put8(p, c.pickUp);
    Put8(p, c.sharing);
    Feed(p);
    EXPECT_EQ(notices.ChatLineTexts(), c.lines);
    EXPECT_EQ(context->m_party.m_partyOption1, static_cast<int32_t>(c.exp));
    EXPECT_EQ(context->m_party.m_partyOption3, c.sharing);
    for (const auto& m : notices.managerMessages) {
      if (m.message != kMgrMsgChatLine) continue;
      EXPECT_EQ(m.a2, 0xFFFF);
      EXPECT_EQ(m.a3, 11);
    }
  }
}

// A friend-request window that keeps what it is asked.
class FriendAskWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    if (message == UIJoinFriendAcceptWnd::kMsgRequest) asked.push_back({a1, a2, reinterpret_cast<const char*>(a3)});
    return 0;
  }
  struct Ask {
    intptr_t account;
    intptr_t character;
    std::string name;
  };
  std::vector<Ask> asked;
};

TEST_F(PartyBookingPacket, AFriendRequestIsAskedOrRefusedByTheSwitch) {
  auto* ask = OpenAs<FriendAskWindow>(UIJoinFriendAcceptWnd::kWindowId);
  Bytes p = kestest::Fixed(kPacketFriendRequest);
  Put32(p, 3001);
  Put32(p, 4001);
  PutText(p, std::string(24, 'N'), 24);  // no terminator in the field
  Feed(p);
  ASSERT_EQ(ask->asked.size(), 1u);
  EXPECT_EQ(ask->asked[0].account, 3001);
  EXPECT_EQ(ask->asked[0].character, 4001);
  EXPECT_EQ(ask->asked[0].name, std::string(24, 'N'));
  EXPECT_TRUE(MessagesTo(-1).empty());
  context->m_chatSwitches.m_isTradeRefused = 1;
  Feed(p);
  EXPECT_EQ(ask->asked.size(), 1u);
  ASSERT_EQ(MessagesTo(-1), std::vector<int>{kReqFriendAnswer});
  EXPECT_EQ(trace.back().a1, 3001);
  EXPECT_EQ(trace.back().a2, 4001);
  EXPECT_EQ(trace.back().a3, 0);
}

TEST_F(PartyBookingPacket, ARemovedFriendLeavesTheList) {
  CPartyMemberRecord friendRecord;
  friendRecord.m_charId = 4001;
  ContextSocial()->SetFriendEntry(friendRecord);
  Bytes p = kestest::Fixed(kPacketFriendRemoved);
  Put32(p, 1);
  Put32(p, 4002);
  Feed(p);
  EXPECT_EQ(ContextSocial()->GetFriendCount(), 1);
  p = kestest::Fixed(kPacketFriendRemoved);
  Put32(p, 1);
  Put32(p, 4001);
  Feed(p);
  EXPECT_EQ(ContextSocial()->GetFriendCount(), 0);
}

TEST_F(PartyBookingPacket, AChatRoomRefusalEndsTheRequestAndSaysWhy) {
  const std::vector<std::pair<int, const char*>> texts = {
      {67, "full"}, {7, "password"}, {68, "expelled"}, {55, "money"}, {432, "low"}, {433, "high"}, {434, "job"}};
  UseTexts(texts);
  const std::pair<uint8_t, const char*> cases[] = {{0, "full"},  {1, "password"}, {2, "expelled"},
                                                   {3, nullptr}, {4, "money"},    {5, "low"},
                                                   {6, "high"},  {7, "job"},      {8, nullptr}};
  for (const auto& [reason, line] : cases) {
    SCOPED_TRACE(int{reason});
    kestest::WindowNoticeSpy notices;
    GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending = 1;
    Feed(Short(kPacketChatRoomRefused, reason, 1));
    EXPECT_EQ(GameModeChatRoomRequest(*mode).m_isChatRoomRequestPending, 0);
    EXPECT_EQ(notices.ChatLineTexts(), line ? std::vector<std::string>{line} : std::vector<std::string>{});
  }
}

TEST_F(PartyBookingPacket, BlockResultsNameTheirTarget) {
  const std::vector<std::pair<int, const char*>> texts = {
      {194, " blocked"}, {195, " block failed"}, {196, " unblocked"}, {197, " unblock failed"},
      {198, " unknown"}, {3389, " c0"},          {3390, " c1"},       {3391, " c2"},
      {3392, " u0"},     {3393, " u1"},          {3394, " u2"}};
  UseTexts(texts);
  GameModeWhisperBlock(*mode).m_whisperBlockName = "Asked";
  struct Case {
    uint16_t id;
    uint8_t kind;
    uint8_t result;
    const char* line;
  };
  const Case cases[] = {
      {kPacketWhisperBlockResult, 0, 0, nullptr},
      {kPacketWhisperBlockResult, 0, 1, "Asked blocked"},
      {kPacketWhisperBlockResult, 0, 2, "Asked block failed"},
      {kPacketWhisperBlockResult, 1, 0, "Asked unblocked"},
      {kPacketWhisperBlockResult, 1, 2, "Asked unknown"},
      {kPacketWhisperBlockResult, 2, 1, nullptr},
      {kPacketChatBlockResult, 0, 0, "Target c0"},
      {kPacketChatBlockResult, 0, 2, "Target c2"},
      {kPacketChatBlockResult, 1, 1, "Target u1"},
      {kPacketChatBlockResult, 1, 3, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << int{c.kind} << " " << int{c.result});
    kestest::WindowNoticeSpy notices;
    GameModeWhisperBlock(*mode).m_isWhisperBlockPending = 1;
    Bytes p = kestest::Fixed(c.id);
    if (c.id == kPacketChatBlockResult) PutText(p, "Target", 24);
    Put8(p, c.kind);
    Put8(p, c.result);
    Feed(p);
    EXPECT_EQ(GameModeWhisperBlock(*mode).m_isWhisperBlockPending, 0);
    EXPECT_EQ(notices.ChatLineTexts(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    ASSERT_FALSE(notices.managerMessages.empty());
    EXPECT_EQ(notices.managerMessages[0].message, kMgrMsgShowChatWindow);
  }
}

}  // namespace
