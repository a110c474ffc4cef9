#include "ui/controls/uibutton.h"

#include "context/contextlua.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/lua/luabridge.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/uicolors.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using uicolor::kBalloonWhite;
using uicolor::kBlack;
using uicolor::kWhite;
constexpr int kCursorNormal = 0;
constexpr int kButtonCursorHand = 2;
constexpr int kCaptionHeight = 12;
constexpr int kToolTipOffsetY = -20;
// Buttons of the basic information window (and of window 182) tell it whether the mouse is on them.
constexpr int kBasicInfoHoverCommand = 254;
// The ids whose tooltip the data scripts give, and the window that keeps its own.
constexpr int kScriptedToolTipA = 184;
constexpr int kScriptedToolTipB = 185;
constexpr int kOwnToolTipParent = 203;
// The buttons that record their window's edit texts before they report.
constexpr int kRecordingButtonA = 167;
constexpr int kRecordingButtonB = 304;

#define UI_FOLDER "\xC0\xAF\xC0\xFA\xC0\xCE\xC5\xCD\xC6\xE4\xC0\xCC\xBD\xBA\\"
#define BASIC_FOLDER UI_FOLDER "basic_interface\\"

CBitmapRes* GetBitmap(const char* name) {
  CResourceCache* cache = InstanceCResourceCache();
  return cache ? dynamic_cast<CBitmapRes*>(cache->GetRes(name)) : nullptr;
}

int Centre(int outer, int inner) { return static_cast<int>((outer - inner) * 0.5); }

}  // namespace

// ---- UIButton ----

void UIButton::SetActive(bool active) {
  m_disabled = active ? 0 : 1;
  Invalidate();
  m_show = active ? 1 : 0;
}

void UIButton::SetState(int32_t state) {
  m_state = state;
  Invalidate();
}

void UIButton::SetCaption(const char* text) {
  m_caption = text ? text : "";
  Invalidate();
}

void UIButton::SetToolTip(const char* text) {
  if (text) m_toolTip = text;
}

void UIButton::OnLButtonDown(int, int) {
  if (m_disabled) return;
  InstanceUIWindows()->SetCapture(this);
  SetState(kStatePressed);
}

void UIButton::OnLButtonDblClk(int x, int y) { UIButton::OnLButtonDown(x, y); }

void UIButton::OnMouseMove(int x, int y) {
  if (m_disabled) return;
  UIWindows* manager = InstanceUIWindows();
  const int32_t state = IsInside(x, y) ? (manager->GetCapture() == this ? kStatePressed : kStateHover) : kStateNormal;
  if (state != m_state) SetState(state);
  if (m_parent && (m_parent == manager->FindWindowById(kWindowIdBasicInfo) ||
                   m_parent == manager->FindWindowById(kWindowIdButtonsOfBasic))) {
    m_parent->HandleMessage(this, kWndMsgCommand, kBasicInfoHoverCommand, m_state != kStateNormal ? 1 : 0, 0, 0);
  }
}

void UIButton::OnMouseTrack(int x, int y) {
  // The point is in the parent's coordinates; both edges of the button count as on it.
  const bool on = x >= m_x && x <= m_x + m_w && y >= m_y && y <= m_y + m_h;
  if (!on && m_state != kStateNormal) SetState(kStateNormal);
}

void UIButton::SendCommand() {
  if (!m_parent) {
    if (CMode* mode = CModeRunner::CurrentMode()) mode->HandleMessage(kModeMsgButton, m_id, m_userValue, 0, 0);
    return;
  }
  if (!InstanceUIWindows()->IsActionAllowed(kActionOperateInPlayback, m_parent->GetId())) return;
  if (m_id == kRecordingButtonA || m_id == kRecordingButtonB) m_parent->RecordEditTexts();
  m_parent->HandleMessage(this, kWndMsgCommand, m_id, m_userValue, 0, 0);
}

bool UIButton::EndPress(int x, int y) {
  UIWindows* manager = InstanceUIWindows();
  if (m_disabled || manager->GetCapture() != this) return false;
  const bool inside = IsInside(x, y);
  m_state = inside ? kStateHover : kStateNormal;
  Invalidate();
  manager->ReleaseCapture();
  return inside;
}

void UIButton::OnLButtonUp(int x, int y) {
  if (EndPress(x, y)) SendCommand();
}

void UIButton::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(m_disabled ? kCursorNormal : kButtonCursorHand);
}

void UIButton::ShowToolTipBalloon(const std::string& text, int offsetX, int offsetY) {
  if (text.empty()) return;
  int x = offsetX, y = offsetY;
  GetGlobalPos(x, y);
  if (CMode* mode = CModeRunner::CurrentMode()) mode->ShowBalloonNotice(text.c_str(), x, y, kBalloonWhite, 0);
}

void UIButton::OnMouseHover(int x, int y) {
  if (m_parent && (m_id == kScriptedToolTipA || m_id == kScriptedToolTipB) && m_parent->GetId() != kOwnToolTipParent) {
    if (m_id == kScriptedToolTipB && m_parent->GetId() != 0) {
      m_toolTip.clear();
    } else {
      const char* text = nullptr;
      if (CallLuaFunction(ContextLuaBridge(), "GetBeHaviorOfWindow", "d>s", m_parent->GetId(), &text) && text) {
        m_toolTip = text;
      }
    }
  }
  if (m_disabled) return;
  OnMouseMove(x, y);
  ShowToolTipBalloon(m_toolTip, 0, kToolTipOffsetY);
}

void UIButton::OnDraw() {
  if (!m_drawDefaultLook) return;
  static const char* const kLooks[] = {UI_FOLDER "sml_button_up.bmp", UI_FOLDER "sml_button_act.bmp",
                                       UI_FOLDER "sml_button_down.bmp"};
  if (m_state >= 0 && m_state <= 2) DrawBitmap(0, 0, GetBitmap(GetUIPath(kLooks[m_state])), false);
  TextOut(0, 0, m_caption.c_str(), 0, 0, kCaptionHeight, kBlack, 0);
}

// ---- UIBitmapButton ----

CBitmapRes* UIBitmapButton::LoadButtonBitmap(const std::string& name) {
  if (name.empty()) return nullptr;
  return GetBitmap(ClientInfo.ServiceType != kServiceKorea ? GetUIPath(name.c_str()) : name.c_str());
}

bool UIBitmapButton::SetBitmapName(const char* name, int state) {
  if (!name) return false;
  CBitmapRes* bitmap = LoadButtonBitmap(name);
  if (!bitmap) return false;
  if (bitmap->GetWidth() > m_bitmapWidth) m_bitmapWidth = bitmap->GetWidth();
  if (bitmap->GetHeight() > m_bitmapHeight) m_bitmapHeight = bitmap->GetHeight();
  if (state >= 0 && state < kBitmapStates) m_bitmapNames[state] = name;
  return true;
}

void UIBitmapButton::DrawStateBitmap(bool disabledAlways) {
  std::string name;
  if (m_disabled && (disabledAlways || !m_bitmapNames[kLookDisabled].empty())) name = m_bitmapNames[kLookDisabled];
  else if (m_state >= 0 && m_state <= 2) name = m_bitmapNames[m_state];
  if (CBitmapRes* bitmap = LoadButtonBitmap(name)) DrawBitmap(0, 0, bitmap, false);
}

void UIBitmapButton::OnDraw() {
  DrawStateBitmap(false);
  if (m_redrawParent && m_parent) m_parent->Invalidate();
}

// ---- UIBmpTextButton ----

void UIBmpTextButton::AddCaption(int32_t key, int32_t fontHeight, uint32_t colour, uint8_t bold, uint8_t shadow,
                                 int32_t x, int32_t y) {
  if (FindCaptionLayer(key)) return;
  CaptionLayer layer{key, x, y, fontHeight, bold, colour, shadow};
  const SIZE extent = GetTextExtent(m_bmpCaption.c_str(), 0, 0, fontHeight, bold);
  if (x == kCentred) layer.x = Centre(m_w, extent.cx);
  if (y == kCentred) layer.y = Centre(m_h, extent.cy);
  m_layers.push_back(layer);
}

const UIBmpTextButton::CaptionLayer* UIBmpTextButton::FindCaptionLayer(int32_t key) const {
  for (const CaptionLayer& layer : m_layers) {
    if (layer.key == key) return &layer;
  }
  return nullptr;
}

void UIBmpTextButton::OnDraw() {
  ClearDC(kColorKey);
  DrawStateBitmap(true);
  if (!m_bmpCaption.empty()) {
    const int look = m_disabled ? kLookDisabled : m_state;
    if (const CaptionLayer* layer = FindCaptionLayer(look)) {
      const char* text = m_bmpCaption.c_str();
      const int x = layer->x, y = layer->y, h = layer->fontHeight, bold = layer->bold;
      const bool shadow = layer->shadow == 1;
      switch (look) {
        case kLookDisabled:
          if (shadow) TextOut(x, y, text, 0, 0, h, 0xE2E2E2, 0);
          TextOut(x + 1, y + 1, text, 0, 0, h, layer->colour, bold);
          break;
        case kStatePressed:
          if (shadow) TextOut(x, y, text, 0, 0, h, kWhite, bold);
          TextOut(x + 1, y + 1, text, 0, 0, h, layer->colour, bold);
          break;
        default:
          if (shadow) TextOut(x + 1, y + 1, text, 0, 0, h, look == kStateHover ? 0xC7A796 : 0xD7D7D7, bold);
          TextOut(x, y, text, 0, 0, h, layer->colour, bold);
          break;
      }
    } else {
      DrawCaptionPair(*this, m_bmpCaption, look, kCaptionHeight);
    }
  }
  if (m_redrawParent && m_parent) m_parent->Invalidate();
}

// ---- UIBasicButton ----

bool UIBasicButton::SetText(int width, const char* text) {
  if (!text) return false;
  Resize(width, m_h);
  m_text = text;
  if (GetTextWidth(text, 0, 0, kCaptionHeight, 0) > width) return false;
  Invalidate();
  return true;
}

std::vector<int> UIBasicButton::PiecePositions(int width) {
  std::vector<int> xs{0};
  const int n = (width - 2 * kPieceWidth) / kPieceWidth + 1;
  for (int i = 1; i <= n; ++i) xs.push_back(i == n ? width - 2 * kPieceWidth : i * kPieceWidth);
  xs.push_back(width - kPieceWidth);
  return xs;
}

void UIBasicButton::OnDraw() {
  ClearDC(kColorKey);
  static const char* const kPieces[4][3] = {
      {BASIC_FOLDER "btn_out_left.bmp", BASIC_FOLDER "btn_out_mid.bmp", BASIC_FOLDER "btn_out_right.bmp"},
      {BASIC_FOLDER "btn_over_left.bmp", BASIC_FOLDER "btn_over_mid.bmp", BASIC_FOLDER "btn_over_right.bmp"},
      {BASIC_FOLDER "btn_press_left.bmp", BASIC_FOLDER "btn_press_mid.bmp", BASIC_FOLDER "btn_press_right.bmp"},
      {BASIC_FOLDER "btn_disable_left.bmp", BASIC_FOLDER "btn_disable_mid.bmp", BASIC_FOLDER "btn_disable_right.bmp"}};
  const int look = m_disabled ? kLookDisabled : (m_state >= 0 && m_state <= 2 ? m_state : kStateNormal);
  const std::vector<int> xs = PiecePositions(m_w);
  for (size_t i = 0; i < xs.size(); ++i) {
    const int piece = i == 0 ? 0 : i + 1 == xs.size() ? 2 : 1;
    DrawBitmap(xs[i], 0, GetBitmap(GetUIPath(kPieces[look][piece])), false);
  }
  DrawCaptionPair(*this, m_text, look, kCaptionHeight);
  if (m_redrawParent && m_parent) m_parent->Invalidate();
}

void DrawCaptionPair(UIWindow& w, const std::string& text, int look, int h) {
  if (text.empty()) return;
  const SIZE extent = w.GetTextExtent(text.c_str(), 0, 0, h, 0);
  const int x = Centre(w.GetWidth(), extent.cx);
  const int y = Centre(w.GetHeight(), extent.cy);
  const char* t = text.c_str();
  switch (look) {
    case UIButton::kLookDisabled:
      w.TextOut(x, y, t, 0, 0, h, 0xE2E2E2, 0);
      w.TextOut(x + 1, y + 1, t, 0, 0, h, 0x6F6F6F, 0);
      break;
    case UIButton::kStateHover:
      w.TextOut(x + 1, y + 1, t, 0, 0, h, 0xC7A796, 0);
      w.TextOut(x, y, t, 0, 0, h, kBlack, 0);
      break;
    case UIButton::kStatePressed:
      w.TextOut(x, y, t, 0, 0, h, kWhite, 0);
      w.TextOut(x + 1, y + 1, t, 0, 0, h, kBlack, 0);
      break;
    default:
      w.TextOut(x + 1, y + 1, t, 0, 0, h, 0xD7D7D7, 0);
      w.TextOut(x, y, t, 0, 0, h, kBlack, 0);
      break;
  }
}

// ---- UINoneVisibleButton ----

void UINoneVisibleButton::OnDraw() { ClearDC(kColorKey); }
