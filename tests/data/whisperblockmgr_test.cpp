// The whisper block list: exact names cut at their first zero, byte order, and the change count
// that tells the account's settings to save the list.
#include "data/whisperblockmgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WhisperBlockTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(CWhisperBlockMgr::CreateInstance()); }
  void TearDown() override { CWhisperBlockMgr::DestroyInstance(); }
  std::vector<std::string> Names() const { return {blocks().GetNames().begin(), blocks().GetNames().end()}; }
  static CWhisperBlockMgr& blocks() { return *InstanceCWhisperBlockMgr(); }
};

TEST_F(WhisperBlockTest, EveryChangingCallCountsWhileTracking) {
  blocks().m_trackChanges = 1;
  blocks().Add("a");
  blocks().Add("a");
  EXPECT_EQ(Names(), std::vector<std::string>{"a"});
  EXPECT_EQ(blocks().m_changeCount, 2u);
  blocks().Remove("absent");
  blocks().Clear();
  blocks().Clear();
  EXPECT_EQ(blocks().m_changeCount, 5u) << "a call that changes nothing counts as well";
}

TEST_F(WhisperBlockTest, NothingCountsWithoutTracking) {
  blocks().Add("x");
  blocks().Remove("x");
  blocks().Clear();
  EXPECT_EQ(blocks().m_changeCount, 0u);
}

TEST_F(WhisperBlockTest, ResetEmptiesAndStopsTracking) {
  blocks().m_trackChanges = 1;
  blocks().Add("x");
  blocks().Reset();
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(blocks().m_trackChanges, 0);
  EXPECT_EQ(blocks().m_changeCount, 0u);
  blocks().Add("y");
  EXPECT_EQ(blocks().m_changeCount, 0u);
}

TEST_F(WhisperBlockTest, NamesAreExactAndCutAtTheirFirstZero) {
  blocks().Add(std::string("Name\0tail", 9));
  EXPECT_TRUE(blocks().IsBlocked("Name"));
  EXPECT_TRUE(blocks().IsBlocked(std::string("Name\0other", 10)));
  EXPECT_FALSE(blocks().IsBlocked("name")) << "letter case counts";
  EXPECT_FALSE(blocks().IsBlocked("Name ")) << "a trailing blank counts";
  blocks().Remove(std::string("Name\0x", 6));
  EXPECT_FALSE(blocks().IsBlocked("Name"));
}

TEST_F(WhisperBlockTest, NamesComeInByteOrder) {
  for (const char* name : {"a", "\xB0\xA1", "B", "ab", "A"}) blocks().Add(name);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "a", "ab", "\xB0\xA1"}))
      << "unsigned bytes: a Korean name after every ASCII one";
}

}  // namespace
