#include "support/fake_window.h"

namespace kestest {

HWND FakeWindowService::CreateMainWindow(const plat::WindowDesc& d) {
  if (failCreation) return nullptr;
  desc = d;
  created = true;
  destroyed = false;
  SendMessage(Handle(), WM_CREATE, 0, 0);
  return Handle();
}

void FakeWindowService::DestroyWindow(HWND window) {
  if (!created || window != Handle()) return;
  SendMessage(window, WM_DESTROY, 0, 0);
  destroyed = true;
  created = false;
}

bool FakeWindowService::PeekMessage(MSG& msg) {
  if (queue.empty() && whenIdle) whenIdle(*this);
  if (queue.empty()) return false;
  msg = queue.front();
  queue.pop_front();
  return true;
}

bool FakeWindowService::WaitMessage(uint32_t timeoutMs) {
  if (!queue.empty()) return true;
  if (whenWaiting) return whenWaiting(*this, timeoutMs);
  return plat::IWindowService::WaitMessage(timeoutMs);
}

void FakeWindowService::PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  queue.push_back(msg);
}

LRESULT FakeWindowService::DispatchMessage(const MSG& msg) {
  return SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

LRESULT FakeWindowService::SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!desc.procedure) return DefWindowProc(window, message, wparam, lparam);
  return desc.procedure(window, message, wparam, lparam);
}

LRESULT FakeWindowService::DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  defaultHandled.push_back(msg);
  return 0;
}

}  // namespace kestest
