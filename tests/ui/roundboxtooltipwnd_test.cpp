// The rounded tooltip (window 276) and its coloured text viewer: the restriction lines of an item
// in their order, the sizes they give, hiding for an item without restrictions, colours carried
// across rows.
#include "ui/roundboxtooltipwnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "3dlib/dc.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "support/ui_harness.h"
#include "ui/coloringtextviewer.h"
#include "ui/controls/uitextbutton.h"
#include "ui/windowids.h"

namespace {

class RoundBoxTooltip : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    ItemTables().Reset();
    const int ids[] = {2788, 2789, 2790, 2791, 2792, 2794, 2795};
    for (int id : ids) {
      texts.push_back("line" + std::to_string(id) + std::string(static_cast<size_t>(id % 7), 'x'));
      SetMsgStringForTest(id, texts.back().c_str());
    }
    parent = AddWindow("parent", 100, 100, 300, 200);
  }
  void TearDown() override {
    for (int id : {2788, 2789, 2790, 2791, 2792, 2794, 2795}) SetMsgStringForTest(id, nullptr);
    ItemTables().Reset();
    UiHarness::TearDown();
  }
  void Restrict(int32_t item, std::initializer_list<int> flagBytes) {
    ItemMoveInfo info{};
    info.itemNumber = item;
    for (int b : flagBytes) info.flags[b] = 1;
    ItemTables().moveInfo[item] = info;
  }
  // Rests the pointer over an item-move text of that item; the tooltip that opened.
  UIRoundBoxTooltipWnd* HoverItem(int32_t item) {
    auto* info = new UIItemMoveInfo();
    info->SetText("item", 0, 0, 12, 0, 0);
    info->Move(10, 10);
    info->m_itemValue = item;
    parent->AddChild(info);
    MoveTo(115, 115);
    Frame();
    Frame();
    return dynamic_cast<UIRoundBoxTooltipWnd*>(Manager().FindWindowById(kWindowIdRoundBoxTooltip));
  }
  std::vector<std::string> texts;
  kestest::FakeWindow* parent = nullptr;
};

TEST_F(RoundBoxTooltip, MailAndTradeShowInTheTablesOrderBesideThePointer) {
  Restrict(501, {1, 5, 6});  // trade, mail, and the byte never shown
  UIRoundBoxTooltipWnd* tooltip = HoverItem(501);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->GetShow(), 1);
  UIColoringTextViewer* viewer = tooltip->GetViewer();
  ASSERT_NE(viewer, nullptr);
  // A newline ends a row and begins the next.
  EXPECT_EQ(viewer->GetRows(), (std::vector<std::string>{GetMsgString(2791), "\n" + std::string(GetMsgString(2792))}));
  EXPECT_EQ(viewer->m_lineLimit, 2);
  // Width: the longer text (bytes) in the fixed metrics, plus 15; the tooltip 2 larger each way.
  const size_t longer = std::max(texts[3].size(), texts[4].size());
  EXPECT_EQ(viewer->GetWidth(), static_cast<int>(longer) * 6 + 15);
  EXPECT_EQ(viewer->GetHeight(), 12 * 2 + 10 + 4 + 1);  // 4.8 truncated with the rest
  EXPECT_EQ(tooltip->GetWidth(), viewer->GetWidth() + 2);
  EXPECT_EQ(tooltip->GetHeight(), viewer->GetHeight() + 2);
  EXPECT_EQ(tooltip->GetX(), 115 + UIRoundBoxTooltipWnd::kPointerGapX);
  EXPECT_EQ(tooltip->GetY(), 115);
}

TEST_F(RoundBoxTooltip, ThreeLinesMakeAViewerOf56AndATooltipOf58) {
  Restrict(502, {0, 2, 3});
  UIRoundBoxTooltipWnd* tooltip = HoverItem(502);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->GetViewer()->GetRowCount(), 3);
  EXPECT_EQ(tooltip->GetViewer()->GetHeight(), 56);
  EXPECT_EQ(tooltip->GetHeight(), 58);
}

TEST_F(RoundBoxTooltip, AnItemWithoutRestrictionsHidesTheTooltipAndEmptiesTheViewer) {
  Restrict(501, {1});
  UIRoundBoxTooltipWnd* tooltip = HoverItem(501);
  ASSERT_NE(tooltip, nullptr);
  tooltip->HandleMessage(nullptr, kWndMsgShowMoveRestrictions, 777, 0, 0, 0);
  EXPECT_EQ(tooltip->GetShow(), 0);
  EXPECT_EQ(tooltip->GetViewer()->GetRowCount(), 0);
  // Item 0 changes nothing but raises the window.
  tooltip->SetShow(1);
  tooltip->HandleMessage(nullptr, kWndMsgShowMoveRestrictions, 0, 0, 0, 0);
  EXPECT_EQ(tooltip->GetShow(), 1);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdRoundBoxTooltip), tooltip);
}

TEST_F(RoundBoxTooltip, TheCloseCommandClosesWindow276) {
  Restrict(501, {1});
  UIRoundBoxTooltipWnd* tooltip = HoverItem(501);
  ASSERT_NE(tooltip, nullptr);
  MoveTo(250, 250);  // the pointer leaves, so no rest opens the tooltip again
  Frame();
  tooltip->HandleMessage(nullptr, kWndMsgCommand, 184, 0, 0, 0);
  Frame();
  EXPECT_EQ(Manager().FindWindowById(kWindowIdRoundBoxTooltip), nullptr);
}

TEST_F(RoundBoxTooltip, ViewerRowsKeepTheirColourAcrossRowsAndMessagesAppend) {
  auto* viewer = new UIColoringTextViewer();
  viewer->Init(0, 0, 200, 100, 0);
  viewer->m_backColor = 0x00FFFFFF;
  parent->AddChild(viewer);
  viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>("^0000FFred\nstill"), 0, 0, 0);
  viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>("more"), 0, 0, 0);
  ASSERT_EQ(viewer->GetRowCount(), 3);
  EXPECT_EQ(viewer->GetRows()[2], "more");
  viewer->m_curColor = 0;
  viewer->Render(true);
  // The code on the first row leaves blue (0x00FF0000) as the colour for the rows after it.
  EXPECT_EQ(viewer->m_curColor, 0x00FF0000u);
  EXPECT_EQ(viewer->DrawEndRow(), 3);
  viewer->m_lineLimit = 2;
  EXPECT_EQ(viewer->DrawEndRow(), 2);
  viewer->m_lineLimit = 9;
  EXPECT_EQ(viewer->DrawEndRow(), 3);
  // Rows longer than 35 bytes are cut.
  viewer->ResetContent();
  viewer->HandleMessage(nullptr, kWndMsgSetText, reinterpret_cast<intptr_t>(std::string(50, 'a').c_str()), 0, 0, 0);
  ASSERT_GE(viewer->GetRowCount(), 2);
  for (const std::string& row : viewer->GetRows()) EXPECT_LE(row.size(), 35u);
}

}  // namespace
