#pragma once
// The services of higher folders that the data tables ask for. The data tables include no folder
// above them: app sets these at start-up (and test fixtures that need the answers do the same).
// Until then each one answers as a client without that service would.
#include <functional>
#include <string>

class CLuaBridge;

struct DataHooks {
  // The marker of the interface language's charset that texts of the message table carry while
  // the charset-prefix option is on ("|%02x"); none without a language object.
  std::function<const char*()> charsetMarker = [] { return ""; };
  // The Lua state of the data scripts (the client context's), which the skill queries ask; none
  // before the context has one, and the queries then give their fallbacks.
  std::function<CLuaBridge*()> dataScripts = []() -> CLuaBridge* { return nullptr; };
  // A quest title (bold) or subtitle cut to 250 pixels of the 12-pixel font while the basic
  // window is open; unchanged without one.
  std::function<std::string(const std::string& text, bool bold)> fitQuestText = [](const std::string& text, bool) {
    return text;
  };
  // The quest tracker and the quest window show the quest tables anew.
  std::function<void()> refreshQuestWindows = [] {};
};

// The process's one set of data hooks.
DataHooks& GetDataHooks();
// Puts every data hook back to its answer without the service.
void ResetDataHooks();
