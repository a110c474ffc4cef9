#pragma once
// The windows by window id. Each window class registers its constructor for its id in its own
// file with REGISTER_WINDOW, so adding a window touches only its folder; the window manager makes
// windows through MakeWindowOfId. An id that no class registered makes nothing: opening it answers
// null until its class lands.
//
// Beside the constructor, a window brings the steps in which it differs from the manager's common
// protocol (uiwindowmgr_byid.cpp, uiwindowmgr_close.cpp), registered for its id from the same file:
//
//   WINDOW_OPEN_RULE(id, fn)  UIWindow* fn(UIWindowMgr& mgr, int id): runs in place of the common
//                             steps once the id is touched and has a row; refuses (null), opens
//                             other windows, or does its part and calls mgr.CreateWindowByRow(id).
//   WINDOW_MADE(id, fn)       void fn(UIWindowMgr& mgr, int id, UIWindow& w, WindowLayout& layout):
//                             a new window of the id was made and kept, before Create: sets it up
//                             and may change the size and place the row gives (layout).
//   WINDOW_SHOW_STEP(id, fn)  void fn(UIWindowMgr& mgr, int id, UIWindow& w): after the protocol
//                             showed the window, new or open; for an id shown per a flag
//                             (kWindowShowPerFlag) it sets the visibility itself.
//   WINDOW_CLOSE_STEP(id, fn) bool fn(UIWindowMgr& mgr, int id): in place of the usual close step;
//                             does what comes first, calls mgr.RunUsualCloseStep(id) (or closes
//                             otherwise), does what comes after and answers the close's result.
//
// What is plain data (kept in the id's slot, sizes, places, records, the policy while open, the
// flags of the usual steps) is the id's row in ui/windowidtable.cpp, the one table of ids. A
// window's steps are registered in its class's file.
#include <functional>
#include <vector>

class UIWindow;
class UIWindows;

using WindowMaker = std::function<UIWindow*()>;

// Registers the maker of an id's windows. An id registered before keeps its first maker (false).
bool RegisterWindowMaker(int id, WindowMaker maker);
bool IsWindowIdRegistered(int id);
// A new window of the class registered for the id, or null for an id without one.
UIWindow* MakeWindowOfId(int id);
// Puts a maker in place of the id's (null: none) and answers the one it replaced; tests put their
// own windows behind ids and give the old maker back after.
WindowMaker ReplaceWindowMaker(int id, WindowMaker maker);

// In the window class's own .cpp file, at namespace scope.
#define REGISTER_WINDOW(id, Class)                                   \
  [[maybe_unused]] static const bool kWindowRegistered_##Class = \
      RegisterWindowMaker((id), []() -> UIWindow* { return new Class(); })
// The same for a class constructed with arguments for this id (a kind, an index); name tells the
// registrations of one class apart.
#define REGISTER_WINDOW_WITH(id, name, ...)                     \
  [[maybe_unused]] static const bool kWindowRegistered_##name = \
      RegisterWindowMaker((id), []() -> UIWindow* { return new __VA_ARGS__; })

// The size and place of a new window: the row's, which a made step may change. The window is
// moved only with move set (rows whose place reads none leave it where its Create put it).
struct WindowLayout {
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  bool move = false;
};

using WindowOpenRule = UIWindow* (*)(UIWindows& mgr, int id);
using WindowMadeStep = void (*)(UIWindows& mgr, int id, UIWindow& window, WindowLayout& layout);
using WindowShowStep = void (*)(UIWindows& mgr, int id, UIWindow& window);
using WindowCloseStep = bool (*)(UIWindows& mgr, int id);

// The steps registered for one id (null: the common protocol's).
struct WindowRules {
  WindowOpenRule open = nullptr;
  WindowMadeStep made = nullptr;
  WindowShowStep show = nullptr;
  WindowCloseStep close = nullptr;
};

// Each registers one step of an id; an id that has that step already keeps its first (false).
bool RegisterWindowOpenRule(int id, WindowOpenRule rule);
bool RegisterWindowMadeStep(int id, WindowMadeStep step);
bool RegisterWindowShowStep(int id, WindowShowStep step);
bool RegisterWindowCloseStep(int id, WindowCloseStep step);
// The steps of an id, or null for an id that registered none.
const WindowRules* FindWindowRules(int id);
// Every id that registered a step, in ascending order.
std::vector<int> WindowRuleIds();

#define KES_WINDOW_RULE_CONCAT_(a, b) a##b
#define KES_WINDOW_RULE_NAME_(line) KES_WINDOW_RULE_CONCAT_(kWindowRuleRegistered_, line)
#define KES_WINDOW_RULE_(kind, id, fn) \
  [[maybe_unused]] static const bool KES_WINDOW_RULE_NAME_(__COUNTER__) = RegisterWindow##kind((id), (fn))

// In the window's own .cpp file (or its family's rule file), at namespace scope.
#define WINDOW_OPEN_RULE(id, fn) KES_WINDOW_RULE_(OpenRule, id, fn)
#define WINDOW_MADE(id, fn) KES_WINDOW_RULE_(MadeStep, id, fn)
#define WINDOW_SHOW_STEP(id, fn) KES_WINDOW_RULE_(ShowStep, id, fn)
#define WINDOW_CLOSE_STEP(id, fn) KES_WINDOW_RULE_(CloseStep, id, fn)
