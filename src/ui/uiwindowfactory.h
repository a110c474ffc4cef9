#pragma once
// The windows by window id. Each window class registers its constructor for its id in its own
// file with REGISTER_WINDOW, so adding a window touches only its folder; the window manager makes
// windows through MakeWindowOfId. An id that no class registered makes nothing: opening it answers
// null until its class lands.
#include <functional>

class UIWindow;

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
