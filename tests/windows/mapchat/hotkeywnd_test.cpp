// The key-binding window on the real window manager with a key-binding script of the test's own:
// pages, the rows that skip entries without an action, the key capture with its conflict check and
// the restricted entry, OK's calls into the script in group and index order, reset and cancel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/datahooks.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/userhotkeymgr.h"
#include "support/context_fixture.h"
#include "ui/controls/balloontext.h"
#include "ui/controls/uibutton.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/hotkeywnd.h"

namespace {

// Groups as the script counts them (1 to 4): the first bar's F1 to F3; the second bar's Ctrl+1,
// Ctrl+2 and F1 again; the interface keys (index 1 without an action, 31 the restricted entry);
// 37 emotion entries.
constexpr const char* kHotKeyTestScript = R"lua(
function GetWindowInfo(id) return 440, 460, 0, 0 end
Sizes = { 3, 3, 36, 37 }
function GetOriginalHotKeyListSize(g) return Sizes[g] or 0 end
function GetHotKey(g, i)
  if g == 1 and i < 3 then return 112 + i, 0, "F" .. (i + 1), "Shortcut " .. (i + 1) end
  if g == 2 and i == 2 then return 112, 0, "F1", "Second 3" end
  if g == 2 and i < 2 then return 49 + i, 17, "Ctrl+" .. (i + 1), "Second " .. (i + 1) end
  if g == 3 and i == 0 then return 73, 18, "Alt+I", "Items" end
  if g == 3 and i == 1 then return 0, 0, "", "" end
  if g == 3 and i == 31 then return 121, 0, "F10", "Restricted" end
  if g == 3 and i < 60 then return 0, 0, "", "Interface " .. i end
  if g == 4 and i < 37 then return 0, 0, "", "Emotion " .. i end
  return 0, 0, "", ""
end
function GetKeyDes(k, m) return "key " .. k .. "+" .. m end
function GetUserHotKeyInfo(g, i)
  if g == 3 and i == 0 then return 74, 18, "Alt+J", "Items" end
  if g == 1 and i == 0 then return 113, 0, "F2", "Shortcut 1" end
  return 0, 0, "", ""
end
function GetOriginalHotKeyInfo(g, i)
  if g == 3 and i == 0 then return 73, 18, "Alt+I", "Items" end
  return 0, 0, "", ""
end
Log = ""
function ChangeUserHotKey(g, i, text, k, m) Log = Log .. string.format("change %d %d %s %d %d\n", g, i, text, k, m) end
function SaveUserHotKeys(name) Log = Log .. "save " .. name .. "\n" end
function GetLog() return Log end
)lua";

// Texts of their own, so that each hint and box is told apart.
const std::pair<int, const char*> kHotKeyTestTexts[] = {{1486, "press a key"},   {1487, "a modifier alone"},
                                                        {1488, "not supported"}, {1489, "%s has that key"},
                                                        {1518, "unbound"},       {1700, "a key"}};

constexpr int32_t kHotKeyF1 = 112, kHotKeyF5 = 116, kHotKeyF6 = 117, kHotKeyF11 = 122, kHotKeyLetterA = 65,
                  kHotKeySpaceBar = 32;
constexpr int32_t kHotKeyAltKey = 18, kHotKeyShiftKey = 16, kHotKeyTabKey = 9;

class HotKeyWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kHotKeyTestScript));
    GetDataHooks().dataScripts = [] { return InstanceCClientContext()->m_luaBridge.get(); };
    madeKeys = !InstanceCUserHotkeyMgr() && CUserHotkeyMgr::CreateInstance();
    InstanceCUserHotkeyMgr()->Reset();
    for (const auto& [id, text] : kHotKeyTestTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    for (const auto& [id, text] : kHotKeyTestTexts) SetMsgStringForTest(id, nullptr);
    if (madeKeys) CUserHotkeyMgr::DestroyInstance();
    ResetDataHooks();
    DialogWindowTest::TearDown();
  }
  UIHotKeyWnd* OpenKeys(int group) {
    auto* w = Open<UIHotKeyWnd>(kWindowIdKeyBinding);
    if (w && group != 0) w->SelectGroup(group);
    return w;
  }
  static void Press(UIHotKeyWnd& w, int code, int32_t key, int32_t modifier) {
    w.HandleMessage(nullptr, kWndMsgKeyBinding, code, key, modifier, 0);
  }
  bool madeKeys = false;
  std::string ScriptLog() {
    const char* text = nullptr;
    if (!CallLuaFunction(context->m_luaBridge.get(), "GetLog", ">s", &text) || !text) return {};
    return text;
  }
};

TEST_F(HotKeyWindow, AGroupOfThirtySevenEntriesHasTwoPagesAndTheArrowsFollowThePage) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(3);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Paged());
    EXPECT_EQ(w->PageCount(), 2);
    EXPECT_EQ(w->RowPositions().size(), 36u);
    EXPECT_FALSE(w->LeftArrow()->GetShow());
    EXPECT_TRUE(w->RightArrow()->GetShow());
    Command(w, UIHotKeyWnd::kCmdPageNext);
    EXPECT_EQ(w->Page(), 2);
    EXPECT_EQ(w->RowPositions(), std::vector<int32_t>{36});
    EXPECT_TRUE(w->LeftArrow()->GetShow());
    EXPECT_FALSE(w->RightArrow()->GetShow());
    Command(w, UIHotKeyWnd::kCmdPageNext);  // no third page
    EXPECT_EQ(w->Page(), 2);
    // A key pressed on page 2 goes to the position after the first page's 36.
    w->Select(0);
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF5, 0);
    ASSERT_EQ(w->Pending(3).count(36), 1u);
    EXPECT_EQ(w->Pending(3).at(36).key, kHotKeyF5);
    w->SelectGroup(0);
    EXPECT_FALSE(w->Paged());
    EXPECT_FALSE(w->RightArrow()->GetShow());
  });
}

TEST_F(HotKeyWindow, AnEntryWithoutAnActionTakesNoRowAndTheRowsKeyGoesToItsOwnEntry) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(2);
    ASSERT_NE(w, nullptr);
    const std::vector<int32_t> rows = w->RowPositions();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[1], 2);  // position 1 has no action
    w->Select(1);
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF6, 0);
    EXPECT_EQ(w->Pending(2).count(1), 0u);
    ASSERT_EQ(w->Pending(2).count(2), 1u);
    EXPECT_EQ(w->Pending(2).at(2).actionText, "Interface 2");
    EXPECT_EQ(w->Pending(2).at(2).keyText, "key 117+0");
  });
}

TEST_F(HotKeyWindow, TheRowHitTestCountsShownRowsInTwoColumns) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(0);
    ASSERT_NE(w, nullptr);
    const int top = 17 + UIHotKeyWnd::kListTop;  // under the title bar before the first draw
    struct Case {
      int x, y, row;
    };
    const Case cases[] = {{10, top + 1, 0},
                          {10, top + UIHotKeyWnd::kRowHeight * 2 + 1, 2},
                          {10, top + UIHotKeyWnd::kRowHeight * 3 + 1, -1},  // three entries only
                          {2, top + 1, -1},
                          {10, top - 1, -1},
                          {300, top + 1, -1}};  // the right column starts at row 18
    for (const Case& c : cases) EXPECT_EQ(w->HitTestRow(c.x, c.y), c.row) << c.x << "," << c.y;
  });
}

TEST_F(HotKeyWindow, KeysAreStoredCheckedOrRefusedByTheirKindAndConflicts) {
  struct Case {
    const char* name;
    int group;
    int row;
    int code;
    int32_t key, modifier;
    int answer;
    // The pending bindings afterwards, as group, key index, key.
    std::vector<std::vector<int32_t>> pending;
    int boxes;
    int hint;  // the hint's message afterwards
  };
  const int hint = 1486;
  const Case cases[] = {
      {"FirstBarKeyOnTheSecondBar",
       1,
       0,
       UIWindowMgr::kKeyMayBeHotKey,
       kHotKeyF1 + 1,
       0,
       kBtnYes,
       {{1, 0, kHotKeyF1 + 1}},
       0,
       hint},
      {"FirstBarKeyTakenByTheInterfaceYes",
       2,
       0,
       UIWindowMgr::kKeyMayBeHotKey,
       kHotKeyF1,
       0,
       kBtnYes,
       {{0, 0, 0}, {1, 2, 0}, {2, 0, kHotKeyF1}},
       1,
       hint},
      {"FirstBarKeyTakenByTheInterfaceNo", 2, 0, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF1, 0, kBtnNo, {}, 1, hint},
      {"TheEntrysOwnKey", 2, 0, UIWindowMgr::kKeyMayBeHotKey, 73, kHotKeyAltKey, kBtnYes, {}, 0, hint},
      {"EscapeUnbinds", 2, 0, UIWindowMgr::kKeyEsc, 0, 0, kBtnYes, {{2, 0, 0}}, 0, hint},
      {"ShiftAlone", 2, 0, UIWindowMgr::kKeyLone, kHotKeyShiftKey, 0, kBtnYes, {}, 0, 1487},
      {"TabWithShift", 2, 0, UIWindowMgr::kKeyNeverHotKey, kHotKeyTabKey, kHotKeyShiftKey, kBtnYes, {}, 0, 1488},
      {"NothingSelected", 2, -1, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF5, 0, kBtnYes, {}, 0, hint},
      // The restricted entry (key index 31, shown in row 29): function keys and keys with Tab only.
      {"RestrictedPlainLetter", 2, 29, UIWindowMgr::kKeyMayBeHotKey, kHotKeyLetterA, 0, kBtnYes, {}, 0, 1488},
      {"RestrictedShiftedKey", 2, 29, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF5, kHotKeyShiftKey, kBtnYes, {}, 0, 1488},
      {"RestrictedFunctionKey",
       2,
       29,
       UIWindowMgr::kKeyMayBeHotKey,
       kHotKeyF11,
       0,
       kBtnYes,
       {{2, 31, kHotKeyF11}},
       0,
       hint},
      {"RestrictedSpaceAlone", 2, 29, UIWindowMgr::kKeyMayBeHotKey, kHotKeySpaceBar, 0, kBtnYes, {}, 0, 1487},
      {"RestrictedSpaceWithTab",
       2,
       29,
       UIWindowMgr::kKeyMayBeHotKey,
       kHotKeySpaceBar,
       kHotKeyTabKey,
       kBtnYes,
       {{2, 31, kHotKeySpaceBar}},
       0,
       hint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    boxAnswer = c.answer;
    InMode([&] {
      UIHotKeyWnd* w = OpenKeys(c.group);
      ASSERT_NE(w, nullptr);
      w->Select(c.row);
      Press(*w, c.code, c.key, c.modifier);
      std::vector<std::vector<int32_t>> pending;
      for (int g = 0; g < UIHotKeyWnd::kGroups; ++g) {
        for (const auto& [keyIndex, binding] : w->Pending(g)) pending.push_back({g, keyIndex, binding.key});
      }
      EXPECT_EQ(pending, c.pending);
      ASSERT_NE(w->Hint(), nullptr);
      EXPECT_EQ(w->Hint()->Text(), GetMsgString(c.hint));
      Manager().CloseWindowById(kWindowIdKeyBinding);
    });
    EXPECT_EQ(static_cast<int>(boxes.size()), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes[0], FormatMessageText(GetMsgString(1489), {"Shortcut 1"}));
    }
  }
}

TEST_F(HotKeyWindow, AnUnboundRowShowsTheUnboundText) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(2);
    ASSERT_NE(w, nullptr);
    w->Select(0);
    Press(*w, UIWindowMgr::kKeyEsc, 0, 0);
    ASSERT_EQ(w->Pending(2).count(0), 1u);
    EXPECT_EQ(UIHotKeyWnd::KeyCellText(w->Pending(2).at(0)), GetMsgString(1518));
    EXPECT_EQ(UIHotKeyWnd::KeyCellText(HotKeyBinding{kHotKeyF1, 0, "", "x"}), GetMsgString(1700));
    EXPECT_EQ(UIHotKeyWnd::KeyCellText(HotKeyBinding{kHotKeyF1, 0, "F1", "x"}), "F1");
  });
}

TEST_F(HotKeyWindow, OkHandsThePendingChangesToTheScriptInGroupAndIndexOrderThenSaves) {
  const int32_t before = InstanceCUserHotkeyMgr()->m_changeCount;
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(2);
    ASSERT_NE(w, nullptr);
    w->Select(1);  // key index 2
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF6, 0);
    w->Select(0);
    Press(*w, UIWindowMgr::kKeyEsc, 0, 0);
    w->SelectGroup(0);
    w->Select(2);
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF5, 0);
    Command(w, kBtnOk);
    EXPECT_EQ(Manager().FindWindowById(kWindowIdKeyBinding), nullptr);
  });
  EXPECT_EQ(ScriptLog(),
            "change 1 2 Shortcut 3 116 0\n"
            "change 3 0 Items 0 0\n"
            "change 3 2 Interface 2 117 0\n"
            "save SaveData\\UserKeys.lua\n");
  EXPECT_EQ(InstanceCUserHotkeyMgr()->m_changeCount, before + 1);
}

TEST_F(HotKeyWindow, CancelDropsThePendingChangesAndCloseSendsNone) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(2);
    ASSERT_NE(w, nullptr);
    w->Select(0);
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF6, 0);
    Command(w, kBtnCancel);
    EXPECT_TRUE(w->Pending(2).empty());
    EXPECT_EQ(w->Selection(), -1);
    EXPECT_NE(Manager().FindWindowById(kWindowIdKeyBinding), nullptr);
    w->Select(0);
    Press(*w, UIWindowMgr::kKeyMayBeHotKey, kHotKeyF6, 0);
    Command(w, kBtnClose);
  });
  EXPECT_EQ(ScriptLog(), "");
}

TEST_F(HotKeyWindow, ResetPendsTheDefaultOfEveryChangedEntryThatHasOne) {
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(0);
    ASSERT_NE(w, nullptr);
    Command(w, UIHotKeyWnd::kCmdReset);
    // Group 1's first entry has a user binding but no default: left out.
    EXPECT_TRUE(w->Pending(0).empty());
    ASSERT_EQ(w->Pending(2).size(), 1u);
    const HotKeyBinding& items = w->Pending(2).at(0);
    EXPECT_EQ(items.key, 73);
    EXPECT_EQ(items.modifier, kHotKeyAltKey);
    EXPECT_EQ(items.keyText, "Alt+I");
    EXPECT_EQ(items.actionText, "Items");
  });
  EXPECT_EQ(ScriptLog(), "") << "the defaults reach the script only with OK";
}

TEST_F(HotKeyWindow, TheChatModeOptionFollowsItsOwnCheckBoxOnly) {
  context->m_options.m_bCanSetChatMode = 0;
  InMode([&] {
    UIHotKeyWnd* w = OpenKeys(0);
    ASSERT_NE(w, nullptr);
    Command(w, UIHotKeyWnd::kCmdChatMode, 1);  // not from the check box
    EXPECT_EQ(context->m_options.m_bCanSetChatMode, 0);
    UIWindow* check = nullptr;
    for (UIWindow* child : w->GetChildren()) {
      if (child->GetId() == UIHotKeyWnd::kCmdChatMode) check = child;
    }
    ASSERT_NE(check, nullptr);
    w->HandleMessage(check, kWndMsgCommand, UIHotKeyWnd::kCmdChatMode, 1, 0, 0);
    EXPECT_EQ(context->m_options.m_bCanSetChatMode, 1);
  });
}

}  // namespace
