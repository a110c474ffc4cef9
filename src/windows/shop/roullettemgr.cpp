#include "windows/shop/roullettemgr.h"

#include "context/screenstate.h"
#include "ui/uiwindowmgr.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr int32_t kLowDisplayWidth = 800;
constexpr int32_t kLowDisplayHeight = 600;
constexpr int32_t kLowDisplayDrop = 3;

}  // namespace

void CRoulletteMgr::Reset() {
  m_prizes.clear();
  m_value = 0;
  m_stage = 0;
  for (uint32_t& points : m_points) points = 0;
  m_currentPrizeNumber = -1;
  m_currentPrize = CItemRecord();
  m_resultSlot = 0;
  m_resultFlag1 = m_resultFlag2 = 0;
  m_resultPrize = CItemRecord();
  m_markerShown = false;
  m_markerX = m_markerY = m_markerOffsetX = m_markerOffsetY = 0;
  m_spinning = false;
  m_spinStart = 0;
  m_spinSpeed = 0;
}

void CRoulletteMgr::AddPrize(uint64_t key, uint16_t count) {
  RoulettePrize prize;
  prize.stage = static_cast<uint16_t>(key & 0xFFFF);
  prize.slot = static_cast<uint16_t>((key >> 16) & 0xFFFF);
  prize.item.SetItemNumber(static_cast<int32_t>(key >> 32));
  prize.item.m_count = count;
  m_prizes.push_back(prize);
}

void CRoulletteMgr::SelectPrize(int32_t itemNumber) {
  m_currentPrizeNumber = itemNumber;
  m_currentPrize = CItemRecord();
  if (itemNumber == -1) return;
  for (const RoulettePrize& prize : m_prizes) {
    if (prize.item.GetItemNumber() == itemNumber) {
      m_currentPrize = prize.item;
      return;
    }
  }
}

void CRoulletteMgr::SetResult(uint16_t slot, uint8_t flag1, uint8_t flag2) {
  m_resultSlot = slot;
  m_resultFlag1 = flag1;
  m_resultFlag2 = flag2;
  m_resultPrize = CItemRecord();
  for (const RoulettePrize& prize : m_prizes) {
    if (prize.stage == m_stage && prize.slot == slot) {
      m_resultPrize = prize.item;
      return;
    }
  }
}

void CRoulletteMgr::PlaceMarker(int32_t x, int32_t y, int32_t offsetX, int32_t offsetY) {
  if (ScreenState.g_screenWidth == kLowDisplayWidth && ScreenState.g_screenHeight == kLowDisplayHeight) {
    y += kLowDisplayDrop;
    offsetY += kLowDisplayDrop;
  }
  m_markerShown = true;
  m_markerX = x;
  m_markerY = y;
  m_markerOffsetX = offsetX;
  m_markerOffsetY = offsetY;
}

void CRoulletteMgr::StartSpin(int32_t x, int32_t y, int32_t offsetX, int32_t offsetY, uint32_t now) {
  PlaceMarker(x, y, offsetX, offsetY);
  m_spinning = true;
  m_spinStart = now;
  m_spinSpeed = kSpinSpeed;
  UIWindowMgr* windows = InstanceUIWindowMgr();
  if (auto* wheel = windows ? dynamic_cast<UIRoulletteWnd*>(windows->FindWindowById(kWindowIdRoullette)) : nullptr) {
    wheel->m_isReady = 0;
  }
}
