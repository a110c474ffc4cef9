// The synthesis and upgrade boxes over a data script of the test's own: rows from the inventory,
// the ways into and out of the box, the refused rows' notices, the slot places, the requests and
// the closing packets, the failed script, the three-second notice and the skinned bar's thumb.
#include "windows/shop/riveroboxwnd.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "data/itemtexttables.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "ui/controls/scrollbar.h"
#include "ui/controls/uibutton.h"
#include "ui/draggeditem.h"
#include "ui/windowids.h"
#include "windows/character/dialog_fixture.h"

namespace {

using BoxBytes = std::vector<uint8_t>;

constexpr int32_t kRiveroBoxNumber = 12500;
constexpr int32_t kBoxGel = 909;
constexpr int32_t kBoxHat = 2220;

CItemRecord BoxHeld(int32_t index, int32_t number, int32_t count, int32_t refine = 0) {
  CItemRecord r;
  r.m_index = index;
  r.SetItemNumber(number);
  r.m_count = count;
  r.m_refine = refine;
  r.m_isIdentified = 1;
  return r;
}

std::string BoxScript(int pieces, int needed, int low, int high) {
  return "tblRiveroDdukddakBox = {}\n"
         "function tblRiveroDdukddakBox.set_resource_item_list(box) add_ingredient(909, " +
         std::to_string(pieces) + ") add_ingredient(2220, 1) end\n" +
         "function tblRiveroDdukddakBox.get_min_need_refine(box) return " + std::to_string(low) + " end\n" +
         "function tblRiveroDdukddakBox.get_max_need_refine(box) return " + std::to_string(high) + " end\n" +
         "function tblRiveroDdukddakBox.get_need_item_count(box) return " + std::to_string(needed) + " end\n" +
         "function tblRiveroDdukddakBox.get_need_source_string(box) return 'gel' end\n";
}

class RiveroBoxes : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    plat::SetClock(&clock);
    context->m_luaBridge = std::make_unique<CLuaBridge>();
    ASSERT_TRUE(context->m_luaBridge->Open());
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, text);
  }
  void TearDown() override {
    Manager().RemoveAllWindows();
    for (const auto& [id, text] : kTexts) SetMsgStringForTest(id, nullptr);
    plat::SetClock(nullptr);
    DialogWindowTest::TearDown();
  }
  void RunScript(const std::string& chunk) {
    lua_State* state = context->m_luaBridge->GetState();
    ASSERT_EQ(luaL_dostring(state, chunk.c_str()), 0) << lua_tostring(state, -1);
    lua_settop(state, 0);
  }
  void Hold(std::initializer_list<CItemRecord> items) {
    for (const CItemRecord& r : items) context->m_inventoryList.Append(r);
  }
  UIRiveroBoxWnd* OpenBox(const std::string& script) {
    RunScript(script);
    auto* box = Open<UIRiveroBoxWnd>(kWindowIdRiveroBox);
    if (box) box->LoadBoxInfo(kRiveroBoxNumber);
    return box;
  }
  static UIIngredientInfoWnd* Row(UIRiveroBoxBase* box, int32_t index) { return box->List()->FindRow(index); }
  // Rows as the list shows them: inventory index, pieces left, disabled.
  static std::vector<std::tuple<int32_t, int32_t, int>> Rows(UIRiveroBoxBase* box) {
    std::vector<std::tuple<int32_t, int32_t, int>> out;
    for (const UIIngredientInfoWnd* row : box->List()->m_rows) {
      out.emplace_back(row->m_item.m_index, row->m_item.m_count, row->m_disabled);
    }
    return out;
  }
  static bool Enabled(const UIBitmapButton* button) { return button && button->m_disabled == 0; }

  static constexpr std::pair<int, const char*> kTexts[] = {{2898, "needs %d"},   {2899, "too low"}, {3644, "too high"},
                                                           {3645, "above need"}, {3646, "card"},    {2600, "%s [%d]"}};
  plat::FakeClock clock{1000};
};

TEST_F(RiveroBoxes, ABoxNeedingThreeTakesThreeAndNoMore) {
  Hold({BoxHeld(2, kBoxGel, 1), BoxHeld(3, kBoxGel, 1), BoxHeld(4, kBoxGel, 1), BoxHeld(5, kBoxGel, 1)});
  UIRiveroBoxWnd* box = OpenBox(BoxScript(1, 3, 0, 20));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->NeededCount(), 3);
  EXPECT_EQ(box->SourceText(), "gel");
  ASSERT_EQ(box->List()->m_rows.size(), 4u);
  for (int32_t index : {2, 3, 4}) {
    Row(box, index)->OnLButtonUp(5, 5);
    box->OnProcess();
    EXPECT_TRUE(Enabled(box->MoveButton()));
    EXPECT_FALSE(Enabled(box->MakeButton()));
    Command(box, riverobox::kCmdMove);
  }
  box->OnProcess();
  EXPECT_EQ(box->Entries().size(), 3u);
  EXPECT_FALSE(Enabled(box->MoveButton()));
  EXPECT_TRUE(Enabled(box->MakeButton()));
  // A fourth drop is ignored and its row keeps its piece.
  UIActiveDrag drag;
  drag.fields.words[kDragWordKind] = riverobox::kDragFromRow;
  drag.fields.words[kDragWordIndex] = 5;
  drag.fields.words[kDragWordCount] = 1;
  InMode([&] { box->OnDrop(50, 160, &drag); });
  EXPECT_EQ(box->Entries().size(), 3u);
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{5, 1, 0}}));
}

TEST_F(RiveroBoxes, AnEntryGoesInOnceAndComesBackWhole) {
  Hold({BoxHeld(2, kBoxGel, 3)});
  UIRiveroBoxWnd* box = OpenBox(BoxScript(2, 2, 0, 20));
  ASSERT_TRUE(box->TryIntoBox(2, 2));
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{2, 1, 1}}));
  EXPECT_FALSE(box->TryIntoBox(2, 2)) << "the same entry twice";
  ASSERT_EQ(box->Entries().size(), 1u);
  EXPECT_EQ(box->Entries()[0].m_count, 2);
  const POINT slot = UIRiveroBoxWnd::SlotPos(0, 1);
  box->OnLButtonDblClk(slot.x + 3, slot.y + 3);
  EXPECT_TRUE(box->Entries().empty());
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{2, 3, 0}}));
  // Taking all of a row's pieces hides it; coming back lists it again.
  Manager().RemoveAllWindows();
  context->m_inventoryList.Clear();
  Hold({BoxHeld(2, kBoxGel, 2)});
  box = OpenBox(BoxScript(2, 2, 0, 20));
  ASSERT_TRUE(box->TryIntoBox(2, 2));
  EXPECT_TRUE(box->List()->m_rows.empty());
  box->ReturnToList(2);
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{2, 2, 0}}));
}

// A refusal leaves the row its pieces: the same entry again, or an eleventh entry when the script
// asks for more than the ten slots.
TEST_F(RiveroBoxes, ARefusedEntryKeepsItsPieces) {
  Hold({BoxHeld(2, kBoxGel, 4)});
  UIRiveroBoxWnd* box = OpenBox(BoxScript(2, 3, 0, 20));
  ASSERT_TRUE(box->TryIntoBox(2, 2));
  EXPECT_FALSE(box->TryIntoBox(2, 2));
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{2, 2, 1}}));
  ASSERT_EQ(box->Entries().size(), 1u);
  // Only an entry of the box comes back to its row.
  box->ReturnToList(3);
  box->ReturnToList(2);
  box->ReturnToList(2);
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{2, 4, 0}}));
  EXPECT_TRUE(box->Entries().empty());
  Manager().RemoveAllWindows();
  context->m_inventoryList.Clear();
  for (int32_t index = 2; index < 13; ++index) Hold({BoxHeld(index, kBoxGel, 1)});
  box = OpenBox(BoxScript(1, 12, 0, 20));
  for (int32_t index = 2; index < 12; ++index) ASSERT_TRUE(box->TryIntoBox(index, 1)) << index;
  EXPECT_FALSE(box->TryIntoBox(12, 1));
  EXPECT_EQ(box->Entries().size(), static_cast<size_t>(riverobox::kMaxEntries));
  EXPECT_EQ(Rows(box), (std::vector<std::tuple<int32_t, int32_t, int>>{{12, 1, 0}}));
  // A script's count below one names no pieces: its item is not listed.
  for (int pieces : {0, -2}) {
    Manager().RemoveAllWindows();
    box = OpenBox(BoxScript(pieces, 1, 0, 20));
    EXPECT_EQ(box->List()->FindRow(2), nullptr) << pieces;
  }
}

TEST_F(RiveroBoxes, RefusedRowsAreDisabledAndTellWhy) {
  struct Case {
    CItemRecord item;
    int low, high;
    std::string wantNotice;
  };
  const Case cases[] = {
      {BoxHeld(2, kBoxHat, 1, 7), 0, 5, "too high"},
      {BoxHeld(2, kBoxHat, 1, 1), 3, 9, "too low"},
      {BoxHeld(2, kBoxGel, 1), 0, 20, "needs 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wantNotice);
    Manager().RemoveAllWindows();
    context->m_inventoryList.Clear();
    Hold({c.item});
    UIRiveroBoxWnd* box = OpenBox(BoxScript(2, 1, c.low, c.high));
    ASSERT_EQ(Rows(box).size(), 1u);
    EXPECT_EQ(std::get<2>(Rows(box)[0]), 1);
    Row(box, 2)->OnLButtonDblClk(5, 5);
    EXPECT_TRUE(box->Entries().empty());
    EXPECT_EQ(box->NoticeText(), c.wantNotice);
  }
}

TEST_F(RiveroBoxes, WornItemsAndDamagedEggsAreNotListed) {
  CItemRecord egg = BoxHeld(3, 9001, 1);
  egg.m_isDamaged = 1;
  Hold({BoxHeld(2, kBoxHat, 1), egg});
  RunScript(
      "tblRiveroDdukddakBox = {} function tblRiveroDdukddakBox.set_resource_item_list(b) "
      "add_ingredient(2220, 1) add_ingredient(9001, 1) end");
  context->m_equipSetB[0] = BoxHeld(2, kBoxHat, 1);
  auto* box = Open<UIRiveroBoxWnd>(kWindowIdRiveroBox);
  box->LoadBoxInfo(kRiveroBoxNumber);
  EXPECT_TRUE(box->List()->m_rows.empty());
  // The script gave no counts: they stay 0.
  EXPECT_EQ(box->NeededCount(), 0);
  EXPECT_EQ(box->List()->m_maxRefine, 0);
  EXPECT_EQ(box->SourceText(), "");
}

TEST_F(RiveroBoxes, AFailingScriptLeavesTheCountsAtZero) {
  Hold({BoxHeld(2, kBoxGel, 1)});
  UIRiveroBoxWnd* box = OpenBox(
      "tblRiveroDdukddakBox = {} function tblRiveroDdukddakBox.set_resource_item_list(b) add_ingredient(909, 1) end "
      "function tblRiveroDdukddakBox.get_need_item_count(b) error('broken') end "
      "function tblRiveroDdukddakBox.get_need_source_string(b) return nil end");
  EXPECT_EQ(box->NeededCount(), 0);
  EXPECT_EQ(box->SourceText(), "");
  box->OnProcess();
  EXPECT_FALSE(box->TryIntoBox(2, 1));
}

TEST(RiveroBoxSlots, OneRowUntilSixThenTwo) {
  struct Case {
    int i, n;
    POINT want;
  };
  const Case cases[] = {{0, 1, {33, 162}}, {4, 5, {169, 162}},  {0, 6, {25, 152}}, {4, 6, {161, 152}},
                        {5, 6, {42, 183}}, {9, 10, {178, 183}}, {3, 2, {0, 0}},    {-1, 4, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.i << " of " << c.n);
    const POINT got = UIRiveroBoxWnd::SlotPos(c.i, c.n);
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
  }
}

TEST_F(RiveroBoxes, MakeSendsTheEntriesAndClosingSendsTheEnd) {
  Hold({BoxHeld(7, kBoxGel, 3), BoxHeld(9, kBoxHat, 1)});
  UIRiveroBoxWnd* box = OpenBox(BoxScript(3, 2, 0, 20));
  ASSERT_TRUE(box->TryIntoBox(7, 3));
  ASSERT_TRUE(box->TryIntoBox(9, 1));
  box->OnProcess();
  Command(box, riverobox::kCmdMake);
  EXPECT_EQ(box->RequestPending(), 1);
  EXPECT_FALSE(Enabled(box->MakeButton()));
  box->OnProcess();
  EXPECT_FALSE(Enabled(box->MakeButton())) << "pending";
  box->SetRequestPending(0);
  EXPECT_TRUE(Enabled(box->MakeButton()));
  Manager().CloseWindowById(kWindowIdRiveroBox);
  Frame();
  const BoxBytes make = {0x4F, 0x0A, 16, 0, 0xD4, 0x30, 0, 0, 7, 0, 3, 0, 9, 0, 1, 0};
  EXPECT_EQ(sent, (std::vector<BoxBytes>{make, {0x70, 0x0A}}));
}

TEST_F(RiveroBoxes, TheNoticeStandsThreeSeconds) {
  Hold({BoxHeld(2, kBoxGel, 1)});
  UIRiveroBoxWnd* box = OpenBox(BoxScript(1, 1, 0, 20));
  box->ShowNotice(3644);
  clock.Sleep(3000);
  box->OnProcess();
  EXPECT_EQ(box->NoticeText(), "too high");
  clock.Sleep(1);
  box->OnProcess();
  EXPECT_EQ(box->NoticeText(), "");
}

std::string UpgradeScript(int minOptions) {
  return "tblRiveroUpgradeBox = {}\n"
         "function tblRiveroUpgradeBox.set_resource_item_list(b) add_ingredient_rivero_upgrade_box(2220) end\n"
         "function tblRiveroUpgradeBox.get_min_need_refine(b) return 0 end\n"
         "function tblRiveroUpgradeBox.get_max_need_refine(b) return 10 end\n"
         "function tblRiveroUpgradeBox.get_min_need_option_num(b) return " +
         std::to_string(minOptions) + " end\n";
}

TEST_F(RiveroBoxes, TheUpgradeTakesOneTargetWithEnoughOptions) {
  CItemRecord carded = BoxHeld(4, kBoxHat, 1);
  carded.m_optionCount = 2;
  carded.m_type = 4;
  carded.m_cards[0] = 4001;
  CItemRecord plain = BoxHeld(5, kBoxHat, 1);
  plain.m_optionCount = 2;
  CItemRecord few = BoxHeld(6, kBoxHat, 1);
  few.m_optionCount = 1;
  Hold({carded, plain, few});
  // The hat has one slot, which holds the card.
  ItemTables().items[kBoxHat].slotCount = 1;
  ASSERT_TRUE(riverobox::HasInsertedCard(carded));
  RunScript(UpgradeScript(2));
  auto* box = Open<UIRiveroUpgradeBoxWnd>(kWindowIdRiveroUpgradeBox);
  ASSERT_NE(box, nullptr);
  box->HandleMessage(nullptr, riverobox::kMsgBuildRows, kRiveroBoxNumber, 0, 0, 0);
  EXPECT_EQ(Rows(box).size(), 2u) << "too few options are not listed";
  box->List()->FindRow(4)->OnLButtonDblClk(5, 5);
  EXPECT_EQ(box->Target().m_index, 4);
  EXPECT_EQ(box->NoticeText(), "card");
  EXPECT_EQ(Rows(box).size(), 1u);
  // A second target is refused.
  box->HandleMessage(nullptr, riverobox::kMsgChooseTarget, 5, 0, 0, 0);
  EXPECT_EQ(box->Target().m_index, 4);
  box->OnProcess();
  EXPECT_FALSE(Enabled(box->MoveButton()));
  EXPECT_TRUE(Enabled(box->MakeButton()));
  Command(box, riverobox::kCmdUpgrade);
  // Giving the target back lists it again at the end.
  box->HandleMessage(nullptr, riverobox::kMsgTakeSet, 4, 0, 0, 0);
  EXPECT_EQ(box->Target().m_index, 0);
  ASSERT_EQ(Rows(box).size(), 2u);
  EXPECT_EQ(std::get<0>(Rows(box)[1]), 4);
  Manager().CloseWindowById(kWindowIdRiveroUpgradeBox);
  Frame();
  const BoxBytes upgrade = {0xB6, 0x0A, 0xD4, 0x30, 0, 0, 4, 0};
  EXPECT_EQ(sent, (std::vector<BoxBytes>{upgrade, {0xB5, 0x0A}}));
  ItemTables().items.erase(kBoxHat);
}

TEST(RiveroScrollBar, ARangeOfZeroDrawsNoThumb) {
  UIRiveroScrollBar::Thumb thumb;
  EXPECT_FALSE(UIRiveroScrollBar::ThumbOn(100, 0, 10, 0, thumb));
  EXPECT_FALSE(UIRiveroScrollBar::ThumbOn(100, 0, 10, -3, thumb));
  ASSERT_TRUE(UIRiveroScrollBar::ThumbOn(100, 5, 10, 20, thumb));
  EXPECT_EQ(thumb.offset, 25);
  EXPECT_EQ(thumb.length, 50);
}

}  // namespace
