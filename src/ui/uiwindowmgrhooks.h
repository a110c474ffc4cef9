#pragma once
// What the window manager asks of features that the window framework does not include: the windows
// of the families it makes itself (sub-chat, whisper and mini-party windows, the e-mail question),
// the hosted web browsers, a state of two feature windows, and the game services behind two hot
// keys and the frame's cooldown pies. app sets them at start-up (app/windowmgrhooks.cpp, part of
// WireGame); unset, each answers as a client without that feature would: no window, nothing done.
#include <cstdint>
#include <functional>
#include <string>

class IHostedBrowser;
class UIMiniPartyBase;
class UIWindow;

struct UIWindowMgrHooks {
  // A new sub-chat window of an index, not yet created.
  std::function<UIWindow*(int index)> makeSubChatWindow = [](int) -> UIWindow* { return nullptr; };
  // A new whisper window with one partner, its title and its first line (null: none), created at its
  // size.
  std::function<UIWindow*(const std::string& partner, const std::string& title, const char* pendingLine)>
      makeWhisperWindow = [](const std::string&, const std::string&, const char*) -> UIWindow* { return nullptr; };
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
  // Hot key 153: the social-network service runs.
  std::function<bool()> snsServiceRunning = [] { return false; };
  // After each window's quads: the cooldown pies its drawing queued.
  std::function<void()> flushCooldownPies = [] {};
};

// The process's one set.
UIWindowMgrHooks& WindowMgrHooks();
// Puts every hook back to its answer without the features.
void ResetWindowMgrHooks();
