// The start-up table sequence's own loaders: the built-in sound tables, the tables asked from the
// data scripts, and the small text tables.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <filesystem>

#include "context/clientcontext.h"
#include "data/itemtexttables.h"
#include "data/mapinfomgr.h"
#include "support/context_fixture.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"

namespace {

class TextTableSequenceTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::create_directories(dir.File("data"));
  }
  void TearDown() override {
    CClientContext::DestroyInstance();
    CMapInfoMgr::DestroyInstance();
    ItemTables().Reset();
    PlatformTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    ASSERT_TRUE(kestest::WriteTextFile(dir.File("data/" + name), text));
  }
  // The context's Lua state with a script of the test's own.
  void UseScript(const char* source) {
    auto bridge = std::make_unique<CLuaBridge>();
    ASSERT_TRUE(bridge->Open());
    ASSERT_EQ(luaL_dostring(bridge->GetState(), source), 0);
    context->m_luaBridge = std::move(bridge);
  }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
};

TEST_F(TextTableSequenceTest, MaterialSoundsBySlot) {
  context->LoadMaterialSounds();
  ASSERT_EQ(context->m_materialSounds.size(), 28051u);
  const struct {
    size_t slot;
    const char* sound;
  } cases[] = {{0, "player_clothes.wav"},        {1, "player_metal.wav"},        {13, "player_clothes.wav"},
               {14, "player_metal.wav"},          {272, "player_wooden_male.wav"}, {274, "player_wooden_male.wav"},
               {276, "player_metal.wav"},         {277, "player_clothes.wav"},     {291, "player_metal.wav"},
               {28050, "player_clothes.wav"}};
  for (const auto& c : cases) EXPECT_STREQ(context->m_materialSounds[c.slot], c.sound) << c.slot;
}

TEST_F(TextTableSequenceTest, WeaponSoundsAndShadowsFromTheScripts) {
  UseScript(R"(
    function ReqWeaponHitWaveName(class)
      if class == 2 then return "_hit_sword.wav" end
      if class == 104 then return "_hit_last.wav" end
      return ""
    end
    function ReqshadowFactor(job)
      if job == 6 then return 0 end
      if job == 7 then return 0/0 end
      if job == 8 then return 1.5 end
      if job == 9 then return 1e39 end
      if job == 10 then return 1/0 end
      if job == 11 then return 3.4e38 end
      if job == 32000 then return 2 end
      return -1
    end)");
  context->LoadWeaponHitWaveNames();
  ASSERT_EQ(context->m_weaponHitWaves.size(), 105u);
  EXPECT_EQ(context->m_weaponHitWaves[0], "_hit_mace.wav") << "an empty answer keeps the default";
  EXPECT_EQ(context->m_weaponHitWaves[2], "_hit_sword.wav");
  EXPECT_EQ(context->m_weaponHitWaves[104], "_hit_last.wav");

  context->m_shadowFactors[99] = 3.0f;
  context->LoadShadowFactors();
  // Nothing is asked before a factor is needed; then -1 gives none (1), 0 is a factor, NaN none;
  // nor does a factor beyond the float range (it would be infinite), while the largest float is kept.
  EXPECT_TRUE(context->m_shadowFactors.empty());
  for (int32_t job : {5, 6, 7, 8, 9, 10, 11, 99, 32000, 32001, -1}) context->ShadowFactorOf(job);
  const std::map<int32_t, float> expected = {{6, 0.0f}, {8, 1.5f}, {11, 3.4e38f}, {32000, 2.0f}};
  EXPECT_EQ(context->m_shadowFactors, expected);
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(7), 1.0f);
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(32000), 2.0f);
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(32001), 1.0f) << "past the last job: never asked";
  EXPECT_TRUE(TakeBoxes().empty());
}

// A factor is asked once: a later answer of the scripts does not change it.
TEST_F(TextTableSequenceTest, ShadowFactorsAreAskedOnce) {
  UseScript(R"(
    asked = 0
    function ReqshadowFactor(job) asked = asked + 1 return 1.25 end)");
  context->LoadShadowFactors();
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(1002), 1.25f);
  ASSERT_EQ(
      luaL_dostring(context->m_luaBridge->GetState(), "function ReqshadowFactor(job) asked = asked + 1 return 3 end"),
      0);
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(1002), 1.25f);
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(1003), 3.0f);
  lua_getglobal(context->m_luaBridge->GetState(), "asked");
  EXPECT_EQ(lua_tonumber(context->m_luaBridge->GetState(), -1), 2);
  lua_settop(context->m_luaBridge->GetState(), 0);
}

TEST_F(TextTableSequenceTest, WithoutTheScriptsTheDefaultsStay) {
  context->LoadWeaponHitWaveNames();
  EXPECT_EQ(context->m_weaponHitWaves, std::vector<std::string>(105, "_hit_mace.wav"));
  context->LoadShadowFactors();
  EXPECT_FLOAT_EQ(context->ShadowFactorOf(1002), 1.0f);
  EXPECT_TRUE(context->m_shadowFactors.empty());
  EXPECT_TRUE(TakeBoxes().empty()) << "no Lua state: nothing to ask, nothing to show";
}

TEST_F(TextTableSequenceTest, SmallTables) {
  Write("mp3NameTable.txt", "zeta.rsw#bgm\\03.mp3#alpha.rsw#bgm\\01.mp3#\r\nmid.rsw#bgm\\02.mp3#odd.rsw#");
  Write("indoorRswTable.txt", "b.rsw#\xB0\xA1.rsw#a.rsw#");
  Write("mapNameTable.txt", "demo.rsw#Demo Field#x.rsw#");
  Write("BuyingStoreItemList.txt", "512#abc#-3#");
  Write("mapObjLightTable.txt", "lamp#off#torch#OFF#candle#on#");
  Write("ExceptionMinimapNameTable.txt", "zz.rsw#\xB0\xA1.rsw#aa.rsw#");
  CMapInfoMgr::CreateInstance();

  EXPECT_TRUE(context->LoadMp3NameTable());
  ASSERT_EQ(context->m_mp3NameTable.size(), 3u) << "the unpaired last token is ignored";
  EXPECT_STREQ(context->m_mp3NameTable[0].mapName, "alpha.rsw");
  EXPECT_STREQ(context->m_mp3NameTable[0].fileName, "bgm\\01.mp3");
  EXPECT_STREQ(context->m_mp3NameTable[2].mapName, "zeta.rsw");

  EXPECT_TRUE(context->LoadIndoorRswTable());
  ASSERT_EQ(context->m_indoorRswTable.size(), 3u);
  EXPECT_STREQ(context->m_indoorRswTable[0], "a.rsw");
  EXPECT_STREQ(context->m_indoorRswTable[2], "\xB0\xA1.rsw") << "bytes sort unsigned";

  EXPECT_TRUE(context->LoadMapNameTable());
  ASSERT_EQ(InstanceCMapInfoMgr()->GetMaps().size(), 1u);
  EXPECT_EQ(InstanceCMapInfoMgr()->GetDisplayName("demo.rsw"), "Demo Field");
  EXPECT_FALSE(InstanceCMapInfoMgr()->Find("demo.rsw")->showName) << "a table row never shows a banner";

  EXPECT_TRUE(context->LoadBuyingStoreItemList());
  EXPECT_EQ(context->m_buyingStoreItems, (std::vector<int32_t>{512, 0, -3}));

  EXPECT_TRUE(context->LoadMapObjLightTable());
  ASSERT_EQ(context->m_mapObjLightTable.size(), 3u);
  EXPECT_STREQ(context->m_mapObjLightTable[0].name, "candle");
  EXPECT_EQ(context->m_mapObjLightTable[0].flag, 1);
  EXPECT_STREQ(context->m_mapObjLightTable[1].name, "lamp");
  EXPECT_EQ(context->m_mapObjLightTable[1].flag, 0);
  EXPECT_STREQ(context->m_mapObjLightTable[2].name, "torch");
  EXPECT_EQ(context->m_mapObjLightTable[2].flag, 1) << "\"OFF\" counts as on";

  EXPECT_TRUE(context->LoadExceptionMinimapNameTable());
  EXPECT_EQ(context->m_exceptionMinimapNames, (std::vector<std::string>{"aa.rsw", "zz.rsw", "\xB0\xA1.rsw"}));
}

TEST_F(TextTableSequenceTest, MissingTablesStayEmptyAndOnlyTheLastStepDecides) {
  EXPECT_FALSE(context->LoadMp3NameTable());
  EXPECT_TRUE(context->m_mp3NameTable.empty());
  context->m_indoorRswTable.push_back("stale");
  EXPECT_FALSE(context->LoadIndoorRswTable());
  EXPECT_TRUE(context->m_indoorRswTable.empty());
  EXPECT_FALSE(context->LoadBuyingStoreItemList());

  // What the data scripts must hold for a quiet run.
  UseScript(R"(
    function ReqWeaponHitWaveName(class) return "" end
    function ReqshadowFactor(job) return -1 end
    function querytransparentiteminfo(i) return 0, 0, 0, 0 end
    function ReqWeaponName(class) return "" end
    function ReqAccName(id) return "" end
    function ReqJobName(id) return "" end
    function GetTableIntValueForC(t, k) return 1 end
    function GetTableBoolValueForC(t, k) return false end)");
  std::filesystem::create_directories(dir.File("data/LuaFiles514/Lua Files/SprEditInfo"));
  Write("LuaFiles514/Lua Files/SprEditInfo/_New_2DLayerDir_F.lua", "NewLayers = 1");
  Write("ItemMoveInfoV5.txt", "1 0 0 0 0 0 0 0 0 \r\n");
  Write("mp3NameTable.txt", "a.rsw#bgm\\01.mp3#");
  context->m_mapPos.m_mapPosGroupCount = 4;
  EXPECT_FALSE(context->LoadTextTables());
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(context->m_mp3NameTable.size(), 1u);
  EXPECT_EQ(context->m_mapPos.m_mapPosGroupCount, -1);
  EXPECT_EQ(context->m_mapPos.m_mapPosScaled, 0);
  EXPECT_EQ(context->m_materialSounds.size(), 28051u);
  EXPECT_STREQ(GetItemTextEntry(1).identifiedName, "Unknown Item") << "the item tables are part of the sequence";

  Write("ExceptionMinimapNameTable.txt", "x.rsw#");
  EXPECT_TRUE(context->LoadTextTables());
}

}  // namespace
