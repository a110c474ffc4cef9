// The sprite path builder over the context's name tables, as the context's forwarders reach it.
#include "context/uiresourcemgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/itemtexttables.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

// Words of the paths, in the client's code page.
const std::string kHuman = "\xC0\xCE\xB0\xA3\xC1\xB7";                       // 인간족
const std::string kDoram = "\xB5\xB5\xB6\xF7\xC1\xB7";                       // 도람족
const std::string kMale = "\xB3\xB2";                                        // 남
const std::string kFemale = "\xBF\xA9";                                      // 여
const std::string kKnight = "\xB1\xE2\xBB\xE7";                              // 기사
const std::string kLordKnight = "\xB7\xCE\xB5\xE5\xB3\xAA\xC0\xCC\xC6\xAE";  // 로드나이트
const std::string kShield = "\xB9\xE6\xC6\xD0";                              // 방패
const std::string kGuard = "_\xB0\xA1\xB5\xE5";                              // _가드

class SpritePathsTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    CUIResourceMgr::CreateInstance();
    ASSERT_TRUE(kestest::UseContextScript(*context, R"(
      function ReqAccName(id) if id == 3 then return "_cap" end end
      function ReqWeaponName(class) if class == 2 then return "_sword" end return "" end
      function ReqRobSprName(id) if id == 1 then return "wings" end return "" end
      function GetRealWeaponId(id) return id end)"));
    context->LoadJobNamesKorean();
    ItemTables().Reset();
  }
  void TearDown() override {
    EXPECT_TRUE(TakeBoxes().empty());
    ItemTables().Reset();
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    PlatformTest::TearDown();
  }
  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  std::string path;
};

TEST_F(SpritePathsTest, SpriteAndActionNamesDifferOnlyInTheirExtension) {
  const std::string body = kHuman + "\\\xB8\xF6\xC5\xEB\\" + kMale + "\\" + kLordKnight + "_" + kMale;
  EXPECT_EQ(context->GetBodySprPath(path, 4008, 1, 0, 0), body + ".spr");
  EXPECT_EQ(context->GetBodyActPath(path, 4008, 1, 0, 0), body + ".act");
  EXPECT_EQ(context->GetBodySprPath(path, 4008, 1, 2, 0),
            kHuman + "\\\xB8\xF6\xC5\xEB\\" + kMale + "\\costume_2\\" + kLordKnight + "_" + kMale + "_2.spr");
  EXPECT_EQ(context->GetBodySprPath(path, 4218, 0, 0, 0).rfind(kDoram, 0), 0u) << "the second race's folder";
}

TEST_F(SpritePathsTest, HeadStylesOutsideTheRaceAreReplacedInTheCallersVariable) {
  int32_t style = 40;
  context->GetHeadSprPath(path, 1, 1, &style);
  EXPECT_EQ(style, 13);
  EXPECT_EQ(path, kHuman + "\\\xB8\xD3\xB8\xAE\xC5\xEB\\" + kMale + "\\13_" + kMale + ".spr");
  style = 2;
  context->GetHeadActPath(path, 1, 0, &style);
  EXPECT_EQ(path, kHuman + "\\\xB8\xD3\xB8\xAE\xC5\xEB\\" + kFemale + "\\4_" + kFemale + ".act")
      << "female style 2 is 4";
  style = 0;
  context->GetHeadSprPath(path, 4218, 1, &style);
  EXPECT_EQ(style, 10) << "the second race has no style 0";
  style = 3;
  context->GetHeadSprPath(path, 1002, 1, &style);
  EXPECT_EQ(path.rfind(kHuman, 0), 0u) << "a monster job wears the first job's head";

  context->m_job = 4008;
  context->m_optionWord = 0x20;
  context->m_sexMaster = 1;
  context->m_headStyle = 50;
  context->GetPlayerHeadSprPath(path);
  EXPECT_EQ(context->m_headStyle, 13) << "the player's own style is put right too";
}

TEST_F(SpritePathsTest, PalettesAndLayerFiles) {
  const std::string body = "\xB8\xF6";  // 몸
  EXPECT_EQ(context->GetBodyPalettePath(path, 4001, 1, 0, 0, 0),
            body + "\\" + "\xC3\xCA\xBA\xB8\xC0\xDA_" + kMale + "_1.pal")
      << "a high first job's palette 0 becomes 1";
  EXPECT_EQ(context->GetBodyPalettePath(path, 7, 1, 1, 0, 0), body + "\\" + kKnight + "_" + kMale + "_0.pal");
  EXPECT_EQ(context->GetBodyPalettePath(path, 7, 1, 3, 0, 0), body + "\\" + kKnight + "_" + kMale + "_3.pal");
  EXPECT_EQ(context->GetBodyPalettePath(path, 7, 1, 1, 2, 0),
            body + "\\costume_2\\" + kKnight + "_" + kMale + "_1_2.pal");
  EXPECT_EQ(context->GetHeadPalettePath(path, 0, 3, 1, 5),
            "\xB8\xD3\xB8\xAE\\\xB8\xD3\xB8\xAE"
            "5_" +
                kMale + "_5.pal")
      << "style 0 of job 3 is style 4, head number 5";
  EXPECT_EQ(context->GetImfPath(path, 4008, 0, 0), kKnight + "_" + kFemale + ".imf");
}

TEST_F(SpritePathsTest, HeadgearGarmentsAndWeapons) {
  EXPECT_EQ(context->GetAccessorySprPath(path, 1, 1, 2, 0), "") << "no headgear";
  EXPECT_EQ(context->GetAccessorySprPath(path, 1, 1, 2, 4), "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE\\" + kMale + "\\" +
                                                                kMale + "_\xBA\xB4\xBE\xC6\xB8\xAE\xB8\xF0\xC0\xDA.spr")
      << "a headgear the scripts do not name wears the default";
  EXPECT_EQ(context->GetAccessoryActPath(path, 1, 0, 2, 3),
            "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE\\" + kFemale + "\\" + kFemale + "_cap.act");
  EXPECT_EQ(context->GetRobeSprPath(path, 7, 1, 1, 0),
            "sprite\\\xB7\xCE\xBA\xEA\\wings\\" + kMale + "\\" + kKnight + "_" + kMale + ".spr");
  EXPECT_EQ(context->GetRobeSprPath(path, 7, 1, 2, 0), "") << "a garment without a word";
  EXPECT_EQ(context->GetRobeSprPath(path, 7, 1, 0, 0), "");
  EXPECT_EQ(context->GetWeaponSprPath(path, 7, 1, 2, -1, 0),
            kHuman + "\\" + kKnight + "\\" + kKnight + "_" + kMale + "_sword_\xB0\xCB\xB1\xA4.spr");
  EXPECT_EQ(context->GetWeaponActPathPlain(path, 7, 1, 2, -1),
            kHuman + "\\" + kKnight + "\\" + kKnight + "_" + kMale + "_sword.act");
}

TEST_F(SpritePathsTest, ShieldsOnlyForJobsThatShowThemAndWhenTheFileExists) {
  ItemTables().items[2101].classNum = 1;
  const std::string guard = kShield + "\\" + kKnight + "\\" + kKnight + "_" + kMale + kGuard + ".spr";
  EXPECT_EQ(context->GetShieldSpritePath(path, 7, 1, 2101), "") << "the file is missing";
  kestest::WriteDataFile(dir.Path(), "sprite\\" + guard, {0});
  EXPECT_EQ(context->GetShieldSpritePath(path, 7, 1, 2101), guard);
  EXPECT_EQ(context->GetShieldSpritePath(path, 13, 1, 2101), "") << "a mounted knight shows no shield of that kind";
  const std::string own = kShield + "\\" + kKnight + "\\" + kKnight + "_" + kMale + "_2101_" + kShield + ".spr";
  kestest::WriteDataFile(dir.Path(), "sprite\\" + own, {0});
  EXPECT_EQ(context->GetShieldSpritePath(path, 7, 1, 2101), own) << "a shield's own sprite comes first";
}

// Every builder with a mode, over the same arguments.
std::vector<std::string> EveryModedPath(int32_t mode, int32_t job = 7, int32_t sex = 1) {
  const CUIResourceMgr& paths = *InstanceCUIResourceMgr();
  std::vector<std::string> out(7);
  int32_t style = 2;
  const int32_t values[1] = {sex};
  paths.GetBodySpritePathByRace(out[0], mode, job, sex, 0, 0);
  paths.GetBodySpritePath(out[1], mode, job, CClientContext::JobSlot(job), values, 3);
  paths.GetHeadSpritePath(out[2], mode, job, sex, &style);
  paths.GetAccessoryPath(out[3], mode, job, sex, 2, 3);
  paths.GetAccessorySpritePath(out[4], mode, sex, "_cap");
  paths.GetRobePath(out[5], mode, job, sex, 1, 0);
  paths.GetWeaponPath(out[6], mode, job, sex, 2, -1, 1);
  return out;
}

TEST_F(SpritePathsTest, ModeZeroNamesTheSpriteModeOneTheActionAndNoOtherModeAFile) {
  const std::vector<std::string> sprites = EveryModedPath(kSpritePathSpr);
  const std::vector<std::string> actions = EveryModedPath(kSpritePathAct);
  for (size_t i = 0; i < sprites.size(); ++i) {
    ASSERT_GT(sprites[i].size(), 4u) << i;
    EXPECT_EQ(sprites[i].substr(sprites[i].size() - 4), ".spr") << i;
    EXPECT_EQ(actions[i], sprites[i].substr(0, sprites[i].size() - 3) + "act") << i;
  }
  for (int32_t mode : {2, -1}) {
    for (const std::string& path : EveryModedPath(mode)) EXPECT_EQ(path, "") << mode;
  }
}

TEST_F(SpritePathsTest, NumbersOutsideTheNameTablesNameNoFile) {
  const std::vector<std::string> male = EveryModedPath(kSpritePathSpr, 7, 1);
  for (int32_t sex : {2, -1}) {
    const std::vector<std::string> paths = EveryModedPath(kSpritePathSpr, 7, sex);
    for (size_t i = 0; i < paths.size(); ++i) {
      // A head is drawn for any sex: every one but 0 wears the male head.
      EXPECT_EQ(paths[i], i == 2 ? male[2] : "") << sex << " " << i;
    }
  }
  for (int32_t job : {40000, -3}) {
    EXPECT_EQ(context->GetBodySprPath(path, job, 1, 0, 0), "") << job;
    EXPECT_EQ(context->GetImfPath(path, job, 1, 0), "") << job;
    EXPECT_EQ(context->GetRobeSprPath(path, job, 1, 1, 0), "") << job;
  }
  const CUIResourceMgr& paths = *InstanceCUIResourceMgr();
  EXPECT_EQ(paths.GetBodyPalettePath(path, 7, 3, 1, 0, 0), "");
  EXPECT_EQ(paths.GetHeadPalettePath(path, 40, 7, 1, 1), "") << "a human head style past the table";
  EXPECT_EQ(paths.GetImfPath(path, 7, 5, 0), "");
  for (int32_t accessory : {2000, -5}) EXPECT_EQ(paths.GetAccessoryPath(path, 0, 7, 1, 2, accessory), "") << accessory;
  EXPECT_EQ(paths.GetAccessoryPath(path, 0, 7, 1, 40, 185), "") << "the hair band of a style past the table";
  EXPECT_EQ(paths.GetWeaponPath(path, 0, 7, 1, 2, -1, 2), "") << "light kind 2";
  EXPECT_EQ(paths.GetWeaponPath(path, 0, 7, 1, 100000, -1, 0), "") << "a weapon past the table";
  EXPECT_EQ(paths.GetWeaponPathPlain(path, 0, 7, 1, -7, -1), "");
  ItemTables().items[2105].classNum = 7;
  const std::string noClass = kShield + "\\" + kKnight + "\\" + kKnight + "_" + kMale + ".spr";
  kestest::WriteDataFile(dir.Path(), "sprite\\" + noClass, {0});
  EXPECT_EQ(context->GetShieldSpritePath(path, 7, 1, 2105), "") << "shield class 7 has no name";
}

TEST_F(SpritePathsTest, TheHairBandFollowsTheHairStyleAndDoramHeadgearFallsBack) {
  const std::string headgear = "\xBE\xC7\xBC\xBC\xBB\xE7\xB8\xAE";  // 악세사리
  const std::string band = "_\xB8\xD3\xB8\xAE\xB6\xEC";             // _머리띠
  EXPECT_EQ(context->GetAccessorySprPath(path, 7, 1, 2, 185), headgear + "\\" + kMale + "\\" + kMale + band + "1.spr")
      << "male style 2 is head number 1";
  EXPECT_EQ(context->GetAccessoryActPath(path, 7, 0, 2, 185),
            headgear + "\\" + kFemale + "\\" + kFemale + band + "4.act");
  const std::string plain = headgear + "\\" + kMale + "\\" + kMale + "_cap.spr";
  EXPECT_EQ(context->GetAccessorySprPath(path, 4218, 1, 2, 3), plain) << "no doram sprite: the ordinary one";
  const std::string doram = headgear + "\\" + kMale + "_doram\\" + kMale + "_cap.spr";
  kestest::WriteDataFile(dir.Path(), "sprite\\" + doram, {0});
  EXPECT_EQ(context->GetAccessorySprPath(path, 4218, 1, 2, 3), doram);
  EXPECT_EQ(context->GetAccessorySprPath(path, 7, 1, 2, 3), plain) << "only the doram race looks there";
}

TEST_F(SpritePathsTest, DoramPalettesAndWeaponFoldersOfItems) {
  const std::string head = "\xB8\xD3\xB8\xAE";  // 머리
  EXPECT_EQ(context->GetHeadPalettePath(path, 0, 4218, 1, 3),
            kDoram + "\\" + head + "\\" + head + "10_" + kMale + "_3.pal")
      << "the doram race has no style 0: style 10";
  EXPECT_EQ(context->GetBodyPalettePath(path, 4001, 1, 0, 2, 0).find("_0_2.pal") != std::string::npos, true)
      << "a costume keeps the palette number";
  ItemTables().items[1201].classNum = 2;
  EXPECT_EQ(context->GetWeaponActPathPlain(path, 4218, 1, 0, 1201).rfind(kHuman, 0), 0u)
      << "a weapon item takes the race folder of the job plus 3950";
  EXPECT_EQ(context->GetWeaponActPathPlain(path, 4218, 1, 2, -1).rfind(kDoram, 0), 0u);
}

TEST_F(SpritePathsTest, WithoutTheBuilderPathsAreEmpty) {
  CUIResourceMgr::DestroyInstance();
  path = "stale";
  EXPECT_EQ(context->GetBodySprPath(path, 1, 1, 0, 0), "");
  EXPECT_EQ(context->GetAccessorySprRes(1, "_cap"), nullptr);
}

}  // namespace
