// The chat window as far as it is built: the manager's chat lines land in its history (and no
// longer in the manager's own list), the chat hot key opens and closes its input line, and a typed
// line goes to the mode.
#include "windows/mapchat/newchatwnd.h"

#include <gtest/gtest.h>

#include <string>

#include "3dlib/dc.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/modetypes.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/chathisbox.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/uiwindowmgr.h"

namespace {

class NewChat : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("before"), 0xFF, 0, 0);
    chat = dynamic_cast<UINewChatWnd*>(Manager().CreateWindowById(kWindowIdNewChat));
    ASSERT_NE(chat, nullptr);
  }
  bool InputShown() { return chat->m_edit->GetX() >= 0 && Manager().m_chatInputShown; }

  UINewChatWnd* chat = nullptr;
};

TEST_F(NewChat, AManagerChatLineIsTheHistorysLastRowInItsColour) {
  ASSERT_EQ(Manager().ChatLines().size(), 1u);
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("hello there"), 0x00FF00, 0, 0);
  Manager().OnManagerMessage(kMgrMsgChatLine2, reinterpret_cast<intptr_t>("second kind"), 0x0000FF, 0, 0);
  const auto& rows = chat->m_history->GetRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.back(), "second kind");
  EXPECT_EQ(chat->m_history->m_rowColors, (std::vector<uint32_t>{0x00FF00, 0x0000FF}));
  // The manager keeps only what came before the window.
  EXPECT_EQ(Manager().ChatLines(), std::vector<std::string>{"before"});
  // A line without a colour is white.
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("plain"), 0, 0, 0);
  EXPECT_EQ(chat->m_history->m_rowColors.back(), 0xFFFFFFu);
}

// A line longer than the history is wide becomes rows that each fit the box, one under the other,
// in order; the next line comes on a row of its own after them.
TEST_F(NewChat, ALongLineWrapsIntoRowsThatFitTheBox) {
  std::string longLine;
  for (int i = 0; i < 60; ++i) longLine += "word" + std::to_string(i) + " ";
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(longLine.c_str()), 0x00FF00, 0, 0);
  Manager().OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>("next"), 0x00FF00, 0, 0);
  UIChatHisBox& history = *chat->m_history;
  const auto& rows = history.GetRows();
  ASSERT_GT(rows.size(), 3u);
  std::string joined;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    joined += rows[i];
    EXPECT_LE(history.GetTextWidth(rows[i].c_str(), 0, 0, 12, 0), history.GetWidth()) << i;
  }
  EXPECT_EQ(joined, longLine);
  EXPECT_EQ(rows.back(), "next");
  EXPECT_EQ(history.m_rowColors.size(), rows.size());
}

// The history is copied onto the window with its colour key: before it draws again the window
// clears what lies under it, so that rows drawn earlier (scrolled since) do not show through.
TEST_F(NewChat, TheHistoryRedrawsOnAClearedArea) {
  CDCBitmap* surface = chat->GetSurface();
  ASSERT_NE(surface, nullptr);
  UIChatHisBox& history = *chat->m_history;
  chat->FillRect(history.GetX(), history.GetY(), history.GetWidth(), history.GetHeight(), 0x00123456);
  history.Invalidate();
  chat->Render(false);
  // The bottom right corner of the box holds no row text.
  const int x = history.GetX() + history.GetWidth() - 2, y = history.GetY() + history.GetHeight() - 2;
  EXPECT_EQ(surface->GetPixels()[static_cast<size_t>(y) * surface->GetWidth() + static_cast<size_t>(x)],
            UIWindow::kColorKey);
}

TEST_F(NewChat, HotKey131ShowsAndHidesTheInputLine) {
  AddWindowOfId(kWindowIdBasicInfo, "basic", 0, 0, 10, 10);
  Manager().m_chatInputShown = 0;
  chat->LayoutInputRow();
  ASSERT_FALSE(InputShown());
  Manager().RunHotKeyCommand(131);
  EXPECT_TRUE(InputShown());
  EXPECT_EQ(Manager().GetFocus(), chat->m_edit);
  // With a line typed the key sends it (the focused edit takes Enter) and the input stays.
  chat->m_edit->SetText("hi");
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Manager().RunHotKeyCommand(131); }, nullptr);
  EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqPublicChat, 0}}));
  EXPECT_EQ(Manager().GetChatInputText(), "hi");
  EXPECT_TRUE(InputShown());
  // Empty, it closes, and the focus goes.
  Manager().RunHotKeyCommand(131);
  EXPECT_FALSE(InputShown());
  EXPECT_EQ(Manager().GetFocus(), nullptr);
  EXPECT_EQ(chat->m_edit->GetX(), UINewChatWnd::kHiddenXY);
}

std::string ItemLinkOf(int32_t number) {
  CItemRecord item;
  item.SetItemNumber(number);
  return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
}

// What the rest of the client shows of a chat text: item links of known items as their labels, the
// navigation link in its display form, anything unreadable as it came.
TEST_F(NewChat, ConvertTagTextShowsLinksAsTheHistoryDoes) {
  ItemTables().Reset();
  ItemTables().items[1201].identifiedName = "Knife";
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain words", "plain words"},
      {"buy " + ItemLinkOf(1201) + " now", "buy <Knife> now"},
      {ItemLinkOf(1201) + ItemLinkOf(1201), "<Knife><Knife>"},
      {"go <NAVIL>a0102</NAVIL> there", "go <a 1,2> there"},
      {"go <NAVIL>a0102</NAVIL> with " + ItemLinkOf(1201), "go <a 1,2> with <Knife>"},
      {"unknown " + ItemLinkOf(4444), "unknown " + ItemLinkOf(4444)},
      {"open <ITEML>000000jn", "open <ITEML>000000jn"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(chat->ConvertTagText(c.text), c.shown) << c.text;
  ItemTables().Reset();
}

TEST_F(NewChat, TheManagerKnowsItsEditAndForgetsItWithTheWindow) {
  EXPECT_EQ(Manager().m_chatMessageEdit, chat->m_edit);
  Manager().CloseWindowById(kWindowIdNewChat);
  Frame();
  EXPECT_EQ(Manager().m_chatMessageEdit, nullptr);
}

}  // namespace
