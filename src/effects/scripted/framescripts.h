#pragma once
// The frame scripts of the scripted effects, by effect id. A script registers itself for each id it
// serves, in its own file, with REGISTER_FRAME_SCRIPT(id, script); one script may serve several
// ids. The effect's update runs the script of its id, and the id's row of the effect-id table
// (effectidtable.h) says on which updates and whether a false result ends the effect. An id
// registered twice, one outside the table, one whose row is not "inline", and a builder registered
// twice or under a name no row knows (scriptbuilders.h), are faults the start-up check names with
// the files of the registrations (CheckFrameScripts, run by the start-up check before main goes on).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CKesEffect;

// One update of an effect: false when the script finds the effect finished.
using FrameScript = bool (*)(CKesEffect& effect);

class FrameScriptRegistry {
 public:
  // Registers the script for the id, from file:line. A second registration of an id keeps the first
  // and is noted as a fault, as is an id without a row in the effect-id table (false for both).
  bool Register(int32_t id, FrameScript script, const char* file, int line);
  // The script registered for the id, or null.
  FrameScript Find(int32_t id) const;
  size_t Count() const { return m_scripts.size(); }
  // One line per fault, naming the registrations' files and lines.
  const std::vector<std::string>& Faults() const { return m_faults; }

 private:
  struct Entry {
    FrameScript script;
    const char* file;
    int line;
  };
  std::unordered_map<int32_t, Entry> m_scripts;
  std::vector<std::string> m_faults;
};

// The registry REGISTER_FRAME_SCRIPT fills before main, built on first use: registrations of other
// files run in no fixed order. It holds function pointers only, so it stays outside the singleton
// table.
FrameScriptRegistry& RegisteredFrameScripts();
FrameScript FindFrameScript(int32_t id);
// The start-up check: logs every fault of the registry and answers false when there is one.
bool CheckFrameScripts(const FrameScriptRegistry& registry);
bool CheckFrameScripts();
// The ids whose row is "inline" that no file registers a script for yet (they run LaterBuilder).
std::vector<int32_t> InlineIdsWithoutScript(const FrameScriptRegistry& registry);

#define KES_FRAME_SCRIPT_JOIN2(a, b) a##b
#define KES_FRAME_SCRIPT_JOIN(a, b) KES_FRAME_SCRIPT_JOIN2(a, b)
// In the script's own .cpp file, at namespace scope; the script is a function or a lambda without
// captures. The registry form serves tests that keep their scripts apart from the program's.
#define REGISTER_FRAME_SCRIPT_IN(registry, id, ...)                                                \
  [[maybe_unused]] static const bool KES_FRAME_SCRIPT_JOIN(kFrameScriptRegistered_, __COUNTER__) = \
      (registry).Register((id), (__VA_ARGS__), __FILE__, __LINE__)
#define REGISTER_FRAME_SCRIPT(id, ...) REGISTER_FRAME_SCRIPT_IN(RegisteredFrameScripts(), id, __VA_ARGS__)
