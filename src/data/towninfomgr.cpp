#include "data/towninfomgr.h"

#include "data/tablescript.h"

namespace {

// "유저인터페이스\"
#define KES_UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
constexpr const char* kTownIconPaths[CTownInfoMgr::kIconCount] = {
    KES_UI_FOLDER "Information\\Store.bmp",      KES_UI_FOLDER "Information\\Weaponshop.bmp",
    KES_UI_FOLDER "Information\\ArmorShops.bmp", KES_UI_FOLDER "Information\\Smithy.bmp",
    KES_UI_FOLDER "Information\\Guide.bmp",      KES_UI_FOLDER "Information\\Inn.bmp",
    KES_UI_FOLDER "Information\\kafra.bmp",      KES_UI_FOLDER "Information\\style.bmp",
    KES_UI_FOLDER "Information\\warp.bmp",       KES_UI_FOLDER "minimap\\Quest.bmp",
};
#undef KES_UI_FOLDER

}  // namespace

CTownInfoMgr::CTownInfoMgr() { m_created = 1; }

CTownInfoMgr::~CTownInfoMgr() = default;

bool CTownInfoMgr::Load() { return RunTableScript("CTownInfoMgr", kScriptName, {{"AddTownInfo", AddTownInfo}}, this); }

std::string CTownInfoMgr::IconPathOf(int32_t type) {
  // A type the ten icons do not cover shows no icon rather than reading past them.
  return type >= 0 && type < kIconCount ? kTownIconPaths[type] : "";
}

void CTownInfoMgr::AddEntry(const std::string& mapName, const std::string& name, int32_t x, int32_t y, int32_t type) {
  m_towns[mapName].push_back({type, name, x, y, IconPathOf(type)});
}

TownInfo CTownInfoMgr::GetTownInfo(const std::string& mapName, int32_t index) const {
  const std::vector<TownInfo>& list = GetTownList(mapName);
  if (static_cast<uint32_t>(index) >= list.size()) return TownInfo{};
  return list[static_cast<uint32_t>(index)];
}

const std::vector<TownInfo>& CTownInfoMgr::GetTownList(std::string_view mapName) const {
  static const std::vector<TownInfo> kNone;
  const auto it = m_towns.find(mapName.substr(0, mapName.find('.')));
  return it == m_towns.end() ? kNone : it->second;
}

int CTownInfoMgr::AddTownInfo(lua_State* state) {
  int at[5];
  for (int i = 0; i < 5; ++i) at[i] = ArgumentFromTop(state, i + 1, 5);
  // Checked from the last argument to the first.
  if (!IsNumberArgument(state, at[4])) return ReturnRowResult(state, false, "5th argment is must number");
  if (!IsNumberArgument(state, at[3])) return ReturnRowResult(state, false, "4th argment is must number");
  if (!IsNumberArgument(state, at[2])) return ReturnRowResult(state, false, "3th argment is must number");
  if (!IsStringArgument(state, at[1])) return ReturnRowResult(state, false, "2nd argment is must string");
  if (!IsStringArgument(state, at[0])) return ReturnRowResult(state, false, "1st argment is must string");
  ScriptOwner<CTownInfoMgr>(state)->AddEntry(StringArgument(state, at[0]), StringArgument(state, at[1]),
                                             IntegerArgument(state, at[2]), IntegerArgument(state, at[3]),
                                             IntegerArgument(state, at[4]));
  return ReturnRowResult(state, true, nullptr);
}
