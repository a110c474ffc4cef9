// The demo walk's whisper window: the second character's whisper opens it with his line and his
// code in its title, the person answers "hi" (the server gets the whisper, the own echo comes back in yellow and his
// answer after it), and "/q" closes it again. Then the chat's other small windows: the emotion
// macros and the emotion list by their hot keys.
#include <string>

#include "context/textrules.h"
#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kWhisperWalkStepMs = 60000;
constexpr const char* kWhisperTyped = "hi";
constexpr const char* kWhisperClose = "/q";
constexpr int kWhisperTypedMs = 300;
// The input line's middle: 3 pixels in, its 16 rows ending 2 above the window's bottom.
constexpr int kWhisperInputX = 3 + 20;
constexpr int kWhisperInputFromBottom = 18 - 8;
// The line colours the window traces: the partner's and the echo of the player's own.
constexpr const char* kWhisperPartnerColour = "0xE8DDB6";
constexpr const char* kWhisperOwnColour = "0x00FFFF";

std::string WhisperWindowTrace(const char* what) {
  return "game: window " + std::to_string(kWindowIdWhisper) + " " + what;
}

std::string WhisperLineTrace(const std::string& partner, const char* colour) {
  return "game: whisper window of " + partner + ": line in " + colour;
}

}  // namespace

std::string LoginWalk::TalksInTheWhisperWindow(const demoserver::ActorData& sender) {
  // The whisper may have come while the player entered: it is looked for from the start.
  if (!WaitForTraceAfter(WhisperWindowTrace("opened"), 0, kWhisperWalkStepMs))
    return "the whisper of " + sender.name + " opened no whisper window" + Context();
  if (!WaitForTraceAfter(WhisperLineTrace(sender.name, kWhisperPartnerColour), 0, kWhisperWalkStepMs))
    return "the whisper window shows no line of " + sender.name + Context();
  // The server's whisper carries the sender's code: the title names him and shows it (after the
  // relation, a fellow guild member's, when the guild's member list came first).
  std::string code;
  TextRules::FormatIdCode(code, sender.id);
  const std::string titled = "game: whisper window of " + sender.name + " titled With  " + sender.name;
  if (!WaitForTraceAfter(titled, 0, kWhisperWalkStepMs))
    return "the whisper window of " + sender.name + " has no title" + Context();
  const std::string& log = m_child.Stderr();
  const size_t titleAt = log.find(titled);
  const std::string title = log.substr(titleAt, log.find('\n', titleAt) - titleAt);
  if (title.find(" [" + code + "]") == std::string::npos)
    return "the whisper window of " + sender.name + " shows no code in its title" + Context();
  if (std::string wrong = KeepScreen("whisper-window", kWindowIdWhisper); !wrong.empty()) return wrong + Context();
  const std::string& display = m_xvfb.Name();
  size_t from = m_child.Stderr().size();
  if (std::string wrong = ClickTheWhisperLine(); !wrong.empty()) return wrong;
  if (!plat::TypeTextOnDisplay(display, kWhisperTyped)) return "the answer could not be typed into the whisper window";
  // The answer typed, kept before Enter: the line the click gave the keys to takes the letters a
  // frame later.
  KeepPictureAfter("whisper-window-typed", kWhisperTypedMs);
  if (!plat::PressKeyOnDisplay(display, VK_RETURN)) return "the answer could not be typed into the whisper window";
  const std::string got = " whispers to " + sender.name + ": " + kWhisperTyped;
  if (!WaitForDemoServer(got)) return "the server did not get \"" + got + "\"" + Context();
  if (!WaitForTraceAfter(WhisperLineTrace(sender.name, kWhisperOwnColour), from, kWhisperWalkStepMs))
    return "the whisper window shows no echo of the answer" + Context();
  if (!sender.says.empty() &&
      !WaitForTraceAfter(WhisperLineTrace(sender.name, kWhisperPartnerColour), from, kWhisperWalkStepMs)) {
    return "the whisper window shows no reply of " + sender.name + Context();
  }
  KeepPictureAfter("whisper-window-talk", 300);
  from = m_child.Stderr().size();
  if (!plat::TypeTextOnDisplay(display, kWhisperClose) || !plat::PressKeyOnDisplay(display, VK_RETURN))
    return "\"/q\" could not be typed into the whisper window";
  if (!WaitForTraceAfter(WhisperWindowTrace("closed"), from, kWhisperWalkStepMs))
    return "\"/q\" left the whisper window open" + Context();
  return {};
}

std::string LoginWalk::ClosesTheWhisperWindow(const demoserver::ActorData& sender) {
  if (!WaitForTraceAfter(WhisperWindowTrace("opened"), 0, kWhisperWalkStepMs))
    return "the whisper of " + sender.name + " opened no whisper window" + Context();
  // The window is moved off the windows it would cover right after it opens: its first line is
  // traced once it stands where it stays, and only then is its input line clicked.
  if (!WaitForTraceAfter(WhisperLineTrace(sender.name, kWhisperPartnerColour), 0, kWhisperWalkStepMs))
    return "the whisper window shows no line of " + sender.name + Context();
  const size_t from = m_child.Stderr().size();
  const std::string& display = m_xvfb.Name();
  // The window came by itself and left the keys where they were: its line is clicked first.
  if (std::string wrong = ClickTheWhisperLine(); !wrong.empty()) return wrong;
  if (!plat::TypeTextOnDisplay(display, kWhisperClose) || !plat::PressKeyOnDisplay(display, VK_RETURN))
    return "\"/q\" could not be typed into the whisper window";
  if (!WaitForTraceAfter(WhisperWindowTrace("closed"), from, kWhisperWalkStepMs))
    return "\"/q\" left the whisper window open" + Context();
  return {};
}

std::string LoginWalk::ClickTheWhisperLine() {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdWhisper, x, y, w, h)) return "no place of the whisper window" + Context();
  const size_t from = m_child.Stderr().size();
  if (!plat::ClickOnDisplay(m_xvfb.Name(), x + kWhisperInputX, y + h - kWhisperInputFromBottom))
    return "the whisper window's line could not be clicked";
  // The line takes the letters once the click has given it the keys, a frame or two later.
  const std::string given = "game: keys given to a control of window " + std::to_string(kWindowIdWhisper);
  if (!WaitForTraceAfter(given, from, kWhisperWalkStepMs))
    return "the click left the keys away from the whisper window's line" + Context();
  return {};
}

std::string LoginWalk::OpensTheEmotionWindows() {
  const std::string& display = m_xvfb.Name();
  struct Step {
    int windowId;
    int key;
    const char* picture;
  } const steps[] = {{kWindowIdEmotion, 'M', "emotion-macros"}, {kWindowIdEmotionList, 'L', "emotion-list"}};
  const auto trace = [](int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; };
  for (const Step& step : steps) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, step.key)) return "Alt+key could not be pressed";
    if (!WaitForTraceAfter(trace(step.windowId, "opened"), from, kWhisperWalkStepMs) ||
        !WaitForTraceAfter(trace(step.windowId, "at"), from, kWhisperWalkStepMs)) {
      return "its hot key opened no window " + std::to_string(step.windowId) + Context();
    }
    if (std::string wrong = KeepScreen(step.picture, step.windowId); !wrong.empty()) return wrong + Context();
  }
  // The list closes first: the macro window's key would leave it open.
  for (const Step* step : {&steps[1], &steps[0]}) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, step->key)) return "Alt+key could not be pressed";
    if (!WaitForTraceAfter(trace(step->windowId, "closed"), from, kWhisperWalkStepMs))
      return "its hot key left window " + std::to_string(step->windowId) + " open" + Context();
  }
  return {};
}

}  // namespace kestest
