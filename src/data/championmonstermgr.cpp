#include "data/championmonstermgr.h"

#include "data/datahooks.h"
#include "data/tablescript.h"

CChampionMonsterMgr::CChampionMonsterMgr() { m_created = 1; }

CChampionMonsterMgr::~CChampionMonsterMgr() = default;

bool CChampionMonsterMgr::Load() {
  return RunTableScript("ChampionMonsterMgr", kScriptName, {{"AddItem", AddItemRow}, {"AddEffect", AddEffectRow}},
                        this);
}

void CChampionMonsterMgr::AddItem(int32_t monsterId, float size) { m_monsters.try_emplace(monsterId, size); }

void CChampionMonsterMgr::AddEffect(int32_t monsterId, int32_t effectId) {
  auto it = m_monsters.find(monsterId);
  if (it != m_monsters.end()) it->second.m_effects.push_back(effectId);
}

float CChampionMonsterMgr::GetSize(int32_t monsterId) const {
  auto it = m_monsters.find(monsterId);
  return it == m_monsters.end() ? 0.0f : it->second.m_size;
}

const std::vector<int32_t>* CChampionMonsterMgr::GetEffects(int32_t monsterId) const {
  auto it = m_monsters.find(monsterId);
  return it == m_monsters.end() ? nullptr : &it->second.m_effects;
}

void CChampionMonsterMgr::LaunchChampionEffect(int32_t monsterId, CGameActor* actor, int32_t masterId) const {
  const std::vector<int32_t>* effects = GetEffects(monsterId);
  if (!effects) return;
  const DataHooks& hooks = GetDataHooks();
  for (int32_t effectId : *effects) {
    if (!hooks.createClassEffect(actor, effectId, masterId)) hooks.launchScriptedEffect(actor, effectId);
  }
}

namespace {

// Both rows test the second argument first, as the script's table was written for.
const char* CheckChampionRow(lua_State* state, int& id, int& value) {
  id = ArgumentFromTop(state, 1, 2);
  value = ArgumentFromTop(state, 2, 2);
  if (!IsNumberArgument(state, value)) return "2nd argment is must number";
  if (!IsNumberArgument(state, id)) return "1st argment is must number";
  return nullptr;
}

}  // namespace

int CChampionMonsterMgr::AddItemRow(lua_State* state) {
  int id = 0, size = 0;
  if (const char* bad = CheckChampionRow(state, id, size)) return ReturnRowResult(state, false, bad);
  ScriptOwner<CChampionMonsterMgr>(state)->AddItem(IntegerArgument(state, id),
                                                   static_cast<float>(NumberArgument(state, size)));
  return ReturnRowResult(state, true, nullptr);
}

int CChampionMonsterMgr::AddEffectRow(lua_State* state) {
  int id = 0, effect = 0;
  if (const char* bad = CheckChampionRow(state, id, effect)) return ReturnRowResult(state, false, bad);
  ScriptOwner<CChampionMonsterMgr>(state)->AddEffect(IntegerArgument(state, id), IntegerArgument(state, effect));
  return ReturnRowResult(state, true, nullptr);
}
