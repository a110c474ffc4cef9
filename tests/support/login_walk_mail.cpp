// The demo walk's letter: the mail icon opens the mailbox, which asks for its list (0x0AC0) and
// shows the welcome mail on tab 0; its title opens the letter (0x09EA with the whole id) with the
// text, the potion and the raru; the lower take button takes the raru (0x09F1), and the letter's
// and the mailbox's close buttons close both.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include "demoserver/world.h"
#include "network/packetids.h"
#include "platform/display.h"
#include "support/login_walk.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "windows/content/ksdexcontentswnd.h"
#include "windows/content/ksdexinboxwnd.h"

namespace kestest {

namespace {

constexpr int kMailWalkStepMs = 60000;
constexpr int kMailWalkPauseMs = 400;
// Aimed inside the first row's title and the letter's raru button.
constexpr int kMailTitleX = 69 + 12, kMailTitleY = UIKsdexInboxWnd::kRowTop + 6;
constexpr int kMailRaruX = 252 + 16, kMailRaruY = 345 + 10;
constexpr int kMailCloseDx = UIFrameWnd::kSystemButtonStep - 5, kMailCloseY = UIFrameWnd::kSystemButtonTop + 5;

std::string MailWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// The request's bytes as the demo server logs them: "got" and each byte in hex.
std::string MailRequestLine(uint16_t id, int64_t mail, uint8_t tab) {
  std::string line = "got";
  auto put = [&](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned>((v >> (8 * i)) & 0xFF));
      line += hex;
    }
  };
  put(id, 2);
  if (id == kPacketMailReadRequest) {
    put(tab, 1);
    put(static_cast<uint64_t>(mail), 8);
  } else {
    put(static_cast<uint64_t>(mail), 8);
    put(tab, 1);
  }
  return line;
}

}  // namespace

std::string LoginWalk::ReadsTheWelcomeMail() {
  const std::string& display = m_xvfb.Name();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdOpenMailBox, x, y, w, h)) return "the mail icon has no place";
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w / 2, y + h / 2)) return "the mail icon could not be clicked";
  if (!WaitForTraceAfter(MailWindowTrace(kWindowIdMailInbox, "opened"), m_traceFrom, kMailWalkStepMs)) {
    return "the mail icon opened no mailbox" + Context();
  }
  if (!WaitForDemoServer("got C0 0A")) return "the mailbox asked the server for no list" + Context();
  if (!WaitForTraceAfter("mail: inbox tab 0 page 0", m_traceFrom, kMailWalkStepMs)) {
    return "the mailbox showed no list" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kMailWalkPauseMs));
  if (std::string wrong = KeepScreen("mail-inbox", kWindowIdMailInbox); !wrong.empty()) return wrong;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMailInbox, x, y, w, h)) return "the mailbox has no place";
  const int inboxX = x, inboxY = y, inboxW = w;
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, inboxX + kMailTitleX, inboxY + kMailTitleY))
    return "the title could not be clicked";
  const std::string read = MailRequestLine(kPacketMailReadRequest, demoserver::DemoQuest::kMailId, 0);
  if (!WaitForDemoServer(read)) return "no \"" + read + "\" at the server" + Context();
  if (!WaitForTraceAfter(MailWindowTrace(kWindowIdMailContents, "opened"), m_traceFrom, kMailWalkStepMs)) {
    return "the read answer opened no letter" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kMailWalkPauseMs));
  if (std::string wrong = KeepScreen("mail-letter", kWindowIdMailContents); !wrong.empty()) return wrong;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMailContents, x, y, w, h)) return "the letter has no place";
  if (!plat::ClickOnDisplay(display, x + kMailRaruX, y + kMailRaruY)) return "the raru button could not be clicked";
  const std::string take = MailRequestLine(kPacketMailTakeRaruRequest, demoserver::DemoQuest::kMailId, 0);
  if (!WaitForDemoServer(take)) return "no \"" + take + "\" at the server" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(kMailWalkPauseMs));
  KeepPictureAfter("mail-raru-taken", 300);
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w - kMailCloseDx, y + kMailCloseY))
    return "the letter's close could not be clicked";
  if (!WaitForTraceAfter(MailWindowTrace(kWindowIdMailContents, "closed"), m_traceFrom, kMailWalkStepMs)) {
    return "the letter did not close" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kMailWalkPauseMs));
  m_traceFrom = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, inboxX + inboxW - kMailCloseDx, inboxY + kMailCloseY)) {
    return "the mailbox's close could not be clicked";
  }
  if (!WaitForTraceAfter(MailWindowTrace(kWindowIdMailInbox, "closed"), m_traceFrom, kMailWalkStepMs)) {
    return "the mailbox did not close" + Context();
  }
  return {};
}

}  // namespace kestest
