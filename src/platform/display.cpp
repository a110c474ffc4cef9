#include "platform/display.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace plat {

namespace {

// One connection to a display for the length of a call.
class DisplayConnection {
 public:
  explicit DisplayConnection(const std::string& name) : m_display(XOpenDisplay(name.c_str())) {}
  ~DisplayConnection() {
    if (m_display) XCloseDisplay(m_display);
  }
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;
  Display* Get() const { return m_display; }
  bool HasTestExtension() const {
    int event = 0, error = 0, major = 0, minor = 0;
    return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
  }

 private:
  Display* m_display;
};

// A key to press: its key code on the display's keyboard and whether Shift goes with it.
struct KeyStroke {
  KeyCode code = 0;
  bool shift = false;
};

KeySym KeySymOfVirtualKey(WPARAM vk) {
  switch (vk) {
    case VK_RETURN: return XK_Return;
    case VK_ESCAPE: return XK_Escape;
    case VK_TAB: return XK_Tab;
    case VK_BACK: return XK_BackSpace;
    case VK_SPACE: return XK_space;
    case VK_LEFT: return XK_Left;
    case VK_RIGHT: return XK_Right;
    case VK_UP: return XK_Up;
    case VK_DOWN: return XK_Down;
    case VK_HOME: return XK_Home;
    case VK_END: return XK_End;
    case VK_PRIOR: return XK_Prior;
    case VK_NEXT: return XK_Next;
    case VK_DELETE: return XK_Delete;
    case VK_OEM_3: return XK_grave;
    default: break;
  }
  // The virtual keys of letters and digits are their upper-case ASCII codes.
  if (vk >= '0' && vk <= '9') return XK_0 + static_cast<KeySym>(vk - '0');
  if (vk >= 'A' && vk <= 'Z') return XK_a + static_cast<KeySym>(vk - 'A');
  constexpr WPARAM kFunctionKeys = 12;
  if (vk >= VK_F1 && vk < VK_F1 + kFunctionKeys) return XK_F1 + static_cast<KeySym>(vk - VK_F1);
  return NoSymbol;
}

// Finds the key that gives the symbol, on its first level or with Shift on its second.
bool StrokeOf(Display* display, KeySym symbol, KeyStroke& stroke) {
  if (symbol == NoSymbol) return false;
  const KeyCode code = XKeysymToKeycode(display, symbol);
  if (code == 0) return false;
  stroke.code = code;
  if (XkbKeycodeToKeysym(display, code, 0, 0) == symbol) return true;
  stroke.shift = XkbKeycodeToKeysym(display, code, 0, 1) == symbol;
  return stroke.shift;
}

void Press(Display* display, const KeyStroke& stroke, KeyCode shift) {
  if (stroke.shift) XTestFakeKeyEvent(display, shift, True, CurrentTime);
  XTestFakeKeyEvent(display, stroke.code, True, CurrentTime);
  XTestFakeKeyEvent(display, stroke.code, False, CurrentTime);
  if (stroke.shift) XTestFakeKeyEvent(display, shift, False, CurrentTime);
}

bool PressAll(const std::string& name, const std::vector<KeySym>& symbols) {
  DisplayConnection display(name);
  if (!display.HasTestExtension()) return false;
  // Every key is found before the first is pressed, so that a text is typed whole or not at all.
  std::vector<KeyStroke> strokes(symbols.size());
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (!StrokeOf(display.Get(), symbols[i], strokes[i])) return false;
  }
  const KeyCode shift = XKeysymToKeycode(display.Get(), XK_Shift_L);
  for (const KeyStroke& stroke : strokes) {
    if (stroke.shift && shift == 0) return false;
  }
  for (const KeyStroke& stroke : strokes) Press(display.Get(), stroke, shift);
  XSync(display.Get(), False);
  return true;
}

constexpr unsigned kLeftButton = 1, kRightButton = 3;

bool ClickButtonOnDisplay(const std::string& display, int x, int y, unsigned button) {
  DisplayConnection connection(display);
  if (!connection.HasTestExtension()) return false;
  Display* d = connection.Get();
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  XTestFakeButtonEvent(d, button, True, CurrentTime);
  XTestFakeButtonEvent(d, button, False, CurrentTime);
  XSync(d, False);
  return true;
}

}  // namespace

bool HasDisplay() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
    if (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0) return false;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

bool WarpPointerOnDisplay(const std::string& display, int x, int y) {
  DisplayConnection connection(display);
  if (!connection.Get()) return false;
  XWarpPointer(connection.Get(), None, DefaultRootWindow(connection.Get()), 0, 0, 0, 0, x, y);
  XSync(connection.Get(), False);
  return true;
}

bool ClickOnDisplay(const std::string& display, int x, int y) {
  return ClickButtonOnDisplay(display, x, y, kLeftButton);
}

bool RightClickOnDisplay(const std::string& display, int x, int y) {
  return ClickButtonOnDisplay(display, x, y, kRightButton);
}

bool WheelOnDisplay(const std::string& display, int x, int y, int notches) {
  constexpr unsigned kWheelAway = 4, kWheelToward = 5;
  DisplayConnection connection(display);
  if (!connection.HasTestExtension()) return false;
  Display* d = connection.Get();
  XTestFakeMotionEvent(d, DefaultScreen(d), x, y, CurrentTime);
  const unsigned button = notches > 0 ? kWheelAway : kWheelToward;
  for (int i = 0; i < (notches > 0 ? notches : -notches); ++i) {
    XTestFakeButtonEvent(d, button, True, CurrentTime);
    XTestFakeButtonEvent(d, button, False, CurrentTime);
  }
  XSync(d, False);
  return true;
}

bool DragOnDisplay(const std::string& display, int fromX, int fromY, int toX, int toY) {
  constexpr int kDragSteps = 8;
  constexpr auto kDragPause = std::chrono::milliseconds(60);
  DisplayConnection connection(display);
  if (!connection.HasTestExtension()) return false;
  Display* d = connection.Get();
  XTestFakeMotionEvent(d, DefaultScreen(d), fromX, fromY, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XSync(d, False);
  for (int step = 1; step <= kDragSteps; ++step) {
    std::this_thread::sleep_for(kDragPause);
    XTestFakeMotionEvent(d, DefaultScreen(d), fromX + (toX - fromX) * step / kDragSteps,
                         fromY + (toY - fromY) * step / kDragSteps, CurrentTime);
    XSync(d, False);
  }
  std::this_thread::sleep_for(kDragPause);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
  return true;
}

bool PressKeyOnDisplay(const std::string& display, WPARAM virtualKey) {
  return PressAll(display, {KeySymOfVirtualKey(virtualKey)});
}

bool PressKeyWithModifierOnDisplay(const std::string& display, WPARAM modifier, WPARAM virtualKey) {
  const KeySym held = modifier == VK_MENU      ? XK_Alt_L
                      : modifier == VK_CONTROL ? XK_Control_L
                      : modifier == VK_SHIFT   ? XK_Shift_L
                                               : NoSymbol;
  DisplayConnection connection(display);
  if (held == NoSymbol || !connection.HasTestExtension()) return false;
  Display* d = connection.Get();
  KeyStroke stroke;
  const KeyCode modifierCode = XKeysymToKeycode(d, held);
  if (modifierCode == 0 || !StrokeOf(d, KeySymOfVirtualKey(virtualKey), stroke) || stroke.shift) return false;
  XTestFakeKeyEvent(d, modifierCode, True, CurrentTime);
  XTestFakeKeyEvent(d, stroke.code, True, CurrentTime);
  XTestFakeKeyEvent(d, stroke.code, False, CurrentTime);
  XTestFakeKeyEvent(d, modifierCode, False, CurrentTime);
  XSync(d, False);
  return true;
}

bool TypeTextOnDisplay(const std::string& display, const std::string& text) {
  std::vector<KeySym> symbols;
  for (char c : text) {
    // Printable ASCII characters are their own key symbols.
    if (c < 0x20 || c > 0x7E) return false;
    symbols.push_back(static_cast<KeySym>(static_cast<unsigned char>(c)));
  }
  return PressAll(display, symbols);
}

}  // namespace plat
