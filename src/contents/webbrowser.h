#pragma once
// A web page hosted for a window (sign-in pages of the social network, notices).
//
// No browser control exists on Linux: a browser here is never shown; its pages open in the user's
// own browser through the open-address service, which takes http and https addresses only and
// starts no shell (addresses come from servers and data files). Its per-frame step checks nothing.
#include <cstdint>
#include <string>

#include "platform/wintypes.h"
#include "ui/hostedbrowser.h"

class CWebBrowser : public IHostedBrowser {
 public:
  CWebBrowser() = default;

  // Gives the browser its window handle (one of its own, unique in the process); the two values are
  // the caller's and are kept. False when the browser cannot be made.
  bool Create(HWND parent, HINSTANCE instance, intptr_t first, intptr_t second) override;
  // Opens the page; false for an address that is not http or https. Whatever the answer, the
  // address's part before its first ":3000" becomes the authorisation prefix (the web service's
  // host, whose pages end the social-network sign-in there); an address without it empties it.
  virtual bool Navigate(const std::string& address);
  const std::string& AuthorisationPrefix() const { return m_authorisationPrefix; }
  // Runs once per frame for every hosted browser.
  void CheckSnsAuthUrl() override {}
  // Closes the page's window.
  void Destroy() override { m_shown = 0; }

  static constexpr const char* kAuthorisationPort = ":3000";

 private:
  std::string m_authorisationPrefix;
};
