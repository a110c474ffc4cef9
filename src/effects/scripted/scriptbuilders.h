#pragma once
// The frame-script builders by name. A row of the effect-id table (effectids.tsv) may name a builder
// with fixed arguments; the builder's own file registers the function under that name with
// REGISTER_SCRIPT_BUILDER(ScriptForId54, function). A name no file registers yet runs LaterBuilder,
// which records the call in BuilderCallLog and lets the effect go on: a later builder lands by
// registering itself, and no table is edited.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "effects/scripted/builderargs.h"

class CKesEffect;

// One update of an effect by a builder: false when the builder finds the effect finished.
using ScriptBuilder = bool (*)(CKesEffect& effect, const BuilderArgs& args);

class ScriptBuilderRegistry {
 public:
  // Registers the function under the name, from file:line. A name no row may give, or one
  // registered twice (the first kept), is a fault naming the files (false).
  bool Register(const char* name, ScriptBuilder builder, const char* file, int line);
  // The function registered for the builder index, or null.
  ScriptBuilder Find(int32_t index) const;
  size_t Count() const { return m_count; }
  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  struct Entry {
    ScriptBuilder builder = nullptr;
    const char* file = nullptr;
    int line = 0;
  };
  std::vector<Entry> m_builders;  // by builder index
  size_t m_count = 0;
  std::vector<std::string> m_faults;
};

ScriptBuilderRegistry& RegisteredScriptBuilders();

// The calls of builders (and inline scripts) not built yet.
struct BuilderCallLog {
  struct Call {
    int32_t id;
    std::string name;
    BuilderArgs args;
  };
  // Per-update callers would grow the record without end: past this many calls only the count grows.
  static constexpr size_t kMostCalls = 4096;
  std::vector<Call> calls;
  size_t unrecorded = 0;
  std::set<std::string> logged;  // the names already logged once
  bool invalidBoxShown = false;  // the invalid-id box is shown once a process
  void Reset() {
    calls.clear();
    unrecorded = 0;
    logged.clear();
    invalidBoxShown = false;
  }
};

BuilderCallLog& BuilderCalls();
// The stand-in of a builder no file registers: records (id, name, arguments), logs the name once a
// process and answers true, so the effect lives its duration.
bool LaterBuilder(int32_t id, const char* name, const BuilderArgs& args);

// Runs the named builder, or LaterBuilder for one not registered: for scripts that call a builder
// beside their own steps.
bool CallBuilder(CKesEffect& effect, const char* name, const BuilderArgs& args);
// CallBuilder n times over, every call made even after one has ended the effect.
bool CallBuilderTimes(CKesEffect& effect, int32_t n, const char* name, const BuilderArgs& args);
// Sees every call CallBuilder makes, built builder or not, before it runs (a table's calls are
// watched with it whether their builders have landed or not); null for none.
using BuilderCallWatcher = void (*)(int32_t id, const char* name, const BuilderArgs& args);
void SetBuilderCallWatcher(BuilderCallWatcher watcher);

#define KES_BUILDER_JOIN2(a, b) a##b
#define KES_BUILDER_JOIN(a, b) KES_BUILDER_JOIN2(a, b)
// In the builder's own .cpp file, at namespace scope; the function is one or a lambda without captures.
#define REGISTER_SCRIPT_BUILDER_IN(registry, name, ...)                                         \
  [[maybe_unused]] static const bool KES_BUILDER_JOIN(kScriptBuilderRegistered_, __COUNTER__) = \
      (registry).Register(#name, (__VA_ARGS__), __FILE__, __LINE__)
#define REGISTER_SCRIPT_BUILDER(name, ...) REGISTER_SCRIPT_BUILDER_IN(RegisteredScriptBuilders(), name, __VA_ARGS__)
