// The quick slot window: its hit test and saved record, the refresh of its copies from the context,
// the use of a slot where it differs from the bar, the slot reports of a drop (36 and 37), the pie
// that follows a moved skill, and the tooltip without a key.
#include <gtest/gtest.h>

#include <cstdint>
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
#include "support/context_fixture.h"
#include "ui/draggeditem.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"
#include "windows/mapchat/quikslotwnd.h"

namespace {

using QuickMessages = std::vector<std::pair<int, intptr_t>>;

CItemRecord QuickCarried(int32_t index, int32_t number, int32_t type, int32_t count, uint32_t wearState = 0,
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

SkillInfoRecord QuickSkill(int32_t id, int32_t level) {
  SkillInfoRecord s;
  s.known = 1;
  s.id = id;
  s.level = level;
  s.name = "AL_HEAL";
  return s;
}

class QuickSlotWindow : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    GetContextHooks().gameMode = [] { return CModeRunner::CurrentMode(); };
    // The window is described by the data scripts, as the demo's wndInfo.lua does.
    ASSERT_TRUE(kestest::UseContextScript(*context, "function GetWindowInfo(id) return 77, 34, 900, 0 end"));
    context->m_skills.AddCharSkill(QuickSkill(28, 5), false);
    observed = [this](int message, intptr_t a1, intptr_t a2) {
      if (message == kReqSaveShortcutSlot) reports.emplace_back(a1, a2);
    };
  }
  void TearDown() override {
    ResetContextHooks();
    DialogWindowTest::TearDown();
  }
  UIQuikSlotWnd* OpenQuickSlots() {
    auto* w = Open<UIQuikSlotWnd>(kWindowIdQuikSlot);
    if (!w) return nullptr;
    saved = UIRectInfo();
    saved.x = 0;
    saved.y = 0;
    saved.width = UIQuikSlotWnd::kDefaultWidth;
    saved.height = UIQuikSlotWnd::kDefaultHeight;
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
    return w;
  }
  void DragSkill(int32_t kind, int32_t skillId, int32_t level, int32_t source) {
    drag.Clear();
    drag.fields.words[kDragWordKind] = kind;
    drag.fields.words[kDragWordIndex] = skillId;
    drag.fields.words[kDragWordSource] = source;
    drag.fields.value = level;
    drag.fields.flag2 = 1;
  }
  void DragItem(int32_t index) {
    drag.Clear();
    drag.fields.flag2 = 0;
    drag.fields.words[kDragWordKind] = kDragKindInventory;
    drag.fields.words[kDragWordIndex] = index;
  }
  UIActiveDrag drag;
  UIRectInfo saved;
  std::vector<std::pair<intptr_t, intptr_t>> reports;  // the slot reports (311): storage index, set
};

TEST_F(QuickSlotWindow, TheHitTestFindsTwoSlotsAndNothingRightOrBelowThem) {
  struct Case {
    int x, y, slot;
  };
  // x 80 lies past the 77-pixel window, where the division alone would name a third slot.
  const Case cases[] = {{0, 0, 0},   {5, 5, 0},   {30, 23, 0}, {31, 5, -1}, {34, 5, 1},  {58, 5, 1},
                        {59, 5, -1}, {76, 5, -1}, {5, 24, -1}, {80, 5, -1}, {120, 5, -1}};
  InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) EXPECT_EQ(w->HitSlot(c.x, c.y), c.slot) << c.x << "," << c.y;
  });
  EXPECT_EQ(UIQuikSlotWnd::SlotX(0), 5);
  EXPECT_EQ(UIQuikSlotWnd::SlotX(1), 34);
  EXPECT_EQ(UIQuikSlotWnd::SlotX(2), -1);
}

TEST_F(QuickSlotWindow, ARecordWithoutASizeOrOffTheScreenGoesToTheTopRightCorner) {
  struct Case {
    int x, y, width, height;
    bool kept;
  };
  const Case cases[] = {{100, 200, 77, 34, true}, {100, 200, 0, 34, false}, {100, 200, 77, 0, false},
                        {-1, 0, 77, 34, false},   {5000, 0, 77, 34, false}, {0, 5000, 77, 34, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
    InMode([&] {
      auto* w = Open<UIQuikSlotWnd>(kWindowIdQuikSlot);
      ASSERT_NE(w, nullptr);
      UIRectInfo record;
      record.x = c.x;
      record.y = c.y;
      record.width = c.width;
      record.height = c.height;
      w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
      const int screen = Manager().ScreenWidth();
      EXPECT_EQ(record.x, c.kept ? c.x : screen - UIQuikSlotWnd::kDefaultRightInset);
      EXPECT_EQ(record.width, c.kept ? c.width : UIQuikSlotWnd::kDefaultWidth);
      EXPECT_EQ(record.height, c.kept ? c.height : UIQuikSlotWnd::kDefaultHeight);
      EXPECT_EQ(w->GetX(), record.x);
      EXPECT_EQ(w->GetY(), record.y);
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
  }
}

TEST_F(QuickSlotWindow, ARefreshShowsKnownSkillsAtTheirUseOrLearnedLevelAndCarriedItems) {
  struct Case {
    ShortcutSlot held;
    int32_t useValue;
    ShortcutSlot shown;
  };
  const Case cases[] = {
      {ShortcutSlot{1, 28, 2}, 0, ShortcutSlot{1, 28, 5}},  // no use levels: the learned level
      {ShortcutSlot{1, 28, 2}, 3, ShortcutSlot{1, 28, 2}},  // use levels: the slot's own
      {ShortcutSlot{1, 77, 2}, 0, ShortcutSlot{0, 0, 0}},   // not known: emptied in the window
      {ShortcutSlot{0, 501, 9}, 0, ShortcutSlot{0, 501, 0}},
      {ShortcutSlot{0, 502, 1}, 0, ShortcutSlot{0, 0, 0}},  // not carried
  };
  context->m_inventoryList.Append(QuickCarried(4, 501, 0, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << +c.held.id << " use value " << c.useValue);
    context->m_quickSlots[1] = c.held;
    InMode([&] {
      UIQuikSlotWnd* w = OpenQuickSlots();
      ASSERT_NE(w, nullptr);
      // The table the job data sizes at start-up.
      context->m_skills.m_skillUseValues.assign(29, 0);
      context->m_skills.SetSkillUseValue(28, c.useValue);
      w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
      const ShortcutSlot shown = w->SlotCopy(1);
      EXPECT_EQ(+shown.isSkill, +c.shown.isSkill);
      EXPECT_EQ(+shown.id, +c.shown.id);
      EXPECT_EQ(+shown.count, +c.shown.count);
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
    EXPECT_EQ(+context->m_quickSlots[1].id, +c.held.id) << "the context keeps its record";
  }
}

TEST_F(QuickSlotWindow, AnItemIsUsedWithoutTheBarsQuestionAndTheArrowTakenOffFirst) {
  struct Case {
    int32_t number;
    int32_t type;
    uint32_t wearState;
    std::vector<std::pair<int, intptr_t>> requests;
  };
  const Case cases[] = {
      {12802, 0, 0, {{kReqUseItem, 9}}},
      {1750, 10, 0x8000, {{kReqUnequipItem, 15}, {kReqEquipPlain, 9}}},
      {1750, 16, 0x8000, {{kReqUnequipItem, 15}, {kReqEquipPlain, 9}}},
      {1750, 17, 0x8000, {{kReqUnequipItem, 15}, {kReqEquipPlain, 9}}},
      {1750, 19, 0x8000, {{kReqUnequipItem, 15}, {kReqEquipPlain, 9}}},
      {1750, 10, 0x20, {}},
      {1750, 19, 0, {}},
  };
  boxAnswer = kBtnNo;  // a question would stop the use
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.number << " type " << c.type << " worn " << c.wearState);
    context->m_inventoryList = CItemList();
    context->m_inventoryList.Append(QuickCarried(9, c.number, c.type, 2, c.wearState, 0x20));
    context->m_quickSlots[0] = ShortcutSlot{0, c.number, 0};
    const QuickMessages heard = InMode([&] {
      UIQuikSlotWnd* w = OpenQuickSlots();
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgUseShortcutSlot, 0, 0, 0, 0);
      w->HandleMessage(nullptr, kWndMsgUseShortcutSlot, 2, 0, 0, 0);  // no third slot
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
    EXPECT_EQ(heard, c.requests);
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(QuickSlotWindow, AKnownSkillIsUsedAndAnUnknownOneIsNot) {
  struct Case {
    ShortcutSlot held;
    bool used;
  };
  const Case cases[] = {{ShortcutSlot{1, 28, 9}, true}, {ShortcutSlot{1, 77, 1}, false}};
  for (const Case& c : cases) {
    context->m_quickSlots[1] = c.held;
    const QuickMessages heard = InMode([&] {
      UIQuikSlotWnd* w = OpenQuickSlots();
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgUseShortcutSlot, 1, 0, 0, 0);
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
    const bool used = !heard.empty() && heard.back().first == kReqUseSkillFromList;
    EXPECT_EQ(used, c.used) << "skill " << +c.held.id;
  }
}

TEST_F(QuickSlotWindow, ClearingTheSecondSlotReportsTheEmptyFirstOneToo) {
  context->m_quickSlots[1] = ShortcutSlot{1, 28, 5};
  const QuickMessages heard = InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    DragSkill(kDragKindQuickSlot, 28, 5, 1);
    w->OnDrop(5, 30, &drag);  // below the slots
  });
  EXPECT_EQ(+context->m_quickSlots[1].id, 0);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], std::make_pair(intptr_t{36}, intptr_t{0}));
  EXPECT_EQ(reports[1], std::make_pair(intptr_t{37}, intptr_t{0}));
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().first, kReqEndDrag);
}

TEST_F(QuickSlotWindow, ABarSkillDroppedBesideTheSlotsClearsNoQuickSlot) {
  // The bar's slot 1 is not the window's slot 1.
  context->m_quickSlots[1] = ShortcutSlot{1, 28, 5};
  InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    DragSkill(kDragKindShortcut, 28, 5, 1);
    w->OnDrop(5, 30, &drag);
  });
  EXPECT_EQ(+context->m_quickSlots[1].id, 28);
  EXPECT_TRUE(reports.empty());
}

TEST_F(QuickSlotWindow, AnItemDropIsTakenOverASlotOnly) {
  struct Case {
    int x;
    int32_t slot0, slot1;
  };
  const Case cases[] = {{5, 1201, 0}, {40, 0, 1201}, {59, 0, 0}, {70, 0, 0}, {100, 0, 0}};
  context->m_inventoryList.Append(QuickCarried(7, 1201, 0, 1));
  for (const Case& c : cases) {
    context->m_quickSlots[0] = context->m_quickSlots[1] = ShortcutSlot();
    InMode([&] {
      UIQuikSlotWnd* w = OpenQuickSlots();
      ASSERT_NE(w, nullptr);
      DragItem(7);
      w->OnDrop(c.x, 5, &drag);
      Manager().CloseWindowById(kWindowIdQuikSlot);
    });
    EXPECT_EQ(+context->m_quickSlots[0].id, c.slot0) << "x " << c.x;
    EXPECT_EQ(+context->m_quickSlots[1].id, c.slot1) << "x " << c.x;
  }
}

TEST_F(QuickSlotWindow, AMovedSkillTakesItsRunningPieAlong) {
  context->m_quickSlots[0] = ShortcutSlot{1, 28, 5};
  CooldownEntry timer;
  timer.skillId = 28;
  timer.endTime = timeGetTime() + 600000;  // runs for the whole test
  timer.total = 1000;
  timer.quickOverlays = {ShortcutPieEntry{0, UIQuikSlotWnd::SlotX(0), 5, 1000, 5}};
  context->m_cooldownList.push_back(timer);
  InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    DragSkill(kDragKindQuickSlot, 28, 5, 0);
    w->OnDrop(40, 5, &drag);
  });
  EXPECT_EQ(+context->m_quickSlots[0].id, 0);
  EXPECT_EQ(+context->m_quickSlots[1].id, 28);
  ASSERT_EQ(context->m_cooldownList.size(), 1u);
  const std::vector<ShortcutPieEntry>& pies = context->m_cooldownList.front().quickOverlays;
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_EQ(pies[0].slot, 1);
  EXPECT_EQ(pies[0].x, UIQuikSlotWnd::SlotX(1));
}

TEST_F(QuickSlotWindow, TheTooltipNamesTheSkillsLevelOrTheItemsCountWithoutAKey) {
  context->m_inventoryList.Append(QuickCarried(4, 501, 0, 3));
  context->m_quickSlots[0] = ShortcutSlot{0, 501, 0};
  context->m_quickSlots[1] = ShortcutSlot{1, 28, 2};
  InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    const CItemRecord potion = QuickCarried(4, 501, 0, 3);
    EXPECT_EQ(w->TooltipText(0), FormatMessageText(GetMsgString(183), {potion.GetDisplayName(), 3}));
    EXPECT_NE(w->TooltipText(1).find(" Use Lv 5 (Sp : "), std::string::npos) << w->TooltipText(1);
    EXPECT_TRUE(w->TooltipText(2).empty());
  });
}

// The window is drawn again when what its slots show changes, not at every frame: a count that
// changes. A cooldown's pies are queued at every frame without a redraw (see cooldownpies_test).
TEST_F(QuickSlotWindow, ADrawnWindowIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  context->m_inventoryList.Append(QuickCarried(4, 501, 0, 3));
  context->m_quickSlots[0] = ShortcutSlot{0, 501, 0};
  InMode([&] {
    UIQuikSlotWnd* w = OpenQuickSlots();
    ASSERT_NE(w, nullptr);
    w->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
    w->OnProcess();
    w->Render(false);
    for (int frame = 0; frame < 3; ++frame) {
      w->OnProcess();
      EXPECT_FALSE(w->IsDirty()) << "frame " << frame;
    }
    context->m_inventoryList.Clear();
    context->m_inventoryList.Append(QuickCarried(4, 501, 0, 2));
    w->OnProcess();
    EXPECT_TRUE(w->IsDirty()) << "the count changed";
    w->Render(false);
    w->OnProcess();
    EXPECT_FALSE(w->IsDirty());
    CooldownEntry timer;
    timer.skillId = 28;
    timer.endTime = timeGetTime() + 5000;
    context->m_cooldownList.push_back(timer);
    w->OnProcess();
    EXPECT_FALSE(w->IsDirty()) << "a cooldown runs over the same slots";
    Manager().CloseWindowById(kWindowIdQuikSlot);
  });
}

}  // namespace
