// The chat history boxes as created: row height, transparency and click-through by class.
#include "ui/controls/chathisbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ChatHistoryBoxes, TheFirstIsAlwaysTransparentAndLetsClicksThrough) {
  UIChatHisBox box;
  box.Init(4, 5, 200, 140, 0);
  EXPECT_EQ(box.m_transparent, 1);
  EXPECT_TRUE(box.IsClickThrough());
  EXPECT_EQ(box.m_rowHeight, UIChatHisBox::kRowHeight);
  EXPECT_EQ(box.GetVisibleRows(), 10);
  EXPECT_EQ(box.m_lineLimit, 240);
  EXPECT_GE(box.m_rowColors.capacity(), 240u);
  EXPECT_EQ(box.GetX(), 4);
  EXPECT_EQ(box.GetY(), 5);
}

TEST(ChatHistoryBoxes, TheOthersAreOpaqueAndTakeClicks) {
  std::unique_ptr<UIChatHisBox2> boxes[] = {std::make_unique<UIChatHisBox2>(), std::make_unique<UIChatHisBox3>(),
                                            std::make_unique<UIMemberListBox>()};
  for (auto& box : boxes) {
    box->Init(0, 0, 100, 70, 1);
    EXPECT_EQ(box->m_transparent, 0);
    EXPECT_FALSE(box->IsClickThrough());
    EXPECT_EQ(box->m_rowHeight, UIChatHisBox::kRowHeight);
    EXPECT_EQ(box->m_red + box->m_green + box->m_blue, 3 * 255);
  }
  EXPECT_EQ(dynamic_cast<UIChatHisBox3*>(boxes[1].get())->m_autoScroll, 1);
}

TEST(ChatHistoryBoxes, ResetEmptiesTheRowsWithTheirColoursAndExtras) {
  UIChatHisBox box;
  box.Init(0, 0, 100, 70, 0);
  box.AddString("a");
  box.m_rowColors.push_back(0xFF);
  box.m_rowExtras.push_back("sender");
  box.m_sourceLines.push_back("a");
  box.ResetContent();
  EXPECT_EQ(box.GetRowCount(), 0);
  EXPECT_TRUE(box.m_rowColors.empty());
  EXPECT_TRUE(box.m_rowExtras.empty());
  EXPECT_EQ(box.m_sourceLines.size(), 1u);  // the unwrapped lines stay for a new wrap
}

}  // namespace
