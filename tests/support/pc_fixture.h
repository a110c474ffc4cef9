#pragma once
// The player characters' tests: the actors' world and camera, a client context whose scripts
// answer the path, layer-priority and garment questions from tables the test fills, and layer
// files written under the names the sprite path builder gives.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <functional>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "actors/playermodelink.h"
#include "context/layerpriority.h"
#include "context/uiresourcemgr.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/sprite_writers.h"

namespace kestest {

inline constexpr const char* kPcTestScript = R"(
  function ReqAccName(id) if id > 0 and id < 2000 then return "_hat" .. id end return "" end
  function ReqRobSprName(id) if id > 0 then return "robe" .. id end return "" end
  function ReqWeaponName(class) return "" end
  function ReqWeaponNameByClassNum(class) return "_class" .. class end
  function GetRealWeaponId(id) return id end
  priorities = {}
  function GetLayerPriority(direction, layer, id) return priorities[id] or -1 end
  onTop = {}
  function DrawOnTop(robe, sex, job, action, frame) if onTop[robe] == nil then return true end return onTop[robe] end
  topLayer = {}
  function IsTopLayer(robe) return topLayer[robe] == true end
  helmAsked = 0
  helm = {}
  TB_Layer_Priority = {}
  function TB_Layer_Priority.IsHelmRobe(id) helmAsked = helmAsked + 1 return helm[id] == true end
  ignoredRiding = {}
  function TB_Layer_Priority.IsIgnoredRidingState(id) return ignoredRiding[id] == true end)";

// One motion per action, of the given clips and attach point, in every one of `actions` actions.
inline Bytes PcActionFile(const std::vector<ActLayerDesc>& clips, int attachX, int attachY, int actions = 104,
                          int motions = 1) {
  ActFileDesc desc;
  ActMotionDesc motion;
  motion.layers = clips;
  motion.attachPoints = {{attachX, attachY, 0}};
  desc.actions.assign(static_cast<size_t>(actions), std::vector<ActMotionDesc>(static_cast<size_t>(motions), motion));
  return WriteAct(desc);
}

// A palette sprite of one image of that size.
inline Bytes PcSpriteFile(int width = 8, int height = 8) {
  SprFrameDesc frame;
  frame.width = width;
  frame.height = height;
  frame.indices.assign(static_cast<size_t>(width * height), 1);
  return WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {200, 100, 50}});
}

// The game mode's launchers as the player sees them: each CreateEffectLauncher recorded, the
// rest answering nothing. Installed in ActorHooks.playerMode while it lives.
class FakeLauncherLink : public IPlayerModeLink {
 public:
  struct Launch {
    CVec3 position;
    int32_t effectId, duration, value;
  };
  FakeLauncherLink() : m_kept(ActorHooks.playerMode) {
    ActorHooks.playerMode = [this]() -> IPlayerModeLink* { return this; };
  }
  ~FakeLauncherLink() override { ActorHooks.playerMode = m_kept; }
  FakeLauncherLink(const FakeLauncherLink&) = delete;
  FakeLauncherLink& operator=(const FakeLauncherLink&) = delete;

  bool WorldToCell(float, float, int32_t&, int32_t&) const override { return false; }
  bool CellToWorld(int32_t, int32_t, float&, float&) const override { return false; }
  bool StepTowardCell(int32_t, int32_t, int32_t&, int32_t&) const override { return false; }
  bool CellTowardPoint(float, float, float, float, int32_t&, int32_t&, int32_t) const override { return false; }
  int32_t SkillAttackRange(int32_t, int32_t) const override { return 0; }
  bool IsPickUpListed(int32_t) const override { return false; }
  void AddPickUp(int32_t) override {}
  void CreateEffectLauncher(const CVec3& position, int32_t effectId, int32_t duration, int32_t value) override {
    launches.push_back({position, effectId, duration, value});
  }
  void CheckNaviArrival(int32_t, int32_t) override {}

  std::vector<Launch> launches;

 private:
  std::function<IPlayerModeLink*()> m_kept;
};

class PcTest : public ActorTest {
 protected:
  static constexpr int32_t kJob = 0;
  static constexpr int32_t kSex = 1;
  static constexpr int32_t kHead = 1;

  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    CUIResourceMgr::CreateInstance();
    ASSERT_TRUE(UseContextScript(*context, kPcTestScript));
    context->LoadJobNamesKorean();
  }
  void TearDown() override {
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    ActorTest::TearDown();
  }

  // Rewrites the scripts' tables; the answers remembered from them go.
  void Lua(const char* source) {
    ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), source), 0);
    LayerPriorityCache.Reset();
  }
  int LuaNumber(const char* global) {
    lua_State* state = context->m_luaBridge->GetState();
    lua_getglobal(state, global);
    const int value = static_cast<int>(lua_tointeger(state, -1));
    lua_pop(state, 1);
    return value;
  }
  void Write(const std::string& name, const Bytes& bytes, const char* folder = "sprite\\") {
    ASSERT_FALSE(name.empty());
    WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, folder), bytes);
  }
  // Both files of a layer whose action and sprite names the builder gave.
  void WritePair(const std::string& act, const std::string& spr, const Bytes& actBytes,
                 const Bytes& sprBytes = PcSpriteFile()) {
    Write(act, actBytes);
    Write(spr, sprBytes);
  }
  static const CUIResourceMgr& Paths() { return *InstanceCUIResourceMgr(); }
  std::string BodyName(int32_t job, int32_t sex, int32_t mode) const {
    std::string out;
    return Paths().GetBodySpritePathByRace(out, mode, job, sex, 0, 0);
  }
  std::string AccessoryName(int32_t job, int32_t sex, int32_t id, int32_t mode) const {
    std::string out;
    return Paths().GetAccessoryPath(out, mode, job, sex, kHead, id);
  }

  ScopedFileSystem files;
  ScopedClientContext context;
};

}  // namespace kestest
