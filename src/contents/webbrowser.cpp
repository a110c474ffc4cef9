#include "contents/webbrowser.h"

#include "platform/process.h"
#include "ui/uistate.h"

bool CWebBrowser::Create(HWND, HINSTANCE, intptr_t first, intptr_t) {
  m_window = reinterpret_cast<HWND>(++UIState.WebBrowserHandleCounter);
  m_owner = first;
  return true;
}

bool CWebBrowser::Navigate(const std::string& address) { return plat::OpenAddressInBrowser(address); }
