#pragma once
// A window service for tests: scripted messages in, recorded calls out.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/window.h"

namespace kestest {

class FakeWindowService final : public plat::IWindowService {
 public:
  HWND CreateMainWindow(const plat::WindowDesc& desc) override;
  void DestroyWindow(HWND window) override;
  bool PeekMessage(MSG& msg) override;
  bool WaitMessage(uint32_t timeoutMs) override;
  void PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DispatchMessage(const MSG& msg) override;
  LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void ShowWindow(HWND, int command) override { showCommands.push_back(command); }
  bool IsMinimized(HWND) override { return minimized; }
  HWND GetActiveWindow() override { return active ? Handle() : nullptr; }
  void SetFocus(HWND) override { ++focusCalls; }
  RECT GetClientRect(HWND) override { return {0, 0, desc.clientWidth, desc.clientHeight}; }
  RECT GetWindowRect(HWND) override { return {desc.x, desc.y, desc.x + desc.clientWidth, desc.y + desc.clientHeight}; }
  void GetDesktopSize(int& width, int& height) override {
    width = desktopWidth;
    height = desktopHeight;
  }
  int GetDisplayCount() override { return displayCount; }
  std::string GetDisplayName(int display) override {
    return display >= 0 && static_cast<size_t>(display) < displayNames.size()
               ? displayNames[static_cast<size_t>(display)]
               : std::string();
  }
  std::string GetDisplayRenderer(int display) override {
    return display >= 0 && static_cast<size_t>(display) < displayRenderers.size()
               ? displayRenderers[static_cast<size_t>(display)]
               : std::string();
  }
  POINT GetCursorPos() override { return cursor; }
  void SetCapture(HWND) override { captured = true; }
  void ReleaseCapture() override { captured = false; }
  void SetSystemCursorVisible(bool visible) override { systemCursorVisible = visible; }
  void ClipCursorToClient(bool clip) override { clipped = clip; }
  bool IsKeyDown(WPARAM virtualKey) override { return keysDown.count(virtualKey) != 0; }
  void SetTextInputRect(const RECT& rect) override { textInputRects.push_back(rect); }
  void SetAlphanumericInput(bool on) override { alphanumericInput = on; }
  bool GetClipboardText(std::string& utf8) override {
    utf8 = clipboard;
    return hasClipboard;
  }
  bool SetClipboardText(const std::string& utf8) override {
    if (clipboardFails) return false;
    clipboard = utf8;
    hasClipboard = true;
    return true;
  }

  // Queues a message for the window, as if the system had sent it.
  void Queue(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) { PostMessage(Handle(), message, wparam, lparam); }
  HWND Handle() const { return created ? reinterpret_cast<HWND>(const_cast<FakeWindowService*>(this)) : nullptr; }

  // Called when PeekMessage finds the queue empty (a test can post the next message then).
  std::function<void(FakeWindowService&)> whenIdle;
  // Called when the loop waits for a message with the queue empty: it moves the clock on as the
  // wait would and says whether a message came. Unset, the wait sleeps on the process's clock.
  std::function<bool(FakeWindowService&, uint32_t timeoutMs)> whenWaiting;
  bool failCreation = false;
  bool created = false;
  bool destroyed = false;
  plat::WindowDesc desc;
  std::deque<MSG> queue;
  std::vector<MSG> defaultHandled;  // messages passed to DefWindowProc
  std::vector<int> showCommands;
  int focusCalls = 0;
  bool minimized = false;
  bool active = true;
  bool captured = false;
  bool clipped = false;
  bool systemCursorVisible = true;
  POINT cursor;
  int desktopWidth = 1920;
  int desktopHeight = 1080;
  int displayCount = 1;
  std::vector<std::string> displayNames;  // by display; a display past the list has no name
  std::vector<std::string> displayRenderers;  // the same for the renderers' names
  std::set<WPARAM> keysDown;  // Shift, Ctrl, Alt as IsKeyDown reports them
  std::vector<RECT> textInputRects;  // every SetTextInputRect, in order
  bool alphanumericInput = false;    // the last SetAlphanumericInput
  std::string clipboard;      // UTF-8
  bool hasClipboard = false;
  bool clipboardFails = false;
};

}  // namespace kestest
