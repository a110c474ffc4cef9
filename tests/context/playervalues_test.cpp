// The player's place, identity and server clock as the map server gives them, and the common
// sprites the context keeps loaded.
#include <gtest/gtest.h>

#include "3dlib/renderoptions.h"
#include "context/servertimesync.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

class PlayerValues : public kestest::PlatformTest {
 protected:
  kestest::ScopedClientContext context;
};

TEST_F(PlayerValues, AFormOfAJobIsStoredAsItsJob) {
  struct Case {
    int32_t job, stored;
  };
  const Case cases[] = {{13, 7},      {4048, 4047}, {4094, 4054}, {4095, 4060},
                        {4238, 4226}, {4244, 4241}, {4047, 4047}, {4096, 4096}};
  for (const Case& c : cases) {
    context->SetPlayerIdentity(c.job, 1, "Rika", 77);
    EXPECT_EQ(context->m_job, c.stored) << c.job;
  }
  context->SetPlayerIdentity(4001, 0, "Mira", 5);
  EXPECT_EQ(context->GetSex(), 0);
  EXPECT_EQ(context->GetCharacterName(), "Mira");
  EXPECT_EQ(context->m_identityValue, 5);
}

TEST_F(PlayerValues, ThePositionIsKeptForTheNextMap) {
  context->SetPlayerPosition(150, 87, 6);
  EXPECT_EQ(context->m_login.playerX, 150);
  EXPECT_EQ(context->m_login.playerY, 87);
  EXPECT_EQ(context->m_login.playerDir, 6);
}

TEST_F(PlayerValues, AServerTimeIsTakenAtOnceAndRestartsTheAheadCount) {
  context->m_snap.m_serverTimeSync = 3;
  const uint32_t now = clock.Milliseconds();
  SetServerTime(*context, now - 5000);
  EXPECT_EQ(context->m_serverTimeOffset, 5000u);
  EXPECT_EQ(context->m_snap.m_serverTimeSync, 0);
  SetServerTime(*context, now + 10);  // a tick ahead of the local clock wraps the offset
  EXPECT_EQ(context->m_serverTimeOffset + now + 10, now);
}

TEST_F(PlayerValues, MissingCommonSpritesAreLeftOutWithoutABox) {
  context->ReloadCommonSprites();
  context->ReloadCommonSpritesB();
  EXPECT_TRUE(TakeBoxes().empty());
  for (bool pinned : context->m_commonSpritePinned) EXPECT_FALSE(pinned);
}

class CommonSprites : public PlayerValues {
 protected:
  void SetUp() override {
    PlayerValues::SetUp();
    const auto spr = kestest::WriteSpr(0x101, {{4, 2, std::vector<uint8_t>(8, 1), {}}}, {}, {{1, 2, 3}});
    const auto act = kestest::WriteAct(kestest::ActFileDesc{});
    for (const char* name : {"shadow", "cursors", "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA"}) {
      kestest::WriteDataFile(dir.Path(), std::string("sprite\\") + name + ".spr", spr);
      kestest::WriteDataFile(dir.Path(), std::string("sprite\\") + name + ".act", act);
    }
    RenderOptions.g_halveSpriteWidth = 1;
    RenderOptions.g_halveSpriteHeight = 1;
  }
  void TearDown() override {
    RenderOptions.g_halveSpriteWidth = 0;
    RenderOptions.g_halveSpriteHeight = 0;
    PlayerValues::TearDown();
  }
  CSprRes* Sprite(const char* name) { return dynamic_cast<CSprRes*>(InstanceCResourceCache()->GetRes(name)); }
};

TEST_F(CommonSprites, TheShadowFollowsTheSpriteModeTheOthersLoadWhole) {
  context->ReloadCommonSprites();
  EXPECT_EQ(RenderOptions.g_halveSpriteWidth, 1);
  EXPECT_EQ(RenderOptions.g_halveSpriteHeight, 1);
  CSprRes* shadow = Sprite("shadow.spr");
  CSprRes* cursors = Sprite("cursors.spr");
  CSprRes* numbers = Sprite("\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA.spr");
  ASSERT_NE(shadow, nullptr);
  ASSERT_NE(cursors, nullptr);
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(shadow->GetSprite(kSprPalette, 0)->width, 2);
  EXPECT_EQ(cursors->GetSprite(kSprPalette, 0)->width, 4);
  EXPECT_EQ(numbers->GetSprite(kSprPalette, 0)->height, 2);
  // Held once however often it is asked, so nothing unloads them.
  context->ReloadCommonSprites();
  EXPECT_EQ(shadow->UseCount(), 1);
  InstanceCResourceCache()->UnloadUnused();
  EXPECT_EQ(Sprite("shadow.spr"), shadow);
}

TEST_F(CommonSprites, TheBFormReadsAnewOnlyWhatNoOneElseHolds) {
  context->ReloadCommonSprites();
  CSprRes* cursors = Sprite("cursors.spr");
  ASSERT_NE(cursors, nullptr);
  cursors->AddRef();  // the mouse pointer's hold
  context->ReloadCommonSpritesB();
  EXPECT_EQ(Sprite("cursors.spr"), cursors);
  EXPECT_EQ(cursors->UseCount(), 2);
  cursors->Release();
  CSprRes* shadow = Sprite("shadow.spr");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->UseCount(), 1);
}

}  // namespace
