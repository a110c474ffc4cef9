#pragma once
// The client's main window on the SDL window service under the dummy video driver: events put into
// the system's queue (platform/inputinjection.h) come out as the messages the window procedure
// reads. Made by a test on top of its platform fixture; the fixture's fake service comes back when
// it is closed, which must be before the fixture's tear-down (that puts the process's own service
// back): a member of a fixture is closed in its TearDown.
#include <functional>
#include <memory>

#include "platform/window.h"
#include "support/temp_dir.h"

namespace kestest {

class SdlMainWindow {
 public:
  // Opens the window with the client's window procedure; false when the driver gave none.
  // `previous` is the service to put back afterwards.
  bool Open(plat::IWindowService& previous);
  ~SdlMainWindow();
  // Destroys the window and puts the previous service back; the destructor does it when not done.
  void Close();

  plat::IWindowService& Service() { return *m_service; }
  HWND Handle() const { return m_window; }
  // Dispatches every queued message, each one first shown to `seen` when given.
  void Drain(const std::function<void(const MSG&)>& seen = nullptr);

 private:
  std::unique_ptr<ScopedEnv> m_driver;
  std::unique_ptr<plat::IWindowService> m_service;
  plat::IWindowService* m_previous = nullptr;
  HWND m_window = nullptr;
};

}  // namespace kestest
