#pragma once
// The client's optional modules (shared objects that bring heavy libraries only when needed).
#include <functional>
#include <string>
#include <vector>

namespace plat {

// Where a module is looked for: beside the program first (as installed and as run from the build),
// then where the build put it (programs of the build in other folders: tests, tools, benchmarks).
std::vector<std::string> ClientModulePaths(const char* file, const char* builtPath);

// Opens the first of the paths whose handle `accept` takes and keeps it loaded for the process's
// life (the libraries a module brings keep state, and loading it again would cost what the module
// saves at start). A handle refused is closed again. False with a line per path tried in `why`;
// `refusal` says why `accept` refused.
bool LoadClientModule(const std::vector<std::string>& paths, const std::function<bool(void*)>& accept,
                      const char* refusal, std::string& why);

}  // namespace plat
