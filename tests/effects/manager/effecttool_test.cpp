// The per-map effect tool on a real Lua state with scripts in the test's folder: the tool's names
// and keys, which readers run for which version, a present script not loaded again, refused map
// names, and the setters: their values, their lookups, their argument errors and their gate.
#include "effects/manager/effecttool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/luabridge.h"
#include "effects/classes/emittereffect.h"
#include "effects/classes/evilspaweffect.h"
#include "effects/classes/groundfigures.h"
#include "effects/manager/effectmemorymgr.h"
#include "effects/manager/effectmgr.h"
#include "support/actor_fixture.h"
#include "support/pack_fixture.h"
#include "support/temp_dir.h"

#include <lua.hpp>

namespace {

// A bridge that counts the scripts it loads.
class EffectToolBridge final : public CLuaBridge {
 public:
  bool LoadScript(const char* name, bool useDataPath, bool looseOnly) override {
    loaded.emplace_back(name);
    return CLuaBridge::LoadScript(name, useDataPath, looseOnly);
  }
  std::vector<std::string> loaded;
};

// The helpers a tool script leans on, and readers that note their calls in `calls`.
constexpr const char* kEffectToolHelpers = R"(
calls = {}
function IsExistValue(key) return _G[key] ~= nil end
function GetValue(key) local v = _G[key]; if type(v) == "number" then return v end return 0 end
local function note(name, key) calls[#calls + 1] = name .. ":" .. key end
function ReadEmitterInfoz_ver_1_0(key) note("E1", key) end
function ReadEffectInfoz(key) note("X1", key) end
function ReadEmitterInfoz(key) note("E2", key); if _G[key] then _G[key]() end end
function ReadMagicFloorInfoz(key) note("M2", key) end
function ReadEvilsPawInfoz(key) note("P2", key); if _G[key] then _G[key]() end end
function ReadAnimatedEmitterInfoz(key) note("A2", key) end
)";

class EffectToolTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
    ASSERT_TRUE(CEffectMgr::CreateInstance());
    ASSERT_TRUE(bridge.Open());
  }
  void TearDown() override {
    CEffectMgr::DestroyInstance();
    CEffectMemoryMgr::DestroyInstance();
    bridge.Close();
    ActorTest::TearDown();
  }
  void Script(const std::string& map, const std::string& body) {
    const std::string path = dir.File("data/LuaFiles514/Lua Files/EffectTool/" + map + ".lua");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(kestest::WriteTextFile(path, std::string(kEffectToolHelpers) + body));
  }
  CEffect* Make(int32_t kind, CVec3 at = {}) {
    return InstanceCEffectMgr()->CreateEffect(0, kind, at, 0, CEffect::kNoParam, false);
  }
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    lua_State* L = bridge.GetState();
    lua_getglobal(L, "calls");
    if (lua_istable(L, -1)) {
      for (int i = 1;; ++i) {
        lua_rawgeti(L, -1, i);
        if (!lua_isstring(L, -1)) {
          lua_pop(L, 1);
          break;
        }
        out.emplace_back(lua_tostring(L, -1));
        lua_pop(L, 1);
      }
    }
    lua_pop(L, 1);
    return out;
  }
  // Runs Lua text as a reader would (inside the gate when inReaders is set); the error, or empty.
  std::string Run(const std::string& text, bool inReaders = true) {
    EffectToolNow().readersRunning = inReaders;
    lua_State* L = bridge.GetState();
    std::string error;
    if (luaL_loadstring(L, text.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
      error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
      lua_pop(L, 1);
    }
    EffectToolNow().Reset();
    return error;
  }

  kestest::ScopedFileSystem files;
  EffectToolBridge bridge;
};

TEST_F(EffectToolTest, MapNamesAndKeys) {
  struct Case {
    const char* map;
    const char* tool;
    const char* versionKey;
  };
  for (const Case& c :
       {Case{"abc.rsw", "abc", "_abc_effect_version"}, Case{"1@abc.rsw", "1@abc", "_1abc_effect_version"},
        Case{"1234@abc.rsw", "4@abc", "_4abc_effect_version"}, Case{"plain", "plain", "_plain_effect_version"},
        Case{"a.b.rsw", "a", "_a_effect_version"}}) {
    const std::string tool = GetEffectToolMapName(c.map);
    EXPECT_EQ(tool, c.tool) << c.map;
    EXPECT_EQ(MakeEffectToolKey(tool, "effect_version"), c.versionKey) << c.map;
  }
  EXPECT_EQ(EffectToolScriptName("abc"), "Lua Files\\EffectTool\\abc");
  EXPECT_EQ(MakeEffectInfoKey("abc"), "_abc_Effect");
  EXPECT_EQ(MakeEmitterInfoKey("abc"), "_abc_emitterInfo");
  for (const char* refused : {"", "..\\x", "a/b", "a b", "x\\y", "..", "C:x"}) {
    EXPECT_FALSE(IsEffectToolName(refused)) << refused;
  }
  for (const char* taken : {"abc", "4@abc", "prt_fild-01", "X9"}) EXPECT_TRUE(IsEffectToolName(taken)) << taken;
}

TEST_F(EffectToolTest, TheVersionChoosesTheReaders) {
  struct Case {
    const char* version;
    int32_t read;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"_abc_effect_version = 1", 1, {"E1:_abc_emitterInfo", "X1:_abc_Effect"}},
      {"_abc_effect_version = 2",
       2,
       {"E2:_abc_emitterInfo", "M2:_abc_magicfloorInfo", "P2:_abc_evilsPawInfo", "A2:_abc_animatedEmitterInfo"}},
      {"_abc_effect_version = 3", 3, {}},
      {"_abc_emitterInfo = {}", 0, {"E1:_abc_emitterInfo", "X1:_abc_Effect"}},
  };
  Make(CEmitterEffect::kKind);
  for (const Case& c : cases) {
    ASSERT_TRUE(bridge.Open());
    Script("abc", c.version);
    EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), c.read) << c.version;
    EXPECT_EQ(Calls(), c.calls) << c.version;
  }
}

TEST_F(EffectToolTest, NothingLoadsWithoutAnIndexedEffectOrForARefusedName) {
  Script("abc", "_abc_effect_version = 2");
  EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), -1);
  EXPECT_TRUE(bridge.loaded.empty()) << "no indexed effect: no Lua call";
  Make(CEmitterEffect::kKind);
  EXPECT_EQ(LoadEffectToolData(&bridge, "..\\x.rsw"), -1);
  EXPECT_EQ(LoadEffectToolData(&bridge, "a/b.rsw"), -1);
  EXPECT_TRUE(bridge.loaded.empty());
  EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), 2);
  EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), 2);
  EXPECT_EQ(bridge.loaded.size(), 1u) << "a present script is not loaded again";
  EXPECT_EQ(Calls().size(), 8u) << "its readers run again";
}

TEST_F(EffectToolTest, AReaderSetsTheEmitterAndTheTraceCountsIt) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  ASSERT_NE(emitter, nullptr);
  Script("abc", R"(
_abc_effect_version = 2
_abc_emitterInfo = function()
  SetEmitterInfo(0, 6, 300, -5, 128, 255)
  SetEmitterInfo(0, 4, 10, 0, 20)
  SetEmitterInfo(0, 10, "effect\\pok1.tga")
  SetEmitterInfo(1, 7, 1, 2)
  SetEmitterInfo(0, 0)
end)");
  EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), 2);
  EXPECT_EQ(emitter->m_red, 255);
  EXPECT_EQ(emitter->m_green, -5);
  EXPECT_EQ(emitter->m_blue, 128);
  EXPECT_EQ(emitter->m_alphaSetting, 255);
  EXPECT_FLOAT_EQ(emitter->GetPosition().x, 10.0f) << "moved at once";
  EXPECT_EQ(emitter->m_textureName, "effect\\pok1.tga");
  EXPECT_EQ(EffectToolNow().settings, 4);
  EXPECT_EQ(EffectToolNow().withoutEffect, 1);
  EXPECT_FALSE(EffectToolNow().readersRunning);
}

TEST_F(EffectToolTest, SettersTakeTheirValuesAndFindOnlyWhatExists) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  auto* floor = Make(CMagicFloorEffect::kKind);
  Make(CEvilsPawEffect::kKind);
  auto* secondPaw = dynamic_cast<CEvilsPawEffect*>(Make(CEvilsPawEffect::kKind));
  ASSERT_TRUE(emitter && floor && secondPaw);
  const size_t particles = emitter->Particles().size();
  EXPECT_EQ(Run("SetEmitterInfo(0, 14, " + std::to_string(particles) + ")"), "");
  EXPECT_EQ(emitter->Particles().size(), particles);
  EXPECT_EQ(Run("SetEmitterInfo(0, 14, " + std::to_string(particles + 1) + ")"), "");
  EXPECT_EQ(emitter->Particles().size(), particles + 1) << "another count builds the fountain again";
  EXPECT_EQ(Run("SetEmitterInfo(0, 14, 5000)"), "");
  EXPECT_LE(emitter->Particles().size(), static_cast<size_t>(CEmitterEffect::kMaxParticleCount));
  EXPECT_EQ(Run("SetMagicFloorInfo(0, 18, 2.7)"), "");
  EXPECT_FLOAT_EQ(floor->GetToolFloat(18), 2.0f);
  EXPECT_EQ(Run("SetMagicFloorInfo(0, 17, 7.9)"), "");
  EXPECT_EQ(floor->GetToolInt(17), 7);
  EXPECT_EQ(Run("SetMagicFloorInfo(0, 42, 2.5)"), "");
  EXPECT_FLOAT_EQ(floor->GetToolFloat(42), 2.5f);
  EXPECT_EQ(Run("SetOtherEffectInfo(1025, 0, 16, 1.25)"), "");
  EXPECT_FLOAT_EQ(floor->GetToolFloat(16), 1.25f);
  EXPECT_EQ(Run("SetOtherEffectInfo(1024, 0, 16, 2.5)"), "") << "1024 is not indexed";
  EXPECT_EQ(Run("SetEvilsPawInfo(1, 8, 70.9)"), "");
  EXPECT_EQ(secondPaw->m_size, 70);
  EXPECT_EQ(Run("SetEvilsPawInfo(1, 44, 1, -60, 2)"), "");
  EXPECT_FLOAT_EQ(secondPaw->m_offset.y, -60.0f);
  // Lookups first: no third paw, so no third argument is read.
  EXPECT_EQ(Run("SetEvilsPawInfo(3, 8)"), "");
  EXPECT_EQ(Run("SetEvilsPawInfo(-1, 8)"), "") << "a negative index finds none";
}

TEST_F(EffectToolTest, SettersRefuseWhatNoEffectCanTake) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  ASSERT_NE(emitter, nullptr);
  const std::string texture = emitter->m_textureName;
  struct Case {
    const char* call;
    const char* error;
  };
  for (const Case& c :
       {Case{"SetEmitterInfo(0, 10, '..\\\\..\\\\x.bmp')", "inside the data folder"},
        Case{"SetEmitterInfo(0/0, 6, 1, 1, 1, 1)", "finite"}, Case{"SetEmitterInfo(0, 7, 1/0, 2)", "finite"},
        Case{"SetEmitterInfo('a', 6)", "number expected"},
        Case{"SetEmitterInfo(0, 6, 'x', 1, 1, 1)", "number expected"}}) {
    const std::string error = Run(c.call);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.call << ": " << error;
  }
  EXPECT_EQ(emitter->m_textureName, texture) << "the old name stays";
  EXPECT_EQ(emitter->m_red, 255);
}

TEST_F(EffectToolTest, OutsideTheReadersTheSettersChangeNothing) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(Run("SetEmitterInfo(0, 6, 1, 2, 3, 4)", false), "");
  EXPECT_EQ(emitter->m_red, 255);
  EXPECT_EQ(Run("SetEmitterInfo(7)"), "") << "no emitter 7: the missing id is never read";
}

TEST_F(EffectToolTest, AnEndlessReaderEndsAsAScriptErrorAndWhatItSetStays) {
  auto* emitter = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  ASSERT_NE(emitter, nullptr);
  Script("abc", R"(
_abc_effect_version = 2
_abc_emitterInfo = function()
  SetEmitterInfo(0, 6, 10, 20, 30, 40)
  while true do end
end)");
  EXPECT_EQ(LoadEffectToolData(&bridge, "abc.rsw"), 2);
  EXPECT_EQ(emitter->m_red, 10);
  EXPECT_FALSE(EffectToolNow().readersRunning);
}

TEST_F(EffectToolTest, TheDemoFieldsDataTurnsItsSecondEmitterIntoOrangeSparks) {
  auto* smoke = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind));
  auto* sparks = dynamic_cast<CEmitterEffect*>(Make(CEmitterEffect::kKind, {-180.0f, 0.0f, -252.0f}));
  ASSERT_TRUE(smoke && sparks);
  const std::string folder = KES_SOURCE_DIR "/demo/pack/data/LuaFiles514/Lua Files/EffectTool/";
  for (const char* file : {"EffectToolUtil_ver_2.lua", "demofield.lua"}) {
    const std::string to = dir.File(std::string("data/LuaFiles514/Lua Files/EffectTool/") + file);
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(folder + file, to, std::filesystem::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(bridge.LoadScript("Lua Files\\EffectTool\\EffectToolUtil_ver_2", true, false));
  EXPECT_EQ(LoadEffectToolData(&bridge, "demofield.rsw"), 2);
  EXPECT_EQ(EffectToolNow().settings, 9);
  EXPECT_EQ(EffectToolNow().withoutEffect, 0);
  EXPECT_EQ(sparks->m_textureName, "effect\\pok1.tga");
  EXPECT_EQ(sparks->m_red, 255);
  EXPECT_EQ(sparks->m_green, 140);
  EXPECT_EQ(sparks->m_blue, 40);
  EXPECT_LT(sparks->m_speedMax.y, 0.0f) << "rising";
  EXPECT_FLOAT_EQ(sparks->GetPosition().x, -230.0f) << "on the bank by the water";
  EXPECT_EQ(smoke->m_textureName, "smoke2.bmp") << "the smoke keeps its settings";
}

}  // namespace
