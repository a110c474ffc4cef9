#include "effects/scripted/framescripts.h"

#include "effects/scripted/effectidtable.h"
#include "effects/scripted/scriptbuilders.h"
#include "platform/log.h"

namespace {

std::string Place(const char* file, int line) { return std::string(file ? file : "?") + ":" + std::to_string(line); }

}  // namespace

bool FrameScriptRegistry::Register(int32_t id, FrameScript script, const char* file, int line) {
  if (!script) {
    m_faults.push_back("frame script for effect id " + std::to_string(id) + " at " + Place(file, line) + " is null");
    return false;
  }
  const EffectIdRow* row = FindEffectIdRow(id);
  if (!row) {
    m_faults.push_back("frame script for effect id " + std::to_string(id) + " at " + Place(file, line) +
                       ": the effect-id table has no row for it");
    return false;
  }
  if (row->flags & kEffectInvalidId) {
    m_faults.push_back("frame script for effect id " + std::to_string(id) + " at " + Place(file, line) +
                       ": the id is invalid and has no script");
    return false;
  }
  if (row->script != EffectScript::kInline) {
    m_faults.push_back("frame script for effect id " + std::to_string(id) + " at " + Place(file, line) +
                       ": its row of the effect-id table is not inline");
    return false;
  }
  auto [it, added] = m_scripts.emplace(id, Entry{script, file, line});
  if (!added) {
    m_faults.push_back("effect id " + std::to_string(id) + " has two frame scripts: " +
                       Place(it->second.file, it->second.line) + " and " + Place(file, line));
  }
  return added;
}

FrameScript FrameScriptRegistry::Find(int32_t id) const {
  auto it = m_scripts.find(id);
  return it == m_scripts.end() ? nullptr : it->second.script;
}

FrameScriptRegistry& RegisteredFrameScripts() {
  static FrameScriptRegistry registry;
  return registry;
}

FrameScript FindFrameScript(int32_t id) { return RegisteredFrameScripts().Find(id); }

bool CheckFrameScripts(const FrameScriptRegistry& registry) {
  for (const std::string& fault : registry.Faults()) plat::LogError("%s", fault.c_str());
  return registry.Faults().empty();
}

std::vector<int32_t> InlineIdsWithoutScript(const FrameScriptRegistry& registry) {
  std::vector<int32_t> ids;
  for (int32_t id = 0; id < kEffectIdCount; ++id) {
    if (kEffectIdRows[id].script == EffectScript::kInline && !registry.Find(id)) ids.push_back(id);
  }
  return ids;
}

bool CheckFrameScripts() {
  const bool scripts = CheckFrameScripts(RegisteredFrameScripts());
  // Not a fault while scripts are still to come: their ids run LaterBuilder, named when launched.
  if (const size_t waiting = InlineIdsWithoutScript(RegisteredFrameScripts()).size(); waiting != 0) {
    plat::LogTrace("frame scripts not built yet: %zu inline ids", waiting);
  }
  const ScriptBuilderRegistry& builders = RegisteredScriptBuilders();
  for (const std::string& fault : builders.Faults()) plat::LogError("%s", fault.c_str());
  return scripts && builders.Faults().empty();
}
