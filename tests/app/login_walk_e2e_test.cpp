// The real executable walked through the login screens as a user would: on a virtual display of the
// test's own, against the scripted server of the login road (the same script and byte checks as
// the road test in the test process), with a client-information file of the walk's own whose first
// screen is the login window and a settings store that remembers the account. Keys typed through
// the display enter the password, pass the server list, open the creation on the selected empty
// slot, name the new character and start it; the walk ends in the game mode on the map server,
// which the client keeps. A picture of every screen is kept under the build folder for review.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/config/clientinfodefaults.h"
#include "core/config/servicetypes.h"
#include "core/shell/modetypes.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "support/child_process.h"
#include "support/image_writers.h"
#include "support/login_road.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"
#include "ui/windowids.h"

namespace {

using kestest::road::Login;
using kestest::road::RoadCase;

// The client's window fills the screen: the default client size, centred on a screen of that size.
constexpr int kScreenW = 1024, kScreenH = 768;
// Generous bounds for a slow machine that runs other tests beside this one.
constexpr int kStartMs = 90000;
constexpr int kStepMs = 60000;
constexpr int kScriptMs = 240000;
// The corner where the pointer rests, with the cursor drawn at it.
constexpr int kCursorBox = 48;
// A screen has settled when less than this share (1/N) of its pixels changed between two looks.
constexpr size_t kSettledShare = 200;
// How long a screen takes at most to show the window just opened.
constexpr int kFirstLookMs = 600;
// How long a screen must hold still to be kept.
constexpr int kStillMs = 1200;
// How long the client must stay on the map with the connection open.
constexpr int kStayMs = 3000;
// The slot the walk makes its character in, remembered as the selected one.
constexpr uint8_t kEmptySlot = kestest::road::kNewSlot;

// The remembered account: "ID" is always 51 bytes.
constexpr size_t kRememberedNameBytes = 51;

class LoginWalk : public ::testing::TestWithParam<RoadCase> {
 protected:
  void SetUp() override {
    std::string why;
    if (!xvfb.Start(kScreenW, kScreenH, why)) GTEST_SKIP() << "no display for the end-to-end run: " << why;
    ASSERT_TRUE(std::filesystem::exists(KES_DEMO_DIR "/data.hvf")) << "the demo data is built with the client";
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(), std::filesystem::copy_options::recursive);
    screens = std::string(KES_TEST_OUTPUT_DIR) + "/login_walk/" + GetParam().name;
    std::filesystem::remove_all(screens);
    std::filesystem::create_directories(screens);
  }
  void TearDown() override {
    // Whatever failed, the client ends here: politely first, then the child's own clean-up kills it.
    child.Signal(SIGTERM);
    int code = 0;
    child.Wait(20000, code);
  }

  // The walk's own client information: the server type "primary" and "hideaccountlist" open the
  // login window first, and every connection reaches the scripted server (without a login server
  // of its own, the first-stage login goes to the connection entry's).
  void WriteClientInfo(const RoadCase& c, uint16_t port) {
    std::filesystem::create_directories(dir.File("data"));
    std::ofstream xml(dir.File("data/walk.xml"));
    xml << "<?xml version=\"1.0\" encoding=\"euc-kr\"?>\n<clientinfo>\n"
        << "\t<servicetype>" << ServiceWord(c.serviceType) << "</servicetype>\n"
        << "\t<servertype>primary</servertype>\n\t<hideaccountlist/>\n"
        << "\t<connection>\n\t\t<display>Kestrune Walk</display>\n\t\t<address>127.0.0.1</address>\n"
        << "\t\t<port>" << port << "</port>\n\t\t<version>" << kestest::road::kVersion << "</version>\n"
        << "\t\t<langtype>" << c.serviceType << "</langtype>\n\t</connection>\n</clientinfo>\n";
  }
  static const char* ServiceWord(int serviceType) {
    switch (serviceType) {
      case kServicePhilippine: return "philippine";
      case kServiceFrance: return "france";
      default: return "korea";
    }
  }
  // The settings store remembers the account (never a password) and the empty slot as the selected one.
  void WriteSettings() {
    plat::CRegistryStore store(dir.File("config"));
    char name[kRememberedNameBytes] = {};
    std::snprintf(name, sizeof(name), "%s", kestest::road::kAccount);
    const std::string key = clientdefaults::kClientRegistryKey;
    ASSERT_EQ(store.SetValue(HKEY_LOCAL_MACHINE, key, "ID", REG_SZ, name, sizeof(name)), ERROR_SUCCESS);
    ASSERT_TRUE(store.SetDword(HKEY_LOCAL_MACHINE, key, "CHECKSAVE", 1));
    ASSERT_TRUE(store.SetDword(HKEY_LOCAL_MACHINE, key, "BITWISE", 1));
    ASSERT_TRUE(store.SetDword(HKEY_LOCAL_MACHINE, key, "CURSLOT", kEmptySlot));
  }

  // The script ended early: a request failed its check or the client went away. No wait goes on
  // after that.
  bool RoadBroken() const { return server.Finished() && !server.Succeeded(); }
  // Waits for a trace line after the last one waited for; the search goes on from there.
  bool WaitForTrace(const std::string& line, int timeoutMs = kStepMs) {
    bool found = false;
    kestest::WaitUntil(timeoutMs, [&] {
      const std::string log = child.Stderr();
      const size_t at = log.find("kestrune: " + line + " (at ", traceFrom);
      if (at != std::string::npos) {
        traceFrom = at + line.size();
        found = true;
      }
      return found || RoadBroken();
    });
    return found;
  }
  bool WaitForWindow(int id) { return WaitForTrace("login: window " + std::to_string(id) + " opened"); }
  // Waits until the server has taken this many whole packets, each passing its check.
  bool WaitForRequests(size_t count) {
    kestest::WaitUntil(kStepMs, [&] { return server.ReceivedCount() >= count || server.Finished(); });
    return server.ReceivedCount() >= count && !RoadBroken();
  }
  // The pixels in which two screens differ (all of them when their sizes differ).
  static size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  }
  // Keeps a picture of the screen once it has settled on something new: the screen changes a few
  // frames after the window opens and may fade in. The animated cursor in its corner is left out
  // of the comparisons, and small animations (the selected slot's loop) count as settled.
  // A screen that may be black (the game mode's, until it draws its map) is kept as soon as it
  // has settled.
  void KeepScreen(const std::string& name, bool mayBeBlack = false) {
    std::vector<uint32_t> pixels, previous;
    int width = 0, height = 0;
    auto withoutCursor = [&](std::vector<uint32_t> p) {
      for (int y = 0; y < kCursorBox && y < height; ++y) {
        for (int x = std::max(0, width - kCursorBox); x < width; ++x) p[static_cast<size_t>(y) * width + x] = 0;
      }
      return p;
    };
    // The trace line comes before the frame that draws the new window, and the window's first
    // frames may load what it shows: a screen counts once it has held still for a while.
    std::this_thread::sleep_for(std::chrono::milliseconds(kFirstLookMs));
    auto stillSince = std::chrono::steady_clock::now();
    kestest::WaitUntil(15000, [&] {
      if (!xvfb.Capture(pixels, width, height)) return false;
      std::vector<uint32_t> now = withoutCursor(pixels);
      const auto at = std::chrono::steady_clock::now();
      if (Differing(now, previous) >= now.size() / kSettledShare) stillSince = at;
      const bool settled =
          at - stillSince >= std::chrono::milliseconds(kStillMs) &&
          Differing(now, lastScreen) >= now.size() / kSettledShare &&
          (mayBeBlack || std::any_of(now.begin(), now.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }));
      previous = std::move(now);
      if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(150));
      return settled;
    });
    if (pixels.empty()) return;
    lastScreen = withoutCursor(pixels);
    const kestest::Bytes png = kestest::MakePngRgb(width, height, pixels);
    char file[16];
    std::snprintf(file, sizeof(file), "%02d-", ++screenCount);
    plat::WriteFileAtomically(screens + "/" + file + name + ".png", png.data(), png.size());
  }
  std::string Context() const {
    return "\nserver: " + server.Report() + "\nclient:\n" + child.Stderr() + "\npictures in " + screens;
  }

  kestest::XvfbDisplay xvfb;
  kestest::TempDir dir;
  kestest::ChildProcess child;
  kestest::ScriptedServer server;
  std::string screens;
  std::vector<uint32_t> lastScreen;
  int screenCount = 0;
  size_t traceFrom = 0;
};

TEST_P(LoginWalk, TypesItsWayFromTheLoginWindowIntoTheGame) {
  const RoadCase& c = GetParam();
  // What the creation window sends for a name typed over its defaults: hair style 1, colour 0,
  // the novice job and the account's sex.
  kestest::road::RoadOptions options;
  options.create.hairStyle = 1;
  options.create.hairColour = 0;
  options.create.job = 0;
  options.create.sex = 1;
  options.accountSex = 1;
  options.mapEnd = kestest::road::MapEnd::kStayUntilClientLeaves;
  // Keep-alives come whenever the walk takes its time; no step sees them.
  server.Ignore(0x187);
  ASSERT_TRUE(server.Start(kScriptMs));
  kestest::road::AddLoginRoadScript(server, c, options);
  WriteClientInfo(c, server.Port());
  WriteSettings();
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume", "/account:walk.xml"}, dir.Path(),
                          {{"DISPLAY", xvfb.Name()},
                           {"SDL_AUDIODRIVER", "dummy"},
                           {"KESTRUNE_MSGBOX", "stderr"},
                           {"KESTRUNE_TRACE", "1"},
                           {"KESTRUNE_GFX", "gl"},
                           {"KESTRUNE_CONFIG_DIR", dir.File("config")}}));
  const std::string& display = xvfb.Name();

  // The login window, with the remembered account and the focus on the password field. Without a
  // window manager the keyboard follows the pointer: it rests in a corner of the client's window.
  ASSERT_TRUE(WaitForTrace("login: window " + std::to_string(kWindowIdLogin) + " opened", kStartMs))
      << "no login window" << Context();
  ASSERT_TRUE(plat::WarpPointerOnDisplay(display, kScreenW - 8, 8));
  KeepScreen("login");
  ASSERT_TRUE(plat::TypeTextOnDisplay(display, kestest::road::kPassword));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  // The first-stage login, then the account login on its own.
  ASSERT_TRUE(WaitForRequests(2)) << "no account login" << Context();

  // The server list: Enter takes the one server.
  ASSERT_TRUE(WaitForWindow(kWindowIdSelectServer)) << "no server list" << Context();
  KeepScreen("servers");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(3)) << "no character server login" << Context();

  // The character selection on the remembered empty slot: Enter opens the creation.
  ASSERT_TRUE(WaitForWindow(kWindowIdNewSelectChar)) << "no character selection" << Context();
  KeepScreen("characters");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForWindow(kWindowIdNewMakeChar)) << "no character creation" << Context();
  KeepScreen("creation");
  ASSERT_TRUE(plat::TypeTextOnDisplay(display, options.create.name));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(4)) << "no creation request" << Context();

  // Back on the selection with the new character chosen: Enter starts it.
  ASSERT_TRUE(WaitForWindow(kWindowIdNewSelectChar)) << "not back on the character selection" << Context();
  KeepScreen("new-character");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(5)) << "the new character was not started" << Context();

  // The map server takes the character: the client enters the game mode on the map and stays,
  // with the connection open and no way back to the login screens.
  ASSERT_TRUE(WaitForRequests(6)) << "no map server login" << Context();
  const std::string scene = std::string(kestest::login::kDemoMap) + ".rsw";
  ASSERT_TRUE(WaitForTrace("mode: " + std::to_string(kModeGame) + " on " + scene)) << "no game mode" << Context();
  KeepScreen("game", true);
  const size_t inGame = traceFrom;
  const bool left = kestest::WaitUntil(kStayMs, [&] {
    int code = 0;
    return server.Finished() || child.Wait(0, code) || child.Stderr().find("login: state", inGame) != std::string::npos;
  });
  EXPECT_FALSE(left) << "the client left the map" << Context();
  EXPECT_FALSE(server.Finished()) << Context();

  // The user closes the client: it leaves the map server and ends in order.
  child.Signal(SIGTERM);
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode)) << "still running after SIGTERM" << Context();
  EXPECT_EQ(exitCode, 0) << Context();
  EXPECT_TRUE(server.Wait(10000)) << Context();
  // Every request of the road was checked; the password never reached the settings.
  EXPECT_EQ(kestest::ReadTextFile(dir.File("config/registry.json")).find(kestest::road::kPassword), std::string::npos);
}

// The demo's own road: its client information (only the port moved to the scripted server's, so
// that walks may run side by side), no remembered account, and the first screen the demo shows,
// the warning.
class DemoLoginWalk : public LoginWalk {
 protected:
  void WriteDemoClientInfo(uint16_t port) {
    std::string xml = kestest::ReadTextFile(KES_SOURCE_DIR "/demo/pack/data/clientinfo.xml");
    for (size_t at = xml.find("6900"); at != std::string::npos; at = xml.find("6900", at)) {
      xml.replace(at, 4, std::to_string(port));
    }
    std::filesystem::create_directories(dir.File("data"));
    std::ofstream(dir.File("data/demo.xml")) << xml;
  }
};

TEST_P(DemoLoginWalk, WalksTheDemosRoadFromTheWarning) {
  const RoadCase& c = GetParam();
  kestest::road::RoadOptions options;
  options.create.hairStyle = 1;
  options.create.hairColour = 0;
  options.create.job = 0;
  options.create.sex = 1;
  options.accountSex = 1;
  options.mapEnd = kestest::road::MapEnd::kStayUntilClientLeaves;
  server.Ignore(0x187);
  ASSERT_TRUE(server.Start(kScriptMs));
  kestest::road::AddLoginRoadScript(server, c, options);
  WriteDemoClientInfo(server.Port());
  ASSERT_TRUE(child.Start({KES_EXE_PATH, "plume", "/account:demo.xml"}, dir.Path(),
                          {{"DISPLAY", xvfb.Name()},
                           {"SDL_AUDIODRIVER", "dummy"},
                           {"KESTRUNE_MSGBOX", "stderr"},
                           {"KESTRUNE_TRACE", "1"},
                           {"KESTRUNE_GFX", "gl"},
                           {"KESTRUNE_CONFIG_DIR", dir.File("config")}}));
  const std::string& display = xvfb.Name();

  // The warning: Enter is its OK.
  ASSERT_TRUE(WaitForWindow(kWindowIdNoticeConfirm)) << "no warning" << Context();
  ASSERT_TRUE(plat::WarpPointerOnDisplay(display, kScreenW - 8, 8));
  KeepScreen("warning");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));

  // The server groups of the client information: Enter takes the one group.
  ASSERT_TRUE(WaitForWindow(kWindowIdSelectServer)) << "no server groups" << Context();
  KeepScreen("groups");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));

  // The login window with nothing remembered: the account, then the password.
  ASSERT_TRUE(WaitForWindow(kWindowIdLogin)) << "no login window" << Context();
  KeepScreen("login");
  ASSERT_TRUE(plat::TypeTextOnDisplay(display, kestest::road::kAccount));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_TAB));
  ASSERT_TRUE(plat::TypeTextOnDisplay(display, kestest::road::kPassword));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(2)) << "no account login" << Context();

  ASSERT_TRUE(WaitForWindow(kWindowIdSelectServer)) << "no server list" << Context();
  KeepScreen("servers");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(3)) << "no character server login" << Context();

  // The selection opens on the first slot: two steps right reach the first empty one.
  ASSERT_TRUE(WaitForWindow(kWindowIdNewSelectChar)) << "no character selection" << Context();
  KeepScreen("characters");
  for (int i = 0; i < kEmptySlot; ++i) ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RIGHT));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForWindow(kWindowIdNewMakeChar)) << "no character creation" << Context();
  KeepScreen("creation");
  ASSERT_TRUE(plat::TypeTextOnDisplay(display, options.create.name));
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(4)) << "no creation request" << Context();

  ASSERT_TRUE(WaitForWindow(kWindowIdNewSelectChar)) << "not back on the character selection" << Context();
  KeepScreen("new-character");
  ASSERT_TRUE(plat::PressKeyOnDisplay(display, VK_RETURN));
  ASSERT_TRUE(WaitForRequests(6)) << "no map server login" << Context();
  const std::string scene = std::string(kestest::login::kDemoMap) + ".rsw";
  ASSERT_TRUE(WaitForTrace("mode: " + std::to_string(kModeGame) + " on " + scene)) << "no game mode" << Context();
  KeepScreen("game", true);

  child.Signal(SIGTERM);
  int exitCode = -2;
  ASSERT_TRUE(child.Wait(30000, exitCode)) << "still running after SIGTERM" << Context();
  EXPECT_EQ(exitCode, 0) << Context();
  EXPECT_TRUE(server.Wait(10000)) << Context();
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoLoginWalk,
                         ::testing::Values(RoadCase{"KoreaDemo", kServiceKorea, Login::kToken, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Services, LoginWalk,
                         ::testing::Values(RoadCase{"PhilippineFixedKeyBlock", kServicePhilippine, Login::kPlain, 15,
                                                    false},
                                           RoadCase{"FranceTokenLogin", kServiceFrance, Login::kToken, 31, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
