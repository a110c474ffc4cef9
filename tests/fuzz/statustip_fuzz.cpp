// The status-icon tip on whatever the data scripts answer: the input chooses the screen height, the
// icons and their end times, the point, the time-limit answer, and the description texts and
// colours the script gives line by line (texts of any bytes and conversions, a failing line). The
// texts are filled as values, never used as formats, and the tip never holds more lines than its
// limit.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "context/clientcontext.h"
#include "context/screenstate.h"
#include "core/lua/luabridge.h"
#include "modes/game/gamemode.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusicons.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindowmgr.h"

namespace {

constexpr size_t kMostTipLines = 32;

// Every line number the scripts are asked for answers the next text of the list; the list runs
// out into empty texts, a line of number 0 raises an error.
constexpr const char* kTipScript = R"(
  function GetTimeLimitInfo(id) return limited, timeLine end
  function GetStateIconDescript(id, line)
    if failAt == line then error("failed") end
    local text = texts[line]
    if text == nil then return "", 0, 0, 0 end
    return text, line * 7, line * 13, line * 31
  end)";

struct FuzzBytes {
  const uint8_t* data;
  size_t size;
  uint32_t Next32() {
    uint32_t value = 0;
    const size_t n = size < sizeof(value) ? size : sizeof(value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
  }
  // A text of up to 255 bytes, any of them.
  std::string NextText() {
    if (size == 0) return {};
    size_t n = data[0];
    ++data;
    --size;
    if (n > size) n = size;
    std::string text(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return text;
  }
};

CLuaBridge* PrepareScripts() {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    CClientContext::CreateInstance();
    context = InstanceCClientContext();
  }
  if (!context->m_luaBridge || !context->m_luaBridge->IsOpen()) {
    auto bridge = std::make_unique<CLuaBridge>();
    if (!bridge->Open() || luaL_dostring(bridge->GetState(), kTipScript) != 0) __builtin_trap();
    context->m_luaBridge = std::move(bridge);
  }
  return context->m_luaBridge.get();
}

void SetNumber(lua_State* state, const char* name, int32_t value) {
  lua_pushnumber(state, value);
  lua_setglobal(state, name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 8192) return 0;
  static plat::FakeClock clock(5000000);
  plat::SetClock(&clock);
  CLuaBridge* scripts = PrepareScripts();
  lua_State* state = scripts->GetState();
  FuzzBytes in{data, size};
  ScreenState.g_screenWidth = 1024;
  ScreenState.g_screenHeight = static_cast<int32_t>(in.Next32() % 2000);
  const uint32_t shape = in.Next32();
  SetNumber(state, "limited", static_cast<int32_t>(shape & 1));
  SetNumber(state, "timeLine", static_cast<int32_t>(in.Next32()));
  SetNumber(state, "failAt", static_cast<int32_t>((shape >> 1) & 0x3F));
  const int32_t x = static_cast<int32_t>(in.Next32());
  const int32_t y = static_cast<int32_t>(in.Next32());

  CGameMode mode;
  const uint32_t icons = (shape >> 8) % 40;
  for (uint32_t i = 0; i < icons; ++i) {
    StatusIconEntry entry;
    entry.values[0] = static_cast<int32_t>(in.Next32());
    entry.values[1] = static_cast<int32_t>(in.Next32());
    GameModeStatusIcons(mode).m_statusIconList.push_back(entry);
  }
  lua_newtable(state);
  for (int line = 1; in.size > 0 && line <= 40; ++line) {
    const std::string text = in.NextText();
    lua_pushlstring(state, text.data(), text.size());
    lua_rawseti(state, -2, line);
  }
  lua_setglobal(state, "texts");

  ScreenServiceState.Reset();
  // Twice: the second point on the same icon takes the kept tip and refreshes its time line.
  UpdateStatusIconTip(mode, x, y);
  UpdateStatusIconTip(mode, x, y);
  if (const UITransBalloonText* tip = ScreenServiceState.statusInfoWnd) {
    if (tip->Lines().size() > kMostTipLines) __builtin_trap();
  }
  InstanceUIWindowMgr()->RemoveAllWindows();
  ScreenServiceState.Reset();
  return 0;
}
