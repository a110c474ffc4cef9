// The demo walk's talk with Guide Maren: her page, her menu picked by the options' traced texts,
// the pond's answer, the colour asked for in the text window and her answer, each window kept as a
// picture, each request checked by what the demo server logged of its bytes.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kNpcWalkStepMs = 60000;
// After a key the window has its frame to take it; the conversation buttons also guard against a
// second press within 300 ms.
constexpr int kNpcKeyPauseMs = 500;
constexpr const char* kNpcTypedColour = "blue";
constexpr const char* kNpcReplyMark = "{text}";

// The last rectangle a game trace line of that key gives after from (x y w h, or left top right
// bottom as the line has it); false without one.
bool NpcTracedRect(const std::string& log, const std::string& key, int& a, int& b, int& c, int& d) {
  bool found = false;
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
    found = std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &a, &b, &c, &d) == 4;
  }
  return found;
}

}  // namespace

std::string LoginWalk::KeepGameWindow(const std::string& name, int windowId, const std::vector<uint32_t>& before) {
  if (!WaitForWorldTrace("game: window " + std::to_string(windowId) + " opened", kNpcWalkStepMs)) {
    return "window " + std::to_string(windowId) + " did not open" + Context();
  }
  if (std::string wrong = KeepScreen(name, windowId); !wrong.empty()) return wrong;
  if (Blind()) return {};
  int x = 0, y = 0, w = 0, h = 0;
  const std::string key = "kestrune: game: window " + std::to_string(windowId) + " at ";
  if (!NpcTracedRect(m_child.Stderr(), key, x, y, w, h)) return "no place of window " + std::to_string(windowId);
  std::vector<uint32_t> now;
  int width = 0, height = 0;
  if (!m_xvfb.Capture(now, width, height) || !RegionDiffers(before, now, kScreenW, kScreenH, x, y, w, h)) {
    return "window " + std::to_string(windowId) + " drew nothing where traced" + Context();
  }
  return {};
}

std::string LoginWalk::KeepIllustration(const std::string& name, const std::vector<uint32_t>& before) {
  const std::string key = "game: illustration " + name + " at ";
  if (!WaitForWorldTrace(key, kNpcWalkStepMs)) return "the talk showed no picture " + name + Context();
  // The talk's windows stand over the moving world: the screen holds still when the picture does.
  ScreenFocus picture;
  picture.watched = [traced = "kestrune: " + key](const std::string& log) -> std::optional<MovingBox> {
    int left = 0, top = 0, w = 0, h = 0;
    if (!NpcTracedRect(log, traced, left, top, w, h)) return std::nullopt;
    return MovingBox{left, top, left + w, top + h};
  };
  if (std::string wrong = KeepScreen("npc-illustration", 0, picture); !wrong.empty()) return wrong;
  if (Blind()) return {};
  int x = 0, y = 0, w = 0, h = 0;
  if (!NpcTracedRect(m_child.Stderr(), "kestrune: " + key, x, y, w, h)) return "no place of the picture " + name;
  std::vector<uint32_t> now;
  int width = 0, height = 0;
  if (!m_xvfb.Capture(now, width, height) || !RegionDiffers(before, now, kScreenW, kScreenH, x, y, w, h)) {
    return "the picture " + name + " drew nothing where traced" + Context();
  }
  return {};
}

std::string LoginWalk::ClickTheGuide(uint32_t id, const std::string& page) {
  const std::string drawn = "game: actor " + std::to_string(id) + " drawn at ";
  if (!WaitForWorldTrace(drawn, kNpcWalkStepMs)) return "the guide was not drawn" + Context();
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!NpcTracedRect(m_child.Stderr(), "kestrune: " + drawn, left, top, right, bottom)) return "no box of the guide";
  // A click in a frame where the player cannot talk (while a blow lands, or a closing talk's
  // windows go) is lost: the guide is clicked again, unless the server heard the click.
  constexpr int kNpcWalkClickTries = 3;
  const size_t from = m_child.Stderr().size();
  const size_t heardFrom = m_demoServer ? m_demoServer->Output().size() : 0;
  const std::string traced = "kestrune: game: npc " + std::to_string(id) + " page " + page;
  const auto shown = [&] { return m_child.Stderr().find(traced, from) != std::string::npos; };
  // The pointer rests on her a few frames first: a click that comes with the pointer's move is
  // taken by what lay under it before, and walks the player.
  constexpr int kNpcWalkHoverMs = 300;
  plat::WarpPointerOnDisplay(m_xvfb.Name(), (left + right) / 2, (top + bottom) / 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcWalkHoverMs));
  for (int attempt = 0; attempt < kNpcWalkClickTries; ++attempt) {
    const bool heard = m_demoServer && m_demoServer->Output().find("kPacketNpcClick", heardFrom) != std::string::npos;
    if (!heard && !plat::ClickOnDisplay(m_xvfb.Name(), (left + right) / 2, (top + bottom) / 2))
      return "the guide could not be clicked";
    if (WaitUntil(kNpcWalkStepMs / kNpcWalkClickTries, shown)) return {};
  }
  return "a click on the guide showed no page \"" + page + "\"" + Context();
}

std::string LoginWalk::PickOption(uint32_t id, const std::string& option) {
  // The options as the client traced them, numbered from 1 in the order shown.
  const std::string key = "kestrune: game: npc " + std::to_string(id) + " menu ";
  int number = 0;
  const std::string log = m_child.Stderr();
  for (size_t at = log.find(key, m_worldFrom); at != std::string::npos; at = log.find(key, at + 1)) {
    char* end = nullptr;
    const long n = std::strtol(log.c_str() + at + key.size(), &end, 10);
    if (end && *end == ' ' && log.compare(static_cast<size_t>(end + 1 - log.c_str()), option.size(), option) == 0) {
      number = static_cast<int>(n);
    }
  }
  if (number <= 0) return "the menu offered no \"" + option + "\"" + Context();
  const std::string& display = m_xvfb.Name();
  for (int i = 1; i < number; ++i) {
    plat::PressKeyOnDisplay(display, VK_DOWN);
    std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  }
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string chosen = "chose " + std::to_string(number) + " (" + option + ") of " + std::to_string(id);
  if (!WaitForDemoServer(chosen)) return "the server did not get the choice \"" + chosen + "\"" + Context();
  return {};
}

std::string LoginWalk::TalkToTheGuide() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide || guide->talk.Empty() || guide->talk.menu.size() < 2) return "the world file has Guide Maren not talk";
  const demoserver::TalkData& talk = guide->talk;
  const auto answerWithPage =
      std::find_if(talk.answers.begin(), talk.answers.end(), [](const demoserver::TalkData::Answer& a) {
        return !a.asksText && a.opens == demoserver::TalkData::Answer::Opens::kNothing;
      });
  const auto answerWithText = std::find_if(talk.answers.begin(), talk.answers.end(),
                                           [](const demoserver::TalkData::Answer& a) { return a.asksText; });
  if (answerWithPage == talk.answers.end() || answerWithText == talk.answers.end()) {
    return "the world file has Guide Maren answer no option with a page and none with a line asked for";
  }
  const std::string& display = m_xvfb.Name();
  std::vector<uint32_t> before;
  int width = 0, height = 0;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (!Blind() && !m_xvfb.Capture(before, width, height)) return "no picture before the talk";
  if (std::string wrong = ClickTheGuide(guide->id, talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  if (std::string wrong = KeepGameWindow("npc-page", kWindowIdSayDialog, before); !wrong.empty()) return wrong;
  if (!talk.illustration.empty()) {
    if (std::string wrong = KeepIllustration(talk.illustration, before); !wrong.empty()) return wrong;
  }
  // Next: the second page and the menu.
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("0x00B9")) return "Next sent nothing" + Context();
  if (std::string wrong = KeepGameWindow("npc-menu", kWindowIdChoose, before); !wrong.empty()) return wrong;
  if (std::string wrong = PickOption(guide->id, answerWithPage->option); !wrong.empty()) return wrong;
  if (!WaitForWorldTrace("game: npc " + std::to_string(guide->id) + " page " + answerWithPage->page, kNpcWalkStepMs) ||
      !WaitForWorldTrace("game: npc " + std::to_string(guide->id) + " close", kNpcWalkStepMs)) {
    return "the answer to \"" + answerWithPage->option + "\" did not come with Close" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  const size_t beforeClose = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("0x0146")) return "Close sent nothing" + Context();
  const std::string pictureClosed = "kestrune: game: window " + std::to_string(kWindowIdIllust) + " closed";
  if (!talk.illustration.empty() && !WaitUntil(kNpcWalkStepMs, [&] {
        return m_child.Stderr().find(pictureClosed, beforeClose) != std::string::npos;
      })) {
    return "the picture stayed after the talk" + Context();
  }
  // Again, for the colour: the text window asks for it, the typed word goes back in 0x01D5.
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  const size_t beforeSecond = m_child.Stderr().size();
  if (std::string wrong = ClickTheGuide(guide->id, talk.page); !wrong.empty()) return wrong;
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string menuOpened = "kestrune: game: window " + std::to_string(kWindowIdChoose) + " opened";
  if (!WaitUntil(kNpcWalkStepMs,
                 [&] { return m_child.Stderr().find(menuOpened, beforeSecond) != std::string::npos; })) {
    return "the second Next showed no menu" + Context();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  if (std::string wrong = PickOption(guide->id, answerWithText->option); !wrong.empty()) return wrong;
  if (std::string wrong = KeepGameWindow("npc-colour", kWindowIdNpcTextEditDialog, before); !wrong.empty()) {
    return wrong;
  }
  if (!plat::TypeTextOnDisplay(display, kNpcTypedColour)) return "the colour could not be typed";
  std::this_thread::sleep_for(std::chrono::milliseconds(kNpcKeyPauseMs));
  plat::PressKeyOnDisplay(display, VK_RETURN);
  const std::string answered = "answered " + std::to_string(guide->id) + ": " + kNpcTypedColour;
  if (!WaitForDemoServer(answered)) return "the server did not get the colour typed" + Context();
  // Her answer is the reply's page with the word typed, its first letter capitalised.
  std::string reply = answerWithText->page;
  std::string word = kNpcTypedColour;
  word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (const size_t mark = reply.find(kNpcReplyMark); mark != std::string::npos) {
    reply.replace(mark, std::string(kNpcReplyMark).size(), word);
  }
  if (!WaitForWorldTrace("game: npc " + std::to_string(guide->id) + " page " + reply, kNpcWalkStepMs)) {
    return "the guide did not answer the colour" + Context();
  }
  KeepPictureAfter("npc-answer", 600);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  return {};
}

}  // namespace kestest
