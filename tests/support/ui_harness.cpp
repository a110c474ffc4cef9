#include "support/ui_harness.h"

#include "3dlib/fontcache.h"
#include "app/mainwnd.h"
#include "core/shell/messagepump.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "platform/gdi.h"

namespace kestest {

std::vector<std::string> WindowLog::Of(const std::string& name) const {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (line.rfind(name + " ", 0) == 0) out.push_back(line);
  }
  return out;
}

bool WindowLog::Has(const std::string& line) const { return IndexOf(line) != lines.size(); }

size_t WindowLog::IndexOf(const std::string& line) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return i;
  }
  return lines.size();
}

void UiHarness::SetUp() {
  PlatformTest::SetUp();
  graphics = std::make_unique<RecordingGraphics>(kScreenWidth, kScreenHeight);
  plat::SetMessageBoxService(&boxes);
  InstanceFontCache()->Clear();
  plat::SetFixedTextMetrics(true);
  // Font choice depends on the language and region: the harness's metrics are those of the default
  // Korean service, which every test starts with (ClientInfo.Reset).
  window.desc.procedure = MainWndProc;
  window.desc.clientWidth = kScreenWidth;
  window.desc.clientHeight = kScreenHeight;
  window.created = true;
  ShellState.MainWindow = window.Handle();
  Manager().SetScreenSize(kScreenWidth, kScreenHeight);
  // The pointer starts off every window.
  MoveTo(kScreenWidth - 1, kScreenHeight - 1);
  Frame();
  log.Clear();
}

void UiHarness::TearDown() {
  Manager().Reset();
  plat::SetFixedTextMetrics(false);
  InstanceFontCache()->Clear();
  graphics.reset();
  PlatformTest::TearDown();
}

void UiHarness::MoveTo(int x, int y) {
  window.cursor = POINT{x, y};
  window.Queue(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

void UiHarness::PressLeft() { window.Queue(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(window.cursor.x, window.cursor.y)); }
void UiHarness::ReleaseLeft() { window.Queue(WM_LBUTTONUP, 0, MAKELPARAM(window.cursor.x, window.cursor.y)); }
void UiHarness::PressRight() { window.Queue(WM_RBUTTONDOWN, 0, MAKELPARAM(window.cursor.x, window.cursor.y)); }
void UiHarness::ReleaseRight() { window.Queue(WM_RBUTTONUP, 0, MAKELPARAM(window.cursor.x, window.cursor.y)); }

void UiHarness::Wheel(int delta) {
  window.Queue(WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(window.cursor.x, window.cursor.y));
}

void UiHarness::KeyDown(WPARAM virtualKey) { window.Queue(WM_KEYDOWN, virtualKey, 1); }

int UiHarness::Frame() {
  graphics->device.ClearTrace();
  PumpMessages();
  ShellState.Mouse.Update();
  UIWindowMgr& manager = Manager();
  const int answer = manager.ProcessInput();
  manager.OnProcess();
  manager.Render();
  graphics->renderer->DrawScene();
  clock.Advance(kFrameMs);
  return answer;
}

int UiHarness::Click(int x, int y) {
  clock.Advance(600);
  MoveTo(x, y);
  Frame();
  PressLeft();
  const int answer = Frame();
  ReleaseLeft();
  Frame();
  return answer;
}

}  // namespace kestest
