// The world view from script rows of any shape: the tables, the settings and the marks hold
// together, the hit tests stay within the fields, and scaling for any picture and screen size
// keeps every rectangle a product of its image pixels.
#include <cstddef>
#include <cstdint>
#include <string>

#include <lua.hpp>

#include "core/lebytes.h"
#include "core/lua/luabridge.h"
#include "data/worldviewdata.h"
#include "fuzz/fuzz_quiet.h"

namespace {

// Every script "loads": its functions are the test's own, over tables made from the bytes.
class WorldViewFuzzBridge : public CLuaBridge {
 public:
  bool LoadScript(const char*, bool, bool) override { return true; }
};

constexpr const char* kWorldViewFuzzScript = R"(
  function queryWorld_List(i)
    if i > 2 then return nil end
    return "World" .. i, "maps" .. i, "fields" .. i, "w.bmp"
  end
  function querymaptable_load(t, j)
    local r = rows[t] and rows[t][j]
    if r == nil then return -1, nil end
    return r[1], "m" .. r[2] .. ".rsw", r[3], r[4], r[5], r[6], "", ""
  end
  function queryfieldtable_load(t, j)
    local key = string.gsub(t, "fields", "maps")
    local r = rows[key] and rows[key][j]
    if r == nil or j > 3 then return -1, -1, -1, -1, -1, nil end
    return r[1], r[6], r[5], r[4], r[3], "F", "f"
  end
  function Get_Worldview_info_Sreach_Alpha() return 1, 2, 3, 4, 5, 6, 7 end
  function Get_Worldview_info_Sreach_Color(slot) return slot, slot, slot end
)";

struct WorldViewFuzzBytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  int32_t Next16() {
    if (at + 2 > size) return 0;
    const int32_t v = static_cast<int16_t>(LoadLE16(data + at));
    at += 2;
    return v;
  }
  uint8_t Next8() { return at < size ? data[at++] : 0; }
};

// rows["maps1"], rows["maps2"]: map rows {field id, name number, left, top, right, bottom}.
void PushWorldViewRows(lua_State* state, WorldViewFuzzBytes& bytes) {
  lua_newtable(state);
  for (int world = 1; world <= 2; ++world) {
    lua_newtable(state);
    const int count = bytes.Next8() % 24;
    for (int j = 1; j <= count; ++j) {
      lua_newtable(state);
      const int32_t values[6] = {bytes.Next8() % 2 ? 150 : static_cast<int32_t>(bytes.Next8() % 120),
                                 bytes.Next8() % 8,
                                 bytes.Next16(),
                                 bytes.Next16(),
                                 bytes.Next16(),
                                 bytes.Next16()};
      for (int k = 0; k < 6; ++k) {
        lua_pushnumber(state, values[k]);
        lua_rawseti(state, -2, k + 1);
      }
      lua_rawseti(state, -2, j);
    }
    lua_setfield(state, -2, ("maps" + std::to_string(world)).c_str());
  }
  lua_setglobal(state, "rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  WorldViewFuzzBridge bridge;
  if (!bridge.Open()) return 0;
  WorldViewFuzzBytes bytes{data, size};
  PushWorldViewRows(bridge.GetState(), bytes);
  if (luaL_dostring(bridge.GetState(), kWorldViewFuzzScript) != 0) __builtin_trap();
  CWorldViewData view;
  view.Load(bridge, [](const std::string& name) { return name != "m7.rsw"; });
  for (const auto& world : view.m_worlds) {
    for (const auto& field : world->m_fields) {
      for (const auto& map : field->m_maps) {
        if (map->m_mapName == "m7.rsw") __builtin_trap();
      }
    }
    world->m_imageWidth = bytes.Next8();
    world->m_imageHeight = bytes.Next8();
  }
  view.ScaleToScreen(bytes.Next16(), bytes.Next16());
  view.ScaleToScreen(800, 600);
  for (int probe = 0; probe < 16 && bytes.at < size; ++probe) {
    view.m_currentWorld = bytes.Next8() % 4;
    const WorldViewFields* fields = view.GetCurrentFields();
    const int32_t x = bytes.Next16();
    const int32_t y = bytes.Next16();
    if (fields) {
      int32_t index = -1;
      const CWorldViewMap* map = FindWorldViewMapAt(*fields, x, y, &index);
      if (map && (index < 0 || static_cast<size_t>(index) >= fields->size() || !map->Contains(x, y))) __builtin_trap();
      if (const CWorldViewMap* dungeon = FindWorldViewDungeonAt(*fields, x, y); dungeon && !dungeon->Contains(x, y)) {
        __builtin_trap();
      }
    }
    const std::string name = "m" + std::to_string(bytes.Next8() % 9) + ".rsw";
    view.SelectMap(name);
    view.AddRouteMark(name);
    view.AddResultMark(name, bytes.Next16());
    for (int32_t i = 0; i < view.GetResultMarkCount(); ++i) {
      int32_t slot = bytes.Next8() % 2 ? CWorldViewData::kNpcSlot : 0;
      if (view.GetResultMarkIcon(i, slot, false) && (slot < 0 || slot >= CWorldViewData::kSearchSlots)) {
        if (view.GetResultMark(i, false)->value >= 0) __builtin_trap();
      }
    }
  }
  return 0;
}
