// Manager messages and message boxes: chat lines, the modal loop with a mode whose frames post
// scripted input, queued boxes, whisper windows and the name packet.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "3dlib/surface.h"
#include "contents/webbrowser.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringids.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "resources/bitmapres.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/scripted_mode.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/editctrl.h"
#include "ui/draggeditem.h"
#include "ui/uimessagebox.h"
#include "ui/uireplaysink.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowplacement.h"
#include "windows/character/whisperwnd.h"
#include "windows/dialog/uiemailaddresswnd.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

using kestest::FakeWindow;

class ManagerMessages : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetMsgStringForTest(kMsgWhisperLikeFriend, "looks like a friend");
    SetMsgStringForTest(kMsgWhisperFriendLabel, "friend");
    SetMsgStringForTest(kMsgTooManyBrowsers, "too many browsers");
  }
  void TearDown() override {
    ShellState.QuitRequested = false;
    for (int id : {kMsgWhisperLikeFriend, kMsgWhisperFriendLabel, kMsgTooManyBrowsers})
      SetMsgStringForTest(id, nullptr);
    UiHarness::TearDown();
  }
  // The modal box that MessageBox shows now.
  UIMessageBox* ModalBox() { return dynamic_cast<UIMessageBox*>(Manager().GetModalWindow()); }
  // Runs the body in the login mode; frame n of the mode runs script(n), then a harness frame.
  void InLogin(std::function<void()> body, std::function<void(int)> script) {
    kestest::RunInMode(kModeLogin, std::move(body), [this, script](int n) {
      script(n);
      Frame();
    });
  }
  // The chat's last line and its colour: the chat window's once it exists, else the manager's.
  std::pair<std::string, uint32_t> LastChatLine() {
    if (auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat))) {
      const auto& rows = chat->CurrentHistory()->GetRows();
      if (rows.empty()) return {"<none>", 0};
      return {rows.back(), chat->CurrentHistory()->m_rowColors.back()};
    }
    if (Manager().ChatLines().empty()) return {"<none>", 0};
    return {Manager().ChatLines().back(), Manager().ChatLineColors().back()};
  }
  int Show(const char* text, int kind, int append = 0, int noAppend = 0) {
    return Manager().MessageBox(text, kind, 0, append, 0, "caption", 280, 120, noAppend);
  }
  kestest::ScopedClientContext context;
};

TEST_F(ManagerMessages, ChatLineWithoutColourIsWhiteAndNoMsgShowsNothing) {
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("NO MSG"), 0, 0, 0);
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("No Msg"), 0, 0, 0);
  EXPECT_TRUE(Manager().ChatLines().empty());
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("hello"), 0x00FF00, 0, 0);
  EXPECT_EQ(Manager().ChatLines(), std::vector<std::string>{"hello"});
  // Once the chat window exists the lines are its own, white when they come without a colour.
  ASSERT_NE(Manager().CreateWindowById(kWindowIdNewChat), nullptr);
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("NO MSG"), 0, 0, 0);
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("plain"), 0, 0, 0);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"plain", 0xFFFFFF}));
  EXPECT_EQ(Manager().ChatLines(), std::vector<std::string>{"hello"});
}

TEST_F(ManagerMessages, EnterAnswersTheBoxsDefault) {
  int yesNo = 0, ok = 0;
  InLogin([&] { yesNo = Show("sure?", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 2) KeyDown(VK_RETURN);
          });
  InLogin([&] { ok = Show("done", UIMessageBox::kKindOk); },
          [&](int n) {
            if (n == 1) KeyDown(VK_RETURN);
          });
  EXPECT_EQ(yesNo, kBtnNo);
  EXPECT_EQ(ok, kBtnOk);
}

TEST_F(ManagerMessages, PressedButtonIsTheAnswerAndTheBoxGoesAtTheNextInputStep) {
  int answer = 0;
  InLogin([&] { answer = Show("sure?", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 1) ModalBox()->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0);
          });
  EXPECT_EQ(answer, kBtnYes);
  EXPECT_EQ(Manager().GetModalWindow(), nullptr);
  ASSERT_EQ(Manager().PendingDeletes().size(), 1u);
  Frame();
  EXPECT_TRUE(Manager().Windows().empty());
}

TEST_F(ManagerMessages, BoxInsideABoxAnswersCancelAndShowsItsTextWhenAsked) {
  int outer = 0, inner = 0, refused = 0;
  std::vector<std::string> lines;
  InLogin([&] { outer = Show("first", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 1) {
              inner = Show("second", UIMessageBox::kKindOk, 1);
              Show("not appended", UIMessageBox::kKindOk, 0);
              lines = ModalBox()->Lines();
            }
            if (n == 2) KeyDown(VK_ESCAPE);
          });
  EXPECT_EQ(inner, kBtnCancel);
  EXPECT_EQ(outer, kBtnNo);
  EXPECT_EQ(lines, (std::vector<std::string>{"second"}));  // the open box shows the newer text
  InLogin([&] { Show("refusing", UIMessageBox::kKindOk, 0, 1); },
          [&](int n) {
            if (n == 1) {
              refused = Show("more", UIMessageBox::kKindOk, 1);
              lines = ModalBox()->Lines();
            }
            if (n == 2) KeyDown(VK_ESCAPE);
          });
  EXPECT_EQ(refused, kBtnCancel);
  EXPECT_EQ(lines, std::vector<std::string>{"refusing"});
}

TEST_F(ManagerMessages, QuittingEndsTheLoopWithOk) {
  int answer = 0;
  InLogin([&] { answer = Show("sure?", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 2) ShellState.QuitRequested = true;
          });
  EXPECT_EQ(answer, kBtnOk);
}

TEST_F(ManagerMessages, WithoutAModeTheBoxEndsAsNoInsteadOfWaitingForever) {
  EXPECT_EQ(Show("nobody answers", UIMessageBox::kKindYesNo), kBtnNo);
  EXPECT_EQ(Manager().GetModalWindow(), nullptr);
}

TEST_F(ManagerMessages, RemoveAllInsideTheLoopEndsItWithoutTouchingTheDeletedBox) {
  int answer = 0;
  InLogin([&] { answer = Show("sure?", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 1) Manager().RemoveAllWindows();
          });
  EXPECT_EQ(answer, kBtnNo);
  EXPECT_TRUE(Manager().PendingDeletes().empty());
}

TEST_F(ManagerMessages, FocusMovesToTheFirstControlAfterTheBox) {
  FakeWindow* form = AddWindow("form", 100, 100, 200, 200);
  FakeWindow* field = AddChild(form, "field", 10, 10, 50, 20);
  field->canFocus = true;
  Manager().SetFocus(field);
  InLogin([&] { Show("sure?", UIMessageBox::kKindYesNo); },
          [&](int n) {
            if (n == 1) {
              EXPECT_EQ(Manager().GetFocus(), nullptr);
              KeyDown(VK_ESCAPE);
            }
          });
  EXPECT_EQ(Manager().GetFocus(), field);
}

TEST_F(ManagerMessages, SeventhQueuedBoxIsRefusedWithTheSystemBox) {
  for (int i = 0; i < 6; ++i) Manager().QueueMessageBox("queued", 0, 0, 0, "caption", 280, 120, nullptr);
  EXPECT_EQ(Manager().m_messageBoxes.size(), 6u);
  boxes.TakeShown();
  Manager().QueueMessageBox("seventh", 0, 0, 0, "caption", 280, 120, nullptr);
  EXPECT_EQ(Manager().m_messageBoxes.size(), 6u);
  const auto shown = boxes.TakeShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Max MessageBox Count");
  EXPECT_EQ(shown[0].caption, "ERROR");
  // A queued box goes on its OK button and makes room.
  Manager().m_messageBoxes.front()->HandleMessage(nullptr, kWndMsgCommand, kBtnOk, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().m_messageBoxes.size(), 5u);
}

TEST_F(ManagerMessages, EmailQuestionAnswersThroughTheModalResult) {
  int answer = 0;
  bool fieldHasTheKeys = false;
  InLogin([&] { answer = Manager().AskEmailAddress(); },
          [&](int n) {
            if (n != 1) return;
            // The key is typed at once: the box's own field holds the focus.
            auto* box = dynamic_cast<UIEmailAddressWnd*>(Manager().GetModalWindow());
            fieldHasTheKeys = box && box->GetEdit() && Manager().GetFocus() == static_cast<UIWindow*>(box->GetEdit());
            KeyDown(VK_RETURN);
          });
  EXPECT_TRUE(fieldHasTheKeys);
  EXPECT_EQ(answer, kBtnOk);
}

class Whispers : public ManagerMessages {
 protected:
  void SetUp() override {
    ManagerMessages::SetUp();
    Manager().CreateWindowById(kWindowIdNewChat);
    context->SetCharacterName("Me");
    CPartyMemberRecord friendRecord;
    friendRecord.m_isValid = 1;
    friendRecord.m_name = "Bobby";
    context->m_friendList.push_back(friendRecord);
  }
  UIWhisperWnd* WhisperOf(const std::string& name) {
    auto it = Manager().m_whisperWindows.find(name);
    return it == Manager().m_whisperWindows.end() ? nullptr : dynamic_cast<UIWhisperWnd*>(it->second);
  }
};

TEST_F(Whispers, StrangerNamedLikeAFriendIsWarned) {
  context->m_isShowWhisperWnd = 1;
  EXPECT_TRUE(Manager().OnWhisper("Bobbi", "hi", 0, 77));
  // The warning comes before the window is made (which may add lines of its own).
  auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  const auto& rows = chat->CurrentHistory()->GetRows();
  const auto warning = std::find(rows.begin(), rows.end(), std::string(GetMsgString(kMsgWhisperLikeFriend)));
  ASSERT_NE(warning, rows.end());
  EXPECT_EQ(chat->CurrentHistory()->m_rowColors[static_cast<size_t>(warning - rows.begin())], 0xFFFFu);
  ASSERT_NE(WhisperOf("Bobbi"), nullptr);
  EXPECT_EQ(WhisperOf("Bobbi")->GetTitle(), "Bobbi");
  EXPECT_EQ(WhisperOf("Bobbi")->m_history->GetRows(), std::vector<std::string>{"hi"});
  EXPECT_EQ(WhisperOf("Bobbi")->GetId(), kWindowIdWhisper);
  EXPECT_EQ(Manager().WhisperNames(), std::vector<std::string>{"Bobbi"});
}

// A whisper's window comes unasked: the chat line keeps the keys and the window opens where it
// covers no open window. The window the person opens (a menu's whisper row) takes the keys.
TEST_F(Whispers, TheUnaskedWindowLeavesTheKeysAndOpensApartThePersonsTakesThem) {
  context->m_isShowWhisperWnd = 1;
  Manager().FocusChatInput();
  UIWindow* const line = Manager().GetFocus();
  ASSERT_NE(line, nullptr);
  kestest::FakeWindow* basic = AddWindow("basic", 90, 90, 300, 200);
  basic->SetId(kWindowIdBasicInfo);
  Manager().m_whisperPlacement = UIWindowRect{100, 100, 280, 120};
  EXPECT_TRUE(Manager().OnWhisper("Wanderer", "Meet me", 0, 150201));
  UIWhisperWnd* unasked = WhisperOf("Wanderer");
  ASSERT_NE(unasked, nullptr);
  EXPECT_EQ(Manager().GetFocus(), line);
  const PlaceRect placed{unasked->GetX(), unasked->GetY(), unasked->GetWidth(), unasked->GetHeight()};
  EXPECT_FALSE(RectsOverlap(placed, {basic->GetX(), basic->GetY(), basic->GetWidth(), basic->GetHeight()}));
  EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("Bobbi"), 0, 0, 0), 1);
  ASSERT_NE(WhisperOf("Bobbi"), nullptr);
  EXPECT_EQ(Manager().GetFocus(), WhisperOf("Bobbi")->m_edit);
}

TEST_F(Whispers, FriendsWindowCarriesTheFriendLabel) {
  context->m_isShowWhisperWnd_Friend = 1;
  EXPECT_TRUE(Manager().OnWhisper("Bobby", "yo", 0, 5));
  ASSERT_NE(WhisperOf("Bobby"), nullptr);
  EXPECT_EQ(WhisperOf("Bobby")->GetTitle(),
            std::string("Bobby  (") + GetMsgString(kMsgWhisperFriendLabel) + ")  *^_^*");
}

TEST_F(Whispers, OwnNameGetsAWindowButNoText) {
  context->m_isShowWhisperWnd = 1;
  EXPECT_FALSE(Manager().OnWhisper("Me", "echo", 0, 1));
  ASSERT_NE(WhisperOf("Me"), nullptr);
  EXPECT_TRUE(WhisperOf("Me")->m_history->GetRows().empty());
}

TEST_F(Whispers, WithoutAWindowTheWhisperIsNotDelivered) {
  EXPECT_FALSE(Manager().OnWhisper("Stranger", "hi", 0, 9));
  EXPECT_EQ(WhisperOf("Stranger"), nullptr);
}

TEST_F(Whispers, WindowsCascadeSeventeenPixelsFromTheSavedPlace) {
  Manager().m_whisperPlacement = UIWindowRect{100, 100, 280, 120};
  for (const char* name : {"a", "b", "c", "d"}) {
    EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>(name), 0, 0, 0), 1);
  }
  EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("a"), 0, 0, 0), 0);
  EXPECT_EQ(WhisperOf("a")->GetX(), 100);
  EXPECT_EQ(WhisperOf("b")->GetX(), 117);
  EXPECT_EQ(WhisperOf("d")->GetX(), 151);
  EXPECT_EQ(WhisperOf("d")->GetY(), 151);
}

TEST_F(Whispers, CascadeOffTheScreenStartsFromTheCorner) {
  // A saved place near the right edge: the second window would pass it.
  Manager().m_whisperPlacement = UIWindowRect{Manager().ScreenWidth() - 290, 100, 280, 120};
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("a"), 0, 0, 0);
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("b"), 0, 0, 0);
  EXPECT_EQ(WhisperOf("b")->GetX(), 17);
  EXPECT_EQ(WhisperOf("b")->GetY(), 17);
}

TEST_F(Whispers, TheMenuPickSavesTheLogOfThatPartnerOnly) {
  kestest::TempDir dir;
  ShellState.CurrentDirectory = dir.Path();
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("a"), 0, 0, 0);
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("b"), 0, 0, 0);
  for (const char* name : {"a", "b"}) {
    WhisperOf(name)->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(name), 0, 0, 0);
    WhisperOf(name)->HandleMessage(nullptr, kWndMsgContextMenu, 0, 0, 0, 0);
  }
  Manager().NotifyWhisperWindow("b");
  Manager().NotifyWhisperWindow("nobody");
  EXPECT_EQ(kestest::ReadTextFile(dir.Path() + "/Whisper/b.txt"), "b\r\n");
  EXPECT_FALSE(plat::PathExists(dir.Path() + "/Whisper/a.txt"));
  ShellState.CurrentDirectory.clear();
}

TEST_F(Whispers, TheCodeAndTagComeWithTheOpenMessageAndLongNamesAreCut) {
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("a"), reinterpret_cast<intptr_t>("Guild"),
                             reinterpret_cast<intptr_t>("0x1F"), 0);
  ASSERT_NE(WhisperOf("a"), nullptr);
  EXPECT_EQ(WhisperOf("a")->GetTitle(), "a  (Guild)  *^_^*");
  EXPECT_EQ(WhisperOf("a")->GetPartnerCode(), "0x1F");
  EXPECT_EQ(WhisperOf("a")->TitleLine(), "With  a  (Guild)  *^_^* [0x1F]");
  const std::string longName(40, 'n');
  EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>(longName.c_str()), 0, 0, 0), 1);
  ASSERT_NE(WhisperOf(longName.substr(0, 24)), nullptr);
  EXPECT_EQ(WhisperOf(longName.substr(0, 24))->GetPartnerName(), longName.substr(0, 24));
  // The same name again, whole or cut, opens nothing.
  EXPECT_EQ(Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>(longName.c_str()), 0, 0, 0), 0);
}

TEST_F(Whispers, ClosedWhisperWindowIsForgotten) {
  Manager().OnManagerMessage(kMgrMsgOpenWhisper, reinterpret_cast<intptr_t>("a"), 0, 0, 0);
  Manager().PostDeleteWindow(WhisperOf("a"));
  Frame();
  EXPECT_EQ(WhisperOf("a"), nullptr);
}

TEST_F(ManagerMessages, NamePacketIsPaddedToTwentyFourBytes) {
  kestest::ScriptedServer server;
  std::vector<uint8_t> expected(26, 0);
  expected[0] = 0x02;
  expected[1] = 0x02;
  expected[2] = 'B';
  expected[3] = 'o';
  expected[4] = 'b';
  server.Expect(expected);
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  Manager().SendNamePacket("Bob");
  for (int i = 0; i < 500 && !server.Finished(); ++i) {
    InstanceCKesConnection()->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  InstanceCKesConnection()->Disconnect();
}

TEST_F(ManagerMessages, OpenAndRaiseShowsAndRaisesByIdAndAnswersFalseForOthers) {
  FakeWindow* other = AddWindow("other", 0, 0, 10, 10);
  (void)other;
  // The windows' own classes are not part of this test: plain windows stand behind their ids.
  kestest::ScopedWindowMakers makers;
  for (int id : {kWindowIdNewChat, kWindowIdMinimapZoom, kWindowIdSkillDescribe, kWindowIdItemDropCount})
    makers.Set(id, [] { return new UIWindow(); });
  EXPECT_TRUE(Manager().OpenAndRaise(kWindowIdNewChat, 1));
  UIWindow* chat = Manager().FindWindowById(kWindowIdNewChat);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(Manager().Windows().back(), chat);
  EXPECT_EQ(Manager().m_chatShown, 1);
  EXPECT_TRUE(Manager().OpenAndRaise(kWindowIdNewChat, 0));
  EXPECT_EQ(chat->GetShow(), 0);
  EXPECT_FALSE(Manager().OpenAndRaise(kWindowIdMinimapZoom, 1));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdMinimapZoom), nullptr);
  // The drop-count window (15) is made, shown and raised, and still answers false.
  EXPECT_FALSE(Manager().OpenAndRaise(kWindowIdItemDropCount, 1));
  UIWindow* dropCount = Manager().FindWindowById(kWindowIdItemDropCount);
  ASSERT_NE(dropCount, nullptr);
  EXPECT_EQ(dropCount->GetShow(), 1);
  EXPECT_EQ(Manager().Windows().back(), dropCount);
  EXPECT_FALSE(Manager().OpenAndRaise(kWindowIdItemDropCount, 0));
  EXPECT_EQ(dropCount->GetShow(), 0);
  EXPECT_TRUE(Manager().OpenAndRaise(kWindowIdSkillDescribe, 0));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdSkillDescribe), nullptr);
  EXPECT_FALSE(Manager().OpenAndRaise(kWindowIdEmotionList, 1));
}

TEST_F(ManagerMessages, CloseWindowUnless251KeepsThatOne) {
  AddWindowOfId(kWindowIdCloseExempt, "kept", 0, 0, 10, 10);
  AddWindowOfId(kWindowIdEmotionList, "closed", 0, 0, 10, 10);
  EXPECT_TRUE(Manager().CloseWindowUnless251(kWindowIdCloseExempt));
  EXPECT_TRUE(Manager().CloseWindowUnless251(kWindowIdEmotionList));
  EXPECT_NE(Manager().FindWindowById(kWindowIdCloseExempt), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdEmotionList), nullptr);
}

}  // namespace

namespace {

class Browsers : public ManagerMessages {};

TEST_F(Browsers, MainBrowserIsMadeOnceAndRegisteredUnderItsHandle) {
  IHostedBrowser* main = Manager().CreateWebBrowser(7, 0);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Manager().CreateWebBrowser(8, 0), main);
  EXPECT_EQ(Manager().FindWebBrowser(main->m_window), main);
  EXPECT_EQ(Manager().FindWebBrowserByOwner(7), main);
  EXPECT_FALSE(Manager().RegisterWebBrowser(main->m_window, main));
  Manager().DeleteWebBrowser(main->m_window);
  EXPECT_EQ(Manager().m_mainBrowser, nullptr);
  EXPECT_TRUE(Manager().WebBrowsers().empty());
}

TEST_F(Browsers, SixthBrowserIsRefusedWithAChatNotice) {
  for (int i = 0; i < 5; ++i) ASSERT_NE(Manager().CreateExtraWebBrowser(i, 0), nullptr);
  EXPECT_EQ(Manager().CreateExtraWebBrowser(9, 0), nullptr);
  EXPECT_EQ(Manager().WebBrowsers().size(), 5u);
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{GetMsgString(kMsgTooManyBrowsers), 255}));
  // A browser closing itself goes at the next input step.
  const HWND first = Manager().WebBrowsers().begin()->first;
  Manager().QueueWebBrowserDelete(first);
  Frame();
  EXPECT_EQ(Manager().WebBrowsers().size(), 4u);
}

TEST_F(Browsers, PagesOpenOnlyForWebAddresses) {
  CWebBrowser browser;
  EXPECT_FALSE(browser.Navigate("file:///etc/passwd"));
  EXPECT_FALSE(browser.Navigate("javascript:alert(1)"));
  EXPECT_FALSE(browser.Navigate("https://example.org/a b`touch x`"));
}

}  // namespace

namespace {

class LoginBackground : public kestest::UiHarness {};

TEST_F(LoginBackground, SurfaceIsMadeOnceAtTheBitmapsSizeAndDeletedByNull) {
  const kestest::Bytes bmp = kestest::MakeBmp24(12, 8, std::vector<uint32_t>(12 * 8, 0xFF336699));
  CBitmapRes bitmap;
  ASSERT_TRUE(bitmap.DecodeBmp(bmp.data(), static_cast<uint32_t>(bmp.size()), false));
  Manager().SetLoginBackground(&bitmap);
  CSurface* surface = Manager().GetLoginBackground();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetWidth(), 12u);
  EXPECT_EQ(surface->GetHeight(), 8u);
  Manager().SetLoginBackground(&bitmap);
  EXPECT_EQ(Manager().GetLoginBackground(), surface);
  Manager().CenterLoginBackground();
  Manager().SetLoginBackground(nullptr);
  EXPECT_EQ(Manager().GetLoginBackground(), nullptr);
  Manager().CenterLoginBackground();  // nothing to draw
}

}  // namespace

namespace {

// A window that remembers where an item was dropped on it.
class DropTarget : public kestest::FakeWindow {
 public:
  using kestest::FakeWindow::FakeWindow;
  void OnDrop(int x, int y, const void* item) override {
    drops.push_back({x, y});
    lastItem = item;
  }
  std::vector<std::pair<int, int>> drops;
  const void* lastItem = nullptr;
};

class DropOnWindowTest : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetUIRecordSink([this](const std::vector<uint8_t>& record, char) {
      records.push_back(record);
      return true;
    });
  }
  void TearDown() override {
    SetUIRecordSink(nullptr);
    InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
    UiHarness::TearDown();
  }
  std::vector<std::vector<uint8_t>> records;
};

TEST_F(DropOnWindowTest, TheWindowUnderThePointTakesTheItemAtItsOwnPoint) {
  auto* inventory = AddWindowOfId<DropTarget>(kWindowIdItem, "inventory", 100, 50, 200, 100);
  UIDraggedItem item;
  item.fields.words[0] = 501;
  InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  EXPECT_TRUE(Manager().DropOnWindow(130, 70, &item));
  ASSERT_EQ(inventory->drops.size(), 1u);
  EXPECT_EQ(inventory->drops[0], (std::pair<int, int>{30, 20}));
  EXPECT_EQ(inventory->lastItem, &item);
  EXPECT_EQ(item.dropTarget, inventory);
  // The drop went into the recording as the inventory's item event at the local point.
  ASSERT_EQ(records.size(), 1u);
  const std::vector<uint8_t> expected = uirecord::BuildItemEvent(kWindowIdItem, 30, 20, item.fields);
  EXPECT_EQ(records[0], expected);
  // Nothing under the point: no drop, no record.
  EXPECT_FALSE(Manager().DropOnWindow(700, 500, &item));
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(DropOnWindowTest, WindowsWhoseItemEventsAreNotKeptRecordNothing) {
  auto* other = AddWindowOfId<DropTarget>(kWindowIdEmotionList, "other", 0, 0, 50, 50);
  UIDraggedItem item;
  InstanceCReplayMgr()->SetKind(CReplayMgr::kRecording);
  EXPECT_TRUE(Manager().DropOnWindow(10, 10, &item));
  EXPECT_EQ(other->drops.size(), 1u);
  EXPECT_EQ(item.dropTarget, other);
  EXPECT_TRUE(records.empty());
  // Not recording: the inventory records nothing either.
  InstanceCReplayMgr()->SetKind(CReplayMgr::kIdle);
  AddWindowOfId<DropTarget>(kWindowIdItem, "inventory", 100, 100, 50, 50);
  EXPECT_TRUE(Manager().DropOnWindow(110, 110, &item));
  EXPECT_TRUE(records.empty());
}

TEST_F(DropOnWindowTest, ALoginStartsTheWindowFlagsOverAndTakesChatAndBarFromTheRecord) {
  Manager().m_shownFlag46 = Manager().m_shownFlag276 = 1;
  Manager().m_skillDescribeShown = Manager().m_roundBoxTooltipShown = 1;
  Manager().m_macroReporterReopen = Manager().m_chatInputShown = Manager().m_chatInputActive = 1;
  Manager().m_mailBodyFocused = 1;
  const uint8_t record[8] = {9, 9, 9, 9, 9, 9, 0, 1};
  Manager().ResetLoginFlags(record);
  EXPECT_EQ(Manager().m_shownFlag46 | Manager().m_shownFlag276, 0);
  EXPECT_EQ(Manager().m_skillDescribeShown | Manager().m_roundBoxTooltipShown, 0);
  EXPECT_EQ(Manager().m_macroReporterReopen | Manager().m_chatInputShown | Manager().m_chatInputActive, 0);
  EXPECT_EQ(Manager().m_mailBodyFocused, 0);
  EXPECT_EQ(Manager().m_chatShown, 0);
  EXPECT_EQ(Manager().m_shortcutShown, 1);
  // A record too short for the two bytes leaves them as they are.
  Manager().ResetLoginFlags(std::span<const uint8_t>(record, 6));
  EXPECT_EQ(Manager().m_chatShown, 0);
  EXPECT_EQ(Manager().m_shortcutShown, 1);
}

}  // namespace
