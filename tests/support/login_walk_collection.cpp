// The demo walk's collection slot machine: the line "collect" typed into the open chat row makes the
// demo server start the collecting skill's targeting; a click on Bloblet opens the machine (a
// picture), a click on the machine spins it, the server's win stops it on its winning picture (a
// picture) and the machine closes itself two seconds later.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kCollectionWalkStepMs = 60000;
constexpr int kCollectionWalkTryMs = 10000;
constexpr int kCollectionWalkTries = 3;
constexpr const char* kCollectionWalkLine = "collect";
// The machine stands two seconds after its stop before it closes.
constexpr int kCollectionWalkStoppedMs = 2000;

std::string CollectionWalkTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdCollection) + " " + what;
}

// The box or place after the key: the first from the offset, or the last.
bool CollectionWalkBox(const std::string& log, const std::string& key, size_t from, bool last, int& a, int& b, int& c,
                       int& d) {
  bool found = false;
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &a, &b, &c, &d) == 4;
    if (found && !last) return true;
  }
  return found;
}

}  // namespace

std::string LoginWalk::SpinsTheCollectionMachine() {
  const std::string& display = m_xvfb.Name();
  const demoserver::ActorData* bloblet = DemoWorldData().FindActor("Bloblet");
  if (!bloblet) return "the world file has no Bloblet";
  const std::string id = std::to_string(bloblet->id);
  // Bloblet's box was traced once, where the first camera showed him; his shout's balloon is traced
  // each time it is placed over his head. The box is aimed where he stands now: moved as his
  // balloon moved since the first one.
  const std::string drawn = "kestrune: game: actor " + id + " drawn at ";
  const std::string balloon = "kestrune: game: balloon of " + id + " at ";
  int left = 0, top = 0, right = 0, bottom = 0, thenX = 0, thenY = 0, thenW = 0, unused = 0;
  if (!CollectionWalkBox(m_child.Stderr(), drawn, m_worldFrom, false, left, top, right, bottom) ||
      !CollectionWalkBox(m_child.Stderr(), balloon, m_worldFrom, false, thenX, thenY, thenW, unused)) {
    return "Bloblet was not drawn with his balloon" + Context();
  }
  // His next balloon after the player's last move tells where he stands: his skill's shout, asked
  // for at once. His round's blow comes on the way, and a blow cancels a skill's targeting: the
  // targeting starts once the flinch is over.
  const size_t asked = m_child.Stderr().size();
  if (std::string wrong = AskTheWorld("step Bloblet skill"); !wrong.empty()) return wrong;
  int nowX = 0, nowY = 0, nowW = 0;
  if (!WaitForTraceAfter(balloon.substr(std::string("kestrune: ").size()), asked, kCollectionWalkStepMs) ||
      !CollectionWalkBox(m_child.Stderr(), balloon, asked, true, nowX, nowY, nowW, unused)) {
    return "Bloblet shouted no balloon" + Context();
  }
  constexpr int kCollectionWalkFlinchMs = 2000;
  std::this_thread::sleep_for(std::chrono::milliseconds(kCollectionWalkFlinchMs));
  m_demoFrom = m_demoServer ? m_demoServer->Output().size() : m_demoFrom;
  const size_t typed = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kCollectionWalkLine, std::string("game: own chat: "), typed, kCollectionWalkTryMs))
    return "\"collect\" could not be said" + Context();
  if (!WaitForDemoServer("starts collecting")) return "the server started no collecting" + Context();
  const int aimX = (left + right) / 2 + (nowX + nowW / 2) - (thenX + thenW / 2);
  const int aimY = (top + bottom) / 2 + nowY - thenY;
  bool opened = false;
  for (int attempt = 0; attempt < kCollectionWalkTries && !opened; ++attempt) {
    const size_t from = m_child.Stderr().size();
    // The pointer rests on him a few frames first: a click that comes with the pointer's move is
    // taken by what lay under it before.
    constexpr int kCollectionWalkHoverMs = 300;
    plat::WarpPointerOnDisplay(display, aimX, aimY);
    std::this_thread::sleep_for(std::chrono::milliseconds(kCollectionWalkHoverMs));
    if (!plat::ClickOnDisplay(display, aimX, aimY)) return "Bloblet could not be clicked";
    opened = WaitForTraceAfter(CollectionWalkTrace("opened"), from, kCollectionWalkTryMs);
  }
  if (!opened) return "a click on Bloblet opened no collection machine" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  KeepPictureAfter("collection-machine", 300);
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdCollection, x, y, w, h)) return "no place of the machine" + Context();
  const size_t spun = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(display, x + w / 2, y + h / 2)) return "the machine could not be clicked";
  if (!WaitForDemoServer("spins the collection machine")) return "the click sent the server no spin" + Context();
  // The picture is kept once the reels stand: the machine traces its stop.
  if (!WaitForTraceAfter("game: collection stopped on motion ", spun, kCollectionWalkStepMs))
    return "the machine never stopped its reels" + Context();
  KeepPictureAfter("collection-win", kCollectionWalkStoppedMs / 4);
  if (!WaitForTraceAfter(CollectionWalkTrace("closed"), spun, kCollectionWalkStepMs))
    return "the machine stayed after its stop" + Context();
  return {};
}

}  // namespace kestest
