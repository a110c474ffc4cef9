// The whisper window: its back panel, the grip's sizes, the saved rectangle, what the input line
// sends or runs, the colours of its lines, its menu, the partner code to the clipboard and its log.
#include "windows/character/whisperwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/msgstringtable.h"
#include "data/whisperblockmgr.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/gfx_fixture.h"
#include "support/scripted_mode.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/tab.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

TEST(WhisperBackPanel, PanelThenTitleBandAtTheScreenPlace) {
  kestest::RecordingGraphics graphics{640, 480};
  UIWhisperWnd whisper;
  whisper.Create(UIWhisperWnd::kWidth, UIWhisperWnd::kHeight);
  whisper.Move(100, 50);
  graphics.device.ClearTrace();
  whisper.DrawBackPanel();
  graphics.renderer->DrawScene();
  const std::vector<kestest::DrawState> draws = kestest::ReplayDraws(graphics.device);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].vertices[0].diffuse, UIWhisperWnd::kBackPanelColour);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].x, 101.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[0].y, 51.0f);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].x, 101.0f + UIWhisperWnd::kWidth - 2);
  EXPECT_FLOAT_EQ(draws[0].vertices[3].y, 51.0f + UIWhisperWnd::kHeight);
  EXPECT_EQ(draws[1].vertices[0].diffuse, UIWhisperWnd::kTitleBandColour);
  EXPECT_FLOAT_EQ(draws[1].vertices[3].y, 51.0f + UIWhisperWnd::kTitleBandHeight);
}

class WhisperWindow : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    InstanceCClientContext()->SetCharacterName("Me");
    ASSERT_EQ(Open("Wanderer", "0x00001F"), 1);
    whisper = Of("Wanderer");
    ASSERT_NE(whisper, nullptr);
  }
  int64_t Open(const char* name, const char* code = nullptr) {
    return Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>(name), 0,
                                      reinterpret_cast<intptr_t>(code), 0);
  }
  UIWhisperWnd* Of(const std::string& name) {
    auto it = Manager().m_whisperWindows.find(name);
    return it == Manager().m_whisperWindows.end() ? nullptr : dynamic_cast<UIWhisperWnd*>(it->second);
  }
  int64_t Send(int message, intptr_t a1 = 0, intptr_t a2 = 0, intptr_t a3 = 0) {
    return whisper->HandleMessage(nullptr, message, a1, a2, a3, 0);
  }
  std::string WhisperFile(const std::string& name) const { return dir.Path() + "/Whisper/" + name; }
  // The chat lines of the manager that are this text.
  int CountLines(const std::string& text) {
    std::vector<std::string> lines = Manager().ChatLines();
    if (auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat))) {
      const auto& rows = chat->CurrentHistory()->GetRows();
      lines.insert(lines.end(), rows.begin(), rows.end());
    }
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

  UIWhisperWnd* whisper = nullptr;
};

TEST_F(WhisperWindow, OpensOnceAtTheDefaultPlaceWithItsChildren) {
  EXPECT_EQ(Open("Wanderer"), 0);
  EXPECT_EQ(Manager().m_whisperWindows.size(), 1u);
  EXPECT_EQ(whisper->GetId(), kWindowIdWhisper);
  EXPECT_EQ(whisper->GetX(), UIWhisperWnd::kDefaultX);
  EXPECT_EQ(whisper->GetY(), UIWhisperWnd::kDefaultY);
  EXPECT_EQ(whisper->m_edit->GetId(), UIWhisperWnd::kEditId);
  EXPECT_EQ(whisper->m_edit->m_maxLength, UIWhisperWnd::kInputMaxLength);
  EXPECT_EQ(Manager().GetFocus(), whisper->m_edit);
  EXPECT_EQ(whisper->m_history->GetHeight(), UIWhisperWnd::kHeight - 38);
  EXPECT_EQ(whisper->TitleLine(), "With  Wanderer [0x00001F]");
}

TEST_F(WhisperWindow, TheGripSizesInStepsOf32WithinTheLimits) {
  struct Case {
    int askedWidth, askedHeight, width, height;
  } cases[] = {{300, 130, 280, 120}, {600, 500, 504, 376}, {345, 160, 344, 152}, {100, 1000, 280, 376}};
  for (const Case& c : cases) {
    Send(kWndMsgResize, UIResizer::kEdgeBottomRight, c.askedWidth, c.askedHeight);
    EXPECT_EQ(whisper->GetWidth(), c.width) << c.askedWidth;
    EXPECT_EQ(whisper->GetHeight(), c.height) << c.askedHeight;
    EXPECT_EQ(whisper->m_grip->GetX(), c.width - 15);
    EXPECT_EQ(whisper->m_edit->GetWidth(), c.width - 30);
    EXPECT_EQ(whisper->m_edit->GetY(), c.height - 18);
    EXPECT_EQ(whisper->m_history->GetWidth(), c.width - 2);
    EXPECT_EQ(whisper->m_closeButton->GetX(), c.width - 14);
  }
  // Another edge does nothing.
  Send(kWndMsgResize, UIResizer::kEdgeTopLeft, 512, 384);
  EXPECT_EQ(whisper->GetWidth(), 280);
}

TEST_F(WhisperWindow, TheSavedRectangleIsCheckedAppliedAndKeptOnClose) {
  struct Case {
    UIWindowRect saved, applied;
  } cases[] = {
      {{40, 50, 340, 200}, {40, 50, 312, 184}},  // the size snaps to the grip's steps
      {{-5, 50, 280, 120}, {0, 347, 280, 120}},  // off the screen: the default
      {{40, 50, 100, 120}, {0, 347, 280, 120}},  // too narrow: the default
  };
  for (const Case& c : cases) {
    UIWindowRect& record = Manager().m_whisperPlacement;
    record = c.saved;
    Send(kWndMsgSetUp, reinterpret_cast<intptr_t>(&record));
    EXPECT_EQ(whisper->GetX(), c.applied.x) << c.saved.x;
    EXPECT_EQ(whisper->GetY(), c.applied.y) << c.saved.x;
    EXPECT_EQ(whisper->GetWidth(), c.applied.width) << c.saved.width;
    EXPECT_EQ(whisper->GetHeight(), c.applied.height) << c.saved.width;
  }
  // Closing stores the window's place in the manager's record and leaves the map.
  Send(kWndMsgResize, UIResizer::kEdgeBottomRight, 344, 152);
  whisper->Move(20, 30);
  Send(kWndMsgCommand, kBtnClose);
  Frame();
  EXPECT_EQ(Of("Wanderer"), nullptr);
  const UIWindowRect kept = Manager().m_whisperPlacement;
  EXPECT_EQ((std::vector<int>{kept.x, kept.y, kept.width, kept.height}), (std::vector<int>{20, 30, 344, 152}));
}

// Sending: what the mode receives for a typed line, the pending chat text, and what else happens.
struct WhisperSendCase {
  const char* name;
  std::string typed;
  int serviceType;
  std::vector<std::pair<int, intptr_t>> messages;  // mode messages: number and a1 (names as 1)
  std::string pending;
  int redMessage;  // the red line, or 0
  bool closes;
  bool blocksBob;
};

class WhisperSending : public WhisperWindow, public testing::WithParamInterface<WhisperSendCase> {};

TEST_P(WhisperSending, WhispersRunsCommandsOrRefuses) {
  const WhisperSendCase& c = GetParam();
  ClientInfo.ServiceType = c.serviceType;
  InstanceCClientContext()->BuildChatCommandTable();
  ASSERT_TRUE(CWhisperBlockMgr::CreateInstance());
  whisper->m_edit->SetText(c.typed.c_str());
  Manager().SetChatInputText("");
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Send(kWndMsgCommand, UIWhisperWnd::kCmdSend); }, nullptr);
  for (auto& [message, a1] : messages) {
    if (message == kReqWhisper) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(a1)), "Wanderer");
      a1 = 1;
    }
  }
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(Manager().GetChatInputText(), c.pending);
  if (c.redMessage) {
    ASSERT_FALSE(Manager().ChatLines().empty());
    EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(c.redMessage));
    EXPECT_EQ(Manager().ChatLineColors().back(), UIWhisperWnd::kRefusedColour);
  }
  // The line is used up whatever became of it.
  EXPECT_EQ(std::string(whisper->m_edit->GetText()), "");
  EXPECT_EQ(InstanceCWhisperBlockMgr()->IsBlocked("Bob"), c.blocksBob);
  CWhisperBlockMgr::DestroyInstance();
  Frame();
  EXPECT_EQ(Of("Wanderer") == nullptr, c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WhisperSending,
    testing::Values(WhisperSendCase{"Whisper", "hi", 0, {{kReqWhisper, 1}}, "hi", 0, false, false},
                    WhisperSendCase{"Close", "/q", 0, {}, "", 0, true, false},
                    WhisperSendCase{"BlockAndPass", "/ex Bob", 0, {{kReqChatCommand, 18}}, "", 0, false, true},
                    WhisperSendCase{"ItemLinkRefused", "look <ITEML>x</ITEML>", 0, {}, "", 3042, false, false},
                    WhisperSendCase{"AsciiOnlyService", plat::Utf8ToCp949("안녕"), 1, {}, "", 190, false, false},
                    WhisperSendCase{"AsciiOnlyServiceAscii", "hi", 1, {{kReqWhisper, 1}}, "hi", 0, false, false},
                    WhisperSendCase{"Nothing", "", 0, {}, "", 0, false, false}),
    [](const testing::TestParamInfo<WhisperSendCase>& info) { return info.param.name; });

TEST_F(WhisperWindow, SaveChatWritesTheRowsAndNumbersLaterSaves) {
  InstanceCClientContext()->BuildChatCommandTable();
  for (const char* line : {"Wanderer : hi", "Me : yo"}) Send(kWndMsgAddChatLine, reinterpret_cast<intptr_t>(line), 0);
  for (int i = 0; i < 2; ++i) {
    whisper->m_edit->SetText("/savechat");
    kestest::RunInMode(
        kModeGame, [&] { Send(kWndMsgCommand, UIWhisperWnd::kCmdSend); }, nullptr);
  }
  EXPECT_EQ(kestest::ReadTextFile(WhisperFile("Wanderer.txt")), "Wanderer : hi\r\nMe : yo\r\n");
  EXPECT_TRUE(plat::PathExists(WhisperFile("Wanderer001.txt")));
  EXPECT_EQ(CountLines(WhisperFile("Wanderer001.txt") + " is Saved."), 1);
}

TEST_F(WhisperWindow, APartnerWithSeparatorsIsSavedUnderASafeName) {
  ASSERT_EQ(Open("A/B"), 1);
  UIWhisperWnd* other = Of("A/B");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->SaveLog(), WhisperFile("A_B.txt"));
  EXPECT_EQ(other->SaveLog(), WhisperFile("A_B001.txt"));
  // A name that stays no plain file name writes nothing.
  ASSERT_EQ(Open(".."), 1);
  EXPECT_EQ(Of("..")->SaveLog(), "");
}

TEST_F(WhisperWindow, TheOwnEchoIsYellowOtherLinesPale) {
  Send(kWndMsgAddChatLine, reinterpret_cast<intptr_t>("mine"), UIWhisperWnd::kOwnEchoSelector);
  Send(kWndMsgAddChatLine, reinterpret_cast<intptr_t>("theirs"), 0x222222);
  EXPECT_EQ(whisper->m_history->GetRows(), (std::vector<std::string>{"mine", "theirs"}));
  EXPECT_EQ(whisper->m_history->m_rowColors,
            (std::vector<uint32_t>{UIWhisperWnd::kOwnLineColour, UIWhisperWnd::kPartnerLineColour}));
  EXPECT_EQ(whisper->m_history->m_sourceLines.size(), 2u);
}

TEST_F(WhisperWindow, TheMenuOffersFriendshipOnlyToStrangers) {
  const auto menuOf = [](UIWhisperWnd* target) {
    std::vector<int32_t> commands;
    auto messages = kestest::RunInMode(
        kModeGame, [&] { target->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0); }, nullptr);
    EXPECT_EQ(messages.size(), 1u);
    if (!messages.empty()) {
      EXPECT_EQ(messages[0].first, kReqOpenNameMenu);
    }
    for (const PopupMenuEntry& entry : target->MenuEntries()) commands.push_back(entry.m_id);
    return commands;
  };
  EXPECT_EQ(menuOf(whisper), (std::vector<int32_t>{UIWhisperWnd::kMenuSaveLog, UIWhisperWnd::kMenuAddFriend}));
  EXPECT_NE(Manager().FindWindowById(kWindowIdMenu), nullptr);
  CPartyMemberRecord friendRecord;
  friendRecord.m_isValid = 1;
  friendRecord.m_name = "Pal";
  InstanceCClientContext()->m_friendList.push_back(friendRecord);
  ASSERT_EQ(Open("Pal"), 1);
  EXPECT_EQ(menuOf(Of("Pal")), std::vector<int32_t>{UIWhisperWnd::kMenuSaveLog});
}

TEST_F(WhisperWindow, ADoubleClickOnTheTitleCopiesTheCode) {
  const std::string kCopied = "C-Code copied to clipboard";
  struct Case {
    const char* name;
    const char* code;
    int y;
    bool copied;
  } cases[] = {{"Wanderer", "0x00001F", 5, true}, {"Wanderer", "0x00001F", 17, false}, {"Nocode", nullptr, 5, false}};
  for (const Case& c : cases) {
    window.clipboard.clear();
    window.hasClipboard = false;
    if (!Of(c.name)) {
      ASSERT_EQ(Open(c.name, c.code), 1);
    }
    const int lines = CountLines(kCopied);
    Of(c.name)->OnLButtonDblClk(10, c.y);
    EXPECT_EQ(window.hasClipboard, c.copied) << c.name << c.y;
    EXPECT_EQ(window.clipboard, c.copied ? c.code : "") << c.name << c.y;
    EXPECT_EQ(CountLines(kCopied), lines + (c.copied ? 1 : 0));
  }
  // A clipboard that refuses says nothing.
  window.clipboardFails = true;
  const int lines = CountLines(kCopied);
  whisper->OnLButtonDblClk(10, 5);
  EXPECT_EQ(CountLines(kCopied), lines);
}

TEST_F(WhisperWindow, TheTitleLineIsBoundedTo127Bytes) {
  whisper->SetTitle(std::string(300, 't'));
  const std::string line = whisper->TitleLine();
  EXPECT_EQ(line.size(), UIWhisperWnd::kTitleLineBytes);
  EXPECT_EQ(line.substr(0, 6), "With  ");
}

}  // namespace
