#include "contents/webbrowser.h"

#include "platform/process.h"

namespace {

// Handles of the browsers' own: distinct from the main window's and from each other.
uintptr_t NextBrowserHandle() {
  static uintptr_t next = 0xB000;
  return ++next;
}

}  // namespace

bool CWebBrowser::Create(HWND, HINSTANCE, intptr_t first, intptr_t) {
  m_window = reinterpret_cast<HWND>(NextBrowserHandle());
  m_owner = first;
  return true;
}

bool CWebBrowser::Navigate(const std::string& address) { return plat::OpenAddressInBrowser(address); }
