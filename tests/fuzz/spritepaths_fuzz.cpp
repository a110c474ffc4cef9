// Every sprite path builder with arbitrary integers (mode, job, sex, head style, palette, costume,
// headgear, garment, shield, weapon, weapon item, light kind), over the client's name tables and
// data scripts whose words may be long: no read outside a table, and a name is either empty or
// ends in the extension of its kind.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "context/clientcontext.h"
#include "context/uiresourcemgr.h"

namespace {

// Words as long as the number asks, so that no fixed buffer can hold every name.
constexpr const char* kScripts = R"(
  local function word(id) if id % 7 == 0 then return nil end return string.rep("w", id % 700) end
  function ReqAccName(id) return word(id) end
  function ReqWeaponName(id) return word(id) end
  function ReqRobSprName(id) return word(id) end
  function ReqWeaponNameByClassNum(id) return word(id) end
  function GetRealWeaponId(id) if id % 3 == 0 then return id * 1000 end return id end)";

struct Input {
  const uint8_t* data;
  size_t size;
  int32_t Next() {
    int32_t value = 0;
    const size_t n = size < sizeof(value) ? size : sizeof(value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
  }
};

void Prepare() {
  static bool ready = false;
  if (ready) return;
  ready = true;
  if (!InstanceCClientContext()) CClientContext::CreateInstance();
  if (!InstanceCUIResourceMgr()) CUIResourceMgr::CreateInstance();
  CClientContext& context = *InstanceCClientContext();
  auto bridge = std::make_unique<CLuaBridge>();
  if (bridge->Open() && luaL_dostring(bridge->GetState(), kScripts) == 0) context.m_luaBridge = std::move(bridge);
  context.LoadJobNamesKorean();
}

void Check(const std::string& name, int32_t mode) {
  if (name.empty()) return;
  const char* extension = mode == kSpritePathSpr ? ".spr" : mode == kSpritePathAct ? ".act" : nullptr;
  if (!extension) __builtin_trap();
  if (name.size() < 4 || name.compare(name.size() - 4, 4, extension) != 0) __builtin_trap();
}

void CheckEnding(const std::string& name, const char* ending) {
  if (!name.empty() && (name.size() < 4 || name.compare(name.size() - 4, 4, ending) != 0)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Prepare();
  const CUIResourceMgr& paths = *InstanceCUIResourceMgr();
  Input in{data, size};
  const int32_t mode = in.Next(), job = in.Next(), sex = in.Next(), style = in.Next(), palette = in.Next();
  const int32_t costume = in.Next(), accessory = in.Next(), robe = in.Next(), shield = in.Next();
  const int32_t weapon = in.Next(), item = in.Next(), light = in.Next(), body = in.Next();
  std::string out;
  const int32_t values[1] = {sex};
  Check(paths.GetBodySpritePath(out, mode, job, body, values, costume), mode);
  Check(paths.GetBodySpritePathByRace(out, mode, job, sex, costume, 0), mode);
  int32_t headStyle = style;
  Check(paths.GetHeadSpritePath(out, mode, job, sex, &headStyle), mode);
  Check(paths.GetAccessoryPath(out, mode, job, sex, style, accessory), mode);
  Check(paths.GetAccessorySpritePath(out, mode, sex, "_w"), mode);
  Check(paths.GetRobePath(out, mode, job, sex, robe, light), mode);
  Check(paths.GetShieldPath(out, mode, job, sex, shield), mode);
  Check(paths.GetWeaponPath(out, mode, job, sex, weapon, item, light), mode);
  Check(paths.GetWeaponPathPlain(out, mode, job, sex, weapon, item), mode);
  CheckEnding(paths.GetBodyPalettePath(out, job, sex, palette, costume, 0), ".pal");
  CheckEnding(paths.GetHeadPalettePath(out, style, job, sex, palette), ".pal");
  CheckEnding(paths.GetImfPath(out, job, sex, style), ".imf");
  (void)CUIResourceMgr::GetRaceFolderName(job);
  return 0;
}
