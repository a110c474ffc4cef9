#pragma once
// The services of the feature folders (the game mode and its world, the effects, the navigation,
// the tip box, the window families the window manager makes itself) that the window framework
// calls. The framework includes no feature folder: app sets these at start-up (app/layerhooks.cpp
// and app/windowmgrhooks.cpp, part of WireGame; test fixtures that need the answers do the same).
// Until then each one answers as a client without that feature would: links lead nowhere, no game
// view, no effect, no window, nothing done.
#include <cstdint>
#include <functional>
#include <string>

#include "core/math3d.h"
#include "ui/characterrender.h"

class CEffect;
class CItemRecord;
class IHostedBrowser;
class UIMiniPartyBase;
class UIWindow;
struct RenderPoly;
struct UIDragExtendedValues;
struct ShortcutPieEntry;

struct UIPlayerWeight {
  int32_t weight = 0;
  int32_t maxWeight = 0;
};

// The game camera's current distance, rotation and latitude; present only while a world has its
// local player.
struct UICameraValues {
  bool present = false;
  float distance = 0.0f;
  float rotation = 0.0f;
  float latitude = 0.0f;
};

// A party member's hit points as the current map shows them; present only while the member has a
// player actor there (the player's own account: the player).
struct UIPartyMemberVitals {
  bool present = false;
  int32_t hp = 0;
  int32_t maxHp = 0;
};

struct UIHooks {
  // The links of texts.
  // A navigation link to a map cell.
  std::function<void(const std::string& mapName, int32_t x, int32_t y)> startNaviToMap = [](const std::string&, int32_t,
                                                                                            int32_t) {};
  // A navigation link's target: the map, the target kind, option bits 0-2, a flag and three values.
  std::function<void(const std::string& mapName, int32_t kind, int32_t optionBits, int32_t flag, int32_t value1,
                     int32_t value2, int32_t value3)>
      startNaviByLink = [](const std::string&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {};
  // A navigation target by name.
  std::function<void(const std::string& name, int32_t kind, int32_t value)> setNaviTargetFromMap =
      [](const std::string&, int32_t, int32_t) {};
  // A tip link: the tip box shows the tip; false when it cannot be opened.
  std::function<bool(int32_t tip)> showTip = [](int32_t) { return false; };
  // A quest link: the game mode opens the quest window at the quest.
  std::function<void(int32_t quest)> openQuestLink = [](int32_t) {};

  // The running game's camera and ground, for character renders that follow the game's view.
  std::function<CharacterRenderView()> gameView = [] { return CharacterRenderView(); };
  // The camera's values for the camera information window.
  std::function<UICameraValues()> cameraValues = [] { return UICameraValues(); };
  // A party member's actor on the current map and its gauge's values; without a game mode none.
  std::function<UIPartyMemberVitals(uint32_t accountId)> partyMemberVitals = [](uint32_t) {
    return UIPartyMemberVitals();
  };
  // A left press on a party member's row or card: a skill waiting for its target is used on that
  // member (the game mode's own rules decide); nothing without a game mode.
  std::function<void(int32_t accountId)> targetPartyMember = [](int32_t) {};

  // A class effect of the kind at the position whose polygons go to the sink instead of the scene
  // (a window shows it); null when none can be made. The effect manager owns it.
  using PolygonSink = void (*)(RenderPoly* polygon);
  std::function<CEffect*(int32_t kind, const CVec3& position, PolygonSink sink)> createWindowEffect =
      [](int32_t, const CVec3&, PolygonSink) -> CEffect* { return nullptr; };
  // Asks the effect manager to delete the effect at the start of the next frame.
  std::function<void(CEffect* effect)> deleteWindowEffect = [](CEffect*) {};

  // The windows of the families the window manager makes without a window id, the hosted web
  // browsers, a state of two feature windows, and the game services behind two hot keys and the
  // frame's cooldown pies.
  // A new sub-chat window of an index, not yet created.
  std::function<UIWindow*(int index)> makeSubChatWindow = [](int) -> UIWindow* { return nullptr; };
  // A new whisper window with one partner, its title and the partner's character code (null: none),
  // created at its size.
  std::function<UIWindow*(const std::string& partner, const std::string& title, const char* code)> makeWhisperWindow =
      [](const std::string&, const std::string&, const char*) -> UIWindow* { return nullptr; };
  // The modal question for an e-mail address, created at its size.
  std::function<UIWindow*()> makeEmailAddressWindow = []() -> UIWindow* { return nullptr; };
  // A new mini-party window, not yet created.
  std::function<UIMiniPartyBase*()> makeMiniPartyWindow = []() -> UIMiniPartyBase* { return nullptr; };
  // A new hosted browser, not yet created.
  std::function<IHostedBrowser*()> makeWebBrowser = []() -> IHostedBrowser* { return nullptr; };

  // Whether a press of the navigation window's navigation button applies now.
  std::function<bool(UIWindow& navigation)> canPressNavigationButton = [](UIWindow&) { return false; };
  // Sets the roulette window's mark.
  std::function<void(UIWindow& roulette)> markRouletteWindow = [](UIWindow&) {};

  // Hot keys 126 and 127: the companion actor of the id starts its state over (the homunculus's also
  // empties the world's id list).
  std::function<void(int32_t actorId, bool homunculus)> resetCompanionActor = [](int32_t, bool) {};
  // A restored shop chooser: the game mode is in an NPC conversation again; nothing outside the game.
  std::function<void()> resumeNpcConversation = [] {};
  // The name on the card of the actor of the id (empty when there is none), and the line that names
  // the player's map and cell; both empty outside the game.
  std::function<std::string(int32_t actorId)> actorName = [](int32_t) { return std::string(); };
  std::function<std::string()> locationText = [] { return std::string(); };
  // Hot key 153: the social-network service runs.
  std::function<bool()> snsServiceRunning = [] { return false; };
  // After each window's quads: the cooldown pies its drawing queued.
  std::function<void()> flushCooldownPies = [] {};
  // A window lifts an item: the game mode's drag takes the item of the kind, its count and its
  // source window; nothing outside the game.
  std::function<void(int32_t kind, const CItemRecord& record, int32_t count, int32_t source)> startItemDrag =
      [](int32_t, const CItemRecord&, int32_t, int32_t) {};
  // A barter list lifts an offer: the item drag that also keeps the offer's further values.
  std::function<void(int32_t kind, const CItemRecord& record, const UIDragExtendedValues& extended, int32_t count,
                     int32_t source)>
      startBarterItemDrag = [](int32_t, const CItemRecord&, const UIDragExtendedValues&, int32_t, int32_t) {};
  // A shortcut window lifts a skill: the game mode's drag takes the skill of the id with its
  // resource name and level, from the window's kind and slot; nothing outside the game.
  std::function<void(int32_t kind, int32_t skillId, const std::string& name, int32_t level, int32_t source)>
      startSkillDrag = [](int32_t, int32_t, const std::string&, int32_t, int32_t) {};
  // A shortcut window's cooldown pie over a slot (its place inside the window at screenX, screenY),
  // drawn by the next flush while its icon lies above the limit (0: the default limit).
  std::function<void(const ShortcutPieEntry& pie, int32_t screenX, int32_t screenY, int32_t limit)> queueCooldownPie =
      [](const ShortcutPieEntry&, int32_t, int32_t, int32_t) {};
  // A replayed amount confirmation: the game mode's drag no longer outlives the end of the drag.
  std::function<void()> releaseReplayDrag = [] {};
  // A modal loop returned: the frame timer starts again from now, so that the time the box stood
  // open yields no burst of logic ticks.
  std::function<void()> modalLoopEnded = [] {};
  // The current map's size in cells; false outside the game (the mini map window's transform).
  std::function<bool(int32_t& width, int32_t& height)> mapCells = [](int32_t&, int32_t&) { return false; };
  // The player's cell on the current map; false outside the game (the mini-map strip shows it).
  std::function<bool(int32_t& x, int32_t& y)> playerCell = [](int32_t&, int32_t&) { return false; };
  // The mini map window asks for the quest marks of the map (message 468 for each).
  std::function<void()> sendQuestMarks = [] {};
  // The player's carried weight and its limit as the game keeps them; zeros outside the game.
  std::function<UIPlayerWeight()> playerWeight = [] { return UIPlayerWeight(); };
  // Why the game would refuse to swap the equipment set now (a message id), 0 when it would not.
  std::function<int()> swapRefusal = [] { return 0; };
  // The current world's local player launches the effect it keeps for the game mode's signals
  // (effect 164); nothing outside the game.
  std::function<void()> launchPlayerEffect164 = [] {};
  // The current world's local player stops its first attached effect 164 (the interface is
  // hidden); nothing outside the game.
  std::function<void()> stopPlayerEffect164 = [] {};
};

// The process's one set of window framework hooks.
UIHooks& GetUIHooks();
// Puts every hook back to its answer without the feature.
void ResetUIHooks();
