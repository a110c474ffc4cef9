#include "support/login_walk.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "app/commandline.h"
#include "core/config/clientinfodefaults.h"
#include "core/config/servicetypes.h"
#include "core/file/memmapfile.h"
#include "core/pack/hpak.h"
#include "core/shell/modetypes.h"
#include "demoserver/world.h"
#include "effects/classes/effectkinds.h"
#include "modes/login/uinewselectcharwnd.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "resources/bitmapres.h"
#include "support/demo_world.h"
#include "support/image_writers.h"
#include "support/screen_stillness.h"
#include "ui/controls/uislotbuttons.h"
#include "ui/uipath.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

// Generous bounds for a slow machine that runs other tests beside this one.
constexpr int kLoginWalkStartMs = 90000;
constexpr int kStepMs = 60000;
constexpr int kScriptMs = 240000;
// The corner where the pointer rests, with the cursor drawn at it.
constexpr int kCursorBox = 48;
// A screen has settled when less than this share (1/N) of its pixels changed between two looks.
constexpr size_t kSettledShare = 200;
// For its picture, a screen is looked at this long after the window's trace line (which comes
// before the frame that draws it) and must then hold still this long (the window's first frames
// may load what it shows).
constexpr int kFirstLookMs = 600;
constexpr int kStillMs = 1200;
// The game screen shows the map when more than this share (N - 1 of N) of its pixels is not black.
constexpr size_t kMapShare = 4;
// The slot the walk makes its character in, remembered as the selected one.
constexpr uint8_t kEmptySlot = road::kNewSlot;
// The slot the demo's selection opens on, which holds one of the account's characters.
constexpr int kFirstSlot = 0;
// The remembered account: "ID" is always 51 bytes.
constexpr size_t kRememberedNameBytes = 51;

// A wait for a trace this long or longer is printed.
constexpr double kLongWaitMs = 3000;

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A long wait shows in the walk's output, found or not: the walk's time is mostly such waits.
bool NoteLongWait(const std::string& what, double beganMs, bool found) {
  if (const double waited = NowMs() - beganMs; waited >= kLongWaitMs) {
    std::printf("[ wait     ] \"%s\": %.0f ms%s\n", what.c_str(), waited, found ? "" : ", not found");
    std::fflush(stdout);
  }
  return found;
}

const char* ServiceWord(int serviceType) {
  switch (serviceType) {
    case kServicePhilippine: return "philippine";
    case kServiceFrance: return "france";
    case kServiceTaiwan: return "taiwan";
    default: return "korea";
  }
}

// The agreement window of login state 1 on the walk's screen: 400 x 300, placed on the 640 x 480
// design, its buttons (the demo's are 42 x 20) right to left along its bottom edge, 4 pixels apart
// and 24 above it, "btn_disagree" first and "btn_agree" left of it. The middle of "btn_agree".
// The login state that shows the agreement.
constexpr int kAgreementState = 1;
constexpr int kAgreementW = 400, kAgreementH = 300;
constexpr int kDialogButtonW = 42, kDialogButtonH = 20, kDialogButtonGap = 4, kDialogButtonRise = 24;
void AgreeButtonCentre(int& x, int& y) {
  const int left = (LoginWalk::kScreenW - 640) / 2 + 120;
  const int top = (LoginWalk::kScreenH - 480) / 2 + 90;
  const int agreeRight = kAgreementW - kDialogButtonGap - kDialogButtonW - kDialogButtonGap;
  x = left + agreeRight - kDialogButtonW / 2;
  y = top + kAgreementH - kDialogButtonRise + kDialogButtonH / 2;
}

// The walk on the map: a click this many cells along x from the player's feet, each cell this far
// to the right and up on the screen at the camera's first distance and angle; the walk has ended
// and the camera has caught up after this long, and the map has moved when this share of the
// screen (in thousandths) changed.
constexpr int kCellsToWalk = 3;
constexpr int kCellWidthPx = 49, kCellRisePx = 3;
constexpr int kWalkSettleMs = 2000;
constexpr size_t kMapMovedThousandths = 250;
// The walk's first click comes this long after the monster's blow: the flinch it starts may
// outlast it.
constexpr int kAfterBlowMs = 2000;
// A click on the ground is given again when no walk has come of it this long after, this many
// times in all.
constexpr int kWalkAnswerMs = 3000;
constexpr int kWalkClickTries = 4;

// On the warning, the screen outside the window shows the warning's picture when at most 1/N of
// those pixels differ from it.
constexpr size_t kBehindShare = 50;

// A login screen picture of the demo archive ("data\texture\" + interface folder + name), as
// 0x00RRGGBB pixels the size of the screen, or empty.
std::vector<uint32_t> ScreenPicture(const std::string& archive, const std::string& name) {
  CMemMapFile file;
  CHPak pak;
  CHPakEntry entry;
  const std::string key = std::string("data\\texture\\") + kUIFolder + "login_interface\\" + name;
  if (!file.OpenDiskPath(archive) || !pak.ReadHeader(&file) || !pak.FindEntry(CResName(key), &entry)) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(entry.m_realSize) + 8);
  if (!pak.ReadEntry(entry, bytes.data())) return {};
  CBitmapRes bitmap;
  if (!bitmap.DecodeBmp(bytes.data(), static_cast<uint32_t>(entry.m_realSize), false) ||
      bitmap.GetWidth() != LoginWalk::kScreenW || bitmap.GetHeight() != LoginWalk::kScreenH) {
    return {};
  }
  std::vector<uint32_t> pixels(bitmap.GetData(), bitmap.GetData() + LoginWalk::kScreenW * LoginWalk::kScreenH);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

}  // namespace

namespace {

// Where the latest trace of a window's place put it, and whether the game mode traced it.
struct TracedWindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
  bool byGame = false;
};
std::optional<TracedWindowPlace> LatestWindowPlace(const std::string& log, int id) {
  const std::string tail = " window " + std::to_string(id) + " at ";
  const std::string login = "kestrune: login:" + tail, game = "kestrune: game:" + tail;
  const size_t loginAt = log.rfind(login), gameAt = log.rfind(game);
  TracedWindowPlace place;
  place.byGame = gameAt != std::string::npos && (loginAt == std::string::npos || gameAt > loginAt);
  const size_t at = place.byGame                   ? gameAt + game.size()
                    : loginAt == std::string::npos ? loginAt
                                                   : loginAt + login.size();
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at, "%d %d %d %d", &place.x, &place.y, &place.w, &place.h) != 4) {
    return std::nullopt;
  }
  return place;
}

}  // namespace

bool TracedPlace(const std::string& log, int id, int& x, int& y, int& w, int& h) {
  const std::optional<TracedWindowPlace> place = LatestWindowPlace(log, id);
  if (!place) return false;
  x = place->x, y = place->y, w = place->w, h = place->h;
  return true;
}

namespace {

// The button of the selection's slot (of the first page) where the selection window stands now.
std::optional<MovingBox> SlotOnScreen(const std::string& log, int slot) {
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(log, kWindowIdNewSelectChar, x, y, w, h)) return std::nullopt;
  int sx = 0, sy = 0;
  UINewSelectCharWnd::SlotPlace(slot % UINewSelectCharWnd::kSlotsPerPage, sx, sy);
  return MovingBox{x + sx, y + sy, x + sx + UISlotBmpButton::kWidth, y + sy + UISlotBmpButton::kHeight};
}

// The box of a window of the game mode where its last opening put it; none while the game mode has
// not traced it, or when the login mode traced it since.
std::optional<MovingBox> GameWindowOnScreen(const std::string& log, int id) {
  const std::optional<TracedWindowPlace> place = LatestWindowPlace(log, id);
  if (!place || !place->byGame) return std::nullopt;
  return MovingBox{place->x, place->y, place->x + place->w, place->y + place->h};
}

}  // namespace

bool LoginWalk::Prepare(std::string& why, const std::string& picturesFolder) {
  if (!m_xvfb.Start(kScreenW, kScreenH, why)) return false;
  if (!std::filesystem::exists(m_demoFolder + "/data.hvf")) {
    why = "the demo data is built with the client";
    return false;
  }
  std::filesystem::copy(m_demoFolder, m_dir.Path(), std::filesystem::copy_options::recursive);
  m_pictures = picturesFolder;
  if (!m_pictures.empty()) {
    std::filesystem::remove_all(m_pictures);
    std::filesystem::create_directories(m_pictures);
  }
  return true;
}

// The walk's own client information: the server type "primary" and "hideaccountlist" open the
// login window first, and every connection reaches the scripted server (without a login server of
// its own, the first-stage login goes to the connection entry's).
void LoginWalk::WriteClientInfo(const road::RoadCase& c, uint16_t port) {
  std::filesystem::create_directories(m_dir.File("data"));
  std::ofstream xml(m_dir.File("data/walk.xml"));
  xml << "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\n<clientinfo>\n"
      << "\t<servicetype>" << ServiceWord(c.serviceType) << "</servicetype>\n"
      << "\t<servertype>primary</servertype>\n\t<hideaccountlist/>\n"
      << "\t<connection>\n\t\t<display>Kestrune Walk</display>\n\t\t<address>127.0.0.1</address>\n"
      << "\t\t<port>" << port << "</port>\n\t\t<version>" << road::kVersion << "</version>\n"
      << "\t\t<langtype>" << c.serviceType << "</langtype>\n\t</connection>\n</clientinfo>\n";
}

// The settings store remembers the account (never a password) and the empty slot as the selected one.
void LoginWalk::WriteSettings() {
  plat::CRegistryStore store(m_dir.File("config"));
  char name[kRememberedNameBytes] = {};
  std::snprintf(name, sizeof(name), "%s", road::kAccount);
  const std::string key = clientdefaults::kClientRegistryKey;
  store.SetValue(HKEY_LOCAL_MACHINE, key, "ID", REG_SZ, name, sizeof(name));
  store.SetDword(HKEY_LOCAL_MACHINE, key, "CHECKSAVE", 1);
  store.SetDword(HKEY_LOCAL_MACHINE, key, "BITWISE", 1);
  store.SetDword(HKEY_LOCAL_MACHINE, key, "CURSLOT", kEmptySlot);
}

// Waits for a trace line after the last one waited for, as long as the client goes on tracing (at
// most timeoutMs without a new line); the search goes on from there.
bool LoginWalk::WaitForTrace(const std::string& line, int timeoutMs) {
  const double began = NowMs();
  bool found = false;
  WaitWhileProgressing(m_child, timeoutMs, [&] {
    const std::string log = m_child.Stderr();
    const size_t at = log.find("kestrune: " + line + " (at ", m_traceFrom);
    if (at != std::string::npos) {
      m_traceFrom = at + line.size();
      found = true;
    }
    return found || RoadBroken();
  });
  return NoteLongWait(line, began, found);
}

bool LoginWalk::WaitForWindow(int id) {
  return WaitForTrace("login: window " + std::to_string(id) + " opened", kStepMs);
}

// Waits until the server has taken this many whole packets, each passing its check.
bool LoginWalk::WaitForRequests(size_t count) {
  WaitUntil(kStepMs, [&] { return m_server.ReceivedCount() >= count || m_server.Finished(); });
  return m_server.ReceivedCount() >= count && !RoadBroken();
}

// Waits until the screen has settled on something new: the screen changes a few frames after the
// window opens and may fade in. The animated cursor in its corner is left out of the comparisons,
// and so is the selected slot of the character selection whose character runs its selection loop
// (it changes more than a settled screen may); small animations count as settled. A screen that may
// be black (the game mode's, until it draws its map) counts as soon as it has settled. Keeps a
// picture of it when the walk keeps pictures.
std::string LoginWalk::KeepScreen(const std::string& name, int windowId, const ScreenFocus& focus, bool mayBeBlack,
                                  int animatedSlot) {
  // The screen is looked at every 150 ms for up to 15 s: the looks reuse these buffers, since a
  // fresh buffer of a whole screen each time costs more than the comparison itself.
  std::vector<uint32_t> pixels, previous, now, look;
  int width = 0, height = 0;
  auto withoutCursor = [&](const std::vector<uint32_t>& from, std::vector<uint32_t>& p) {
    p.assign(from.begin(), from.end());
    for (int y = 0; y < kCursorBox && y < height; ++y) {
      for (int x = std::max(0, width - kCursorBox); x < width; ++x) p[static_cast<size_t>(y) * width + x] = 0;
    }
  };
  // A walk that is timed goes on as soon as the screen settles; one that keeps pictures waits for
  // the screen that shows the new window.
  const bool picture = !m_pictures.empty();
  if (picture || Blind()) std::this_thread::sleep_for(std::chrono::milliseconds(kFirstLookMs));
  if (Blind()) return {};
  const auto began = std::chrono::steady_clock::now();
  auto stillSince = began;
  std::optional<MovingBox> moving, watched, left;
  // Where the last two looks differed, for the report of a screen that never held still.
  MovingBox changed;
  const bool settledInTime = WaitUntil(15000, [&] {
    if (!m_xvfb.Capture(pixels, width, height)) return false;
    const std::string log = m_child.Stderr();
    if (animatedSlot >= 0 && !moving) moving = SlotOnScreen(log, animatedSlot);
    // On the map the world moves by itself around the windows (smoke, sparks, water, passers-by),
    // and would never let the whole screen hold still: a screen that names a window of the game
    // holds still when that window does, or when what its focus watches does. A box traced anew
    // (the window opened again elsewhere) starts the stillness again.
    std::optional<MovingBox> window = focus.watched   ? focus.watched(log)
                                      : windowId != 0 ? GameWindowOnScreen(log, windowId)
                                                      : std::nullopt;
    if (window && PixelsInside(*window, width, height) == 0) window.reset();
    const std::optional<MovingBox> leftOut = focus.leftOut ? focus.leftOut(log) : std::nullopt;
    const bool moved = window != watched || leftOut != left;
    watched = window;
    left = leftOut;
    withoutCursor(pixels, now);
    FocusedLook(now, width, watched, left, focus.counts, look);
    const auto at = std::chrono::steady_clock::now();
    const bool still =
        !moved && (watched ? DifferingPixelsInside(look, previous, width, *watched) <
                                 std::max<size_t>(1, PixelsInside(*watched, width, height) / kSettledShare)
                           : DifferingPixels(look, previous, width, moving) < now.size() / kSettledShare);
    if (!still) {
      stillSince = at;
      changed = DifferingBox(look, previous, width, watched);
    }
    // The screen before the window (the wait box of the step before, or the last window) can
    // hold still for a while and differ from what was kept: a window named is waited for until it
    // has drawn, also on a walk that is timed. Else the walk keeps each screen one step late, and
    // a screen that differs little from the one before it (the selection again, with the new
    // character) never counts as new.
    const bool settled =
        (picture ? at - stillSince >= std::chrono::milliseconds(kStillMs) : still) &&
        DifferingPixels(now, m_lastScreen, width, moving) >= now.size() / kSettledShare &&
        (mayBeBlack || std::any_of(now.begin(), now.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; })) &&
        (windowId == 0 || CheckWindowDrawn(windowId, now, width, height).empty());
    previous.swap(look);
    if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return settled;
  });
  if (pixels.empty()) return "no picture of the screen \"" + name + "\"";
  const double waitedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  if (settledInTime) {
    std::printf("[ screen   ] %s: %.0f ms\n", name.c_str(), waitedMs);
  } else {
    std::printf("[ screen   ] %s: %.0f ms, never still (changing in %d %d %d %d)\n", name.c_str(), waitedMs,
                changed.left, changed.top, changed.right, changed.bottom);
  }
  std::fflush(stdout);
  withoutCursor(pixels, m_lastScreen);
  if (m_pictures.empty()) return {};
  const Bytes png = MakePngRgb(width, height, pixels);
  char file[16];
  std::snprintf(file, sizeof(file), "%02d-", ++m_screenCount);
  plat::WriteFileAtomically(m_pictures + "/" + file + name + ".png", png.data(), png.size());
  if (windowId == 0) return {};
  const std::string wrong = CheckWindowDrawn(windowId, m_lastScreen, width, height);
  return wrong.empty() ? wrong : "screen \"" + name + "\": " + wrong;
}

// The picture behind the window: the warning's own on the warning (the Korean service's second
// one), else the login background that the tiles and the centred picture both draw.
std::string LoginWalk::CheckWindowDrawn(int windowId, const std::vector<uint32_t>& screen, int width, int height) {
  const bool warning = windowId == kWindowIdNoticeConfirm;
  const std::string behindName = !warning                         ? "background.bmp"
                                 : m_serviceType == kServiceKorea ? "warning2.bmp"
                                                                  : "warning.bmp";
  std::vector<uint32_t>& behind = m_behindPictures[behindName];
  if (behind.empty()) behind = ScreenPicture(m_dir.File("data.hvf"), behindName);
  if (behind.empty() || width != kScreenW || height != kScreenH) return "no picture " + behindName + " to compare";
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), windowId, x, y, w, h)) return "no place of window " + std::to_string(windowId);
  const DrawnOver over = CountDrawnOver(screen, behind, width, height, MovingBox{x, y, x + w, y + h},
                                        MovingBox{width - kCursorBox, 0, width, kCursorBox});
  const size_t inside = over.inside, drawn = over.drawn, outside = over.outside, astray = over.astray;
  const std::string counts = std::to_string(drawn) + " of " + std::to_string(inside);
  if (!over.WindowDrawn()) {
    return "window " + std::to_string(windowId) + " drew nothing over " + behindName + " (" + counts +
           " pixels differ)";
  }
  if (warning && astray > outside / kBehindShare) {
    return "the screen around the warning is not " + behindName + " (" + std::to_string(astray) + " of " +
           std::to_string(outside) + " pixels differ)";
  }
  return {};
}

std::string LoginWalk::Context() const {
  const std::string server = m_demoServer ? m_demoServer->Output().substr(m_demoFrom) : m_server.Report();
  return "\nserver: " + server + "\nclient:\n" + m_child.Stderr() +
         (m_pictures.empty() ? "" : "\npictures in " + m_pictures);
}

road::RoadOptions LoginWalk::StartServer(const road::RoadCase& c, std::string& failed) {
  // What the creation window sends for a name typed over its defaults: hair style 1, colour 0, the
  // novice job and the account's sex.
  road::RoadOptions options;
  options.create.hairStyle = 1;
  options.create.hairColour = 0;
  options.create.job = 0;
  options.create.sex = 1;
  options.accountSex = 1;
  options.mapEnd = road::MapEnd::kStayUntilClientLeaves;
  // Keep-alives come whenever the walk takes its time; no step sees them.
  m_server.Ignore(0x187);
  if (!m_server.Start(kScriptMs)) failed = "the scripted server did not start";
  else road::AddLoginRoadScript(m_server, c, options);
  return options;
}

bool LoginWalk::StartClient(const std::string& accountFile, bool replay) {
  startedMs = NowMs();
  UntickTipsAtStartup();
  std::vector<std::string> argv = {m_program, "plume", "/account:" + accountFile};
  if (replay) argv.push_back("Replay");
  return m_child.Start(argv, m_dir.Path(),
                       {{"DISPLAY", m_xvfb.Name()},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"KESTRUNE_MSGBOX", "stderr"},
                        {"KESTRUNE_TRACE", "1"},
                        {"KESTRUNE_GFX", m_device},
                        {"KESTRUNE_CONFIG_DIR", m_dir.File("config")},
                        {"XDG_CACHE_HOME", m_dir.File("cache")}});
}

std::string LoginWalk::WalkIntoTheGame(const road::RoadCase& c) {
  m_serviceType = c.serviceType;
  std::string failed;
  const road::RoadOptions options = StartServer(c, failed);
  if (!failed.empty()) return failed;
  WriteClientInfo(c, m_server.Port());
  WriteSettings();
  if (!StartClient("walk.xml")) return "the client did not start";
  const std::string& display = m_xvfb.Name();
  if (ComputeLoginStartState(c.serviceType, kServerPrimary, false) == kAgreementState) {
    if (const std::string agreed = Agree(); !agreed.empty()) return agreed;
  }

  // The login window, with the remembered account and the focus on the password field. Without a
  // window manager the keyboard follows the pointer: it rests in a corner of the client's window.
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdLogin) + " opened", kLoginWalkStartMs)) {
    return "no login window" + Context();
  }
  if (!plat::WarpPointerOnDisplay(display, kScreenW - 8, 8)) return "the pointer could not be moved";
  if (std::string wrong = KeepScreen("login", kWindowIdLogin); !wrong.empty()) return wrong + Context();
  if (!plat::TypeTextOnDisplay(display, road::kPassword) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the password could not be typed";
  }
  // The first-stage login, then the account login on its own.
  if (!WaitForRequests(2)) return "no account login" + Context();

  // The server list: Enter takes the one server.
  if (!WaitForWindow(kWindowIdSelectServer)) return "no server list" + Context();
  if (std::string wrong = KeepScreen("servers", kWindowIdSelectServer); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForRequests(3)) return "no character server login" + Context();

  // The character selection on the remembered empty slot: Enter opens the creation.
  if (!WaitForWindow(kWindowIdNewSelectChar)) return "no character selection" + Context();
  if (std::string wrong = KeepScreen("characters", kWindowIdNewSelectChar); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForWindow(kWindowIdNewMakeChar)) return "no character creation" + Context();
  if (std::string wrong = KeepScreen("creation", kWindowIdNewMakeChar); !wrong.empty()) return wrong + Context();
  plat::TypeTextOnDisplay(display, options.create.name);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForRequests(4)) return "no creation request" + Context();

  // Back on the selection with the new character chosen: Enter starts it.
  if (!WaitForWindow(kWindowIdNewSelectChar)) return "not back on the character selection" + Context();
  if (std::string wrong = KeepScreen("new-character", kWindowIdNewSelectChar, false, kEmptySlot); !wrong.empty()) {
    return wrong + Context();
  }
  m_worldFrom = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForRequests(5)) return "the new character was not started" + Context();

  return EnterTheGame();
}

// The agreement of the services that open it first: Enter does nothing there, the user clicks
// "btn_agree"; the pointer goes back to its corner.
std::string LoginWalk::Agree() {
  const std::string& display = m_xvfb.Name();
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdSayDialog) + " opened", kLoginWalkStartMs)) {
    return "no agreement" + Context();
  }
  if (!plat::WarpPointerOnDisplay(display, kScreenW - 8, 8)) return "the pointer could not be moved";
  if (std::string wrong = KeepScreen("agreement", kWindowIdSayDialog); !wrong.empty()) return wrong + Context();
  int x = 0, y = 0;
  AgreeButtonCentre(x, y);
  if (!plat::ClickOnDisplay(display, x, y)) return "the agree button could not be clicked";
  if (!plat::WarpPointerOnDisplay(display, kScreenW - 8, 8)) return "the pointer could not be moved";
  return {};
}

namespace {

// Where the client traced the player's drawing: the rectangle, and the text after it (its layers).
struct TracedPlayer {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool placed = false;  // the trace line held a rectangle and its layers
  std::string layers;
};
std::optional<TracedPlayer> FindTracedPlayer(const std::string& log) {
  const std::string key = "kestrune: game: player drawn at ";
  const size_t at = log.find(key);
  if (at == std::string::npos) return std::nullopt;
  TracedPlayer player;
  int used = 0;
  if (std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d, layers%n", &player.left, &player.top, &player.right,
                  &player.bottom, &used) != 4 ||
      used == 0) {
    return player;
  }
  player.placed = true;
  const std::string rest = log.substr(at + key.size() + static_cast<size_t>(used));
  player.layers = rest.substr(0, rest.find(" (at "));
  return player;
}

}  // namespace

std::string LoginWalk::EnterTheGame() {
  // The map server takes the character: the client enters the game mode on the map.
  if (m_demoServer ? !WaitForDemoServer("(map): 0x0436") : !WaitForRequests(6))
    return "no map server login" + Context();
  const std::string mode = "mode: " + std::to_string(kModeGame) + " on " + std::string(road::kMapName) + ".rsw";
  if (!WaitForTrace(mode, kStepMs)) return "no game mode" + Context();
  const std::string log = m_child.Stderr();
  const size_t at = log.find("kestrune: " + mode + " (at ");
  char* end = nullptr;
  inGameMs = std::strtod(log.c_str() + at + mode.size() + 15, &end);
  if (end && std::string(end).rfind(" ms, cpu ", 0) == 0) inGameCpuMs = std::strtod(end + 9, nullptr);
  // The map fills the screen once it is loaded and drawn: a screen that stays black but for the
  // windows means the world is not drawn. The loading screen may still be shown just after the
  // trace line: the game's own frames come a moment later.
  std::this_thread::sleep_for(std::chrono::milliseconds(kFirstLookMs));
  if (Blind()) return {};
  if (!WaitUntil(kStepMs, [&] { return MapFillsTheScreen(); })) {
    KeepScreen("game", 0, true);
    return "the map is not drawn: the game screen stays black" + Context();
  }
  // Nothing stands over the middle of the map at start: the player's face is seen there.
  WaitUntil(kStepMs, [&] { return PlayerFaceShown(); });  // CheckPlayerDrawn says what is wrong if not
  // The world moves all round the player (smoke, sparks, passers-by): the screen is the player's,
  // and holds still when the player's traced place does.
  ScreenFocus player;
  player.watched = [](const std::string& log) -> std::optional<MovingBox> {
    const std::optional<TracedPlayer> drawn = FindTracedPlayer(log);
    if (!drawn || !drawn->placed) return std::nullopt;
    return MovingBox{drawn->left, drawn->top, drawn->right, drawn->bottom};
  };
  if (std::string wrong = KeepScreen("game", 0, player); !wrong.empty()) return wrong + Context();
  if (std::string wrong = CheckPlayerDrawn(); !wrong.empty()) return wrong + Context();
  return {};
}

namespace {

// Whether a whole screen's picture shows the face's skin inside the rectangle.
bool SkinInside(const std::vector<uint32_t>& screen, int left, int top, int right, int bottom) {
  if (screen.size() != static_cast<size_t>(LoginWalk::kScreenW) * LoginWalk::kScreenH) return false;
  for (int y = std::max(0, top); y < std::min(LoginWalk::kScreenH, bottom); ++y) {
    for (int x = std::max(0, left); x < std::min(LoginWalk::kScreenW, right); ++x) {
      const uint32_t p = screen[static_cast<size_t>(y) * LoginWalk::kScreenW + x];
      const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                b = static_cast<int>(p & 0xFF);
      if (r > 180 && g > 140 && b > 110 && r >= g && g >= b && r - b > 40) return true;
    }
  }
  return false;
}

}  // namespace

// Whether the screen shows the player's face where the client traced it: the loading screen is lit
// as a map is, and may stay up a moment after the map fills the screen behind it.
bool LoginWalk::PlayerFaceShown() {
  const std::optional<TracedPlayer> player = FindTracedPlayer(m_child.Stderr());
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  if (player && player->placed && m_xvfb.Capture(pixels, width, height) &&
      SkinInside(pixels, player->left, player->top, player->right, player->bottom)) {
    m_facePicture = std::move(pixels);
    return true;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return false;
}

// The player stands on the map as a character of layers: the client traces where it drew it and
// which layers have sprites; the body and the head must be among them, and the face's skin must be
// on the picture inside that place (the ground, the water and the sky have no such colour).
std::string LoginWalk::CheckPlayerDrawn() {
  const std::optional<TracedPlayer> player = FindTracedPlayer(m_child.Stderr());
  if (!player) return "the player was not drawn";
  if (!player->placed) return "no place in the trace of the drawn player";
  const int left = player->left, top = player->top, right = player->right, bottom = player->bottom;
  std::istringstream ids(player->layers);
  std::set<int> layers;
  for (int id = 0; ids >> id;) layers.insert(id);
  if (!layers.count(0) || !layers.count(1)) return "the player was drawn without its body and head layers";
  // The picture on which the face was first seen: a box the server opens soon after entry (the
  // party invitation) may stand over the middle of the screen by the time it settles.
  const std::vector<uint32_t>& screen = m_facePicture.empty() ? m_lastScreen : m_facePicture;
  if (screen.size() != static_cast<size_t>(kScreenW) * kScreenH) return "no picture of the game screen";
  if (!SkinInside(screen, left, top, right, bottom)) {
    return "no face on the picture where the player was drawn (" + std::to_string(left) + ", " + std::to_string(top) +
           ", " + std::to_string(right) + ", " + std::to_string(bottom) + ")";
  }
  return {};
}

bool LoginWalk::MapFillsTheScreen() {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  if (!m_xvfb.Capture(pixels, width, height) || pixels.empty()) return false;
  // Lit, not merely not black: a screen still fading in from black is dark but not black.
  const size_t lit = static_cast<size_t>(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) {
    return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 24;
  }));
  if (lit * kMapShare >= pixels.size() * (kMapShare - 1)) return true;
  // A whole capture is slow: the next look comes a little later.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return false;
}

namespace {

// Every `from` in the text replaced by `to`.
void ReplaceEvery(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// The demo's own client information, with only its port moved to the scripted server's. With a
// web port, the data script that names the web service (port 3000 in the demo's data) names this
// one's instead: walks side by side each have a server of their own, and one walk's client must not
// reach another's service, which ends with its walk. The script is a loose copy that the client
// reads before the archive's ("readfolder").
void LoginWalk::WriteDemoClientInfo(uint16_t port, uint16_t webPort) {
  std::vector<uint8_t> bytes;
  plat::ReadWholeFile(m_demoSource + "/pack/data/clientinfo.xml", bytes);
  std::string xml(bytes.begin(), bytes.end());
  ReplaceEvery(xml, "6900", std::to_string(port));
  std::filesystem::create_directories(m_dir.File("data"));
  if (webPort != 0) {
    const std::string root = "<clientinfo>";
    if (const size_t at = xml.find(root); at != std::string::npos) xml.insert(at + root.size(), "<readfolder/>");
    // The archive holds the script compiled (.lub), which the client looks for first: the copy
    // takes that name, as source text.
    const std::string script = "LuaFiles514/Lua Files/Common";
    bytes.clear();
    plat::ReadWholeFile(m_demoSource + "/pack/data/" + script + ".lua", bytes);
    std::string text(bytes.begin(), bytes.end());
    ReplaceEvery(text, "127.0.0.1:3000/", "127.0.0.1:" + std::to_string(webPort) + "/");
    std::filesystem::create_directories(std::filesystem::path(m_dir.File("data/" + script)).parent_path());
    std::ofstream(m_dir.File("data/" + script + ".lub"), std::ios::binary) << text;
  }
  std::ofstream(m_dir.File("data/demo.xml")) << xml;
}

std::string LoginWalk::WalkTheDemoRoad(const road::RoadCase& c, const DemoServerProcess& server,
                                       const std::string& account, const std::string& character) {
  m_serviceType = c.serviceType;
  // The demo server takes any account and a new character of any name not taken.
  m_demoServer = &server;
  m_demoFrom = server.Output().size();
  WriteDemoClientInfo(server.Port(), server.WebPort());
  if (!StartClient("demo.xml")) return "the client did not start";
  const std::string& display = m_xvfb.Name();

  // The warning: Enter is its OK.
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdNoticeConfirm) + " opened", kLoginWalkStartMs)) {
    return "no warning" + Context();
  }
  if (!plat::WarpPointerOnDisplay(display, kScreenW - 8, 8)) return "the pointer could not be moved";
  if (std::string wrong = KeepScreen("warning", kWindowIdNoticeConfirm); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  // The server groups of the client information: Enter takes the one group.
  if (!WaitForWindow(kWindowIdSelectServer)) return "no server groups" + Context();
  if (std::string wrong = KeepScreen("groups", kWindowIdSelectServer); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  // The login window with nothing remembered: the account, then the password.
  if (!WaitForWindow(kWindowIdLogin)) return "no login window" + Context();
  if (std::string wrong = KeepScreen("login", kWindowIdLogin); !wrong.empty()) return wrong + Context();
  if (!plat::TypeTextOnDisplay(display, account) || !plat::PressKeyOnDisplay(display, VK_TAB) ||
      !plat::TypeTextOnDisplay(display, road::kPassword) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "the account could not be typed";
  }
  if (!WaitForDemoServer("(account): 0x0825")) return "no account login" + Context();
  if (!WaitForWindow(kWindowIdSelectServer)) return "no server list" + Context();
  if (std::string wrong = KeepScreen("servers", kWindowIdSelectServer); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("(character): 0x0065")) return "no character server login" + Context();
  // The selection opens on the first slot: steps right reach the first empty one.
  if (!WaitForWindow(kWindowIdNewSelectChar)) return "no character selection" + Context();
  if (std::string wrong = KeepScreen("characters", kWindowIdNewSelectChar, false, kFirstSlot); !wrong.empty()) {
    return wrong + Context();
  }
  for (int i = 0; i < kEmptySlot; ++i) plat::PressKeyOnDisplay(display, VK_RIGHT);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForWindow(kWindowIdNewMakeChar)) return "no character creation" + Context();
  if (std::string wrong = KeepScreen("creation", kWindowIdNewMakeChar); !wrong.empty()) return wrong + Context();
  plat::TypeTextOnDisplay(display, character);
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("(character): 0x0A39")) return "no creation request" + Context();
  if (!WaitForWindow(kWindowIdNewSelectChar)) return "not back on the character selection" + Context();
  if (std::string wrong = KeepScreen("new-character", kWindowIdNewSelectChar, false, kEmptySlot); !wrong.empty()) {
    return wrong + Context();
  }
  m_worldFrom = m_child.Stderr().size();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  if (!WaitForDemoServer("(character): 0x0066")) return "the new character was not started" + Context();
  if (std::string wrong = EnterTheGame(); !wrong.empty()) return wrong;
  // The server names the player's account as the character enters.
  const std::string entered = character + " (account ";
  if (!WaitForDemoServer(entered)) return "the server did not take the character onto the map" + Context();
  const std::string out = server.Output();
  m_playerId =
      static_cast<uint32_t>(std::strtoul(out.c_str() + out.find(entered, m_demoFrom) + entered.size(), nullptr, 10));
  return {};
}

bool LoginWalk::WaitForCarried(const std::vector<std::string>& parts, int timeoutMs) {
  const std::string key = "kestrune: game: carried, ";
  const bool seen = WaitUntil(timeoutMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find(key, m_traceFrom); at != std::string::npos; at = log.find(key, at + key.size())) {
      const std::string line = log.substr(at, log.find('\n', at) - at);
      const auto inLine = [&line](const std::string& part) { return line.find(part) != std::string::npos; };
      if (std::all_of(parts.begin(), parts.end(), inLine)) return true;
    }
    return RoadBroken();
  });
  return seen && !RoadBroken();
}

void LoginWalk::KeepPictureAfter(const std::string& name, int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  if (m_pictures.empty() || !m_xvfb.Capture(pixels, width, height) || pixels.empty()) return;
  const Bytes png = MakePngRgb(width, height, pixels);
  char file[16];
  std::snprintf(file, sizeof(file), "%02d-", ++m_screenCount);
  plat::WriteFileAtomically(m_pictures + "/" + file + name + ".png", png.data(), png.size());
}

namespace {

// The trace of an actor's health gauge as the world file gives its health.
std::string GaugeTrace(const demoserver::ActorData& actor) {
  return "game: gauge of " + std::to_string(actor.id) + " " + std::to_string(actor.hp) + "/" +
         std::to_string(actor.maxHp);
}

}  // namespace

std::string LoginWalk::AskTheWorld(const std::string& line) {
  if (!m_demoServer) return "no demo server to ask \"" + line + "\"";
  const std::string answer = m_demoServer->Ask(line);
  if (answer.rfind("ok", 0) != 0) return "the demo world's control answered \"" + answer + "\" to \"" + line + "\"";
  return {};
}

bool LoginWalk::AskAndWaitForTrace(const std::string& ask, const std::string& text, int timeoutMs) {
  const size_t from = m_child.Stderr().size();
  return AskTheWorld(ask).empty() && WaitForTraceAfter(text, from, timeoutMs);
}

std::string LoginWalk::ClearsTheFirstBoxes(bool talkInTheWhisper) {
  const demoserver::WorldData& world = DemoWorldData();
  const demoserver::ActorData* wanderer = world.FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  // His round's first step whispers the player and the one after invites it: both at once.
  if (std::string wrong = AskTheWorld("step Wanderer say"); !wrong.empty()) return wrong;
  // The whisper window takes the keys: it is answered and closed before any other step types.
  if (std::string wrong = talkInTheWhisper ? TalksInTheWhisperWindow(*wanderer) : ClosesTheWhisperWindow(*wanderer);
      !wrong.empty()) {
    return wrong;
  }
  // The invitation is answered at once, so that its box covers nothing the walk clicks later.
  return JoinWanderersParty(*wanderer);
}

std::string LoginWalk::SeesWhatTheServerListed() {
  const demoserver::WorldData& world = DemoWorldData();
  // The worn weapon takes the context's second slot (location 0x02); the rest is carried by index.
  constexpr int kWeaponSlot = 1;
  constexpr uint32_t kWeaponLocation = 0x02;
  const auto carried = [](const serverpackets::ItemEntry& item) {
    return " " + std::to_string(item.index) + ":" + std::to_string(item.itemNumber) + "x" + std::to_string(item.count);
  };
  std::vector<std::string> parts;
  for (const serverpackets::ItemEntry& item : world.equipment) {
    if (item.wornAt == kWeaponLocation)
      parts.push_back("worn " + std::to_string(kWeaponSlot) + ":" + std::to_string(item.itemNumber) + ";");
    else if (item.wornAt == 0) parts.push_back(carried(item));
  }
  for (const serverpackets::ItemEntry& item : world.items) parts.push_back(carried(item));
  if (!WaitForCarried(parts, kStepMs)) return "the player does not carry what the server listed" + Context();
  if (!WaitForDemoServer("0x0447")) return "the server had no answer to the map's properties" + Context();
  // The cartographer the server placed by name at the entry stands beside the start.
  const std::string named = "game: named character " + std::to_string(demoserver::DemoQuest::kCartographerId);
  if (!WaitForWorldTrace(named + " placed on", kStepMs)) return "no trace \"" + named + "\"" + Context();
  return {};
}

std::string LoginWalk::SeesTheMapsOwnEffects() {
  // The ground units lying on the map: a unit of kind 133 shows its ring (class effect 141).
  constexpr int32_t kRingUnitKind = 133;
  for (const demoserver::GroundUnitData& unit : DemoWorldData().units) {
    if (unit.kind != kRingUnitKind) continue;
    const std::string ring = "effect: kind 141 for " + std::to_string(unit.id);
    if (!WaitForWorldTrace(ring, kStepMs)) return "the ground unit beside the start shows no ring" + Context();
    KeepPictureAfter("ground-ring", 300);
  }
  // The crate beside the start smokes: the map's emitter effect (kind 974, no master) came with the
  // map and has been emitting since.
  if (!WaitForWorldTrace("effect: kind 974 for 0", kStepMs)) return "the map's smoke made no emitter" + Context();
  KeepPictureAfter("crate-smoke", 0);
  return SeesPondSparks();
}

namespace {

const demoserver::ActorStep* FirstStepOf(const demoserver::ActorData& actor, demoserver::ActorStep::Action action) {
  const auto found = std::find_if(actor.steps.begin(), actor.steps.end(),
                                  [action](const demoserver::ActorStep& s) { return s.action == action; });
  return found == actor.steps.end() ? nullptr : &*found;
}

}  // namespace

std::string LoginWalk::SeesTheMonstersAttackAndCasts() {
  const demoserver::ActorData* bloblet = DemoWorldData().FindActor("Bloblet");
  if (!bloblet) return "the world file has no Bloblet";
  // The monster shows the health the world file gives it in a gauge under it.
  if (const std::string gauge = GaugeTrace(*bloblet); !WaitForWorldTrace(gauge, kStepMs)) {
    return "no trace \"" + gauge + "\"" + Context();
  }
  const demoserver::ActorStep* attackStep = FirstStepOf(*bloblet, demoserver::ActorStep::Action::kAttack);
  if (!attackStep) return "the world file has Bloblet attack no one";
  const std::string attack = "game: action of " + std::to_string(bloblet->id) + " on " + std::to_string(m_playerId) +
                             ", damage " + std::to_string(attackStep->damage);
  if (!AskAndWaitForTrace("step Bloblet attack", attack, kStepMs))
    return "the monster's attack did not reach the player" + Context();
  KeepPictureAfter("attack", 300);
  // The monster's casts at the player and at the cell beside it, and the cell's marker.
  for (const demoserver::ActorStep& s : bloblet->steps) {
    const bool atPlayer = s.action == demoserver::ActorStep::Action::kCast;
    if (!atPlayer && s.action != demoserver::ActorStep::Action::kCastAtCell) continue;
    const std::string cast = "game: cast of " + std::to_string(s.skill) + " by " + std::to_string(bloblet->id) +
                             " on " + (atPlayer ? std::to_string(m_playerId) : std::string("0")) + ", " +
                             std::to_string(s.castMs) + " ms";
    if (!AskAndWaitForTrace(atPlayer ? "step Bloblet cast" : "step Bloblet castcell", cast, kStepMs))
      return "no trace \"" + cast + "\"" + Context();
    if (!atPlayer && !WaitForWorldTrace("game: cast marker at ", kStepMs))
      return "the cast at a cell marked none" + Context();
  }
  KeepPictureAfter("cast", 300);
  return {};
}

std::string LoginWalk::SeesTheWandererLeaveAndComeBack() {
  const demoserver::WorldData& world = DemoWorldData();
  const demoserver::ActorData* wanderer = world.FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  // The character fades out, stays away for a moment and stands on its cell again.
  const std::string gone = "game: actor " + std::to_string(wanderer->id) + " leaves the view, kind 0";
  if (!AskAndWaitForTrace("step Wanderer leave", gone, kStepMs))
    return "the second character did not leave: no trace \"" + gone + "\"" + Context();
  // Kept a moment later, once his fade is over.
  constexpr int kGonePictureMs = 1500;
  KeepPictureAfter("walker-gone", kGonePictureMs);
  const std::string back = "game: actor " + std::to_string(wanderer->id) + " comes into view on " +
                           std::to_string(wanderer->x) + " " + std::to_string(wanderer->y);
  if (!AskAndWaitForTrace("step Wanderer return", back, kStepMs))
    return "the second character did not come back: no trace \"" + back + "\"" + Context();
  KeepPictureAfter("walker-back", 300);
  // The second character keeps a shop: its sign comes back into view with it.
  if (!wanderer->shopTitle.empty()) {
    const std::string sign = "game: shop sign of " + std::to_string(wanderer->id) + ": " + wanderer->shopTitle;
    if (!WaitForWorldTrace(sign, kStepMs)) return "no trace \"" + sign + "\"" + Context();
    KeepPictureAfter("shop-sign", 300);
  }
  return {};
}

std::string LoginWalk::SeesTheWhirlwindWhileThePotionGlows() {
  const demoserver::WorldData& world = DemoWorldData();
  const demoserver::ActorData* bloblet = world.FindActor("Bloblet");
  const demoserver::ActorData* wanderer = world.FindActor("Wanderer");
  if (!bloblet || !wanderer) return "the world file has no Bloblet or Wanderer";
  const demoserver::ActorStep* effectStep = FirstStepOf(*bloblet, demoserver::ActorStep::Action::kEffect);
  if (!effectStep) return "the world file has Bloblet show no effect";
  const std::string whirlwind =
      "effect: kind " + std::to_string(effectStep->effect) + " for " + std::to_string(bloblet->id);
  // A whirlwind of an earlier round has long ended: the picture waits for the one asked for here,
  // and is taken while its blades are at their brightest (it lasts about 1.6 s).
  // His round holds two effect steps (the whirlwind and Provoke): the whirlwind within two asks.
  constexpr int kWhirlwindAsks = 2, kWhirlwindAskMs = 5000;
  bool started = false;
  for (int ask = 0; ask < kWhirlwindAsks && !started; ++ask) {
    started = AskAndWaitForTrace("step Bloblet effect", whirlwind, kWhirlwindAskMs);
  }
  if (!started) return "the monster's whirlwind did not start" + Context();
  KeepPictureAfter("whirlwind", 600);
  // Back on his cell the second character drinks his potion (SeesPotionGlow asks for it) and
  // shows his emotion; the whirlwind's end is looked for once they have been watched.
  if (std::string wrong = SeesPotionGlow(*wanderer); !wrong.empty()) return wrong;
  if (std::string wrong = SeesBackEmotion(*wanderer); !wrong.empty()) return wrong;
  if (!WaitForWorldTrace(whirlwind + " ends", kStepMs)) return "the monster's whirlwind did not end" + Context();
  return {};
}

std::string LoginWalk::LooksIntoWanderersShop() {
  const demoserver::ActorData* wanderer = DemoWorldData().FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  return LookIntoWanderersShop(*wanderer);
}

namespace {

// Pixels of the sparks' orange (red above 200, blue below 100) on the pond's side of the screen,
// right of the characters and their signs.
size_t PondSparkPixels(const std::vector<uint32_t>& pixels, int width, int height) {
  constexpr uint32_t kRedAbove = 200, kBlueBelow = 100;
  size_t count = 0;
  for (int y = height / 3; y < height * 4 / 5; ++y) {
    for (int x = width * 4 / 5; x < width; ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (((p >> 16) & 0xFFu) > kRedAbove && (p & 0xFFu) < kBlueBelow) ++count;
    }
  }
  return count;
}

}  // namespace

namespace {

// Pixels of the field whose every channel is above 230, below the bars at the top and above the
// chat at the bottom (their white frames would count too): the star burst's glow and ring.
// The near-white pixels within reach of the burst's centre (and of the field's rows): the dome and
// its ring spread about that far, while other white light on the field (an item's pillar, which
// pulses) stays out of the count.
size_t StarBurstWhitePixels(const std::vector<uint32_t>& pixels, int width, int height, int centreX, int centreY) {
  constexpr uint32_t kAbove = 230;
  constexpr int kReach = 170;
  size_t count = 0;
  for (int y = std::max(height / 5, centreY - kReach); y < std::min(height * 7 / 8, centreY + kReach); ++y) {
    for (int x = std::max(0, centreX - kReach); x < std::min(width, centreX + kReach); ++x) {
      const uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      if (((p >> 16) & 0xFFu) > kAbove && ((p >> 8) & 0xFFu) > kAbove && (p & 0xFFu) > kAbove) ++count;
    }
  }
  return count;
}

// The centre of the box the client last traced for the actor ("game: actor ID drawn at L T R B").
bool StarBurstActorCentre(const std::string& log, const std::string& id, int& x, int& y) {
  const std::string key = "kestrune: game: actor " + id + " drawn at ";
  const size_t at = log.rfind(key);
  int left = 0, top = 0, right = 0, bottom = 0;
  if (at == std::string::npos ||
      std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d", &left, &top, &right, &bottom) != 4) {
    return false;
  }
  x = (left + right) / 2;
  y = (top + bottom) / 2;
  return true;
}

}  // namespace

void LoginWalk::KeepShot(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels) {
  if (m_pictures.empty()) return;
  const Bytes png = MakePngRgb(width, height, pixels);
  char file[16];
  std::snprintf(file, sizeof(file), "%02d-", ++m_screenCount);
  plat::WriteFileAtomically(m_pictures + "/" + file + name + ".png", png.data(), png.size());
}

bool LoginWalk::KeepsShotAfter(const std::string& name, int ms, int width, int height, std::vector<uint32_t>& shot) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  int shotWidth = 0, shotHeight = 0;
  if (!m_xvfb.Capture(shot, shotWidth, shotHeight) || shotWidth != width || shotHeight != height) return false;
  KeepShot(name, width, height, shot);
  return true;
}

std::string LoginWalk::SeesStarBurst() {
  const demoserver::ActorData* bloblet = DemoWorldData().FindActor("Bloblet");
  if (!bloblet) return "the world file has no Bloblet";
  const auto step = std::find_if(bloblet->steps.begin(), bloblet->steps.end(), [](const demoserver::ActorStep& s) {
    return s.action == demoserver::ActorStep::Action::kSelfSkill;
  });
  if (step == bloblet->steps.end()) return "the world file has Bloblet use no skill on itself";
  const std::string id = std::to_string(bloblet->id);
  // Bursts of earlier rounds are over: the use is looked for from here on.
  m_traceFrom = std::max(m_traceFrom, m_child.Stderr().size());
  if (std::string wrong = AskTheWorld("step Bloblet selfskill"); !wrong.empty()) return wrong;
  const std::string use = "game: skill " + std::to_string(step->skill) + " of " + id + " on " + id + ", level " +
                          std::to_string(step->level);
  if (!WaitForTrace(use, kStepMs)) return "no trace \"" + use + "\"" + Context();
  const std::string burst = "effect: kind 1203 for " + id;
  if (!WaitForTrace(burst, kStepMs)) return "no trace \"" + burst + "\"" + Context();
  int centreX = 0, centreY = 0;
  if (!StarBurstActorCentre(m_child.Stderr(), id, centreX, centreY)) return "no box of Bloblet" + Context();
  // The burst lasts about a second: the screen is looked at until it ends (a slow build may draw
  // only a few of its frames), and the brightest picture is judged and kept.
  int width = 0, height = 0;
  std::vector<uint32_t> shot, shown, gone;
  size_t bright = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
  do {
    constexpr int kStarLookEveryMs = 40;
    std::this_thread::sleep_for(std::chrono::milliseconds(kStarLookEveryMs));
    if (!m_xvfb.Capture(shot, width, height) || shot.size() < static_cast<size_t>(width) * height) continue;
    if (const size_t count = StarBurstWhitePixels(shot, width, height, centreX, centreY); count >= bright) {
      bright = count;
      shown = shot;
    }
  } while (std::chrono::steady_clock::now() < until &&
           m_child.Stderr().find("kestrune: " + burst + " ends", m_traceFrom) == std::string::npos);
  if (shown.empty()) return "no picture of the star burst";
  KeepShot("star-burst", width, height, shown);
  if (!WaitForTrace(burst + " ends", kStepMs)) return "the star burst did not end" + Context();
  // Kept well after the end, so that no frame of the burst is still on the screen.
  KeepPictureAfter("star-burst-gone", 1500);
  if (!m_xvfb.Capture(gone, width, height) || gone.size() < static_cast<size_t>(width) * height) {
    return "no picture after the star burst";
  }
  const size_t after = StarBurstWhitePixels(gone, width, height, centreX, centreY);
  if (bright <= after) {
    return "the star burst shows no bright glow (" + std::to_string(bright) + " near-white pixels, " +
           std::to_string(after) + " once it ended)" + Context();
  }
  return {};
}

std::string LoginWalk::SeesPondSparks() {
  const std::string tool = "effect tool: demofield version 2, 9 settings, 0 without effect";
  if (!WaitForWorldTrace(tool, kStepMs)) return "no trace \"" + tool + "\"" + Context();
  // Nothing else on that side of the screen is orange: grass, dirt, the pond and the smoke.
  constexpr size_t kLeastSparkPixels = 20;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  KeepPictureAfter("pond-sparks", 0);
  if (!m_xvfb.Capture(pixels, width, height) || pixels.size() < static_cast<size_t>(width) * height) {
    return "no picture of the pond's sparks";
  }
  if (const size_t sparks = PondSparkPixels(pixels, width, height); sparks < kLeastSparkPixels) {
    return "no orange sparks over the pond (" + std::to_string(sparks) + " orange pixels)" + Context();
  }
  return {};
}

std::string LoginWalk::HidesThePondsSparks() {
  const std::string& display = m_xvfb.Name();
  constexpr const char* kEffectSwitch = "/effect";
  constexpr int kSettleMs = 400;
  int width = 0, height = 0;
  std::vector<uint32_t> shown, hidden;
  if (!m_xvfb.Capture(shown, width, height) || shown.size() < static_cast<size_t>(width) * height) {
    return "no picture of the pond before \"/effect\"";
  }
  const size_t before = PondSparkPixels(shown, width, height);
  // The row stays open after the emotion: the switch is typed straight into it.
  if (!plat::TypeTextOnDisplay(display, kEffectSwitch) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "\"/effect\" could not be typed";
  }
  KeepPictureAfter("pond-no-effects", kSettleMs);
  const bool captured = m_xvfb.Capture(hidden, width, height) && hidden.size() >= static_cast<size_t>(width) * height;
  // The effects come back for the steps after this one.
  if (!plat::TypeTextOnDisplay(display, kEffectSwitch) || !plat::PressKeyOnDisplay(display, VK_RETURN)) {
    return "\"/effect\" could not be typed again";
  }
  if (!captured) return "no picture of the pond after \"/effect\"";
  const size_t after = PondSparkPixels(hidden, width, height);
  if (after >= before) {
    return "\"/effect\" hid no sparks (" + std::to_string(before) + " orange pixels before, " + std::to_string(after) +
           " after)" + Context();
  }
  return {};
}

// The wanderer's emotion comes with the potion of the beat after his return and stays over him
// about four seconds: still shown once the glow has been watched.
std::string LoginWalk::SeesBackEmotion(const demoserver::ActorData& wanderer) {
  if (wanderer.backEmotion < 0) return "the world file gives Wanderer no emotion";
  const std::string emotion =
      "game: emotion " + std::to_string(wanderer.backEmotion) + " of " + std::to_string(wanderer.id);
  if (!WaitForWorldTrace(emotion + " shown", kStepMs)) return "no emotion over the second character" + Context();
  KeepPictureAfter("emotion-back", 0);
  if (!WaitForWorldTrace(emotion + " ends", kStepMs)) return "the second character's emotion did not end" + Context();
  return {};
}

std::string LoginWalk::TakeTheDroppedItem() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.drops.empty()) return "the world file drops no item";
  const demoserver::DropData& drop = world.drops.front();
  const std::string key = "kestrune: game: ground item ";
  const std::string what = " (" + std::to_string(drop.item) + "x" + std::to_string(drop.count) + ") at ";
  int left = 0, top = 0, right = 0, bottom = 0;
  const bool drawn = WaitUntil(kStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find(key, m_worldFrom); at != std::string::npos; at = log.find(key, at + 1)) {
      const size_t named = log.find(what, at);
      if (named == std::string::npos || named > log.find('\n', at)) continue;
      int x = 0, y = 0;
      if (std::sscanf(log.c_str() + named + what.size(), "%d %d, drawn at %d %d %d %d", &x, &y, &left, &top, &right,
                      &bottom) == 6) {
        return true;
      }
    }
    return false;
  });
  if (!drawn) return "the dropped item was not drawn" + Context();
  // The picture of the item is also what the level-up's light is told apart from.
  std::vector<uint32_t> itemShot;
  int shotWidth = 0, shotHeight = 0;
  if (!Blind() && m_xvfb.Capture(itemShot, shotWidth, shotHeight)) KeepShot("item", shotWidth, shotHeight, itemShot);
  if (!plat::ClickOnDisplay(m_xvfb.Name(), (left + right) / 2, (top + bottom) / 2))
    return "the item could not be clicked";
  if (!WaitForDemoServer("0x0362")) return "the click on the item sent no pick-up" + Context();
  // It goes to the index after every one the player carried.
  int16_t index = 0;
  for (const serverpackets::ItemEntry& item : world.equipment) index = std::max(index, item.index);
  for (const serverpackets::ItemEntry& item : world.items) index = std::max(index, item.index);
  const std::string carried =
      " " + std::to_string(index + 1) + ":" + std::to_string(drop.item) + "x" + std::to_string(drop.count);
  if (!WaitForCarried({carried}, kStepMs)) return "the player does not carry the item taken" + Context();
  if (drop.level > 0) {
    const std::string level = "game: level " + std::to_string(drop.level) + ", effect ";
    if (!WaitForWorldTrace(level, kStepMs)) return "no trace \"" + level + "\"" + Context();
    if (std::string wrong = SeesTheLevelUpLight(itemShot, shotWidth, shotHeight); !wrong.empty()) return wrong;
  }
  return {};
}

namespace {

// Where the actor's balloon was last traced after the place of the log, among the traces up to the
// time; false when there is none (a walking actor's balloon moves with each step: the place that
// counts for a picture is the one traced before the picture was taken, not one traced since).
bool TracedBalloon(const std::string& log, size_t from, uint32_t id, double untilMs, int& x, int& y, int& w, int& h) {
  const std::string key = "kestrune: game: balloon of " + std::to_string(id) + " at ";
  bool found = false;
  for (size_t at = log.find(key, from); at != std::string::npos; at = log.find(key, at + 1)) {
    int px = 0, py = 0, pw = 0, ph = 0;
    double ms = 0;
    if (std::sscanf(log.c_str() + at + key.size(), "%d %d %d %d (at %lf", &px, &py, &pw, &ph, &ms) != 5) continue;
    if (ms > untilMs) break;
    x = px, y = py, w = pw, h = ph;
    found = true;
  }
  return found && w > 0 && h > 0;
}

// A picture of the screen and the time its taking ended.
struct TimedPicture {
  std::vector<uint32_t> pixels;
  double endMs = 0;
};

// The time of the last trace of the line, on the clock the client and this process share; the end
// of time when there is none, so that every picture counts as taken before it.
double TraceTimeMsAt(const std::string& log, const std::string& line, size_t at);
double TraceTimeMs(const std::string& log, const std::string& line) {
  return TraceTimeMsAt(log, line, log.rfind("kestrune: " + line + " (at "));
}

// The time of the trace of the line that starts at this place of the log (infinite when none does).
double TraceTimeMsAt(const std::string& log, const std::string& line, size_t at) {
  const std::string key = "kestrune: " + line + " (at ";
  double ms = 0;
  if (at != std::string::npos && log.compare(at, key.size(), key) != 0) at = std::string::npos;
  if (at == std::string::npos || std::sscanf(log.c_str() + at + key.size(), "%lf", &ms) != 1) {
    return std::numeric_limits<double>::infinity();
  }
  return ms;
}

// A pixel of the potion's glow: strongly red.
bool IsGlowRed(uint32_t p) {
  const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF), b = static_cast<int>(p & 0xFF);
  return r >= 140 && r > g + 60 && r > b + 60;
}

}  // namespace

std::string LoginWalk::WatchChatAndSkill() {
  const demoserver::WorldData& world = DemoWorldData();
  const demoserver::ActorData* bloblet = world.FindActor("Bloblet");
  const demoserver::ActorData* wanderer = world.FindActor("Wanderer");
  const auto stepOf = [](const demoserver::ActorData& actor, demoserver::ActorStep::Action action) {
    const auto found = std::find_if(actor.steps.begin(), actor.steps.end(),
                                    [action](const demoserver::ActorStep& s) { return s.action == action; });
    return found == actor.steps.end() ? nullptr : &*found;
  };
  const demoserver::ActorStep* say = stepOf(*wanderer, demoserver::ActorStep::Action::kSay);
  const demoserver::ActorStep* skill = stepOf(*bloblet, demoserver::ActorStep::Action::kSkill);
  if (!say || !skill) return "the world file has Wanderer say nothing or Bloblet use no skill";
  int width = 0, height = 0;
  TimedPicture before;
  if (!m_xvfb.Capture(before.pixels, width, height)) return "no picture before the line";
  before.endMs = NowMs();
  // The line and the heal are looked for from here: a late walk would find a line of a beat gone
  // by, whose balloon was traced before.
  const size_t from = m_child.Stderr().size();
  m_traceFrom = std::max(m_traceFrom, from);
  const std::string chat = "game: chat of " + std::to_string(wanderer->id) + ": " + say->text;
  const std::string used = "game: skill " + std::to_string(skill->skill) + " of " + std::to_string(bloblet->id) +
                           " on " + std::to_string(m_playerId) + ", level " + std::to_string(skill->level);
  // The heal comes seconds after the line, or in the line's own beat. Its number is bright green
  // only for its first second (it fades as it rises), which a slow build draws in a few frames:
  // the screen is looked at without a pause from before the line on, and the part above the
  // player's face, where the number rises, kept from every look with the time its taking ended.
  // Nothing slow (a picture's file) is done before the number is judged, and the looks are judged
  // by the heal's own trace time, however late the walk reads the trace.
  const std::optional<TracedPlayer> player = FindTracedPlayer(m_child.Stderr());
  if (!player || !player->placed) return "the player was not drawn";
  constexpr int kRise = 120;
  const MovingBox above{std::max(0, player->left - kRise), std::max(0, player->top - kRise),
                        std::min(kScreenW, player->right + kRise), std::min(kScreenH, player->top)};
  if (above.right <= above.left || above.bottom <= above.top) return "the player was drawn off the screen";
  const auto cropAbove = [&](const std::vector<uint32_t>& screen) {
    std::vector<uint32_t> part;
    if (screen.size() != static_cast<size_t>(kScreenW) * kScreenH) return part;
    for (int row = above.top; row < above.bottom; ++row) {
      const auto first = screen.begin() + static_cast<ptrdiff_t>(row) * kScreenW;
      part.insert(part.end(), first + above.left, first + above.right);
    }
    return part;
  };
  // A pixel of the number: bright pure green (the grass is a darker, duller green) where the look
  // before the heal had none.
  const auto greenAbove = [](const std::vector<uint32_t>& unhealed, const std::vector<uint32_t>& part) {
    if (part.size() != unhealed.size()) return false;
    for (size_t i = 0; i < part.size(); ++i) {
      const uint32_t p = part[i];
      const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                b = static_cast<int>(p & 0xFF);
      if (p != unhealed[i] && g >= 220 && r <= 90 && b <= 90) return true;
    }
    return false;
  };
  // The last few seconds of looks above the player (a part is about a hundred kilobytes).
  constexpr size_t kKeptLooks = 200;
  constexpr int kChatPictureMs = 300;
  std::vector<TimedPicture> looks{TimedPicture{cropAbove(before.pixels), before.endMs}};
  std::optional<TimedPicture> chatPicture;
  double chatMs = std::numeric_limits<double>::infinity();
  TimedPicture latest;
  const auto look = [&] {
    if (!m_xvfb.Capture(latest.pixels, width, height)) return false;
    latest.endMs = NowMs();
    looks.push_back(TimedPicture{cropAbove(latest.pixels), latest.endMs});
    if (looks.size() > kKeptLooks) looks.erase(looks.begin());
    if (!chatPicture && latest.endMs >= chatMs + kChatPictureMs) chatPicture = latest;
    return true;
  };
  const auto traced = [&](const std::string& line) {
    return m_child.Stderr().find("kestrune: " + line + " (at ", from) != std::string::npos;
  };
  if (std::string wrong = AskTheWorld("step Wanderer say"); !wrong.empty()) return wrong;
  const bool talked = WaitUntil(kStepMs, [&] {
    look();
    return traced(chat);
  });
  if (!talked) return "the second character's line did not arrive" + Context();
  chatMs = TraceTimeMs(m_child.Stderr(), chat);
  // A heal older than the looks kept (one before a long wait for the line) is long faded: the
  // next one counts.
  const std::string healKey = "kestrune: " + used + " (at ";
  size_t healFrom = from, healAt = std::string::npos;
  double healMs = 0;
  if (std::string wrong = AskTheWorld("step Bloblet skill"); !wrong.empty()) return wrong;
  if (!WaitUntil(kStepMs, [&] {
        look();
        const std::string log = m_child.Stderr();
        healAt = log.find(healKey, healFrom);
        if (healAt == std::string::npos) return false;
        healMs = TraceTimeMsAt(log, used, healAt);
        if (healMs >= looks.front().endMs) return true;
        healFrom = healAt + healKey.size();
        return false;
      })) {
    return "the monster's skill did not reach the player" + Context();
  }
  const auto healedAt = std::chrono::steady_clock::now();
  // Against the last look whose taking ended before the heal's trace: a look taken while the trace
  // was on its way may show the number already.
  const TimedPicture* beforeHeal = nullptr;
  for (const TimedPicture& picture : looks) {
    if (picture.endMs < healMs) beforeHeal = &picture;
  }
  if (!beforeHeal) return "no look above the player before the heal" + Context();
  const std::vector<uint32_t> unhealed = beforeHeal->pixels;
  const bool greenLooked = std::any_of(looks.begin(), looks.end(), [&](const TimedPicture& picture) {
    return picture.endMs >= healMs && greenAbove(unhealed, picture.pixels);
  });
  constexpr int kGreenLookMs = 4000;
  const bool green =
      greenLooked || WaitUntil(kGreenLookMs, [&] { return look() && greenAbove(unhealed, looks.back().pixels); });
  if (!chatPicture) {
    WaitUntil(kStepMs, [&] {
      look();
      return chatPicture.has_value();
    });
  }
  const std::string log = m_child.Stderr();
  // The steps after look for their lines past the heal's.
  m_traceFrom = std::max(m_traceFrom, healAt + healKey.size());
  // The line's balloon stands where traced on the picture of the line.
  int x = 0, y = 0, w = 0, h = 0;
  const double pictureMs = chatPicture ? chatPicture->endMs : std::numeric_limits<double>::infinity();
  if (!TracedBalloon(log, from, wanderer->id, pictureMs, x, y, w, h)) return "no balloon over the second character";
  if (!chatPicture || !RegionDiffers(before.pixels, chatPicture->pixels, kScreenW, kScreenH, x, y, w, h)) {
    return "the second character's balloon is not on the picture where traced";
  }
  KeepShot("chat", width, height, chatPicture->pixels);
  if (greenLooked || !green) KeepPictureAfter("skill", 0);
  else KeepShot("skill", width, height, latest.pixels);
  if (!green) return "no green number above the player after the heal" + Context();
  return SeesHealRing(healedAt);
}

// The heal raises its ring of green walls and sparks round the player (class effect 312), kept on a
// picture 700 ms after the heal arrived, and takes it down about 100 ticks later.
std::string LoginWalk::SeesHealRing(std::chrono::steady_clock::time_point healedAt) {
  constexpr int kRingPictureMs = 700;
  const std::string ring = "effect: kind 312 for " + std::to_string(m_playerId);
  if (!WaitForWorldTrace(ring + " (", kStepMs)) return "the heal raised no ring round the player" + Context();
  const auto due = healedAt + std::chrono::milliseconds(kRingPictureMs);
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  KeepPictureAfter("heal-ring", static_cast<int>(std::max<int64_t>(0, wait.count())));
  if (!WaitForWorldTrace(ring + " ends", kStepMs)) return "the heal's ring round the player did not end" + Context();
  return {};
}

namespace {

// Whether a class serves the effect kind (its row in the class kinds' table).
bool HasEffectClassRow(int32_t kind) {
  return std::any_of(kEffectKindRows.begin(), kEffectKindRows.end(),
                     [kind](const EffectKindRow& row) { return kind >= row.first && kind <= row.last; });
}

}  // namespace

std::string LoginWalk::WatchStatusAndCooldown() {
  const demoserver::ActorData* guide = DemoWorldData().FindActor("Guide Maren");
  if (!guide) return "the world file has no Guide Maren";
  // The steps of her round, each asked for in turn.
  for (const demoserver::ActorStep& s : guide->steps) {
    std::string line;
    const std::string ask = "step " + guide->name + " " + demoserver::ActorStepActionName(s.action);
    if (s.action == demoserver::ActorStep::Action::kStatus) {
      line = "game: status " + std::to_string(s.status) + " on " + std::to_string(m_playerId) + ", " +
             std::to_string(s.castMs) + " ms, timer";
    } else if (s.action == demoserver::ActorStep::Action::kCooldown) {
      line = "game: cooldown of skill " + std::to_string(s.skill) + ", " + std::to_string(s.castMs) + " ms, 1 bar slot";
    } else if (s.action == demoserver::ActorStep::Action::kSpheres) {
      line = "game: spheres of " + std::to_string(guide->id) + ", " + std::to_string(s.value);
    } else if (s.action == demoserver::ActorStep::Action::kEffect) {
      // A scripted effect (a kind without a class) is watched by a step of its own.
      if (!HasEffectClassRow(s.effect)) continue;
      // The guide's cloud bands: white arcs turning around her.
      line = "effect: kind " + std::to_string(s.effect) + " for " + std::to_string(guide->id);
      // The bands of an earlier round are gone: they are looked for from the ask, and kept near
      // their brightest, half a second into their second.
      if (!AskAndWaitForTrace(ask, line, kStepMs)) return "no trace \"" + line + "\"" + Context();
      KeepPictureAfter("cloud-bands", 350);
      continue;
    } else {
      continue;
    }
    if (std::string wrong = AskTheWorld(ask); !wrong.empty()) return wrong;
    if (!WaitForTrace(line, kStepMs)) return "no trace \"" + line + "\"" + Context();
  }
  return {};
}

std::string LoginWalk::UseThePotionByKey() {
  const demoserver::WorldData& world = DemoWorldData();
  if (world.barItems.empty()) return "the world file puts no item on the bar";
  const int32_t potion = world.barItems.front();
  const auto held = std::find_if(world.items.begin(), world.items.end(),
                                 [potion](const serverpackets::ItemEntry& e) { return e.itemNumber == potion; });
  if (held == world.items.end()) return "the player carries no item of the bar's first slot";
  // The steps before may have bought or stored potions: the count is the last one the client traced.
  int carriedBefore = held->count;
  {
    const std::string log = m_child.Stderr();
    const std::string stack = " " + std::to_string(held->index) + ":" + std::to_string(potion) + "x";
    const size_t line = log.rfind("kestrune: game: carried, ");
    const size_t at = line == std::string::npos ? line : log.find(stack, line);
    if (at != std::string::npos && at < log.find('\n', line))
      carriedBefore = std::atoi(log.c_str() + at + stack.size());
  }
  // The answers are looked for from the press on: the monster's heal of each round rings the
  // player too.
  m_traceFrom = std::max(m_traceFrom, m_child.Stderr().size());
  m_demoFrom = m_demoServer ? m_demoServer->Output().size() : m_demoFrom;
  plat::PressKeyOnDisplay(m_xvfb.Name(), VK_F1);
  const auto pressedAt = std::chrono::steady_clock::now();
  const std::string asked =
      "uses inventory index " + std::to_string(held->index) + " as account " + std::to_string(m_playerId);
  if (!WaitForDemoServer(asked)) return "F1 sent the server no use of the potion (" + asked + ")" + Context();
  const std::string left =
      " " + std::to_string(held->index) + ":" + std::to_string(potion) + "x" + std::to_string(carriedBefore - 1);
  if (!WaitForCarried({left}, kStepMs)) return "the player does not carry" + left + " after F1" + Context();
  const std::string ring = "effect: kind 312 for " + std::to_string(m_playerId);
  if (!WaitForTrace(ring, kStepMs)) return "the potion's heal raised no ring round the player" + Context();
  const auto due = pressedAt + std::chrono::milliseconds(700);
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
  KeepPictureAfter("f1-heal", static_cast<int>(std::max<int64_t>(0, wait.count())));
  if (std::string wrong = KeepScreen("shortcut-bar", kWindowIdShortCut); !wrong.empty()) return wrong + Context();
  // The quick slots beside the bar hold the same potion: its count follows the use too.
  if (std::string wrong = KeepScreen("quick-slots", kWindowIdQuikSlot); !wrong.empty()) return wrong + Context();
  // The ring ends with its animation.
  if (!WaitForTrace(ring + " ends", kStepMs)) return "the potion's heal ring did not end" + Context();
  return {};
}

// Back on his cell the second character drinks a red potion: its class effect starts on him (the
// trace), a red glow shows over the characters' heads a quarter of a second on that the picture
// before had not, and the effect ends with its animation.
std::string LoginWalk::SeesPotionGlow(const demoserver::ActorData& drinker) {
  constexpr int kGlowLookMs = 3000;
  constexpr int kLookEveryMs = 40;
  constexpr size_t kLeastGlowPixels = 20;
  std::vector<uint32_t> calm, glowing, best;
  int width = 0, height = 0;
  const bool looked = !Blind() && m_xvfb.Capture(calm, width, height);
  const std::string glow = "effect: kind 204 for " + std::to_string(drinker.id);
  // A walk that comes late finds the potion of a beat gone by in the log: the glow looked for is
  // one that starts after the calm picture.
  const size_t from = m_child.Stderr().size();
  if (std::string wrong = AskTheWorld("step " + drinker.name + " use"); !wrong.empty()) return wrong;
  if (!WaitUntil(kStepMs,
                 [&] { return m_child.Stderr().find("kestrune: " + glow + " (at ", from) != std::string::npos; })) {
    return "the second character's potion made no glow" + Context();
  }
  if (looked) {
    // The glow lasts about half a second: the screen is looked at until it ends (a slow build may
    // draw only a few of its frames), and the picture with the most glow is judged.
    // The column of windows at the left edge (the basic window, its button bar and the launcher,
    // 220 wide) is left out: the bar's translucent buttons change with the light of the field
    // behind them.
    constexpr size_t kLeftWindowsWidth = 220;
    const auto redOf = [&calm](const std::vector<uint32_t>& shot, int64_t* sumX, int64_t* sumY, int w) {
      size_t count = 0;
      for (size_t i = 0; i < shot.size(); ++i) {
        if (i % static_cast<size_t>(w) < kLeftWindowsWidth) continue;
        if (!IsGlowRed(shot[i]) || IsGlowRed(calm[i])) continue;
        ++count;
        if (sumX) *sumX += static_cast<int64_t>(i % static_cast<size_t>(w));
        if (sumY) *sumY += static_cast<int64_t>(i / static_cast<size_t>(w));
      }
      return count;
    };
    size_t bestCount = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGlowLookMs);
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(kLookEveryMs));
      if (!m_xvfb.Capture(glowing, width, height) || glowing.size() != calm.size()) continue;
      if (const size_t count = redOf(glowing, nullptr, nullptr, width); count >= bestCount) {
        bestCount = count;
        best = glowing;
      }
    } while (std::chrono::steady_clock::now() < until &&
             m_child.Stderr().find("kestrune: " + glow + " ends", from) == std::string::npos);
    if (!best.empty()) {
      const std::optional<TracedPlayer> player = FindTracedPlayer(m_child.Stderr());
      int64_t sumX = 0, sumY = 0;
      const size_t count = redOf(best, &sumX, &sumY, width);
      KeepShot("potion-glow", width, height, best);
      if (count < kLeastGlowPixels) return "no red glow on the screen after the potion" + Context();
      // Over the second character, who stands to the player's right, at the height of the heads.
      if (player && player->placed) {
        const int64_t x = sumX / static_cast<int64_t>(count), y = sumY / static_cast<int64_t>(count);
        if (x <= (player->left + player->right) / 2 || y >= player->bottom) {
          return "the potion's glow is not over the second character (at " + std::to_string(x) + " " +
                 std::to_string(y) + ")" + Context();
        }
      }
    }
  }
  if (!WaitForWorldTrace(glow + " ends", kStepMs)) return "the potion's glow did not end" + Context();
  return {};
}

bool LoginWalk::WaitForDemoServer(const std::string& text) {
  const double began = NowMs();
  return NoteLongWait("server: " + text, began, m_demoServer && m_demoServer->WaitForOutput(text, kStepMs, m_demoFrom));
}

bool LoginWalk::WaitForWorldTrace(const std::string& text, int timeoutMs) {
  const double began = NowMs();
  return NoteLongWait(text, began, WaitUntil(timeoutMs, [&] {
                        return m_child.Stderr().find("kestrune: " + text, m_worldFrom) != std::string::npos;
                      }));
}

bool LoginWalk::WaitForTraceAfter(const std::string& text, size_t from, int timeoutMs) {
  const double began = NowMs();
  return NoteLongWait(text, began, WaitUntil(timeoutMs, [&] {
                        return m_child.Stderr().find("kestrune: " + text, from) != std::string::npos;
                      }));
}

bool LoginWalk::TypeLineUntilTrace(const std::string& line, const std::string& text, size_t from, int timeoutMs) {
  return TypeLineUntil(line, text, timeoutMs,
                       [&] { return m_child.Stderr().find("kestrune: " + text, from) != std::string::npos; });
}

bool LoginWalk::TypeLineUntilServer(const std::string& line, const std::string& text, int timeoutMs) {
  return TypeLineUntil(line, "server: " + text, timeoutMs, [&] {
    return m_demoServer && m_demoServer->Output().find(text, m_demoFrom) != std::string::npos;
  });
}

bool LoginWalk::TypeLineUntil(const std::string& line, const std::string& what, int timeoutMs,
                              const std::function<bool()>& came) {
  constexpr int kTypedLineTries = 3;
  // An Enter that finds no focus opens the chat row instead of sending a line: the letters before
  // it went nowhere, and the next try types into the row at once rather than after the whole wait.
  const std::string opened = "kestrune: game: chat input key, focus -1 (at ";
  for (int attempt = 0; attempt < kTypedLineTries; ++attempt) {
    const size_t tried = m_child.Stderr().size();
    if (!plat::TypeTextOnDisplay(m_xvfb.Name(), line) || !plat::PressKeyOnDisplay(m_xvfb.Name(), VK_RETURN))
      return false;
    bool found = false;
    const double began = NowMs();
    WaitUntil(timeoutMs, [&] {
      found = came();
      return found || m_child.Stderr().find(opened, tried) != std::string::npos;
    });
    if (NoteLongWait("\"" + line + "\" typed for " + what, began, found)) return true;
  }
  return false;
}

bool LoginWalk::ClickUntilTrace(int x, int y, const std::string& text, size_t from, int timeoutMs) {
  constexpr int kClickTries = 3;
  for (int attempt = 0; attempt < kClickTries; ++attempt) {
    if (!plat::ClickOnDisplay(m_xvfb.Name(), x, y)) return false;
    if (WaitForTraceAfter(text, from, timeoutMs)) return true;
  }
  return false;
}

std::string LoginWalk::SeesActor(uint32_t id, int x, int y) {
  std::string line = "game: actor " + std::to_string(id) + " comes into view";
  if (x >= 0) line += " on " + std::to_string(x) + " " + std::to_string(y);
  return WaitForWorldTrace(line, kStepMs) ? std::string() : "no trace \"" + line + "\"" + Context();
}

std::string LoginWalk::SeesActorWalk(uint32_t id, int x, int y) {
  const std::string line = "game: actor " + std::to_string(id) + " walks from ";
  const std::string goal = " to " + std::to_string(x) + " " + std::to_string(y) + " (at ";
  const bool walked = WaitUntil(kStepMs, [&] {
    const std::string log = m_child.Stderr();
    for (size_t at = log.find("kestrune: " + line, m_worldFrom); at != std::string::npos;
         at = log.find("kestrune: " + line, at + 1)) {
      const size_t to = log.find(" to ", at + line.size());
      if (to != std::string::npos && log.compare(to, goal.size(), goal) == 0) return true;
    }
    return false;
  });
  return walked ? std::string()
                : "no trace \"" + line + "... to " + std::to_string(x) + " " + std::to_string(y) + "\"" + Context();
}

std::string LoginWalk::SeesActorLeave(uint32_t id, int kind) {
  const std::string line = "game: actor " + std::to_string(id) + " leaves the view, kind " + std::to_string(kind);
  return WaitForWorldTrace(line, kStepMs) ? std::string() : "no trace \"" + line + "\"" + Context();
}

namespace {

// Where a picture of the game screen differs from another (the cursor's corner left out): the
// share of its pixels, in thousandths.
size_t ThousandthsDiffering(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size() || a.empty()) return 0;
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += PixelsLookDifferent(a[i], b[i]) ? 1 : 0;
  return differing * 1000 / a.size();
}

}  // namespace

std::string LoginWalk::WalkOnTheMap() {
  const std::optional<TracedPlayer> player = FindTracedPlayer(m_child.Stderr());
  if (!player || !player->placed) return "no place of the player in the trace" + Context();
  std::vector<uint32_t> before, after;
  int width = 0, height = 0;
  if (!m_xvfb.Capture(before, width, height)) return "no picture before the walk";
  KeepPictureAfter("walk-before", 0);
  // A blow stops a player who walks, and the demo's monster strikes every player once a round: the
  // walk starts after a blow asked for here has landed, the longest way from the round's next one.
  if (const demoserver::ActorData* monster = DemoWorldData().FindActor("Bloblet")) {
    const std::string blow =
        "game: action of " + std::to_string(monster->id) + " on " + std::to_string(m_playerId) + ", damage ";
    if (m_demoServer && m_demoServer->ControlPort() != 0 && AskAndWaitForTrace("step Bloblet attack", blow, kStepMs))
      std::this_thread::sleep_for(std::chrono::milliseconds(kAfterBlowMs));
  }
  // The player's feet, the middle of its cell, are the bottom middle of its traced place.
  const int feetX = (player->left + player->right) / 2, feetY = player->bottom;
  const size_t traced = m_child.Stderr().size();
  // The server's answer starts the walk: from the start cell to one three cells away. A player who
  // still flinches from the blow asks for no walk: the click is given again while none comes.
  const std::string key = "kestrune: game: player walks from ";
  int fromX = 0, fromY = 0, toX = 0, toY = 0;
  bool walked = false;
  for (int attempt = 0; attempt < kWalkClickTries && !walked; ++attempt) {
    // A party invitation stands over the middle of the screen, and it may come while the walk
    // waits for the blow: one left open is refused before each click.
    if (std::string wrong = RefuseOpenPartyInvitation(); !wrong.empty()) return wrong;
    if (!plat::ClickOnDisplay(m_xvfb.Name(), feetX + kCellsToWalk * kCellWidthPx, feetY - kCellsToWalk * kCellRisePx)) {
      return "the ground could not be clicked";
    }
    walked = WaitUntil(attempt + 1 < kWalkClickTries ? kWalkAnswerMs : kStepMs, [&] {
      const std::string log = m_child.Stderr();
      const size_t at = log.find(key, traced);
      return at != std::string::npos &&
             std::sscanf(log.c_str() + at + key.size(), "%d %d to %d %d", &fromX, &fromY, &toX, &toY) == 4;
    });
  }
  if (!walked) {
    KeepPictureAfter("walk-missed", 0);
    return "the click on the ground did not walk the player" + Context();
  }
  if (std::max(std::abs(toX - fromX), std::abs(toY - fromY)) != kCellsToWalk) {
    return "the player walked from " + std::to_string(fromX) + " " + std::to_string(fromY) + " to " +
           std::to_string(toX) + " " + std::to_string(toY) + ", not three cells" + Context();
  }
  m_walkedTo = {toX, toY};
  // The walk takes under a second; the camera follows the player, and the map moves under it.
  std::this_thread::sleep_for(std::chrono::milliseconds(kWalkSettleMs));
  if (!m_xvfb.Capture(after, width, height)) return "no picture after the walk";
  KeepPictureAfter("walk-after", 0);
  const size_t moved = ThousandthsDiffering(before, after);
  if (moved < kMapMovedThousandths) {
    return "the map did not move under the camera: " + std::to_string(moved) + "/1000 of the screen changed" +
           Context();
  }
  return {};
}

std::string LoginWalk::LoadFailures() const {
  const std::string log = m_child.Stderr();
  const std::string key = "kestrune: resources: loading fail ";
  std::string login, world;
  for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) {
    const size_t from = at + key.size();
    const size_t end = std::min(log.find(" (at ", from), log.find('\n', from));
    const std::string path = log.substr(from, end == std::string::npos ? std::string::npos : end - from);
    (at < m_worldFrom || m_worldFrom == 0 ? login : world) += " " + path;
  }
  std::string failed;
  if (!login.empty()) failed = "on the login screens:" + login;
  if (!world.empty()) failed += (failed.empty() ? "" : "; ") + std::string("in the world:") + world;
  return failed;
}

std::string LoginWalk::StayOnTheMap(int stayMs) {
  const size_t inGame = m_traceFrom;
  const bool left = WaitUntil(stayMs, [&] {
    int code = 0;
    return m_server.Finished() || m_child.Wait(0, code) ||
           m_child.Stderr().find("login: state", inGame) != std::string::npos;
  });
  if (left) return "the client left the map" + Context();
  if (m_server.Finished()) return "the server ended" + Context();
  return {};
}

void LoginWalk::Stop() {
  if (m_child.Pid() < 0) return;
  m_child.Signal(SIGTERM);
  int code = 0;
  m_child.Wait(20000, code);
}

std::string LoginWalk::Close() {
  m_child.Signal(SIGTERM);
  int exitCode = -2;
  if (!m_child.Wait(30000, exitCode)) return "still running after SIGTERM" + Context();
  if (exitCode != 0) return "the client ended with " + std::to_string(exitCode) + Context();
  if (!m_demoServer && !m_server.Wait(10000)) return "the server's script did not end" + Context();
  return {};
}

namespace {

// The recording bar (window 198) at the place it takes without a saved one (259, 230), and the
// middles of its buttons (24 pixels square, 5 from its top): start at 110, which the stop button
// takes the place of while it records, and the start after a typed name at 162.
constexpr int kRecordBarX = 259, kRecordBarY = 230;
constexpr int kStartButtonX = kRecordBarX + 110 + 12, kNamedStartButtonX = kRecordBarX + 162 + 12;
constexpr int kRecordButtonY = kRecordBarY + 5 + 12;

}  // namespace

// The bar asks for a file name first (the user-defined name is on by default): the walk types one.
std::string LoginWalk::RecordOnTheMap(int recordMs) {
  const std::string& display = m_xvfb.Name();
  // The whisper window of the first round would take the typed name: the walk closed it before
  // (ClearsTheFirstBoxes).
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'R')) return "Alt+R could not be pressed";
  if (!WaitForTrace("replay: recording bar opened", kStepMs)) return "Alt+R opened no recording bar" + Context();
  KeepPictureAfter("recording-bar", 300);
  if (!plat::ClickOnDisplay(display, kStartButtonX, kRecordButtonY)) return "the record button could not be clicked";
  std::this_thread::sleep_for(std::chrono::milliseconds(kFirstLookMs));
  if (!plat::TypeTextOnDisplay(display, "walk")) return "the file name could not be typed";
  KeepPictureAfter("recording-name", 300);
  if (!plat::ClickOnDisplay(display, kNamedStartButtonX, kRecordButtonY)) return "the start could not be clicked";
  if (!WaitForTrace("replay: recording into Replay\\walk.rrf", kStepMs))
    return "the recording did not start" + Context();
  // The second character leaves and comes back while it records, asked for at once: the playback
  // shows him come back.
  const demoserver::ActorData* wanderer = DemoWorldData().FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  const std::string id = std::to_string(wanderer->id);
  if (!AskAndWaitForTrace("step Wanderer leave", "game: actor " + id + " leaves the view", kStepMs))
    return "the second character did not leave while it recorded" + Context();
  if (!AskAndWaitForTrace("step Wanderer return", "game: actor " + id + " comes into view", kStepMs))
    return "the second character did not come back while it recorded" + Context();
  std::this_thread::sleep_for(std::chrono::milliseconds(recordMs));
  if (!plat::ClickOnDisplay(display, kStartButtonX, kRecordButtonY)) return "the stop button could not be clicked";
  if (!WaitForTrace("replay: recording saved", kStepMs)) return "the recording was not saved" + Context();
  plat::WarpPointerOnDisplay(display, kScreenW - 8, 8);
  return {};
}

std::string LoginWalk::PlayTheRecording() {
  m_traceFrom = 0;
  m_worldFrom = 0;
  if (!StartClient("demo.xml", true)) return "the client did not start in replay mode";
  const std::string& display = m_xvfb.Name();
  // The warning first, as on every start of the Korean service: Enter is its OK.
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdNoticeConfirm) + " opened", kLoginWalkStartMs)) {
    return "no warning before the replays" + Context();
  }
  if (!plat::WarpPointerOnDisplay(display, kScreenW - 8, 8)) return "the pointer could not be moved";
  // Over the login background here, not the warning's own picture.
  if (std::string wrong = KeepScreen("replay-warning"); !wrong.empty()) return wrong + Context();
  plat::PressKeyOnDisplay(display, VK_RETURN);
  // The replay chooser lists the recording: Enter plays the selected file.
  if (!WaitForTrace("login: window " + std::to_string(kWindowIdSelectReplayData) + " opened", kStepMs)) {
    return "no replay chooser" + Context();
  }
  if (std::string wrong = KeepScreen("replay-chooser", kWindowIdSelectReplayData); !wrong.empty()) {
    return wrong + Context();
  }
  plat::PressKeyOnDisplay(display, VK_RETURN);
  // The game mode makes its playback bar as it enters the recorded map.
  if (!WaitForTrace("replay: playback bar opened", kStepMs)) return "no playback bar" + Context();
  const demoserver::WorldData& world = DemoWorldData();
  const demoserver::ActorData* wanderer = world.FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  const std::string mode = "mode: " + std::to_string(kModeGame) + " on " + world.mapName + ".rsw";
  if (!WaitForTrace(mode, kStepMs)) return "the replay did not open the map" + Context();
  m_worldFrom = m_child.Stderr().size();
  if (!WaitUntil(kStepMs, [&] { return MapFillsTheScreen(); })) return "the replay's map is not drawn" + Context();
  KeepPictureAfter("replay-paused", 300);
  // The replay opens paused: the play toggle's key plays it.
  if (!plat::PressKeyWithModifierOnDisplay(display, VK_MENU, 'P')) return "Alt+P could not be pressed";
  if (!WaitForTrace("replay: playing", kStepMs)) return "Alt+P did not play the replay" + Context();
  const std::string walker = "game: actor " + std::to_string(wanderer->id) + " comes into view on " +
                             std::to_string(wanderer->x) + " " + std::to_string(wanderer->y);
  if (!WaitForTrace(walker, kStepMs)) return "the recorded world did not come back" + Context();
  // The monster in view when the recording started comes back with its gauge.
  const demoserver::ActorData* bloblet = world.FindActor("Bloblet");
  if (!bloblet) return "the world file has no Bloblet";
  const std::string gauge = "kestrune: " + GaugeTrace(*bloblet);
  if (!WaitUntil(kStepMs, [&] { return m_child.Stderr().find(gauge) != std::string::npos; })) {
    return "the recorded monster came back without its gauge" + Context();
  }
  KeepPictureAfter("replay-playing", 300);
  return {};
}

}  // namespace kestest
