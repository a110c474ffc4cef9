// The window service on SDL2.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/gfx_device.h"
#include "platform/ime.h"
#include "platform/input_translate.h"
#include "platform/keymap_sdl.h"
#include "platform/sdl_subsystems.h"
#include "platform/signals.h"
#include "platform/window.h"
#include "platform/window_sdl.h"
#include "platform/x11wait.h"

namespace plat {

namespace {

struct SdlWindow {
  SDL_Window* window = nullptr;
  WNDPROC procedure = nullptr;
};

class SdlWindowService;
SdlWindowService* g_sdlService = nullptr;

SdlWindow* FromHandle(HWND h) { return reinterpret_cast<SdlWindow*>(h); }
HWND ToHandle(SdlWindow* w) { return reinterpret_cast<HWND>(w); }

class SdlWindowService final : public IWindowService {
 public:
  explicit SdlWindowService(bool openGL) : m_openGL(openGL) {
    // Our own handlers turn SIGTERM/SIGINT into WM_CLOSE; SDL must not install its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Compositions longer than the short editing event arrive whole.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    InstallTerminationHandlers();
    Ime().SetCanceller([this] {
      if (m_videoStarted) SDL_ClearComposition();
    });
  }

  ~SdlWindowService() override {
    Ime().SetCanceller(nullptr);
    if (g_sdlService == this) g_sdlService = nullptr;
    if (m_main) DestroyWindow(ToHandle(m_main));
    if (m_videoStarted) StopSdlSubsystem(SDL_INIT_VIDEO);
  }

  HWND CreateMainWindow(const WindowDesc& desc) override {
    if (m_main) return nullptr;  // the client has exactly one top-level window
    if (!StartVideo()) return nullptr;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (m_openGL) flags |= SDL_WINDOW_OPENGL;
    if (desc.fullScreen) flags |= SDL_WINDOW_FULLSCREEN;
    std::string title = Cp949ToUtf8(desc.title);
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(), desc.x, desc.y, desc.clientWidth, desc.clientHeight, flags);
    if (!sdl) return nullptr;
    auto* w = new SdlWindow{sdl, desc.procedure};
    m_main = w;
    m_display = X11WaitOf(sdl);
    SDL_StartTextInput();
    SendMessage(ToHandle(w), WM_CREATE, 0, 0);
    return ToHandle(w);
  }

  void DestroyWindow(HWND h) override {
    SdlWindow* w = FromHandle(h);
    if (!w || w != m_main) return;
    SendMessage(h, WM_DESTROY, 0, 0);
    SDL_SetWindowGrab(w->window, SDL_FALSE);
    SDL_DestroyWindow(w->window);
    delete w;
    m_main = nullptr;
    m_display = nullptr;
    m_queue.clear();
  }

  bool PeekMessage(MSG& msg) override {
    if (m_queue.empty()) Pump();
    if (m_queue.empty()) return false;
    msg = m_queue.front();
    m_queue.pop_front();
    return true;
  }

  bool WaitMessage(uint32_t timeoutMs) override {
    // The display systems that wait for their events in the system (X11, Wayland) wake SDL when one
    // comes; the others (no display) have none to wait for, and SDL would look every millisecond.
    const bool waitInSdl = timeoutMs > 0 && m_videoStarted && WaitsForEvents();
    // SDL's wait looks at the system's events before it waits: a pump before it would look twice.
    if (m_queue.empty()) {
      if (waitInSdl) TakeTermination();
      else Pump();
    }
    if (!m_queue.empty() || timeoutMs == 0) return !m_queue.empty();
    if (waitInSdl && m_display) return WaitOnDisplay(timeoutMs);
    if (!waitInSdl) {
      Clock().Sleep(timeoutMs);
      Pump();
      return !m_queue.empty();
    }
    SDL_Event e;
    // Nothing came within the time: what comes later is the next pump's.
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<uint32_t>(timeoutMs, INT32_MAX)))) {
      Convert(e);
      if (m_queue.empty()) Pump();
    } else {
      NoteSystemLookedAt();
    }
    // A system event that gave no message (a window change) wakes the loop too: it may change the
    // picture.
    return true;
  }

  void PostMessage(HWND h, UINT message, WPARAM wparam, LPARAM lparam) override {
    MSG msg;
    msg.hwnd = h;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    msg.time = timeGetTime();
    m_queue.push_back(msg);
  }

  LRESULT DispatchMessage(const MSG& msg) override { return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam); }

  LRESULT SendMessage(HWND h, UINT message, WPARAM wparam, LPARAM lparam) override {
    SdlWindow* w = FromHandle(h);
    if (!w || !w->procedure) return DefWindowProc(h, message, wparam, lparam);
    return w->procedure(h, message, wparam, lparam);
  }

  LRESULT DefWindowProc(HWND h, UINT message, WPARAM wparam, LPARAM) override {
    SdlWindow* w = FromHandle(h);
    if (message == WM_SYSCOMMAND && w) {
      switch (wparam & 0xFFF0) {
        case SC_CLOSE: PostMessage(h, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: SDL_MinimizeWindow(w->window); break;
        case SC_RESTORE: SDL_RestoreWindow(w->window); break;
        case SC_MAXIMIZE: SDL_MaximizeWindow(w->window); break;
        default: break;
      }
    }
    return 0;
  }

  void ShowWindow(HWND h, int command) override {
    SdlWindow* w = FromHandle(h);
    if (!w) return;
    switch (command) {
      case SW_HIDE: SDL_HideWindow(w->window); break;
      case SW_MINIMIZE:
      case SW_SHOWMINIMIZED: SDL_MinimizeWindow(w->window); break;
      case SW_MAXIMIZE:
        // Full-screen windows come back to the front; a windowed client has no maximised form.
        SDL_RestoreWindow(w->window);
        SDL_RaiseWindow(w->window);
        break;
      case SW_RESTORE: SDL_RestoreWindow(w->window); break;
      default: SDL_ShowWindow(w->window); break;
    }
  }

  bool IsMinimized(HWND h) override {
    SdlWindow* w = FromHandle(h);
    return w && (SDL_GetWindowFlags(w->window) & SDL_WINDOW_MINIMIZED) != 0;
  }

  HWND GetActiveWindow() override {
    if (m_main && (SDL_GetWindowFlags(m_main->window) & SDL_WINDOW_INPUT_FOCUS)) return ToHandle(m_main);
    return nullptr;
  }

  void SetFocus(HWND h) override {
    if (SdlWindow* w = FromHandle(h)) SDL_RaiseWindow(w->window);
  }

  RECT GetClientRect(HWND h) override {
    RECT r;
    if (SdlWindow* w = FromHandle(h)) SDL_GetWindowSize(w->window, &r.right, &r.bottom);
    return r;
  }

  RECT GetWindowRect(HWND h) override {
    RECT r;
    if (SdlWindow* w = FromHandle(h)) {
      int x = 0, y = 0, cw = 0, ch = 0, top = 0, left = 0, bottom = 0, right = 0;
      SDL_GetWindowPosition(w->window, &x, &y);
      SDL_GetWindowSize(w->window, &cw, &ch);
      SDL_GetWindowBordersSize(w->window, &top, &left, &bottom, &right);
      r = {x - left, y - top, x + cw + right, y + ch + bottom};
    }
    return r;
  }

  void GetDesktopSize(int& width, int& height) override {
    width = 1024;
    height = 768;
    if (!StartVideo()) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      width = mode.w;
      height = mode.h;
    }
  }

  int GetDisplayCount() override {
    if (!StartVideo()) return 0;
    const int count = SDL_GetNumVideoDisplays();
    return count > 0 ? count : 0;
  }

  std::string GetDisplayName(int display) override {
    if (!StartVideo()) return {};
    // SDL names a display its driver gives no name by its index: that is no name of the system's.
    const char* name = SDL_GetDisplayName(display);
    if (!name || std::to_string(display) == name) return {};
    return name;
  }

  POINT GetCursorPos() override {
    POINT p;
    if (!m_main) return p;
    // Over the window the position of its own pointer events is current; SDL's global pointer state
    // on X11 follows raw device motion only and misses a pointer moved by a warp.
    if (SDL_GetMouseFocus() == m_main->window) {
      SDL_GetMouseState(&p.x, &p.y);
      return p;
    }
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(m_main->window, &wx, &wy);
    if (gx == 0 && gy == 0) {
      // Drivers without a global pointer (dummy, offscreen, Wayland) know the focus-relative one.
      SDL_GetMouseState(&p.x, &p.y);
      return p;
    }
    p.x = gx - wx;
    p.y = gy - wy;
    return p;
  }

  void SetCapture(HWND) override { SDL_CaptureMouse(SDL_TRUE); }
  void ReleaseCapture() override { SDL_CaptureMouse(SDL_FALSE); }
  void SetSystemCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  void ClipCursorToClient(bool clip) override {
    if (m_main) SDL_SetWindowGrab(m_main->window, clip ? SDL_TRUE : SDL_FALSE);
  }

  bool IsKeyDown(WPARAM virtualKey) override { return m_translator.IsKeyDown(virtualKey); }

  void SetAlphanumericInput(bool on) override { m_translator.SetAlphanumeric(on); }

  void SetTextInputRect(const RECT& rect) override {
    // Asked at every draw of a focused field: the system hears only of changes.
    if (m_hasInputRect && rect.left == m_inputRect.left && rect.top == m_inputRect.top &&
        rect.right == m_inputRect.right && rect.bottom == m_inputRect.bottom)
      return;
    m_inputRect = rect;
    m_hasInputRect = true;
    SDL_Rect r{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    SDL_SetTextInputRect(&r);
  }

  bool GetClipboardText(std::string& utf8) override {
    utf8.clear();
    if (!StartVideo() || !SDL_HasClipboardText()) return false;
    char* text = SDL_GetClipboardText();
    if (!text) return false;
    utf8 = text;
    SDL_free(text);
    return true;
  }

  bool SetClipboardText(const std::string& utf8) override {
    return StartVideo() && SDL_SetClipboardText(utf8.c_str()) == 0;
  }

  SDL_Window* Native(HWND h) { return FromHandle(h) ? FromHandle(h)->window : nullptr; }

 private:
  static bool WaitsForEvents() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
  }

  bool StartVideo() {
    if (m_videoStarted) return true;
    m_videoStarted = StartSdlSubsystem(SDL_INIT_VIDEO);
    return m_videoStarted;
  }

  void TakeTermination() {
    // A request that comes before the window exists waits for it: start-up ends in order then.
    if (m_main && TakeTerminationRequest()) {
      InputEvent close;
      close.kind = InputEvent::Kind::Close;
      Translate(close);
    }
  }

  // On X11 the wait sleeps on the display's connection. SDL's look at the system first (one look
  // into the connection, with its timed chores: the screen saver's, a focus change's) takes what
  // came, and sends what waits to go out; then nothing is left for a sleep on the connection to
  // miss. Whatever comes (a system event that gives no message too: a window change may change the
  // picture) wakes the loop. A wait that nothing ended leaves the frame's pump nothing to look for.
  bool WaitOnDisplay(uint32_t timeoutMs) {
    SDL_PumpEvents();
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
        X11WaitReadable(m_display, timeoutMs)) {
      m_systemLookedAtKnown = false;
      Pump();
      return true;
    }
    NoteSystemLookedAt();
    return false;
  }

  // The system's events were all taken now: a pump in the same millisecond (the frame's, right
  // after the wait that ended it) takes only what the program itself queued in SDL.
  void NoteSystemLookedAt() {
    m_systemLookedAt = timeGetTime();
    m_systemLookedAtKnown = true;
  }

  void Pump() {
    TakeTermination();
    if (!m_videoStarted) return;
    // One system event at a time: the input method's state that an event sets must still be the
    // current one when the messages it gave are dispatched.
    SDL_Event e;
    if (m_queue.empty() && m_systemLookedAtKnown && timeGetTime() == m_systemLookedAt) {
      while (m_queue.empty() && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) Convert(e);
      return;
    }
    while (m_queue.empty() && SDL_PollEvent(&e)) Convert(e);
    if (m_queue.empty()) NoteSystemLookedAt();
  }

  void Translate(const InputEvent& event) {
    if (m_main) m_translator.Translate(event, ToHandle(m_main), timeGetTime(), m_queue);
  }

  void Convert(const SDL_Event& e) {
    using K = InputEvent::Kind;
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.kind = K::Close;
        break;
      case SDL_WINDOWEVENT:
        // The window lost what it showed: the next frame is presented whole.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          gfx::Device().ForgetPresentedFrame();
        }
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: ev.kind = K::Close; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: ev.kind = K::FocusGained; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: ev.kind = K::FocusLost; break;
          case SDL_WINDOWEVENT_EXPOSED: ev.kind = K::Exposed; break;
          case SDL_WINDOWEVENT_MOVED:
            ev.kind = K::Moved;
            ev.x = e.window.data1;
            ev.y = e.window.data2;
            break;
          default: return;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
        ev.virtualKey = VirtualKeyFromSdl(e.key.keysym);
        ev.extended = IsExtendedKey(e.key.keysym.scancode);
        ev.scanCode = ScanCodeFromSdl(e.key.keysym.scancode);
        ev.repeat = e.key.repeat != 0;
        ev.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        ev.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        break;
      case SDL_TEXTINPUT:
        ev.kind = K::Text;
        ev.text = e.text.text;
        break;
      case SDL_TEXTEDITING:
        ev.kind = K::Editing;
        ev.text = e.edit.text;
        ev.cursor = e.edit.start;
        break;
      case SDL_TEXTEDITING_EXT:
        ev.kind = K::Editing;
        if (e.editExt.text) {
          ev.text = e.editExt.text;
          SDL_free(e.editExt.text);
        }
        ev.cursor = e.editExt.start;
        break;
      case SDL_MOUSEMOTION:
        ev.kind = K::MouseMove;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::ButtonDown : K::ButtonUp;
        ev.x = e.button.x;
        ev.y = e.button.y;
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                    : e.button.button == SDL_BUTTON_MIDDLE                                        ? 3
                                                                                                  : 0;
        break;
      case SDL_MOUSEWHEEL:
        ev.kind = K::Wheel;
        ev.wheelSteps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        break;
      default:
        return;
    }
    Translate(ev);
  }

  bool m_openGL;
  bool m_videoStarted = false;
  bool m_systemLookedAtKnown = false;
  uint32_t m_systemLookedAt = 0;  // timeGetTime() of the last look that found no system event
  SdlWindow* m_main = nullptr;
  // The display the main window is on when its driver is X11; the wait sleeps on it.
  X11Wait* m_display = nullptr;
  std::deque<MSG> m_queue;
  MessageTranslator m_translator;
  RECT m_inputRect{};
  bool m_hasInputRect = false;
};

}  // namespace

std::unique_ptr<IWindowService> CreateSdlWindowService(bool openGL) {
  auto service = std::make_unique<SdlWindowService>(openGL);
  g_sdlService = service.get();
  return service;
}

SDL_Window* SdlWindowFromHandle(HWND window) { return g_sdlService ? g_sdlService->Native(window) : nullptr; }

}  // namespace plat
