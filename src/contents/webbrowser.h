#pragma once
// A web page hosted for a window (sign-in pages of the social network, notices).
//
// Minimal form: no page is hosted; it keeps its window handle and shown flag, and its per-frame
// step checks nothing.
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
