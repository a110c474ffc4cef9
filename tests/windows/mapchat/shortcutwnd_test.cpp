// The shortcut bar's frame: the saved record it accepts, the rows its buttons add and take, the set
// box, and the hit test that finds a slot and the row the bar uses.
#include "windows/mapchat/shortcutwnd.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "context/clientcontext.h"
#include "context/shortcutstate.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/checkbox.h"
#include "ui/controls/uibutton.h"
#include "ui/uirectinfo.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

UIRectInfo ShortcutRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  UIRectInfo r;
  r.x = x;
  r.y = y;
  r.width = width;
  r.height = height;
  return r;
}

TEST(ShortcutLayout, ARecordIsUsedOnlyAtTheBarsWidthAndOnTheScreen) {
  struct Case {
    UIRectInfo record;
    bool valid;
  };
  const Case cases[] = {
      {ShortcutRect(0, 0, 290, 33), true},    {ShortcutRect(510, 0, 290, 33), true},
      {ShortcutRect(511, 0, 290, 33), false}, {ShortcutRect(-1, 0, 290, 33), false},
      {ShortcutRect(0, -1, 290, 33), false},  {ShortcutRect(0, 0, 291, 33), false},
      {ShortcutRect(0, 0, 290, 136), true},   {ShortcutRect(0, 0, 290, 137), false},
      {ShortcutRect(0, 464, 290, 136), true}, {ShortcutRect(0, 465, 290, 136), false},
      {ShortcutRect(0, 0, 289, 33), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.record.x << "," << c.record.y << " " << c.record.width << "x"
                                    << c.record.height);
    EXPECT_EQ(UIShortCutWnd::IsValidLayout(c.record, 800, 600), c.valid);
  }
  UIRectInfo bad = ShortcutRect(-5, 900, 12, 500);
  UIShortCutWnd::ResetLayout(bad);
  EXPECT_EQ(bad.x, 230);
  EXPECT_EQ(bad.y, 0);
  EXPECT_EQ(bad.width, 290);
  EXPECT_EQ(bad.height, 67);
  EXPECT_EQ(bad.show, 1);
}

class ShortcutBar : public kestest::DialogWindowTest {
 protected:
  UIShortCutWnd* OpenBar() { return Open<UIShortCutWnd>(kWindowIdShortCut); }
  UIShortCutWnd* OpenWithRecord(const UIRectInfo& record) {
    UIShortCutWnd* bar = OpenBar();
    if (!bar) return nullptr;
    saved = record;
    bar->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&saved), 0, 0, 0);
    return bar;
  }
  UIRectInfo saved;
};

TEST_F(ShortcutBar, ABadRecordComesBackAsTwoRowsAtTheDefaultPlace) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(700, 10, 290, 33));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(saved.x, 230);
  EXPECT_EQ(saved.height, 67);
  EXPECT_EQ(bar->RowCount(), 2);
  EXPECT_EQ(bar->GetHeight(), 67);
  EXPECT_EQ(bar->GetWidth(), 290);
}

TEST_F(ShortcutBar, AGoodRecordGivesItsRowsAndPlaceAndTakesTheLayoutBack) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(40, 300, 290, 99));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->RowCount(), 3);
  EXPECT_EQ(bar->GetX(), 40);
  EXPECT_EQ(bar->GetY(), 300);
  bar->HandleMessage(nullptr, kWndMsgCommand, UIShortCutWnd::kCmdMinus, 0, 0, 0);
  bar->SaveLayout();
  EXPECT_EQ(saved.height, 66);
}

TEST_F(ShortcutBar, PlusAndMinusStepTheRowsAndTheFifthRowWrapsAndHides) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(0, 0, 290, 33));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->PlusButton(), nullptr);
  ASSERT_NE(bar->MinusButton(), nullptr);
  struct Step {
    int32_t command;
    int rows;
    bool minusActive;
    bool plusDisabled;
    bool shown;
  };
  const Step steps[] = {
      {UIShortCutWnd::kCmdMinus, 1, false, false, true}, {UIShortCutWnd::kCmdPlus, 2, true, false, true},
      {UIShortCutWnd::kCmdPlus, 3, true, false, true},   {UIShortCutWnd::kCmdPlus, 4, true, true, true},
      {UIShortCutWnd::kCmdMinus, 3, true, false, true},  {UIShortCutWnd::kCmdPlus, 4, true, true, true},
      {UIShortCutWnd::kCmdPlus, 1, false, false, false}, {UIShortCutWnd::kCmdPlus, 1, false, false, true},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "step " << n++);
    bar->HandleMessage(nullptr, kWndMsgCommand, s.command, 0, 0, 0);
    EXPECT_EQ(bar->RowCount(), s.rows);
    EXPECT_EQ(bar->GetHeight(), s.rows * UIShortCutWnd::kRowHeight);
    EXPECT_EQ(bar->MinusButton()->GetShow() != 0, s.minusActive);
    EXPECT_EQ(bar->PlusButton()->m_disabled != 0, s.plusDisabled);
    EXPECT_EQ(bar->GetShow() != 0, s.shown);
  }
}

TEST_F(ShortcutBar, TheHitTestFindsTheColumnAndKeepsTheRowOverTheGap) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(0, 0, 290, 132));
  ASSERT_NE(bar, nullptr);
  // Between two icons lie two pixels that hit no column; the row is set all the same.
  struct Case {
    int x, y;
    int column, hoverRow;
    int currentRow;  // -1: left as it was
  };
  const Case cases[] = {
      {16, 5, 0, 0, 0},      {14, 5, -1, -1, -1}, {15, 5, 0, 0, 0},   {273, 5, 8, 0, 0},    {275, 5, -1, 0, 0},
      {276, 5, -1, -1, -1},  {16, 3, -1, -1, -1}, {16, 4, 0, 0, 0},   {45, 20, 1, 0, 0},    {16, 30, 0, 0, 0},
      {16, 31, 0, -1, 0},    {16, 36, 0, -1, 0},  {16, 37, 0, 1, 1},  {16, 129, 0, 3, 3},   {16, 131, 0, -1, 3},
      {16, 132, -1, -1, -1}, {16, 67, 0, -1, 1},  {250, 96, 8, 2, 2}, {250, 100, 8, -1, 2}, {41, 5, 0, 0, 0},
      {42, 5, -1, 0, 0},     {43, 5, -1, 0, 0},   {44, 5, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    context->m_shortcutPage = 7;  // a marker: unchanged when the test leaves the row alone
    EXPECT_EQ(bar->HitTestSlot(c.x, c.y), c.column);
    EXPECT_EQ(bar->HoverRow(), c.hoverRow);
    EXPECT_EQ(context->m_shortcutPage, c.currentRow < 0 ? 7 : c.currentRow);
  }
}

TEST_F(ShortcutBar, TheSetBoxSwitchesTheSetInUseAndEmptiesTheBarPies) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(0, 0, 290, 33));
  ASSERT_NE(bar, nullptr);
  context->m_shortcutSlots[0] = ShortcutSlot{1, 28, 3};
  context->m_shortcutSlots2[0] = ShortcutSlot{0, 501, 0};
  CooldownEntry cooling;
  cooling.skillId = 28;
  cooling.barOverlays.push_back(ShortcutPieEntry{0, 16, 4, 1000, 0});
  cooling.quickOverlays.push_back(ShortcutPieEntry{0, 5, 5, 1000, 0});
  context->m_cooldownList.push_back(cooling);
  bar->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  ASSERT_NE(bar->SlotAt(0), nullptr);
  EXPECT_EQ(+bar->SlotAt(0)->id, 28);
  bar->HandleMessage(nullptr, kWndMsgCommand, UIShortCutWnd::kCmdSet, 0, 0, 0);
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(UIShortCutWnd::kSetInUseKey), 1);
  EXPECT_EQ(bar->SetCheckBox()->IsChecked(), 1);
  EXPECT_EQ(+bar->SlotAt(0)->id, 501);
  EXPECT_TRUE(context->m_cooldownList.front().barOverlays.empty());
  EXPECT_EQ(context->m_cooldownList.front().quickOverlays.size(), 1u);
  bar->HandleMessage(nullptr, kWndMsgCommand, UIShortCutWnd::kCmdSet, 0, 0, 0);
  EXPECT_EQ(context->m_skills.GetSkillUseLevel(UIShortCutWnd::kSetInUseKey), 0);
  EXPECT_EQ(+bar->SlotAt(0)->id, 28);
}

TEST_F(ShortcutBar, RefreshFollowsTheSetsRotation) {
  UIShortCutWnd* bar = OpenWithRecord(ShortcutRect(0, 0, 290, 33));
  ASSERT_NE(bar, nullptr);
  context->m_shortcutSlots[9] = ShortcutSlot{0, 502, 0};
  context->m_shortcutSlots[0] = ShortcutSlot{0, 501, 0};
  context->m_shortcutRowOffset = 1;
  bar->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
  EXPECT_EQ(+bar->SlotAt(0)->id, 502);
  EXPECT_EQ(+bar->SlotAt(27)->id, 501);
}

}  // namespace
