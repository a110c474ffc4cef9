// The demo walk's memorial dungeon: the line "memorial dungeon" typed into the open chat row makes
// the demo server reserve its dungeon for the player, which opens the memorial window at the left
// side with the dungeon's name and the place in the queue (a picture); "leave memorial" cancels the
// reservation and the window closes. Beside it, the walk's clients start with the tip of the day
// unticked: it would stand over the middle of the field on the first map.
#include <string>

#include "core/config/clientinfodefaults.h"
#include "platform/display.h"
#include "platform/registry.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kMemorialWalkStepMs = 30000;
constexpr const char* kMemorialWalkReserve = "memorial dungeon";
constexpr const char* kMemorialWalkLeave = "leave memorial";

std::string MemorialWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdMemorialDun) + " " + what;
}

}  // namespace

void LoginWalk::UntickTipsAtStartup() {
  plat::CRegistryStore store(m_dir.File("config"));
  store.SetDword(HKEY_LOCAL_MACHINE, clientdefaults::kClientRegistryKey, "SHOWTIPSATSTARTUP", 0);
}

std::string LoginWalk::QueuesForTheMemorialDungeon() {
  // The settings' steps before end with the escape menu closed by Esc, which leaves the chat row
  // shut: a line typed then would go nowhere and wait its whole time. Should no Enter say it opened
  // the row, the typed tries below open it as they go.
  OpenTheChatRow();
  m_traceFrom = m_child.Stderr().size();
  m_demoFrom = m_demoServer ? m_demoServer->Output().size() : m_demoFrom;
  if (!TypeLineUntilTrace(kMemorialWalkReserve, MemorialWalkTrace("opened"), m_traceFrom, kMemorialWalkStepMs)) {
    return "\"memorial dungeon\" opened no memorial window" + Context();
  }
  if (!WaitForDemoServer("reserves the memorial dungeon")) return "the server reserved no dungeon" + Context();
  if (std::string wrong = KeepScreen("memorial", kWindowIdMemorialDun); !wrong.empty()) return wrong + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kMemorialWalkLeave, MemorialWalkTrace("closed"), m_traceFrom, kMemorialWalkStepMs)) {
    return "the cancelled reservation left the memorial window open" + Context();
  }
  if (!WaitForDemoServer("leaves the memorial dungeon's queue")) return "the server kept the reservation" + Context();
  return {};
}

}  // namespace kestest
