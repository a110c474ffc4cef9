// The demo walk's videos: the fountain in the pond plays the demo's video as its texture from the
// map's first tick (its sound's volume traced as the distance sets it), and "/video fountain" plays
// the same video over the screen until Esc's question is confirmed with Enter (at once: the video
// lasts eight seconds, and the window closes by itself at its end).
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kMediaWalkMs = 30000;
// The skip button: 127 x 43, 33 pixels from the window's right edge and 110 from its bottom; its
// inside, a few pixels from its edges, is watched.
constexpr int kSkipWidth = 127, kSkipHeight = 43, kSkipRight = 33, kSkipBottom = 110, kSkipInset = 6;

std::string VideoWindowTrace(const char* what) { return "game: window " + std::to_string(kWindowIdVideo) + " " + what; }

}  // namespace

std::string LoginWalk::PlaysTheFountainVideo() {
  if (!WaitForTraceAfter("video: fountain.bik volume ", 0, kMediaWalkMs))
    return "the fountain's video told no volume" + Context();
  if (!OpenTheChatRow()) return "the chat row did not open for \"/video\"" + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace("/video fountain", VideoWindowTrace("opened"), m_traceFrom, kMediaWalkMs))
    return "\"/video fountain\" opened no video window" + Context();
  // The picture: the video over the whole screen, the skip button at the corner. The video moves
  // by itself: the inside of the skip button, which holds still, settles the screen.
  ScreenFocus skip;
  skip.watched = [](const std::string& log) -> std::optional<MovingBox> {
    int x = 0, y = 0, w = 0, h = 0;
    if (!TracedPlace(log, kWindowIdVideo, x, y, w, h)) return std::nullopt;
    const int left = x + w - kSkipWidth - kSkipRight + kSkipInset, top = y + h - kSkipHeight - kSkipBottom + kSkipInset;
    return MovingBox{left, top, left + kSkipWidth - 2 * kSkipInset, top + kSkipHeight - 2 * kSkipInset};
  };
  if (std::string wrong = KeepScreen("video-window", kWindowIdVideo, skip); !wrong.empty()) return wrong + Context();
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
