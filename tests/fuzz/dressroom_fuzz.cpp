// The dress room on whatever its four data scripts answer: each list's entries are names of any
// bytes (or numbers, or nothing) with any ids, or a script that never stops answering; the player's
// sex, job and worn values are arbitrary. The window reads the lists, is switched between them,
// picks rows and turns the preview, and is drawn. No list holds more than its limit, every
// selection stays inside its list or at its end, and the preview's direction stays a direction.
#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "context/clientcontext.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "fuzz_quiet.h"
#include "ui/controls/listbox.h"
#include "ui/uiwindowmgr.h"
#include "windows/content/dressroomwnd.h"

namespace {

// Every list answers from its table "lists[n]"; a list marked endless answers every index.
constexpr const char* kDressFuzzScript = R"(
  local function pick(n, index)
    if endless[n] then return "dye" .. index, index end
    local e = lists[n][index]
    if e == nil then return nil, 0 end
    return e[1], e[2]
  end
  function _get_DressHeadPaletteList(sex, index) return pick(1, index) end
  function _get_Headstylelist(sex, index) return pick(2, index) end
  function _get_DressBodyPaletteList(sex, index) return pick(3, index) end
  function _get_dresslist(sex, job, index) return pick(4, index) end)";

constexpr size_t kDressFuzzMostEntries = 300;
constexpr int kDressFuzzMostSteps = 64;

struct DressFuzzBytes {
  const uint8_t* data;
  size_t size;
  uint8_t Next8() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  int32_t Next32() {
    uint32_t value = 0;
    const size_t n = size < sizeof(value) ? size : sizeof(value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return static_cast<int32_t>(value);
  }
  // A text of up to 255 bytes, any of them.
  std::string NextText() {
    size_t n = Next8();
    if (n > size) n = size;
    std::string text(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return text;
  }
};

lua_State* PrepareDressScripts() {
  CClientContext* context = InstanceCClientContext();
  if (!context) {
    CClientContext::CreateInstance();
    context = InstanceCClientContext();
  }
  if (!context->m_luaBridge || !context->m_luaBridge->IsOpen()) {
    auto bridge = std::make_unique<CLuaBridge>();
    if (!bridge->Open() || luaL_dostring(bridge->GetState(), kDressFuzzScript) != 0) __builtin_trap();
    context->m_luaBridge = std::move(bridge);
  }
  return context->m_luaBridge->GetState();
}

// The four lists from the input: a byte of shape (bit 7 endless, the rest a count), then each
// entry's kind (a text name, a number name, no name), its name and its id.
void FillDressLists(lua_State* state, DressFuzzBytes& in) {
  lua_newtable(state);  // lists
  lua_newtable(state);  // endless
  for (int n = 1; n <= UISecondCostumeWnd::kListCount; ++n) {
    const uint8_t shape = in.Next8();
    lua_pushboolean(state, (shape & 0x80) != 0);
    lua_rawseti(state, -2, n);
    lua_newtable(state);
    const size_t count = (shape & 0x7F) * 3u % kDressFuzzMostEntries;
    for (size_t i = 1; i <= count && in.size > 0; ++i) {
      lua_newtable(state);
      const uint8_t kind = in.Next8() % 3;
      if (kind == 0) {
        const std::string name = in.NextText();
        lua_pushlstring(state, name.data(), name.size());
      } else if (kind == 1) {
        lua_pushnumber(state, in.Next32());
      } else {
        lua_pushnil(state);
      }
      lua_rawseti(state, -2, 1);
      lua_pushnumber(state, in.Next32());
      lua_rawseti(state, -2, 2);
      lua_rawseti(state, -2, static_cast<int>(i));
    }
    lua_rawseti(state, -3, n);
  }
  lua_setglobal(state, "endless");
  lua_setglobal(state, "lists");
}

bool DressRoomHolds(const UISecondCostumeWnd& room) {
  for (int kind = 0; kind < UISecondCostumeWnd::kListCount; ++kind) {
    const size_t entries = room.List(kind).size();
    if (entries > static_cast<size_t>(UISecondCostumeWnd::kMostEntries)) return false;
    const int32_t selected = room.SelectedIndex(kind);
    if (selected < 0 || static_cast<size_t>(selected) > entries) return false;
  }
  return room.Direction() >= 0 && room.Direction() < UISecondCostumeWnd::kDirections;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 16384) return 0;
  SilenceMessageBoxes();
  UIWindowMgr* manager = InstanceUIWindowMgr();
  if (!manager) return 0;
  lua_State* state = PrepareDressScripts();
  DressFuzzBytes in{data, size};
  PlayerState* player = ContextPlayer();
  if (player) {
    player->SetSex(in.Next8() & 1);
    player->m_job = in.Next32();
    player->m_headPalette = in.Next32();
    player->m_headStyle = in.Next32();
    player->m_bodyPalette = in.Next32();
  }
  FillDressLists(state, in);
  manager->SetScreenSize(800, 600);
  auto* room = dynamic_cast<UISecondCostumeWnd*>(manager->CreateWindowById(UISecondCostumeWnd::kWindowId));
  if (!room) return 0;
  if (!DressRoomHolds(*room)) __builtin_trap();
  for (int step = 0; step < kDressFuzzMostSteps && in.size > 0; ++step) {
    const uint8_t action = in.Next8();
    switch (action % 4) {
      case 0: room->HandleMessage(nullptr, kWndMsgEntryPicked, static_cast<int8_t>(in.Next8()), 0, 0, 0); break;
      case 1:
        // A row the list shows, or none, as a click on the list leaves it.
        if (UIListBoxNavi* list = room->GetListBox()) list->SetCurSel(in.Next8() % (list->GetRowCount() + 1) - 1);
        room->HandleMessage(nullptr, kWndMsgCommand, UISecondCostumeWnd::kListCommand, 0, 0, 0);
        break;
      case 2:
        room->HandleMessage(nullptr, kWndMsgCommand,
                            action & 4 ? UISecondCostumeWnd::kTurnLeftCommand : UISecondCostumeWnd::kTurnRightCommand,
                            0, 0, 0);
        break;
      default: room->OnDraw(); break;
    }
    if (!DressRoomHolds(*room)) __builtin_trap();
  }
  manager->RemoveAllWindows();
  return 0;
}
