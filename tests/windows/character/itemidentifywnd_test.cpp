// The item choosers: the scroll range and the wheel, selection by click and double click, the
// answer each chooser gives the mode, the card in the composition title, the saved place, and the
// state records with their checks on the way back in.
#include "windows/character/itemidentifywnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "ui/controls/scrollbar.h"
#include "ui/listpackethook.h"
#include "ui/uirectinfo.h"
#include "ui/uistaterecords.h"
#include "windows/character/dialog_fixture.h"

namespace {

using ChooserHeard = std::tuple<int, intptr_t, intptr_t>;

class ItemChoosers : public kestest::DialogWindowTest {
 protected:
  void SetUp() override {
    DialogWindowTest::SetUp();
    observed = [this](int message, intptr_t a1, intptr_t a2) { answers.emplace_back(message, a1, a2); };
  }
  void TearDown() override {
    ListPacketHook.Reset();
    DialogWindowTest::TearDown();
  }
  void Hold(int32_t index, int32_t number) {
    CItemRecord r;
    r.m_index = index;
    r.m_itemNumber = std::to_string(number);
    r.m_isIdentified = 0;
    context->m_inventoryList.Append(r);
  }
  // Window 73 with the held indexes as its rows.
  UIItemIdentifyWnd* IdentifyWith(const std::vector<int32_t>& indexes) {
    auto* w = Open<UIItemIdentifyWnd>(UIItemIdentifyWnd::kWindowId);
    if (!w) return nullptr;
    for (int32_t index : indexes) {
      Hold(index, 1000 + index);
      w->HandleMessage(nullptr, kWndMsgAddEntry, 0, index, 0, 0);
    }
    return w;
  }
  static void ClickRow(UIItemIdentifyWnd& w, int row) {
    w.OnLButtonDown(20, UIItemIdentifyWnd::kRowsTop + row * UIItemIdentifyWnd::kRowHeight + 5);
  }
  bool IsOpen(int id) { return Manager().FindWindowById(id) != nullptr; }

  std::vector<ChooserHeard> answers;
};

TEST_F(ItemChoosers, SixEntriesScrollTwoRowsAndTheWheelStopsAtTheEnd) {
  UIItemIdentifyWnd* w = IdentifyWith({2, 3, 4, 5, 6, 7});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->EntryCount(), 6u);
  EXPECT_TRUE(w->Scrollable());
  EXPECT_EQ(w->ScrollBar()->GetRange(), 2);
  EXPECT_EQ(w->ScrollBar()->GetPage(), 4);
  EXPECT_EQ(w->ScrollBar()->GetTotal(), 6);
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->TopRow(), 2) << "rows 2 to 5 show";
  EXPECT_EQ(w->ScrollBar()->GetPos(), 2);
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->TopRow(), 2);
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollDown, 0, 0, 0, 0), 0) << "nothing more to show";
  EXPECT_EQ(w->HandleMessage(nullptr, kWndMsgScrollUp, 0, 0, 0, 0), -2) << "clamped at the top";
  ClickRow(*w, 1);
  EXPECT_EQ(w->SelectedIndex(), 1);
}

TEST_F(ItemChoosers, FourEntriesDoNotScroll) {
  UIItemIdentifyWnd* w = IdentifyWith({2, 3, 4, 5});
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->Scrollable());
  w->OnMouseWheel(-120);
  EXPECT_EQ(w->TopRow(), 0);
  EXPECT_EQ(w->ScrollBar()->GetRange(), 0);
}

TEST_F(ItemChoosers, AnIndexTheInventoryLacksAddsNoRow) {
  UIItemIdentifyWnd* w = IdentifyWith({4});
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgAddEntry, 0, 9, 0, 0);
  ASSERT_EQ(w->EntryCount(), 1u);
  EXPECT_EQ(w->EntryAt(0).m_index, 4);
}

TEST_F(ItemChoosers, ADoubleClickIdentifiesTheRowAndClosesTheWindow) {
  InMode([&] {
    UIItemIdentifyWnd* w = IdentifyWith({4, 6});
    ASSERT_NE(w, nullptr);
    w->OnLButtonDblClk(20, UIItemIdentifyWnd::kRowsTop + UIItemIdentifyWnd::kRowHeight + 3);
    EXPECT_FALSE(IsOpen(UIItemIdentifyWnd::kWindowId));
  });
  EXPECT_EQ(answers, (std::vector<ChooserHeard>{{kReqIdentifyItem, 6, 0}}));
}

TEST_F(ItemChoosers, OkAfterAClickOnNoRowDoesNothing) {
  InMode([&] {
    UIItemIdentifyWnd* w = IdentifyWith({4});
    ASSERT_NE(w, nullptr);
    ClickRow(*w, 0);
    ASSERT_EQ(w->SelectedIndex(), 0);
    // Row 2 holds no entry; then a point beside the rows.
    for (const auto& [x, y] : {std::pair{20, 34 + 2 * 32 + 4}, std::pair{w->GetWidth() - 5, 40}}) {
      ClickRow(*w, 0);
      w->OnLButtonDblClk(x, y);
      EXPECT_EQ(w->SelectedIndex(), -1) << x << "," << y;
    }
    Command(w, kBtnOk);
    EXPECT_TRUE(IsOpen(UIItemIdentifyWnd::kWindowId));
  });
  EXPECT_TRUE(answers.empty());
}

TEST_F(ItemChoosers, CancelAnswersMinusOneInEveryChooser) {
  struct Case {
    int window;
    int32_t kind;  // the making list's kind, the spell list's mode
    ChooserHeard answer;
  };
  const Case cases[] = {
      {UIItemIdentifyWnd::kWindowId, 0, {kReqIdentifyItem, -1, 0}},
      {UIItemCompositionWnd::kWindowId, 0, {kReqInsertCard, -1, -1}},
      {UIMakingArrowListWnd::kWindowId, 2, {kReqMakeArrow, -1, 0}},
      {UIMakingArrowListWnd::kWindowId, 1, {kReqMakeItemB, -1, 1}},
      {UISpellListWnd::kWindowId, 0, {kReqAutoSpell, 0, 0}},
      {UISpellListWnd::kWindowId, 3, {kReqSpellChoice, 0, 3}},
      {UIPetEggListWnd::kWindowId, 0, {kReqSelectPetEgg, -1, 0}},
  };
  for (const Case& c : cases) {
    answers.clear();
    InMode([&] {
      UIWindow* w = Manager().CreateWindowById(c.window);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgSetUp, c.kind, 0, 0, 0);
      w->HandleMessage(nullptr, UISpellListWnd::kMsgRequestMode, c.kind, 0, 0, 0);
      Command(w, kBtnCancel);
      EXPECT_FALSE(IsOpen(c.window)) << c.window;
    });
    std::vector<ChooserHeard> own;
    for (const ChooserHeard& h : answers) {
      if (std::get<0>(h) == std::get<0>(c.answer)) own.push_back(h);
    }
    EXPECT_EQ(own, (std::vector<ChooserHeard>{c.answer})) << c.window << " kind " << c.kind;
  }
}

TEST_F(ItemChoosers, TheMakingListAnswersByItsKind) {
  const std::pair<int32_t, ChooserHeard> cases[] = {
      {2, {kReqMakeArrow, 1750, 0}},
      {0, {kReqMakeItemB, 1750, 0}},
      {1, {kReqMakeItemB, 1750, 1}},
  };
  for (const auto& [kind, answer] : cases) {
    answers.clear();
    InMode([&, kind = kind] {
      auto* w = Open<UIMakingArrowListWnd>(UIMakingArrowListWnd::kWindowId);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, kWndMsgSetUp, kind, 0, 0, 0);
      w->HandleMessage(nullptr, kWndMsgAddEntry, 1750, 0, 0, 0);
      Command(w, kBtnOk);
      EXPECT_TRUE(IsOpen(UIMakingArrowListWnd::kWindowId)) << "nothing chosen yet";
      ClickRow(*w, 0);
      Command(w, kBtnOk);
      EXPECT_FALSE(IsOpen(UIMakingArrowListWnd::kWindowId));
    });
    EXPECT_EQ(answers, (std::vector<ChooserHeard>{answer})) << "kind " << kind;
  }
}

TEST_F(ItemChoosers, TheCompositionTitleNamesTheCardAndOkSendsBothIndexes) {
  Hold(11, 4001);
  InMode([&] {
    auto* w = Open<UIItemCompositionWnd>(UIItemCompositionWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    const std::string plain = w->Title();
    w->HandleMessage(nullptr, UIItemCompositionWnd::kMsgCardToInsert, 12, 0, 0, 0);
    EXPECT_EQ(w->Title(), plain) << "a card the inventory lacks leaves the title";
    w->HandleMessage(nullptr, UIItemCompositionWnd::kMsgCardToInsert, 11, 0, 0, 0);
    CItemRecord card;
    context->GetInventoryItem(card, 11);
    EXPECT_EQ(w->Title(), plain + " (" + card.GetDisplayName() + ")");
    Hold(5, 2101);
    w->HandleMessage(nullptr, kWndMsgAddEntry, 0, 5, 0, 0);
    ClickRow(*w, 0);
    Command(w, kBtnOk);
  });
  EXPECT_EQ(answers, (std::vector<ChooserHeard>{{kReqInsertCard, 5, 11}}));
}

TEST_F(ItemChoosers, TheSpellListAnswersTheChosenSkillInItsMode) {
  const std::pair<int16_t, ChooserHeard> cases[] = {{0, {kReqAutoSpell, 14, 0}}, {4, {kReqSpellChoice, 14, 4}}};
  for (const auto& [mode, answer] : cases) {
    answers.clear();
    InMode([&, mode = mode] {
      auto* w = Open<UISpellListWnd>(UISpellListWnd::kWindowId);
      ASSERT_NE(w, nullptr);
      w->HandleMessage(nullptr, UISpellListWnd::kMsgRequestMode, mode, 0, 0, 0);
      for (int32_t skill : {11, 14}) w->HandleMessage(nullptr, kWndMsgAddEntry, skill, 0, 0, 0);
      Command(w, kBtnOk);
      EXPECT_TRUE(IsOpen(UISpellListWnd::kWindowId)) << "no skill chosen: nothing";
      ClickRow(*w, 1);
      Command(w, kBtnOk);
      EXPECT_FALSE(IsOpen(UISpellListWnd::kWindowId));
    });
    EXPECT_EQ(answers, (std::vector<ChooserHeard>{answer})) << "mode " << mode;
  }
}

TEST_F(ItemChoosers, TheEggListStaysOpenForTheServersAnswer) {
  InMode([&] {
    auto* w = Open<UIPetEggListWnd>(UIPetEggListWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    Hold(7, 9001);
    w->HandleMessage(nullptr, kWndMsgAddEntry, 0, 7, 0, 0);
    ClickRow(*w, 0);
    Command(w, kBtnOk);
    EXPECT_TRUE(IsOpen(UIPetEggListWnd::kWindowId));
    ASSERT_NE(w->GetSelectedItem(), nullptr);
    EXPECT_EQ(w->GetSelectedItem()->m_index, 7);
    w->HandleMessage(nullptr, kWndMsgRemoveAll, 0, 0, 0, 0);
    EXPECT_EQ(w->EntryCount(), 0u);
    EXPECT_EQ(w->GetSelectedItem(), nullptr);
  });
  EXPECT_EQ(answers, (std::vector<ChooserHeard>{{kReqSelectPetEgg, 7, 0}}));
}

TEST_F(ItemChoosers, TheSavedPlaceIsUsedOnlyAtItsSizeOnTheScreen) {
  struct Case {
    UIRectInfo saved;
    int x, y;
  };
  const int defaultX = (kScreenWidth - 640) / 2 + 200;
  const int defaultY = kScreenHeight * 200 / 480;
  const Case cases[] = {
      {{30, 40, 200, 200}, 30, 40},
      {{30, 40, 210, 200}, defaultX, defaultY},
      {{kScreenWidth - 100, 40, 200, 200}, defaultX, defaultY},
      {{-1, 40, 200, 200}, defaultX, defaultY},
  };
  for (const Case& c : cases) {
    auto* w = Open<UIItemIdentifyWnd>(UIItemIdentifyWnd::kWindowId);
    ASSERT_NE(w, nullptr);
    UIRectInfo rect = c.saved;
    w->HandleMessage(nullptr, kWndMsgSetUp, reinterpret_cast<intptr_t>(&rect), 0, 0, 0);
    EXPECT_EQ(w->GetX(), c.x) << c.saved.x << " " << c.saved.width;
    EXPECT_EQ(w->GetY(), c.y);
    EXPECT_EQ(rect.width, 200);
    Manager().CloseWindowById(UIItemIdentifyWnd::kWindowId);
  }
}

// The list record goes on only as one whole packet of the list's id.
TEST_F(ItemChoosers, RestoredListRecordsGoOnOnlyWhenWhole) {
  std::vector<std::vector<uint8_t>> handed;
  ListPacketHook.restoreListPacket = [&handed](std::span<const uint8_t> p) { handed.emplace_back(p.begin(), p.end()); };
  UIItemIdentifyWnd* w = IdentifyWith({4, 6});
  ASSERT_NE(w, nullptr);
  const std::vector<uint8_t> good = JoinStateRecords(w->GetStateRecords());
  const std::vector<uint8_t> payload = UIItemIdentifyWnd::IndexListPayload(0x177, {w->EntryAt(0), w->EntryAt(1)});
  EXPECT_EQ(payload, (std::vector<uint8_t>{0x77, 0x01, 8, 0, 4, 0, 6, 0}));

  struct Case {
    const char* what;
    size_t at;  // the byte of the joined records changed, or past the end for none
    uint8_t value;
    size_t cut;  // bytes dropped from the end
    bool handed;
  };
  // The list record's payload starts behind the begin record (6) and its own header (6).
  const Case cases[] = {
      {"whole", good.size(), 0, 0, true},
      {"wrong length field", 12 + 2, 9, 0, false},
      {"another packet id", 12, 0x78, 0, false},
      {"another begin tag", 0, 0, 0, false},
      {"the list record cut short", good.size(), 0, 6 + 3, false},
  };
  for (const Case& c : cases) {
    handed.clear();
    std::vector<uint8_t> bytes = good;
    if (c.at < bytes.size()) bytes[c.at] = c.value;
    bytes.resize(bytes.size() - c.cut);
    w->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                     static_cast<intptr_t>(bytes.size()), 0, 0);
    ASSERT_EQ(handed.size(), c.handed ? 1u : 0u) << c.what;
    if (c.handed) {
      EXPECT_EQ(handed[0], payload) << c.what;
    }
  }
}

TEST_F(ItemChoosers, TheMakingListComesBackFromItsRecords) {
  auto* first = Open<UIMakingArrowListWnd>(UIMakingArrowListWnd::kWindowId);
  ASSERT_NE(first, nullptr);
  first->HandleMessage(nullptr, kWndMsgSetUp, 1, 0, 0, 0);
  for (int32_t number : {1750, 1751, 1752}) first->HandleMessage(nullptr, kWndMsgAddEntry, number, 0, 0, 0);
  const std::vector<uint8_t> bytes = JoinStateRecords(first->GetStateRecords());
  Manager().CloseWindowById(UIMakingArrowListWnd::kWindowId);
  Frame();

  auto* again = Open<UIMakingArrowListWnd>(UIMakingArrowListWnd::kWindowId);
  ASSERT_NE(again, nullptr);
  again->HandleMessage(nullptr, kWndMsgRestoreState, reinterpret_cast<intptr_t>(bytes.data()),
                       static_cast<intptr_t>(bytes.size()), 0, 0);
  EXPECT_EQ(again->ListKind(), 1);
  ASSERT_EQ(again->EntryCount(), 3u);
  for (size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(again->EntryAt(n).GetItemNumber(), 1750 + static_cast<int32_t>(n));
    EXPECT_EQ(again->EntryAt(n).m_isIdentified, 1);
  }
}

}  // namespace
