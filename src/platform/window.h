#pragma once
// The window service: the client's one top-level window and its message stream.
//
// The core is written as a window procedure fed with Windows messages (WM_* numbers, VK_* codes,
// wparam/lparam packing). A backend turns its own events into exactly that stream: PeekMessage hands
// out one message at a time and DispatchMessage calls the window procedure registered at creation.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/wintypes.h"

namespace plat {

struct WindowDesc {
  std::string title;  // CP949
  int x = 0;
  int y = 0;
  int clientWidth = 1024;
  int clientHeight = 768;
  bool fullScreen = false;
  WNDPROC procedure = nullptr;
};

class IWindowService {
 public:
  virtual ~IWindowService() = default;

  // Creates the window, shows it and sends WM_CREATE through its procedure; null on failure.
  virtual HWND CreateMainWindow(const WindowDesc& desc) = 0;
  // Sends WM_DESTROY through the procedure and destroys the window.
  virtual void DestroyWindow(HWND window) = 0;

  // Takes the next message of the queue (translating pending system events first); false when empty.
  virtual bool PeekMessage(MSG& msg) = 0;
  // Waits at most timeoutMs for a message to arrive; true when one is queued. Services that cannot
  // wait for their events sleep the time out.
  virtual bool WaitMessage(uint32_t timeoutMs);
  virtual void PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual LRESULT DispatchMessage(const MSG& msg) = 0;
  virtual LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // What the system does with a message the procedure passes on (closing, minimising ...).
  virtual LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) = 0;

  virtual void ShowWindow(HWND window, int command) = 0;
  virtual bool IsMinimized(HWND window) = 0;
  virtual HWND GetActiveWindow() = 0;
  virtual void SetFocus(HWND window) = 0;
  virtual RECT GetClientRect(HWND window) = 0;
  virtual RECT GetWindowRect(HWND window) = 0;
  virtual void GetDesktopSize(int& width, int& height) = 0;
  // The number of displays the system offers (0 when none can be reached). Services without a
  // display system of their own stand for one display.
  virtual int GetDisplayCount() { return 1; }
  // The system's own name of a display (UTF-8), such as its monitor's model or its output; empty
  // when the system gives none.
  virtual std::string GetDisplayName(int display) {
    (void)display;
    return {};
  }
  // The name of the renderer that draws on a display (as OpenGL names it); empty when the system
  // has not said (no context made yet).
  virtual std::string GetDisplayRenderer(int display) {
    (void)display;
    return {};
  }

  // Mouse position in client coordinates of the main window.
  virtual POINT GetCursorPos() = 0;
  virtual void SetCapture(HWND window) = 0;
  virtual void ReleaseCapture() = 0;
  // Shows or hides the system cursor over the window.
  virtual void SetSystemCursorVisible(bool visible) = 0;
  // Keeps the mouse inside the client area (true) or lets it go (false).
  virtual void ClipCursorToClient(bool clip) = 0;

  // Whether Shift, Ctrl, Alt or Tab is held as of the last key message handed out (GetKeyState's
  // high bit); other keys answer false.
  virtual bool IsKeyDown(WPARAM virtualKey) {
    (void)virtualKey;
    return false;
  }
  // Where the text being typed is, in client coordinates: the system's input method shows its own
  // candidate list next to it.
  virtual void SetTextInputRect(const RECT& rect) { (void)rect; }
  // The password fields ask for letters and digits only while they hold the focus (the input
  // method's alphanumeric mode); services without text input ignore it.
  virtual void SetAlphanumericInput(bool on) { (void)on; }
  // The clipboard's text in UTF-8; false when it holds none or cannot be read.
  virtual bool GetClipboardText(std::string& utf8) {
    utf8.clear();
    return false;
  }
  // Puts UTF-8 text on the clipboard; false when it cannot be set.
  virtual bool SetClipboardText(const std::string& utf8) {
    (void)utf8;
    return false;
  }
};

// A window service that cannot create a window (before a real one is installed).
class NullWindowService final : public IWindowService {
 public:
  HWND CreateMainWindow(const WindowDesc&) override { return nullptr; }
  void DestroyWindow(HWND) override {}
  bool PeekMessage(MSG&) override { return false; }
  void PostMessage(HWND, UINT, WPARAM, LPARAM) override {}
  LRESULT DispatchMessage(const MSG&) override { return 0; }
  LRESULT SendMessage(HWND, UINT, WPARAM, LPARAM) override { return 0; }
  LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM) override { return 0; }
  void ShowWindow(HWND, int) override {}
  bool IsMinimized(HWND) override { return false; }
  HWND GetActiveWindow() override { return nullptr; }
  void SetFocus(HWND) override {}
  RECT GetClientRect(HWND) override { return {}; }
  RECT GetWindowRect(HWND) override { return {}; }
  void GetDesktopSize(int& width, int& height) override { width = 1920, height = 1080; }
  POINT GetCursorPos() override { return {}; }
  void SetCapture(HWND) override {}
  void ReleaseCapture() override {}
  void SetSystemCursorVisible(bool) override {}
  void ClipCursorToClient(bool) override {}
};

// The SDL2 backend. Installs SIGTERM/SIGINT handling that turns those signals into WM_CLOSE.
std::unique_ptr<IWindowService> CreateSdlWindowService(bool openGL = false);

IWindowService& Window();
// Installs a service (null restores the null service). The caller keeps ownership.
void SetWindowService(IWindowService* service);

}  // namespace plat
