// Resource paths, hit sounds and appearance queries: item files, the sounds of hits, the weapon
// words the scripts give, alternate outfits, monster files and animated headgear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/syslib/random.h"
#include "data/itemtexttables.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"

namespace {

const std::string kItemFolder = "\xBE\xC6\xC0\xCC\xC5\xDB\\";     // 아이템\ (item sprites)
const std::string kMonsterFolder = "\xB8\xF3\xBD\xBA\xC5\xCD\\";  // 몬스터\ (monster sprites)

class AppearanceTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ItemTables().Reset();
    ItemTextEntry& sword = ItemTables().items[1101];
    sword.identifiedResource = "sword";
    sword.unidentifiedResource = "blade";
    sword.classNum = 2;
    ItemTables().items[2101].classNum = 5;
    ItemTables().items[2100].classNum = 6;
    ItemTables().items[2200].classNum = 7;
    ItemTables().items[909].identifiedResource = "";
  }
  void TearDown() override {
    ItemTables().Reset();
    InstanceCResourceCache()->UnloadAll();
    PlatformTest::TearDown();
  }
  void DataFile(const std::string& name) { kestest::WriteDataFile(dir.Path(), name, {0}); }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
};

TEST_F(AppearanceTest, ItemFilesFallBackToTheAppleAndThePitcher) {
  std::string icon;
  const int32_t written = CClientContext::GetItemIconPath("1101", icon, true);
  EXPECT_EQ(written, static_cast<int32_t>(icon.size()));
  EXPECT_EQ(icon, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\sword.bmp");
  CClientContext::GetItemIconPath("1101", icon, false);
  EXPECT_EQ(icon, "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\item\\blade.bmp");

  const char* first = CClientContext::GetItemSpritePath("1101", true);
  EXPECT_EQ(std::string(first), kItemFolder + "sword");
  EXPECT_EQ(std::string(CClientContext::GetItemSpritePath("4444", true)), kItemFolder + "\xBB\xE7\xB0\xFA");
  EXPECT_EQ(std::string(first), kItemFolder + "\xBB\xE7\xB0\xFA") << "one static text: the first answer changed";
  EXPECT_EQ(std::string(CClientContext::GetItemSpritePath("909", true)), kItemFolder + "\xBB\xE7\xB0\xFA")
      << "an empty name counts as absent";
  EXPECT_STREQ(CClientContext::GetItemResourceNameByNumber("1101", false), "blade");
  EXPECT_EQ(CClientContext::GetItemResourceNameByNumber("4444", true), nullptr);

  DataFile("sprite\\" + kItemFolder + "sword.act");
  EXPECT_EQ(std::string(CClientContext::GetItemActPath("sword")), kItemFolder + "sword");
  EXPECT_EQ(std::string(CClientContext::GetItemActPath("shield")), kItemFolder + "am_berserkpitcher");
  EXPECT_STREQ(CClientContext::GetMonsterRmaPath(3),
               "\xC4\xB3\xB8\xAF\xC5\xCD\\\xC4\xAE\xC1\xFA\xB8\xF3\xBD\xBA\xC5\xCD.rma");
  EXPECT_STREQ(CClientContext::GetDragonModelPath(), "\xC4\xB3\xB8\xAF\xC5\xCD\\mdragon.w3d");
}

TEST_F(AppearanceTest, HitsOnTargetsSoundOfTheirMaterialOrThePlayersWeapon) {
  context->LoadMaterialSounds();
  context->LoadWeaponHitWaveNames();  // all "_hit_mace.wav" without scripts
  context->m_weaponHitWaves[3] = "_hit_sword.wav";
  EXPECT_STREQ(context->GetWeaponHitSound(4008), "player_metal.wav") << "slot 58";
  EXPECT_STREQ(context->GetWeaponHitSound(32000), "player_clothes.wav");
  EXPECT_STREQ(context->GetWeaponHitSound(1000), "player_clothes.wav");

  const std::set<std::string> normal = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav", "_enemy_hit_normal3.wav",
                                        "_enemy_hit_normal4.wav"};
  EXPECT_EQ(normal.count(context->GetWeaponHitSound(1002)), 1u) << "no script: the weapon reads -1";

  ASSERT_TRUE(kestest::UseContextScript(*context, "weapon = 0\nfunction GetRealWeaponId(id) return weapon end"));
  const std::set<std::string> fists = {"_hit_fist1.wav", "_hit_fist2.wav", "_hit_fist3.wav", "_hit_fist4.wav"};
  std::set<std::string> heard;
  for (int i = 0; i < 64; ++i) heard.insert(context->GetWeaponHitSound(1002));
  EXPECT_EQ(heard, fists) << "bare hands";
  context->m_job = 4046;
  EXPECT_STREQ(context->GetWeaponHitSound(1002), "_hit_mace.wav") << "this job's hands sound like the table";
  EXPECT_STREQ(context->GetWeaponHitSoundB(1), "_hit_mace.wav");
  context->m_job = 1;
  EXPECT_EQ(fists.count(context->GetWeaponHitSoundB(1)), 1u);

  ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), "weapon = 3"), 0);
  EXPECT_STREQ(context->GetWeaponHitSound(-5), "_hit_sword.wav");
  EXPECT_STREQ(context->GetWeaponHitSoundB(9), "_hit_sword.wav");
  ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), "weapon = 105"), 0);
  EXPECT_EQ(context->GetWeaponHitSound(20021), nullptr) << "a weapon class outside the table makes no sound";
  EXPECT_EQ(context->GetWeaponHitSoundB(9), nullptr);
  ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), "weapon = -1"), 0);
  EXPECT_EQ(normal.count(context->GetWeaponHitSoundB(9)), 1u);
}

TEST(EnemyHitSounds, ByKind) {
  std::set<std::string> fire, wind, other;
  for (int i = 0; i < 64; ++i) {
    fire.insert(CClientContext::GetRandomEnemyHitSound(3));
    wind.insert(CClientContext::GetRandomEnemyHitSound(4));
    other.insert(CClientContext::GetRandomEnemyHitSound(0));
  }
  EXPECT_EQ(fire, (std::set<std::string>{"_enemy_hit_fire1.wav", "_enemy_hit_fire2.wav"}));
  EXPECT_EQ(wind, (std::set<std::string>{"_enemy_hit_wind1.wav", "_enemy_hit_wind2.wav"}));
  EXPECT_EQ(other.size(), 4u);
}

// The sounds are drawn from the process's own generator: a seed gives the same sounds every run,
// each pick takes one number of the sequence.
TEST(EnemyHitSounds, DrawFromTheSeededGenerator) {
  const char* const normal[] = {"_enemy_hit_normal1.wav", "_enemy_hit_normal2.wav", "_enemy_hit_normal3.wav",
                                "_enemy_hit_normal4.wav"};
  const char* const fire[] = {"_enemy_hit_fire1.wav", "_enemy_hit_fire2.wav"};
  for (uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    SRand(seed);
    const int first = Rand(), second = Rand(), third = Rand();
    SRand(seed);
    EXPECT_STREQ(CClientContext::GetRandomEnemyHitSound(0), normal[first % 4]) << seed;
    EXPECT_STREQ(CClientContext::GetRandomEnemyHitSound(3), fire[second % 2]) << seed;
    EXPECT_EQ(Rand(), third) << seed;
  }
  SRand(1);
}

struct InvalidCharCase {
  std::string name;
  bool invalid;
};

class CharacterNames : public testing::TestWithParam<InvalidCharCase> {};

TEST_P(CharacterNames, ControlBytesAreInvalid) {
  EXPECT_EQ(CClientContext::HasInvalidChar(GetParam().name), GetParam().invalid);
}

INSTANTIATE_TEST_SUITE_P(Names, CharacterNames,
                         testing::Values(InvalidCharCase{"Ann\tB", true}, InvalidCharCase{"\xB1\xE2\xBB\xE7", false},
                                         InvalidCharCase{"a\x81", false}, InvalidCharCase{"", false},
                                         InvalidCharCase{std::string("a\0b", 3), true}, InvalidCharCase{"x\x7F", true},
                                         InvalidCharCase{"~ok ", false}));

struct AlternateCase {
  int32_t job, alternate;
};

class AlternateJobs : public testing::TestWithParam<AlternateCase> {};

TEST_P(AlternateJobs, MapToTheOutfitsJob) {
  EXPECT_EQ(CClientContext::GetAlternateJobId(GetParam().job), GetParam().alternate);
}

INSTANTIATE_TEST_SUITE_P(Jobs, AlternateJobs,
                         testing::Values(AlternateCase{13, 13}, AlternateCase{0, 4124}, AlternateCase{4047, 4123},
                                         AlternateCase{4048, 4123}, AlternateCase{4238, 4234},
                                         AlternateCase{4226, 4234}, AlternateCase{4244, 4247},
                                         AlternateCase{4245, 4245}, AlternateCase{-1, -1}));

TEST_F(AppearanceTest, WeaponClassesAndWords) {
  EXPECT_EQ(CClientContext::GetWeaponClassNum(2100), 6);
  EXPECT_EQ(CClientContext::GetWeaponClassNum(2101), -1);
  EXPECT_EQ(CClientContext::GetWeaponClassNum(2200), 7);
  EXPECT_EQ(CClientContext::GetWeaponClassNum(28950), -1);
  EXPECT_EQ(CClientContext::GetWeaponClassNum(465000), -1);
  EXPECT_EQ(CClientContext::GetItemClassNum(2101), 5);
  EXPECT_EQ(context->GetWeaponNameByClass(1101), "") << "no scripts";
  ASSERT_TRUE(kestest::UseContextScript(*context, R"(
    function ReqWeaponNameByClassNum(class) return "_class" .. class end
    function ReqWeaponName(class) return "_w" .. class end
    function GetRealWeaponId(id) return id + 1 end)"));
  EXPECT_EQ(context->GetWeaponNameByClass(1101), "_class2");
  EXPECT_EQ(context->GetWeaponNameByClass(77), "_class0") << "the shared empty entry's class";
  context->LoadJobNamesKorean();
  EXPECT_EQ(context->GetWeaponSpriteName(3), "_w4") << "the real weapon's word";
  EXPECT_EQ(context->GetWeaponSpriteName(104), "") << "outside the table";
}

TEST_F(AppearanceTest, MonsterFilesOnlyWhenTheCacheHasThem) {
  ASSERT_TRUE(
      kestest::UseContextScript(*context, "function ReqJobName(id) if id == 1002 then return 'bloblet' end end"));
  context->LoadJobNamesEnglish();
  DataFile("sprite\\" + kMonsterFolder + "bloblet.spr");
  EXPECT_EQ(context->GetMonsterSprName(1002), kMonsterFolder + "bloblet.spr");
  EXPECT_EQ(context->GetMonsterActName(1002), "") << "its action file is missing";
  EXPECT_EQ(context->GetMonsterSprName(1003), "");
  EXPECT_EQ(context->GetMonsterSprName(-4), "");
}

class AccessoryFrames : public AppearanceTest {
 protected:
  // An action resource with the given motion counts for action 0 and that delay.
  CActRes* Action(const std::string& name, int motions, float delay) {
    kestest::ActFileDesc desc;
    std::vector<kestest::ActMotionDesc> action(static_cast<size_t>(motions));
    for (int m = 0; m < motions; ++m) action[static_cast<size_t>(m)].eventId = m;
    desc.actions.push_back(action);
    desc.delays.push_back(delay);
    kestest::WriteDataFile(dir.Path(), "sprite\\" + name, kestest::WriteAct(desc));
    return dynamic_cast<CActRes*>(InstanceCResourceCache()->GetRes(name.c_str()));
  }
};

TEST_F(AccessoryFrames, CycleTheAccessoryMotionsOfEachBaseMotion) {
  CActRes* base = Action("base.act", 4, 5.0f);
  CActRes* hat = Action("hat.act", 8, 5.0f);
  ASSERT_NE(base, nullptr);
  ASSERT_NE(hat, nullptr);
  const uint32_t start = timeGetTime();
  int32_t motion = -1;
  const struct {
    uint32_t at;
    int32_t frame, motion;
  } steps[] = {{0, 0, 0}, {119, 0, 0}, {120, 0, 1}, {239, 1, 3}, {240, 1, 2}, {480, 3, 6}, {600, 3, 7}};
  for (const auto& step : steps) {
    clock.Set(start + step.at);
    const CActFrame* frame = CClientContext::GetAnimatedAccessoryFrame(base, hat, 0, step.frame, start, &motion);
    ASSERT_NE(frame, nullptr) << step.at;
    EXPECT_EQ(motion, step.motion) << step.at;
    EXPECT_EQ(frame, &hat->GetMotion(0, step.motion));
  }
  CActRes* three = Action("three.act", 3, 5.0f);
  EXPECT_EQ(CClientContext::GetAnimatedAccessoryFrame(three, hat, 0, 0, start, &motion), nullptr)
      << "8 is no multiple of 3";
  EXPECT_EQ(CClientContext::GetAnimatedAccessoryFrame(hat, base, 0, 0, start, &motion), nullptr)
      << "fewer accessory motions";
  EXPECT_EQ(CClientContext::GetAnimatedAccessoryFrame(base, base, 0, 0, start, &motion), nullptr);

  CActRes* quick = Action("quick.act", 8, 0.5f);  // a delay under 1 counts as 4
  clock.Set(start + 96);
  CClientContext::GetAnimatedAccessoryFrame(base, quick, 0, 0, start, &motion);
  EXPECT_EQ(motion, 1);
}

}  // namespace
