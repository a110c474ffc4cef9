// Mouse routing, once a frame: deferred deletions first, then the pointer goes to the capture
// window or to the window under it, under the modal rule; framed windows that are pressed come to
// the front, drop-down lists close on a press outside them, and the caller learns whether the
// pointer belongs to the interface.
#include <algorithm>

#include "context/interfacestate.h"
#include "core/shell/framewake.h"
#include "core/shell/moderunner.h"
#include "core/shell/modetypes.h"
#include "core/shell/mouse.h"
#include "core/shell/shellstate.h"
#include "network/replaymgr.h"
#include "platform/clock.h"
#include "ui/controls/editctrl.h"
#include "ui/hostedbrowser.h"
#include "ui/language.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

// Windows showing animated previews: redrawn in every step without a capture.
constexpr int kPreviewWndIds[] = {
    kWindowIdNewSelectChar,     kWindowIdEquip,        kWindowIdNCash, kWindowIdViewedEquip,
    kWindowIdSelCharForUServer, kWindowIdSecondCostume};

}  // namespace

bool UIWindowMgr::DoubleClicksIgnored() const {
  return ShellState.ReplayPlaybackActive && CModeRunner::CurrentType() == kModeGame;
}

UIWindow* UIWindowMgr::HitTest(int x, int y) {
  UIWindow* hit = nullptr;
  const auto hitsAt = [&](UIWindow* top) {
    UIWindow* w = top->HitTest(x, y);
    if (w && w->GetShow()) hit = w;
    return hit != nullptr;
  };
  // The top window first; the kept order serves outside a walk (ListedOrder).
  if (m_walkDepth == 0) {
    const std::vector<UIWindow*>& order = ListedOrder();
    for (size_t i = order.size(); i-- > 0;) {
      if (hitsAt(order[i])) break;
    }
  } else {
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
      if (hitsAt(*it)) break;
    }
  }
  m_prevHoverSerial = m_curHoverSerial;
  m_curHoverSerial = hit ? hit->GetSerial() : 0;
  if (m_prevHoverSerial == m_curHoverSerial) return hit;
  // The window of the previous serial among the top-level windows and their direct children.
  m_leaveTarget = m_enteredWindow;
  if (m_leaveTarget && m_leaveTarget->GetParent() && m_leaveTarget->GetParent()->GetParent()) m_leaveTarget = nullptr;
  m_enteredWindow = hit && (!hit->GetParent() || !hit->GetParent()->GetParent()) ? hit : nullptr;
  // Enter before leave, so that a window handing over to its neighbour never sees neither.
  if (hit) {
    m_routeTarget = hit;
    hit->OnMouseEnter();
    if (m_routeTarget != hit) hit = nullptr;
  }
  UIWindow* left = m_leaveTarget;
  m_leaveTarget = nullptr;
  if (m_prevHoverSerial != 0 && left && left->GetSerial() == m_prevHoverSerial) left->OnMouseLeave();
  return hit;
}

void UIWindowMgr::RouteCaptured(int x, int y, uint32_t left, int wheel) {
  UIWindow* c = m_capture;
  int ox = 0, oy = 0;
  c->GetGlobalPos(ox, oy);
  const int lx = x - ox, ly = y - oy;
  // The window may go inside any of its handlers: the steps stop there.
  m_routeTarget = c;
  auto alive = [&] { return m_routeTarget == c; };
  if (left == CMouse::BUTTON_PRESSED) {
    UIWindow* root = c->GetRootWindow();
    if (root->IsFrameWindow()) BringToFront(root);
    c->OnLButtonDown(lx, ly);
  } else if (left == CMouse::BUTTON_DOUBLECLICK && !DoubleClicksIgnored()) {
    c->OnLButtonDown(lx, ly);
    if (alive()) c->OnLButtonDblClk(lx, ly);
  }
  if (!alive()) return;
  c->OnSetCursor(lx, ly);
  if (!alive()) return;
  if (x == m_lastMouseX && y == m_lastMouseY) {
    c->OnMouseHover(lx, ly);
  } else {
    c->OnMouseMove(lx, ly);
  }
  if (!alive()) return;
  if (wheel != 0) c->OnMouseWheel(wheel);
  if (!alive()) return;
  if (left == CMouse::BUTTON_RELEASED) c->OnLButtonUp(lx, ly);
  // The right button does not reach a capture window.
}

int UIWindowMgr::RouteToPointer(int x, int y, uint32_t left, uint32_t right, int wheel) {
  UIWindow* t = HitTest(x, y);
  if (m_modal && t && t != m_modal && !t->IsDescendantOf(m_modal)) t = nullptr;
  if (left == CMouse::BUTTON_PRESSED) m_activeTopWindow = t ? t->GetRootWindow() : nullptr;
  int result = kPointerOverNothing;
  if (t) {
    result = t->IsClickThrough() ? kPointerClickThrough : kPointerTaken;
    int ox = 0, oy = 0;
    t->GetGlobalPos(ox, oy);
    const int lx = x - ox, ly = y - oy;
    m_routeTarget = t;
    auto alive = [&] { return m_routeTarget == t; };
    auto raise = [&] {
      UIWindow* root = t->GetRootWindow();
      if (root->IsFrameWindow()) BringToFront(root);
    };
    auto step = [&](auto&& call) {
      if (alive()) call();
    };
    if (left == CMouse::BUTTON_DOUBLECLICK && !DoubleClicksIgnored()) step([&] { t->OnLButtonDblClk(lx, ly); });
    if (right == CMouse::BUTTON_DOUBLECLICK) step([&] { t->OnRButtonDblClk(lx, ly); });
    if (left == CMouse::BUTTON_PRESSED) {
      step([&] {
        raise();
        t->OnLButtonDown(lx, ly);
      });
    }
    if (right == CMouse::BUTTON_PRESSED) {
      step([&] {
        raise();
        t->OnRButtonDown(lx, ly);
      });
    }
    step([&] { t->OnSetCursor(lx, ly); });
    if (x == m_lastMouseX && y == m_lastMouseY) {
      step([&] { t->OnMouseHover(lx, ly); });
    } else {
      step([&] { t->OnMouseMove(lx, ly); });
    }
    if (wheel != 0) step([&] { t->OnMouseWheel(wheel); });
    if (right == CMouse::BUTTON_RELEASED) step([&] { t->OnRButtonUp(lx, ly); });
    if (left == CMouse::BUTTON_RELEASED) step([&] { t->OnLButtonUp(lx, ly); });
    if (!alive()) t = nullptr;
  }
  // A press anywhere but on an open drop-down list closes it.
  if (left == CMouse::BUTTON_PRESSED) {
    for (int id : {kWindowIdComboBox, kWindowIdComboBoxId}) {
      UIWindow* list = FindWindowById(id);
      if (list && (!t || (t != list && !t->IsDescendantOf(list)))) CloseWindowById(id);
    }
  }
  for (int id : kPreviewWndIds) {
    if (UIWindow* w = FindWindowById(id)) w->Invalidate();
  }
  if (!ContextInterface()->m_skillListAltView) {
    if (UIWindow* w = FindWindowById(kWindowIdNewSkillList)) w->Invalidate();
  }
  // The window the pointer left sees it go once more, relative to its own place.
  if (t && t != m_hovered) {
    if (UIWindow* h = m_hovered) {
      int hx = 0, hy = 0;
      h->GetGlobalPos(hx, hy);
      h->OnMouseMove(x - hx, y - hy);
      if (m_hovered == h) h->OnSetCursor(x - hx, y - hy);
    }
    if (m_routeTarget == t) m_hovered = t;
  }
  return result;
}

bool UIWindowMgr::TakeFocusLook() {
  FocusLook look;
  look.focus = m_focus;
  look.blinkStep = timeGetTime() / UIEditCtrl::kBlinkMs;
  // The loop that sleeps wakes for the next blink step, which the control's redraw would note.
  WakeFrameAt((look.blinkStep + 1) * UIEditCtrl::kBlinkMs);
  if (CLanguage* language = CurrentLanguage()) {
    look.text = language->GetText();
    look.composition = language->GetComposition();
    look.keyStroke = language->GetKeyStrokeText();
    look.caret = language->GetCaret();
    look.anchor = language->GetAnchor();
    look.compositionCursor = language->GetCompositionCursor();
  }
  if (look == m_focusLook) return false;
  m_focusLook = std::move(look);
  return true;
}

int UIWindowMgr::ProcessInput() {
  const int x = ShellState.Mouse.GetXPos(), y = ShellState.Mouse.GetYPos();
  const uint32_t left = ShellState.Mouse.GetLButton(), right = ShellState.Mouse.GetRButton();
  const int wheel = ShellState.Mouse.GetWheel();
  int result = kPointerOverNothing;
  DeletePendingWindows();
  DeleteQueuedBrowsers();
  DeleteMarkedMiniPartyWindows();
  // A dragged party row's copy keeps under the pointer, so that the release lands on it.
  MoveMiniPartyDragWindow(x, y);
  if (m_capture) {
    result = kPointerTaken;
    RouteCaptured(x, y, left, wheel);
  } else {
    result = RouteToPointer(x, y, left, right, wheel);
  }
  m_routeTarget = nullptr;
  // Carets blink and typing shows in the focused control: it and its window redraw when either
  // shows something new.
  if (m_focus && TakeFocusLook()) {
    m_focus->Invalidate();
    UIWindow* root = m_focus->GetRootWindow();
    if (root->GetId() != kWindowIdGuildPositionManage) root->Invalidate();
  }
  m_lastMouseX = x;
  m_lastMouseY = y;
  if (m_modal) result = kPointerTaken;
  for (const auto& [handle, browser] : m_browsers) {
    if (browser->m_shown) result = kPointerTaken;
  }
  if (m_mainBrowser && m_mainBrowser->m_shown) result = kPointerTaken;
  ForEachTopLevel(true, [&](UIWindow* w) { w->OnMouseTrack(x, y); });
  return result;
}
