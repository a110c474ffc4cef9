// The companions' current target, forgetting the pet, the text-keyed entries, the
// upper-case console line and the mail attachments a map change gives back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "context/contexthooks.h"
#include "context/tradeoperations.h"
#include "support/context_fakes.h"
#include "support/context_fixture.h"

namespace {

class SmallState : public testing::Test {
 protected:
  void TearDown() override { ResetContextHooks(); }
  // The world holds the actors of the map, each with its target.
  void UseWorld(std::map<int32_t, int32_t> targets) {
    m_targets = std::move(targets);
    GetContextHooks().actorTargetId = [this](int32_t id, int32_t& target) {
      auto it = m_targets.find(id);
      if (it == m_targets.end()) return false;
      target = it->second;
      return true;
    };
  }

  kestest::ScopedClientContext context;
  std::map<int32_t, int32_t> m_targets;
};

TEST_F(SmallState, TheCompanionTargetIsTheMercenariesFirstAndOnlyWhileInTheWorld) {
  context->m_mercId = 70;
  context->m_homunId = 80;
  struct Case {
    std::map<int32_t, int32_t> world;
    int32_t target;
  };
  for (const Case& c : {Case{{{70, 500}, {80, 600}, {500, 0}, {600, 0}}, 500},
                        Case{{{80, 600}, {500, 0}, {600, 0}}, 600}, Case{{{70, 500}, {80, 600}, {600, 0}}, 0},
                        Case{{{70, 0}, {80, 600}, {600, 0}}, 0}, Case{{{70, -3}}, -3}, Case{{{600, 0}}, 0}}) {
    UseWorld(c.world);
    EXPECT_EQ(context->GetCompanionTargetId(), c.target);
  }
  ResetContextHooks();
  EXPECT_EQ(context->GetCompanionTargetId(), 0);
}

TEST_F(SmallState, APetResetForgetsTheEggAndTheJobOnly) {
  context->m_pet.job = 1002;
  context->m_pet.eggIndex = 14;
  context->m_pet.intimacy = 250;
  context->ResetPetValues();
  EXPECT_EQ(context->m_pet.job, -1);
  EXPECT_EQ(context->m_pet.eggIndex, -1);
  EXPECT_EQ(context->m_pet.intimacy, 250);
}

TEST_F(SmallState, ANamedEntryIsFoundByNameAndNumber) {
  context->m_namedValues.insert({"Bow", {"first", 3}});
  context->m_namedValues.insert({"Bow", {"second", 4}});
  context->m_namedValues.insert({"Bow", {"third", 4}});
  context->m_namedValues.insert({"bow", {"lower", 5}});
  struct Case {
    const char* name;
    int32_t number;
    const char* text;  // null: none
  };
  for (const Case& c : {Case{"Bow", 3, "first"}, Case{"Bow", 4, "second"}, Case{"bow", 5, "lower"},
                        Case{"Bow", 5, nullptr}, Case{"Bo", 3, nullptr}, Case{"", 0, nullptr}}) {
    const char* found = context->FindNamedValueEntry(c.name, c.number);
    if (!c.text) {
      EXPECT_EQ(found, nullptr) << c.name << c.number;
    } else {
      EXPECT_STREQ(found, c.text) << c.name << c.number;
    }
  }
}

TEST_F(SmallState, PrintUpperChangesOnlyAsciiLetters) {
  char text[] = "go to prontera 2x \xEC\x95\x88 z!";
  testing::internal::CaptureStdout();
  CClientContext::PrintUpper(text);
  CClientContext::PrintUpper(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "GO TO PRONTERA 2X \xEC\x95\x88 Z!\n");
  EXPECT_STREQ(text, "GO TO PRONTERA 2X \xEC\x95\x88 Z!");
}

TEST_F(SmallState, LeavingTheLetterGivesEveryAttachmentBack) {
  kestest::WindowNoticeSpy spy;
  CItemRecord item;
  item.m_index = 12;
  item.m_itemNumber = "501";
  item.m_count = 3;
  context->PutMailAttachment(item);
  context->m_mailAttachTotal = 9;
  ReleaseMailAttachments(*context);
  EXPECT_EQ(context->CountMailAttachments(), 0);
  EXPECT_EQ(context->m_mailAttachTotal, 0);
  CItemRecord back;
  context->GetInventoryItem(back, 12);
  EXPECT_EQ(back.m_count, 3);
  EXPECT_EQ(spy.itemRefreshes, 1);
  ReleaseMailAttachments(*context);
  context->GetInventoryItem(back, 12);
  EXPECT_EQ(back.m_count, 3);
}

}  // namespace
