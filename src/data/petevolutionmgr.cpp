#include "data/petevolutionmgr.h"

#include <algorithm>

#include "data/tablescript.h"

CPetEvolutionMgr::CPetEvolutionMgr() { m_created = 1; }

CPetEvolutionMgr::~CPetEvolutionMgr() = default;

bool CPetEvolutionMgr::LoadFile() {
  return RunTableScript(
      "CPetEvolutionMgr", kScriptName,
      {{"InsertEvolutionRecipeLGU", InsertEvolutionRecipeLGU}, {"InsertPetAutoFeeding", InsertPetAutoFeeding}}, this,
      CTableScript::kErrorColon);
}

TableInsertResult CPetEvolutionMgr::AddRecipe(int32_t eggId, int32_t targetEggId, int32_t materialId, int32_t count) {
  std::vector<PetEvolutionRecipe>& recipes = m_recipes[eggId];
  auto recipe = std::find_if(recipes.begin(), recipes.end(),
                             [&](const PetEvolutionRecipe& r) { return r.targetEggId == targetEggId; });
  if (recipe == recipes.end()) {
    recipes.push_back({targetEggId, {{materialId, count}}});
    return TableInsertResult::Good();
  }
  std::vector<PetEvolutionMaterial>& materials = recipe->materials;
  if (std::any_of(materials.begin(), materials.end(),
                  [&](const PetEvolutionMaterial& m) { return m.itemId == materialId; })) {
    return TableInsertResult::Fail("duplicate material ITID");
  }
  materials.push_back({materialId, count});
  return TableInsertResult::Good();
}

TableInsertResult CPetEvolutionMgr::AddAutoFeedingPet(int32_t eggId) {
  if (IsAutoFeedingPet(eggId)) return TableInsertResult::Fail("PetEggITID already exist in AutoFeedingPetList");
  m_autoFeeding.push_back(eggId);
  return TableInsertResult::Good();
}

std::pair<bool, std::vector<int32_t>> CPetEvolutionMgr::GetEvolutionTargets(int32_t eggId) const {
  auto it = m_recipes.find(eggId);
  if (it == m_recipes.end() || it->second.empty()) return {false, {}};
  std::vector<int32_t> targets;
  for (const PetEvolutionRecipe& recipe : it->second) targets.push_back(recipe.targetEggId);
  return {true, targets};
}

std::pair<bool, std::vector<PetEvolutionMaterial>> CPetEvolutionMgr::GetEvolutionMaterials(int32_t eggId,
                                                                                           int32_t targetEggId) const {
  auto it = m_recipes.find(eggId);
  if (it == m_recipes.end()) return {false, {}};
  for (const PetEvolutionRecipe& recipe : it->second) {
    if (recipe.targetEggId == targetEggId) return {true, recipe.materials};
  }
  return {false, {}};
}

bool CPetEvolutionMgr::IsAutoFeedingPet(int32_t eggId) const {
  return std::find(m_autoFeeding.begin(), m_autoFeeding.end(), eggId) != m_autoFeeding.end();
}

int CPetEvolutionMgr::InsertEvolutionRecipeLGU(lua_State* state) {
  static constexpr const char* kMessages[] = {"argment 1st is must number", "argment 2nd is must number",
                                              "argment 3th is must number", "argment 4th is must number"};
  int32_t value[4];
  for (int i = 0; i < 4; ++i) {
    const int at = ArgumentFromTop(state, i + 1, 4);
    if (!IsNumberArgument(state, at)) return ReturnRowResult(state, false, kMessages[i]);
    value[i] = IntegerArgument(state, at);
  }
  const int32_t egg = value[0], target = value[1], material = value[2], count = value[3];
  if (!IsPetEggItemNumber(egg)) {
    return ReturnRowResult(state, false, FormatRowMessage("PetEgg Item %d not found or not petegg", egg).c_str());
  }
  if (!IsPetEggItemNumber(target)) {
    return ReturnRowResult(state, false,
                           FormatRowMessage("Revolutuion PetEgg Item %d not found or not petegg", target).c_str());
  }
  if (count <= 0) return ReturnRowResult(state, false, FormatRowMessage("Material Item Cnt %d Error", count).c_str());
  const TableInsertResult result = ScriptOwner<CPetEvolutionMgr>(state)->AddRecipe(egg, target, material, count);
  if (result.ok) return ReturnRowResult(state, true, nullptr);
  return ReturnRowResult(state, false, FormatRowMessage("InsertRecipe : %s", result.message.c_str()).c_str());
}

int CPetEvolutionMgr::InsertPetAutoFeeding(lua_State* state) {
  const int at = ArgumentFromTop(state, 1, 1);
  if (!IsNumberArgument(state, at)) return ReturnRowResult(state, false, "argment 1st is must number");
  const int32_t egg = IntegerArgument(state, at);
  if (!IsPetEggItemNumber(egg)) {
    return ReturnRowResult(state, false, FormatRowMessage("PetEgg Item %d not found or not petegg", egg).c_str());
  }
  const TableInsertResult result = ScriptOwner<CPetEvolutionMgr>(state)->AddAutoFeedingPet(egg);
  if (result.ok) return ReturnRowResult(state, true, nullptr);
  return ReturnRowResult(state, false, FormatRowMessage("InsertPetAutoFeeding : %s", result.message.c_str()).c_str());
}
