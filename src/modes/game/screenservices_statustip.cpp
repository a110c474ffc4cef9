// The tip over the status icons at the right edge of the screen: the description lines the data
// scripts give for the status under the pointer, with the time it has left. The icons stand in
// columns from the right, 45 pixels apart, rows of 35 pixels from y 168; the 30-pixel icon leaves
// the rest of its cell to nobody. The scripts' texts are data: a conversion in them is filled with
// the time text as a value, never used as a format.
#include <cstdint>
#include <string>

#include "context/chatstate.h"
#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/screenstate.h"
#include "core/lua/luabridge.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/screenservices.h"
#include "modes/game/statusicons.h"
#include "platform/clock.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindows.h"

namespace {

constexpr int kTipTop = 168;
constexpr int kTipRightGap = 18;
constexpr int kTipCellWidth = 45;
constexpr int kTipCellHeight = 35;
constexpr int kTipIconSize = 30;
constexpr int kTipColumnsSlack = 3;
// A script that answers line after line ends its tip here.
constexpr int32_t kMaxTipLines = 32;
constexpr int32_t kNoTimeLine = -1;
constexpr int32_t kEmptyPlace = -1;
constexpr int32_t kStatusOverheat = 373;
constexpr int32_t kStatusAmmunition = 695;
constexpr uint32_t kTipTextColor = 0xC0C0C0;
constexpr uint32_t kAmmunitionColor = 0xFABEBE;
constexpr int kMsgOverheat = 3026;
constexpr uint32_t kOverheatShownMs = 10001;
const std::string kBlankTip = " ";

struct TipPlace {
  int32_t column = 0;
  int32_t row = 0;
};

struct TimeLimit {
  int32_t limited = 0;
  int32_t line = kNoTimeLine;
  std::string text;
};

CLuaBridge* TipScripts() {
  const bool context = HasClientContext();
  CLuaBridge* luaBridge = ContextLuaBridge();
  return context ? luaBridge : nullptr;
}

// The description line of a status (1 the first), the time line filled with the time text; false
// when the script fails or has no such line.
bool AskTipLine(int32_t statusId, int32_t line, const std::string* timeText, std::string& out, uint32_t* colour) {
  const char* text = nullptr;
  int32_t c1 = 0, c2 = 0, c3 = 0;
  const bool answered =
      colour ? CallLuaFunction(TipScripts(), "GetStateIconDescript", "dd>sddd", statusId, line, &text, &c1, &c2, &c3)
             : CallLuaFunction(TipScripts(), "GetStateIconDescript", "dd>s", statusId, line, &text);
  if (!answered || !text || text[0] == '\0') return false;
  out = timeText ? FormatMessageText(text, {*timeText}) : std::string(text);
  if (colour) {
    *colour = static_cast<uint32_t>(c1) + static_cast<uint32_t>(c2) * 256u + static_cast<uint32_t>(c3) * 65536u;
  }
  return true;
}

TimeLimit AskTimeLimit(const CGameMode& mode, int32_t statusId) {
  TimeLimit limit;
  if (!CallLuaFunction(TipScripts(), "GetTimeLimitInfo", "d>dd", statusId, &limit.limited, &limit.line)) {
    return TimeLimit();
  }
  if (limit.limited) {
    int32_t found = statusId;
    limit.text = FormatStatusTimeLeft(mode, statusId, found);
  }
  return limit;
}

UITransBalloonText& TipBalloon() {
  UITransBalloonText*& balloon = ScreenServiceState.statusInfoWnd;
  if (balloon) {
    balloon->SetLines(kBlankTip, 0);
    return *balloon;
  }
  balloon = new UITransBalloonText();
  balloon->Create(50, 50);
  InstanceUIWindows()->AddWindow(balloon);
  balloon->m_textColor = kTipTextColor;
  // Shown only once it holds more than its blank.
  balloon->SetShow(0);
  balloon->SetLines(kBlankTip, 0);
  return *balloon;
}

// A line replaces the blank the balloon starts with, else it goes below the others.
void AddTipLine(UITransBalloonText& balloon, const std::string& text, uint32_t colour) {
  if (balloon.Text() == kBlankTip) balloon.SetLines(text, colour);
  else balloon.AddColoredLine(text, colour);
}

void FillAmmunitionLine(UITransBalloonText& balloon) {
  const PlayerState* playerState = ContextPlayer();
  const ItemListState* itemLists = ContextItemLists();
  if (!playerState || playerState->m_ammoInventoryIndex == 0) return;
  CItemRecord ammunition;
  itemLists->GetInventoryItem(ammunition, playerState->m_ammoInventoryIndex);
  if (ammunition.m_index == 0) return;
  balloon.SetLines(ammunition.GetDisplayName() + " : " + std::to_string(ammunition.m_count), kAmmunitionColor);
}

void FillDescriptionLines(UITransBalloonText& balloon, int32_t statusId, const TimeLimit& limit) {
  for (int32_t line = 1; line <= kMaxTipLines; ++line) {
    std::string text;
    uint32_t colour = 0;
    if (!AskTipLine(statusId, line, line == limit.line ? &limit.text : nullptr, text, &colour)) return;
    if (line == 1) balloon.SetLines(text, colour);
    else AddTipLine(balloon, text, colour);
  }
}

// The overheat value while it is recent; an old one is forgotten.
void AddOverheatLine(UITransBalloonText& balloon) {
  ScreenServiceStateData& state = ScreenServiceState;
  if (timeGetTime() - state.overheatTime >= kOverheatShownMs) {
    state.overheatValue = 0;
    return;
  }
  if (state.overheatValue != 0)
    AddTipLine(balloon, FormatMessageText(GetMsgString(kMsgOverheat), {state.overheatValue}), 0);
}

void PlaceTip(UITransBalloonText& balloon, const TipPlace& place) {
  const int W = ScreenState.g_screenWidth, H = ScreenState.g_screenHeight;
  const int x = W - kTipRightGap - place.column * kTipCellWidth - balloon.GetWidth() - kTipIconSize;
  int y = kTipTop + 3 + place.row * kTipCellHeight;
  if (y + balloon.GetHeight() > H) y = H - balloon.GetHeight();
  balloon.SetShow(1);
  balloon.Move(x, y);
}

void RebuildTip(int32_t statusId, const TipPlace& place, const TimeLimit& limit) {
  UITransBalloonText& balloon = TipBalloon();
  if (statusId == kStatusAmmunition) FillAmmunitionLine(balloon);
  else FillDescriptionLines(balloon, statusId, limit);
  if (statusId == kStatusOverheat) AddOverheatLine(balloon);
  if (balloon.Text() != kBlankTip && !balloon.Text().empty()) PlaceTip(balloon, place);
  ScreenServiceState.hoveredStatusIcon = statusId;
}

// The tip's time line, every step, as the time goes down.
void RefreshTimeLine(int32_t statusId, const TimeLimit& limit) {
  UITransBalloonText* balloon = ScreenServiceState.statusInfoWnd;
  if (!limit.limited || limit.text.empty() || limit.line == kNoTimeLine || !balloon) return;
  std::string text;
  if (AskTipLine(statusId, limit.line, &limit.text, text, nullptr)) balloon->SetLine(text, limit.line - 1);
}

}  // namespace

int32_t StatusIconRows(int32_t screenHeight) {
  const int32_t rows = (screenHeight - (kTipTop + 1)) / kTipCellHeight;
  return rows > 0 ? rows : 1;
}

bool IsStatusTipSwitchOn() {
  const ChatState* context = ContextChat();
  if (!context) return false;
  return context->m_chatSwitches.m_isStateInfoOn != 0;
}

void UpdateStatusIconTip(CGameMode& mode, int32_t x, int32_t y) {
  ScreenServiceStateData& state = ScreenServiceState;
  if (state.statusInfoWnd) state.statusInfoWnd->SetShow(0);
  const auto count = static_cast<int64_t>(GameModeStatusIcons(mode).m_statusIconList.size());
  if (count == 0) return;
  const int W = ScreenState.g_screenWidth;
  const int32_t rows = StatusIconRows(ScreenState.g_screenHeight);
  const int64_t columns = count / rows + (count % rows != 0 ? 1 : 0);
  const int64_t px = x, py = y;
  if (px < W - kTipColumnsSlack - kTipCellWidth * columns || px > W - kTipRightGap || py < kTipTop ||
      py > kTipTop + static_cast<int64_t>(kTipCellHeight) * rows) {
    state.hoveredStatusIcon = -1;
    return;
  }
  const int64_t fromRight = W - kTipRightGap - px, fromTop = py - kTipTop;
  const TipPlace place{static_cast<int32_t>(fromRight / kTipCellWidth), static_cast<int32_t>(fromTop / kTipCellHeight)};
  // The bottom edge of the last row belongs to no icon (it would name the next column's first).
  if (fromRight % kTipCellWidth > kTipIconSize || fromTop % kTipCellHeight > kTipIconSize || place.row >= rows) return;
  const int64_t index = place.row + static_cast<int64_t>(place.column) * rows;
  if (index >= count) return;
  const int32_t statusId = GameModeStatusIcons(mode).m_statusIconList[static_cast<size_t>(index)].values[0];
  if (statusId == kEmptyPlace) {
    state.hoveredStatusIcon = -1;
    if (state.statusInfoWnd) state.statusInfoWnd->SetLines(kBlankTip, 0);
    return;
  }
  const TimeLimit limit = AskTimeLimit(mode, statusId);
  const bool rebuiltEveryStep = statusId == kStatusOverheat || statusId == kStatusAmmunition;
  if (statusId == state.hoveredStatusIcon && state.statusInfoWnd && !rebuiltEveryStep) {
    if (!state.statusInfoWnd->Text().empty()) state.statusInfoWnd->SetShow(1);
  } else {
    RebuildTip(statusId, place, limit);
  }
  RefreshTimeLine(statusId, limit);
}
