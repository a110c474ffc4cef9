// The chat layout file is text from the client's folder that runs at every start: any text runs on
// its own (nothing but its plain tables and flag comes over, the state stays balanced), and what it
// leaves, written back and loaded again, writes the same file.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "context/chatlayout.h"
#include "context/chatlayoutpath.h"
#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/lua/savedscript.h"
#include "fuzz_quiet.h"
#include "windows/mapchat/chatlayoutfile.h"

namespace {

// The demo's rules, as the data script has them: each table in order becomes a record.
constexpr const char* kFuzzLayoutRules = R"(
  local n = 1
  while n <= 10 do
    local t = _G["ChatSubWnd_" .. n]
    if type(t) ~= "table" then break end
    local state = t.TabState or "On"
    local key = SetSubChatWndList(state, t.TabName or "", t.XPos or 0, t.YPos or 0, t.Width or 0, t.Height or 0)
    for k = 1, 22 do SetSubChatWndOption(state, key, k, t["option" .. k] or 0) end
    n = n + 1
  end
)";

SavedScriptRules FuzzLayoutRules() {
  SavedScriptRules rules;
  rules.tablePrefix = kChatLayoutTablePrefix;
  rules.maxTables = static_cast<int>(ChatLayoutState::kMaxRecords);
  rules.numbers = {kChatLayoutDragFlag};
  return rules;
}

// Runs the text and the rules; the layout written from what they made, or false when the text
// was refused.
bool FuzzLoadLayout(CLuaBridge& bridge, CClientContext& context, std::string_view text, std::string& written) {
  lua_State* state = bridge.GetState();
  context.m_chatLayout.Reset();
  std::string error;
  if (!savedscript::RunSandboxed(state, text, "fuzz", FuzzLayoutRules(), error)) return false;
  // A field of the wrong kind (a text for a position) fails the rules as any data script's error:
  // the layout is then refused, never half taken.
  if (luaL_dostring(state, kFuzzLayoutRules) != 0) {
    lua_settop(state, 0);
    return false;
  }
  context.m_chatLayout.canDragWnd = bridge.GetGlobalNumber(kChatLayoutDragFlag) == 1 ? 1 : 0;
  written = FormatChatWndInfo(context.m_chatLayout);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilenceMessageBoxes();
  static CLuaBridge bridge;
  if (!bridge.IsOpen() && !bridge.Open()) return 0;
  CClientContext* context = InstanceCClientContext();
  if (!context) return 0;
  lua_State* state = bridge.GetState();
  std::string first, second;
  if (FuzzLoadLayout(bridge, *context, std::string_view(reinterpret_cast<const char*>(data), size), first)) {
    if (!FuzzLoadLayout(bridge, *context, first, second)) __builtin_trap();
    if (first != second) __builtin_trap();
  }
  if (lua_gettop(state) != 0) __builtin_trap();
  // The next input starts without this one's flag.
  lua_pushnil(state);
  lua_setglobal(state, kChatLayoutDragFlag);
  context->m_chatLayout.Reset();
  return 0;
}
