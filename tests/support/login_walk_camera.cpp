// The demo walk's camera values: the line "camera" typed into the open chat row makes the demo
// server flip the client's information switch, and the camera values window (289) shows its three
// red lines at the top right; a notch of the wheel over the field changes the range, so the lines'
// red pixels change, and a notch back brings them back; "camera" again hides the window.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "demoserver/world.h"
#include "platform/display.h"
#include "support/demo_world.h"
#include "support/login_walk.h"
#include "support/screen_stillness.h"
#include "ui/windowids.h"

namespace kestest {

namespace {

constexpr int kCameraWalkStepMs = 30000;
constexpr int kCameraWalkNotchTries = 3;
constexpr int kCameraWalkNotchMs = 10000;
// How long a shop's sign standing over the lines is waited for to leave (its vendor walks every few
// seconds).
constexpr int kCameraWalkSignMs = 15000;
constexpr const char* kCameraWalkLine = "camera";
constexpr const char* kCameraWalkOn = "game: camera values on";
constexpr const char* kCameraWalkOff = "game: camera values off";

// Whether a screen pixel is of the window's pure red (its texts are drawn in 0x0000FF, GDI's red).
bool CameraWalkRed(uint32_t p) {
  constexpr uint32_t kRedAbove = 180, kOthersBelow = 80;
  return ((p >> 16) & 0xFFu) > kRedAbove && ((p >> 8) & 0xFFu) < kOthersBelow && (p & 0xFFu) < kOthersBelow;
}

// Where a shop's sign was last placed: a window of its own, drawn over the camera values when its
// vendor walks below them.
std::optional<MovingBox> CameraWalkSignBox(const std::string& log) {
  const std::string key = "kestrune: game: shop sign of ";
  for (size_t at = log.rfind(key); at != std::string::npos; at = at == 0 ? std::string::npos : log.rfind(key, at - 1)) {
    int id = 0, x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(log.c_str() + at + key.size(), "%d at %d %d %d %d", &id, &x, &y, &w, &h) == 5)
      return MovingBox{x, y, x + w, y + h};
  }
  return std::nullopt;
}

// The window's red pixels, as a mask, leaving out the boxes (a sign over them then and now).
std::vector<bool> CameraWalkRedMask(const std::vector<uint32_t>& pixels, int width, int x0, int y0, int w, int h,
                                    const std::vector<std::optional<MovingBox>>& leftOut) {
  std::vector<bool> mask;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      const bool out =
          std::any_of(leftOut.begin(), leftOut.end(), [&](const auto& box) { return box && box->Holds(x, y); });
      mask.push_back(
          !out && CameraWalkRed(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]));
    }
  }
  return mask;
}
}  // namespace

std::string LoginWalk::ShowsTheCameraValues() {
  const std::string& display = m_xvfb.Name();
  // Wanderer's shop sign would stand over the lines wherever he stops: he is asked out of the view
  // for this step, and back after it.
  const demoserver::ActorData* wanderer = DemoWorldData().FindActor("Wanderer");
  if (!wanderer) return "the world file has no Wanderer";
  const std::string id = std::to_string(wanderer->id);
  if (!AskAndWaitForTrace("step Wanderer leave", "game: actor " + id + " leaves the view", kCameraWalkStepMs))
    return "Wanderer did not leave the view" + Context();
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kCameraWalkLine, kCameraWalkOn, m_traceFrom, kCameraWalkStepMs)) {
    return "\"camera\" did not switch the camera values on" + Context();
  }
  int x = 0, y = 0, w = 0, h = 0;
  if (!TracedPlace(m_child.Stderr(), kWindowIdViewCameraInfo, x, y, w, h)) return "the camera values have no place";
  // The window is see-through: the world moves behind its lines, which hold still, and a shop's
  // sign may pass over them.
  ScreenFocus lines;
  lines.counts = CameraWalkRed;
  lines.leftOut = CameraWalkSignBox;
  if (std::string wrong = KeepScreen("camera-values", kWindowIdViewCameraInfo, lines); !wrong.empty())
    return wrong + Context();
  if (!Blind()) {
    // A shop's sign standing over the lines hides the digits the wheel changes: the first look, and
    // each notch, wait for it to leave.
    const auto hides = [&](const std::optional<MovingBox>& sign) {
      return sign && sign->left < x + w && x < sign->right && sign->top < y + h && y < sign->bottom;
    };
    const auto signHides = [&] { return hides(CameraWalkSignBox(m_child.Stderr())); };
    const auto waitForTheSign = [&] { WaitUntil(kCameraWalkSignMs, [&] { return !signHides(); }); };
    waitForTheSign();
    // Each look is compared with the first one leaving out where a sign stood in either.
    std::vector<uint32_t> first;
    int width = 0, height = 0;
    if (!m_xvfb.Capture(first, width, height) || x < 0 || y < 0 || x + w > width || y + h > height)
      return "no picture of the camera values";
    const std::optional<MovingBox> signFirst = CameraWalkSignBox(m_child.Stderr());
    std::vector<bool> before, after;
    const auto redMask = [&](std::vector<bool>& mask) {
      std::vector<uint32_t> screen;
      if (!m_xvfb.Capture(screen, width, height) || x + w > width || y + h > height) return false;
      const std::vector<std::optional<MovingBox>> signs{signFirst, CameraWalkSignBox(m_child.Stderr())};
      before = CameraWalkRedMask(first, width, x, y, w, h, signs);
      mask = CameraWalkRedMask(screen, width, x, y, w, h, signs);
      return true;
    };
    if (!redMask(after)) return "no picture of the camera values";
    size_t red = 0;
    for (const bool b : before) red += b ? 1 : 0;
    if (red == 0) return "the camera values show no red lines" + Context();
    // A notch of the wheel over the field's middle moves the camera: the range line's digits change.
    // A busy client may miss a notch, so another comes only when none showed with no sign over the
    // lines: one more after a change that was only hidden could push the range to its end, and as
    // many notches back would then not bring the camera to where it was, for the steps after this
    // one click the ground by it.
    int notches = 0;
    bool changed = false, hidden = false;
    for (int attempt = 0; attempt < kCameraWalkNotchTries && !changed && !hidden; ++attempt) {
      waitForTheSign();
      if (!plat::WheelOnDisplay(display, kScreenW / 2, kScreenH / 2, 1)) return "the wheel could not be turned";
      ++notches;
      changed = WaitUntil(kCameraWalkNotchMs, [&] { return redMask(after) && after != before; });
      hidden = !changed && (hides(signFirst) || signHides());
    }
    if (!changed && !hidden) return "the wheel left the camera values as they were" + Context();
    if (!plat::WheelOnDisplay(display, kScreenW / 2, kScreenH / 2, -notches)) return "the wheel could not be turned";
    if (!WaitUntil(kCameraWalkStepMs, [&] { return redMask(after) && after == before; })) {
      return "the wheel did not bring the camera back" + Context();
    }
  }
  m_traceFrom = m_child.Stderr().size();
  if (!TypeLineUntilTrace(kCameraWalkLine, kCameraWalkOff, m_traceFrom, kCameraWalkStepMs)) {
    return "\"camera\" again did not hide the camera values" + Context();
  }
  if (!AskAndWaitForTrace("step Wanderer return", "game: actor " + id + " comes into view", kCameraWalkStepMs))
    return "Wanderer did not come back" + Context();
  m_traceFrom = m_child.Stderr().size();
  return {};
}

}  // namespace kestest
