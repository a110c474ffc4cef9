#include "app/singletons.h"

#include <gtest/gtest.h>

#include "contents/asyncworkmgr.h"
#include "core/config/configmgr.h"
#include "data/playernamedictionary.h"
#include "data/towninfomgr.h"
#include "support/platform_fixture.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/signboardmgr.h"

namespace {

class SingletonsTest : public kestest::PlatformTest {};

TEST_F(SingletonsTest, CreatesAllInOrderAndDestroysThem) {
  CreateSingletonsResult result = CreateSingletons();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.text, "good");
  ASSERT_NE(InstanceCConfigMgr(), nullptr);
  EXPECT_EQ(InstanceCConfigMgr()->m_counterTicksPerFrame, InstanceCConfigMgr()->m_counterFrequency / 60);
  EXPECT_NE(InstanceCTownInfoMgr(), nullptr);
  EXPECT_NE(InstanceCSignBoardMgr(), nullptr);
  ASSERT_NE(InstanceCAsyncWorkMgr(), nullptr);
  EXPECT_EQ(InstanceCAsyncWorkMgr()->WorkerCount(), 2);

  // A second creation fails: the instances exist already.
  EXPECT_FALSE(CreateSingletons().ok);

  DestroyFirstSingletons();
  EXPECT_EQ(InstanceCSignBoardMgr(), nullptr);
  EXPECT_EQ(InstanceCPlayerNameDictionary(), nullptr);
  EXPECT_NE(InstanceCConfigMgr(), nullptr);
  WaitForBackgroundWork();
  DestroyRemainingSingletons();
  EXPECT_EQ(InstanceCConfigMgr(), nullptr);
  EXPECT_EQ(InstanceCAsyncWorkMgr(), nullptr);
}

TEST_F(SingletonsTest, FirstFailureStopsWithItsText) {
  CKsdexSystemMgr::SetCreationFailsForTest(true);
  CreateSingletonsResult result = CreateSingletons();
  CKsdexSystemMgr::SetCreationFailsForTest(false);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.text, "CKsdexSystemMgr::CreateInstance()");
  EXPECT_NE(InstanceCConfigMgr(), nullptr);       // before it
  EXPECT_EQ(InstanceCRoulletteMgr(), nullptr);    // right after it
  EXPECT_EQ(InstanceCAsyncWorkMgr(), nullptr);
  EXPECT_EQ(InstanceCSignBoardMgr(), nullptr);
}

}  // namespace
