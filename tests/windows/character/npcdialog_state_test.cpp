// The conversation and menu windows' state blocks, as a replay saves and restores them: the tags in
// order, the rows and the clear flag back in a fresh window, and blocks that a replay file made up
// (no start record, rows longer than the restore buffer).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "core/taggedrecord.h"
#include "dialog_fixture.h"
#include "ui/controls/listbox.h"
#include "ui/controls/textviewer.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/character/choosewnd.h"
#include "windows/character/saydialogwnd.h"

namespace {

std::vector<uint16_t> StateTagsOf(const std::vector<uint8_t>& block) {
  std::vector<uint16_t> tags;
  size_t offset = 0;
  uint16_t tag = 0;
  std::span<const uint8_t> payload;
  while (NextTaggedRecord(block, offset, tag, payload)) tags.push_back(tag);
  return tags;
}

std::vector<uint8_t> StateRecordOf(uint16_t tag, const std::string& bytes) {
  std::vector<uint8_t> one;
  MakeTaggedRecord(one, tag, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
  return one;
}

std::vector<uint8_t> JoinedStateRecords(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> block;
  for (const auto& r : records) block.insert(block.end(), r.begin(), r.end());
  return block;
}

class NpcDialogState : public kestest::DialogWindowTest {
 protected:
  template <class W>
  W* Fresh(int id, const std::vector<uint8_t>& block) {
    Manager().CloseWindowById(id);
    auto* w = Open<W>(id);
    if (w) {
      w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(block.data()),
                       static_cast<intptr_t>(block.size()), 0, 0);
    }
    return w;
  }
};

TEST_F(NpcDialogState, TheSayWindowsRowsAndClearFlagComeBack) {
  InMode([&] {
    auto* w = Open<UISayDialogWnd>(kWindowIdSayDialog);
    ASSERT_NE(w, nullptr);
    for (const char* text : {"first page", "100% %s"}) {
      w->HandleMessage(nullptr, kWndMsgDialogText, reinterpret_cast<intptr_t>(text), 9, 0, 0);
    }
    w->HandleMessage(nullptr, UISayDialogWnd::kMsgOfferNext, 0, 0, 0, 0);
    const std::vector<std::string> rows = w->GetViewer()->GetRows();
    const bool clears = w->ClearsOnNextText();
    const std::vector<uint8_t> block = JoinStateRecords(w->GetStateRecords());
    std::vector<uint16_t> expected{UISayDialogWnd::kTagStart};
    expected.insert(expected.end(), rows.size(), UISayDialogWnd::kTagRow);
    expected.push_back(UISayDialogWnd::kTagClearFlag);
    expected.push_back(UISayDialogWnd::kTagEnd);
    EXPECT_EQ(StateTagsOf(block), expected);
    auto* fresh = Fresh<UISayDialogWnd>(kWindowIdSayDialog, block);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetViewer()->GetRows(), rows);
    EXPECT_EQ(fresh->ClearsOnNextText(), clears);
    Manager().CloseWindowById(kWindowIdSayDialog);
  });
}

TEST_F(NpcDialogState, TheMenusOptionsComeBackAndTheSayWindowLosesItsButton) {
  InMode([&] {
    auto* w = Open<UIChooseWnd>(kWindowIdChoose);
    ASSERT_NE(w, nullptr);
    for (const char* option : {"About the pond", "Goodbye"}) {
      w->HandleMessage(nullptr, UIChooseWnd::kMsgAddOption, reinterpret_cast<intptr_t>(option), 0, 0, 0);
    }
    const std::vector<uint8_t> block = JoinStateRecords(w->GetStateRecords());
    EXPECT_EQ(StateTagsOf(block), (std::vector<uint16_t>{UIChooseWnd::kTagStart, UIChooseWnd::kTagRow,
                                                         UIChooseWnd::kTagRow, UIChooseWnd::kTagEnd}));
    auto* say = Open<UISayDialogWnd>(kWindowIdSayDialog);
    ASSERT_NE(say, nullptr);
    say->HandleMessage(nullptr, UISayDialogWnd::kMsgOfferNext, 0, 0, 0, 0);
    ASSERT_FALSE(say->GetButtons().empty());
    auto* fresh = Fresh<UIChooseWnd>(kWindowIdChoose, block);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetList()->GetRows(), (std::vector<std::string>{"About the pond", "Goodbye"}));
    EXPECT_EQ(fresh->GetRowOptions(), (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(say->GetButtons().empty()) << "the menu takes the say window's button away";
    Manager().CloseWindowById(kWindowIdChoose);
    Manager().CloseWindowById(kWindowIdSayDialog);
  });
}

TEST_F(NpcDialogState, MadeUpBlocksRestoreWhatTheyHoldWithinBounds) {
  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    std::vector<std::string> rows;
  };
  const std::string longRow(UISayDialogWnd::kRestoreRowBytes + 40, 'r');
  const Case cases[] = {
      {"no start record",
       JoinedStateRecords({StateRecordOf(UISayDialogWnd::kTagRow, "x"), StateRecordOf(UISayDialogWnd::kTagEnd, "")}),
       {}},
      {"a row beyond the buffer keeps its first bytes",
       JoinedStateRecords({StateRecordOf(UISayDialogWnd::kTagStart, ""),
                           StateRecordOf(UISayDialogWnd::kTagRow, longRow),
                           StateRecordOf(UISayDialogWnd::kTagEnd, "")}),
       {longRow.substr(0, UISayDialogWnd::kRestoreRowBytes)}},
      {"no end record",
       JoinedStateRecords(
           {StateRecordOf(UISayDialogWnd::kTagStart, ""), StateRecordOf(UISayDialogWnd::kTagRow, "kept")}),
       {"kept"}},
      {"a short clear flag is not read",
       JoinedStateRecords({StateRecordOf(UISayDialogWnd::kTagStart, ""),
                           StateRecordOf(UISayDialogWnd::kTagClearFlag, "\x01"),
                           StateRecordOf(UISayDialogWnd::kTagEnd, "")}),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InMode([&] {
      auto* fresh = Fresh<UISayDialogWnd>(kWindowIdSayDialog, c.block);
      ASSERT_NE(fresh, nullptr);
      std::string all;
      for (const std::string& row : fresh->GetViewer()->GetRows()) all += row;
      std::string expected;
      for (const std::string& row : c.rows) expected += row;
      EXPECT_EQ(all, expected);
      EXPECT_FALSE(fresh->ClearsOnNextText());
      Manager().CloseWindowById(kWindowIdSayDialog);
    });
  }
}

}  // namespace
