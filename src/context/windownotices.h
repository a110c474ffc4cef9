#pragma once
// How the client context tells windows that what they show changed: window message 23 (rebuild
// from the context) and the window manager's refresh and chat-input operations. A window is told
// only while it exists. The window framework implements them; tests put a recorder in its place.
#include <cstdint>
#include <optional>

class IContextWindowNotices {
 public:
  virtual ~IContextWindowNotices() = default;
  // The window message with a1 as first value and the others 0, to the window of that id when it
  // is open.
  virtual void Tell(int windowId, int message, intptr_t a1) = 0;
  // The same message, with the window's answer; none when the window is not open.
  virtual std::optional<int64_t> Ask(int windowId, int message, intptr_t a1) {
    Tell(windowId, message, a1);
    return std::nullopt;
  }
  // Message 23 to the inventory, the shortcut bar and the other item windows that are open.
  virtual void RefreshItemWindows() = 0;
  // The window manager's own item-window refresh (message 23 to the inventory, shortcut, quick-slot
  // and barter windows), which the equipment sets ask for.
  virtual void RefreshManagerItemWindows() {}
  // Redraws the windows that show the context's data.
  virtual void RefreshDataWindows() = 0;
  // Redraws the window of that id when it is open.
  virtual void RedrawWindow(int windowId) { (void)windowId; }
  // The guild windows' refresh (message 60) and the status windows' update.
  virtual void RefreshStatusWindows() {}
  // The text the chat input line shows next.
  virtual void SetChatInputText(const char* text) = 0;
  // Asks the window manager to make the window of that id (as opening it by id does).
  virtual void OpenWindow(int windowId) { (void)windowId; }
  // Closes the window of that id through the window manager's close protocol.
  virtual void CloseWindow(int windowId) { (void)windowId; }
  // Whether the window of that id is open.
  virtual bool IsWindowOpen(int windowId) = 0;
  // The window manager's modal message box with one button, its caption and size.
  virtual void ShowMessageBox(const char* text, const char* caption, int width, int height) = 0;
  // A manager message with its values (message 1: a chat line of the text a1 in the colour a2 and
  // the kind a3).
  virtual void ManagerMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3) = 0;
};

// The messages the context sends (the windows it tells are named in ui/windowids.h).
namespace contextwnd {
inline constexpr int kRefreshMessage = 23;  // rebuild from the context
inline constexpr int kChatLineMessage = 1;  // the manager message that adds a chat line
inline constexpr int kStatusChangedMessage = 60;
}  // namespace contextwnd

// The notices in use: the window framework's unless a test set its own.
IContextWindowNotices& ContextWindowNotices();
// Sets the notices (the caller keeps ownership); null restores the window framework's.
void SetContextWindowNotices(IContextWindowNotices* notices);
// The window framework's notices (the window manager's), which the framework gives from its own
// file before main (ui/contextwindownotices.cpp); without them the context tells no window.
void SetWindowFrameworkNotices(IContextWindowNotices* notices);
