// The chat-room making window (27) and the room-settings window (30): the checks of OK in their
// order, the record handed to the game mode, the drop-down list of sizes, and the settings window
// filled from a room's record.
#include "windows/character/chatroommakewnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/contexthooks.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "dialog_fixture.h"
#include "platform/codepage.h"
#include "ui/controls/editctrl.h"
#include "ui/controls/radiobtn.h"
#include "ui/controls/uistatictext.h"
#include "windows/character/chatroomchangewnd.h"
#include "windows/dialog/comboboxwnd.h"

namespace {

class ChatRoomMake : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    LoadMsgStringTable();
    observed = [this](int message, intptr_t a1, intptr_t) {
      if (a1 && (message == kReqMakeChatRoom || message == kReqChangeChatRoom))
        requests.emplace_back(message, *reinterpret_cast<const ChatRoomValues*>(a1));
    };
  }
  void Fill(UIChatRoomMakeWnd& w, const std::string& title, int radio, const std::string& password) {
    w.m_titleEdit->SetText(title.c_str());
    w.m_passwordEdit->SetText(password.c_str());
    w.HandleMessage(w.m_radios[radio], kWndMsgCommand, UIChatRoomMakeWnd::kCmdRadio, 0, 0, 0);
  }
  std::vector<std::pair<int, ChatRoomValues>> requests;
};

struct CheckCase {
  const char* name;
  int serviceType;
  std::string title;
  int radio;
  std::string password;
  int message;  // the box's text, 0: sent
};

class ChatRoomMakeChecks : public ChatRoomMake, public testing::WithParamInterface<CheckCase> {};

TEST_P(ChatRoomMakeChecks, OkShowsTheFirstFailedCheckOrSendsTheRoom) {
  const CheckCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  auto* w = Open<UIChatRoomMakeWnd>(UIChatRoomMakeWnd::kWindowId);
  ASSERT_NE(w, nullptr);
  Fill(*w, c.title, c.radio, c.password);
  const auto messages = InMode([&] { Command(w, kBtnOk); });
  if (c.message != 0) {
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], GetMsgString(c.message));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Manager().FindWindowById(UIChatRoomMakeWnd::kWindowId), w);
    return;
  }
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, kReqMakeChatRoom);
  const ChatRoomValues& room = requests[0].second;
  EXPECT_EQ(room.title, c.title);
  EXPECT_EQ(room.password, c.password);  // a public room sends whatever the field holds
  EXPECT_EQ(room.publicFlag, c.radio == 0 ? 1 : 0);
  EXPECT_EQ(room.memberCount, 0);
  EXPECT_EQ(room.memberLimit, 20);
  EXPECT_EQ(room.roomId, -1);
  EXPECT_EQ(Manager().FindWindowById(UIChatRoomMakeWnd::kWindowId), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Input, ChatRoomMakeChecks,
                         testing::Values(CheckCase{"EmptyTitle", kServiceKorea, "", 1, "", 13},
                                         CheckCase{"AsciiOnlyService", kServiceAmerica, plat::Utf8ToCp949("방"), 0, "",
                                                   190},
                                         CheckCase{"AsciiTitleThere", kServiceAmerica, "room", 0, "", 0},
                                         CheckCase{"PrivateWithoutPassword", kServiceKorea, "room", 1, "", 15},
                                         CheckCase{"PrivateShortPassword", kServiceKorea, "room", 1, "abc", 16},
                                         CheckCase{"PrivateWithPassword", kServiceKorea, "room", 1, "abcd", 0},
                                         CheckCase{"PublicKeepsThePassword", kServiceKorea, "room", 0, "ab", 0}),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(ChatRoomMake, CancelAndCloseCloseWithoutSending) {
  for (const int command : {kBtnCancel, kBtnClose}) {
    auto* w = Open<UIChatRoomMakeWnd>(UIChatRoomMakeWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    Fill(*w, "room", 0, "");
    InMode([&] { Command(w, command); });
    EXPECT_EQ(Manager().FindWindowById(UIChatRoomMakeWnd::kWindowId), nullptr);
    Frame();
  }
  EXPECT_TRUE(requests.empty());
}

TEST_F(ChatRoomMake, TheSizeListShowsTheSizesAndItsPickSetsTheLimit) {
  auto* w = Open<UIChatRoomMakeWnd>(UIChatRoomMakeWnd::kWindowId);
  ASSERT_NE(w, nullptr);
  const std::string people = GetMsgString(UIChatRoomMakeWnd::kMsgPeople);
  EXPECT_EQ(w->m_limitText->m_fullText, "20 " + people);
  Command(w, UIChatRoomMakeWnd::kCmdSizeArrow);
  auto* list = dynamic_cast<UIComboBoxWnd*>(Manager().FindWindowById(kWindowIdComboBox));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetWidth(), 74);
  EXPECT_EQ(list->GetHeight(), 48);  // six rows of 16, at most 48
  int x = 0, y = 0;
  w->GetGlobalPos(x, y);
  EXPECT_EQ(list->GetX(), x + 45);
  EXPECT_EQ(list->GetY(), y + 64);
  // The list reports the pick to the window.
  list->HandleMessage(nullptr, kWndMsgEntryPicked, 2, 0, 0, 0);
  EXPECT_EQ(w->m_limit, 5);
  EXPECT_EQ(w->m_limitText->m_fullText, "5 " + people);
  list->HandleMessage(nullptr, kWndMsgEntryPicked, 6, 0, 0, 0);  // past the list
  EXPECT_EQ(w->m_limit, 5);
}

TEST_F(ChatRoomMake, TheSettingsWindowTakesTheRoomAndAsksForAChange) {
  auto* w = Open<UIChatRoomChangeWnd>(UIChatRoomChangeWnd::kWindowId);
  ASSERT_NE(w, nullptr);
  ChatRoomValues room;
  room.title = "our room";
  room.password = "secret";
  room.publicFlag = 0;
  room.memberCount = 4;
  room.memberLimit = 10;
  room.roomId = 77;
  w->HandleMessage(nullptr, UIChatRoomChangeWnd::kMsgRoomValues, reinterpret_cast<intptr_t>(&room), 0, 0, 0);
  EXPECT_STREQ(w->m_titleEdit->GetText(), "our room");
  EXPECT_STREQ(w->m_passwordEdit->GetText(), "secret");
  EXPECT_EQ(w->m_selectedRadio, 1);
  EXPECT_EQ(w->m_radios[1]->IsChecked(), 1);
  EXPECT_EQ(w->m_radios[0]->IsChecked(), 0);
  EXPECT_EQ(w->m_limit, 10);
  EXPECT_EQ(w->m_limitText->m_fullText, "10 " + std::string(GetMsgString(UIChatRoomMakeWnd::kMsgPeople)))
      << "the room's own size";
  InMode([&] { Command(w, kBtnOk); });
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, kReqChangeChatRoom);
  EXPECT_EQ(requests[0].second.title, "our room");
  EXPECT_EQ(requests[0].second.publicFlag, 0);
  EXPECT_EQ(requests[0].second.memberLimit, 10);
  EXPECT_EQ(Manager().FindWindowById(UIChatRoomChangeWnd::kWindowId), nullptr);
}

TEST_F(ChatRoomMake, AMapWithoutChatRoomsRefusesTheMakeWindow) {
  SetMsgStringForTest(UIChatRoomMakeWnd::kMsgNoChatRoomMap, "no chat rooms here");
  static const int32_t kNoRooms = 1;
  GetContextHooks().mapProperty = [](int32_t, int32_t index) -> const int32_t* {
    return index == 29 ? &kNoRooms : nullptr;
  };
  EXPECT_EQ(Manager().CreateWindowById(UIChatRoomMakeWnd::kWindowId), nullptr);
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), "no chat rooms here");
  ResetContextHooks();
  SetMsgStringForTest(UIChatRoomMakeWnd::kMsgNoChatRoomMap, nullptr);
  EXPECT_NE(Manager().CreateWindowById(UIChatRoomMakeWnd::kWindowId), nullptr);
}

}  // namespace
