#pragma once
// What the window manager keeps of a hosted web page (the browser host of contents/webbrowser.h
// implements it): its window handle, whether it is shown, the owner value its caller gave, and the
// three steps the manager runs. The manager makes browsers through the hook app sets
// (ui/uihooks.h).
#include <cstdint>

#include "platform/wintypes.h"

class IHostedBrowser {
 public:
  IHostedBrowser() = default;
  virtual ~IHostedBrowser() = default;
  IHostedBrowser(const IHostedBrowser&) = delete;
  IHostedBrowser& operator=(const IHostedBrowser&) = delete;

  // Gives the browser its window handle; the two values are the caller's and are kept. False when
  // the browser cannot be made.
  virtual bool Create(HWND parent, HINSTANCE instance, intptr_t first, intptr_t second) = 0;
  // Runs once per frame for every hosted browser.
  virtual void CheckSnsAuthUrl() = 0;
  // Closes the page's window.
  virtual void Destroy() = 0;

  HWND m_window = nullptr;
  uint8_t m_shown = 0;
  intptr_t m_owner = 0;
};
