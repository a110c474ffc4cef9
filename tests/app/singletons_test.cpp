#include "app/singletons.h"

#include <gtest/gtest.h>

#include "3dlib/renderer.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "contents/asyncworkmgr.h"
#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"
#include "contents/twitter/twitterdatamgr.h"
#include "core/config/configmgr.h"
#include "data/iteminfomgr.h"
#include "data/playernamedictionary.h"
#include "data/tipboxmgr.h"
#include "data/towninfomgr.h"
#include "resources/ezeffectres.h"
#include "resources/modelres.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"
#include "support/model_writers.h"
#include "support/platform_fixture.h"
#include "ui/embedfont.h"
#include "windows/content/ksdexsystemmgr.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/signboardmgr.h"

namespace {

// The data scripts have run before the managers are made, as the client context's Init runs them.
class SingletonsTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_TRUE(kestest::UseServiceUrlScript(*InstanceCClientContext()));
  }
};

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

  DestroySingletons(ShutdownStep::First);
  EXPECT_EQ(InstanceCSignBoardMgr(), nullptr);
  EXPECT_EQ(InstanceCPlayerNameDictionary(), nullptr);
  EXPECT_NE(InstanceCConfigMgr(), nullptr);
  WaitForBackgroundWork();
  DestroySingletons(ShutdownStep::Remaining);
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

// Without the post service's addresses start-up stops at its manager, naming it.
TEST_F(SingletonsTest, AMissingPostAddressStopsAtThePostServiceManager) {
  for (const char* missing : {"TwitterDataUrl.Upload = nil", "TwitterDataUrl.Auth = nil", "TwitterDataUrl = nil"}) {
    ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                          (std::string(kestest::kServiceUrlScript) + missing).c_str()));
    CreateSingletonsResult result = CreateSingletons();
    EXPECT_FALSE(result.ok) << missing;
    EXPECT_EQ(result.text, "CTwitterDataMgr::CreateInstance()") << missing;
    EXPECT_NE(InstanceCCharacterLinkedUserDataMgr(), nullptr) << "before it";
    EXPECT_EQ(InstanceCTwitterDataMgr(), nullptr) << missing;
    EXPECT_EQ(InstanceCAsyncWorkMgr(), nullptr) << "after it";
    DestroySingletons(ShutdownStep::First);
    DestroySingletons(ShutdownStep::Remaining);
  }
}

TEST_F(SingletonsTest, EachPointOfShutdownDestroysItsManagersAndNoneOfLaterPoints) {
  // The process-wide managers exist already, as the fixture makes them.
  ASSERT_TRUE(CreateSingletons(StartupStep::Sound).ok);
  ASSERT_TRUE(CreateSingletons(StartupStep::Managers).ok);
  ASSERT_TRUE(CFrameRenderer::AdoptInstanceForTest(new CFrameRenderer(nullptr)));
  // What the client context's Init makes.
  CEmbedFont::Create();
  ASSERT_TRUE(CItemInfoMgr::CreateInstance());
  ASSERT_TRUE(CTipBoxMgr::CreateInstance());
  for (const SingletonPresence& p : SingletonPresences()) EXPECT_TRUE(p.exists) << p.name;

  for (ShutdownStep step : {ShutdownStep::BeforeUnload, ShutdownStep::Renderer, ShutdownStep::First,
                            ShutdownStep::Remaining, ShutdownStep::Sound, ShutdownStep::Process}) {
    DestroySingletons(step);
    for (const SingletonPresence& p : SingletonPresences()) {
      EXPECT_EQ(p.exists, p.destroyedAt > step) << p.name << " after step " << static_cast<int>(step);
    }
  }
}

// The end of the process with models and effects still cached: the resources let go of their
// textures while the texture cache still holds them (AddressSanitizer sees any use after free).
TEST_F(SingletonsTest, ProcessEndsCleanlyWithModelsAndEffectsStillCached) {
  const std::vector<uint32_t> pixels(4 * 4, 0xFF336699u);
  for (const char* texture : {"texture\\wall.bmp", "texture\\effect\\spark.bmp"}) {
    kestest::WriteDataFile(dir.Path(), texture, kestest::MakeBmp24(4, 4, pixels));
  }
  kestest::RsmFile model;
  model.textures = {"wall.bmp", "missing.bmp"};
  model.mainNode = "base";
  kestest::RsmNode node;
  node.name = "base";
  node.textures = {0, 1};
  model.nodes = {node};
  kestest::WriteDataFile(dir.Path(), "model\\house.rsm", kestest::MakeRsm(model));
  kestest::StrFile effect;
  effect.frameCount = 10;
  effect.layers = {{{"spark", "missing"}, {}}};
  kestest::WriteDataFile(dir.Path(), "texture\\effect\\burst.str", kestest::MakeStr(effect));

  CResourceCache* resources = InstanceCResourceCache();
  auto* house = dynamic_cast<C3dModelRes*>(resources->GetRes("house.rsm"));
  auto* burst = dynamic_cast<CEZeffectRes*>(resources->GetRes("burst.str"));
  ASSERT_NE(house, nullptr);
  ASSERT_NE(burst, nullptr);
  CTexture* spark = burst->GetTexture(0, 0);
  ASSERT_NE(spark, &DefaultTexture);
  burst->GetTexture(0, 1);
  ASSERT_NE(InstanceCTextureCache()->Find("wall.bmp"), nullptr);
  EXPECT_EQ(spark->GetLockCount(), 1);

  // No unloading first: the process ends as it is.
  DestroyAllSingletons();
  for (const SingletonPresence& p : SingletonPresences()) EXPECT_FALSE(p.exists) << p.name;
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
