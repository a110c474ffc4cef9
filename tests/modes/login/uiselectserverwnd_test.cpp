// The server chooser: the row remembered under the value the mode names (else the service type's),
// OK with and without a selection, cancel, the quit button's place and question, and row balloons.
#include "modes/login/uiselectserverwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "platform/registry.h"
#include "support/login_window_fixture.h"
#include "ui/controls/listbox.h"
#include "ui/controls/uibutton.h"

namespace {

using kestest::RecordingLoginMode;

class ServerChooser : public kestest::LoginWindowTest {
 protected:
  UISelectServerWnd* OpenChooser(int rows) {
    auto* w = Open<UISelectServerWnd>(kWindowIdSelectServer);
    if (!w) return nullptr;
    w->HandleMessage(nullptr, kWndMsgResultMessage, kLoginMsgServer, reinterpret_cast<intptr_t>("NUMSERVER"), 0, 0);
    for (int i = 0; i < rows; ++i) w->AddRow("server " + std::to_string(i), i == 1 ? "busy" : "");
    return w;
  }
  bool Stored(DWORD& row) {
    return plat::CRegistryStore::Instance().GetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, "NUMSERVER",
                                                     row);
  }
  void Command(UISelectServerWnd* w, int id) { w->HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }
};

struct RememberedCase {
  const char* name;
  int serviceType;
  int stored;  // -1: no value
  int rows;
  int selected;
};

class RememberedRow : public ServerChooser, public testing::WithParamInterface<RememberedCase> {};

TEST_P(RememberedRow, MessageFortySelectsIt) {
  const RememberedCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  if (c.stored >= 0) {
    plat::CRegistryStore::Instance().SetDword(HKEY_LOCAL_MACHINE, ClientInfo.ClientRegistryKey, "NUMSERVER",
                                              static_cast<DWORD>(c.stored));
  }
  UISelectServerWnd* w = OpenChooser(c.rows);
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgSelectRow, 0, 0, 0, 0);
  EXPECT_EQ(w->GetList()->GetCurSel(), c.selected);
  EXPECT_EQ(w->GetResultMessage(), kLoginMsgServer);
  EXPECT_EQ(w->GetValueName(), "NUMSERVER");
}

INSTANTIATE_TEST_SUITE_P(Rows, RememberedRow,
                         testing::Values(RememberedCase{"UnknownValueKorea", 0, -1, 6, 0},
                                         RememberedCase{"UnknownValueTakesTheServiceType", 5, -1, 6, 5},
                                         RememberedCase{"StoredRow", 5, 2, 6, 2},
                                         RememberedCase{"BeyondTheRowsStopsAtTheLast", 0, 9, 6, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerChooser, OkWithoutASelectionDoesNothing) {
  UISelectServerWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    // Emptied by the mode before its rows come: nothing is chosen yet.
    w = OpenChooser(3);
    ASSERT_NE(w, nullptr);
    w->GetList()->ResetContent();
    ASSERT_EQ(w->GetList()->GetCurSel(), -1);
    Command(w, kBtnOk);
    w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_FALSE(IsQueuedForDeletion(w));
  });
  EXPECT_TRUE(messages.empty());
  DWORD row = 0;
  EXPECT_FALSE(Stored(row));
}

TEST_F(ServerChooser, OkSendsAndRemembersTheChosenRow) {
  UISelectServerWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = OpenChooser(3);
    ASSERT_NE(w, nullptr);
    w->GetList()->HandleMessage(nullptr, kWndMsgSelectRow, 2, 0, 0, 0);
    // Enter acts as OK.
    w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages, (std::vector<std::string>{std::to_string(kLoginMsgServer) + " 2"}));
  DWORD row = 0;
  ASSERT_TRUE(Stored(row));
  EXPECT_EQ(row, 2u);
}

TEST_F(ServerChooser, CancelGoesBack) {
  UISelectServerWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = OpenChooser(3);
    ASSERT_NE(w, nullptr);
    Command(w, kBtnCancel);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"10006 0"}));
}

TEST_F(ServerChooser, GroupListsPutTheQuitButtonInTheCancelButtonsPlace) {
  UISelectServerWnd* w = OpenChooser(2);
  ASSERT_NE(w, nullptr);
  const int y = w->GetQuitButton()->GetY();
  EXPECT_EQ(w->GetQuitButton()->GetX(), 434);
  w->HandleMessage(nullptr, kWndMsgGroupListFilled, 0, 0, 0, 0);
  EXPECT_EQ(w->GetQuitButton()->GetX(), UISelectServerWnd::kQuitX);
  EXPECT_EQ(w->GetQuitButton()->GetY(), y);
}

TEST_F(ServerChooser, QuitAsksFirst) {
  screens.answers = {kBtnNo, kBtnYes};
  UISelectServerWnd* w = nullptr;
  const auto messages = InLoginMode([&](RecordingLoginMode&) {
    w = OpenChooser(1);
    ASSERT_NE(w, nullptr);
    Command(w, UISelectServerWnd::kCmdQuit);
    EXPECT_FALSE(IsQueuedForDeletion(w));
    Command(w, UISelectServerWnd::kCmdQuit);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"2 0"}));
  ASSERT_EQ(screens.boxes.size(), 2u);
  EXPECT_EQ(screens.boxes[0].kind, loginui::kBoxYesNo);
}

TEST_F(ServerChooser, RowsKeepTheirBalloons) {
  UISelectServerWnd* w = OpenChooser(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetList()->GetRowCount(), 3);
  EXPECT_EQ(w->GetList()->GetRowTooltip(1), "busy");
  EXPECT_EQ(w->GetList()->GetRowTooltip(0), "");
}

}  // namespace
