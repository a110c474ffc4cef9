#include "support/sdl_main_window.h"

#include "app/mainwnd.h"

namespace kestest {

bool SdlMainWindow::Open(plat::IWindowService& previous) {
  m_previous = &previous;
  m_driver = std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", "dummy");
  m_service = plat::CreateSdlWindowService(false);
  plat::SetWindowService(m_service.get());
  plat::WindowDesc desc;
  desc.title = "input";
  desc.clientWidth = 64;
  desc.clientHeight = 64;
  desc.procedure = MainWndProc;
  m_window = m_service->CreateMainWindow(desc);
  if (m_window) Drain();  // the window's own start-up events
  return m_window != nullptr;
}

SdlMainWindow::~SdlMainWindow() { Close(); }

void SdlMainWindow::Close() {
  if (m_window) m_service->DestroyWindow(m_window);
  m_window = nullptr;
  if (m_previous) plat::SetWindowService(m_previous);
  m_previous = nullptr;
  m_service.reset();
  m_driver.reset();
}

void SdlMainWindow::Drain(const std::function<void(const MSG&)>& seen) {
  MSG msg;
  while (m_service->PeekMessage(msg)) {
    if (seen) seen(msg);
    m_service->DispatchMessage(msg);
  }
}

}  // namespace kestest
