// The demo walk's videos: the fountain in the pond plays the demo's video as its texture from the
// map's first tick (its sound's volume traced as the distance sets it), and "/video fountain" plays
// the same video over the screen until Esc's question is confirmed with Enter (at once: the video
// lasts eight seconds, and the window closes by itself at its end).
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kMediaWalkMs = 30000;

std::string VideoWindowTrace(const char* what) { return "game: window " + std::to_string(kWindowIdVideo) + " " + what; }

}  // namespace

std::string LoginWalk::PlaysTheFountainVideo() {
  if (!WaitForTraceAfter("video: fountain.bik volume ", 0, kMediaWalkMs))
    return "the fountain's video told no volume" + Context();
  if (!OpenTheChatRow()) return "the chat row did not open for \"/video\"" + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace("/video fountain", VideoWindowTrace("opened"), m_traceFrom, kMediaWalkMs))
    return "\"/video fountain\" opened no video window" + Context();
  const size_t from = m_child.Stderr().size();
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_ESCAPE)) return "Esc could not be pressed";
  if (!WaitForTraceAfter("game: video asks to stop", from, kMediaWalkMs))
    return "Esc over the video asked nothing" + Context();
  if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_RETURN)) return "Enter could not be pressed";
  if (!WaitForTraceAfter(VideoWindowTrace("closed"), from, kMediaWalkMs))
    return "Esc and Enter left the video window open" + Context();
  return {};
}

}  // namespace kestest
