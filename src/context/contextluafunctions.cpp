// The client context's data-script functions: the skill-tree lists and the skills each needs, and
// the option script's part of the option file.
#include <lua.hpp>

#include <string>

#include "context/runtimerules.h"
#include "context/skilloperations.h"
#include "context/skillstate.h"
#include "core/lua/luafunctions.h"

namespace {

int c_AddSkillList(lua_State* state) {
  int32_t list = CheckScriptInt(state, 1);
  int32_t skillId = CheckScriptInt(state, 2);
  std::string name = luaL_checkstring(state, 3);
  int32_t a = CheckScriptInt(state, 4);
  int32_t b = CheckScriptInt(state, 5);
  int32_t c = CheckScriptInt(state, 6);
  // Only the three lists exist; another list number adds nothing.
  if (name.empty() || a == -1 || b == -1 || list < 0 || list > 2) return kReturnLastArgument;
  SkillInfoRecord record;
  record.known = 1;
  record.id = skillId;
  record.name = name;
  record.pageSlot = a;
  record.treeValue = b;
  record.pageFlag = c;
  ContextSkills()->m_skillTreeLists[list].push_back(record);
  return kReturnLastArgument;
}

int c_AddNeedSkillList(lua_State* state) {
  int32_t skillId = CheckScriptInt(state, 1);
  int32_t needId = CheckScriptInt(state, 2);
  int32_t needLevel = CheckScriptInt(state, 3);
  if (skillId == -1 || needId == -1 || needLevel == -1) return kReturnLastArgument;
  SkillInfoRecord* record = ContextFindTreeSkill(skillId);
  if (record && record->known) record->AddNeedSkill(needId, needLevel);
  return kReturnLastArgument;
}

// The option script's part of the option file: the file is written anew with the text. The name
// is fixed: a script chooses no file.
int c_SaveOptionScriptPart(lua_State* state) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, 1, &length);
  lua_pushboolean(state, RuntimeRules::WriteOptionScriptPart(std::string(text, length)) ? 1 : 0);
  return 1;
}

const ScriptFunctionRegistrar kFunctions({
    {"c_SaveOptionScriptPart", c_SaveOptionScriptPart},
    {"c_AddSkillList", c_AddSkillList},
    {"c_AddNeedSkillList", c_AddNeedSkillList},
});

}  // namespace
