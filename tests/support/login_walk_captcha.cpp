// The demo walk's captcha registration: "/mr" typed in the open chat row asks the server for the
// registration window (0x0A68), whose open-window answer (0x0A38) brings it up; its close button
// closes it again.
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kCaptchaWalkMs = 30000;
// The title bar's close button: 14 pixels from the right edge, 3 down; aimed inside it.
constexpr int kCaptchaCloseFromRight = 14 - 5;
constexpr int kCaptchaCloseDown = 3 + 5;

std::string CaptchaWindowTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdCaptchaRegister) + " " + what;
}

}  // namespace

std::string LoginWalk::OpensTheCaptchaRegistration() {
  const std::string& display = m_xvfb.Name();
  m_traceFrom = m_child.Stderr().size();
  // The chat row is still open from the step before: the command goes straight into it.
  if (!TypeLineUntilTrace("/mr", CaptchaWindowTrace("opened"), m_traceFrom, kCaptchaWalkMs))
    return "\"/mr\" opened no captcha registration window" + Context();
  if (!WaitForTraceAfter(CaptchaWindowTrace("at"), m_traceFrom, kCaptchaWalkMs))
    return "the captcha registration window told no place" + Context();
  if (std::string wrong = KeepScreen("captcha-register", kWindowIdCaptchaRegister); !wrong.empty())
    return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdCaptchaRegister, x, y, w, h))
    return "no place of the captcha registration window" + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kCaptchaCloseFromRight, y + kCaptchaCloseDown))
    return "the captcha window's close button could not be clicked";
  if (!WaitForTraceAfter(CaptchaWindowTrace("closed"), m_traceFrom, kCaptchaWalkMs))
    return "the captcha window's close button did not close it" + Context();
  return {};
}

}  // namespace kestest
