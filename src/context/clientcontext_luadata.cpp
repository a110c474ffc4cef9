// The data scripts: the context's Lua state, every script run into it in a fixed order (later
// scripts use what earlier ones defined), and the values read back at once.
#include <cstdio>
#include <string>
#include <vector>

#include "context/chatlayout.h"
#include "context/chatlayoutpath.h"
#include "context/clientcontext.h"
#include "context/optionoperations.h"
#include "core/file/diskpath.h"
#include "core/file/file.h"
#include "core/file/filesystem.h"
#include "core/lua/luabridge.h"
#include "core/lua/savedscript.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "data/userhotkeymgr.h"
#include "data/worldviewdata.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/msgbox.h"

namespace {

// "알 수 없는곳": the display name of a map the tables do not name.
constexpr int kMsgUnknownPlace = 187;

enum class ScriptKind {
  Data,   // "LuaFiles514\" in the data archives
  Saved,  // relative to the client folder, written by the client: source text only
};

struct DataScript {
  const char* name;
  ScriptKind kind;
};

constexpr ScriptKind D = ScriptKind::Data;
constexpr ScriptKind S = ScriptKind::Saved;

// Steps that something follows; the numbers are the scripts' places in the list, from 1.
enum Step {
  kHotKeyScript = 5,
  kUserKeys = 6,
  kSavedChatLayout = 17,
  kDefaultChatLayout = 18,
  kChatLayoutFunctions = 19,
  kPartyBookingFunctions = 31,
  kNewLayerDirections = 44,
  kLastNewLayerTable = 48,
  kKafraMoveMapFunctions = 59,
  kShadowTableFunctions = 66,
  kTransparentItemFunctions = 84,
};

constexpr DataScript kDataScripts[] = {
    {"Lua Files\\DataInfo\\ChangeDirectoryList", D},
    {"Lua Files\\MsgString_KR", D},
    {"Lua Files\\Common", D},
    {"Lua Files\\wndInfo", D},
    {"Lua Files\\HotKey_v2", D},
    {"SaveData\\UserKeys", S},
    {"Lua Files\\Emotion\\EmotionList_F", D},
    {"Lua Files\\Emotion\\EmotionList", D},
    {"Lua Files\\DataInfo\\NPCIdentity", D},
    {"Lua Files\\DataInfo\\jobName_F", D},
    {"Lua Files\\DataInfo\\jobName", D},
    {"Lua Files\\DataInfo\\PetInfo", D},
    {"Lua Files\\DataInfo\\AccessoryId", D},
    {"Lua Files\\DataInfo\\accName_F", D},
    {"Lua Files\\DataInfo\\accName", D},
    {"xofyldas", D},
    {"SaveData\\ChatWndInfo_U", S},
    {"Lua Files\\ChatWndInfo\\ChatWndInfo", D},
    {"Lua Files\\ChatWndInfo\\ChatWndInfo_F", D},
    {"Lua Files\\SkillInfoz\\jobinheritlist", D},
    {"Lua Files\\SkillInfoz\\SkillID", D},
    {"Lua Files\\SkillInfoz\\SkillInfoList", D},
    {"Lua Files\\SkillInfoz\\SkillDescript", D},
    {"Lua Files\\SkillInfoz\\SkillInfo_F", D},
    {"Lua Files\\SkillInfoz\\skilltreeview", D},
    {"Lua Files\\StateIcon\\EFSTIDs", D},
    {"Lua Files\\StateIcon\\StateIconInfo", D},
    {"Lua Files\\StateIcon\\StateIconInfo_F", D},
    {"Lua Files\\StateIcon\\StateIconImgInfo", D},
    {"lua files\\seekparty\\party_booking_config", D},
    {"lua files\\seekparty\\party_booking_function", D},
    {"System\\LuaFiles514\\OptionInfo", S},
    {"Lua Files\\OptionInfo\\CmdInfo", D},
    {"Lua Files\\OptionInfo\\OptionInfo_F", D},
    {"SaveData\\OptionInfo", S},
    {"Lua Files\\DataInfo\\SpriteRobeId", D},
    {"Lua Files\\DataInfo\\SpriteRobeName_F", D},
    {"Lua Files\\DataInfo\\SpriteRobeName", D},
    {"Lua Files\\SprEditInfo\\2DLayerDir_F", D},
    {"Lua Files\\SprEditInfo\\BigLayerDir_male", D},
    {"Lua Files\\SprEditInfo\\BigLayerDir_female", D},
    {"Lua Files\\SprEditInfo\\SmallLayerDir_male", D},
    {"Lua Files\\SprEditInfo\\SmallLayerDir_female", D},
    {"Lua Files\\SprEditInfo\\_New_2DLayerDir_F", D},
    {"Lua Files\\SprEditInfo\\_New_BigLayerDir_male", D},
    {"Lua Files\\SprEditInfo\\_New_BigLayerDir_female", D},
    {"Lua Files\\SprEditInfo\\_New_SmallLayerDir_male", D},
    {"Lua Files\\SprEditInfo\\_New_SmallLayerDir_female", D},
    {"Lua Files\\DataInfo\\NpcLocationRadius", D},
    {"Lua Files\\DataInfo\\NpcLocationRadius_F", D},
    {"Lua Files\\EffectTool\\effectmsgid", D},
    {"Lua Files\\EffectTool\\effectfunc", D},
    {"Lua Files\\EffectTool\\EffectToolUtil_ver_2", D},
    {"Lua Files\\SkillEffectInfo\\EffectID", D},
    {"Lua Files\\SkillEffectInfo\\ActorState", D},
    {"Lua Files\\SkillEffectInfo\\SkillEffectInfoList", D},
    {"Lua Files\\SkillEffectInfo\\SkillEffectInfo_F", D},
    {"Lua Files\\DataInfo\\KafraMoveMapServiceList", D},
    {"Lua Files\\DataInfo\\KafraMoveMapServiceList_F", D},
    {"Lua Files\\DataInfo\\HelpMsgStr", D},
    {"Lua Files\\EntryQueue\\EntryQueueList", D},
    {"Lua Files\\DataInfo\\WeaponTable", D},
    {"Lua Files\\DataInfo\\WeaponTable_F", D},
    {"Lua Files\\DataInfo\\JobIdentity", D},
    {"Lua Files\\DataInfo\\ShadowTable", D},
    {"Lua Files\\DataInfo\\ShadowTable_F", D},
    {"Lua Files\\DataInfo\\EnumVAR", D},
    {"Lua Files\\DataInfo\\AddRandomOptionNameTable", D},
    {"Lua Files\\DataInfo\\AddRandomOption_F", D},
    {"Lua Files\\DressRoom\\Dress_f", D},
    {"Lua Files\\DressRoom\\jobDressList", D},
    {"Lua Files\\DataInfo\\TitleTable", D},
    {"Lua Files\\HatEffectInfo\\HatEffectInfo", D},
    {"Lua Files\\SignBoardList_F", D},
    {"Lua Files\\SignBoardList", D},
    {"Lua Files\\StylingShop\\StylingShopInfo_F", D},
    {"Lua Files\\StylingShop\\StylingShopInfo", D},
    {"Lua Files\\EffectTool\\ForceRenderEffect", D},
    {"Lua Files\\OffsetItemPos\\OffsetItemPos_F", D},
    {"Lua Files\\OffsetItemPos\\OffsetItemPos", D},
    {"Lua Files\\datainfo\\RiveroDdukDDakBox", D},
    {"Lua Files\\datainfo\\RiveroUpgradeBox", D},
    {"Lua Files\\transparentItem\\transparentItem", D},
    {"Lua Files\\transparentItem\\transparentItem_f", D},
    {"Lua Files\\DataInfo\\TB_Layer_Priority", D},
    {"Lua Files\\datainfo\\tb_cashshop_banner", D},
    {"Lua Files\\Agit\\AgitConfig", D},
    {"Lua Files\\Agit\\AgitConfig_F", D},
};
static_assert(sizeof(kDataScripts) / sizeof(kDataScripts[0]) == 88);

// "알림" (notice)
constexpr const char* kNoticeCaption = "\xBE\xCB\xB8\xB2";
// "querytransparentiteminfo // %d 읽기 실패" (reading failed)
constexpr const char* kTransparentItemFailure = "querytransparentiteminfo // %d \xC0\xD0\xB1\xE2 \xBD\xC7\xC6\xD0";

bool LoadDataScript(CLuaBridge& bridge, const DataScript& script) {
  return script.kind == ScriptKind::Data ? bridge.LoadScript(script.name, true, false)
                                         : bridge.LoadScript(script.name, false, true);
}

bool LoadUserKeyFile(CLuaBridge& bridge) {
  SavedScriptRules rules;
  rules.readable = savedscript::KeptNames(bridge.GetState(), CUserHotkeyMgr::kKeyScriptNamesKey);
  return bridge.LoadSavedScript(CUserHotkeyMgr::kUserKeyScript, rules);
}

// The layout file reads nothing: only its ChatSubWnd_n tables of numbers and strings and its
// CanDragWnd number reach the data scripts. A file that fails is logged and the default layout
// runs instead.
bool LoadSavedChatLayout(CLuaBridge& bridge) {
  SavedScriptRules rules;
  rules.tablePrefix = kChatLayoutTablePrefix;
  rules.maxTables = static_cast<int>(ChatLayoutState::kMaxRecords);
  rules.numbers = {kChatLayoutDragFlag};
  return bridge.LoadSavedScript(kChatLayoutScript, rules);
}

}  // namespace

void CClientContext::LoadLuaDataFiles() {
  if (!m_luaBridge) {
    m_luaBridge = std::make_unique<CLuaBridge>();
    m_luaBridge->Open();
  }
  CLuaBridge& bridge = *m_luaBridge;
  bool savedChatLayout = false;
  bool newLayerTables = true;
  for (int step = 1; step <= static_cast<int>(std::size(kDataScripts)); ++step) {
    if (step == kDefaultChatLayout && savedChatLayout) continue;
    if (step > kNewLayerDirections && step <= kLastNewLayerTable && !newLayerTables) continue;
    // The user key file may read only what the key script defined: its names are recorded at its step.
    const std::vector<std::string> namesBefore =
        step == kHotKeyScript ? savedscript::GlobalNames(bridge.GetState()) : std::vector<std::string>();
    const bool loaded = step == kUserKeys          ? LoadUserKeyFile(bridge)
                        : step == kSavedChatLayout ? LoadSavedChatLayout(bridge)
                                                   : LoadDataScript(bridge, kDataScripts[step - 1]);
    if (step == kHotKeyScript) {
      savedscript::KeepNames(bridge.GetState(), CUserHotkeyMgr::kKeyScriptNamesKey,
                             savedscript::NewNames(namesBefore, savedscript::GlobalNames(bridge.GetState())));
    }
    switch (step) {
      case kHotKeyScript:
        // The saved files below are written into it.
        if (!plat::PathExists(DiskPathOf("data"))) plat::CreateDirectory("data");
        break;
      case kUserKeys: ResetTheHotKey(); break;
      case kSavedChatLayout: savedChatLayout = loaded && bridge.IsGlobalTable("ChatSubWnd_1"); break;
      case kChatLayoutFunctions: m_canDragWnd = bridge.GetGlobalNumber(kChatLayoutDragFlag) == 1 ? 1 : 0; break;
      case kPartyBookingFunctions: m_party.m_seekPartyInfo.LoadMapList(); break;
      case kNewLayerDirections:
        if (!loaded) {
          MessageBoxA(nullptr, "NO!! 2D_LAYER_NEW_TABLE", kNoticeCaption, MB_OK);
          newLayerTables = false;
        }
        break;
      case kLastNewLayerTable: m_newLayerRules = 1; break;
      case kKafraMoveMapFunctions: LoadNavigationScripts(); break;
      case kShadowTableFunctions:
        // A map without a display name of its own stays off the world view.
        LoadWorldViewData(m_luaBridge.get(), [this](const std::string& map) {
          return GetMapDisplayName(map) != GetMsgString(kMsgUnknownPlace);
        });
        break;
      case kTransparentItemFunctions:
        QueryTransparentItemInfo();
        LoadExternalSettings(*this);
        break;
      default: break;
    }
  }
}

void CClientContext::QueryTransparentItemInfo() {
  for (int i = 1; i <= kTransparentItemLast; ++i) {
    int32_t id = 0;
    TransparentItemInfo info;
    if (!CallLuaFunction(m_luaBridge.get(), "querytransparentiteminfo", "d>dddd", i, &id, &info.alphaA, &info.alphaB,
                         &info.periodMs)) {
      char text[128];
      std::snprintf(text, sizeof(text), kTransparentItemFailure, i);
      MessageBoxA(ShellState.MainWindow, text, "Error", MB_OK);
      return;
    }
    if (id == 0) return;  // the end of the script's list
    m_transparentItems.emplace(id, info);
  }
}

int32_t StartupTables::GetPulseValue(int32_t id) const {
  auto it = m_transparentItems.find(id);
  if (it == m_transparentItems.end()) return 255;  // an item without an entry is drawn opaque
  const int64_t a = it->second.alphaA, b = it->second.alphaB, period = it->second.periodMs;
  const int64_t difference = a > b ? a - b : b - a;
  if (difference == 0) return static_cast<int32_t>(b);
  // A period below 2 has no rising half to divide by: the layer rests at its second alpha.
  if (period < 2) return static_cast<int32_t>(b);
  // A triangle: up from the lower alpha during the first half of the period, back down after it.
  const int64_t half = static_cast<int64_t>(static_cast<float>(period) * 0.5f);
  const int64_t low = a < b ? a : b;
  const int64_t t = timeGetTime() % static_cast<uint32_t>(period);
  const int64_t u = t > half ? period - t : t;
  const float value = static_cast<float>(u) / static_cast<float>(half) * static_cast<float>(difference) + static_cast<float>(low);
  if (!(value > 0.0f)) return 0;
  if (value >= 255.0f) return 255;
  return static_cast<int32_t>(value);
}
