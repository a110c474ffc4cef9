#include "windows/character/statuswnd.h"

#include <string>

#include "context/guildinfo.h"
#include "context/ownplayervalues.h"
#include "context/playerstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/snapmgr.h"
#include "ui/uipath.h"
#include "ui/uirectinfo.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "ui/windowrectrecord.h"

namespace {

constexpr int kMsgStatusCaption = 105;
constexpr int kStatusTitleBarHeight = 16;
constexpr int kStatusSnapBelow = 3;
constexpr uint32_t kStatusBlack = 0;
constexpr uint32_t kStatusWhite = 0xFFFFFF;
constexpr uint32_t kStatusBalloonColour = 0xFFFFFFFF;
constexpr uint8_t kStatusBalloonStyle = 1;
constexpr int kSpotWidth = 28;
constexpr int kSpotHeight = 13;
// The first x of the middle and right value columns, right-aligned.
constexpr int kMiddleColumnX = 192;
constexpr int kRightColumnX = 273;
constexpr int kCostX = 114 - UIStatusWnd::kRightInset;
constexpr int kBaseX = 54 - UIStatusWnd::kLeftInset;
constexpr int kPointsY = 85;
constexpr int kGuildY = 101;

// The context's derived values (status parameters 41 to 55, from 41 on).
enum DerivedValue : int {
  kStatusAttack = 0,
  kRefineAttack = 1,
  kMagicAttack1 = 2,
  kMagicAttack2 = 3,
  kStatusDefence = 4,
  kBonusDefence = 5,
  kMagicDefence = 6,
  kBonusMagicDefence = 7,
  kStatusHit = 8,
  kStatusFlee = 9,
  kBonusFlee = 10,
  kStatusCritical = 11,
  kAttackMotion = 12,
};

// In the order they are tested: the first column top to bottom, then the second, then the third.
constexpr UIStatusWnd::HotSpot kHotSpots[] = {
    {25, 22, 3112},  {25, 38, 3113},  {25, 54, 3114},  {25, 70, 3115},  {25, 86, 3116},  {25, 102, 3117},
    {128, 22, 3118}, {128, 38, 3124}, {128, 54, 3120}, {128, 70, 3121}, {128, 86, 3123}, {128, 102, 3122},
    {210, 22, 3119}, {210, 38, 3125}, {210, 54, 3126}, {210, 70, 3127},
};

std::string StatusPicture(const char* name) { return std::string(kUIFolder) + "basic_interface\\" + name; }

std::string StatusPair(int32_t a, int32_t b) { return std::to_string(a) + " + " + std::to_string(b); }

// The status window closes the level-up notice.
void CloseLevelUpNotice(UIWindows& mgr, int, UIWindow&) { mgr.CloseWindowById(kWindowIdNotifyLevelUp); }

}  // namespace

REGISTER_WINDOW(UIStatusWnd::kWindowId, UIStatusWnd);
WINDOW_SHOW_STEP(UIStatusWnd::kWindowId, CloseLevelUpNotice);

int UIStatusWnd::RaiseButtonX(int32_t cost, int32_t points) {
  return cost != 0 && points >= cost ? kShownButtonX : kHiddenButtonX;
}

UIStatusWnd::BonusPlace UIStatusWnd::BonusPlacement(int32_t base) {
  if (base < 100) return {51, 58, 0, 14, 14};
  return {56, 62, 2, 10, 12};
}

const UIStatusWnd::HotSpot* UIStatusWnd::HotSpotAt(int x, int y) {
  for (const HotSpot& spot : kHotSpots) {
    const int left = spot.sx - kLeftInset;
    const int top = spot.sy + kValueTop - kRightInset;
    if (x >= left && x < left + kSpotWidth && y >= top && y < top + kSpotHeight) return &spot;
  }
  return nullptr;
}

void UIStatusWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("Alt+A", 0);
  AddMinimizeButton("Ctrl+A", 0);
  const std::string arrow = StatusPicture("arw_right.bmp");
  for (int i = 0; i < kStatCount; ++i) {
    m_raiseButtons[static_cast<size_t>(i)] =
        wndparts::AddButton(this, new UIBitmapButton(), kCmdRaiseFirst + i, kShownButtonX,
                            kRowOffsets[static_cast<size_t>(i)] + kValueTop, arrow, arrow, arrow);
  }
  m_restoreHeight = m_h;
}

void UIStatusWnd::PlaceRaiseButtons() {
  const PlayerState* context = ContextPlayer();
  for (int i = 0; i < kStatCount; ++i) {
    UIBitmapButton* button = m_raiseButtons[static_cast<size_t>(i)];
    const int32_t cost = context ? context->m_statusPointCosts[i] : 0;
    button->Move(RaiseButtonX(cost, OwnPlayer.statusPoints), button->GetY());
  }
  Invalidate();
}

void UIStatusWnd::Raise(int stat) {
  const PlayerState* context = ContextPlayer();
  const int32_t cost = context ? context->m_statusPointCosts[stat] : 0;
  // A stat that cannot be raised (cost 0) asks nothing, whatever the points.
  if (cost <= 0 || OwnPlayer.statusPoints < cost) return;
  wndparts::SendToMode(kReqRaiseStatus, kFirstStatusId + stat, 1);
  HandleMessage(nullptr, kWndMsgRefreshStatus, 0, 0, 0, 0);
}

void UIStatusWnd::ToggleMinimize() {
  const int before = m_h;
  Resize(m_w, IsMinimized() ? m_restoreHeight : kValueTop);
  UIWindows* windows = InstanceUIWindows();
  windows->RememberWindowRect(this);
  windows->BringToFront(this);
  if (m_h != before) windows->GetSnapMgr().OnWindowResized(this, 0, m_h - before, kStatusSnapBelow);
}

void UIStatusWnd::TakeRecord(UIRectInfo* record) {
  m_record = record;
  if (!record) return;
  CheckRectRuleOnScreen("UIStatusWnd", *record);
  if (record->height != m_restoreHeight) HandleMessage(nullptr, kWndMsgCommand, kMinimizeButtonId, 0, 0, 0);
  HandleMessage(nullptr, kWndMsgRefreshStatus, 0, 0, 0, 0);
  Move(record->x, record->y);
}

void UIStatusWnd::SaveLayout() { SaveWindowRect(m_record, *this, m_restoreHeight); }

int64_t UIStatusWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kWndMsgSetUp: TakeRecord(reinterpret_cast<UIRectInfo*>(a1)); return 0;
    case kWndMsgRefreshStatus: PlaceRaiseButtons(); return 0;
    case kWndMsgCommand:
      if (a1 == kCloseButtonId) {
        InstanceUIWindows()->CloseWindowById(kWindowId);
        return 0;
      }
      if (a1 == kMinimizeButtonId) {
        ToggleMinimize();
        return 0;
      }
      if (a1 >= kCmdRaiseFirst && a1 < kCmdRaiseFirst + kStatCount) {
        Raise(static_cast<int>(a1 - kCmdRaiseFirst));
        return 0;
      }
      break;
    default: break;
  }
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}

void UIStatusWnd::OnLButtonDown(int x, int y) {
  if (y < kValueTop) UIFrameWnd::OnLButtonDown(x, y);
}

void UIStatusWnd::OnLButtonDblClk(int, int y) {
  if (y <= kStatusTitleBarHeight) HandleMessage(nullptr, kWndMsgCommand, kMinimizeButtonId, 0, 0, 0);
}

void UIStatusWnd::OnMouseHover(int x, int y) {
  const HotSpot* spot = HotSpotAt(x, y);
  CMode* mode = CModeRunner::CurrentMode();
  if (!spot || !mode) return;
  int sx = 0, sy = 0;
  GetGlobalPos(sx, sy);
  mode->ShowBalloonNotice(GetMsgString(spot->text), sx + spot->sx - kLeftInset, sy + spot->sy - kSpotHeight,
                          kStatusBalloonColour, kStatusBalloonStyle);
}

void UIStatusWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUIBitmap(StatusPicture("titlebar_fix.bmp")), false);
  const char* caption = GetMsgString(kMsgStatusCaption);
  TextOut(17, 4, caption, 0, 0, 12, kStatusWhite, 0);
  TextOut(16, 3, caption, 0, 0, 12, kStatusBlack, 0);
  if (IsMinimized()) return;
  DrawBitmap(0, kValueTop, LoadUIBitmap(StatusPicture("statwin_bg.bmp")), false);
  DrawStats();
  DrawDerivedValues();
}

void UIStatusWnd::DrawStats() {
  const PlayerState* context = ContextPlayer();
  for (int i = 0; i < kStatCount; ++i) {
    const int y = kValueTop - 1 + kRowOffsets[static_cast<size_t>(i)];
    const int32_t base = OwnPlayer.baseStatuses[i];
    const int32_t bonus = OwnPlayer.statusBonuses[i];
    TextOut(kBaseX, y, std::to_string(base).c_str(), 0, 1, 14, kStatusBlack, 0);
    if (bonus != 0) {
      const BonusPlace place = BonusPlacement(base);
      TextOut(place.plusX, y + place.dy, "+", 0, 1, place.plusHeight, kStatusBlack, 0);
      TextOut(place.bonusX, y + place.dy, std::to_string(bonus).c_str(), 0, 1, place.bonusHeight, kStatusBlack, 0);
    }
    const int32_t cost = context ? context->m_statusPointCosts[i] : 0;
    TextOutRight(kCostX, y, std::to_string(cost).c_str(), 0, 1, 14, kStatusBlack, 0);
  }
}

void UIStatusWnd::DrawDerivedValues() {
  const PlayerState* context = ContextPlayer();
  if (!context) return;
  const int32_t* v = context->m_statusValues;
  auto middle = [&](int row, const std::string& text) {
    TextOutRight(kMiddleColumnX, kValueTop + 4 + 16 * row, text.c_str(), 0, 1, 14, kStatusBlack, 0);
  };
  auto right = [&](int row, const std::string& text) {
    TextOutRight(kRightColumnX, kValueTop + 4 + 16 * row, text.c_str(), 0, 1, 14, kStatusBlack, 0);
  };
  middle(0, StatusPair(v[kStatusAttack], v[kRefineAttack]));
  middle(1, StatusPair(v[kMagicAttack2], v[kMagicAttack1]));
  middle(2, std::to_string(v[kStatusHit]));
  middle(3, std::to_string(v[kStatusCritical]));
  right(0, StatusPair(v[kStatusDefence], v[kBonusDefence]));
  right(1, StatusPair(v[kMagicDefence], v[kBonusMagicDefence]));
  right(2, StatusPair(v[kStatusFlee], v[kBonusFlee]));
  right(3, std::to_string(AttackSpeed(v[kAttackMotion])));
  TextOutRight(kRightColumnX, kPointsY, std::to_string(OwnPlayer.statusPoints).c_str(), 0, 1, 14, kStatusBlack, 0);
  if (!GuildInfo.guildName.empty()) {
    TextOutRight(kRightColumnX, kGuildY, GuildInfo.guildName.c_str(), 0, 0, 12, kStatusBlack, 0);
  }
}
