// The mail manager: newest id first, the smallest id at the end, no list outside tabs 0..2, the
// purge of confirmed deletions, and a clear that keeps the count and the list-loaded flag.
#include "windows/content/ksdexsystemmgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

class KsdexMails : public testing::Test {
 protected:
  void SetUp() override {
    if (!InstanceCKsdexSystemMgr()) {
      ASSERT_TRUE(CKsdexSystemMgr::CreateInstance());
      made = true;
    }
    Mails().Clear();
  }
  void TearDown() override {
    Mails().Clear();
    if (made) CKsdexSystemMgr::DestroyInstance();
  }
  CKsdexSystemMgr& Mails() { return *InstanceCKsdexSystemMgr(); }
  std::vector<int64_t> Ids(int32_t tab) {
    std::vector<int64_t> ids;
    for (const auto& entry : *Mails().GetMailList(tab)) ids.push_back(entry.first);
    return ids;
  }
  bool made = false;
};

TEST_F(KsdexMails, ListsRunNewestFirstAndEndAtTheSmallest) {
  for (int64_t id : {int64_t{5}, int64_t{0x100000001}, int64_t{-3}, int64_t{40}}) {
    ASSERT_TRUE(Mails().AddMail(1, id, CKsdexMailRecord{}));
  }
  EXPECT_EQ(Ids(1), (std::vector<int64_t>{0x100000001, 40, 5, -3}));
  EXPECT_EQ(Mails().SmallestMailId(1), -3);
  EXPECT_EQ(Mails().SmallestMailId(0), 0) << "an empty tab";
  for (int32_t tab : {-1, 3, 255}) {
    EXPECT_EQ(Mails().GetMailList(tab), nullptr) << tab;
    EXPECT_FALSE(Mails().AddMail(tab, 1, CKsdexMailRecord{})) << tab;
    EXPECT_EQ(Mails().FindMail(tab, 1), nullptr) << tab;
  }
}

TEST_F(KsdexMails, PurgeTakesOnlyConfirmedDeletionsFromEveryTab) {
  CKsdexMailRecord gone;
  gone.deleted = 1;
  for (int32_t tab = 0; tab < CKsdexSystemMgr::kBoxCount; ++tab) {
    Mails().AddMail(tab, 1, gone);
    Mails().AddMail(tab, 2, CKsdexMailRecord{});
  }
  Mails().RemoveDeletedMails();
  for (int32_t tab = 0; tab < CKsdexSystemMgr::kBoxCount; ++tab) EXPECT_EQ(Ids(tab), (std::vector<int64_t>{2})) << tab;
}

TEST_F(KsdexMails, ClearKeepsTheCountAndTheListLoadedFlag) {
  Mails().AddMail(0, 9, CKsdexMailRecord{});
  Mails().SetInboxNumber(4);
  Mails().m_isListComplete = 1;
  Mails().SetCurrentMail(2, 9);
  Mails().m_currentTab = 2;
  Mails().Clear();
  EXPECT_TRUE(Ids(0).empty());
  EXPECT_EQ(Mails().m_currentMailId, 0);
  EXPECT_EQ(Mails().m_currentTab, 0);
  EXPECT_EQ(Mails().GetInboxNumber(), 4);
  EXPECT_EQ(Mails().m_isListComplete, 1);
}

}  // namespace
