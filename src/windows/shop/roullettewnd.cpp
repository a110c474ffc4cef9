#include "windows/shop/roullettewnd.h"

#include <string>

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "network/connection.h"
#include "network/packetids.h"
#include "ui/controls/controlbitmap.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uistatictext.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uiwindowfactory.h"
#include "ui/uiwindowrenderhooks.h"
#include "ui/uiwindows.h"
#include "ui/windowparts.h"
#include "windows/shop/roullettemgr.h"

namespace {

constexpr int kRouletteMsgTitle = 2641;
constexpr int kRouletteMsgSpinning = 2640;
constexpr int kRouletteMsgOptions = 2600;
constexpr uint32_t kRouletteNoticeRed = 0x6464FF;
constexpr int kRouletteBodyY = 17;
constexpr int kRouletteArrowX = 482;
constexpr int kRouletteHoverArrowX = UIRoulletteWnd::kArrowOverlayX;
constexpr int kRouletteHoverArrowDrop = 7;  // 344 - 337: the hover arrow stands higher
constexpr int kRouletteAfterPrizeArrow = 297;
// The prize icons' cells: x from the cell, y from the stage.
constexpr int kRouletteIconLeft = 159;
constexpr int kRouletteIconBottom = 344;
constexpr int kRouletteHitLeft = 158, kRouletteHitWidth = 27, kRouletteHitHeight = 26;
constexpr int kRouletteBalloonLeft = 155, kRouletteBalloonBottom = 330;
constexpr int kRouletteWonX = 189, kRouletteWonY = 145;
constexpr int kRouletteWonLeft = 186, kRouletteWonRight = 216, kRouletteWonTop = 143, kRouletteWonBottom = 173;
constexpr int kRouletteWonBalloonX = 186, kRouletteWonBalloonY = 130;
constexpr int kRouletteSelectedX = 60, kRouletteSelectedY = 135;
constexpr int kRouletteSelectedLeft = 60, kRouletteSelectedRight = 88, kRouletteSelectedTop = 133,
              kRouletteSelectedBottom = 163;
constexpr int kRouletteSelectedBalloonX = 57, kRouletteSelectedBalloonY = 121;
constexpr int kRouletteCounterX = 575;
constexpr int kRouletteCounterY[CRoulletteMgr::kCounterKinds] = {134, 218, 302};
constexpr int kRouletteCounterWidth = 25, kRouletteCounterHeight = 12;
// Counter thresholds: any bottom point, or ten middle or top points, buy a spin.
constexpr int32_t kRouletteEnoughPoints = 10;
constexpr int kRouletteTopCounter = 0, kRouletteMiddleCounter = 1, kRouletteBottomCounter = 2;
constexpr int32_t kRouletteMiddleStep = 2, kRouletteTopStep = 4;
constexpr int kRouletteGrey = 0;

std::string RoulettePicture(const char* name) { return std::string(kUIFolder) + "basic_interface\\roullette\\" + name; }

UIBitmapButton* MakeRouletteButton(UIWindow& parent, const char* normal, const char* pressed, int32_t id) {
  const std::string normalName = RoulettePicture(normal);
  return wndparts::AddButton(&parent, new UIBitmapButton(), id, UIRoulletteWnd::kHiddenAt, UIRoulletteWnd::kHiddenAt,
                             normalName, normalName, RoulettePicture(pressed));
}

bool RouletteCanSpinFromPoints(const CRoulletteMgr& roulette) {
  return roulette.m_counters[kRouletteBottomCounter] > 0 ||
         roulette.m_counters[kRouletteMiddleCounter] >= kRouletteEnoughPoints ||
         roulette.m_counters[kRouletteTopCounter] >= kRouletteEnoughPoints;
}

bool InRouletteBox(int x, int y, int left, int right, int top, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

bool CloseRoulette(UIWindows& mgr, int id) {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->SendIdOnly(kPacketRouletteCloseRequest);
  if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) roulette->Reset();
  return mgr.RunUsualCloseStep(id);
}

}  // namespace

REGISTER_WINDOW(UIRoulletteWnd::kWindowId, UIRoulletteWnd);
WINDOW_CLOSE_STEP(UIRoulletteWnd::kWindowId, CloseRoulette);

namespace {

[[maybe_unused]] const bool kRouletteHookFilled = [] {
  RenderHooks().rouletteOverlay = [](UIWindow& window) {
    if (auto* roulette = dynamic_cast<UIRoulletteWnd*>(&window)) roulette->DrawOverlay();
  };
  return true;
}();

}  // namespace

void UIRoulletteWnd::OnCreate(int, int) {
  AddCloseButton("", 0);
  m_startButton = MakeRouletteButton(*this, "StartRoullette_a.bmp", "StartRoullette_b.bmp", kStartButtonId);
  MakeOverlays();
  m_receiveButton = MakeRouletteButton(*this, "GetWinPrize_a.bmp", "GetWinPrize_b.bmp", kReceiveButtonId);
  for (int i = 0; i < CRoulletteMgr::kCounterKinds; ++i) {
    auto* text = new UIStaticText();
    text->Create(kRouletteCounterWidth, kRouletteCounterHeight);
    text->Move(kRouletteCounterX, kRouletteCounterY[i]);
    text->SetTextColor(0, 0, 0);
    AddChild(text);
    m_counterTexts[i] = text;
  }
}

void UIRoulletteWnd::DrawOverlay() {
  if (CRoulletteMgr* roulette = InstanceCRoulletteMgr()) roulette->StepAndDraw();
}

int32_t UIRoulletteWnd::GetNextRowStep() {
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette) return 0;
  if (roulette->m_resultHeld) {
    return roulette->m_stage + 1 < CRoulletteMgr::kStageCount && !roulette->m_finalResult ? 1 : 0;
  }
  if (roulette->m_counters[kRouletteBottomCounter] > 0) return 0;
  if (roulette->m_counters[kRouletteMiddleCounter] >= kRouletteEnoughPoints) return kRouletteMiddleStep;
  if (roulette->m_counters[kRouletteTopCounter] >= kRouletteEnoughPoints) return kRouletteTopStep;
  return 0;
}

void UIRoulletteWnd::UpdateButtons() {
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette || !m_startButton || !m_receiveButton) return;
  const bool topStage = roulette->m_stage == CRoulletteMgr::kStageCount - 1;
  if (!topStage && RouletteCanSpinFromPoints(*roulette)) m_startButton->Move(kStartX, kButtonY);
  if (roulette->m_spinning) m_startButton->Move(kHiddenAt, kHiddenAt);
  if (roulette->m_resultHeld) {
    m_receiveButton->Move(kReceiveX, kButtonY);
    if (!topStage) m_startButton->Move(kStartX, kButtonY);
  } else {
    m_receiveButton->Move(kHiddenAt, kHiddenAt);
  }
}

void UIRoulletteWnd::OnDraw() {
  DrawTitleBar(false, GetMsgString(kRouletteMsgTitle), 0);
  DrawBackground(kRouletteBodyY, 0, RoulettePicture("roulletteBG.bmp").c_str());
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette) return;
  for (int i = 0; i < CRoulletteMgr::kCounterKinds; ++i) {
    // Only a changed count is set: setting a text asks for the next frame's drawing.
    const std::string count = std::to_string(roulette->m_counters[i]);
    if (m_counterTexts[i] && m_counterTexts[i]->m_fullText != count) m_counterTexts[i]->SetText(count.c_str(), 0);
  }
  const bool live = roulette->m_spinning || roulette->m_resultHeld;
  if (roulette->m_spinning || (roulette->m_resultHeld && !roulette->m_finalResult)) {
    DrawBitmap(kRouletteArrowX, kRouletteIconBottom - CRoulletteMgr::kStageStep * roulette->m_stage,
               LoadUIBitmap(RoulettePicture("stageArrow.bmp")), true);
  }
  if (m_hoverArrowY >= 0) {
    DrawBitmap(kRouletteHoverArrowX, m_hoverArrowY, LoadUIBitmap(RoulettePicture("stageArrow.bmp")), true);
  }
  UpdateButtons();
  for (const auto& [key, prize] : roulette->Prizes()) {
    const int x = kRouletteIconLeft + CRoulletteMgr::kCellStep * (prize.stage + prize.slot);
    const int y = kRouletteIconBottom - CRoulletteMgr::kStageStep * prize.stage;
    if (prize.stage == roulette->m_stage && live) DrawItemIcon(x, y, prize.item, false, false);
    else DrawItemIconStretched(kRouletteGrey, x, y, prize.item, false, false);
  }
  if (roulette->m_resultHeld && roulette->m_resultItem.m_count != 0) {
    DrawItemIcon(kRouletteWonX, kRouletteWonY, roulette->m_resultItem, false, false);
  }
  if (roulette->m_selectedItem.m_count != 0) {
    DrawItemIcon(kRouletteSelectedX, kRouletteSelectedY, roulette->m_selectedItem, false, false);
  }
}

int32_t UIRoulletteWnd::HoverArrowAt() const {
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  int32_t arrowY = -1;
  if (!roulette) return arrowY;
  if (!roulette->m_spinning) {
    arrowY = kRouletteIconBottom - kRouletteHoverArrowDrop -
             CRoulletteMgr::kStageStep * (roulette->m_stage + GetNextRowStep());
  }
  if (roulette->m_resultHeld && !roulette->m_finalResult) {
    arrowY = kRouletteAfterPrizeArrow - CRoulletteMgr::kStageStep * roulette->m_stage;
  }
  return arrowY;
}

void UIRoulletteWnd::OnProcess() {
  UIFrameWnd::OnProcess();
  if (m_startOverlay) {
    StepOverlays();
    return;
  }
  int32_t arrowY = -1;
  if (m_startButton && m_startButton->GetState() == UIButton::kStateHover && m_canSpin) {
    arrowY = HoverArrowAt();
    m_startButton->SetState(UIButton::kStateNormal);
  }
  if (arrowY != m_hoverArrowY) {
    m_hoverArrowY = arrowY;
    Invalidate();
  }
}

CItemRecord UIRoulletteWnd::HitTestPrize(int x, int y) {
  m_hoveredRow = 0;
  m_hoveredSlot = 0;
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  for (int32_t row = 0; row < CRoulletteMgr::kStageCount; ++row) {
    const int top = kRouletteIconBottom - CRoulletteMgr::kStageStep * row;
    if (y < top || y > top + kRouletteHitHeight) continue;
    m_hoveredRow = row;
    for (int32_t slot = 0; slot <= CRoulletteMgr::kLastCell - row; ++slot) {
      const int left = kRouletteHitLeft + CRoulletteMgr::kCellStep * (row + slot);
      if (x < left || x > left + kRouletteHitWidth) continue;
      m_hoveredSlot = slot;
      const CItemRecord* prize = roulette ? roulette->FindPrize(row, slot) : nullptr;
      return prize ? *prize : CItemRecord();
    }
    return CItemRecord();
  }
  return CItemRecord();
}

CItemRecord UIRoulletteWnd::PointedRecord(int x, int y, int& balloonX, int& balloonY) {
  CItemRecord record = HitTestPrize(x, y);
  balloonX = kRouletteBalloonLeft + CRoulletteMgr::kCellStep * (m_hoveredRow + m_hoveredSlot);
  balloonY = kRouletteBalloonBottom - CRoulletteMgr::kStageStep * m_hoveredRow;
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette) return record;
  if (InRouletteBox(x, y, kRouletteWonLeft, kRouletteWonRight, kRouletteWonTop, kRouletteWonBottom)) {
    balloonX = kRouletteWonBalloonX;
    balloonY = kRouletteWonBalloonY;
    if (roulette->m_resultHeld) record = roulette->m_resultItem;
  }
  if (InRouletteBox(x, y, kRouletteSelectedLeft, kRouletteSelectedRight, kRouletteSelectedTop,
                    kRouletteSelectedBottom)) {
    balloonX = kRouletteSelectedBalloonX;
    balloonY = kRouletteSelectedBalloonY;
    record = roulette->m_selectedItem;
  }
  return record;
}

void UIRoulletteWnd::OnMouseHover(int x, int y) {
  int balloonX = 0, balloonY = 0;
  const CItemRecord record = PointedRecord(x, y, balloonX, balloonY);
  if (record.m_count == 0) return;
  std::string name = record.GetDisplayName();
  if (record.m_isIdentified && record.m_optionCount != 0) {
    name = FormatMessageText(GetMsgString(kRouletteMsgOptions), {name, static_cast<int32_t>(record.m_optionCount)});
  }
  GetGlobalPos(balloonX, balloonY);
  if (CMode* mode = CModeRunner::CurrentMode())
    mode->ShowBalloonNotice(name.c_str(), balloonX, balloonY, uicolor::kBalloonWhite, 0);
}

void UIRoulletteWnd::OnRButtonDown(int x, int y) {
  int balloonX = 0, balloonY = 0;
  const CItemRecord record = PointedRecord(x, y, balloonX, balloonY);
  if (record.m_count == 0) return;
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* description = windows ? windows->CreateWindowById(kWindowIdItemCollection) : nullptr) {
    description->HandleMessage(this, kWndMsgShowItemDescription, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
  }
}

int64_t UIRoulletteWnd::HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                      intptr_t a4) {
  if (message == kWndMsgRefresh) {
    Invalidate();
    return 0;
  }
  if (message == kMsgClaimAnswered) {
    m_claimPending = false;
    Invalidate();
    return 0;
  }
  if (message != kWndMsgCommand) return UIFrameWnd::HandleMessage(sender, message, a1, a2, a3, a4);
  TakeOverlayClick(sender);
  CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  CKesConnection* connection = InstanceCKesConnection();
  if (a1 == kCloseButtonId) {
    if (roulette && roulette->m_spinning) {
      if (UIWindows* windows = InstanceUIWindows()) {
        const std::string text = GetMsgString(kRouletteMsgSpinning);
        windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), kRouletteNoticeRed, 0, 0);
      }
    } else if (UIWindows* windows = InstanceUIWindows()) {
      windows->CloseWindowById(kWindowId);
    }
  } else if (a1 == kStartButtonId) {
    if (m_canSpin && connection) {
      connection->SendIdOnly(kPacketRouletteSpinRequest);
      m_canSpin = 0;
    }
  } else if (a1 == kReceiveButtonId) {
    if (roulette && roulette->m_resultHeld && connection && !m_claimPending) {
      m_claimPending = true;
      uint8_t packet[] = {static_cast<uint8_t>(kPacketRouletteReceiveRequest & 0xFF),
                          static_cast<uint8_t>(kPacketRouletteReceiveRequest >> 8), static_cast<uint8_t>(a2 & 0xFF)};
      connection->SendPacket(sizeof packet, packet);
    }
  }
  return 0;
}
