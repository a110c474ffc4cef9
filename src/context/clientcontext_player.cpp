// The player block's defaults and the resets between characters.
#include <cmath>
#include <initializer_list>

#include "context/clientcontext.h"
#include "context/minimapvalues.h"
#include "context/storesearchstate.h"
#include "core/syslib/random.h"
#include "platform/sysinfo.h"

namespace {

// The name a character shows before the server names it (14 bytes).
constexpr const char* kDefaultCharacterName = "KestrunePlayer";
constexpr int32_t kStatusPointCostStart = 2;
constexpr int64_t kExpStarts[4] = {0, 999999, 999999, 0};
constexpr int32_t kPlayerValueStarts[8] = {0, 0, 0, 0, 13, 5, 20, 0};

}  // namespace

void CClientContext::InitPlayerDefaults() {
  m_snapValue1013 = static_cast<float>(std::sqrt(50.0));
  // Stand-in vitals and money until the server sends the character's own.
  const int32_t r = Rand() % 1024 + 1;
  if (m_maxHp != r) {
    m_maxHp = r;
    RefreshVitalsDisplay();
  }
  if (m_hp != r) {
    m_hp = r;
    RefreshVitalsDisplay();
  }
  m_money = r;
  m_baseLevel = r;
  m_statusVar55 = r;
  SetCharacterName(kDefaultCharacterName);

  for (int i = 0; i < 4; ++i) m_expValues[i] = kExpStarts[i];
  for (int32_t& value : m_guildInfoValues) value = 0;
  for (int32_t& cost : m_statusPointCosts) cost = kStatusPointCostStart;
  for (int32_t& value : m_statusValues) value = 0;
  m_ammoInventoryIndex = 0;
  m_playerFlagA = 0;
  m_playerIdA = -1;
  m_playerIdB = -1;
  m_playerFlagB = 0;
  for (int i = 0; i < 8; ++i) m_playerValues[i] = kPlayerValueStarts[i];

  m_isItemSnap = 0;
  m_isMonsterSnap = 1;
  m_monsterSnapOn_Skill = 1;
  m_monsterSnapOn_NoSkill = 0;
  m_bMakeMissEffect = 1;
  m_isLowMemory = IsLowMemory(plat::PhysicalMemoryBytes());
  m_vitalsWord = 0;
  m_bShowBattleFieldIcon = 1;
}

void CClientContext::ResetCharacterLists() {
  m_purchaseList.Clear();
  m_sellList.Clear();
  m_shopStockList.Clear();
  ClearMyExchangeSlots();
  m_partnerExchangeAmount = 0;
  for (CItemRecord& slot : m_partnerExchangeSlots) slot.m_count = 0;
  m_storageList.Clear();
  m_skills.m_charSkillList.clear();
  m_friendList.clear();
  m_party.ClearPartyList();
  ClearMailAttachments();
}

void CClientContext::ResetInventoryAndEquip() {
  m_inventoryList.Clear();
  m_recentValues.clear();
  for (CItemRecord& slot : m_equipSlots) slot.Clear();
}

void CompanionState::ResetHomunCounters() {
  for (int32_t& counter : m_homunCounters) counter = 0;
}

void CompanionState::ResetMercCounters() {
  for (int32_t& counter : m_mercCounters) counter = 0;
}

void CompanionState::ClearCompanionMoveTargets() {
  for (int32_t* target : {m_homunMoveTarget, m_mercMoveTarget}) {
    if (target[2]) target[0] = target[1] = target[2] = 0;
  }
}

void InterfaceState::ResetSelectionState() {
  StoreSearchState.Reset();
  MinimapValues.Reset();
}

void CClientContext::MarkCounterMapEntries() {
  for (auto& entry : m_skills.m_counterRaisedIds) entry.second = 1;
}
