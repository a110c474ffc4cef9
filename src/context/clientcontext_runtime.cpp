// The runtime state: the install folder in the registry, the clock base and the runtime members'
// starting values, set once early in start-up.
#include "context/chatbanoperations.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "core/config/clientinfo.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace {

constexpr int32_t kServerTypeTessel = 1;
constexpr int32_t kMaximumStart = 999999;
constexpr int32_t kRatioStart = 100;
constexpr const char* kMercenaryName = "\xBF\xEB\xBA\xB4";  // 용병 (mercenary)

// The install folder goes to the registry for the launcher and the setup tool; failures are silent.
void RecordInstallFolder() {
  const std::string folder = CClientContext::InstallFolderOf(plat::ExecutablePath());
  plat::CRegistryStore::Instance().SetValue(HKEY_CURRENT_USER, CClientContext::kInstallPathKey,
                                            CClientContext::InstallPathValueName(ClientInfo.ServerType), REG_SZ,
                                            folder.data(), static_cast<DWORD>(folder.size()));
}

}  // namespace

std::string RuntimeRules::InstallFolderOf(const std::string& executablePath) {
  const size_t last = executablePath.find_last_of('/');
  return last == std::string::npos ? std::string() : executablePath.substr(0, last + 1);
}

const char* RuntimeRules::InstallPathValueName(int32_t serverType) {
  return serverType == kServerTypeTessel ? "TesselPath" : "KesPath";
}

uint32_t RuntimeRules::ComputeClockBase(const plat::SystemTime& utc, uint32_t tick) {
  // Every month counts 31 days and every year 372: the value grows with time without being a date.
  // The 9 hours turn UTC into Korean standard time. All of it wraps in 32 bits.
  uint32_t value = (utc.year % 256u) * 372u + utc.month * 31u + utc.day;
  value = value * 24u + utc.hour + 9u;
  value = value * 60u + utc.minute;
  value = value * 60u + utc.second;
  value = value * 1000u + utc.milliseconds;
  return value - tick;
}

void CClientContext::InitRuntimeState() {
  RecordInstallFolder();
  m_clockBase = ComputeClockBase(plat::GetSystemTime(), timeGetTime());

  // The runtime members' starting values.
  GetContextHooks().clearMapTables();
  m_accountId = 0;
  SetCharacterName("");
  m_petId = -1;
  m_petName.clear();
  for (int32_t& ratio : m_petRatios) ratio = kRatioStart;
  m_homunId = -1;
  m_homunName.clear();
  for (int32_t& counter : m_homunCounters) counter = 0;
  for (int32_t& maximum : m_homunMaxima) maximum = kMaximumStart;
  for (int32_t& ratio : m_homunRatios) ratio = kRatioStart;
  m_mercId = -1;
  m_mercName = kMercenaryName;
  for (int32_t& counter : m_mercCounters) counter = 0;
  for (int32_t& maximum : m_mercMaxima) maximum = kMaximumStart;
  m_companionId4 = -1;
  m_companionName4.clear();
  m_homun.Reset();
  m_merc.Reset();
  m_pet.Reset();
  LoadReactionTable();
  m_bShowSkillDescript = 1;
  m_isEffectOn = 1;
  m_isMinEffect = 0;
  m_resetTickCount = timeGetTime();
  ReadProhibitionLogAtSetup(*this);
  ResetSelectionState();
  ResetCachedIds(1, 1, 1);
  ClearCashTabs();
  ClearMailAttachments();
  m_achievements.Reset();
  m_resetTime = timeGetTime();
}
