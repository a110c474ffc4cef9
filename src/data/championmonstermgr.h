#pragma once
// Champion monsters: per monster id the factor on its sprite's scale and the effects it carries
// into view, read from "System/monster_size_effect_new.lub". Created in the start-up sequence and
// loaded there; a failed load keeps what the script stored before failing.
#include <cstdint>
#include <map>
#include <vector>

#include "core/syslib/singleton.h"

class CGameActor;
struct lua_State;

class CChampionMonsterMgr : public CSingleton<CChampionMonsterMgr> {
 public:
  static constexpr const char* kScriptName = "System/monster_size_effect_new.lub";

  class lcData {
   public:
    explicit lcData(float size) : m_size(size) {}
    virtual ~lcData() = default;
    float m_size;
    std::vector<int32_t> m_effects;
  };

  CChampionMonsterMgr();
  virtual ~CChampionMonsterMgr();

  bool Load();
  // An id already present keeps its record.
  void AddItem(int32_t monsterId, float size);
  // Nothing for an id without a record.
  void AddEffect(int32_t monsterId, int32_t effectId);

  bool IsChampion(int32_t monsterId) const { return m_monsters.count(monsterId) != 0; }
  float GetSize(int32_t monsterId) const;
  const std::vector<int32_t>* GetEffects(int32_t monsterId) const;
  // Starts the monster's effects on the actor in order, through the data hooks: a class effect
  // where one serves the kind, else the scripted effect.
  void LaunchChampionEffect(int32_t monsterId, CGameActor* actor, int32_t masterId) const;

 private:
  static int AddItemRow(lua_State* state);
  static int AddEffectRow(lua_State* state);

  uint8_t m_created = 0;
  std::map<int32_t, lcData> m_monsters;
};

inline CChampionMonsterMgr* InstanceCChampionMonsterMgr() { return CChampionMonsterMgr::GetInstance(); }
