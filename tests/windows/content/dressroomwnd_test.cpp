// The dress room: the four lists its data scripts give (by sex, the clothes also by job, bounded
// when a script never ends), the selection on what the player wears, the combo switching the list,
// a picked row, the arrows turning the preview around and the close button.
#include "windows/content/dressroomwnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/listbox.h"

namespace {

constexpr const char* kDressScript = R"(
  local function pick(list, index)
    local e = list[index]
    if e == nil then return nil, 0 end
    return e[1], e[2]
  end
  function _get_DressHeadPaletteList(sex, index)
    if sex == 1 then return pick({{"m-ash", 4}}, index) end
    return pick({{"ash", 3}, {"rose", 5}, {"gold", 9}}, index)
  end
  function _get_Headstylelist(sex, index) return pick({{"short", 1}, {"long", 2}}, index) end
  -- Answers for ever: the window must stop on its own.
  function _get_DressBodyPaletteList(sex, index) return "dye" .. index, index end
  function _get_dresslist(sex, job, index)
    if job == 7 then return pick({{"robe", 70}, {"coat", 71}}, index) end
    return pick({{"plain", 0}}, index)
  end
)";

class DressRoom : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ASSERT_TRUE(kestest::UseContextScript(*context, kDressScript));
  }
  UISecondCostumeWnd* Open() {
    return dynamic_cast<UISecondCostumeWnd*>(Manager().CreateWindowById(UISecondCostumeWnd::kWindowId));
  }
  static void Command(UISecondCostumeWnd& w, int32_t id) { w.HandleMessage(nullptr, kWndMsgCommand, id, 0, 0, 0); }
  static std::vector<std::string> Names(const UISecondCostumeWnd& w, int kind) {
    std::vector<std::string> names;
    for (const UISecondCostumeWnd::Entry& e : w.List(kind)) names.push_back(e.name);
    return names;
  }
  kestest::ScopedClientContext context;
};

TEST_F(DressRoom, ListsComeFromTheScriptsBySexAndJobAndEndEvenWhenAScriptDoesNot) {
  ContextPlayer()->SetSex(0);
  ContextPlayer()->m_job = 7;
  UISecondCostumeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Names(*w, UISecondCostumeWnd::kListHairColour), (std::vector<std::string>{"ash", "rose", "gold"}));
  EXPECT_EQ(Names(*w, UISecondCostumeWnd::kListHairStyle), (std::vector<std::string>{"short", "long"}));
  EXPECT_EQ(Names(*w, UISecondCostumeWnd::kListClothes), (std::vector<std::string>{"robe", "coat"}));
  ASSERT_EQ(w->List(UISecondCostumeWnd::kListClothesColour).size(),
            static_cast<size_t>(UISecondCostumeWnd::kMostEntries));
  EXPECT_EQ(w->List(UISecondCostumeWnd::kListClothesColour).back().id, UISecondCostumeWnd::kMostEntries);
  // The window opens on the hair colours, in its list box.
  EXPECT_EQ(w->CurrentKind(), UISecondCostumeWnd::kListHairColour);
  ASSERT_NE(w->GetListBox(), nullptr);
  EXPECT_EQ(w->GetListBox()->GetRows(), (std::vector<std::string>{"ash", "rose", "gold"}));
  Manager().RemoveAllWindows();
  // The other sex reads its own list; closing and reopening reads the lists again.
  ContextPlayer()->SetSex(1);
  w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Names(*w, UISecondCostumeWnd::kListHairColour), (std::vector<std::string>{"m-ash"}));
}

TEST_F(DressRoom, TheSelectionStartsOnWhatThePlayerWearsElseOnTheFirstEntry) {
  ContextPlayer()->SetSex(0);
  ContextPlayer()->m_headPalette = 9;  // "gold", the third
  ContextPlayer()->m_headStyle = 6;    // in no list
  UISecondCostumeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->SelectedIndex(UISecondCostumeWnd::kListHairColour), 2);
  EXPECT_EQ(w->SelectedId(UISecondCostumeWnd::kListHairColour), 9);
  EXPECT_EQ(w->SelectedIndex(UISecondCostumeWnd::kListHairStyle), 0);
  EXPECT_EQ(w->GetListBox()->GetCurSel(), 2);
}

TEST_F(DressRoom, TheComboSwitchesTheListAndAPickedRowBecomesThatListsSelection) {
  ContextPlayer()->SetSex(0);
  UISecondCostumeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgEntryPicked, UISecondCostumeWnd::kListHairStyle, 0, 0, 0);
  EXPECT_EQ(w->CurrentKind(), UISecondCostumeWnd::kListHairStyle);
  EXPECT_EQ(w->GetListBox()->GetRows(), (std::vector<std::string>{"short", "long"}));
  w->GetListBox()->SetCurSel(1);
  Command(*w, UISecondCostumeWnd::kListCommand);
  EXPECT_EQ(w->SelectedId(UISecondCostumeWnd::kListHairStyle), 2);
  // No row chosen: the selection stays; a list kind outside the four changes nothing.
  w->GetListBox()->SetCurSel(-1);
  Command(*w, UISecondCostumeWnd::kListCommand);
  EXPECT_EQ(w->SelectedIndex(UISecondCostumeWnd::kListHairStyle), 1);
  w->HandleMessage(nullptr, kWndMsgEntryPicked, UISecondCostumeWnd::kListCount, 0, 0, 0);
  EXPECT_EQ(w->CurrentKind(), UISecondCostumeWnd::kListHairStyle);
  // Back on the hair colours the list shows their own selection.
  w->HandleMessage(nullptr, kWndMsgEntryPicked, UISecondCostumeWnd::kListHairColour, 0, 0, 0);
  EXPECT_EQ(w->GetListBox()->GetCurSel(), w->SelectedIndex(UISecondCostumeWnd::kListHairColour));
}

TEST_F(DressRoom, ArrowsTurnThePreviewAroundItsEightDirectionsAndCloseCloses) {
  ContextPlayer()->SetSex(0);
  UISecondCostumeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  Command(*w, UISecondCostumeWnd::kTurnRightCommand);
  EXPECT_EQ(w->Direction(), 7);
  Command(*w, UISecondCostumeWnd::kTurnLeftCommand);
  EXPECT_EQ(w->Direction(), 0);
  for (int i = 0; i < 8; ++i) Command(*w, UISecondCostumeWnd::kTurnLeftCommand);
  EXPECT_EQ(w->Direction(), 0);
  w->OnDraw();  // draws without a world or a player actor
  Command(*w, UIFrameWnd::kCloseButtonId);
  EXPECT_EQ(Manager().FindWindowById(UISecondCostumeWnd::kWindowId), nullptr);
}

TEST_F(DressRoom, WithoutScriptsTheListsAreEmptyAndEveryIdIsZero) {
  context->m_luaBridge.reset();
  UISecondCostumeWnd* w = Open();
  ASSERT_NE(w, nullptr);
  for (int kind = 0; kind < UISecondCostumeWnd::kListCount; ++kind) {
    EXPECT_TRUE(w->List(kind).empty()) << kind;
    EXPECT_EQ(w->SelectedId(kind), 0) << kind;
  }
}

}  // namespace
