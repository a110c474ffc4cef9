#include "core/lua/luafunctions.h"

#include <lua.hpp>

#include <cstdlib>
#include <cstring>

#include "context/clientcontext.h"
#include "core/file/diskpath.h"
#include "core/file/fileutil.h"
#include "core/lua/luabridge.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "effects/manager/effectluafunctions.h"
#include "modes/game/gamemode.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "ui/msgstringtable.h"
#include "ui/uiwindowmgr.h"
#include "windows/mapchat/subchatpresets.h"
#include "windows/mapchat/worldmapluafunctions.h"
#include "windows/shop/cashshopwnd.h"
#include "windows/shop/riveroboxwnd.h"
#include "windows/social/entryqueuemgr.h"

namespace {

int32_t CheckInt(lua_State* state, int index) { return LuaNumberToInt32(luaL_checknumber(state, index)); }

// The functions that answer with their last argument return 1 without pushing: the script gets
// that argument back.
constexpr int kLastArgument = 1;

int TraceValue(lua_State* state) {
  MessageBoxA(nullptr, luaL_checkstring(state, 1), "Lua error", MB_OK);
  return kLastArgument;
}

int c_GetMsgString(lua_State* state) {
  int32_t id = CheckInt(state, 1);
  lua_pushstring(state, id < 0 ? "" : GetMsgString(id));
  return 1;
}

int RGB(lua_State* state) {
  uint32_t red = static_cast<uint32_t>(CheckInt(state, 1)) & 0xFF;
  uint32_t green = static_cast<uint32_t>(CheckInt(state, 2)) & 0xFF;
  uint32_t blue = static_cast<uint32_t>(CheckInt(state, 3)) & 0xFF;
  lua_pushnumber(state, red + green * 256 + blue * 65536);
  return 1;
}

int c_ReqEmotion(lua_State* state) {
  int32_t emotion = CheckInt(state, 1);
  if (emotion >= 0) {
    if (emotion == 58) emotion = 58 + std::rand() % 6;
    else if (emotion == 81) emotion = 81 + std::rand() % 7;
    if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(31, emotion, 0, 0, 0);
  }
  lua_pushnumber(state, emotion);
  return 1;
}

int c_SetCmdOnOffList(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  CGameMode::SetCmdOnOffOption(name, CheckInt(state, 2));
  return 0;
}

int c_GetCmdOnOffValue(lua_State* state) {
  CGameMode::CmdOnOffOption option = CGameMode::GetCmdOnOffOption(luaL_checkstring(state, 1));
  lua_pushnumber(state, option.setting ? (*option.setting & 0xFF) : -1);
  return 1;
}

int c_AddSkillList(lua_State* state) {
  int32_t list = CheckInt(state, 1);
  int32_t skillId = CheckInt(state, 2);
  std::string name = luaL_checkstring(state, 3);
  int32_t a = CheckInt(state, 4);
  int32_t b = CheckInt(state, 5);
  int32_t c = CheckInt(state, 6);
  // Only the three lists exist; another list number adds nothing.
  if (name.empty() || a == -1 || b == -1 || list < 0 || list > 2) return kLastArgument;
  SkillInfoRecord record;
  record.known = 1;
  record.id = skillId;
  record.name = name;
  record.pageSlot = a;
  record.treeValue = b;
  record.pageFlag = c;
  InstanceCClientContext()->m_skillTreeLists[list].push_back(record);
  return kLastArgument;
}

int c_AddNeedSkillList(lua_State* state) {
  int32_t skillId = CheckInt(state, 1);
  int32_t needId = CheckInt(state, 2);
  int32_t needLevel = CheckInt(state, 3);
  if (skillId == -1 || needId == -1 || needLevel == -1) return kLastArgument;
  SkillInfoRecord* record = InstanceCClientContext()->FindSkillTreeRecord(skillId);
  if (record && record->known) record->needSkills.emplace_back(needId, needLevel);
  return kLastArgument;
}

int SetSubChatWndList(lua_State* state) {
  std::string kind = luaL_checkstring(state, 1);
  SubChatPreset preset;
  preset.name = luaL_checkstring(state, 2);
  for (int i = 0; i < 4; ++i) preset.values[i] = CheckInt(state, 3 + i);
  if (SubChatPresetLists.Count() >= SubChatPresetListsData::kMaxPresets) return kLastArgument;
  auto& list = SubChatPresetLists.ListOfKind(kind);
  int32_t number = static_cast<int32_t>(list.size());
  list[number] = preset;
  lua_pushnumber(state, number);
  return 1;
}

int SetSubChatWndOption(lua_State* state) {
  std::string kind = luaL_checkstring(state, 1);
  int32_t entry = CheckInt(state, 2);
  int32_t option = CheckInt(state, 3);
  int32_t value = CheckInt(state, 4);
  auto& list = SubChatPresetLists.ListOfKind(kind);
  auto it = list.find(entry);
  if (it != list.end() && option >= 1 && option <= SubChatPreset::kOptionCount) {
    it->second.options[option - 1] = value != 0 ? 1 : 0;
  }
  return kLastArgument;
}

int c_ChangeDirectoryOfDatas(lua_State* state) {
  std::string file = luaL_checkstring(state, 1);
  std::string source = std::string(luaL_checkstring(state, 2)) + "\\" + file;
  std::string destinationFolder = luaL_checkstring(state, 3);
  std::string destination = destinationFolder + "\\" + file;
  // Scripts may come from loose files: a move stays inside the client's own folder.
  if (!IsPathInsideClientFolder(source) || !IsPathInsideClientFolder(destination)) return 0;
  if (plat::PathExists(DiskPathOf(destination)) || !plat::PathExists(DiskPathOf(source))) return 0;
  if (!MakeDirectories(destinationFolder.c_str())) return 0;
  plat::RenamePath(DiskPathOf(source), DiskPathOf(destination));
  return 0;
}

int add_cashshop_banner(lua_State* state) {
  std::string image = luaL_checkstring(state, 1);
  std::string address = luaL_checkstring(state, 2);
  if (auto* shop = dynamic_cast<UICashShopWnd*>(InstanceUIWindowMgr()->FindWindowById(UICashShopWnd::kWindowId))) {
    shop->m_banners.emplace_back(image, address);
  }
  return 0;
}

int add_ingredient(lua_State* state) {
  int32_t item = CheckInt(state, 1);
  int32_t count = CheckInt(state, 2);
  if (auto* box = dynamic_cast<UIRiveroBoxWnd*>(InstanceUIWindowMgr()->FindWindowById(UIRiveroBoxWnd::kWindowId))) {
    box->AddIngredient(item, count);
  }
  return 0;
}

int add_ingredient_rivero_upgrade_box(lua_State* state) {
  int32_t item = CheckInt(state, 1);
  auto* box =
      dynamic_cast<UIRiveroUpgradeBoxWnd*>(InstanceUIWindowMgr()->FindWindowById(UIRiveroUpgradeBoxWnd::kWindowId));
  if (box) box->AddIngredient(item);
  return 0;
}

}  // namespace

bool IsPathInsideClientFolder(const std::string& path) {
  if (path.empty() || path[0] == '\\' || path[0] == '/' || path.find(':') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

void RegisterScriptFunctions(lua_State* state) {
  static const luaL_Reg kCoreFunctions[] = {
      {"TraceValue", TraceValue},
      {"c_GetMsgString", c_GetMsgString},
      {"SetSubChatWndList", SetSubChatWndList},
      {"SetSubChatWndOption", SetSubChatWndOption},
      {"c_ReqEmotion", c_ReqEmotion},
      {"c_SetCmdOnOffList", c_SetCmdOnOffList},
      {"c_GetCmdOnOffValue", c_GetCmdOnOffValue},
      {"c_AddSkillList", c_AddSkillList},
      {"c_AddNeedSkillList", c_AddNeedSkillList},
      {"RGB", RGB},
      {"c_ChangeDirectoryOfDatas", c_ChangeDirectoryOfDatas},
      {"SetEmitterInfo", SetEmitterInfo},
      {"SetMagicFloorInfo", SetMagicFloorInfo},
      {"SetEvilsPawInfo", SetEvilsPawInfo},
      {"SetOtherEffectInfo", SetOtherEffectInfo},
      {"SetAnimatedEmitterInfo", SetAnimatedEmitterInfo},
  };
  for (const luaL_Reg& function : kCoreFunctions) lua_register(state, function.name, function.func);
  RegisterWorldMapLuaFunctions(state);
  lua_register(state, "AddEntryQueue", AddEntryQueue);
  lua_register(state, "add_ingredient", add_ingredient);
  lua_register(state, "add_ingredient_rivero_upgrade_box", add_ingredient_rivero_upgrade_box);
  lua_register(state, "add_cashshop_banner", add_cashshop_banner);
}
