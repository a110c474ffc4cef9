// The client context's construction and destruction with the managers it owns, its instant
// values, and a whole start-up on the demo data.
#include "context/clientcontext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/file/filesystem.h"
#include "data/achievementmgr.h"
#include "data/bartermarketitemmgr.h"
#include "data/checkattendancemgr.h"
#include "data/iteminfomgr.h"
#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "data/petevolutionmgr.h"
#include "data/privateairplanemgr.h"
#include "data/tipboxmgr.h"
#include "data/userhotkeymgr.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

class ClientContextTest : public kestest::PlatformTest {
 protected:
  void TearDown() override {
    CClientContext::DestroyInstance();
    ItemTables().Reset();
    PlatformTest::TearDown();
  }
};

TEST_F(ClientContextTest, BuildsAndDestroysTheManagersItOwns) {
  {
    kestest::ScopedClientContext context;
    EXPECT_EQ(context->m_luaBridge, nullptr);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_NE(InstanceCUserHotkeyMgr(), nullptr);
    EXPECT_NE(InstanceCBarterMarketItemMgr(), nullptr);
    EXPECT_NE(InstanceCPetEvolutionMgr(), nullptr);
    EXPECT_NE(InstanceCAchievementMgr(), nullptr);
    EXPECT_NE(InstanceCPrivateAirplaneMgr(), nullptr);
    EXPECT_NE(InstanceCCheckAttendanceMgr(), nullptr);
    EXPECT_NE(InstanceCMapInfoMgr(), nullptr);
  }
  EXPECT_EQ(InstanceCUserHotkeyMgr(), nullptr);
  EXPECT_EQ(InstanceCBarterMarketItemMgr(), nullptr);
  EXPECT_EQ(InstanceCPetEvolutionMgr(), nullptr);
  EXPECT_EQ(InstanceCAchievementMgr(), nullptr);
  EXPECT_EQ(InstanceCPrivateAirplaneMgr(), nullptr);
  EXPECT_EQ(InstanceCCheckAttendanceMgr(), nullptr);
  EXPECT_EQ(InstanceCMapInfoMgr(), nullptr) << "the context owns the map information";
}

TEST_F(ClientContextTest, AFailureIsShownOnceAndConstructionGoesOn) {
  struct Case {
    const char* text;
    std::function<void(bool)> inject;
  } cases[] = {
      {"CUserHotkeyMgr::CreateInstance()", [](bool on) { CUserHotkeyMgr::SetCreationFailsForTest(on); }},
      {"InstanceCBarterMarketItemMgr::CreateInstance()",
       [](bool on) { CBarterMarketItemMgr::SetCreationFailsForTest(on); }},
      {"CPetEvolutionMgr file Init", [](bool on) { CPetEvolutionMgr::SetCreationFailsForTest(on); }},
      {"CAchievementMgr file init", [](bool on) { CAchievementMgr::SetCreationFailsForTest(on); }},
      {"d3denum init", [this](bool on) { window.displayCount = on ? 0 : 1; }},
  };
  for (const Case& c : cases) {
    c.inject(true);
    {
      kestest::ScopedClientContext context;
      context->SetInstantVar(2, 5, 6);
      EXPECT_EQ(context->GetInstantVar(2), 5) << c.text;
      EXPECT_NE(InstanceCCheckAttendanceMgr(), nullptr) << "the steps after a failure still run: " << c.text;
    }
    c.inject(false);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "Error");
  }
  // The route and attendance managers fail silently.
  CPrivateAirplaneMgr::SetCreationFailsForTest(true);
  CCheckAttendanceMgr::SetCreationFailsForTest(true);
  {
    kestest::ScopedClientContext context;
    EXPECT_EQ(context->GetInstantVar(1), 0);
  }
  CPrivateAirplaneMgr::SetCreationFailsForTest(false);
  CCheckAttendanceMgr::SetCreationFailsForTest(false);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ClientContextTest, InstantValues) {
  kestest::ScopedClientContext context;
  EXPECT_EQ(context->GetInstantVar(7), 0);
  context->SetInstantVar(7, -4, 9);
  EXPECT_EQ(context->GetInstantVar(7), -4);
  EXPECT_EQ(context->m_instantVar.GetPair(7), (std::pair<int32_t, int32_t>{-4, 9}));
  context->SetInstantVar(7, 3, 0);
  EXPECT_EQ(context->GetInstantVar(7), 3);
  EXPECT_EQ(context->GetInstantVar(8), 0);
}

TEST_F(ClientContextTest, InitOnTheDemoDataShowsNoBoxAndFillsTheTables) {
  std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  kestest::ScopedFileSystem files;
  ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  kestest::ScopedClientContext context;
  context->Init();
  EXPECT_TRUE(TakeBoxes().empty());

  ASSERT_NE(InstanceCItemInfoMgr(), nullptr);
  EXPECT_EQ(InstanceCItemInfoMgr()->GetIsCostume(5001), 1);
  EXPECT_NE(InstanceCTipBoxMgr(), nullptr);
  EXPECT_STREQ(GetItemTextEntry(512).identifiedName, "Festival Apple");
  EXPECT_STREQ(GetItemTextEntry(909).unidentifiedName, "Jellopy");
  EXPECT_STREQ(GetCardNameEntry(4003).postfix, "of Hardness");
  EXPECT_EQ(GetItemMoveInfo(5001).flags[0], 1);

  ASSERT_NE(context->m_luaBridge, nullptr);
  EXPECT_EQ(context->m_canDragWnd, 1);
  EXPECT_EQ(context->m_newLayerRules, 1);
  EXPECT_EQ(context->m_weaponHitWaves.size(), 105u);
  EXPECT_EQ(context->m_weaponHitWaves[2], "_hit_sword.wav");
  EXPECT_EQ(context->m_weaponHitWaves[9], "_hit_mace.wav");
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(1002), 0.8f);
  EXPECT_EQ(context->m_transparentItems.size(), 2u);
  EXPECT_STREQ(context->m_materialSounds[14], "player_metal.wav");
  ASSERT_EQ(context->m_mp3NameTable.size(), 2u);
  EXPECT_STREQ(context->m_mp3NameTable[0].mapName, "demofield.rsw");
  EXPECT_EQ(context->m_buyingStoreItems, (std::vector<int32_t>{501, 502, 512, 909}));
  EXPECT_EQ(context->m_exceptionMinimapNames, std::vector<std::string>{"demo_house.rsw"});
  ASSERT_NE(InstanceCMapInfoMgr()->Find("demofield.rsw"), nullptr);
  EXPECT_EQ(InstanceCMapInfoMgr()->Find("demofield.rsw")->displayName, "Demo Field");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("data")));
}

}  // namespace
