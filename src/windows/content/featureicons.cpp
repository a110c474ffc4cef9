#include "windows/content/featureicons.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "context/chatstate.h"
#include "context/mapservicestate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"

REGISTER_WINDOW(UIMileageWnd::kWindowId, UIMileageWnd);
REGISTER_WINDOW(UIOpenRoulletteWnd::kWindowId, UIOpenRoulletteWnd);

namespace {

constexpr int kMsgMileageTooltip = 2619;
constexpr uint32_t kMileageStepMs = 1000;
constexpr uint32_t kMileageWhite = 0xFFFFFF;
constexpr int kMileageFontHeight = 12;
constexpr int kMileageTimerY = 15;
constexpr int kMileagePointsFromRight = 9;
constexpr int kMileagePointsFromBottom = 16;
constexpr int kMileageBalloonDx = 10;
constexpr int kMileageBalloonDy = -20;
constexpr size_t kMileageServiceBytes = 24;
// Without its background the icon is 150 x 70.
constexpr int kMileageWidth = 150;
constexpr int kMileageHeight = 70;

CBitmapRes* MileageBitmap(int number) {
  char name[96];
  std::snprintf(name, sizeof name, "%sbasic_interface\\mileage_bg%d.bmp", kUIFolder, number);
  return LoadUIBitmapIfPresent(name);
}

// The icon takes its background's size; it stands left of the cash icon's place.
void PlaceMileage(UIWindows& mgr, int, UIWindow&, WindowLayout& layout) {
  const CBitmapRes* background = MileageBitmap(1);
  layout.width = background ? background->GetWidth() : kMileageWidth;
  layout.height = background ? background->GetHeight() : kMileageHeight;
  const int w = mgr.ScreenWidth();
  if (!background) layout.x = w - 480, layout.y = 12;
  else if (mgr.FindWindowById(kWindowIdCashCall)) layout.x = w - 292, layout.y = 11;
  else layout.x = w - std::max(layout.width, 0) - 340, layout.y = 12;
}

// Both icons show per the switches of their chat commands ("/goldpc", "/roulette"), the one flag
// the commands flip, so a hidden icon stays hidden when it is made or told again.
bool MileageIconShown() {
  const ChatState* chat = ContextChat();
  return !chat || chat->m_chatSwitches.m_isGoldPcShown != 0;
}
void ShowMileage(UIWindows&, int, UIWindow& w) { w.SetShow(MileageIconShown()); }
void ShowRouletteIcon(UIWindows&, int, UIWindow& w) {
  const ChatState* chat = ContextChat();
  w.SetShow(!chat || chat->m_chatSwitches.m_isRouletteShown != 0);
}

}  // namespace

WINDOW_MADE(UIMileageWnd::kWindowId, PlaceMileage);
WINDOW_SHOW_STEP(UIMileageWnd::kWindowId, ShowMileage);
WINDOW_SHOW_STEP(UIOpenRoulletteWnd::kWindowId, ShowRouletteIcon);

void UIMileageWnd::OnCreate(int, int) {
  m_tooltip = FormatMessageText(GetMsgString(kMsgMileageTooltip), {kMostPoints});
}

int64_t UIMileageWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  if (message != kWndMsgSetUp) return UIWindow::HandleMessage(sender, message, a1, a2, a3, a4);
  MapServiceState* kept = ContextMapServices();
  const bool shown = a1 != 0;
  SetShow(shown);
  if (kept) {
    kept->m_hasMileage = shown;
    kept->m_mileage[0] = shown;
  }
  if (shown) {
    m_points = static_cast<int32_t>(a2);
    m_background = static_cast<int32_t>(a4);
    // The time played is the server's: a sum in 64 bits held to an int's range overflows for none.
    const int64_t left = int64_t{kHourSeconds} - static_cast<int32_t>(a3);
    m_secondsLeft = static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
    m_lastStep = timeGetTime();
    if (kept) {
      kept->m_mileage[1] = m_points;
      kept->m_mileage[2] = kHourSeconds - m_secondsLeft;
      kept->m_mileage[3] = m_background;
    }
    SetShow(MileageIconShown());
  }
  Invalidate();
  return 0;
}

void UIMileageWnd::OnProcess() {
  if (!GetShow() || m_points >= kMostPoints || m_secondsLeft <= 0) return;
  const uint32_t now = timeGetTime();
  // Unsigned: the difference holds across the millisecond counter's wrap.
  const uint32_t passed = now - m_lastStep;
  if (passed < kMileageStepMs) return;
  m_secondsLeft = std::max<int32_t>(0, m_secondsLeft - static_cast<int32_t>(passed / kMileageStepMs));
  m_lastStep = now - passed % kMileageStepMs;
  Invalidate();
  if (MapServiceState* kept = ContextMapServices()) kept->m_mileage[2] = kHourSeconds - m_secondsLeft;
}

std::string UIMileageWnd::TimerText() const {
  if (m_points >= kMostPoints) return "-- : --";
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", m_secondsLeft / 60, m_secondsLeft % 60);
  return text;
}

void UIMileageWnd::OnDraw() {
  ClearDC(kColorKey);
  if (CBitmapRes* background = MileageBitmap(m_background)) DrawBitmap(0, 0, background, true);
  const std::string timer = TimerText();
  const int timerWidth = GetTextWidth(timer.c_str(), 0, 0, kMileageFontHeight, 0);
  TextOut((m_w - timerWidth) / 2, kMileageTimerY, timer.c_str(), 0, 0, kMileageFontHeight, kMileageWhite, 0);
  const std::string points = std::to_string(m_points);
  const int pointsWidth = GetTextWidth(points.c_str(), 0, 0, kMileageFontHeight, 0);
  TextOut(m_w - pointsWidth - kMileagePointsFromRight, m_h - kMileagePointsFromBottom, points.c_str(), 0, 0,
          kMileageFontHeight, kMileageWhite, 0);
}

void UIMileageWnd::OnMouseHover(int, int) {
  CMode* mode = CModeRunner::CurrentMode();
  if (m_tooltip.empty() || !mode) return;
  int x = 0, y = 0;
  GetGlobalPos(x, y);
  mode->ShowBalloonNotice(m_tooltip.c_str(), x + kMileageBalloonDx, y + kMileageBalloonDy, kMileageWhite, 0);
}

void UIMileageWnd::OnLButtonUp(int, int) {
  uint8_t packet[2 + kMileageServiceBytes] = {};
  packet[0] = static_cast<uint8_t>(kPacketMileageService & 0xFF);
  packet[1] = static_cast<uint8_t>(kPacketMileageService >> 8);
  std::strncpy(reinterpret_cast<char*>(packet + 2), kServiceName, kMileageServiceBytes - 1);
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendPacket(sizeof packet, packet);
}

void UIOpenRoulletteWnd::Press() {
  UIWindows* windows = InstanceUIWindows();
  if (windows && !windows->GetOpenWindow(kWindowIdRoullette)) {
    if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketRouletteOpenRequest);
  }
}
