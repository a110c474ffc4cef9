// The chat-room window: its caption, the grip's sizes, the speakers of the room's lines and their
// pieces, what the input line sends (or refuses), the member menu by role and selection, and the
// state block a replay keeps of it, written and read back.
#include "windows/character/uichatroomwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "platform/codepage.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

std::string Cp949(const char* utf8) { return plat::Utf8ToCp949(utf8); }

class ChatRoom : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();  // the Korean service's own texts
    InstanceCClientContext()->SetCharacterName("Me");
    room = dynamic_cast<UIChatRoomWnd*>(Manager().CreateWindowById(kWindowIdChatRoom));
    ASSERT_NE(room, nullptr);
  }
  void SetRoom(const std::string& title, int32_t publicFlag, int32_t count, int32_t limit) {
    ChatRoomValues values;
    values.title = title;
    values.password = "pw";
    values.publicFlag = publicFlag;
    values.memberCount = count;
    values.memberLimit = limit;
    values.roomId = 77;
    Send(UIChatRoomWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&values));
  }
  void AddMember(const char* name, int32_t role) {
    Send(UIChatRoomWnd::kMsgAddMember, reinterpret_cast<intptr_t>(name), role);
  }
  void Select(const std::string& name) {
    const auto& rows = room->m_memberList->GetRows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == name) room->m_memberList->SetCurSel(static_cast<int>(i));
    }
  }
  int64_t Send(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
    return room->HandleMessage(nullptr, message, a1, a2, a3, 0);
  }
  // The window manager's record of the room, which outlives the window.
  UIRectInfo& Record() { return Manager().GetRectInfo("CHATROOMWNDINFO"); }
  std::vector<int> MenuMessages() {
    Send(kWndMsgContextMenu);
    std::vector<int> ids;
    for (const PopupMenuEntry& entry : room->m_menuEntries) {
      for (int id : {126, 127, 128, 129, 312, 358}) {
        if (entry.m_text == GetMsgString(id)) ids.push_back(id);
      }
    }
    return ids;
  }

  UIChatRoomWnd* room = nullptr;
};

TEST_F(ChatRoom, TheCaptionShowsKindTitleUpToItsCarriageReturnAndOccupancy) {
  SetRoom("abc\rdef", 1, 3, 20);
  EXPECT_EQ(room->CaptionText(), Cp949("공개 : abc (3/20)"));
  EXPECT_EQ(room->m_room.title, "abc");
  SetRoom("quiet", 0, 1, 2);
  EXPECT_EQ(room->CaptionText(), Cp949("비공개 : quiet (1/2)"));
}

TEST_F(ChatRoom, TheGripSizesInStepsOf32WithinTheLimits) {
  struct Case {
    int askedWidth, askedHeight, width, height;
  } cases[] = {{300, 200, 280, 184}, {1000, 50, 504, 120}, {100, 1000, 280, 376}, {345, 160, 344, 152}};
  for (const Case& c : cases) {
    Send(kWndMsgResize, UIChatRoomWnd::kResizeEdges, c.askedWidth, c.askedHeight);
    EXPECT_EQ(room->GetWidth(), c.width) << c.askedWidth;
    EXPECT_EQ(room->GetHeight(), c.height) << c.askedHeight;
    // The member list keeps a fifth of the width beside the history.
    EXPECT_EQ(room->m_memberList->GetWidth(), c.width / 5);
    EXPECT_EQ(room->m_history->GetWidth(), c.width - c.width / 5 - 3);
    EXPECT_EQ(room->m_edit->GetY(), c.height - 18);
  }
  // Another edge does nothing.
  Send(kWndMsgResize, 3, 512, 384);
  EXPECT_EQ(room->GetWidth(), 344);
}

TEST_F(ChatRoom, AnInvalidSavedRectangleFallsBackAndAValidOneIsApplied) {
  UIRectInfo& record = Record();
  record.x = 40;
  record.y = 50;
  record.width = 340;
  record.height = 200;
  Send(kWndMsgChatRoomRecord, reinterpret_cast<intptr_t>(&record));
  EXPECT_EQ(room->GetWidth(), 312);
  EXPECT_EQ(room->GetHeight(), 184);
  room->SaveLayout();
  EXPECT_EQ(record.width, 312);
  UIRectInfo& offScreen = Record();
  offScreen.x = -5;
  offScreen.width = 100;
  Send(kWndMsgChatRoomRecord, reinterpret_cast<intptr_t>(&offScreen));
  EXPECT_EQ(room->GetWidth(), 280);
  EXPECT_EQ(room->GetHeight(), 120);
  EXPECT_GE(offScreen.x, 0);
}

struct SpeakerCase {
  std::string text;
  bool rightToLeft;
  std::string name;
};

TEST(ChatRoomSpeaker, NamesTheSpeakerWithinTheNameBuffer) {
  const std::string enter = Cp949(")님이 입장 하였습니다.");
  const std::string leave = Cp949(")님이 퇴장 하였습니다.");
  const std::string longName(25, 'n');
  const SpeakerCase cases[] = {
      {"(Tom" + enter, false, "Tom"},
      {"(Ann" + leave, false, "Ann"},
      {"Tom : hi", false, "Tom"},
      {"(Me" + enter, false, ""},                            // the player's own
      {"Me : hello", false, ""},                             // the player's own
      {"(" + longName + enter, false, ""},                   // longer than the buffer
      {std::string(24, 'x') + " : late marker", false, ""},  // " :" too far in
      {" : nobody", false, ""},
      {"plain words", false, ""},
      {"Tom : hi", true, " : hi"},
      {"(Tom" + enter, true, enter.substr(1)},
  };
  for (const SpeakerCase& c : cases) {
    EXPECT_EQ(ChatRoomSpeakerName(c.text, "Me", c.rightToLeft), c.name) << c.text;
  }
}

TEST(ChatRoomSpeaker, TheOutgoingLineIsCutAt255BytesOnACharacterBoundary) {
  plat::SetProcessCodePage(949);
  const std::string hangul = Cp949("가");
  EXPECT_EQ(ChatRoomOutgoingLine(std::string(254, 'a') + hangul + "tail"), std::string(254, 'a'));
  EXPECT_EQ(ChatRoomOutgoingLine(std::string(300, 'b')).size(), 255u);
  EXPECT_EQ(ChatRoomOutgoingLine("short"), "short");
}

TEST_F(ChatRoom, RoomLinesArePiecesOfTheWidthNamedByTheirSpeaker) {
  const std::string line = "Tom : " + std::string(94, 'w');
  Send(kWndMsgAddChatLine, reinterpret_cast<intptr_t>(line.c_str()), 0x123456);
  const auto& rows = room->m_history->GetRows();
  ASSERT_GE(rows.size(), 3u);
  std::string joined;
  for (const std::string& row : rows) {
    EXPECT_LE(row.size(), 35u);
    joined += row;
  }
  EXPECT_EQ(joined, line);
  // The first row carries the name and the colour of the line.
  EXPECT_EQ(room->m_history->m_rowExtras[0], "Tom");
  EXPECT_EQ(room->m_history->m_rowColors[0], 0x123456u);
}

TEST_F(ChatRoom, MembersAreColouredByRoleAndListedInNameOrderOnChange) {
  AddMember("Zed", 1);
  AddMember("Boss", 0);
  const auto& rows = room->m_memberList->GetRows();
  ASSERT_EQ(rows, (std::vector<std::string>{"Zed", "Boss"}));
  EXPECT_EQ(room->m_memberList->m_rowColors, (std::vector<uint32_t>{0, 0x808000}));
  Send(UIChatRoomWnd::kMsgChangeRole, reinterpret_cast<intptr_t>("Zed"), 0);
  Send(UIChatRoomWnd::kMsgChangeRole, reinterpret_cast<intptr_t>("Boss"), 1);
  EXPECT_EQ(rows, (std::vector<std::string>{"Boss", "Zed"}));
  EXPECT_EQ(room->m_memberList->m_rowColors, (std::vector<uint32_t>{0, 0x808000}));
  Send(UIChatRoomWnd::kMsgRemoveMember, reinterpret_cast<intptr_t>("Boss"));
  EXPECT_EQ(rows, std::vector<std::string>{"Zed"});
  Send(UIChatRoomWnd::kMsgClearMembers);
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(room->m_members.empty());
}

// Sending: what the mode receives for a typed line, and the pending chat-input text.
struct SendCase {
  const char* name;
  std::string typed;
  const char* selected;  // a member row selected, or null
  int serviceType;
  std::vector<std::pair<int, intptr_t>> messages;  // mode messages: number and a1 (names as 1)
  std::string pending;
  int redMessage;  // the red line, or 0
  bool inputKept;
};

class ChatRoomSending : public ChatRoom, public testing::WithParamInterface<SendCase> {};

TEST_P(ChatRoomSending, SendsWhispersRefusesOrTalks) {
  const SendCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  InstanceCClientContext()->BuildChatCommandTable();
  AddMember("Me", 0);
  AddMember("Tom", 1);
  if (c.selected) Select(c.selected);
  room->m_edit->SetText(c.typed.c_str());
  Manager().SetChatInputText("");
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Send(kWndMsgCommand, kBtnOk); }, nullptr);
  for (auto& [message, a1] : messages) {
    if (message == kReqWhisper) a1 = 1;
  }
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(Manager().GetChatInputText(), c.pending);
  if (c.redMessage) {
    ASSERT_FALSE(Manager().ChatLines().empty());
    EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(c.redMessage));
    EXPECT_EQ(Manager().ChatLineColors().back(), 255u);
  }
  EXPECT_EQ(std::string(room->m_edit->GetText()), c.inputKept ? c.typed : "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChatRoomSending,
    testing::Values(SendCase{"Talk", "hello", nullptr, 0, {{42, 50}}, "hello", 0, false},
                    SendCase{"Whisper", "psst", "Tom", 0, {{11, 1}}, "psst", 0, false},
                    SendCase{"OwnRowTalks", "hi all", "Me", 0, {{42, 50}}, "hi all", 0, false},
                    SendCase{"SaveChatEvenWithAMember", "/savechat", "Tom", 0, {{42, 52}}, "", 0, false},
                    SendCase{"ItemLinkRefused", "look <ITEML>x</ITEML>", nullptr, 0, {}, "", 3042, false},
                    SendCase{"AsciiOnlyService", Cp949("안녕"), nullptr, 1, {}, "", 190, true},
                    SendCase{"AsciiOnlyServiceAscii", "hi", nullptr, 1, {{42, 50}}, "hi", 0, false},
                    SendCase{"Nothing", "", nullptr, 0, {}, "", 0, true}),
    [](const testing::TestParamInfo<SendCase>& info) { return info.param.name; });

// The member menu: the entries by the player's role and the row selected.
struct UichatroomwndMenuCase {
  const char* name;
  int32_t myRole;
  const char* selected;
  int serverType;
  bool blocked;
  std::vector<int> entries;
};

class ChatRoomMenu : public ChatRoom, public testing::WithParamInterface<UichatroomwndMenuCase> {};

TEST_P(ChatRoomMenu, OffersTheEntriesOfTheRole) {
  const UichatroomwndMenuCase& c = GetParam();
  ClientInfo.ServerType = c.serverType;
  ASSERT_TRUE(CWhisperBlockMgr::CreateInstance());
  if (c.blocked) InstanceCWhisperBlockMgr()->Add("Tom");
  AddMember("Me", c.myRole);
  AddMember("Tom", c.myRole == 0 ? 1 : 0);
  if (c.selected) Select(c.selected);
  EXPECT_EQ(MenuMessages(), c.entries);
  CWhisperBlockMgr::DestroyInstance();
}

INSTANTIATE_TEST_SUITE_P(
    Roles, ChatRoomMenu,
    testing::Values(UichatroomwndMenuCase{"OwnerOnOwnRow", 0, "Me", 0, false, {129, 126}},
                    UichatroomwndMenuCase{"OwnerOnMember", 0, "Tom", 0, false, {127, 128, 129, 358, 126}},
                    UichatroomwndMenuCase{"OwnerOnNothing", 0, nullptr, 0, false, {126, 312}},
                    UichatroomwndMenuCase{"MemberOnNothing", 1, nullptr, 0, false, {312}},
                    UichatroomwndMenuCase{"MemberOnOwner", 1, "Tom", 0, false, {129, 358}},
                    UichatroomwndMenuCase{"MemberOnBlocked", 1, "Tom", 0, true, {129}},
                    UichatroomwndMenuCase{"OwnerWithoutFriends", 0, "Tom", 3, false, {127, 128, 129, 126}},
                    UichatroomwndMenuCase{"NotAMember", -1, nullptr, 0, false, {}}),
    [](const testing::TestParamInfo<UichatroomwndMenuCase>& info) { return info.param.name; });

TEST_F(ChatRoom, KickAndOwnershipGoToTheGameModeWithTheSelectedName) {
  AddMember("Me", 0);
  AddMember("Tom", 1);
  Select("Tom");
  ASSERT_EQ(MenuMessages(), (std::vector<int>{127, 128, 129, 358, 126}));
  std::vector<std::pair<int, intptr_t>> messages = kestest::RunInMode(
      kModeGame,
      [&] {
        Send(kWndMsgMenuChosen, 0);
        Send(kWndMsgMenuChosen, 1);
        Send(kWndMsgMenuChosen, 99);  // past the entries
      },
      nullptr);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].first, kReqChatRoomKick);
  EXPECT_EQ(messages[1].first, kReqChatRoomRole);
  // Outside the game mode nothing is asked.
  EXPECT_TRUE(kestest::RunInMode(
                  kModeLogin, [&] { Send(kWndMsgMenuChosen, 0); }, nullptr)
                  .empty());
}

// The room-settings window opens with the game mode's record of the room, not the window's own.
class SettingsWindow : public UIWindow {
 public:
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    if (message == UIChatRoomWnd::kMsgRoomValues && a1) received.push_back(*reinterpret_cast<ChatRoomValues*>(a1));
    return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  static inline std::vector<ChatRoomValues> received;
};

TEST_F(ChatRoom, TheSettingsEntryOpensTheSettingsWithTheGameModesRecord) {
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdChatRoomChange, [] { return new SettingsWindow(); });
  SettingsWindow::received.clear();
  SetRoom("shown", 1, 2, 10);
  GameChatRoom.m_chatRoom.title = "kept";
  GameChatRoom.m_chatRoom.memberLimit = 15;
  AddMember("Me", 0);
  ASSERT_EQ(MenuMessages(), (std::vector<int>{126, 312}));
  // The pop-up menu reports the click on its first entry to the room, its owner, and closes.
  UIWindow* menu = Manager().FindWindowById(kWindowIdMenu);
  ASSERT_NE(menu, nullptr);
  menu->OnLButtonUp(4, 3);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMenu), nullptr);
  ASSERT_EQ(SettingsWindow::received.size(), 1u);
  EXPECT_EQ(SettingsWindow::received[0].title, "kept");
  EXPECT_EQ(SettingsWindow::received[0].memberLimit, 15);
  SettingsWindow::received.clear();
}

// The state block.

std::vector<uint16_t> TagsOf(const std::vector<uint8_t>& block) {
  std::vector<uint16_t> tags;
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  while (NextTaggedRecord(block, offset, tag, payload)) tags.push_back(tag);
  return tags;
}

TEST_F(ChatRoom, AnEmptyRoomsBlockHoldsTheRoomValuesOnly) {
  const std::vector<uint8_t> block = JoinStateRecords(room->GetStateRecords());
  EXPECT_EQ(TagsOf(block), (std::vector<uint16_t>{20500, 20502, 20503, 20504, 20505, 20506, 20507, 20508, 20501}));
}

TEST_F(ChatRoom, ItsBlockRestoresTheRoomIntoAFreshWindow) {
  UIRectInfo& record = Record();
  record.x = 30;
  record.y = 40;
  record.width = 344;
  record.height = 152;
  Send(kWndMsgChatRoomRecord, reinterpret_cast<intptr_t>(&record));
  SetRoom("abc\rdef", 1, 3, 20);
  AddMember("Boss", 0);
  AddMember("Amy", 1);
  AddMember("Zed", 2);
  const std::vector<uint8_t> block = JoinStateRecords(room->GetStateRecords());
  EXPECT_EQ(TagsOf(block), (std::vector<uint16_t>{20500, 20502, 20503, 20504, 20505, 20506, 20507, 20508, 20510, 20511,
                                                  20511, 20501}));

  auto* made = new UIChatRoomWnd();
  made->Create(280, 120);
  Manager().AddWindow(made);
  UIChatRoomWnd& fresh = *made;
  UIRectInfo& freshRecord = Manager().GetRectInfo("FRESHCHATROOM");
  fresh.m_savedRect = &freshRecord;
  fresh.HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                      static_cast<intptr_t>(block.size()), 0, 0);
  EXPECT_EQ(fresh.CaptionText(), Cp949("공개 : abc (3/20)"));
  EXPECT_EQ(fresh.m_room.password, "pw");
  EXPECT_EQ(fresh.m_room.roomId, 77);
  EXPECT_EQ(fresh.m_members, (std::map<std::string, int32_t>{{"Amy", 1}, {"Boss", 0}, {"Zed", 1}}));
  EXPECT_EQ(std::vector<int32_t>({freshRecord.x, freshRecord.y, freshRecord.width, freshRecord.height}),
            std::vector<int32_t>({30, 40, 344, 152}));
  // The game mode's record holds the room as well.
  const ChatRoomValues& game = GameChatRoom.m_chatRoom;
  EXPECT_EQ(game.title, "abc");  // as the block holds it
  EXPECT_EQ(game.password, "pw");
  EXPECT_EQ(std::vector<int32_t>({game.publicFlag, game.memberCount, game.memberLimit, game.roomId}),
            std::vector<int32_t>({1, 3, 20, 77}));
  // The chat window comes up and hears that the room was made.
  auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  const auto& rows = chat->CurrentHistory()->GetRows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), Cp949("방이 잘 만들어 졌습니다.")), rows.end());
}

TEST_F(ChatRoom, AReplayStreamReopensTheRoomAsItWas) {
  SetRoom("abc", 1, 2, 10);
  AddMember("Boss", 0);
  AddMember("Amy", 1);
  const std::vector<uint8_t> stream = Manager().CollectWindowStates();
  Manager().CloseWindowById(kWindowIdChatRoom);
  Frame();
  ASSERT_EQ(Manager().FindWindowById(kWindowIdChatRoom), nullptr);
  EXPECT_EQ(Manager().RestoreWindowStates(stream.data(), stream.size()), static_cast<int64_t>(stream.size()));
  auto* again = dynamic_cast<UIChatRoomWnd*>(Manager().FindWindowById(kWindowIdChatRoom));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CaptionText(), Cp949("공개 : abc (2/10)"));
  EXPECT_EQ(again->m_members, (std::map<std::string, int32_t>{{"Amy", 1}, {"Boss", 0}}));
  EXPECT_EQ(again->m_memberList->GetRows(), (std::vector<std::string>{"Boss", "Amy"}));
}

// Damaged blocks from a replay file: what is read, and that nothing runs past the bytes.
struct RestoreCase {
  const char* name;
  std::vector<uint8_t> block;
  std::string title;
  int32_t limit;
};

std::vector<uint8_t> Record(uint16_t tag, const std::string& payload) {
  std::vector<uint8_t> out;
  MakeTaggedRecord(out, tag, payload.data(), static_cast<uint32_t>(payload.size()));
  return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

std::string Int32Bytes(int32_t value, size_t extra = 0) {
  std::string bytes(4 + extra, '\x7F');
  StoreLE32(reinterpret_cast<uint8_t*>(bytes.data()), static_cast<uint32_t>(value));
  return bytes;
}

class ChatRoomRestore : public ChatRoom, public testing::WithParamInterface<RestoreCase> {};

TEST_P(ChatRoomRestore, ReadsWholeRecordsAndCutsPayloadsToTheirFields) {
  const RestoreCase& c = GetParam();
  room->m_room.title = "old";
  room->m_room.memberLimit = 5;
  std::vector<uint8_t> bytes = c.block;
  // The block is handed over in a buffer of exactly its length.
  Send(kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()), static_cast<intptr_t>(bytes.size()));
  EXPECT_EQ(room->m_room.title, c.title);
  EXPECT_EQ(room->m_room.memberLimit, c.limit);
}

std::vector<uint8_t> Truncated(std::vector<uint8_t> block, size_t less) {
  block.resize(block.size() - less);
  return block;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ChatRoomRestore,
    testing::Values(
        RestoreCase{"FirstTagNotTheBase", Join({Record(20502, ""), Record(20503, "x"), Record(20501, "")}), "old", 5},
        RestoreCase{"TitleCutTo259", Join({Record(20500, ""), Record(20503, std::string(300, 't'))}),
                    std::string(259, 't'), 5},
        RestoreCase{"TitleEndsAtZero", Join({Record(20500, ""), Record(20503, std::string("ab\0cd", 5))}), "ab", 5},
        RestoreCase{"LongerValueCut", Join({Record(20500, ""), Record(20507, Int32Bytes(9, 4))}), "old", 9},
        RestoreCase{"ShortValueKeepsTheRest", Join({Record(20500, ""), Record(20507, std::string("\x03", 1))}), "old",
                    3},
        RestoreCase{"RecordPastTheEndIsNotRead",
                    Truncated(Join({Record(20500, ""), Record(20503, "new"), Record(20507, Int32Bytes(8))}), 1), "new",
                    5},
        RestoreCase{"HalfAHeader", Truncated(Join({Record(20500, ""), Record(20503, "new")}), 6), "old", 5},
        RestoreCase{"StopsAtTheEnd", Join({Record(20500, ""), Record(20501, ""), Record(20503, "late")}), "old", 5},
        RestoreCase{"UnknownTagSkipped", Join({Record(20500, ""), Record(20509, "zz"), Record(20503, "t")}), "t", 5}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

}  // namespace
