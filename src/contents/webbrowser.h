#pragma once
// A web page hosted for a window (sign-in pages of the social network, notices).
//
// Only its window handle and shown flag exist yet; hosting a page is missing, so its per-frame step
// checks nothing.
#include <cstdint>

#include "platform/wintypes.h"

class CWebBrowser {
 public:
  CWebBrowser() = default;
  virtual ~CWebBrowser() = default;
  CWebBrowser(const CWebBrowser&) = delete;
  CWebBrowser& operator=(const CWebBrowser&) = delete;

  // Runs once per frame for every hosted browser.
  virtual void CheckSnsAuthUrl() {}
  // Closes the page's window.
  virtual void Destroy() { m_shown = 0; }

  HWND m_window = nullptr;
  uint8_t m_shown = 0;
  intptr_t m_owner = 0;
};
