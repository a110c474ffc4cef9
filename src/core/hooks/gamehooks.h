#pragma once
// The game's services that the engine calls. The engine does not include the game: app sets these
// at start-up (and test fixtures that need the game's answers do the same). Until then each one
// answers as a client without a game would: nothing shown or saved, empty or default values.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/shell/messagenumbers.h"
#include "platform/wintypes.h"

class CBitmapRes;
class CMode;
class CVideoCache;

// The kinds of language object.
enum LanguageKind : int { kLanguagePlain = 0, kLanguageTC = 1, kLanguageTH = 2, kLanguageARB = 3 };

// The guild emblem size limit while no guild manager answers.
inline constexpr int64_t kDefaultEmblemSizeLimit = 51200;

struct GameHooks {
  // The window manager.
  // A manager message with its four values (core/shell/messagenumbers.h).
  std::function<void(int message, intptr_t value, intptr_t a1, intptr_t a2, intptr_t a3)> managerMessage =
      [](int, intptr_t, intptr_t, intptr_t, intptr_t) {};
  std::function<void(int x, int y, CBitmapRes* bitmap)> drawBitmapAt = [](int, int, CBitmapRes*) {};
  // The interface's screen size, for when no frame renderer exists.
  std::function<void(int& width, int& height)> screenSize = [](int& width, int& height) { width = height = 0; };
  // The mode's one-line balloon notice: shows the text in the mode's balloon, making it when the
  // mode has none; and puts the mode's balloon on the window deletion queue.
  std::function<void(CMode& mode, const char* text, int x, int y, uint32_t rgb, uint8_t style)> showBalloonNotice =
      [](CMode&, const char*, int, int, uint32_t, uint8_t) {};
  std::function<void(CMode& mode)> deleteBalloonNotice = [](CMode&) {};

  // The language object (input method and language rules).
  std::function<void(WPARAM virtualKey)> processKey = [](WPARAM) {};
  // Makes the language object of a kind the active one, with the code page of its texts.
  std::function<void(LanguageKind kind, int32_t codePage)> selectLanguage = [](LanguageKind, int32_t) {};
  // The primary language of the user's interface (9: none of those the client tells apart).
  std::function<int()> userLanguage = [] { return 9; };
  // The language-folder variant of a data file name.
  std::function<const char*(const char* path)> localizePath = [](const char* path) { return path; };

  // The client context.
  std::function<uint32_t()> accountId = [] { return 0u; };
  std::function<std::string()> playerName = [] { return std::string(); };
  std::function<std::string(int job)> jobName = [](int) { return std::string(); };
  // The current map's second and third rule flags (0 without a map).
  std::function<int()> mapRuleFlagA = [] { return 0; };
  std::function<int()> mapRuleFlagB = [] { return 0; };
  // The replay's session-state records: the list packet of an id, and the status packet (false
  // when there is no status to record).
  std::function<std::vector<uint8_t>(int id)> buildListPacket = [](int) { return std::vector<uint8_t>(); };
  std::function<bool(std::vector<uint8_t>& packet)> buildStatusPacket = [](std::vector<uint8_t>&) { return false; };
  // A map's weather line of "etcinfo.txt" (both names lower-cased).
  std::function<void(const char* mapName, const char* weatherName)> addMapWeather = [](const char*, const char*) {};

  // Saves the account's linked settings and, with withCharacter, the character's.
  std::function<void(bool withCharacter)> saveLinkedUserData = [](bool) {};
  // The video cache of the running game mode's world, or null.
  std::function<CVideoCache*()> videoCache = []() -> CVideoCache* { return nullptr; };
  // Deletes the effects that finished in the last frame.
  std::function<void()> flushDeferredDeletes = [] {};

  // The guild manager's emblem rules.
  std::function<int64_t()> emblemSizeLimit = [] { return kDefaultEmblemSizeLimit; };
  std::function<bool(const std::string& path)> isBadEmblem = [](const std::string&) { return false; };
  std::function<void(const std::string& path)> addBadEmblem = [](const std::string&) {};
};

// The process's one set of hooks.
GameHooks& Hooks();
// Puts every hook back to its answer without a game.
void ResetGameHooks();
