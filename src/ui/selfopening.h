#pragma once
// Windows that open by themselves: made while a SelfOpening lives, each new top-level window that
// shows is placed apart from the windows already open (ui/windowplacement.h). An unasked window (a
// whisper, an invitation, a notice, the tip box) also leaves the keyboard where the person has it,
// the map or the chat line, unless it is the modal window; a dialog or shop a server opens in
// answer to the person takes it as any window the person opens does.
#include <cstdint>
#include <vector>

class UIWindow;
class UIWindows;

class SelfOpening {
 public:
  enum class Keys : uint8_t { kTaken, kLeft };
  SelfOpening(UIWindows& windows, Keys keys);
  ~SelfOpening();
  SelfOpening(const SelfOpening&) = delete;
  SelfOpening& operator=(const SelfOpening&) = delete;

  // Whether the window may take the keys now: always, but while an unasked window opens only the
  // modal window's own controls.
  static bool MayTakeKeys(const UIWindows& windows, UIWindow* window);
  // Forgets the place the last window took (the cascade's start), as the manager's reset does.
  static void Forget();

 private:
  UIWindows& m_manager;
  Keys m_keys;
  std::vector<UIWindow*> m_before;
};

// UIWindowMgr::CreateWindowById of a window that opens by itself.
UIWindow* OpenWindowBySelf(UIWindows& windows, int id, SelfOpening::Keys keys);
