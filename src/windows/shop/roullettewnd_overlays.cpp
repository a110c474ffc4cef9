// The roulette window's animated overlays (sprite mode 2): a sprite over the start and over the
// receive button while the pointer is on them, which presses its button when it is clicked, and the
// arrow that points at the stage the next spin starts from.
//
// A click on an overlay sends its button's command as the overlay's own: a press and a release
// that both arrive within one frame (as a quick click may) still press the button once, where
// watching the overlay's pressed look from frame to frame would miss them.
#include <string>

#include "context/screenstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "ui/controls/uibutton.h"
#include "ui/controls/uispritebutton.h"
#include "windows/shop/roullettemgr.h"
#include "windows/shop/roullettewnd.h"

namespace {

constexpr int kRouletteOverlaySide = 99;
constexpr int kRouletteArrowOverlayW = 35, kRouletteArrowOverlayH = 40;
constexpr int kRouletteMsgStartTip = 2684;
constexpr int kRouletteMsgReceiveTip = 2683;
// The pointer is on a button while the mode shows this cursor.
constexpr int32_t kRouletteButtonCursor = 2;
// The look a pressed overlay takes as it hides.
constexpr int32_t kRouletteOverlaySpent = 3;

// Hidden, animating action 0 from its first frame; a click sends the command.
UISpriteButton* MakeRouletteOverlay(UIWindow& parent, const char* base, int width, int height, int32_t command) {
  auto* overlay = new UISpriteButton();
  overlay->SetId(command);
  const std::string name = std::string("roullette\\") + base;
  overlay->SetSpriteName((name + ".spr").c_str());
  overlay->SetActName((name + ".act").c_str());
  overlay->Create(width, height);
  overlay->m_action = 0;
  overlay->m_frame = 0;
  overlay->m_animate = 1;
  overlay->SetShow(0);
  parent.AddChild(overlay);
  return overlay;
}

void ShowRouletteOverlayAt(UISpriteButton& overlay, int x, int y, const char* tip) {
  overlay.Move(x, y);
  if (tip) overlay.m_toolTip = tip;
  overlay.SetShow(1);
}

}  // namespace

void UIRoulletteWnd::MakeOverlays() {
  if (ScreenState.g_spriteMode != kOverlaySpriteMode) return;
  m_startOverlay = MakeRouletteOverlay(*this, "Start", kRouletteOverlaySide, kRouletteOverlaySide, kStartButtonId);
  m_receiveOverlay =
      MakeRouletteOverlay(*this, "GetWinPrize", kRouletteOverlaySide, kRouletteOverlaySide, kReceiveButtonId);
  // The arrow only shows: its clicks press nothing.
  m_arrowOverlay =
      MakeRouletteOverlay(*this, "stageArrow", kRouletteArrowOverlayW, kRouletteArrowOverlayH, kWindowIdNone);
}

void UIRoulletteWnd::TakeOverlayClick(const UIWindow* sender) {
  UISpriteButton* overlay = sender == m_startOverlay     ? m_startOverlay
                            : sender == m_receiveOverlay ? m_receiveOverlay
                                                         : nullptr;
  UIBitmapButton* button = overlay == m_startOverlay ? m_startButton : m_receiveButton;
  if (!overlay || !button) return;
  overlay->SetState(kRouletteOverlaySpent);
  overlay->SetShow(0);
  overlay->m_toolTip.clear();
  button->SetState(UIButton::kStatePressed);
}

void UIRoulletteWnd::StepOverlays() {
  const CRoulletteMgr* roulette = InstanceCRoulletteMgr();
  if (!roulette || !m_startButton || !m_receiveButton || !m_startOverlay || !m_receiveOverlay || !m_arrowOverlay) {
    return;
  }
  if (m_startButton->GetState() == UIButton::kStateHover && m_canSpin) {
    if (!roulette->m_spinning)
      ShowRouletteOverlayAt(*m_startOverlay, kStartX, kButtonY, GetMsgString(kRouletteMsgStartTip));
    const int32_t arrowY = HoverArrowAt();
    if (arrowY >= 0) ShowRouletteOverlayAt(*m_arrowOverlay, kArrowOverlayX, arrowY, nullptr);
    m_startButton->SetState(UIButton::kStateNormal);
  }
  if (m_receiveButton->GetState() == UIButton::kStateHover) {
    ShowRouletteOverlayAt(*m_receiveOverlay, kReceiveX, kButtonY, GetMsgString(kRouletteMsgReceiveTip));
    m_receiveButton->SetState(UIButton::kStateNormal);
  }
  const CMode* mode = CModeRunner::CurrentMode();
  UISpriteButton* const overlays[] = {m_startOverlay, m_receiveOverlay, m_arrowOverlay};
  if (!mode || mode->m_cursorKind != kRouletteButtonCursor || roulette->m_spinning) {
    // Only a change is drawn again: the board is not redrawn every frame the pointer is elsewhere.
    bool shown = false;
    for (UISpriteButton* overlay : overlays) {
      shown = shown || overlay->GetShow();
      overlay->SetShow(0);
    }
    if (shown) Invalidate();
  }
  // The shown ones keep animating.
  if (roulette->m_resultHeld && m_receiveOverlay->GetShow()) m_receiveOverlay->Invalidate();
  if (!roulette->m_spinning) {
    for (UISpriteButton* overlay : {m_startOverlay, m_arrowOverlay}) {
      if (overlay->GetShow()) overlay->Invalidate();
    }
  }
}
