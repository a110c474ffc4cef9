// The player character's look: its counted layers, body, palettes, operator sprites and the
// equipment layers, over layer files written under the sprite path builder's names.
#include "actors/pc.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/config/clientinfo.h"
#include "data/itemtexttables.h"
#include "support/pc_fixture.h"

namespace {

using kestest::PcActionFile;

class PcLookTest : public kestest::PcTest {
 protected:
  // A layer's name as the resource cache keeps it: in its default folder.
  static std::string Full(const std::string& name) { return CResourceCache::MakeFullPath(name, "sprite\\"); }
  // The body of a job as the race table names it.
  void WriteBody(int32_t job, int32_t sex) {
    WritePair(BodyName(job, sex, kSpritePathAct), BodyName(job, sex, kSpritePathSpr), PcActionFile({{}}, 0, 0));
  }
  std::string Weapon(int32_t job, int32_t sex, int32_t kind, int32_t item, int32_t light, int32_t mode) {
    std::string out;
    return light < 0 ? Paths().GetWeaponPathPlain(out, mode, job, sex, kind, item)
                     : Paths().GetWeaponPath(out, mode, job, sex, kind, item, light);
  }
  void WriteWeapon(int32_t job, int32_t sex, int32_t kind, int32_t item, int32_t light) {
    WritePair(Weapon(job, sex, kind, item, light, kSpritePathAct), Weapon(job, sex, kind, item, light, kSpritePathSpr),
              PcActionFile({{}}, 0, 0));
  }
};

TEST_F(PcLookTest, JobsOfOneSexTurnTheCharacterBeforeItsBodyLoads) {
  struct Case {
    int32_t job, sexBefore, sexAfter;
  };
  const Case cases[] = {{19, 0, 1}, {4020, 0, 1}, {20, 1, 0}, {4076, 1, 0}, {19, 1, 1}, {7, 0, 0}};
  for (const Case& c : cases) {
    WriteBody(c.job, c.sexAfter);
    CPc pc;
    pc.m_sex = c.sexBefore;
    pc.SetJobSprite(c.job);
    EXPECT_EQ(pc.m_sex, c.sexAfter) << c.job;
    EXPECT_EQ(pc.GetLayerActName(kPcLayerBody), Full(BodyName(c.job, c.sexAfter, kSpritePathAct))) << c.job;
    EXPECT_STREQ(pc.GetActName(), pc.GetLayerActName(kPcLayerBody).c_str()) << "the body mirrors layer 0";
  }
}

TEST_F(PcLookTest, OptionBitTwelveWearsTheCartBodyAndNoWeaponOrShield) {
  ItemTables().items[1101].classNum = 2;
  WriteWeapon(kJob, kSex, 2, 1101, -1);
  std::string act, spr;
  const int32_t sexes[1] = {kSex};
  Paths().GetBodySpritePath(act, kSpritePathAct, 7, 22, sexes, 0);
  Paths().GetBodySpritePath(spr, kSpritePathSpr, 7, 22, sexes, 0);
  WritePair(act, spr, PcActionFile({{}}, 0, 0));
  CPc pc;
  const int32_t record[11] = {7, kSex, kHead, 1101, 0, 0, 0, 0, 0, 0, 1 << 12};
  pc.SetPcAppearance2(record);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerBody), Full(act));
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeapon), nullptr);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerShield), nullptr);
  // The same record without the bit shows the item's own weapon.
  CPc plain;
  const int32_t bare[11] = {kJob, kSex, kHead, 1101, 0, 0, 0, 0, 0, 0, 0};
  plain.SetPcAppearance2(bare);
  EXPECT_EQ(plain.GetLayerActName(kPcLayerWeapon), Full(Weapon(kJob, kSex, 2, 1101, -1, kSpritePathAct)));
}

TEST_F(PcLookTest, TheNewerRecordKeepsBodyPaletteOneOnlyForTheFirstJobsOrWithACostume) {
  struct Case {
    int32_t job, costume, palette, kept;
  };
  const Case cases[] = {{4001, 0, 1, 1}, {4007, 0, 0, 1}, {4008, 0, 1, 0}, {7, 0, 1, 0},
                        {4008, 3, 1, 1}, {7, 3, 0, 0},    {7, 0, 5, 5}};
  for (const Case& c : cases) {
    CPc pc;
    pc.m_costume = c.costume;
    const int32_t record[11] = {c.job, kSex, kHead, 0, 0, 0, 0, 0, 0, c.palette, 0};
    pc.SetPcAppearance2(record);
    EXPECT_EQ(pc.m_bodyPalette, c.kept) << c.job << " costume " << c.costume;
  }
}

TEST_F(PcLookTest, AdministratorAccountsWearTheOperatorSprites) {
  ClientInfo.YellowAccountIds = {2919549, 2919553};
  struct Case {
    int32_t account, service, layer, sex;
    bool action;
    const char* expected;
  };
  // 운영자2_남, 운영자_남, 운영자2_여_검 ...
  const Case cases[] = {
      {2919549, 0, kPcLayerBody, 1, true,
       "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xB3\xB2\\\xBF\xEE\xBF\xB5\xC0\xDA"
       "2_\xB3\xB2.Act"},
      {2919553, 0, kPcLayerBody, 1, true,
       "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xB3\xB2\\\xBF\xEE\xBF\xB5\xC0\xDA_\xB3\xB2.Act"},
      {2919549, 1, kPcLayerBody, 0, false,
       "\xC0\xCE\xB0\xA3\xC1\xB7\\\xB8\xF6\xC5\xEB\\\xBF\xA9\\\xBF\xEE\xBF\xB5\xC0\xDA_\xBF\xA9.Spr"},
      {2919549, 0, kPcLayerWeapon, 0, false,
       "\xC0\xCE\xB0\xA3\xC1\xB7\\\xBF\xEE\xBF\xB5\xC0\xDA\\\xBF\xEE\xBF\xB5\xC0\xDA"
       "2_\xBF\xA9_\xB0\xCB.Spr"},
      {2919549, 0, kPcLayerWeaponLight, 1, true, ""},
      {2919549, 0, kPcLayerHead, 1, true, "given"},
      {2919550, 0, kPcLayerBody, 1, true, "given"},  // listed but not an administrator here
  };
  for (const Case& c : cases) {
    ClientInfo.ServiceType = c.service;
    CPc pc;
    pc.m_gid = c.account;
    pc.m_sex = c.sex;
    EXPECT_EQ(pc.OperatorName(c.layer, "given", c.action), c.expected) << c.account << " layer " << c.layer;
  }
}

TEST_F(PcLookTest, LayersCountTheirResourcesAndGiveThemBack) {
  const std::string act = BodyName(kJob, kSex, kSpritePathAct), spr = BodyName(kJob, kSex, kSpritePathSpr);
  WritePair(act, spr, PcActionFile({{}}, 0, 0));
  CRes* res = nullptr;
  {
    CPc a, b;
    a.SetLayerAct(kPcLayerHead, act);
    b.SetLayerAct(kPcLayerShield, act);
    res = a.GetLayerAct(kPcLayerHead);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->UseCount(), 2);
    a.SetLayerAct(kPcLayerHead, "no such file.act");
    EXPECT_EQ(a.GetLayerAct(kPcLayerHead), nullptr) << "a name that does not resolve leaves the layer empty";
    EXPECT_EQ(res->UseCount(), 1);
    a.SetLayerActs({act, act, act, act, act, act, act, act, act});
    EXPECT_EQ(res->UseCount(), 10);
    EXPECT_EQ(a.GetLayerActNames()[8], Full(act));
    EXPECT_EQ(a.GetLayerAct(9), nullptr);
    EXPECT_EQ(a.GetLayerAct(-1), nullptr);
  }
  EXPECT_EQ(res->UseCount(), 0);
}

TEST_F(PcLookTest, MotionSpeedStopsAtTheCeilingExceptForTheBow) {
  CPc pc;
  pc.m_weapon = 2;
  pc.SetMotionSpeed(600);
  EXPECT_FLOAT_EQ(pc.m_speedFactor, 1.0f);
  pc.SetMotionSpeed(216);
  EXPECT_FLOAT_EQ(pc.m_speedFactor, 0.5f);
  pc.m_weapon = 11;
  pc.SetMotionSpeed(864);
  EXPECT_FLOAT_EQ(pc.m_speedFactor, 2.0f);
  ItemTables().items[1701].classNum = 11;
  pc.m_weapon = 1701;  // an item number: its class counts
  pc.SetMotionSpeed(864);
  EXPECT_FLOAT_EQ(pc.m_speedFactor, 2.0f);
}

TEST(PcWeaponKinds, TwoHandsMakeOneKindByItemRanges) {
  struct Case {
    int32_t right, left, kind;
  };
  const Case cases[] = {{1201, 1101, 28}, {1301, 1201, 6},     {0, 0, 0},           {0, 1201, 1},     {1101, 1101, 26},
                        {1101, 1301, 30}, {1201, 1301, 29},    {1301, 1301, 27},    {1201, 1201, 25}, {1101, 0, 2},
                        {1500, 1101, 0},  {13000, 500000, 28}, {28899, 520000, 29}, {13499, 2101, 2}};
  for (const Case& c : cases) EXPECT_EQ(CPc::GetDualWeaponKind(c.right, c.left), c.kind) << c.right << "+" << c.left;
}

TEST_F(PcLookTest, JobsReplaceWeaponKinds) {
  struct Case {
    int32_t job, kind, adjusted;
  };
  const Case cases[] = {{2, 5, 10}, {4039, 5, 10}, {2, 6, 6},  {6, 7, 2}, {4029, 6, 2}, {12, 7, 2},
                        {12, 6, 6}, {17, 6, 1},    {17, 8, 2}, {0, 5, 5}, {0, 7, 7}};
  for (const Case& c : cases) {
    CPc pc;
    pc.m_job = c.job;
    EXPECT_EQ(pc.AdjustWeaponKind(c.kind), c.adjusted) << c.job << " kind " << c.kind;
  }
}

TEST_F(PcLookTest, WeaponItemsBuildTheWeaponAndItsLight) {
  ItemTables().items[1101].classNum = 2;
  ItemTables().items[1201].classNum = 1;
  ItemTables().items[1301].classNum = 6;
  ItemTables().items[1599].classNum = 2;
  WriteWeapon(kJob, kSex, 28, -1, -1);
  WriteWeapon(kJob, kSex, 28, -1, 0);
  WriteWeapon(kJob, kSex, 2, -1, -1);
  CPc pc;
  pc.m_sex = kSex;
  pc.SetWeaponItems(1201, 1101);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerWeapon), Full(Weapon(kJob, kSex, 28, -1, -1, kSpritePathAct)));
  EXPECT_EQ(pc.GetLayerActName(kPcLayerWeaponLight), Full(Weapon(kJob, kSex, 28, -1, 0, kSpritePathAct)));
  EXPECT_EQ(CPc::GetDualWeaponKind(1301, 1201), 6);
  // 1599 without its own sprite shows no weapon, though its class has one.
  pc.SetWeaponItems(1599, 0);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeapon), nullptr);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeaponLight), nullptr);
  pc.SetWeaponItems(1101, 0);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerWeapon), Full(Weapon(kJob, kSex, 2, -1, -1, kSpritePathAct)));
  pc.SetWeaponItems(0, 0);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeapon), nullptr);
  EXPECT_EQ(pc.m_weapon, 0);
}

TEST_F(PcLookTest, GlowJobsShowOnlyTheGlowWhateverTheItem) {
  ItemTables().items[1101].classNum = 2;
  constexpr int32_t kGlowJob = 4046;
  WriteWeapon(kGlowJob - 3950, kSex, 0, -1, 1);
  WriteWeapon(kGlowJob - 3950, kSex, 2, 1101, -1);
  CPc pc;
  pc.m_sex = kSex;
  pc.m_job = kGlowJob;
  pc.SetWeaponItems(1101, 0);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeapon), nullptr);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerWeaponLight), Full(Weapon(kGlowJob - 3950, kSex, 0, -1, 1, kSpritePathAct)));
}

TEST_F(PcLookTest, AWeaponTypeCarriesItsLightOnlyWithAnEmptyLeftHand) {
  constexpr int32_t kKnight = 7;
  ASSERT_TRUE(CClientContext::IsJobAllowedForKind(kKnight, 3));
  WriteWeapon(kKnight, kSex, 3, -1, -1);
  WriteWeapon(kKnight, kSex, 3, -1, 0);
  CPc pc;
  pc.m_sex = kSex;
  pc.m_job = kKnight;
  pc.SetWeapon(3, 0);
  EXPECT_NE(pc.GetLayerAct(kPcLayerWeapon), nullptr);
  EXPECT_NE(pc.GetLayerAct(kPcLayerWeaponLight), nullptr);
  pc.SetWeapon(3, 2101);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerWeaponLight), nullptr);
  EXPECT_EQ(pc.GetWeaponShield(), int64_t{2101} << 32 | 3);
}

TEST_F(PcLookTest, BabiesCarryNoShield) {
  constexpr int32_t kKnight = 7;
  ItemTables().items[2101].classNum = 1;
  // 방패\기사\기사_남_가드: the shield word of class 1 for a male knight.
  const std::string stem = "\xB9\xE6\xC6\xD0\\\xB1\xE2\xBB\xE7\\\xB1\xE2\xBB\xE7_\xB3\xB2_\xB0\xA1\xB5\xE5";
  WritePair(stem + ".act", stem + ".spr", PcActionFile({{}}, 0, 0));
  CPc pc;
  pc.m_sex = kSex;
  pc.m_job = kKnight;
  pc.SetShield(2101);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerShield), Full(stem + ".act"));
  pc.SetIsBaby(1);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerShield), nullptr);
  pc.SetShield(2101);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerShield), nullptr);
  EXPECT_EQ(pc.m_shield, 2101);
}

TEST_F(PcLookTest, GarmentsAskTheScriptsOnceAndHelmGarmentsBecomeLayerEight) {
  Lua("helm[5] = true");
  WritePair(AccessoryName(kJob, kSex, 5, kSpritePathAct), AccessoryName(kJob, kSex, 5, kSpritePathSpr),
            PcActionFile({{}}, 0, 0));
  CPc pc;
  pc.m_sex = kSex;
  pc.m_head = kHead;
  pc.SetRobe(5, false);
  EXPECT_EQ(pc.m_isHelmRobe, 1);
  EXPECT_EQ(pc.GetLayerActName(kPcLayerHelmRobe), Full(AccessoryName(kJob, kSex, 5, kSpritePathAct)));
  pc.SetRobe(5, false);
  EXPECT_EQ(LuaNumber("helmAsked"), 1) << "the same garment is not asked about again";
  pc.SetRobe(6, true);
  EXPECT_EQ(pc.m_robe, 5) << "an ignored change changes nothing";
  pc.SetRobe(6);
  EXPECT_EQ(pc.m_isHelmRobe, 0);
  EXPECT_EQ(pc.GetLayerAct(kPcLayerHelmRobe), nullptr);
}

}  // namespace
