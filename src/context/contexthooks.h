#pragma once
// The services of higher folders (the window framework, the game mode, the world) that the client
// context calls. The context includes no folder above data: app sets these at start-up (and test
// fixtures that need the answers do the same). Until then each one answers as a client without
// that feature would: no game mode, no map, nothing loaded.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class CLuaBridge;
class CMode;
class SkillEffectStage;

// What the context reads of an actor of the current world.
struct WorldActorInfo {
  int32_t accountId = 0;  // the id party membership is tested with
  int16_t level = 0;
  std::string name;  // the name the game mode's name cards hold for it; empty when none
};

struct ContextHooks {
  // The game mode while one runs, else null; the context sends it numbered requests
  // (CMode::HandleMessage).
  std::function<CMode*()> gameMode = []() -> CMode* { return nullptr; };
  // Whispers the text to the name through the running game mode, counted in its whisper burst.
  std::function<void(const char* name, const std::string& text)> whisper = [](const char*, const std::string&) {};
  // Whether the player carries the status icon of that id (the game mode's list).
  std::function<bool(int32_t statusId)> hasStatusIcon = [](int32_t) { return false; };
  // The status ids of the player's icons in the game mode's list, in its order; none without one.
  std::function<std::vector<int32_t>()> statusIconIds = [] { return std::vector<int32_t>(); };
  // The language variant of a data file's name (the interface language's own file when it has one).
  std::function<std::string(const char* path)> localizePath = [](const char* path) {
    return std::string(path ? path : "");
  };
  // The guild manager learns the version of the player's own guild's emblem.
  std::function<void(int32_t guildId, int32_t version)> setEmblemVersion = [](int32_t, int32_t) {};
  // The swap set changed: the equipment window's swap-equipment child, when both exist, rebuilds.
  std::function<void()> notifySwapWindow = [] {};
  // Adds the status icon (once, the other four values 0) or removes it, in the running game mode's
  // list; nothing without a game mode.
  std::function<void(int32_t statusId, bool present)> setStatusIcon = [](int32_t, bool) {};
  // A message with a value to the player actor's status object, when the game mode's world, its
  // player and the status object exist.
  std::function<void(int message, int32_t value)> playerStatusMessage = [](int, int32_t) {};
  // The kind byte of the actor with that id in the current world; -1 without one.
  std::function<int32_t(int32_t actorId)> actorKind = [](int32_t) { return -1; };
  // Empties what a map run leaves behind: the map property table and the timed entries of a
  // recording.
  std::function<void()> clearMapTables = [] {};
  // The actor of that game id in the current world; false without a map or without such an actor.
  std::function<bool(int32_t actorId, WorldActorInfo& actor)> findWorldActor = [](int32_t, WorldActorInfo&) {
    return false;
  };
  // The id of the actor that the actor of that game id targets now; false without a map or
  // without such an actor.
  std::function<bool(int32_t actorId, int32_t& targetId)> actorTargetId = [](int32_t, int32_t&) { return false; };
  // The guild id the actor of the character shows (while a map runs), and the player's own.
  std::function<void(int32_t charId, int32_t guildId)> setCharacterGuildId = [](int32_t, int32_t) {};
  std::function<void(int32_t guildId)> setPlayerGuildId = [](int32_t) {};
  // The value of a property of a map type in the map property table; null when the table holds
  // none.
  std::function<const int32_t*(int32_t mapType, int32_t index)> mapProperty = [](int32_t, int32_t) -> const int32_t* {
    return nullptr;
  };
  // The ranking board of the 88-byte record starts (show) or, while one is listed, stops.
  std::function<void(bool show, std::span<const uint8_t> record)> showRankingBoard = [](bool,
                                                                                        std::span<const uint8_t>) {};

  // The stage the skill effects play on (context/skilleffectstage.h); null without a game.
  std::function<SkillEffectStage*()> skillEffectStage = []() -> SkillEffectStage* { return nullptr; };

  // The local player's object in the current world (null without a map).
  std::function<const void*()> worldPlayer = []() -> const void* { return nullptr; };

  // The navigation reads its tables out of the data scripts' state once their scripts loaded.
  std::function<void(CLuaBridge* bridge)> loadNavigationTables = [](CLuaBridge*) {};

  // The window framework's text services that the context loads and ends.
  // Reads the forbidden words from the file.
  std::function<void(const char* fileName)> loadForbiddenWords = [](const char*) {};
  // Makes the embedded fonts, bound to the site, and loads the font files in order.
  std::function<void(const char* site, std::span<const char* const> fonts)> loadEmbeddedFonts =
      [](const char*, std::span<const char* const>) {};
  std::function<void()> releaseEmbeddedFonts = [] {};
  // The skin manager: the selected skin's name, and the name to select when the skins are listed.
  std::function<std::string()> currentSkinName = [] { return std::string("<Basic Skin>"); };
  std::function<void(const std::string& name)> rememberSkinName = [](const std::string&) {};
};

// The process's one set of context hooks.
ContextHooks& GetContextHooks();
// Puts every context hook back to its answer without the feature.
void ResetContextHooks();
