// The emotion windows: the list's pages and hover cells, its clicks into the macro line or the chat
// line, its double click into the script; the macro window's labels, its list button and what it
// saves.
#include "windows/mapchat/emotionwnd.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

#include "context/chatstate.h"
#include "context/clientcontext.h"
#include "core/config/clientinfo.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "platform/registry.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/editvariants.h"
#include "ui/controls/uispritebutton.h"
#include "ui/controls/uitextbutton.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"

namespace {

class EmotionWindows : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(), "performed = -1"));
  }
  // The data scripts' four functions for a list of count emotions; each icon's action is its
  // index + 100, its command "/e<index>", and a performed one is remembered in "performed".
  void Emotions(int count) {
    const std::string script =
        "performed = -1\n"
        "function GetEmotionOrderListSize() return " +
        std::to_string(count) +
        " end\n"
        "function GetEmotionActionByWndIdx(i) return i + 100 end\n"
        "function GetEmotionMsg(i) return '/e' .. i end\n"
        "function ReqEmotionByIndex(i) performed = i end\n";
    ASSERT_EQ(luaL_dostring(InstanceCClientContext()->m_luaBridge->GetState(), script.c_str()), 0);
  }
  int Performed() {
    lua_State* L = InstanceCClientContext()->m_luaBridge->GetState();
    lua_getglobal(L, "performed");
    const int value = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return value;
  }
  UIEmotionListWnd* OpenList() {
    return dynamic_cast<UIEmotionListWnd*>(Manager().CreateWindowById(kWindowIdEmotionList));
  }
  UIEmotionWnd* OpenMacros() { return dynamic_cast<UIEmotionWnd*>(Manager().CreateWindowById(kWindowIdEmotion)); }
  static void TurnPage(UIEmotionListWnd& list, int32_t command) {
    list.HandleMessage(nullptr, kWndMsgTextLeftClick, command, 0, 0, 0);
  }
};

TEST_F(EmotionWindows, ThirtyOneEmotionsMakeTwoPagesWithTheirPageButtons) {
  Emotions(31);
  UIEmotionListWnd* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Buttons().size(), 31u);
  EXPECT_EQ(list->PageCount(), 2);
  EXPECT_EQ(list->Buttons()[0]->m_action, 100);
  EXPECT_EQ(list->Buttons()[0]->m_frame, UIEmotionListWnd::kIconFrame);
  // Page 1: five to a row from (11, 28); the 31st waits out of sight.
  struct Place {
    size_t button;
    int x, y;
  } page1[] = {{0, 11, 28}, {4, 199, 28}, {5, 11, 75}, {29, 199, 263}, {30, -100, -100}};
  for (const Place& p : page1) {
    EXPECT_EQ(list->Buttons()[p.button]->GetX(), p.x) << p.button;
    EXPECT_EQ(list->Buttons()[p.button]->GetY(), p.y) << p.button;
  }
  EXPECT_EQ(list->m_previousButton->GetX(), UIEmotionListWnd::kHidden);
  EXPECT_NE(list->m_nextButton->GetX(), UIEmotionListWnd::kHidden);
  TurnPage(*list, UIEmotionListWnd::kCmdNextPage);
  EXPECT_EQ(list->Page(), 2);
  EXPECT_EQ(list->PageText(), "2 / 2");
  EXPECT_EQ(list->Buttons()[30]->GetX(), 11);
  EXPECT_EQ(list->Buttons()[30]->GetY(), 28);
  EXPECT_EQ(list->Buttons()[0]->GetX(), UIEmotionListWnd::kHidden);
  EXPECT_NE(list->m_previousButton->GetX(), UIEmotionListWnd::kHidden);
  EXPECT_EQ(list->m_nextButton->GetX(), UIEmotionListWnd::kHidden);
  // No page past the last.
  TurnPage(*list, UIEmotionListWnd::kCmdNextPage);
  EXPECT_EQ(list->Page(), 2);
}

TEST_F(EmotionWindows, NoEmotionsMakeNoPageAndNoButtons) {
  Emotions(0);
  UIEmotionListWnd* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Buttons().empty());
  EXPECT_EQ(list->PageCount(), 0);
  EXPECT_EQ(list->m_previousButton->GetX(), UIEmotionListWnd::kHidden);
  EXPECT_EQ(list->m_nextButton->GetX(), UIEmotionListWnd::kHidden);
}

TEST_F(EmotionWindows, TheHoverCellFollowsTheFiveColumnsAndStopsAtTheCount) {
  Emotions(31);
  UIEmotionListWnd* list = OpenList();
  ASSERT_NE(list, nullptr);
  struct Case {
    int page, x, y, cell;
  } cases[] = {{1, 60, 50, 1}, {1, 11, 70, 5}, {1, 12, 21, 0}, {1, 5, 50, -1}, {2, 12, 30, 0}, {2, 60, 30, -1}};
  for (const Case& c : cases) {
    while (list->Page() < c.page) TurnPage(*list, UIEmotionListWnd::kCmdNextPage);
    EXPECT_EQ(list->CellAt(c.x, c.y), c.cell) << c.page << " " << c.x << " " << c.y;
  }
}

TEST_F(EmotionWindows, AClickWritesTheCommandAndADoubleClickPerformsIt) {
  Emotions(31);
  Manager().CreateWindowById(kWindowIdNewChat);
  auto* chat = dynamic_cast<UINewChatWnd*>(Manager().FindWindowById(kWindowIdNewChat));
  ASSERT_NE(chat, nullptr);
  UIEmotionListWnd* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Without the macro window: the chat line takes it.
  list->OnMouseMove(60, 50);
  ASSERT_EQ(list->Hovered(), 1);
  list->OnLButtonDown(60, 50);
  EXPECT_EQ(std::string(chat->m_edit->GetText()), "/e1");
  list->OnLButtonDblClk(60, 50);
  EXPECT_EQ(Performed(), 1);
  // With it: its focused line, and nothing while none has the focus.
  UIEmotionWnd* macros = OpenMacros();
  ASSERT_NE(macros, nullptr);
  Manager().SetFocus(macros->m_edits[3]);
  list->OnMouseMove(11, 70);
  list->OnLButtonDown(11, 70);
  EXPECT_EQ(std::string(macros->m_edits[3]->GetText()), "/e5");
  Manager().SetFocus(nullptr);
  const std::string before = macros->m_edits[3]->GetText();
  list->OnMouseMove(60, 50);
  list->OnLButtonDown(60, 50);
  EXPECT_EQ(std::string(macros->m_edits[3]->GetText()), before);
  EXPECT_EQ(std::string(chat->m_edit->GetText()), "/e1");
}

TEST_F(EmotionWindows, TheListButtonOpensAndClosesTheList) {
  Emotions(3);
  UIEmotionWnd* macros = OpenMacros();
  ASSERT_NE(macros, nullptr);
  for (bool open : {true, false, true}) {
    macros->HandleMessage(nullptr, kWndMsgCommand, UIEmotionWnd::kCmdList, 0, 0, 0);
    Frame();
    EXPECT_EQ(Manager().FindWindowById(kWindowIdEmotionList) != nullptr, open);
  }
}

TEST_F(EmotionWindows, TheMacroLinesShowTheHotKeysAndSaveIntoTheRegistry) {
  ChatState* chat = ContextChat();
  chat->m_emotionHotkeys.assign(UIEmotionWnd::kMacroCount, "");
  chat->m_emotionHotkeys[0] = "/!";
  chat->m_emotionHotkeys[9] = "/...";
  UIEmotionWnd* macros = OpenMacros();
  ASSERT_NE(macros, nullptr);
  EXPECT_EQ(std::string(macros->m_edits[0]->GetText()), "/!");
  EXPECT_EQ(macros->m_edits[0]->m_maxLength, UIEmotionWnd::kMacroBytes);
  EXPECT_EQ(Manager().GetFocus(), macros->m_edits[0]);
  EXPECT_EQ(macros->m_edits[9]->GetY(), UIEmotionWnd::kFirstRowY + 9 * UIEmotionWnd::kRowStep - 3);
  // An emptied line writes an empty value and keeps the hot key's text; a new text replaces it.
  macros->m_edits[0]->SetText("");
  macros->m_edits[9]->SetText("/bye");
  macros->HandleMessage(macros->m_edits[0], kWndMsgEnter, 0, 0, 0, 0);
  EXPECT_EQ(chat->m_emotionHotkeys[0], "/!");
  EXPECT_EQ(chat->m_emotionHotkeys[9], "/bye");
  plat::CRegistryStore& store = plat::CRegistryStore::Instance();
  const std::string key = ClientInfo.ClientRegistryKey + "\\ShortCutList\\";
  std::string value = "unset";
  ASSERT_TRUE(store.GetString(HKEY_LOCAL_MACHINE, key, "0", value));
  EXPECT_EQ(value, "");
  ASSERT_TRUE(store.GetString(HKEY_LOCAL_MACHINE, key, "9", value));
  EXPECT_EQ(value, "/bye");
}

TEST_F(EmotionWindows, ASavedPlaceOffTheScreenGivesWayToTheDefault) {
  Emotions(1);
  struct Case {
    int windowId;
    int x, y, width, height;
    int placedX, placedY;
  } cases[] = {
      {kWindowIdEmotionList, 30, 40, 246, 330, 30, 40},  {kWindowIdEmotionList, -5, 40, 246, 330, 200, 200},
      {kWindowIdEmotionList, 30, 40, 0, 330, 200, 200},  {kWindowIdEmotion, 30, 40, 375, 260, 30, 40},
      {kWindowIdEmotion, 30, 40, 375, 100000, 200, 150},
  };
  for (const Case& c : cases) {
    UIWindow* window = Manager().CreateWindowById(c.windowId);
    ASSERT_NE(window, nullptr);
    UIRectInfo record;
    record.x = c.x;
    record.y = c.y;
    record.width = c.width;
    record.height = c.height;
    window->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    EXPECT_EQ(window->GetX(), c.placedX) << c.windowId << " " << c.x;
    EXPECT_EQ(window->GetY(), c.placedY) << c.windowId << " " << c.x;
    // Closing keeps the window's place in the record.
    window->Move(12, 34);
    window->SaveLayout();
    EXPECT_EQ(record.x, 12);
    EXPECT_EQ(record.y, 34);
    // The manager's own record takes over again before the window goes.
    window->HandleMessage(nullptr, kWndMsgSetUp, 0, 0, 0, 0);
    Manager().CloseWindowById(c.windowId);
    Frame();
  }
}

}  // namespace
