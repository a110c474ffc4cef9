// The external settings and the navigation scripts of the service and edition.
#include <cstring>
#include <iterator>
#include <string>

#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/externalsettings.h"
#include "context/optionoperations.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/lua/luabridge.h"
#include "core/shell/errorbox.h"

namespace {

using E = ExternalSettings;

constexpr const char* kMaxLevel = "MaxLevelTable";
constexpr const char* kAura99 = "Level99AuraTable";
constexpr const char* kAuraMax = "MaxLevelAuraTable";

constexpr E::Key kLevelKeys[] = {
    {kMaxLevel, "BaseLevel", &E::BaseLevel},
    {kMaxLevel, "BaseLevel3rd", &E::BaseLevel3rd},
    {kMaxLevel, "BaseLevelExtend2", &E::BaseLevelExtend2},
    {kMaxLevel, "BaseLevelUpperJob", &E::BaseLevelUpperJob},
    {kMaxLevel, "BaseLevelHomun", &E::BaseLevelHomun},
    {kMaxLevel, "JobLevelNovice", &E::JobLevelNovice},
    {kMaxLevel, "JobLevelSuperNovice", &E::JobLevelSuperNovice},
    {kMaxLevel, "JobLevelBase", &E::JobLevelBase},
    {kMaxLevel, "JobLevel2nd", &E::JobLevel2nd},
    {kMaxLevel, "JobLevel3rd", &E::JobLevel3rd},
    {kMaxLevel, "JobLevelExtend2", &E::JobLevelExtend2},
    {kMaxLevel, "JobLevelUpperJob", &E::JobLevelUpperJob},
};
constexpr E::Key kSecondRaceKeys[] = {
    {kMaxLevel, "BaseLevelDoram", &E::BaseLevelDoram},
    {kMaxLevel, "JobLevelDoram", &E::JobLevelDoram},
};
constexpr E::Key kAuraKeys[] = {
    {kAura99, "Default99LvAura", &E::Default99LvAura},
    {kAura99, "Default99LvAura_sub", &E::Default99LvAura_sub},
    {kAura99, "Baby99LvAura", &E::Baby99LvAura},
    {kAura99, "Baby99LvAura_sub", &E::Baby99LvAura_sub},
    {kAura99, "SecondHigh99LvAura", &E::SecondHigh99LvAura},
    {kAura99, "SecondHigh99LvAura_sub", &E::SecondHigh99LvAura_sub},
    {kAura99, "Homun99LvAura", &E::Homun99LvAura},
    {kAura99, "Homun99LvAura_sub", &E::Homun99LvAura_sub},
    {kAura99, "Boss99LvAura_sub", &E::Boss99LvAura_sub},
    {kAuraMax, "Default150LvAura", &E::Default150LvAura},
    {kAuraMax, "Default150LvAura_sub", &E::Default150LvAura_sub},
    {kAuraMax, "Default160LvAura", &E::Default160LvAura},
    {kAuraMax, "Default160LvAura_sub", &E::Default160LvAura_sub},
    {kAuraMax, "HomunMaxLvAura", &E::HomunMaxLvAura},
    {kAuraMax, "HomunMaxLvAura_sub", &E::HomunMaxLvAura_sub},
    {kAuraMax, "Default185LvAura", &E::Default185LvAura},
    {kAuraMax, "Default185LvAura_sub", &E::Default185LvAura_sub},
};

// The scripts of the services other than Korea: the test edition's and the others'.
struct ServiceScripts {
  int32_t serviceType;
  const char* test;
  const char* live;
};
constexpr ServiceScripts kServiceScripts[] = {
    {kServiceAmerica, "Lua Files\\service_usa\\ExternalSettings_usa_tes",
     "Lua Files\\service_usa\\ExternalSettings_usa"},
    {kServiceJapan, "Lua Files\\service_japan\\ExternalSettings_jp_tes",
     "Lua Files\\service_japan\\ExternalSettings_jp"},
    {kServiceChina, "Lua Files\\service_china\\ExternalSettings_ch_tes",
     "Lua Files\\service_china\\ExternalSettings_ch"},
    {kServiceTaiwan, "Lua Files\\service_taiwan\\ExternalSettings_tw_tes",
     "Lua Files\\service_taiwan\\ExternalSettings_tw"},
    {kServiceThai, "Lua Files\\service_thailand\\ExternalSettings_th_tes",
     "Lua Files\\service_thailand\\ExternalSettings_th"},
    {kServiceIndonesia, "Lua Files\\service_indonesia\\ExternalSettings_id_tes",
     "Lua Files\\service_indonesia\\ExternalSettings_id"},
    {kServicePhilippine, "Lua Files\\service_philippine\\ExternalSettings_ph_tes",
     "Lua Files\\service_philippine\\ExternalSettings_ph"},
    {kServiceBrazil, "Lua Files\\service_brazil\\ExternalSettings_br_tes",
     "Lua Files\\service_brazil\\ExternalSettings_br"},
    {kServiceVietnam, "Lua Files\\service_vietnam\\ExternalSettings_vn_tes",
     "Lua Files\\service_vietnam\\ExternalSettings_vn"},
    {kServiceFrance, "Lua Files\\service_france\\ExternalSettings_fr_tes",
     "Lua Files\\service_france\\ExternalSettings_fr"},
};

const char* KoreanScriptFor(int32_t serverType, const char* editionWord) {
  const auto has = [editionWord](const char* part) { return editionWord && std::strstr(editionWord, part); };
  switch (serverType) {
    case kServerTessel:
      return has("QmTessel") ? "Lua Files\\service_korea\\ExternalSettings_kr_tes_qm"
                             : "Lua Files\\service_korea\\ExternalSettings_kr_tes";
    case kServerLocal: return "Lua Files\\service_korea\\ExternalSettings_kr_indoor";
    case kServerPrimary:
      if (has("Dev")) return "Lua Files\\service_korea\\ExternalSettings_kr_qm";
      return "Lua Files\\service_korea\\ExternalSettings_kr";
    default: return "Lua Files\\service_korea\\ExternalSettings_kr";
  }
}

constexpr const char* kSettingsError = "Error ExternSettings Value";

// The navigation scripts after "Navi_f_", each followed by the region word.
constexpr const char* kNaviTables[] = {"Navi_Map_",          "Navi_Npc_",         "Navi_Mob_",    "Navi_Link_",
                                       "Navi_LinkDistance_", "Navi_NpcDistance_", "Navi_Scroll_", "navi_picknpc_"};
constexpr const char* kNaviFolder = "Lua Files\\Navigation\\";

}  // namespace

std::span<const E::Key> ExternalSettings::LevelKeys() { return kLevelKeys; }
std::span<const E::Key> ExternalSettings::SecondRaceKeys() { return kSecondRaceKeys; }
std::span<const E::Key> ExternalSettings::AuraKeys() { return kAuraKeys; }

const char* externalsettings::ScriptFor(int32_t serviceType, int32_t serverType, const char* editionWord) {
  if (serviceType == kServiceKorea) return KoreanScriptFor(serverType, editionWord);
  for (const ServiceScripts& row : kServiceScripts) {
    if (row.serviceType == serviceType) return serverType == kServerTessel ? row.test : row.live;
  }
  return nullptr;
}

const char* externalsettings::NaviRegionFor(int32_t serverType) {
  if (serverType == kServerPrimary) return "krpri";
  if (serverType == kServerTessel) return "krTes";
  return "krLoc";
}

void CClientContext::LoadNavigationScripts() {
  if (!m_luaBridge) return;
  const std::string region = externalsettings::NaviRegionFor(ClientInfo.ServerType);
  if (!m_luaBridge->LoadScript((kNaviFolder + ("Navi_f_" + region)).c_str(), true, false)) return;
  for (const char* table : kNaviTables) {
    std::string name = table;
    // The local set spells its distance file in lower case.
    if (region == "krLoc" && name == "Navi_NpcDistance_") name = "Navi_npcDistance_";
    m_luaBridge->LoadScript((kNaviFolder + name + region).c_str(), true, false);
  }
  GetContextHooks().loadNavigationTables(m_luaBridge.get());
}

// Each read writes the script's answer into its member; a failed call leaves -1 there.
bool ReadExternalSettingKeys(CClientContext& context, std::span<const ExternalSettings::Key> keys) {
  bool complete = true;
  for (const ExternalSettings::Key& key : keys) {
    int32_t& value = context.m_externalSettings.*key.member;
    value = -1;
    CallLuaFunction(context.m_luaBridge.get(), "GetTableIntValueForC", "ss>d", key.table, key.key, &value);
    if (value == -1) complete = false;
  }
  return complete;
}

void LoadExternalSettings(CClientContext& context) {
  context.m_externalSettings.Reset();
  if (!context.m_luaBridge) return;
  const char* script =
      externalsettings::ScriptFor(ClientInfo.ServiceType, ClientInfo.ServerType, StartupState.LaunchInfo.serviceWord);
  if (script) context.m_luaBridge->LoadScript(script, true, false);
  if (!ReadExternalSettingKeys(context, ExternalSettings::LevelKeys())) ShowErrorBox(kSettingsError, MB_OK);
  ReadExternalSettingKeys(context, ExternalSettings::SecondRaceKeys());
  if (context.m_externalSettings.JobLevelDoram == -1) ShowErrorBox(kSettingsError, MB_OK);
  bool doram = false;
  CallLuaFunction(context.m_luaBridge.get(), "GetTableBoolValueForC", "ss>b", "MakeableRace", "Doram", &doram);
  context.m_externalSettings.Doram = doram;
  context.m_makeableDoram = doram ? 1 : 0;
  ReadExternalSettingKeys(context, ExternalSettings::AuraKeys());
}
