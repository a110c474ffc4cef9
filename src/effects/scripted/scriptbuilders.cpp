#include "effects/scripted/scriptbuilders.h"

#include "effects/scripted/effectidtable.h"
#include "effects/scripted/keseffect.h"
#include "platform/log.h"

namespace {

std::string BuilderPlace(const char* file, int line) {
  return std::string(file ? file : "?") + ":" + std::to_string(line);
}

}  // namespace

bool ScriptBuilderRegistry::Register(const char* name, ScriptBuilder builder, const char* file, int line) {
  const std::string shown = name ? name : "?";
  const int32_t index = FindScriptBuilderIndex(name);
  if (!builder || index < 0) {
    m_faults.push_back("script builder " + shown + " at " + BuilderPlace(file, line) +
                       (builder ? ": no row of the effect-id table may name it" : " is null"));
    return false;
  }
  if (m_builders.size() < static_cast<size_t>(kScriptBuilderCount)) m_builders.resize(kScriptBuilderCount);
  Entry& entry = m_builders[index];
  if (entry.builder) {
    m_faults.push_back("script builder " + shown + " is registered twice: " + BuilderPlace(entry.file, entry.line) +
                       " and " + BuilderPlace(file, line));
    return false;
  }
  entry = Entry{builder, file, line};
  ++m_count;
  return true;
}

ScriptBuilder ScriptBuilderRegistry::Find(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < m_builders.size() ? m_builders[index].builder : nullptr;
}

ScriptBuilderRegistry& RegisteredScriptBuilders() {
  static ScriptBuilderRegistry registry;
  return registry;
}

BuilderCallLog& BuilderCalls() {
  static BuilderCallLog log;
  return log;
}

bool LaterBuilder(int32_t id, const char* name, const BuilderArgs& args) {
  BuilderCallLog& log = BuilderCalls();
  const std::string shown = name ? name : "?";
  if (log.calls.size() < BuilderCallLog::kMostCalls) {
    log.calls.push_back({id, shown, args});
  } else {
    ++log.unrecorded;
  }
  if (log.logged.insert(shown).second) plat::LogInfo("kes: builder %s not built yet", shown.c_str());
  return true;
}

namespace {

BuilderCallWatcher g_builderCallWatcher = nullptr;

}  // namespace

void SetBuilderCallWatcher(BuilderCallWatcher watcher) { g_builderCallWatcher = watcher; }

bool CallBuilder(CKesEffect& effect, const char* name, const BuilderArgs& args) {
  if (g_builderCallWatcher) g_builderCallWatcher(effect.GetEffectId(), name, args);
  if (const ScriptBuilder builder = RegisteredScriptBuilders().Find(FindScriptBuilderIndex(name))) {
    return builder(effect, args);
  }
  return LaterBuilder(effect.GetEffectId(), name, args);
}

bool CallBuilderTimes(CKesEffect& effect, int32_t n, const char* name, const BuilderArgs& args) {
  // A row calls one builder many times an update: its name is looked up once for all of them.
  const ScriptBuilder builder = RegisteredScriptBuilders().Find(FindScriptBuilderIndex(name));
  bool going = true;
  for (int32_t i = 0; i < n; ++i) {
    if (g_builderCallWatcher) g_builderCallWatcher(effect.GetEffectId(), name, args);
    going = (builder ? builder(effect, args) : LaterBuilder(effect.GetEffectId(), name, args)) && going;
  }
  return going;
}
