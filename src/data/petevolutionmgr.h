#pragma once
// Pet evolution: per pet egg the eggs its pet may evolve into with the materials each takes, and
// the eggs whose pets may be fed automatically. Read once from "system\PetEvolutionCln_true.lub".
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "data/loadedsingleton.h"
#include "data/tableinsertresult.h"

struct lua_State;

// Pet eggs are the items 9001 to 9499.
constexpr bool IsPetEggItemNumber(int32_t itemNumber) { return itemNumber >= 9001 && itemNumber <= 9499; }

struct PetEvolutionMaterial {
  int32_t itemId = 0;
  int32_t count = 0;
  bool operator==(const PetEvolutionMaterial&) const = default;
};

struct PetEvolutionRecipe {
  int32_t targetEggId = 0;
  std::vector<PetEvolutionMaterial> materials;
};

class CPetEvolutionMgr : public CLoadedSingleton<CPetEvolutionMgr> {
 public:
  static constexpr const char* kScriptName = "system\\PetEvolutionCln_true.lub";

  CPetEvolutionMgr();
  virtual ~CPetEvolutionMgr();

  bool LoadFile();
  TableInsertResult AddRecipe(int32_t eggId, int32_t targetEggId, int32_t materialId, int32_t count);
  TableInsertResult AddAutoFeedingPet(int32_t eggId);

  std::pair<bool, std::vector<int32_t>> GetEvolutionTargets(int32_t eggId) const;
  std::pair<bool, std::vector<PetEvolutionMaterial>> GetEvolutionMaterials(int32_t eggId, int32_t targetEggId) const;
  bool IsAutoFeedingPet(int32_t eggId) const;

 private:
  static int InsertEvolutionRecipeLGU(lua_State* state);
  static int InsertPetAutoFeeding(lua_State* state);

  uint8_t m_created = 0;
  std::map<int32_t, std::vector<PetEvolutionRecipe>> m_recipes;
  std::vector<int32_t> m_autoFeeding;
};

inline CPetEvolutionMgr* InstanceCPetEvolutionMgr() { return CPetEvolutionMgr::GetInstance(); }
