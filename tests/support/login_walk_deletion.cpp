// The demo walk's character deletion, on a client of its own: the demo's retiring account logs in
// and its one character, due for deletion, is selected; its delete button asks, yes opens the
// e-mail box (a picture), the key typed and Enter send the deletion to the server, which takes the
// key and deletes the character; the selection comes back without it (a picture).
#include <string>

#include "core/shell/messagenumbers.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kDeletionWalkStartMs = 90000;
constexpr int kDeletionWalkStepMs = 60000;
constexpr int kDeletionWalkTryMs = 10000;
// The retiring account's one character stands in the first slot, where the selection opens.
constexpr int kDeletionWalkDueSlot = 0;
// The middle of the selection's delete button: 120 x 24 at (830, 351) in the window.
constexpr int kDeletionWalkButtonX = 830 + 60, kDeletionWalkButtonY = 351 + 12;

}  // namespace

std::string LoginWalk::DeletesADueCharacter(const road::RoadCase& c, const DemoServerProcess& server,
                                            const std::string& program, const std::string& demoFolder,
                                            const std::string& demoSource, const std::string& pictures) {
  if (DemoWorldData().retiring.empty()) return "the world file has no retiring account";
  const demoserver::RetiringData& retiring = DemoWorldData().retiring.front();
  LoginWalk walk(program, demoFolder, demoSource);
  std::string why;
  if (!walk.Prepare(why, pictures)) return "no display for the retiring client: " + why;
  return walk.DeleteTheDueCharacter(c, server, retiring.account, retiring.key);
}

std::string LoginWalk::DeleteTheDueCharacter(const road::RoadCase& c, const DemoServerProcess& server,
                                             const std::string& account, const std::string& key) {
  m_serviceType = c.serviceType;
  m_demoServer = &server;
  m_demoFrom = server.Output().size();
  WriteDemoClientInfo(server.Port(), server.WebPort());
  if (!StartClient("demo.xml")) return "the retiring client did not start";
  const std::string& display = m_xvfb.Name();
  // The warning, the server groups, the login window and the server list, as on the demo's road.
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdNoticeConfirm) + " opened", kDeletionWalkStartMs))
    return "no warning" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForWindow(kWindowIdSelectServer)) return "no server groups" + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForWindow(kWindowIdLogin)) return "no login window" + Context();
  if (!plat::TypeTextOnDisplay(display, account) || !plat::PressKeyOnDisplay(display, VK_TAB) ||
      !plat::TypeTextOnDisplay(display, road::kPassword) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the account could not be typed";
  }
  if (!WaitForDemoServer("(account): 0x0825")) return "no account login" + Context();
  if (!WaitForWindow(kWindowIdSelectServer)) return "no server list" + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("(character): 0x0065")) return "no character server login" + Context();
  // The selection opens on the first slot, the retiring character's: its deletion is due, so the
  // delete button shows.
  if (!WaitForWindow(kWindowIdNewSelectChar)) return "no character selection" + Context();
  // Its selected slot runs the character's selection loop, which the stillness leaves out.
  if (std::string wrong = KeepScreen("due-character", kWindowIdNewSelectChar, false, kDeletionWalkDueSlot);
      !wrong.empty())
    return wrong + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdNewSelectChar, x, y, w, h)) return "no place of the selection";
  const size_t pressed = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kDeletionWalkButtonX, y + kDeletionWalkButtonY, "login: box ", pressed, kDeletionWalkTryMs))
    return "the delete button asked nothing" + Context();
  // Enter answers yes; the e-mail box asks for the key.
  const size_t asked = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter("login: e-mail box asked", asked, kDeletionWalkStepMs)) return "no e-mail box" + Context();
  if (!plat::TypeTextOnDisplay(display, key)) return "the key could not be typed";
  KeepPictureAfter("email-box", 500);
  const size_t typed = m_child.Stderr().size();
  const size_t serverFrom = server.Output().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForTraceAfter("login: e-mail box answered " + std::to_string(kBtnOk), typed, kDeletionWalkStepMs))
    return "Enter did not close the e-mail box with OK" + Context();
  m_demoFrom = serverFrom;
  if (!WaitForDemoServer("(character): 0x0829")) return "no deletion request" + Context();
  if (!WaitForDemoServer("with its key")) return "the server did not take the key" + Context();
  // The selection comes back without the character.
  if (!WaitForTraceAfter("login: window " + std::to_string(kWindowIdNewSelectChar) + " opened", typed,
                         kDeletionWalkStepMs))
    return "not back on the character selection" + Context();
  if (std::string wrong = KeepScreen("character-deleted", kWindowIdNewSelectChar); !wrong.empty())
    return wrong + Context();
  Stop();
  return {};
}

}  // namespace kestest
