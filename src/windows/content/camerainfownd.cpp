#include "windows/content/camerainfownd.h"

#include <cstdio>

#include "context/mapservicestate.h"
#include "ui/uihooks.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIViewCameraInfoWnd::kWindowId, UIViewCameraInfoWnd);

namespace {

constexpr int kCameraLineX = 10;
constexpr int kCameraLineTop = 10;
constexpr int kCameraLineStep = 15;
constexpr int kCameraFontHeight = 12;
constexpr int kCameraBold = 700;
// Below the mini map, or at this height without it.
constexpr int kCameraInfoY = 200;
constexpr int kCameraInfoGap = 20;

std::string CameraLine(const char* label, float value) {
  char line[64];
  std::snprintf(line, sizeof line, "%s : %4.3f", label, static_cast<double>(value));
  return line;
}

void PlaceCameraInfo(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  layout.y = kCameraInfoY;
  if (UIWindow* minimap = mgr.FindWindowById(kWindowIdMiniMap)) {
    layout.x = minimap->GetX();
    layout.y = minimap->GetY() + minimap->GetHeight() + kCameraInfoGap;
  }
}

// Shown per the server's switch, whether new or open again.
void ShowCameraInfo(UIWindows&, int, UIWindow& w) {
  const MapServiceState* services = ContextMapServices();
  w.SetShow(services && services->m_isCameraInfoOn);
}

}  // namespace

WINDOW_MADE(UIViewCameraInfoWnd::kWindowId, PlaceCameraInfo);
WINDOW_SHOW_STEP(UIViewCameraInfoWnd::kWindowId, ShowCameraInfo);

std::string UIViewCameraInfoWnd::RangeLine(const UICameraValues& values) {
  return CameraLine("range", values.distance);
}
std::string UIViewCameraInfoWnd::RotationLine(const UICameraValues& values) {
  return CameraLine("rotation", values.rotation);
}
std::string UIViewCameraInfoWnd::LatitudeLine(const UICameraValues& values) {
  return CameraLine("latitude", values.latitude);
}

void UIViewCameraInfoWnd::OnDraw() {
  ClearDC(kColorKey);
  const UICameraValues values = GetUIHooks().cameraValues();
  if (!values.present) return;
  const std::string lines[] = {RangeLine(values), RotationLine(values), LatitudeLine(values)};
  int y = kCameraLineTop;
  for (const std::string& line : lines) {
    TextOut(kCameraLineX, y, line.c_str(), 0, 0, kCameraFontHeight, kTextColour, kCameraBold);
    y += kCameraLineStep;
  }
}
