#pragma once
// The services of higher folders that the data tables ask for. The data tables include no folder
// above them: app sets these at start-up (and test fixtures that need the answers do the same).
// Until then each one answers as a client without that service would.
#include <functional>

class CLuaBridge;

struct DataHooks {
  // The marker of the interface language's charset that texts of the message table carry while
  // the charset-prefix option is on ("|%02x"); none without a language object.
  std::function<const char*()> charsetMarker = [] { return ""; };
  // The Lua state of the data scripts (the client context's), which the skill queries ask; none
  // before the context has one, and the queries then give their fallbacks.
  std::function<CLuaBridge*()> dataScripts = []() -> CLuaBridge* { return nullptr; };
};

// The process's one set of data hooks.
DataHooks& GetDataHooks();
// Puts every data hook back to its answer without the service.
void ResetDataHooks();
