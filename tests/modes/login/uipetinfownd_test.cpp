// The pet window: the fullness and intimacy words with the bar, the command list's rows by the
// egg's evolution targets, the evolution gate and the feed refusal while mail is written.
#include "modes/login/uipetinfownd.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "context/clientcontext.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgstringtable.h"
#include "data/petevolutionmgr.h"
#include "support/context_fixture.h"
#include "support/ui_harness.h"
#include "ui/controls/bargraph.h"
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

}  // namespace
