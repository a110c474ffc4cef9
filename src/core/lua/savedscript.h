#pragma once
// Saved scripts: Lua text the client writes into its folder (the user's key bindings) and reads back
// at every start. Anyone who can write the folder can change such a file, so it runs as source text
// only, in an environment of its own: its reads see only the names the script it serves defined,
// its writes stay in that environment, and it runs under the bridge's budget. What writes such a
// file first runs the text the same way against recording stand-ins, so that a text the loader
// would refuse is never written.
#include <cstddef>
#include <string>
#include <vector>

struct lua_State;

namespace savedscript {

// The state's global names that are strings, sorted.
std::vector<std::string> GlobalNames(lua_State* state);
// The names in `after` that `before` lacks (both sorted): what a script defined.
std::vector<std::string> NewNames(const std::vector<std::string>& before, const std::vector<std::string>& after);
// Keeps the names under the key in the state's registry (replacing what was kept), and reads them.
void KeepNames(lua_State* state, const char* key, const std::vector<std::string>& names);
std::vector<std::string> KeptNames(lua_State* state, const char* key);

// A compiled chunk (Lua's signature byte first), which a saved file may not hold.
bool IsCompiledChunk(const char* bytes, size_t size);
// Runs the source text on the state in a new environment that reads only the named globals (their
// values at the call) and keeps its own writes; under the state's budget. False with the error in
// `error` when the text does not compile, is compiled, or fails while it runs; what it did before
// the failure stays done.
bool RunSandboxed(lua_State* state, const char* text, size_t size, const std::vector<std::string>& names,
                  const char* what, std::string& error);
// Whether the text would load: it runs on a state of its own (a small budget) against stand-ins
// of the named functions that only record their calls. The number of calls they recorded is
// `calls`.
bool CheckText(const char* text, size_t size, const std::vector<std::string>& names, std::string& error,
               size_t* calls = nullptr);

}  // namespace savedscript
