// The pet window: the fullness and intimacy words with the bar, the command list's rows by the
// egg's evolution targets and what each entry does (the pet actions, the evolution gate, the
// automatic-feeding request), the feed question and its refusals, the rename, and the rows drawn
// only for pets with a picture.
#include "windows/character/uipetinfownd.h"
#include "context/configpacket.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/dc.h"
#include "context/clientcontext.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "data/petevolutionmgr.h"
#include "support/context_fixture.h"
#include "support/request_checks.h"
#include "support/scripted_mode.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/bargraph.h"
#include "ui/controls/editvariants.h"
#include "ui/uimessagebox.h"
#include "ui/windowids.h"
#include "windows/content/uinormalmb.h"

namespace {

using Pet = UIPetInfoWnd;

struct IntimacyCase {
  int32_t intimacy;
  int32_t displayJob;
  int message;
  uint32_t percent;
};
void PrintTo(const IntimacyCase& c, std::ostream* os) { *os << c.intimacy << " for job " << c.displayJob; }

class PetIntimacy : public testing::TestWithParam<IntimacyCase> {};

TEST_P(PetIntimacy, WordAndBar) {
  const IntimacyCase& c = GetParam();
  const Pet::IntimacyBand band = Pet::IntimacyBandOf(c.intimacy, c.displayJob);
  EXPECT_EQ(band.message, c.message);
  EXPECT_EQ(Pet::IntimacyPercent(c.intimacy, band), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Bands, PetIntimacy,
                         testing::Values(IntimacyCase{901, 0, 675, 1}, IntimacyCase{751, 0, 674, 0},
                                         IntimacyCase{900, 0, 674, 100}, IntimacyCase{250, 0, 673, 100},
                                         IntimacyCase{30, 4051, 1021, 50}, IntimacyCase{30, 0, 672, 30},
                                         IntimacyCase{10, 4050, 1022, 10}, IntimacyCase{60, 4052, 672, 33},
                                         IntimacyCase{-1, 0, 676, 0}, IntimacyCase{1001, 0, 676, 0}));

TEST(PetFullness, WordsByBand) {
  const std::pair<int32_t, int> cases[] = {{-1, 676}, {0, 667},  {10, 667}, {11, 668},  {25, 668},
                                           {26, 669}, {76, 670}, {91, 671}, {100, 671}, {101, 676}};
  for (const auto& [fullness, message] : cases) EXPECT_EQ(Pet::FullnessMessage(fullness), message) << fullness;
}

class PetWindow : public kestest::UiHarness {
 protected:
  static constexpr int32_t kEgg = 9001;
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    context->m_pet.job = 1002;
    context->m_petId = 110003;
    context->m_pet.eggIndex = 5;
    context->m_petName = "Poring";
    CItemRecord egg;
    egg.m_index = 5;
    egg.SetItemNumber(kEgg);
    context->AddInventoryItem(egg, false);
    // The context's own manager (it goes with the context) or one made for the test.
    if (!InstanceCPetEvolutionMgr()) CSingleton<CPetEvolutionMgr>::CreateInstance();
    InstanceCPetEvolutionMgr()->AddRecipe(kEgg, 9002, 1, 1);
    InstanceCPetEvolutionMgr()->AddRecipe(kEgg, 9003, 1, 1);
  }
  void TearDown() override {
    Manager().CloseWindowById(kWindowIdComboBoxId);
    UiHarness::TearDown();
  }
  Pet* Open() { return dynamic_cast<Pet*>(Manager().CreateWindowById(Pet::kWindowId)); }
  static void Choose(Pet* w, int32_t command, intptr_t value = 0) {
    w->HandleMessage(nullptr, kWndMsgEntryPicked, command, value, 0, 0);
  }
  kestest::ScopedClientContext context;
};

TEST_F(PetWindow, OpensOnlyWithAPetAndShowsTheIntimacy) {
  context->m_petId = -1;
  EXPECT_EQ(Open(), nullptr);
  context->m_petId = 110003;
  context->m_pet.intimacy = 30;
  context->m_job = 4051;
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->IntimacyWord(), GetMsgString(1021));
  EXPECT_EQ(w->IntimacyBar()->m_percent, 50u);
  context->m_pet.intimacy = 901;
  w->UpdateIntimacy();
  EXPECT_EQ(w->IntimacyWord(), GetMsgString(675));
  EXPECT_EQ(w->IntimacyBar()->m_percent, 1u);
}

TEST_F(PetWindow, TheCommandListHasARowPerTarget) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdCommands, 0, 0, 0);
  UIWindow* list = Manager().FindWindowById(kWindowIdComboBoxId);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetHeight(), 96);
  EXPECT_EQ(list->GetWidth(), 110);
  Manager().CloseWindowById(kWindowIdComboBoxId);
  Frame();
  InstanceCPetEvolutionMgr()->AddAutoFeedingPet(kEgg);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdCommands, 0, 0, 0);
  list = Manager().FindWindowById(kWindowIdComboBoxId);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetHeight(), 112);
}

TEST_F(PetWindow, EvolvingNeedsMoreThan900) {
  context->m_pet.intimacy = 900;
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdCommands, 0, 0, 0);
  Choose(w, Pet::kCmdEvolve, 9002);
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(2576));
  EXPECT_EQ(Manager().ChatLineColors().back(), 255u);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBoxId), nullptr);
  EXPECT_EQ(Manager().FindWindowById(Pet::kWindowId), w);
}

TEST_F(PetWindow, FeedingIsRefusedWhileMailIsWritten) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  AddWindowOfId(kWindowIdMailCompose, "mail", 0, 0, 20, 20);
  Choose(w, Pet::kCmdFeed);
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(2985));
  EXPECT_EQ(w->FeedBox(), nullptr);
  Manager().CloseWindowById(kWindowIdMailCompose);
  Choose(w, Pet::kCmdFeed);
  ASSERT_NE(w->FeedBox(), nullptr);
  EXPECT_EQ(w->FeedBox()->DisplayText(), GetMsgString(601));
}

// What the evolution window behind its id was told: the egg and the target egg.
struct EvolutionEggs {
  bool told = false;
  intptr_t egg = 0;
  intptr_t target = 0;
};

class EvolutionStandIn : public UIWindow {
 public:
  explicit EvolutionStandIn(EvolutionEggs* eggs) : m_eggs(eggs) {}
  int64_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    if (message == Pet::kMsgEvolutionEggs) *m_eggs = {true, a1, a2};
    return 0;
  }

 private:
  EvolutionEggs* m_eggs;
};

TEST_F(PetWindow, EvolvingAbove900HandsBothEggsToTheEvolutionWindowAndCloses) {
  EvolutionEggs eggs;
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdPetEvolution, [&eggs] { return new EvolutionStandIn(&eggs); });
  context->m_pet.intimacy = 901;
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdCommands, 0, 0, 0);
  Choose(w, Pet::kCmdEvolve, 9003);
  EXPECT_TRUE(eggs.told);
  EXPECT_EQ(eggs.egg, kEgg);
  EXPECT_EQ(eggs.target, 9003);
  EXPECT_NE(Manager().FindWindowById(kWindowIdPetEvolution), nullptr);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBoxId), nullptr);
  EXPECT_EQ(Manager().FindWindowById(Pet::kWindowId), nullptr);
  Manager().CloseWindowById(kWindowIdPetEvolution);
  Frame();
}

struct PetActionCase {
  int32_t command;
  intptr_t action;
};

class PetActions : public PetWindow, public testing::WithParamInterface<PetActionCase> {};

TEST_P(PetActions, APlainCommandAsksTheGameModeAndClosesTheList) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdCommands, 0, 0, 0);
  ASSERT_NE(Manager().FindWindowById(kWindowIdComboBoxId), nullptr);
  auto messages = kestest::RunInMode(
      kModeGame, [&] { Choose(w, GetParam().command); }, nullptr);
  EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqPetCommand, GetParam().action}}));
  EXPECT_EQ(Manager().FindWindowById(kWindowIdComboBoxId), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Commands, PetActions,
                         testing::Values(PetActionCase{Pet::kCmdPerform, 2}, PetActionCase{Pet::kCmdRemoveAccessory, 4},
                                         PetActionCase{Pet::kCmdBackToEgg, 3}));

TEST_F(PetWindow, AutomaticFeedingSendsTheOppositeOfItsState) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  // The configuration request of kind 2 with the new state; a kind-3 request marks the end.
  kestest::ExpectSentBeforeMarker(
      {kestest::Packet(0x02D8, {{2, 4}, {1, 4}}), kestest::Packet(0x02D8, {{2, 4}, {0, 4}})},
      kestest::Packet(0x02D8, {{3, 4}, {7, 4}}),
      [&] {
        context->m_pet.autoFeeding = 0;
        Choose(w, Pet::kCmdAutoFeeding);
        context->m_pet.autoFeeding = 1;
        Choose(w, Pet::kCmdAutoFeeding);
      },
      [&] { SendConfigPacketKind3(*context, 7); });
}

TEST_F(PetWindow, YesToTheFeedQuestionFeedsUnlessATradeIsOpen) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  Choose(w, Pet::kCmdFeed);
  UINormalMB* box = w->FeedBox();
  ASSERT_NE(box, nullptr);
  w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCloseButtonId, 0, 0, 0);  // held while the question is open
  EXPECT_EQ(Manager().FindWindowById(Pet::kWindowId), w);
  AddWindowOfId(kWindowIdExchange, "trade", 0, 0, 20, 20);
  auto messages = kestest::RunInMode(
      kModeGame, [&] { box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0); }, nullptr);
  EXPECT_TRUE(messages.empty());
  ASSERT_FALSE(Manager().ChatLines().empty());
  EXPECT_EQ(Manager().ChatLines().back(), GetMsgString(3550));
  EXPECT_EQ(w->FeedBox(), nullptr);
  Frame();  // the box is gone
  Manager().CloseWindowById(kWindowIdExchange);
  Choose(w, Pet::kCmdFeed);
  box = w->FeedBox();
  ASSERT_NE(box, nullptr);
  messages = kestest::RunInMode(
      kModeGame, [&] { box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0); }, nullptr);
  EXPECT_EQ(messages, (std::vector<std::pair<int, intptr_t>>{{kReqPetCommand, 1}}));
  Frame();
}

TEST_F(PetWindow, ARenameAnsweredYesAsksTheGameModeAndKeepsTheName) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  w->NameBox()->SetText("Drops");
  bool answered = false;
  auto messages = kestest::RunInMode(
      kModeGame, [&] { w->HandleMessage(nullptr, kWndMsgCommand, Pet::kCmdRename, 0, 0, 0); },
      [&](int) {
        if (auto* box = dynamic_cast<UIMessageBox*>(Manager().GetModalWindow()); box && !answered) {
          answered = true;
          box->HandleMessage(nullptr, kWndMsgCommand, kBtnYes, 0, 0, 0);
        }
        Frame();
      });
  EXPECT_TRUE(answered);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, kReqPetRename);
  EXPECT_EQ(context->m_petName, "Drops");
}

// The pet window drawn into its own surface.
class PetDrawing : public PetWindow {
 protected:
  // The pixel as 0x00BBGGRR, the order of the drawing colours.
  static uint32_t At(const UIWindow& w, int x, int y) {
    const uint32_t rgb = w.GetSurface()->GetPixel(x, y);
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
  }
  // Whether any pixel of the row from x to x + width has the text colour black.
  static bool HasInk(const UIWindow& w, int x, int y, int width) {
    for (int i = x; i < x + width; ++i) {
      if (At(w, i, y) == 0) return true;
    }
    return false;
  }
  static void Draw(UIWindow& w) {
    w.ClearDC(UIWindow::kColorKey);
    w.OnDraw();
  }
};

TEST_F(PetDrawing, OnlyAPetWithAPictureHasTheCommandBoxAndTheAccessoryRows) {
  Pet* w = Open();
  ASSERT_NE(w, nullptr);
  Draw(*w);
  EXPECT_EQ(At(*w, 162, 46), 0xFAE6E6u);
  EXPECT_TRUE(HasInk(*w, 100, 125, 60)) << "the accessory label";
  EXPECT_TRUE(HasInk(*w, 100, 145, 60)) << "whether one is worn";
  context->m_pet.job = 4000;
  Draw(*w);
  EXPECT_NE(At(*w, 162, 46), 0xFAE6E6u);
  EXPECT_FALSE(HasInk(*w, 100, 125, 60));
  EXPECT_FALSE(HasInk(*w, 100, 145, 60));
  EXPECT_TRUE(HasInk(*w, 145, 95, 60)) << "the intimacy word stays";
}

}  // namespace
