// The demo walk's web settings: the account's document on the demo's web service gives Alt+1 its
// text, which the key then says over the character; and the start-up listed the display device
// with its modes in order.
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "support/login_walk.h"

namespace kestest {

namespace {
constexpr int kWebWaitMs = 10000;
constexpr const char* kWebEmotion = "Hello from the web!";
}  // namespace

std::string LoginWalk::SaysTheWebSettingsText(const std::string& character) {
  const std::string log = m_child.Stderr();
  const size_t device = log.find("kestrune: 3d: device ");
  if (device == std::string::npos) return "the start-up listed no display device" + Context();
  const size_t modes = log.find(", ", device);
  if (modes == std::string::npos || std::atoi(log.c_str() + modes + 2) <= 0)
    return "the display device has no modes" + Context();
  // The document came at the character server, before the map.
  const std::string loaded = "account settings: type 1 loaded for account";
  if (!WaitForTraceAfter(loaded, 0, kWebWaitMs)) return "the account's web document was not applied" + Context();
  m_demoFrom = m_demoServer ? m_demoServer->Output().size() : m_demoFrom;
  plat::PressKeyWithModifierOnDisplay(m_xvfb.Name(), VK_MENU, '1');
  if (!WaitForDemoServer(character + " says: " + kWebEmotion)) return "Alt+1 did not say the web's text" + Context();
  KeepPictureAfter("web-emotion", 300);
  return {};
}

}  // namespace kestest
