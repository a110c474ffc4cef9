// The demo data answers the skill, name and appearance queries, its field has a banner and its
// numbers have their glyphs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "3dlib/texturecache.h"
#include "context/skillpresentation.h"
#include "core/file/filesystem.h"
#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/context_fixture.h"
#include "support/gfx_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

class DemoNamesTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
  }
  void TearDown() override {
    CClientContext::DestroyInstance();
    InstanceCTextureCache()->Clear();
    InstanceCResourceCache()->UnloadAll();
    ItemTables().Reset();
    graphics.reset();
    PlatformTest::TearDown();
  }
  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
};

TEST_F(DemoNamesTest, StartUpFillsTheNameTablesFromTheScripts) {
  context->Init();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_STREQ(context->GetJobName(1002, 1), "BLOBLET");
  EXPECT_STREQ(context->GetJobName(1003, 1), "Raroda") << "a monster the scripts do not name";
  EXPECT_EQ(context->GetAccessoryNameById(1), "_ribbon");
  EXPECT_EQ(context->GetWeaponSpriteName(5), "_spear") << "class 5 is drawn as class 4";
  EXPECT_EQ(GetSkillName(28), "Heal");
  EXPECT_EQ(GetSkillIdNameById(28), "AL_HEAL");
  EXPECT_TRUE(CallIsLevelUseSkill(28));
  SkillInfoRecord heal;
  heal.id = 28;
  EXPECT_EQ(heal.GetLevelUseSpAmount(3), 19);
  // The class the item tables give the sword, named as the weapon table names that class.
  const int32_t swordClass = CClientContext::GetItemClassNum(1101);
  EXPECT_EQ(context->GetWeaponNameByClass(1101), context->GetWeaponSpriteName(swordClass));
  context->m_robe = 1;
  EXPECT_TRUE(context->IsDrawOnTop(0, 4, false));
  EXPECT_FALSE(context->IsDrawOnTop(0, 0, true));
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoNamesTest, TheSkillEffectAndStatusIconScriptsAnswer) {
  context->Init();
  EXPECT_EQ(GetBeginEffectId(*context, 19), 54);
  EXPECT_EQ(GetBeginEffectId(*context, 1), -1) << "a skill the script does not list";
  int32_t effect = 0;
  int32_t motion = 0;
  GetSkillActionType(*context, 28, effect, motion);
  EXPECT_EQ(effect, 16);
  EXPECT_EQ(context->m_skills.GetSkillTableValueB(171), 186) << "the start-up fills the effect tables";
  EXPECT_STREQ(context->GetEFSTImgFileName(700, 2), "effect\\demo_exp.tga");
  EXPECT_STREQ(context->GetEFSTImgFileName(250, 1), "effect\\exp.tga") << "the client's own image";
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoNamesTest, TheStandInEveryObjectLoadsFirstIsInTheData) {
  // Every drawn object loads the NPC sprite of job 46 before it is given its look; the scripts leave
  // that job unnamed, so the data carries the sprite under the client's default name.
  context->Init();
  const std::string name = std::string("NPC\\") + context->GetJobName(46, -1);
  CResourceCache* cache = InstanceCResourceCache();
  ASSERT_TRUE(cache->IsResExist(name + ".spr")) << name;
  ASSERT_TRUE(cache->IsResExist(name + ".act")) << name;
  const auto* spr = dynamic_cast<const CSprRes*>(cache->GetResByString(name + ".spr"));
  const auto* act = dynamic_cast<const CActRes*>(cache->GetResByString(name + ".act"));
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  EXPECT_NE(spr->GetSprite(0, 0), nullptr);
  EXPECT_GT(act->GetActionCount(), 0);
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoNamesTest, TheNumberGlyphsStandInTheirFramesOrder) {
  // A number is drawn glyph by glyph: motion n of action 0 shows glyph n (the digits, then the
  // thousands and millions marks), and neighbouring glyphs stand 8 sprite pixels apart.
  constexpr int kGlyphs = 12, kGlyphStep = 8;
  const std::string name = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA";  // "이팩트\숫자"
  CResourceCache* cache = InstanceCResourceCache();
  const auto* spr = dynamic_cast<const CSprRes*>(cache->GetResByString(name + ".spr"));
  const auto* act = dynamic_cast<const CActRes*>(cache->GetResByString(name + ".act"));
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  ASSERT_EQ(act->GetMotionCount(0), kGlyphs);
  std::vector<std::vector<uint8_t>> seen;
  for (int glyph = 0; glyph < kGlyphs; ++glyph) {
    const CActFrame& motion = act->GetMotion(0, glyph);
    ASSERT_EQ(motion.GetLayerCount(), 1) << glyph;
    EXPECT_EQ(motion.GetSprClip(0).m_sprIndex, glyph);
    const SprImg* image = spr->GetSprite(kSprPalette, motion.GetSprClip(0).m_sprIndex);
    ASSERT_NE(image, nullptr) << glyph;
    EXPECT_LE(image->width, kGlyphStep) << "glyph " << glyph << " runs into its neighbour";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), image->data), 0) << "glyph " << glyph << " repeats one before";
    seen.push_back(image->data);
  }
  EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(DemoNamesTest, TheDemoFieldAnnouncesItselfWithItsPicture) {
  window.desc.clientWidth = 1024;
  window.desc.clientHeight = 768;
  graphics = std::make_unique<kestest::RecordingGraphics>(1024, 768);
  context->Init();
  CMapInfoMgr* maps = InstanceCMapInfoMgr();
  ASSERT_NE(maps, nullptr);
  EXPECT_EQ(maps->GetDisplayName("demofield.rsw"), "Demo Field");
  maps->ShowMapName("demofield.rsw");
  ASSERT_NE(maps->GetBanner(), nullptr);
  ASSERT_NE(maps->GetBanner()->picture, nullptr) << "demoart draws it";
  EXPECT_EQ(maps->GetBanner()->picture->GetUsedWidth(), 512u);
  maps->ShowMapName("demo_house.rsw");
  EXPECT_EQ(maps->GetBanner()->startTime, timeGetTime()) << "the house does not announce itself";
  EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
