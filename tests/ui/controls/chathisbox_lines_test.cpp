// Lines in the chat history boxes: the oldest half of 240 rows dropped with the link buttons following their
// rows, the view kept for a reader who scrolled up, item links kept whole across wrapped rows,
// rewrapping that makes the buttons again, and the extra text a double-click reports.
#include "ui/controls/chathisbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/fontcache.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/itemtexttables.h"
#include "platform/gdi.h"
#include "ui/controls/itemlinkcode.h"
#include "ui/controls/uitextbutton.h"
#include "ui/textlayout.h"

namespace {

// A parent that keeps what its box tells it; texts are copied.
class HisBoxParent : public UIWindow {
 public:
  struct Message {
    int message;
    intptr_t a1;
    std::string text;
  };
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    messages.push_back({message, a1, message == kWndMsgCommand && a2 ? reinterpret_cast<const char*>(a2) : ""});
    return 0;
  }
  std::vector<Message> messages;
};

class ChatHisBoxes : public testing::Test {
 protected:
  void SetUp() override {
    InstanceFontCache()->Clear();
    plat::SetFixedTextMetrics(true);
    ItemTables().Reset();
    ItemTables().items[1201].identifiedName = "Knife";
    parent.Create(400, 400);
    box = new UIChatHisBox();
    box->Init(0, 0, 280, 140, 0);
    parent.AddChild(box);
  }
  void TearDown() override {
    ItemTables().Reset();
    plat::SetFixedTextMetrics(false);
    InstanceFontCache()->Clear();
  }
  static std::string Link(int32_t number) {
    CItemRecord item;
    item.SetItemNumber(number);
    return "<ITEML>" + ItemLinkEncode(item) + "</ITEML>";
  }
  static int Width(const std::string& text) {
    return MeasureTextWidth(text.c_str(), static_cast<int>(text.size()), TextFont{});
  }
  int ButtonCount() const {
    size_t n = 0;
    for (const auto& group : box->m_itemLinkButtons) n += group.size();
    return static_cast<int>(n);
  }
  int Bottom() const { return box->GetRowCount() + box->m_extraRows - box->GetVisibleRows(); }

  HisBoxParent parent;
  UIChatHisBox* box = nullptr;
};

TEST_F(ChatHisBoxes, AFullBoxDropsItsOldestHalfAndTheButtonsFollowTheirRows) {
  for (int i = 0; i < UIChatHisBox::kLineLimit; ++i) {
    box->AddChatLine(("r" + std::to_string(i)).c_str(), static_cast<uint32_t>(i), ("x" + std::to_string(i)).c_str());
  }
  ASSERT_EQ(box->GetRowCount(), 240);
  auto* kept = new UITextButton();
  auto* gone = new UITextButton();
  kept->m_row = 130;
  gone->m_row = 100;
  box->AddChild(kept);
  box->AddChild(gone);
  box->m_itemLinkButtons.push_back({gone});
  box->m_itemLinkButtons.push_back({kept});
  const size_t children = box->GetChildren().size();

  box->AddChatLine("new", 7, "who");
  EXPECT_EQ(box->GetRowCount(), 121);
  EXPECT_EQ(box->GetRows().front(), "r120");
  EXPECT_EQ(box->GetRows().back(), "new");
  ASSERT_EQ(box->m_rowColors.size(), 121u);
  EXPECT_EQ(box->m_rowColors.front(), 120u);
  EXPECT_EQ(box->m_rowExtras.front(), "x120");
  EXPECT_EQ(box->m_rowExtras.back(), "who");
  EXPECT_EQ(kept->m_row, 10);
  ASSERT_EQ(box->m_itemLinkButtons.size(), 1u);
  EXPECT_EQ(box->m_itemLinkButtons[0], std::vector<UITextButton*>{kept});
  EXPECT_EQ(box->GetChildren().size(), children - 1);
  EXPECT_EQ(box->GetFirstVisibleRow(), Bottom());
}

TEST_F(ChatHisBoxes, RowsTakingTheStorageOfDroppedRowsHoldExactlyTheirLines) {
  // Long and short lines in turn, so that a reused row held a longer or a shorter text before;
  // every third run of lines is item links wrapped into several rows, more rows than lines taking
  // dropped storage.
  std::vector<std::string> added;
  size_t mostSpare = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = "line " + std::to_string(i);
    if (i % 3 == 0) text += std::string(static_cast<size_t>(40 + i % 50), static_cast<char>('a' + i % 26));
    if ((i / 400) % 3 == 2) text = "w" + std::to_string(i) + std::string(60, 'b') + Link(1201) + std::string(90, 'c');
    box->AddChatLine(text.c_str(), 0, "");
    added.push_back(text);
    mostSpare = std::max(mostSpare, box->m_spareRows.size());
  }
  // The kept storage stops at the line limit, which the runs of links reach.
  EXPECT_EQ(mostSpare, static_cast<size_t>(UIChatHisBox::kLineLimit));
  // The last 400 lines are plain: the rows are the newest of them, in order.
  const std::vector<std::string>& rows = box->GetRows();
  ASSERT_GE(rows.size(), 120u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[rows.size() - 1 - i], added[added.size() - 1 - i]) << i;
  }
}

TEST_F(ChatHisBoxes, TheViewFollowsNewLinesOnlyAtTheBottom) {
  for (int i = 0; i < 30; ++i) box->AddChatLine("line", 0, "");
  EXPECT_EQ(box->GetFirstVisibleRow(), Bottom());
  EXPECT_GT(box->GetFirstVisibleRow(), 0);
  box->HandleMessage(nullptr, kWndMsgScrollVertical, -5, 0, 0, 0);
  const int scrolledTo = box->GetFirstVisibleRow();
  box->AddChatLine("more", 0, "");
  EXPECT_EQ(box->GetFirstVisibleRow(), scrolledTo);
  box->HandleMessage(nullptr, kWndMsgScrollVertical, 100, 0, 0, 0);
  box->AddChatLine("more", 0, "");
  EXPECT_EQ(box->GetFirstVisibleRow(), Bottom());
}

TEST_F(ChatHisBoxes, LinesWithoutBothLinkTagsStayOneRow) {
  const std::string long_(200, 'a');
  for (const std::string& text : {long_, "<ITEML>" + long_, long_ + "</ITEML>"}) {
    box->ResetContent();
    box->AddChatLine(text.c_str(), 1, "");
    EXPECT_EQ(box->GetRows(), std::vector<std::string>{text});
  }
}

TEST_F(ChatHisBoxes, AnItemLinkCutByTheWrapMovesWholeToTheNextRow) {
  const std::string link = Link(1201);
  // Room for the lead and half of the link on the first row.
  const std::string lead(20, 'a');
  const int room = Width(lead + link.substr(0, link.size() / 2));
  box->Resize(room + UIChatHisBox::kWrapMargin, 140);
  std::vector<std::string> cut;
  box->WrapText(lead + link + " tail", cut);
  ASSERT_GE(cut.size(), 2u);
  ASSERT_EQ(cut[0].find("</ITEML>"), std::string::npos);  // the wrap alone cuts the link

  box->AddChatLine((lead + link + " tail").c_str(), 3, "sender");
  ASSERT_GE(box->GetRowCount(), 2) << testing::PrintToString(box->GetRows());
  EXPECT_EQ(box->GetRows()[0], lead);
  EXPECT_EQ(box->GetRows()[1].rfind("<Knife>", 0), 0u) << box->GetRows()[1];
  EXPECT_EQ(box->m_rowColors, std::vector<uint32_t>(box->GetRowCount(), 3));
  ASSERT_EQ(box->m_rowExtras.size(), static_cast<size_t>(box->GetRowCount()));
  EXPECT_EQ(box->m_rowExtras[0], "sender");
  EXPECT_EQ(box->m_rowExtras[1], "");
  ASSERT_EQ(ButtonCount(), 1);
  EXPECT_EQ(box->m_itemLinkButtons[0][0]->m_row, 1);
}

// KeepTagsWhole on lines that need more than one move: nothing lost, nothing doubled, in order,
// and no tag left open at the end of a line that could move.
TEST_F(ChatHisBoxes, KeepingTagsWholeKeepsEveryByteInOrder) {
  box->Resize(Width(std::string(12, 'a')) + UIChatHisBox::kWrapMargin, 140);
  const std::vector<std::vector<std::string>> inputs = {
      {"ab<cd", "ef>gh"},
      {std::string(40, 'z'), "x"},
      {"a<b<c", "d>e>f"},
      {"aa<ITEML>bbbb", "cc</ITEML>dd"},
      {"12345678901234567890123456789012345678"},
  };
  for (std::vector<std::string> lines : inputs) {
    std::string before;
    for (const auto& l : lines) before += l;
    box->KeepTagsWhole(lines);
    std::string after;
    for (const auto& l : lines) after += l;
    EXPECT_EQ(after, before);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_FALSE(lines[i].empty()) << before;
      EXPECT_LE(Width(lines[i]), box->GetWidth() - UIChatHisBox::kWrapMargin) << before;
    }
  }
  std::vector<std::string> tag = {"ab<cd", "ef>gh"};
  box->KeepTagsWhole(tag);
  EXPECT_EQ(tag, (std::vector<std::string>{"ab", "<cdef>gh"}));
}

// Pieces as the wrap made them keep their tags whole as any lines do: the pieces the wrap gave
// are not wrapped again unless a move changed them, and the result is the same.
TEST_F(ChatHisBoxes, KeepingTagsWholeOfWrappedPiecesGivesWhatRewrappingGives) {
  const std::string link = Link(1201);
  const std::vector<std::string> texts = {
      "Speaker : hello " + link + " thanks",
      "Speaker : " + std::string(30, 'w') + link + std::string(30, 'v'),
      link + " at the start and a [bracketed name] later " + std::string(20, 'q'),
      "Speaker : ^ff0000red^000000 text " + link + " ^00ff00" + std::string(40, 'g'),
      "ab<cd ef>gh " + std::string(25, 'x') + "<ij" + std::string(30, 'y') + ">kl",
      "\xB0\xA1\xB3\xAA\xB4\xD9 " + link + " \xB6\xF3\xB8\xB6 " + link + std::string(50, 'h'),
      "^ff00" + std::string(33, 'c') + "^0000ff" + std::string(33, 'd') + "^00ff00" + link,
  };
  for (const int textWidth : {60, 120, 200}) {
    box->Resize(Width(std::string(textWidth / Width("a"), 'a')) + UIChatHisBox::kWrapMargin, 140);
    for (const std::string& text : texts) {
      std::vector<std::string> pieces;
      box->WrapText(text, pieces);
      std::vector<std::string> rewrapped = pieces, asWrapped = pieces;
      box->KeepTagsWhole(rewrapped);
      box->KeepTagsWhole(asWrapped, true);
      EXPECT_EQ(asWrapped, rewrapped) << textWidth << " " << text;
    }
  }
}

TEST_F(ChatHisBoxes, NarrowingWithRewrapWrapsEveryStoredLineAndMakesTheButtonsAgain) {
  const std::string line = "look " + Link(1201) + " here";
  box->Resize(Width(line) + 40, 140);
  for (int i = 0; i < 3; ++i) {
    box->AppendLine(line.c_str(), 5, "Tom");
    box->AddChatLine(line.c_str(), 5, "Tom");
  }
  box->AppendLine(std::string(60, 'p').c_str(), 6, "Ann");
  box->AddLineEx(std::string(60, 'p').c_str(), 6, "Ann");
  ASSERT_EQ(ButtonCount(), 3) << testing::PrintToString(box->GetRows());
  // Where the first line's buttons stood: the buttons made again stand where the narrow rows put
  // them (their addresses tell nothing, the allocator may hand the old ones out again).
  const auto places = [&] {
    std::vector<std::pair<int32_t, int>> at;
    for (const UITextButton* button : box->m_itemLinkButtons[0]) at.emplace_back(button->m_row, button->GetX());
    return at;
  };
  const auto old = places();
  const int wideRows = box->GetRowCount();

  box->ResizeKeepBottom(Width(Link(1201)) + UIChatHisBox::kWrapMargin + 4, 140, true);
  EXPECT_GT(box->GetRowCount(), wideRows);
  ASSERT_EQ(ButtonCount(), 3);
  EXPECT_NE(places(), old);
  for (const auto& group : box->m_itemLinkButtons)
    EXPECT_EQ(box->GetRows()[group[0]->m_row].rfind("<Knife>", 0), 0u) << testing::PrintToString(box->GetRows());
  EXPECT_EQ(box->m_rowColors.size(), static_cast<size_t>(box->GetRowCount()));
  EXPECT_EQ(box->m_rowExtras.size(), static_cast<size_t>(box->GetRowCount()));
  // Another size of the same width wraps nothing again.
  const auto rows = box->GetRows();
  box->ResizeKeepBottom(box->GetWidth(), 100, true);
  EXPECT_EQ(box->GetRows(), rows);
}

TEST_F(ChatHisBoxes, ADoubleClickReportsTheExtraTextOfPlainRowsOnly) {
  box->Resize(Width(std::string(45, 'a')) + UIChatHisBox::kWrapMargin, 140);
  box->AddChatLine((std::string(30, 'a') + " " + Link(1201) + " b").c_str(), 1, "LinkSender");
  box->AddLineEx(std::string(60, 'c').c_str(), 2, "PlainSender");
  ASSERT_EQ(box->GetRowCount(), 4) << testing::PrintToString(box->GetRows());
  const std::vector<std::string> expected = {"", "", "PlainSender", "PlainSender"};
  for (int row = 1; row < 4; ++row) {
    parent.messages.clear();
    box->SetCurSel(row);
    box->OnLButtonDblClk(0, 0);
    if (expected[row].empty()) {
      EXPECT_TRUE(parent.messages.empty()) << row;
    } else {
      ASSERT_EQ(parent.messages.size(), 1u) << row;
      EXPECT_EQ(parent.messages[0].message, kWndMsgCommand);
      EXPECT_EQ(parent.messages[0].a1, UIChatHisBox::kMsgExtraText);
      EXPECT_EQ(parent.messages[0].text, expected[row]);
    }
  }
}

TEST_F(ChatHisBoxes, LinkButtonsStandOverTheirRowsOrOutOfSight) {
  for (int i = 0; i < 20; ++i) box->AddChatLine(("x " + Link(1201)).c_str(), 0, "");
  ASSERT_EQ(ButtonCount(), 20);
  box->OnDraw();
  const int top = box->GetFirstVisibleRow();
  for (const auto& group : box->m_itemLinkButtons) {
    const UITextButton* b = group[0];
    if (b->m_row < top) {
      EXPECT_EQ(b->GetX(), -100);
      EXPECT_EQ(b->GetY(), -100);
    } else {
      EXPECT_EQ(b->GetX(), b->m_xOffset + 1);
      EXPECT_EQ(b->GetY(), (b->m_row - top) * UIChatHisBox::kRowHeight + 2);
    }
  }
  ASSERT_FALSE(parent.messages.empty());
  EXPECT_EQ(parent.messages[0].message, kWndMsgBeforeDraw);
}

}  // namespace
