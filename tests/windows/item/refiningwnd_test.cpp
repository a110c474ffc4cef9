// The refining window on its own: the animation clock that leads an attempt from the server's
// result to its line and buttons, the requests it sends (item, attempt, close) byte for byte and
// those it holds back, the choice of a material or the blessing, the notice's timed texts, and the
// hit boxes of the material row.
#include "windows/item/refiningwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "serverpackets/packetbytes.h"
#include "support/context_fakes.h"
#include "support/item_packet_fixture.h"
#include "support/refining_packets.h"
#include "support/request_checks.h"
#include "support/skill_effect_fakes.h"
#include "ui/windowids.h"
#include "windows/item/refiningcontrols.h"

namespace {

using serverpackets::Bytes;
using serverpackets::Put16;

constexpr int16_t kRefinedTestIndex = 2;
constexpr int16_t kRefineOreIndex = 3;
constexpr int16_t kRefineBlessingIndex = 4;
constexpr uint32_t kRefineOre = 984;

Bytes RefineResultOf(int16_t result) {
  Bytes p = kestest::Fixed(kPacketRefineResult);
  Put16(p, static_cast<uint16_t>(result));
  Put16(p, static_cast<uint16_t>(kRefinedTestIndex));
  Put16(p, 5);
  return p;
}

class RefiningWindow : public kestest::ItemPacketTest {
 protected:
  void SetUp() override {
    ItemPacketTest::SetUp();
    const std::pair<int, const char*> texts[] = {{2970, "no materials"},  {498, "refined"},      {499, "failed"},
                                                 {1537, "lowered"},       {2968, "raru short"},  {2988, "ore warning"},
                                                 {2969, "few blessings"}, {2967, "blessing on"}, {3243, "ore gone"},
                                                 {3242, "list changed"},  {3244, "raru gone"}};
    UseTexts(texts);
    HoldIdentified(kRefinedTestIndex, 1201, 1);
    HoldIdentified(kRefineOreIndex, static_cast<int32_t>(kRefineOre), 1);
    context->m_money = 100000;
    window = OpenAs<UIRefiningWnd>(kWindowIdRefining);
    window->Create(264, 346);
  }
  void HoldIdentified(int16_t index, int32_t number, int32_t count) {
    CItemRecord record = Item(index, number, count);
    record.m_isIdentified = 1;
    context->UpdateInventoryItem(record, false);
  }
  void ChooseOre() {
    Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, ores));
    window->OnLButtonUp(20, 60);
  }
  // Frames of the clock, each a little more than the frame interval.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(UIRefiningWnd::kFrameIntervalMs + 1);
      window->OnProcess();
    }
  }
  void Press(int32_t command) { window->HandleMessage(nullptr, kWndMsgCommand, command, 0, 0, 0); }

  UIRefiningWnd* window = nullptr;
  const std::vector<RefiningMaterial> ores{{kRefineOre, 90, 5000}, {985, 60, 20000}};
};

// The processing animation runs 14 frames; its end prints the line and shows Return and Again.
TEST_F(RefiningWindow, AnAttemptEndsInItsResultLineAfterTheProcessing) {
  struct Case {
    int16_t result;
    int32_t state;
    const char* line;
    bool againLive;
  };
  const Case cases[] = {{0, UIRefiningWnd::kStateSuccess, "refined", true},
                        {1, UIRefiningWnd::kStateFailure, "failed", false},
                        {2, UIRefiningWnd::kStateLowered, "lowered", true},
                        {3, UIRefiningWnd::kStateOther, "failed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    kestest::WindowNoticeSpy notices;
    window->ResetAll();
    ChooseOre();
    Feed(RefineResultOf(c.result));
    ASSERT_EQ(window->GetState(), UIRefiningWnd::kStateProcess);
    Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, ores));  // the next round, kept for the end
    Frames(13);
    EXPECT_TRUE(notices.ChatLineTexts().empty()) << "no line before the animation ends";
    EXPECT_EQ(window->GetState(), UIRefiningWnd::kStateProcess);
    Frames(1);
    EXPECT_EQ(window->GetState(), c.state);
    EXPECT_EQ(notices.ChatLineTexts(), std::vector<std::string>{c.line});
    EXPECT_EQ(window->RefineButton()->GetShow(), 0);
    EXPECT_EQ(window->ReturnButton()->GetShow(), 1);
    EXPECT_EQ(window->AgainButton()->GetShow(), 1);
    EXPECT_EQ(window->AgainButton()->m_disabled == 0, c.againLive);
    EXPECT_EQ(window->ReturnButton()->m_success, c.state == UIRefiningWnd::kStateSuccess ? 1 : 0);
    EXPECT_EQ(window->GetSelection(), 0) << "the same list keeps the choice";
    EXPECT_EQ(window->AgainButton()->m_cost, 5000u);
    EXPECT_EQ(window->AgainButton()->m_chance, 90);
  }
}

TEST_F(RefiningWindow, TheEndOfAnAttemptChecksTheNextRound) {
  struct Case {
    const char* name;
    std::vector<RefiningMaterial> next;
    int32_t money;
    const char* notice;
    int32_t selection;
  };
  const Case cases[] = {{"no list came", {}, 100000, "no materials", -1},
                        {"another list", {{985, 60, 20000}, {1010, 50, 100}}, 100000, "list changed", -1},
                        {"raru spent", {{kRefineOre, 90, 5000}, {985, 60, 20000}}, 10, "raru gone", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kestest::WindowNoticeSpy notices;
    window->ResetAll();
    ChooseOre();
    Feed(RefineResultOf(0));
    if (!c.next.empty()) Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, c.next));
    context->m_money = c.money;
    Frames(14);
    EXPECT_EQ(window->GetSelection(), c.selection);
    EXPECT_NE(window->AgainButton()->m_disabled, 0);
    EXPECT_EQ(window->GetNoticeText(), c.notice);
    context->m_money = 100000;
  }
}

TEST_F(RefiningWindow, ReturnEmptiesAfterAFailureAndChoosesAgainOtherwise) {
  const std::pair<int16_t, int32_t> cases[] = {{1, UIRefiningWnd::kStateWait}, {0, UIRefiningWnd::kStateChoose}};
  for (const auto& [result, after] : cases) {
    SCOPED_TRACE(result);
    kestest::WindowNoticeSpy notices;
    window->ResetAll();
    ChooseOre();
    Feed(RefineResultOf(result));
    Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, ores));
    Frames(14);
    Press(UIRefiningWnd::kCmdReturn);
    EXPECT_EQ(window->GetState(), after);
    EXPECT_EQ(window->GetSelection(), -1);
    EXPECT_EQ(window->HasItem(), after == UIRefiningWnd::kStateChoose);
    EXPECT_EQ(window->RefineButton()->GetShow(), 1);
    EXPECT_EQ(window->AgainButton()->GetShow(), 0);
  }
}

TEST_F(RefiningWindow, TheRequestsGoOutByteForByteAndOnlyWhenAllowed) {
  HoldIdentified(5, 1202, 1);
  CItemRecord unidentified = Item(6, 1203, 1);
  context->UpdateInventoryItem(unidentified, false);
  const std::vector<std::vector<uint8_t>> expected = {
      {0xA1, 0x0A, 0x02, 0x00},
      {0xA3, 0x0A, 0x02, 0x00, 0xD8, 0x03, 0x00, 0x00, 0x00},
      {0xA4, 0x0A},
  };
  kestest::ExpectSentBeforeMarker(
      expected, {0xCE, 0x00},
      [&] {
        window->HandleMessage(nullptr, kWndMsgRefreshData, kRefinedTestIndex, 0, 0, 0);
        window->HandleMessage(nullptr, kWndMsgRefreshData, 6, 0, 0, 0);  // unidentified: a notice only
        EXPECT_EQ(window->GetNoticeText(), "no materials");
        Press(UIRefiningWnd::kCmdRefine);  // no item yet: nothing
        ChooseOre();
        context->m_money = 4999;
        Press(UIRefiningWnd::kCmdRefine);
        EXPECT_EQ(window->GetNoticeText(), "raru short");
        context->m_money = 5000;
        Press(UIRefiningWnd::kCmdRefine);
        Press(UIRefiningWnd::kCmdAgain);  // before the next list: held back
        EXPECT_TRUE(window->IsRequestSent());
        Press(UIRefiningWnd::kCmdClose);
      },
      [] { InstanceCKesConnection()->SendIdOnly(0x00CE); });
  EXPECT_EQ(Windows().FindWindowById(kWindowIdRefining), nullptr);
}

TEST_F(RefiningWindow, AMaterialNeedsHoldingAndTheBlessingEnoughItems) {
  Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 2, ores));
  window->OnLButtonUp(60 + 10, 60);  // column 1: 985 is not held
  EXPECT_EQ(window->GetSelection(), -1);
  window->OnLButtonUp(20, 60);
  EXPECT_EQ(window->GetSelection(), 0);
  EXPECT_EQ(window->GetNoticeText(), "ore warning") << "below 100 % without blessing";
  window->OnLButtonUp(220, 60);  // the blessing: one held, two needed
  EXPECT_FALSE(window->IsBlessingOn());
  EXPECT_EQ(window->GetNoticeText(), "few blessings");
  HoldIdentified(kRefineBlessingIndex, UIRefiningWnd::kBlessingItem, 2);
  window->OnLButtonUp(220, 60);
  EXPECT_TRUE(window->IsBlessingOn());
  EXPECT_EQ(window->GetNoticeText(), "blessing on");
  window->OnLButtonUp(220, 60);
  EXPECT_FALSE(window->IsBlessingOn());
  clock.Advance(3001);
  window->OnProcess();
  EXPECT_EQ(window->GetNoticeText(), "");
}

TEST_F(RefiningWindow, TheRefineButtonWakesOnAChoiceWithItsCost) {
  Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, ores));
  window->OnProcess();
  EXPECT_NE(window->RefineButton()->m_disabled, 0);
  window->OnLButtonUp(20, 60);
  window->OnProcess();
  EXPECT_EQ(window->RefineButton()->m_disabled, 0);
  EXPECT_EQ(window->RefineButton()->m_cost, 5000u);
}

TEST_F(RefiningWindow, ATimedNoticeGivesWayToThePermanentText) {
  UIRefining_Notice* notice = window->Notice();
  notice->ShowText("permanent", 0, false);
  notice->ShowText("timed", 3000, true);
  EXPECT_EQ(notice->GetText(), "timed");
  EXPECT_TRUE(notice->IsAlert());
  clock.Advance(2999);
  notice->OnProcess();
  EXPECT_EQ(notice->GetText(), "timed");
  clock.Advance(1);
  notice->OnProcess();
  EXPECT_EQ(notice->GetText(), "permanent");
  EXPECT_FALSE(notice->IsAlert());
  // An expiry beyond the timer's wrap is still ahead.
  clock.Set(0xFFFFFF00u);
  notice->ShowText("across the wrap", 1000, true);
  clock.Advance(0x200);
  notice->OnProcess();
  EXPECT_EQ(notice->GetText(), "across the wrap");
  clock.Advance(1000);
  notice->OnProcess();
  EXPECT_EQ(notice->GetText(), "permanent");
}

TEST(RefiningMaterialRow, ColumnsByTheirBoxes) {
  const struct {
    int x, y, column;
  } cases[] = {{10, 60, -1}, {11, 55, 0},  {57, 107, 0},  {58, 60, -1}, {60, 60, 1},   {106, 60, 1},
               {207, 60, 4}, {253, 60, 4}, {254, 60, -1}, {11, 54, -1}, {11, 108, -1}, {109, 80, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(UIRefiningWnd::HitMaterialColumn(c.x, c.y), c.column) << c.x << ", " << c.y;
  }
}

TEST_F(RefiningWindow, TheChoiceSlotsNameTheirItemsWhileChoosing) {
  Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 2, ores));
  HoldIdentified(kRefineBlessingIndex, UIRefiningWnd::kBlessingItem, 2);
  struct Case {
    int x, y;
    bool chosen;    // the first material chosen and the blessing on
    uint32_t item;  // 0: nothing
    int tipX, tipY;
  };
  const Case cases[] = {{20, 60, false, kRefineOre, 11, 35},
                        {70, 60, false, 985, 60, 35},
                        {120, 60, false, 0, 0, 0},
                        {220, 60, false, UIRefiningWnd::kBlessingItem, 207, 35},
                        {90, 160, false, 0, 0, 0},
                        {90, 160, true, kRefineOre, 81, 130},
                        {170, 160, false, 0, 0, 0},
                        {170, 160, true, UIRefiningWnd::kBlessingItem, 161, 130},
                        {58, 60, true, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    window->SetSelection(c.chosen ? 0 : -1);
    if (window->IsBlessingOn() != c.chosen) window->OnLButtonUp(220, 60);
    uint32_t item = 0;
    int tipX = 0, tipY = 0;
    EXPECT_EQ(window->HitChoiceSlot(c.x, c.y, item, tipX, tipY), c.item != 0);
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(tipX, c.tipX);
    EXPECT_EQ(tipY, c.tipY);
  }
  // Only while choosing.
  Feed(RefineResultOf(0));
  uint32_t item = 0;
  int tipX = 0, tipY = 0;
  EXPECT_FALSE(window->HitChoiceSlot(20, 60, item, tipX, tipY));
}

TEST_F(RefiningWindow, TheItemIsNamedWithItsOptionCount) {
  const std::pair<int, const char*> texts[] = {{2600, "%s (%d options)"}};
  UseTexts(texts);
  struct Case {
    uint8_t identified;
    int32_t options;
    const char* suffix;
  };
  const Case cases[] = {{1, 2, " (2 options)"}, {1, 0, ""}, {0, 2, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.identified) + " " + std::to_string(c.options));
    CItemRecord record = Item(kRefinedTestIndex, 1201, 1);
    const std::string plain = UIRefiningWnd::ComposedName(record);
    record.m_isIdentified = c.identified;
    record.m_optionCount = c.options;
    context->UpdateInventoryItem(record, false);
    window->ResetAll();
    Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, ores));
    EXPECT_EQ(window->GetItemName(), plain + c.suffix);
  }
}

}  // namespace

namespace {

// The process plays its two sounds at frames 7 and 12 and the result's at its end; a success then
// loops its frames 13 to 16. Each state is traced.
TEST_F(RefiningWindow, TheProcessSoundsAtItsFramesAndASuccessLoopsItsLastFour) {
  kestest::WaveRecorder sounds;
  plat::SetTraceEnabled(true);
  plat::LogCapture log;
  ChooseOre();
  window->SetState(UIRefiningWnd::kStateProcess, UIRefiningWnd::kStateSuccess);
  EXPECT_TRUE(log.Contains("ui: refining state 2"));
  std::vector<std::pair<int, std::string>> heard;
  for (int frame = 1; frame <= 14; ++frame) {
    const size_t before = sounds.waves.size();
    Frames(1);
    for (size_t i = before; i < sounds.waves.size(); ++i) heard.emplace_back(frame, sounds.waves[i]);
  }
  const std::vector<std::pair<int, std::string>> want = {{7, "effect\\refine\\bs_refine_1.wav"},
                                                         {12, "effect\\refine\\bs_refine_2.wav"},
                                                         {14, "effect\\refine\\bs_refine_success.wav"}};
  EXPECT_EQ(heard, want);
  ASSERT_EQ(window->GetState(), UIRefiningWnd::kStateSuccess);
  EXPECT_TRUE(log.Contains("ui: refining state 3"));
  Frames(16);
  EXPECT_EQ(window->GetFrame(), 16);
  std::vector<int32_t> frames;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    frames.push_back(window->GetFrame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{13, 14, 15, 16, 13}));
  plat::SetTraceEnabled(false);
}

// A changed list after an attempt clears the choice and says so for five seconds.
TEST_F(RefiningWindow, AChangedListIsNoticedForFiveSeconds) {
  ChooseOre();
  Feed(RefineResultOf(0));
  Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, {{985, 60, 20000}, {1010, 50, 100}}));
  Frames(14);
  EXPECT_EQ(window->GetSelection(), -1);
  ASSERT_EQ(window->GetNoticeText(), "list changed");
  clock.Advance(5000 - 1);
  window->OnProcess();
  EXPECT_EQ(window->GetNoticeText(), "list changed");
  clock.Advance(1);
  window->OnProcess();
  EXPECT_EQ(window->GetNoticeText(), "");
}

// Of a longer list only the five columns of the row can be chosen; the rest is noted.
TEST_F(RefiningWindow, OnlyTheMaterialsTheRowShowsCanBeChosen) {
  std::vector<RefiningMaterial> seven;
  for (uint32_t i = 0; i < 7; ++i) seven.push_back({kRefineOre, 90, 100 + i});
  plat::LogCapture log;
  Feed(kestest::RefineMaterialsPacket(kRefinedTestIndex, 0, seven));
  EXPECT_EQ(window->GetMaterials().size(), 7u);
  EXPECT_TRUE(log.Contains("7 materials, 5 shown"));
  window->SetSelection(4);
  EXPECT_EQ(window->GetSelectedCost(), 104u);
  window->SetSelection(5);
  EXPECT_EQ(window->GetSelectedCost(), 0u);
  Press(UIRefiningWnd::kCmdRefine);
  EXPECT_FALSE(window->IsRequestSent());
}

}  // namespace
