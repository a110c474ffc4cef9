#pragma once
// The services of higher folders that the data tables ask for. The data tables include no folder
// above them: app sets these at start-up (and test fixtures that need the answers do the same).
// Until then each one answers as a client without that service would.
#include <cstdint>
#include <functional>
#include <string>

class CGameActor;
class CLuaBridge;
class SeekPartyListView;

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
  // The language variant of a data file's name (the interface language's own file when it has one).
  std::function<std::string(const char* path)> localizePath = [](const char* path) {
    return std::string(path ? path : "");
  };
  // Whether the player chose the first of the login screen's two languages (the service that offers
  // the choice).
  std::function<bool()> firstLanguageChosen = [] { return false; };
  // The window message with the others 0, to the window of that id when it is open.
  std::function<void(int windowId, int message)> tellWindow = [](int, int) {};
  // The hot-key layout the key bindings walk: the number of positions of a group (0 to 3) and the
  // key index at a position (-1 for none).
  std::function<int32_t(int32_t group)> hotKeyListSize = [](int32_t) { return 0; };
  std::function<int32_t(int32_t group, int32_t position)> hotKeyIndex = [](int32_t, int32_t) { return -1; };
  // A class effect of the kind for the master id at the actor's place; false when no class serves
  // the kind (or there is no effect manager).
  std::function<bool(CGameActor* actor, int32_t kind, int32_t masterId)> createClassEffect =
      [](CGameActor*, int32_t, int32_t) { return false; };
  // The scripted effect of the id on the actor, at its place.
  std::function<void(CGameActor* actor, int32_t effectId)> launchScriptedEffect = [](CGameActor*, int32_t) {};
  // The highest base level of the external settings (-1 while none is set).
  std::function<int32_t()> highestBaseLevel = [] { return -1; };
  // The recruitment list window while it is open.
  std::function<SeekPartyListView*()> seekPartyList = []() -> SeekPartyListView* { return nullptr; };
};

// The process's one set of data hooks.
DataHooks& GetDataHooks();
// Puts every data hook back to its answer without the service.
void ResetDataHooks();
