// The shortcut bar at work: drops reported slot by slot (the duplicate rule of a row), the turning
// of a set with the pies it carries, the use of a slot by the slot's kind and the item's type and
// wear location, the row a double click on the gap uses, and the tooltip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/shortcutstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "platform/clock.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/shortcutslotrules.h"
#include "windows/mapchat/shortcutwnd.h"

namespace {

using Messages = std::vector<std::pair<int, intptr_t>>;

CItemRecord BarCarried(int32_t index, int32_t number, int32_t type, int32_t count, uint32_t wearState = 0,
                       uint32_t location = 0) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_type = type;
  r.m_count = count;
  r.m_isIdentified = 1;
  r.m_wearState = wearState;
  r.m_wearLocation = location;
  return r;
}

SkillInfoRecord BarSkill(int32_t id, int32_t level) {
  SkillInfoRecord s;
  s.known = 1;
  s.id = id;
  s.level = level;
  s.name = "AL_HEAL";
  return s;
}

class ShortcutBarUse : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    // The context reports each slot it changes to the running mode, here the test's.
    GetContextHooks().gameMode = [] { return CModeRunner::CurrentMode(); };
    context->m_skills.AddCharSkill(BarSkill(28, 5), false);
    context->m_skills.AddCharSkill(BarSkill(29, 3), false);
  }
  void TearDown() override {
    ResetContextHooks();
    DialogWindowTest::TearDown();
  }
  UIShortCutWnd* OpenBar(int rows = 4) {
    auto* bar = Open<UIShortCutWnd>(kWindowIdShortCut);
    if (!bar) return nullptr;
    saved.x = 0;
    saved.y = 0;
    saved.width = UIShortCutWnd::kWidth;
    saved.height = rows * UIShortCutWnd::kRowHeight;
    bar->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
    return bar;
  }
  // A drag of the skill at the level from the display slot (-1: from elsewhere).
  void DragSkill(int32_t skillId, int32_t level, int32_t source) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kDragKindShortcut;
    drag.fields.words[kDragWordIndex] = skillId;
    drag.fields.words[kDragWordSource] = source;
    drag.fields.value = level;
    drag.fields.flag2 = 1;
  }
  void DragItem(int32_t kind, int32_t index) {
    drag.Clear();
    drag.fields.flag2 = 0;
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = index;
  }
  // The point of a slot's icon inside the bar.
  static int SlotX(int column) { return UIShortCutWnd::kIconLeft + UIShortCutWnd::kSlotStride * column + 2; }
  static int SlotY(int row) { return UIShortCutWnd::kIconTop + UIShortCutWnd::kRowHeight * row + 2; }
  UIActiveDrag drag;
  UIRectInfo saved;
  std::vector<std::pair<intptr_t, intptr_t>> reports;  // the slot reports (311): storage index, set
  void ListenForReports() {
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqSaveShortcutSlot) reports.emplace_back(a1, a2);
    };
  }
};

TEST_F(ShortcutBarUse, ASkillDroppedInItsOwnRowMovesAndInAnotherRowIsCopied) {
  ListenForReports();
  InMode([&] {
    UIShortCutWnd* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    context->m_shortcutSlots[2] = ShortcutSlot{1, 28, 5};
    bar->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    DragSkill(28, 5, 2);
    bar->OnDrop(SlotX(6), SlotY(0), &drag);
    EXPECT_EQ(+context->m_shortcutSlots[2].id, 0);
    EXPECT_EQ(+context->m_shortcutSlots[6].id, 28);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_pair(intptr_t{2}, intptr_t{0}));  // the clear first
    EXPECT_EQ(reports[1], std::make_pair(intptr_t{6}, intptr_t{0}));
    reports.clear();
    DragSkill(28, 5, 6);
    bar->OnDrop(SlotX(1), SlotY(2), &drag);
    EXPECT_EQ(+context->m_shortcutSlots[6].id, 28);  // kept: another row
    EXPECT_EQ(+context->m_shortcutSlots[19].id, 28);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(intptr_t{19}, intptr_t{0}));
  });
}

TEST_F(ShortcutBarUse, ASkillDroppedOffTheBarClearsItsSourceSlotOnly) {
  ListenForReports();
  InMode([&] {
    UIShortCutWnd* bar = OpenBar(1);
    ASSERT_NE(bar, nullptr);
    context->m_shortcutSlots[3] = ShortcutSlot{1, 29, 3};
    DragSkill(29, 3, 3);
    bar->OnDrop(5, 40, &drag);  // below the one row
    EXPECT_EQ(+context->m_shortcutSlots[3].id, 0);
    ASSERT_EQ(reports.size(), 1u);
    context->m_shortcutSlots[4] = ShortcutSlot{1, 29, 3};
    reports.clear();
    DragSkill(29, 3, -1);  // from the skill list: nothing to clear
    bar->OnDrop(5, 40, &drag);
    EXPECT_EQ(+context->m_shortcutSlots[4].id, 29);
    EXPECT_TRUE(reports.empty());
  });
}

TEST_F(ShortcutBarUse, AnUnknownSkillIsRefusedAndEveryDropEndsTheDrag) {
  ListenForReports();
  const Messages heard = InMode([&] {
    UIShortCutWnd* bar = OpenBar(1);
    ASSERT_NE(bar, nullptr);
    DragSkill(77, 1, -1);
    bar->OnDrop(SlotX(0), SlotY(0), &drag);
  });
  EXPECT_EQ(+context->m_shortcutSlots[0].id, 0);
  EXPECT_TRUE(reports.empty());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().first, kReqEndDrag);
}

TEST_F(ShortcutBarUse, ItemDropsTakeTheirTypesOnly) {
  struct Case {
    int32_t type;
    uint32_t location;
    int32_t kind;
    bool stored;
  };
  const Case cases[] = {
      {0, 0, kDragKindInventory, true},   {2, 0, kDragKindInventory, true},
      {10, 0, kDragKindInventory, true},  {19, 0, kDragKindInventory, true},
      {18, 0, kDragKindInventory, false}, {4, 0, kDragKindInventory, false},
      {4, 2, kDragKindInventory, true},   {15, 0x100, kDragKindInventory, true},
      {6, 2, kDragKindInventory, false},  {0, 0, shortcutrules::kDragFromStorageKind, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " location " << c.location << " kind " << c.kind);
    context->m_inventoryList = CItemList();
    context->m_inventoryList.Append(BarCarried(7, 1201, c.type, 1, 0, c.location));
    context->m_shortcutSlots[0] = ShortcutSlot();
    InMode([&] {
      UIShortCutWnd* bar = OpenBar(1);
      ASSERT_NE(bar, nullptr);
      DragItem(c.kind, 7);
      bar->OnDrop(SlotX(0), SlotY(0), &drag);
    });
    EXPECT_EQ(+context->m_shortcutSlots[0].id, c.stored ? 1201 : 0);
    EXPECT_EQ(+context->m_shortcutSlots[0].isSkill, 0);
  }
}

TEST_F(ShortcutBarUse, TurningASetWrapsItsRotationAndMovesThePies) {
  struct Case {
    intptr_t rows;
    int32_t rotationBefore;
    int32_t rotationAfter;
  };
  const Case cases[] = {{5, 0, 1}, {4, 0, 0}, {0, 2, 2}, {-3, 1, 1}, {1, 3, 0}, {3, 2, 1}, {2, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.rows << " from " << c.rotationBefore);
    context->m_shortcutRowOffset = c.rotationBefore;
    InMode([&] {
      UIShortCutWnd* bar = OpenBar();
      ASSERT_NE(bar, nullptr);
      bar->HandleMessage(nullptr, kWndMsgHotKeySet, c.rows, 0, 0, 0);
    });
    EXPECT_EQ(context->m_shortcutRowOffset, c.rotationAfter);
  }
}

TEST_F(ShortcutBarUse, APieMovesUpByTheTurnedRowsAndWrapsToTheBottom) {
  CooldownEntry timer;
  timer.skillId = 28;
  timer.endTime = timeGetTime() + 600000;  // runs for the whole test
  timer.total = 1000;
  timer.barOverlays = {ShortcutPieEntry{12, 103, 37, 1000, 5}, ShortcutPieEntry{3, 103, 4, 1000, 5}};
  context->m_cooldownList.push_back(timer);
  InMode([&] {
    UIShortCutWnd* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    bar->HandleMessage(nullptr, kWndMsgHotKeySet, 1, 1, 0, 0);  // set 1: the pies move all the same
  });
  ASSERT_EQ(context->m_cooldownList.size(), 1u);
  const std::vector<ShortcutPieEntry>& pies = context->m_cooldownList.front().barOverlays;
  ASSERT_EQ(pies.size(), 2u);
  EXPECT_EQ(pies[0].slot, 3);
  EXPECT_EQ(pies[0].y, 4);
  EXPECT_EQ(pies[1].slot, 30);
  EXPECT_EQ(pies[1].y, 103);
  EXPECT_EQ(context->m_shortcutRowOffset2, 1);
}

TEST_F(ShortcutBarUse, ARunOutTimerIsDroppedWhenTheSetTurns) {
  CooldownEntry timer;
  timer.skillId = 28;
  timer.endTime = 1;  // long past
  context->m_cooldownList.push_back(timer);
  InMode([&] {
    UIShortCutWnd* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    bar->HandleMessage(nullptr, kWndMsgHotKeySet, 1, 0, 0, 0);
  });
  EXPECT_TRUE(context->m_cooldownList.empty());
}

TEST_F(ShortcutBarUse, AnItemIsUsedByItsTypeAndWearLocation) {
  struct Case {
    int32_t number;
    int32_t type;
    uint32_t wearState;
    uint32_t location;
    int answer;
    std::vector<int> requests;  // the mode messages after the use, in order
  };
  const Case cases[] = {
      {501, 0, 0, 0, kBtnYes, {kReqUseItem}},
      {12802, 0, 0, 0, kBtnYes, {kReqUseItem}},
      {12802, 2, 0, 0, kBtnNo, {}},
      {1750, 10, 0x8000, 0x20, kBtnYes, {kReqEquipPlain}},
      {1750, 16, 0, 0x20, kBtnYes, {}},
      {1750, 19, 0x8000, 0x20, kBtnYes, {kReqEquipPlain}},
      {617, 18, 0, 0, kBtnYes, {kReqUseItem}},
      {617, 18, 0, 0, kBtnNo, {}},
      {1101, 4, 0, 2, kBtnYes, {kReqEquipItem}},
      {1101, 4, 2, 2, kBtnYes, {}},
      {1101, 4, 0, 0, kBtnYes, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.number << " type " << c.type << " worn " << c.wearState);
    context->m_inventoryList = CItemList();
    context->m_inventoryList.Append(BarCarried(9, c.number, c.type, 2, c.wearState, c.location));
    context->m_shortcutSlots[0] = ShortcutSlot{0, c.number, 0};
    boxAnswer = c.answer;
    const Messages heard = InMode([&] {
      UIShortCutWnd* bar = OpenBar(1);
      ASSERT_NE(bar, nullptr);
      bar->HandleMessage(nullptr, kWndMsgUseShortcutSlot, 0, 0, 0, 0);
    });
    std::vector<int> requests;
    for (const auto& m : heard) requests.push_back(m.first);
    EXPECT_EQ(requests, c.requests);
    if (!c.requests.empty()) {
      EXPECT_EQ(heard.back().second, 9);
    }
  }
}

TEST_F(ShortcutBarUse, ASkillIsUsedUpToItsLearnedLevelAndNotWhileLocked) {
  struct Case {
    ShortcutSlot slot;
    int32_t lock;
    intptr_t column, row;
    bool used;
  };
  const Case cases[] = {
      {ShortcutSlot{1, 28, 5}, 0, 0, 0, true},  {ShortcutSlot{1, 28, 6}, 0, 0, 0, false},
      {ShortcutSlot{1, 28, 0}, 0, 0, 0, false}, {ShortcutSlot{1, 77, 1}, 0, 0, 0, false},
      {ShortcutSlot{1, 28, 1}, 1, 0, 0, false}, {ShortcutSlot{1, 28, 1}, 0, 0, 4, false},
      {ShortcutSlot{1, 28, 1}, 0, 9, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << +c.slot.id << " level " << +c.slot.count << " at " << c.column << ","
                                    << c.row);
    context->m_shortcutSlots[0] = c.slot;
    context->m_skills.SetSkillUseLevel(UIShortCutWnd::kUseLockKey, c.lock);
    const Messages heard = InMode([&] {
      UIShortCutWnd* bar = OpenBar(4);
      ASSERT_NE(bar, nullptr);
      bar->HandleMessage(nullptr, kWndMsgUseShortcutSlot, c.column, c.row, 0, 0);
    });
    const bool used = !heard.empty() && heard.back().first == kReqUseSkillFromList;
    EXPECT_EQ(used, c.used);
  }
}

TEST_F(ShortcutBarUse, ADoubleClickOnTheGapUsesTheRowAbove) {
  context->m_shortcutSlots[9] = ShortcutSlot{1, 28, 2};
  const Messages heard = InMode([&] {
    UIShortCutWnd* bar = OpenBar(3);
    ASSERT_NE(bar, nullptr);
    // y 68 lies in the gap under row 1.
    bar->OnLButtonDblClk(SlotX(0), 68);
  });
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().first, kReqUseSkillFromList);
}

TEST_F(ShortcutBarUse, ADoubleClickOnTheMarkedSkillCountsIt) {
  context->m_skills.AddCharSkill(BarSkill(shortcutrules::kMarkedSkill, 1), false);
  context->m_shortcutSlots[0] = ShortcutSlot{1, shortcutrules::kMarkedSkill, 1};
  InMode([&] {
    UIShortCutWnd* bar = OpenBar(1);
    ASSERT_NE(bar, nullptr);
    bar->OnLButtonDblClk(SlotX(0), SlotY(0));
    bar->OnLButtonDblClk(SlotX(0), SlotY(0));
  });
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(shortcutrules::kMarkCountKey), 2);
}

TEST_F(ShortcutBarUse, TheTooltipNamesTheSkillsLevelAndTheItemsCount) {
  context->m_inventoryList.Append(BarCarried(4, 501, 0, 3));
  context->m_shortcutSlots[0] = ShortcutSlot{0, 501, 0};
  context->m_shortcutSlots[1] = ShortcutSlot{1, 28, 2};
  context->m_shortcutSlots[2] = ShortcutSlot{1, 28, 9};
  InMode([&] {
    UIShortCutWnd* bar = OpenBar(1);
    ASSERT_NE(bar, nullptr);
    // The item's count is the inventory's (3), not the slot record's (0).
    const CItemRecord potion = BarCarried(4, 501, 0, 3);
    EXPECT_EQ(bar->TooltipText(0), FormatMessageText(GetMsgString(184), {"", potion.GetDisplayName(), 3}));
    EXPECT_NE(bar->TooltipText(1).find("Use Lv 2 (Sp : "), std::string::npos) << bar->TooltipText(1);
    EXPECT_EQ(bar->TooltipText(2).find("Use Lv"), std::string::npos);  // above the learned level
    EXPECT_EQ(bar->TooltipText(3).find("Use Lv"), std::string::npos);  // an empty slot: the key alone
  });
}

}  // namespace
