// The replay windows: the playback bar's buttons and texts, the file chooser over real replay files
// (information, OK by server type, cancel, the login mode's road to it) and the recording bar's
// states, options, name checks, indicator and position record.
#include "windows/replay/uireplaywnds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/clientinfo.h"
#include "core/shell/messagenumbers.h"
#include "data/msgstringtable.h"
#include "network/replayfilemgr.h"
#include "network/replayformat.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "support/login_window_fixture.h"
#include "support/ui_bitmaps.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uistatictext.h"
#include "ui/uimessagebox.h"
#include "ui/uirectinfo.h"
#include "windows/replay/uireplayreccontrolwnd.h"

namespace {

using kestest::RecordingLoginMode;

class ReplayWindows : public kestest::LoginWindowTest {
 protected:
  void SetUp() override {
    LoginWindowTest::SetUp();
    LoadMsgStringTable();  // the Korean service's own texts
    bitmaps = std::make_unique<kestest::ScopedUiBitmaps>(dir.Path());
    for (const char* name :
         {"replay_start_", "replay_pause_", "btn_start_", "btn_stop_", "btn_save_", "btn_setup_", "btn_close_"}) {
      bitmaps->Add(std::string("replay_interface\\") + name + "a.bmp", 20, 20, 0x404040);
      bitmaps->Add(std::string("replay_interface\\") + name + "b.bmp", 20, 20, 0x202020);
    }
    InstanceCReplayFileMgr()->SetReplay(InstanceCReplayMgr());
    ASSERT_TRUE(plat::CreateDirectory(dir.File("Replay")));
  }
  void TearDown() override {
    bitmaps.reset();
    LoginWindowTest::TearDown();
  }
  // A finished recording in the replay folder under that name, made on that server type.
  void Record(const std::string& name, int serverType) {
    CReplayMgr rec;
    rec.ClearHeader();
    ASSERT_TRUE(rec.SetPlayerInfo(PackReplayDate(2026, 12, 16), PackReplayTime(5, 30, 7), "Hero", "prontera", 77, 150,
                                  160, 4, 0, serverType, 1));
    CReplayFileMgr files;
    files.m_useTypedName = true;
    files.SetFileName(name.c_str());
    ASSERT_TRUE(files.SetReplay(&rec));
    ASSERT_EQ(files.OpenReplay(CReplayMgr::kFileWrite), 1);
    rec.SetKind(CReplayMgr::kRecording);
    ASSERT_EQ(rec.WriteHeader(CReplayMgr::kHeaderStart), 1);
    rec.StartTimer();
    rec.SetKind(1);
    rec.UpdateElapsed();
    rec.CloseFile();
  }
  // Presses a child button the way the pointer does.
  static void Press(UIWindow* button) {
    button->OnLButtonDown(1, 1);
    button->OnLButtonUp(1, 1);
  }
  // Runs the body in the recording login mode, whose frames answer the window manager's modal boxes
  // with OK and keep their texts in boxes.
  std::vector<std::string> InReplayMode(const std::function<void(RecordingLoginMode&)>& body) {
    return InLoginMode(body, [this] {
      if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow())) {
        boxes.push_back(box->DisplayText());
        box->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
      }
      Frame();
    });
  }
  std::unique_ptr<kestest::ScopedUiBitmaps> bitmaps;
  std::vector<std::string> boxes;  // the texts of the modal boxes, in order
};

// ---- playback bar ----

TEST_F(ReplayWindows, PlaySwapsToPauseAndBack) {
  UIReplayControlWnd* w = nullptr;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    w = Open<UIReplayControlWnd>(kWindowIdReplayControl);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetWidth(), 197);
    EXPECT_EQ(w->PauseButton()->GetX(), replaywnd::kHidden);
    Press(w->PlayButton());
    EXPECT_TRUE(w->PauseShown());
    EXPECT_EQ(w->PauseButton()->GetX(), UIReplayControlWnd::kPlayX);
    EXPECT_EQ(w->PlayButton()->GetX(), replaywnd::kHidden);
    Press(w->PauseButton());
    EXPECT_FALSE(w->PauseShown());
    EXPECT_EQ(w->PlayButton()->GetX(), UIReplayControlWnd::kPlayX);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"274 0", "275 0"}));
}

TEST_F(ReplayWindows, ButtonTipsAreThePlayersHotKeysOfSetOne) {
  // The script counts sets from 1: set 1 is its 2.
  ASSERT_TRUE(kestest::UseContextScript(
      *context, "function GetHotKey(set, key) return 80, 17, 'Ctrl+' .. set .. '.' .. key, 'action' end"));
  auto* w = Open<UIReplayControlWnd>(kWindowIdReplayControl);
  ASSERT_NE(w, nullptr);
  std::vector<std::string> tips;
  for (UIWindow* child : w->GetChildren()) {
    const auto* button = dynamic_cast<UIButton*>(child);
    if (button && button->GetId() >= UIReplayControlWnd::kCmdPlay && button->GetId() <= UIReplayControlWnd::kCmdSlower)
      tips.push_back(std::to_string(button->GetId()) + " " + button->m_toolTip);
  }
  EXPECT_EQ(tips, (std::vector<std::string>{"386 ", "387 ", "388 Ctrl+2.40", "389 Ctrl+2.41", "384 Ctrl+2.39",
                                            "385 Ctrl+2.39"}));
}

TEST_F(ReplayWindows, StopAndEndGoBackToNormalSpeed) {
  UIReplayControlWnd* w = nullptr;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    w = Open<UIReplayControlWnd>(kWindowIdReplayControl);
    ASSERT_NE(w, nullptr);
    InstanceCReplayMgr()->SetSpeed(4.0f);
    w->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(w->Line(1)->m_fullText, "Speed : X 4   ");
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayControlWnd::kCmdStop, 0, 0, 0);
    EXPECT_EQ(InstanceCReplayMgr()->GetSpeed(), 1.0f);
    InstanceCReplayMgr()->SetSpeed(0.25f);
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayControlWnd::kCmdEnd, 0, 0, 0);
    EXPECT_EQ(InstanceCReplayMgr()->GetSpeed(), 1.0f);
    EXPECT_TRUE(IsQueuedForDeletion(w));
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"276 0", "279 0"}));
}

TEST_F(ReplayWindows, ClosingTheBarQueuesItAndAlwaysSucceeds) {
  EXPECT_TRUE(Manager().CloseWindowById(kWindowIdReplayControl));  // none open
  InReplayMode([&](RecordingLoginMode&) {
    auto* w = Open<UIReplayControlWnd>(kWindowIdReplayControl);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Manager().CloseWindowById(kWindowIdReplayControl));
    EXPECT_TRUE(IsQueuedForDeletion(w));
    EXPECT_EQ(Manager().GetKeptWindow(kWindowIdReplayControl), nullptr);
  });
}

TEST_F(ReplayWindows, SpeedTextsFollowTheIndex) {
  EXPECT_STREQ(replaywnd::SpeedText(1), "Speed : X 1/4 ");
  EXPECT_STREQ(replaywnd::SpeedText(7), "Speed : X 16  ");
  EXPECT_STREQ(replaywnd::SpeedText(0), GetMsgString(1963));
  EXPECT_STREQ(replaywnd::SpeedText(8), GetMsgString(1963));
  EXPECT_STREQ(replaywnd::ServerTypeName(5), "PK");
  EXPECT_EQ(replaywnd::ServerTypeName(6), nullptr);
  EXPECT_EQ(replaywnd::ServerTypeName(-1), nullptr);
}

// ---- file chooser ----

class ReplayChooser : public ReplayWindows {
 protected:
  UISelectReplayDataWnd* OpenChooser() {
    auto* w = Open<UISelectReplayDataWnd>(kWindowIdSelectReplayData);
    if (!w) return nullptr;
    InstanceCReplayFileMgr()->ListFiles();
    for (const CReplayFileMgr::Entry& e : InstanceCReplayFileMgr()->Entries()) w->AddRow(e.name);
    return w;
  }
};

TEST_F(ReplayChooser, TheSelectedFileIsDescribed) {
  Record("first", 1);
  UISelectReplayDataWnd* w = OpenChooser();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetWidth(), 280);
  EXPECT_EQ(w->GetHeight(), 311);
  w->HandleMessage(nullptr, kWndMsgSelectRow, 0, 0, 0, 0);
  EXPECT_EQ(w->InfoLine(0), "Service Info : Tessel");
  EXPECT_EQ(w->InfoLine(1), "Character Name : Hero");
  EXPECT_EQ(w->InfoLine(2), "Map Name : prontera");
  EXPECT_EQ(w->InfoLine(3), "Record Time: 2026-12-16 5: 30: 07");
  EXPECT_EQ(w->InfoLine(4).rfind("Play Time: 00: 00: ", 0), 0u) << w->InfoLine(4);
  EXPECT_EQ(InstanceCReplayMgr()->FileMode(), CReplayMgr::kFileNone) << "the header is read and the file closed";
}

TEST_F(ReplayChooser, AnotherServerTypeIsReportedAndTheChooserStays) {
  Record("elsewhere", 1);
  ClientInfo.ServerType = 0;
  UISelectReplayDataWnd* w = nullptr;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    w = OpenChooser();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgSelectRow, 0, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_FALSE(IsQueuedForDeletion(w));
    EXPECT_EQ(InstanceCReplayMgr()->FileMode(), CReplayMgr::kFileNone);
  });
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Server No Matching");
}

TEST_F(ReplayChooser, ARecordingOfThisServerTypeStartsThePlayback) {
  Record("here", 2);
  ClientInfo.ServerType = 2;
  UISelectReplayDataWnd* w = nullptr;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    w = OpenChooser();
    ASSERT_NE(w, nullptr);
    w->GetList()->SetCurSel(-1);  // nothing chosen yet
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_FALSE(IsQueuedForDeletion(w));
    w->HandleMessage(nullptr, kWndMsgSelectRow, 0, 0, 0, 0);
    w->HandleMessage(nullptr, kWndMsgEnter, 0, 0, 0, 0);  // Enter is OK
    EXPECT_TRUE(IsQueuedForDeletion(w));
    EXPECT_EQ(InstanceCReplayMgr()->FileMode(), CReplayMgr::kFileRead);
  });
  EXPECT_EQ(messages, std::vector<std::string>{std::to_string(kLoginMsgStartReplay) + " 0"});
  EXPECT_TRUE(boxes.empty());
  InstanceCReplayMgr()->CloseFile();
}

TEST_F(ReplayChooser, AFileGoneSinceTheListIsNoReplayAndCancelGoesBack) {
  Record("gone", 0);
  UISelectReplayDataWnd* w = nullptr;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    w = OpenChooser();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(plat::DeleteFile(dir.File("Replay/gone.rrf")));
    w->HandleMessage(nullptr, kWndMsgSelectRow, 0, 0, 0, 0);
    EXPECT_EQ(w->InfoLine(1), "No Replay File.");
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
    EXPECT_FALSE(IsQueuedForDeletion(w));
    InstanceCReplayMgr()->SetKind(CReplayMgr::kPaused);
    w->HandleMessage(nullptr, kWndMsgCommand, kBtnCancel, 0, 0, 0);
    EXPECT_TRUE(IsQueuedForDeletion(w));
    EXPECT_EQ(InstanceCReplayMgr()->Mode(), CReplayMgr::kIdle);
  });
  EXPECT_EQ(messages, std::vector<std::string>{std::to_string(kLoginMsgNothing) + " 0"});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "No Replay File.");
}

TEST_F(ReplayChooser, TheLoginModesChooserStateOpensTheWindowWithTheFiles) {
  Record("alpha", 0);
  Record("beta", 0);
  UISelectReplayDataWnd* w = nullptr;
  InReplayMode([&](RecordingLoginMode& mode) {
    SetLoginScreens(nullptr);  // the window manager's own screens
    mode.ChangeState(CLoginMode::kStateReplayChooser);
    w = dynamic_cast<UISelectReplayDataWnd*>(Manager().FindWindowById(kWindowIdSelectReplayData));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetList()->GetRowCount(), 2);
    EXPECT_EQ(w->GetList()->GetCurSel(), 0);
    EXPECT_EQ(w->InfoLine(1), "Character Name : Hero");
    SetLoginScreens(&screens);
  });
}

// ---- recording bar ----

class RecordingBar : public ReplayWindows {
 protected:
  UIReplayRECControlWnd* OpenBar() {
    auto* w = Open<UIReplayRECControlWnd>(kWindowIdReplayRecControl);
    return w;
  }
  static void Toggle(UIReplayRECControlWnd* w, int option) {
    UICheckBox* box = w->OptionBox(option);
    box->OnLButtonDown(1, 1);
  }
  static std::string Checked(UIReplayRECControlWnd* w) {
    std::string marks;
    for (int i = 0; i < UIReplayRECControlWnd::kOptionCount; ++i) {
      const bool box = w->OptionBox(i)->IsChecked() != 0;
      const bool byte = w->OptionBytes()[static_cast<size_t>(i)] != 0;
      marks += box != byte ? '?' : box ? 'x' : '.';
    }
    return marks;
  }
  static std::string Block() {
    std::string marks;
    for (int i = 0; i < UIReplayRECControlWnd::kOptionCount; ++i)
      marks += InstanceCReplayMgr()->Header().options[i] ? 'x' : '.';
    return marks;
  }
};

TEST_F(RecordingBar, OptionsAreCoupledAndHandedToTheReplayManager) {
  InstanceCReplayFileMgr()->m_useTypedName = false;
  UIReplayRECControlWnd* w = OpenBar();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdOpenOptions, 0, 0, 0);
  EXPECT_EQ(w->GetHeight(), 200);
  // Order: Basicinfo Equip Item Skill Guild Party Chatting Shortcut Status ALL; all start on.
  EXPECT_EQ(Checked(w), "xxxxxxxxxx");
  Toggle(w, UIReplayRECControlWnd::kEquip);
  EXPECT_EQ(Checked(w), "x.xxxxxxx.") << "unchecking one option clears ALL";
  Toggle(w, UIReplayRECControlWnd::kAll);
  EXPECT_EQ(Checked(w), "xxxxxxxxxx");
  Toggle(w, UIReplayRECControlWnd::kBasicinfo);
  EXPECT_EQ(Checked(w), "..........") << "unchecking Basicinfo clears the rest";
  Toggle(w, UIReplayRECControlWnd::kParty);
  EXPECT_EQ(Checked(w), "x....x....") << "an option needs Basicinfo";
  EXPECT_EQ(Block(), "x....x....");
  w->TypedNameBox()->OnLButtonDown(1, 1);
  EXPECT_TRUE(InstanceCReplayFileMgr()->m_useTypedName);
  EXPECT_EQ(Block(), "x....x....");
  Toggle(w, UIReplayRECControlWnd::kAll);
  EXPECT_EQ(Checked(w), "xxxxxxxxxx") << "ALL checks the other nine";
  EXPECT_EQ(Block(), "xxxxxxxxxx");
}

TEST_F(RecordingBar, StartWithATypedNameAsksForItAndRefusesLinkMarkup) {
  InstanceCReplayFileMgr()->m_useTypedName = true;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    UIReplayRECControlWnd* w = OpenBar();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdStart, 0, 0, 0);
    EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kFileName);
    EXPECT_EQ(Manager().GetFocus(), w->NameEdit());
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdFileNameStart, 0, 0, 0);
    w->NameEdit()->SetText("my<ITEML>run");
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdFileNameStart, 0, 0, 0);
    EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kFileName);
    w->NameEdit()->SetText("..\\..\\run");
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdFileNameStart, 0, 0, 0);
    // The recording mode answered nothing: the replay manager is still idle, the bar stays.
    EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kFileName);
    EXPECT_EQ(InstanceCReplayFileMgr()->GetFileName(), "..\\..\\run");
    EXPECT_EQ(InstanceCReplayFileMgr()->OpenReplay(CReplayMgr::kFileWrite), 1);
    EXPECT_EQ(InstanceCReplayFileMgr()->GetFileName(), "Replay\\.._.._run.rrf") << "kept inside the folder";
    InstanceCReplayMgr()->CloseFile();
  });
  EXPECT_EQ(messages, std::vector<std::string>{"272 0"});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], GetMsgString(1972));
  EXPECT_EQ(boxes[1], GetMsgString(2812));
}

TEST_F(RecordingBar, StartAndStopWithoutATypedName) {
  InstanceCReplayFileMgr()->m_useTypedName = false;
  const auto messages = InReplayMode([&](RecordingLoginMode&) {
    UIReplayRECControlWnd* w = OpenBar();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdStart, 0, 0, 0);
    EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kRecording);
    EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdStop)->GetX(), 110);
    EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdEnd)->m_disabled, 1);
    w->HandleMessage(nullptr, kWndMsgCommand, UIReplayRECControlWnd::kCmdStop, 0, 0, 0);
    EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kIdle);
    EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdStart)->GetX(), 110);
    EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdEnd)->m_disabled, 0);
  });
  EXPECT_EQ(messages, (std::vector<std::string>{"272 0", "273 0"}));
}

TEST_F(RecordingBar, ABarMadeWhileRecordingStartsInTheRecordingState) {
  InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  UIReplayRECControlWnd* w = OpenBar();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetState(), UIReplayRECControlWnd::kRecording);
  EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdStop)->GetX(), 110);
  EXPECT_EQ(w->Button(UIReplayRECControlWnd::kCmdStart)->GetX(), replaywnd::kHidden);
  InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
}

TEST_F(RecordingBar, TheIndicatorChangesEveryQuarterSecondAndTheTimeRuns) {
  UIReplayRECControlWnd* w = OpenBar();
  ASSERT_NE(w, nullptr);
  clock.Set(5000000);
  InstanceCReplayMgr()->StartTimer();
  const uint32_t into[] = {0, 249, 250, 499, 500, 750, 999, 1000};
  const int shown[] = {1, 1, 2, 2, 3, 4, 4, 1};
  for (size_t i = 0; i < std::size(into); ++i) {
    clock.Set(5000000 + into[i]);
    w->HandleMessage(nullptr, 116, 0, 0, 0, 0);
    EXPECT_EQ(w->ShownIndicator(), shown[i]) << into[i] << " ms into the second";
  }
  clock.Set(5000000 + 3723000);
  w->HandleMessage(nullptr, 116, 0, 0, 0, 0);
  EXPECT_EQ(w->TimeText()->m_fullText, "001:02:03");
  EXPECT_EQ(UIReplayRECControlWnd::TimeTextOf(100 * 3600 + 5), "100:00:05");
}

struct PlaceCase {
  UIRectInfo record;
  int x, y;
};

class RecordingBarPlaces : public RecordingBar, public testing::WithParamInterface<PlaceCase> {
 protected:
  UIRectInfo record;  // the window keeps it to its end, as it keeps the window manager's
};

TEST_P(RecordingBarPlaces, ARecordOffTheScreenIsReplaced) {
  UIReplayRECControlWnd* w = OpenBar();
  ASSERT_NE(w, nullptr);
  record = GetParam().record;
  w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  EXPECT_EQ(w->GetX(), GetParam().x);
  EXPECT_EQ(w->GetY(), GetParam().y);
  EXPECT_EQ(record.x, GetParam().x);
  w->Move(300, 310);
  w->SaveLayout();
  EXPECT_EQ(record.x, 300);
  EXPECT_EQ(record.width, 194);
}

UIRectInfo Rect(int x, int y, int w, int h) {
  UIRectInfo r;
  r.x = x;
  r.y = y;
  r.width = w;
  r.height = h;
  return r;
}

INSTANTIATE_TEST_SUITE_P(Records, RecordingBarPlaces,
                         testing::Values(PlaceCase{Rect(20, 30, 194, 34), 20, 30},
                                         PlaceCase{Rect(20, 30, 0, 34), 259, 230},
                                         PlaceCase{Rect(-5, 30, 194, 34), 259, 230},
                                         PlaceCase{Rect(790, 30, 194, 34), 259, 230}));

}  // namespace
