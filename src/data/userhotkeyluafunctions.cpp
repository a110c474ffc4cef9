// The key-binding scripts' one file: "SaveData\\UserKeys.lua", written anew with the script's text.
// The name is fixed: a script chooses no file. The file is read back at every start as a saved
// script (CLuaBridge::LoadSavedScript), so only a text that would load there is written: it must
// compile as source and run against stand-ins of the key script's names. It is written beside the
// old file and renamed over it, so that a failed write keeps the old bindings.
#include <lua.hpp>

#include <cstdint>
#include <string>

#include "core/file/diskpath.h"
#include "core/file/file.h"
#include "core/lua/luafunctions.h"
#include "core/lua/savedscript.h"
#include "data/userhotkeymgr.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr const char* kUserKeyTempSuffix = ".new";

bool WriteUserKeyText(const char* text, size_t length) {
  if (length > UINT32_MAX) return false;
  const std::string name = CUserHotkeyMgr::kUserKeyFile;
  const std::string temporary = name + kUserKeyTempSuffix;
  CFile file;
  if (!file.Open(temporary.c_str(), 0x1001)) return false;
  const bool written = file.Write(text, static_cast<uint32_t>(length));
  file.Close();
  if (written && plat::RenamePath(DiskPathOf(temporary), DiskPathOf(name))) return true;
  plat::DeleteFile(DiskPathOf(temporary));
  return false;
}

int c_SaveUserKeyFile(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  std::string error;
  const std::vector<std::string> names = savedscript::KeptNames(state, CUserHotkeyMgr::kKeyScriptNamesKey);
  bool written = false;
  if (!savedscript::CheckText(text, length, names, error)) {
    plat::LogError("%s: not written, the text would not load: %s", CUserHotkeyMgr::kUserKeyFile, error.c_str());
  } else {
    written = WriteUserKeyText(text, length);
    if (!written) plat::LogError("%s: not written", CUserHotkeyMgr::kUserKeyFile);
  }
  lua_pushboolean(state, written ? 1 : 0);
  return 1;
}

const ScriptFunctionRegistrar kUserKeyFunctions({{"c_SaveUserKeyFile", c_SaveUserKeyFile}});

}  // namespace
