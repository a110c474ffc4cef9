#pragma once
// The windows by window id. Each window class registers its constructor for its id in its own
// file with REGISTER_WINDOW, so adding a window touches only its folder; the window manager makes
// windows through MakeWindowOfId.
class UIWindow;

using WindowMaker = UIWindow* (*)();

// Registers the maker of an id's windows. An id registered before keeps its first maker (false).
bool RegisterWindowMaker(int id, WindowMaker maker);
bool IsWindowIdRegistered(int id);
// A new window of the class registered for the id, or a plain UIWindow for an id without one.
UIWindow* MakeWindowOfId(int id);

// In the window class's own .cpp file, at namespace scope.
#define REGISTER_WINDOW(id, Class)                                   \
  [[maybe_unused]] static const bool kWindowRegistered_##Class = \
      RegisterWindowMaker((id), []() -> UIWindow* { return new Class(); })
