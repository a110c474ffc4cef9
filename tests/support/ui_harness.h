#pragma once
// The window system as a mode's frame drives it, for tests of windows: the real window manager on
// the recording graphics device and the fake clock. Mouse and key messages are posted through the
// fake window service into the main window procedure; a frame then pumps them, updates the mouse
// state and runs the manager's input, per-frame and render steps, and flushes the frame. Text is
// measured with fixed metrics (6 pixels a one-byte character, 12 a two-byte one, at height 12).
//
// Tests act through this routing only, never by calling a window's handlers; the fake windows
// write what reached them into a shared log.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/gfx_fixture.h"
#include "support/platform_fixture.h"
#include "ui/uiframewnd.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace kestest {

// What reached the fake windows, one line each: "<name> <operation>[ x y]".
struct WindowLog {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  // The lines of one window, or all lines that start with the operation prefix given.
  std::vector<std::string> Of(const std::string& name) const;
  bool Has(const std::string& line) const;
  // The position of a line (lines.size() when absent).
  size_t IndexOf(const std::string& line) const;
  void Clear() { lines.clear(); }
};

// A window that logs its calls. Base is UIWindow or UIFrameWnd (the framed kind).
template <class Base>
class FakeWindowOf : public Base {
 public:
  FakeWindowOf(std::string name, WindowLog* log, uint8_t renderMode = UIWindow::kSurfaceMode)
      : Base(renderMode), name(std::move(name)), log(log) {}
  ~FakeWindowOf() override { Log("Destroyed"); }

  bool IsClickThrough() override { return clickThrough; }
  bool IsPickable() override { return pickable; }
  bool CanTakeFocus() override { return canFocus; }
  bool WantsDataRefresh() override { return wantsDataRefresh; }
  bool GetBackPanel(UIBackPanel& panel) override {
    Log("GetBackPanel");
    if (backPanel) panel = *backPanel;
    return backPanel.has_value();
  }
  bool GetChatBackPanel(UIBackPanel& panel) override {
    Log("GetChatBackPanel");
    if (chatBackPanel) panel = *chatBackPanel;
    return chatBackPanel.has_value();
  }
  void DrawBackPanel() override { Log("DrawBackPanel"); }
  void OnProcess() override { ++processCount; }
  void OnDraw() override {
    ++drawCount;
    if (drawHook) drawHook(*this);
  }
  void OnSetFocus() override { Log("OnSetFocus"); }
  void OnKillFocus() override { Log("OnKillFocus"); }
  void OnLButtonDown(int x, int y) override {
    Log("OnLButtonDown", x, y);
    Base::OnLButtonDown(x, y);
    if (onLButtonDown) {
      auto hook = onLButtonDown;  // the window may go inside it
      hook(*this);
    }
  }
  void OnLButtonUp(int x, int y) override {
    Log("OnLButtonUp", x, y);
    Base::OnLButtonUp(x, y);
  }
  void OnLButtonDblClk(int x, int y) override { Log("OnLButtonDblClk", x, y); }
  void OnRButtonDown(int x, int y) override { Log("OnRButtonDown", x, y); }
  void OnRButtonUp(int x, int y) override { Log("OnRButtonUp", x, y); }
  void OnRButtonDblClk(int x, int y) override { Log("OnRButtonDblClk", x, y); }
  void OnMouseMove(int x, int y) override {
    Log("OnMouseMove", x, y);
    Base::OnMouseMove(x, y);
  }
  void OnMouseHover(int x, int y) override { Log("OnMouseHover", x, y); }
  void OnMouseWheel(int delta) override { Log("OnMouseWheel " + std::to_string(delta)); }
  void OnMouseTrack(int, int) override { ++trackCount; }
  void OnSetCursor(int, int) override { ++cursorCount; }
  void OnMouseEnter() override { Log("OnMouseEnter"); }
  void OnMouseLeave() override { Log("OnMouseLeave"); }

  std::string name;
  WindowLog* log;
  bool clickThrough = false;
  bool pickable = true;
  bool canFocus = false;
  bool wantsDataRefresh = false;
  std::optional<UIBackPanel> backPanel;
  std::optional<UIBackPanel> chatBackPanel;
  std::function<void(FakeWindowOf&)> drawHook;       // runs in OnDraw (texture-mode windows queue quads)
  std::function<void(FakeWindowOf&)> onLButtonDown;  // runs after a press was logged
  int processCount = 0;
  int drawCount = 0;
  int trackCount = 0;
  int cursorCount = 0;

 private:
  void Log(const std::string& what) {
    if (log) log->Add(name + " " + what);
  }
  void Log(const std::string& what, int x, int y) { Log(what + " " + std::to_string(x) + " " + std::to_string(y)); }
};

using FakeWindow = FakeWindowOf<UIWindow>;
using FakeFrameWindow = FakeWindowOf<UIFrameWnd>;

class UiHarness : public PlatformTest {
 protected:
  static constexpr int kScreenWidth = 800;
  static constexpr int kScreenHeight = 600;
  static constexpr uint32_t kFrameMs = 20;

  void SetUp() override;
  void TearDown() override;

  UIWindowMgr& Manager() { return *InstanceUIWindowMgr(); }

  // Makes a window of that size at that place and lists it on top (AddWindow) or, with bottom, below
  // every other (AddTopLevelWindow).
  template <class W = FakeWindow, class... Args>
  W* AddWindow(const std::string& name, int x, int y, int width, int height, Args&&... args) {
    auto* w = new W(name, &log, std::forward<Args>(args)...);
    w->Create(width, height);
    w->Move(x, y);
    Manager().AddWindow(w);
    return w;
  }
  // The same, made the open window of an id.
  template <class W = FakeWindow, class... Args>
  W* AddWindowOfId(int id, const std::string& name, int x, int y, int width, int height, Args&&... args) {
    W* w = AddWindow<W>(name, x, y, width, height, std::forward<Args>(args)...);
    Manager().SetWindowOfId(id, w);
    return w;
  }
  // A child window of a parent, placed relative to it.
  template <class W = FakeWindow, class... Args>
  W* AddChild(UIWindow* parent, const std::string& name, int x, int y, int width, int height, Args&&... args) {
    auto* w = new W(name, &log, std::forward<Args>(args)...);
    w->Create(width, height);
    w->Move(x, y);
    parent->AddChild(w);
    return w;
  }

  // Input, posted to the main window as the system would.
  void MoveTo(int x, int y);
  void PressLeft();
  void ReleaseLeft();
  void PressRight();
  void ReleaseRight();
  void Wheel(int delta);
  void KeyDown(WPARAM virtualKey);

  // One frame: the posted messages through the window procedure, the mouse state, the manager's
  // three steps, the frame flushed to the device; the fake clock moves on by kFrameMs. Returns what
  // the input step answered.
  int Frame();
  // Moves there (one frame), presses (one frame) and releases (one frame); the press frame's answer.
  // It first lets more than the double-click time pass, so that it is a click of its own.
  int Click(int x, int y);
  // The lines of the device trace of the last frame.
  std::vector<std::string> Trace() const { return graphics->device.Lines(); }

  std::unique_ptr<RecordingGraphics> graphics;
  WindowLog log;
};

}  // namespace kestest
