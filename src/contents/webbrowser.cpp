#include "contents/webbrowser.h"

#include "platform/process.h"
#include "ui/uistate.h"

bool CWebBrowser::Create(HWND, HINSTANCE, intptr_t first, intptr_t) {
  m_window = reinterpret_cast<HWND>(++UIState.WebBrowserHandleCounter);
  m_owner = first;
  return true;
}

bool CWebBrowser::Navigate(const std::string& address) {
  const size_t port = address.find(kAuthorisationPort);
  m_authorisationPrefix = port == std::string::npos ? std::string() : address.substr(0, port);
  return plat::OpenAddressInBrowser(address);
}
