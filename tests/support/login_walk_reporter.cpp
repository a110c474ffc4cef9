// The demo walk's macro reporter and the game settings' lists. "/md" in the chat row opens the
// reporter (286); its range mode with a range of 5 and its picking switch make a right click under
// the player ask the server for the characters around, which lists Wanderer in a row; his name
// shows his card (287) and hides it again; the switch goes off and the title bar's close button
// closes the reporter. Then the escape menu's graphics button opens the game settings (305), whose
// skin selector drops its list (26); the settings' close button closes both, and Esc the menu.
#include <cstdio>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/wintypes.h"
#include "support/child_process.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"
#include "windows/shop/macroreporterwnd.h"

namespace kestest {

namespace {

constexpr int kReporterWalkMs = 30000;
constexpr int kReporterTryMs = 5000;
constexpr int kReporterTries = 3;
// A try of a click that a second landing would undo waits longer.
constexpr int kReporterToggleTryMs = 10000;
// Wanderer walks to the pond and back and leaves for a beat: a round of his seven beats is 21 s.
constexpr int kReporterRowTries = 6;
// Places inside the reporter: the range radio, the range edit, the picking switch, the first
// row's name, and the title bar's close button (14 from the right edge, 3 down).
constexpr int kReporterRangeRadioX = 69 + 6, kReporterRangeRadioY = 31 + 6;
// Inside the range edit (15 x 14), from its place in the reporter.
constexpr int kReporterInEditX = 7, kReporterInEditY = 7;
constexpr int kReporterSwitchX = 157 + 21, kReporterSwitchY = 27 + 10;
constexpr int kReporterFirstNameX = 36 + 8, kReporterFirstNameY = 57 + 7;
// The first row (its check box and name), the part of the see-through reporter that the world
// behind it moves least in.
constexpr int kReporterRowLeft = 14, kReporterRowTop = 56, kReporterRowW = 169, kReporterRowH = 18;
constexpr int kReporterCloseFromRight = 14 - 5, kReporterCloseDown = 3 + 5;
// The escape menu's graphics button (its second row) and the skin selector in the settings.
constexpr int kReporterEscGraphicsX = 29 + 40, kReporterEscGraphicsY = 17 + 5 + 23 + 10;
constexpr int kReporterSkinX = 95 + 60, kReporterSkinY = 43 + 8;
constexpr int kReporterEscPresses = 3;

std::string ReporterWindowTrace(int id, const char* what) { return "game: window " + std::to_string(id) + " " + what; }

// The ink of the reporter's rows (the check box and the name, dark on the see-through panel): the
// figures walking behind the panel show through it washed out, lighter than this.
bool ReporterRowInk(uint32_t p) {
  constexpr uint32_t kInkBelow = 90;
  return ((p >> 16) & 0xFFu) < kInkBelow && ((p >> 8) & 0xFFu) < kInkBelow && (p & 0xFFu) < kInkBelow;
}

// The feet of the player as the client last traced him ("game: player drawn at L T R B").
bool ReporterPlayerFeet(const std::string& log, int& x, int& y) {
  const std::string key = "kestrune: game: player drawn at ";
  const size_t at = log.rfind(key);
  int left = 0, top = 0, right = 0, bottom = 0;
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
    return false;
  }
  x = (left + right) / 2;
  y = bottom - 3;
  return true;
}

}  // namespace

bool LoginWalk::OpenTheChatRow() {
  // Enter opens the chat row unless it is open already: then it closes it, and a second Enter
  // opens it again.
  for (int attempt = 0; attempt < kReporterTries; ++attempt) {
    const size_t from = m_child.Stderr().size();
    if (!plat::PressKeyOnDisplay(m_xvfb.Name(), VK_RETURN)) return false;
    const std::string key = "kestrune: game: chat input key, focus ";
    if (!WaitUntil(kReporterTryMs, [&] { return m_child.Stderr().find(key, from) != std::string::npos; })) continue;
    if (m_child.Stderr().compare(m_child.Stderr().find(key, from) + key.size(), 2, "-1") == 0) return true;
  }
  return false;
}

std::string LoginWalk::ReportsAMacroSuspect() {
  const std::string& display = m_xvfb.Name();
  if (!OpenTheChatRow()) return "Enter opened no chat row for \"/md\"" + Context();
  // A row that the Enter closed again is opened by the Enter of the next try.
  size_t from = m_child.Stderr().size();
  if (!TypeLineUntilTrace("/md", ReporterWindowTrace(kWindowIdMacroReporter, "at"), from, kReporterTryMs))
    return "\"/md\" opened no macro reporter" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdMacroReporter, x, y, w, h)) return "no place of the reporter";

  // Range mode, range 5, picking on; each click is tried again when its trace does not come.
  const struct {
    int cx, cy;
    const char* trace;
    const char* what;
  } clicks[] = {{kReporterRangeRadioX, kReporterRangeRadioY, "game: macro reporter mode 1", "the range button"},
                {kReporterSwitchX, kReporterSwitchY, "game: macro reporter picking on", "the picking switch"}};
  for (const auto& click : clicks) {
    from = m_child.Stderr().size();
    if (!ClickUntilTrace(x + click.cx, y + click.cy, click.trace, from, kReporterTryMs))
      return std::string(click.what) + " did nothing" + Context();
    if (&click == &clicks[0]) {
      // The range edit is open in range mode: its one digit becomes 5.
      const std::string edit = "kestrune: game: macro reporter mode 1, range edit at ";
      const size_t editAt = m_child.Stderr().rfind(edit);
      int ex = 0, ey = 0;
      if (editAt == std::string::npos ||
          std::sscanf(m_child.Stderr().c_str() + editAt + edit.size(), "%d %d", &ex, &ey) != 2) {
        return "the reporter told no place of its range edit" + Context();
      }
      // The click gives the focus at the client's next frame: the keys wait for it. Keys lost on a
      // busy machine are typed again into the edit, focused again.
      const size_t rangeFrom = m_child.Stderr().size();
      bool ranged = false;
      for (int attempt = 0; attempt < kReporterTries && !ranged; ++attempt) {
        from = m_child.Stderr().size();
        if (!ClickUntilTrace(x + ex + kReporterInEditX, y + ey + kReporterInEditY,
                             "game: macro reporter range edit focused", from, kReporterTryMs)) {
          return "the range edit took no focus" + Context();
        }
        if (!plat::PressKeyOnDisplay(display, VK_END) || !plat::PressKeyOnDisplay(display, VK_BACK) ||
            !plat::TypeTextOnDisplay(display, "5") || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
          return "the range could not be typed";
        }
        ranged = WaitForTraceAfter("game: macro reporter range 5", rangeFrom, kReporterTryMs);
      }
      if (!ranged) return "the range edit did not take 5" + Context();
    }
  }

  // A right click under the player asks for the characters around him: Wanderer stands near
  // while he is not at the pond or away, so his routine is asked up to his return home first.
  const demoserver::ActorData* wanderer = DemoWorldData().FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  if (std::string wrong = AskTheWorld("step Wanderer return"); !wrong.empty()) return wrong;
  const std::string listed = "game: macro suspect " + std::to_string(wanderer->id) + " listed";
  bool rowShown = false;
  for (int attempt = 0; attempt < kReporterRowTries && !rowShown; ++attempt) {
    int fx = 0, fy = 0;
    if (!ReporterPlayerFeet(m_child.Stderr(), fx, fy)) return "the player was never drawn" + Context();
    from = m_child.Stderr().size();
    if (!plat::RightClickOnDisplay(display, fx, fy)) return "the ground could not be right-clicked";
    if (!WaitForTraceAfter("game: macro area ", from, kReporterTryMs)) continue;
    rowShown = WaitForTraceAfter(listed, from, kReporterTryMs);
  }
  if (!rowShown) return "the area listed no Wanderer in the reporter" + Context();
  // The reporter lets the world show through (the pond's sparks never hold still): the screen is
  // the listed row's, and holds still when that row's ink does.
  ScreenFocus row;
  row.counts = ReporterRowInk;
  row.watched = [box = MovingBox{x + kReporterRowLeft, y + kReporterRowTop, x + kReporterRowLeft + kReporterRowW,
                                 y + kReporterRowTop + kReporterRowH}](const std::string&) {
    return std::optional<MovingBox>(box);
  };
  if (std::string wrong = KeepScreen("macro-reporter", kWindowIdMacroReporter, row); !wrong.empty())
    return wrong + Context();

  // His name shows his card; a second click hides it. A try waits long enough that a click taken
  // late is not undone by the next one.
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kReporterFirstNameX, y + kReporterFirstNameY,
                       ReporterWindowTrace(kWindowIdMacroUserInfo, "at"), from, kReporterToggleTryMs))
    return "the suspect's name showed no card" + Context();
  if (std::string wrong = KeepScreen("macro-suspect-card", kWindowIdMacroUserInfo); !wrong.empty())
    return wrong + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kReporterFirstNameX, y + kReporterFirstNameY,
                       ReporterWindowTrace(kWindowIdMacroUserInfo, "closed"), from, kReporterToggleTryMs))
    return "a second click left the suspect's card open" + Context();

  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kReporterSwitchX, y + kReporterSwitchY, "game: macro reporter picking off", from,
                       kReporterToggleTryMs))
    return "the picking switch stayed on" + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + w - kReporterCloseFromRight, y + kReporterCloseDown,
                       ReporterWindowTrace(kWindowIdMacroReporter, "closed"), from, kReporterTryMs))
    return "the close button left the reporter open" + Context();
  return OpensTheSettingsLists();
}

std::string LoginWalk::OpensTheSettingsLists() {
  const std::string& display = m_xvfb.Name();
  // The chat row takes the first Esc; the map's opens the menu.
  size_t from = m_child.Stderr().size();
  bool opened = false;
  for (int press = 0; press < kReporterEscPresses && !opened; ++press) {
    if (!plat::PressKeyOnDisplay(display, VK_ESCAPE)) return "Esc could not be pressed";
    opened = WaitForTraceAfter(ReporterWindowTrace(kWindowIdEscOption, "at"), from, kReporterToggleTryMs);
  }
  if (!opened) return "Esc opened no escape menu for the settings" + Context();
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdEscOption, x, y, w, h)) return "no place of the escape menu";
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + kReporterEscGraphicsX, y + kReporterEscGraphicsY,
                       ReporterWindowTrace(kWindowIdGraphicSetting, "at"), from, kReporterToggleTryMs))
    return "the graphics button opened no game settings" + Context();
  if (!TracedPlace(m_child.Stderr(), kWindowIdGraphicSetting, x, y, w, h)) return "no place of the game settings";
  bool dropped = false;
  size_t listFrom = m_child.Stderr().size();
  for (int attempt = 0; attempt < kReporterTries && !dropped; ++attempt) {
    from = listFrom = m_child.Stderr().size();
    if (!plat::ClickOnDisplay(display, x + kReporterSkinX, y + kReporterSkinY))
      return "the skin selector could not be clicked";
    dropped = WaitForTraceAfter(ReporterWindowTrace(kWindowIdComboBox, "opened"), from, kReporterTryMs);
  }
  if (!dropped) return "the skin selector dropped no list" + Context();
  if (std::string wrong = KeepScreen("game-settings-skins", kWindowIdGraphicSetting); !wrong.empty())
    return wrong + Context();
  from = m_child.Stderr().size();
  if (!ClickUntilTrace(x + w - kReporterCloseFromRight, y + kReporterCloseDown,
                       ReporterWindowTrace(kWindowIdGraphicSetting, "closed"), from, kReporterTryMs))
    return "the close button left the game settings open" + Context();
  // The list may close before the settings do: a click or the pointer's rest outside it ends it.
  if (!WaitForTraceAfter(ReporterWindowTrace(kWindowIdComboBox, "closed"), listFrom, kReporterWalkMs))
    return "the skin list stayed open with the settings closed" + Context();
  from = m_child.Stderr().size();
  bool closed = false;
  for (int press = 0; press < kReporterTries && !closed; ++press) {
    if (!plat::PressKeyOnDisplay(display, VK_ESCAPE)) return "Esc could not be pressed";
    closed = WaitForTraceAfter(ReporterWindowTrace(kWindowIdEscOption, "closed"), from, kReporterToggleTryMs);
  }
  if (!closed) return "Esc left the escape menu open" + Context();
  return {};
}

}  // namespace kestest
