#include "windows/content/checkattendancewnd.h"

#include <cstdio>
#include <string>
#include <vector>

#include "3dlib/screenquads.h"
#include "3dlib/texture.h"
#include "3dlib/texturecache.h"
#include "context/playerstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/checkattendancemgr.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "resources/bitmapres.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/character/dialogparts.h"

REGISTER_WINDOW(UICheckAttendanceWnd::kWindowId, UICheckAttendanceWnd);

namespace {

constexpr int kMsgAttendanceClose = 3045;
constexpr int kMsgAttendanceTitle = 3465;
constexpr int kMsgAttendancePeriod = 3466;
constexpr int kMsgAttendanceDay = 3467;
constexpr int kMsgAttendanceClickToday = 3468;
constexpr int kMsgAttendanceChecked = 3469;
constexpr int kMsgAttendanceDDay = 3470;
constexpr int kMsgAttendanceDays = 3471;

// The status value: checked days times ten, plus one once today is checked.
constexpr intptr_t kAttendanceStatusStep = 10;
constexpr uint32_t kAttendanceBlinkMs = 100;
constexpr int64_t kSecondsPerDay = 86400;

// The grid: slot n's corner, its clickable size and the pitch of columns and rows.
constexpr int kSlotLeft = 26, kSlotTop = 95;
constexpr int kSlotPitchX = 62, kSlotPitchY = 64;
constexpr int kSlotWidth = 59, kSlotHeight = 61;
constexpr int kGridWidth = 307, kGridHeight = 253;
constexpr int kRewardIconDx = 17, kRewardIconDy = 14;
constexpr int kDayLabelDy = 45, kDayLabelWidth = 58;
constexpr int kCloseX = 170, kCloseY = 376;
constexpr int kBalloonRise = 20;

constexpr uint32_t kTitleColour = 0x203F66;
constexpr uint32_t kPeriodColour = 0x3950A4;
constexpr uint32_t kDDayColour = 0x595939;
constexpr uint32_t kDaysLeftColour = 0xFFFFFF;
constexpr uint32_t kStatusColour = 0x613CA5;
constexpr uint32_t kDayLabelColour = 0xA44F3B;
constexpr uint32_t kCaptionColour = 0x313131;
constexpr int kAttendanceBold = 700;

std::string AttendancePicture(const char* name) { return std::string(kUIFolder) + "check_attendance\\" + name; }

void DrawAttendanceBitmap(UIWindow& w, int x, int y, const char* name, bool colourKey) {
  if (CBitmapRes* bitmap = LoadUIBitmapIfPresent(AttendancePicture(name))) w.DrawBitmap(x, y, bitmap, colourKey);
}

int SlotX(int slot) { return kSlotLeft + (slot % UICheckAttendanceWnd::kSlotColumns) * kSlotPitchX; }
int SlotY(int slot) { return kSlotTop + (slot / UICheckAttendanceWnd::kSlotColumns) * kSlotPitchY; }

// The reward of a day as an identified item of that number and count.
CItemRecord RewardItemOfDay(int32_t day) {
  CItemRecord item;
  const CCheckAttendanceMgr* mgr = InstanceCCheckAttendanceMgr();
  if (!mgr) return item;
  const auto [number, count] = mgr->GetReward(day);
  if (number == 0) return item;
  item.SetItemNumber(number);
  item.m_count = count;
  item.m_isIdentified = 1;
  return item;
}

int DateMonth(int32_t date) { return (date % 10000) / 100; }
int DateDay(int32_t date) { return date % 100; }

}  // namespace

UICheckAttendanceWnd::UICheckAttendanceWnd() {
  if (const CCheckAttendanceMgr* mgr = InstanceCCheckAttendanceMgr()) m_rewardDayCount = mgr->GetRewardDayCount();
  // A longer reward table shows the slots there are.
  if (m_rewardDayCount > kSlotCount) m_rewardDayCount = kSlotCount;
  WantTextureDraws();
}

int32_t UICheckAttendanceWnd::DaysLeftUntil(int32_t endDate, std::time_t now) {
  std::tm end{};
  end.tm_year = endDate / 10000 - 1900;
  end.tm_mon = DateMonth(endDate) - 1;
  end.tm_mday = DateDay(endDate);
  end.tm_isdst = -1;
  const std::time_t endTime = std::mktime(&end);
  if (endTime == static_cast<std::time_t>(-1)) return 0;
  const int64_t seconds = static_cast<int64_t>(endTime) - static_cast<int64_t>(now);
  // A duration counted in whole days: read as a local date it would depend on the time zone.
  if (seconds < 1) return 0;
  return static_cast<int32_t>(seconds / kSecondsPerDay);
}

void UICheckAttendanceWnd::OnCreate(int, int) {
  const CCheckAttendanceMgr* mgr = InstanceCCheckAttendanceMgr();
  m_daysLeft = DaysLeftUntil(mgr ? mgr->GetEndDate() : 0, static_cast<std::time_t>(plat::Clock().UnixTime()));
  m_closeButton = new UIBmpTextButton();
  wndparts::AddButton(this, m_closeButton, kBtnClose, kCloseX, kCloseY, AttendancePicture("bt_ok_normal.bmp"),
                      AttendancePicture("bt_ok_normal.bmp"), AttendancePicture("bt_ok_press.bmp"));
  m_closeButton->m_bmpCaption = GetMsgString(kMsgAttendanceClose);
  m_closeButton->SetCaption(m_closeButton->m_bmpCaption.c_str());
  for (int state = UIButton::kStateNormal; state <= UIButton::kStatePressed; ++state) {
    m_closeButton->AddCaption(state, 14, kCaptionColour, 1, 1, UIBmpTextButton::kCentred, UIBmpTextButton::kCentred);
  }
}

int UICheckAttendanceWnd::HitTestSlot(int x, int y) {
  const int dx = x - kSlotLeft, dy = y - kSlotTop;
  if (dx < 0 || dx >= kGridWidth || dy < 0 || dy >= kGridHeight) return -1;
  if (dx % kSlotPitchX >= kSlotWidth || dy % kSlotPitchY >= kSlotHeight) return -1;
  return (dy / kSlotPitchY) * kSlotColumns + dx / kSlotPitchX;
}

void UICheckAttendanceWnd::OnDraw() {
  ClearDC(kColorKey);
  DrawAttendanceBitmap(*this, 0, 0, "attendance_bg.bmp", false);
  const PlayerState* player = ContextPlayer();
  const std::string name = player ? player->GetCharacterName() : std::string();
  const std::string title = FormatMessageText(GetMsgString(kMsgAttendanceTitle), {name});
  TextOutCentered(0, 41, title.c_str(), m_w, 0, 13, kTitleColour, kAttendanceBold);
  const CCheckAttendanceMgr* mgr = InstanceCCheckAttendanceMgr();
  const int32_t start = mgr ? mgr->GetStartDate() : 0, end = mgr ? mgr->GetEndDate() : 0;
  const std::string period = FormatMessageText(GetMsgString(kMsgAttendancePeriod),
                                               {DateMonth(start), DateDay(start), DateMonth(end), DateDay(end)});
  TextOutCentered(0, 70, period.c_str(), m_w, 0, 12, kPeriodColour, kAttendanceBold);
  TextOutCentered(345, 289, GetMsgString(kMsgAttendanceDDay), 109, 0, 14, kDDayColour, kAttendanceBold);
  if (m_daysLeft > 0) {
    const std::string days = std::to_string(m_daysLeft);
    TextOutCentered(368, 309, days.c_str(), 54, 0, 22, kDaysLeftColour, kAttendanceBold);
  }
  TextOut(425, 318, GetMsgString(kMsgAttendanceDays), 0, 0, 12, kDDayColour, kAttendanceBold);
  DrawStatusText();
  DrawSlots();
}

void UICheckAttendanceWnd::DrawStatusText() {
  const std::string text = m_canCheck ? FormatMessageText(GetMsgString(kMsgAttendanceClickToday), {m_checkedDays + 1})
                                      : FormatMessageText(GetMsgString(kMsgAttendanceChecked), {m_checkedDays});
  constexpr int kStatusX = 343, kStatusWidth = 112, kStatusLine = 15;
  std::vector<std::string> lines;
  std::vector<int> widths;
  WrapPlainText(text.c_str(), kStatusWidth, 0, 12, kAttendanceBold, lines, widths);
  const int n = static_cast<int>(lines.size());
  const int y0 = static_cast<int>((77 - kStatusLine * n) * 0.5 + kSlotTop);
  for (int i = 0; i < n; ++i) {
    const int y = i == 0 ? y0 : y0 + kStatusLine * i - 3;
    TextOutCentered(kStatusX, y, lines[static_cast<size_t>(i)].c_str(), kStatusWidth, 0, 12, kStatusColour,
                    kAttendanceBold);
  }
}

void UICheckAttendanceWnd::DrawSlots() {
  if (m_canCheck && m_checkedDays < kSlotCount) {
    static constexpr const char* kLooks[] = {"bt_slot_a.bmp", "bt_slot_b.bmp", "bt_slot_press.bmp"};
    DrawAttendanceBitmap(*this, SlotX(m_checkedDays), SlotY(m_checkedDays), kLooks[m_slotLook], true);
  }
  for (int32_t day = 1; day <= m_rewardDayCount; ++day) {
    const int slot = day - 1;
    const CItemRecord item = RewardItemOfDay(day);
    if (item.GetItemNumber() != 0)
      DrawItemIcon(SlotX(slot) + kRewardIconDx, SlotY(slot) + kRewardIconDy, item, true, false);
    const std::string label = FormatMessageText(GetMsgString(kMsgAttendanceDay), {day});
    TextOutCentered(SlotX(slot), SlotY(slot) + kDayLabelDy, label.c_str(), kDayLabelWidth, 0, 12, kDayLabelColour,
                    kAttendanceBold);
  }
}

void UICheckAttendanceWnd::CollectTextureDraws() {
  CTextureCache* cache = InstanceCTextureCache();
  if (!cache || m_checkedDays <= 0) return;
  int gx = 0, gy = 0;
  GetGlobalPos(gx, gy);
  const int32_t shown = m_checkedDays < kSlotCount ? m_checkedDays : kSlotCount;
  for (int32_t i = 0; i < shown; ++i) {
    const bool complete = i == m_checkedDays - 1 && !m_canCheck;
    const std::string name = AttendancePicture(complete ? "bt_slot_complete.tga" : "bt_slot_off.tga");
    CTexture* texture = cache->GetTexture(name.c_str(), 0, 1);
    if (!texture) continue;
    DrawTexturedRect(static_cast<float>(gx + SlotX(i)), static_cast<float>(gy + SlotY(i)),
                     static_cast<float>(texture->GetUsedWidth()), static_cast<float>(texture->GetUsedHeight()),
                     uicolor::kBalloonWhite, texture);
  }
}

void UICheckAttendanceWnd::OnProcess() {
  if (!m_canCheck || m_slotLook == kLookPressed) return;
  const int look = static_cast<int>((timeGetTime() / kAttendanceBlinkMs) % 2);
  if (look == m_slotLook) return;
  m_slotLook = look;
  Invalidate();
}

void UICheckAttendanceWnd::OnLButtonDown(int x, int y) {
  if (IsTodaysSlot(HitTestSlot(x, y))) {
    m_slotLook = kLookPressed;
    Invalidate();
    return;
  }
  UIFrameWnd::OnLButtonDown(x, y);
}

void UICheckAttendanceWnd::OnLButtonUp(int x, int y) {
  const int slot = HitTestSlot(x, y);
  if (m_slotLook == kLookPressed) {
    m_slotLook = kLookBlinkA;
    Invalidate();
  }
  if (IsTodaysSlot(slot)) {
    HandleMessage(this, kWndMsgCommand, kBtnOk, slot, 0, 0);
    return;
  }
  UIFrameWnd::OnLButtonUp(x, y);
}

void UICheckAttendanceWnd::OnMouseHover(int x, int y) {
  const int slot = HitTestSlot(x, y);
  if (slot < 0 || slot >= m_rewardDayCount) return;
  const CItemRecord item = RewardItemOfDay(slot + 1);
  if (item.GetItemNumber() == 0) return;
  std::string name;
  item.GetTableName(name);
  CMode* mode = CModeRunner::CurrentMode();
  if (name.empty() || !mode) return;
  int gx = x, gy = y;
  GetGlobalPos(gx, gy);
  mode->ShowBalloonNotice(name.c_str(), gx, gy - kBalloonRise, uicolor::kBalloonWhite, 0);
}

void UICheckAttendanceWnd::OnRButtonDown(int x, int y) {
  const int slot = HitTestSlot(x, y);
  if (slot < 0 || slot >= m_rewardDayCount) return;
  const CItemRecord item = RewardItemOfDay(slot + 1);
  if (item.GetItemNumber() == 0) return;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&item), 0, 0, 0);
  }
}

int64_t UICheckAttendanceWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                            intptr_t a4) {
  if (message == kWndMsgSetUp) {
    // The server's count is kept within the table and the twenty slots.
    const intptr_t days = a1 / kAttendanceStatusStep;
    m_checkedDays = static_cast<int32_t>(days < 0 ? 0 : days > m_rewardDayCount ? m_rewardDayCount : days);
    m_canCheck = a1 % kAttendanceStatusStep == 0 && m_checkedDays < m_rewardDayCount ? 1 : 0;
    m_slotLook = kLookBlinkA;
    plat::LogTrace("game: attendance checked %d, today %d, left %d", m_checkedDays, m_canCheck, m_daysLeft);
    Invalidate();
  } else if (message == kWndMsgCommand && a1 == kBtnOk) {
    if (m_canCheck) {
      dialogparts::SendPacket(
          {static_cast<uint8_t>(kPacketAttendanceCheck & 0xFF), static_cast<uint8_t>(kPacketAttendanceCheck >> 8)});
    }
  } else if (wndparts::ClosedByButton(message, a1, kBtnClose, kWindowId)) return 0;
  return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
}
