#pragma once
// Saved scripts that the client wrote and runs again at its next start (the chat layout file) are
// still files anyone who can write the client's folder may change. Such a script runs in a Lua
// state of its own, with no library and a small budget; only the globals the rules name, and only
// their numbers and strings, reach the state of the data scripts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

struct SandboxCopyRules {
  // Tables prefix1, prefix2, … in order until one is missing, at most maxTables of them; each with
  // its string-keyed number and string fields (at most kMaxFields, strings of at most
  // kMaxStringBytes).
  std::string tablePrefix;
  int maxTables = 0;
  // Globals copied when they are numbers.
  std::vector<std::string> numbers;
  static constexpr int kMaxFields = 64;
  static constexpr size_t kMaxStringBytes = 1024;
};

// Source text only. False, with the reason, when the text does not compile or run within the
// budget, or is a compiled chunk: then nothing reaches the target.
bool RunSandboxedScript(lua_State* target, std::string_view source, const char* what, const SandboxCopyRules& rules,
                        std::string& error);
