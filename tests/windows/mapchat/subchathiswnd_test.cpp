// The detached chat windows: their place when opened by key, the children's layout, the grip's
// 32-pixel steps, the lines they are handed, and closing one with the keys renumbered.
#include "windows/mapchat/subchathiswnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/tab.h"
#include "ui/controls/tabcontrol.h"
#include "ui/controls/uibutton.h"
#include "ui/uihooks.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

ChatSubWndInfo SubChatRecordNamed(const std::string& name) {
  ChatSubWndInfo record;
  record.name = name;
  record.options[1] = 1;
  return record;
}

class SubChat : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    formerMaker = GetUIHooks().makeSubChatWindow;
    GetUIHooks().makeSubChatWindow = [](int key) -> UIWindow* { return new UISubChatHisWnd(key); };
    ChatLayoutState& layout = context->m_chatLayout;
    layout.canDragWnd = 1;
    layout.detached = {SubChatRecordNamed("Trade"), SubChatRecordNamed("Party"), SubChatRecordNamed("Guild")};
  }
  void TearDown() override {
    UiHarness::TearDown();
    GetUIHooks().makeSubChatWindow = formerMaker;
  }
  UISubChatHisWnd* Open(int key, int x = -1, int y = -1, int width = 0, int height = 0) {
    return dynamic_cast<UISubChatHisWnd*>(Manager().OpenSubChatWindow(key, x, y, width, height));
  }

  kestest::ScopedClientContext context;
  std::function<UIWindow*(int)> formerMaker;
};

TEST_F(SubChat, OpensByKeyWithTheDefaultPlaceAndSize) {
  struct Case {
    int key, x, y, width, height;
    int wantX, wantY, wantWidth, wantHeight;
  };
  const Case cases[] = {
      {2, -1, -1, 0, 0, 120, 140, 300, 95},
      {0, -1, -1, 0, 0, 100, 100, 300, 95},
      {1, 40, 50, 320, 106, 40, 50, 320, 106},
  };
  for (const Case& c : cases) {
    UISubChatHisWnd* window = Open(c.key, c.x, c.y, c.width, c.height);
    ASSERT_NE(window, nullptr) << c.key;
    EXPECT_EQ((std::vector<int>{window->GetX(), window->GetY(), window->GetWidth(), window->GetHeight()}),
              (std::vector<int>{c.wantX, c.wantY, c.wantWidth, c.wantHeight}))
        << c.key;
    EXPECT_EQ(window->GetKey(), c.key);
  }
}

TEST_F(SubChat, ChildrenStandWhereTheLayoutPutsThem) {
  UISubChatHisWnd* window = Open(1);
  ASSERT_NE(window, nullptr);
  // The record's name is the title: 5 bytes of 6 pixels and 10 more.
  EXPECT_EQ(window->GetTitle(), "Party");
  EXPECT_EQ(window->GetTitleWidth(), 40);
  EXPECT_EQ(window->GetOptions(), context->m_chatLayout.detached[1].options);
  UIChatHisBox* history = window->History();
  EXPECT_EQ((std::vector<int>{history->GetX(), history->GetY(), history->GetWidth(), history->GetHeight()}),
            (std::vector<int>{5, 20, 292, 60}));
  EXPECT_EQ((std::vector<int>{window->m_grip->GetX(), window->m_grip->GetY()}), (std::vector<int>{285, 80}));
  EXPECT_EQ(window->m_grip->m_edge, UIResizer::kEdgeBottomRight);
  EXPECT_EQ(window->m_titleEdit->GetX(), -100);
  // Close at the right edge, attach and options to its left, 2 px apart, all at y 4.
  const UIBitmapButton* close = window->m_closeButton;
  const UIBitmapButton* attach = window->m_attachButton;
  const UIBitmapButton* options = window->m_optionsButton;
  EXPECT_EQ(close->GetX(), 300 - close->GetWidth() - 2);
  EXPECT_EQ(attach->GetX(), close->GetX() - 2 - attach->GetWidth());
  EXPECT_EQ(options->GetX(), attach->GetX() - 2 - options->GetWidth());
  for (const UIBitmapButton* button : {close, attach, options}) EXPECT_EQ(button->GetY(), 4);
  UIBackPanel panel;
  ASSERT_TRUE(window->GetChatBackPanel(panel));
  EXPECT_EQ((std::vector<int>{panel.x, panel.y, panel.width, panel.height}), (std::vector<int>{110, 136, 300, 79}));
}

TEST_F(SubChat, TheGripSnapsToStepsOf32WithinItsBounds) {
  struct Case {
    int width, height, wantWidth, wantHeight;
  };
  const Case cases[] = {
      {600, 50, 504, 74}, {300, 100, 280, 74}, {313, 107, 312, 106}, {280, 74, 280, 74}, {-5, 100000, 280, 362},
  };
  for (const Case& c : cases) {
    int width = c.width, height = c.height;
    UISubChatHisWnd::SnapGripSize(width, height);
    EXPECT_EQ(width, c.wantWidth) << c.width << "x" << c.height;
    EXPECT_EQ(height, c.wantHeight) << c.width << "x" << c.height;
  }
  UISubChatHisWnd* window = Open(0);
  window->HandleMessage(window->m_grip, kWndMsgResize, UIResizer::kEdgeBottomRight, 313, 107, 0);
  EXPECT_EQ(window->GetWidth(), 312);
  EXPECT_EQ(window->GetHeight(), 106);
  EXPECT_EQ(window->m_grip->GetX(), 297);
  EXPECT_EQ(window->m_closeButton->GetX(), 312 - window->m_closeButton->GetWidth() - 2);
  EXPECT_EQ((std::vector<int>{context->m_chatLayout.detached[0].width, context->m_chatLayout.detached[0].height}),
            (std::vector<int>{312, 106}));
  // Another edge, or dragging not allowed, changes nothing.
  window->HandleMessage(window->m_grip, kWndMsgResize, UIResizer::kEdgeRight, 504, 106, 0);
  context->m_chatLayout.canDragWnd = 0;
  window->HandleMessage(window->m_grip, kWndMsgResize, UIResizer::kEdgeBottomRight, 504, 362, 0);
  EXPECT_EQ(window->GetWidth(), 312);
}

TEST_F(SubChat, LinesKeepTheirRawTextAndAShortName) {
  UISubChatHisWnd* window = Open(0);
  const std::string name(30, 'n');
  window->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>("hello there"), 0xFF,
                        reinterpret_cast<intptr_t>(name.c_str()), 0);
  const UIChatHisBox& box = *window->History();
  ASSERT_EQ(box.m_sourceLines.size(), 1u);
  EXPECT_EQ(box.m_sourceLines.back(), "hello there");
  EXPECT_EQ(box.m_sourceExtras.back(), std::string(24, 'n'));
  EXPECT_EQ(box.GetRowCount(), 1);
  // A long line wraps into rows of the box's width; the raw line is kept once.
  const std::string longLine(200, 'x');
  window->HandleMessage(nullptr, kWndMsgAddChatLine, reinterpret_cast<intptr_t>(longLine.c_str()), 0xFF, 0, 0);
  EXPECT_EQ(box.m_sourceLines.size(), 2u);
  EXPECT_GT(box.GetRowCount(), 2);
}

TEST_F(SubChat, ClosingKeyZeroOfThreeRenumbersListMapAndWindows) {
  Open(0);
  UISubChatHisWnd* second = Open(1);
  UISubChatHisWnd* third = Open(2);
  Manager().SubChatWindows().at(0)->HandleMessage(nullptr, kWndMsgCommand, UISubChatHisWnd::kCmdClose, 0, 0, 0);
  const ChatLayoutState& layout = context->m_chatLayout;
  ASSERT_EQ(layout.detached.size(), 2u);
  EXPECT_EQ(layout.detached[0].name, "Party");
  EXPECT_EQ(layout.detached[1].name, "Guild");
  ASSERT_EQ(Manager().SubChatWindows().size(), 2u);
  EXPECT_EQ(Manager().SubChatWindows().at(0), second);
  EXPECT_EQ(Manager().SubChatWindows().at(1), third);
  EXPECT_EQ(second->GetKey(), 0);
  EXPECT_EQ(third->GetKey(), 1);
  // The renumbered window reaches its own record: a move writes there.
  third->Move(200, 300);
  EXPECT_EQ(layout.detached[1].x, 200);
  EXPECT_EQ(layout.detached[1].y, 300);
  EXPECT_EQ(layout.detached[0].x, 110);
}

TEST_F(SubChat, RenamingNeedsDraggingAndRoomInTheTitle) {
  UISubChatHisWnd* window = Open(0);
  window->OnLButtonDblClk(10, 8);
  EXPECT_EQ(window->m_titleEdit->GetX(), 5);
  window->m_titleEdit->SetText("Market");
  window->HandleMessage(window->m_titleEdit, kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(window->GetTitle(), "Market");
  EXPECT_EQ(context->m_chatLayout.detached[0].name, "Market");
  EXPECT_EQ(window->GetTitleWidth(), 46);
  EXPECT_EQ(window->m_titleEdit->GetX(), -100);
  // Outside the title, or with dragging locked, no rename starts.
  window->OnLButtonDblClk(60, 8);
  EXPECT_EQ(window->m_titleEdit->GetX(), -100);
  context->m_chatLayout.canDragWnd = 0;
  window->OnLButtonDblClk(10, 8);
  EXPECT_EQ(window->m_titleEdit->GetX(), -100);
}

TEST_F(SubChat, WindowsWithoutARecordKeepTheDefaultTitleWidth) {
  UISubChatHisWnd* window = Open(5);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GetTitle().empty());
  EXPECT_EQ(window->GetTitleWidth(), 71);
  // Closing it changes no record.
  window->HandleMessage(nullptr, kWndMsgCommand, UISubChatHisWnd::kCmdClose, 0, 0, 0);
  EXPECT_EQ(context->m_chatLayout.detached.size(), 3u);
}

}  // namespace

namespace {

// The chat window with three tabs, dragging allowed, and detached windows made by the real class.
class SubChatDetach : public SubChat {
 protected:
  void SetUp() override {
    SubChat::SetUp();
    ChatLayoutState& layout = context->m_chatLayout;
    layout.detached.clear();
    layout.attached = {SubChatRecordNamed("General"), SubChatRecordNamed("Talk"), SubChatRecordNamed("Quiet")};
    chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
    ASSERT_NE(chat, nullptr);
    chat->SetLevel(4);
  }
  void PickTab(int tab) { chat->HandleMessage(nullptr, kWndMsgTabChosen, tab, 0, 0, 0); }
  void Detach() { chat->HandleMessage(chat, kWndMsgTabIndex, chat->GetCurrentTab(), 0, 0, 0); }
  UISubChatHisWnd* Window(int key) {
    const auto& windows = Manager().SubChatWindows();
    const auto it = windows.find(key);
    return it == windows.end() ? nullptr : dynamic_cast<UISubChatHisWnd*>(it->second);
  }

  UINewChatWnd* chat = nullptr;
};

TEST_F(SubChatDetach, TheLastOfThreeTabsLeavesWithItsLinesAndTabOneIsCurrent) {
  PickTab(2);
  chat->HistoryBoxes()[2]->AppendLine("kept line", 0xFF, "Ann");
  Detach();
  const ChatLayoutState& layout = context->m_chatLayout;
  ASSERT_EQ(layout.attached.size(), 2u);
  ASSERT_EQ(layout.detached.size(), 1u);
  EXPECT_EQ(layout.detached[0].name, "Quiet");
  EXPECT_EQ(chat->GetCurrentTab(), 1);
  EXPECT_EQ(chat->HistoryBoxes().size(), 2u);
  EXPECT_EQ(chat->m_tabControl->m_tabNames, (std::vector<std::string>{"General", "Talk"}));
  UISubChatHisWnd* window = Window(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTitle(), "Quiet");
  // Lines of the tab go with it, their names with them (the missing bitmaps of this build add
  // lines of their own around it).
  const auto& lines = window->History()->m_sourceLines;
  const auto it = std::find(lines.begin(), lines.end(), "kept line");
  ASSERT_NE(it, lines.end());
  EXPECT_EQ(window->History()->m_sourceExtras.at(static_cast<size_t>(it - lines.begin())), "Ann");
}

TEST_F(SubChatDetach, OneTabOrALockedLayoutStaysAttached) {
  context->m_chatLayout.canDragWnd = 0;
  Detach();
  EXPECT_EQ(chat->HistoryBoxes().size(), 3u);
  context->m_chatLayout.canDragWnd = 1;
  Detach();
  Detach();
  ASSERT_EQ(chat->HistoryBoxes().size(), 1u);
  Detach();
  EXPECT_EQ(chat->HistoryBoxes().size(), 1u);
  EXPECT_EQ(context->m_chatLayout.detached.size(), 2u);
}

// A window opened under the count of open windows would take another record's key: after the
// second window of two closed, a new detach must still open under its own record's key.
TEST_F(SubChatDetach, ADetachedWindowOpensUnderItsRecordsKey) {
  ChatLayoutState& layout = context->m_chatLayout;
  layout.detached = {SubChatRecordNamed("Held")};  // a record whose window is not open
  Detach();
  ASSERT_EQ(layout.detached.size(), 2u);
  UISubChatHisWnd* window = Window(1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetTitle(), "General");
  EXPECT_EQ(Window(0), nullptr);
}

TEST_F(SubChatDetach, AttachingMakesATabAndRenumbersTheRest) {
  Detach();
  Detach();
  UISubChatHisWnd* first = Window(0);
  UISubChatHisWnd* second = Window(1);
  ASSERT_TRUE(first && second);
  first->History()->AppendLine("from afar", 0xFF, "");
  chat->HandleMessage(first, UINewChatWnd::kMsgAttachWindow, 0, 0, 0, 0);
  const ChatLayoutState& layout = context->m_chatLayout;
  ASSERT_EQ(layout.attached.size(), 2u);
  EXPECT_EQ(layout.attached[1].name, "General");
  ASSERT_EQ(layout.detached.size(), 1u);
  EXPECT_EQ(layout.detached[0].name, "Talk");
  EXPECT_EQ(chat->GetCurrentTab(), 1);
  ASSERT_FALSE(chat->HistoryBoxes()[1]->m_sourceLines.empty());
  EXPECT_EQ(chat->HistoryBoxes()[1]->m_sourceLines.back(), "from afar");
  ASSERT_EQ(Manager().SubChatWindows().size(), 1u);
  EXPECT_EQ(Window(0), second);
  EXPECT_EQ(second->GetKey(), 0);
}

TEST_F(SubChatDetach, ADropBelowTheChatWindowDoesNotAttach) {
  Detach();
  UISubChatHisWnd* window = Window(0);
  ASSERT_NE(window, nullptr);
  // Its left edge on the chat window, its bottom below it.
  window->Move(chat->GetX() + 10, chat->GetY() + chat->GetHeight() - 20);
  window->OnLButtonUp(5, 5);
  EXPECT_EQ(context->m_chatLayout.detached.size(), 1u);
  // Dropped with its bottom inside, it becomes a tab again.
  window->Move(chat->GetX() + 10, chat->GetY() + chat->GetHeight() - window->GetHeight() - 5);
  window->OnLButtonUp(5, 5);
  EXPECT_EQ(context->m_chatLayout.detached.size(), 0u);
  EXPECT_EQ(context->m_chatLayout.attached.size(), 3u);
}

}  // namespace

namespace {

TEST_F(SubChat, WindowsOneThirtyAndOneThirtyOneAreBuiltHiddenWithoutARecord) {
  for (int id : {kWindowIdSubChatSt, kWindowIdSubChatBt}) {
    auto* window = dynamic_cast<UISubChatHisWnd*>(Manager().CreateWindowById(id));
    ASSERT_NE(window, nullptr) << id;
    EXPECT_EQ(window->GetShow(), 0) << id;
    EXPECT_EQ(window->GetKey(), -1) << id;
    EXPECT_TRUE(window->GetTitle().empty()) << id;
    EXPECT_EQ((std::vector<int>{window->GetWidth(), window->GetHeight()}), (std::vector<int>{300, 95})) << id;
    // A second request hides it again.
    window->SetShow(1);
    Manager().CreateWindowById(id);
    EXPECT_EQ(window->GetShow(), 0) << id;
  }
}

}  // namespace

namespace {

TEST_F(SubChatDetach, WithoutAWindowToOpenTheTabStays) {
  GetUIHooks().makeSubChatWindow = [](int) -> UIWindow* { return nullptr; };
  Detach();
  EXPECT_EQ(context->m_chatLayout.attached.size(), 3u);
  EXPECT_TRUE(context->m_chatLayout.detached.empty());
  EXPECT_EQ(chat->HistoryBoxes().size(), 3u);
  EXPECT_EQ(chat->m_tabControl->GetTabCount(), 3);
}

}  // namespace
