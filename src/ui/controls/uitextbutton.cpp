#include "ui/controls/uitextbutton.h"

#include <algorithm>
#include <cstring>

#include "core/shell/messagenumbers.h"
#include "platform/window.h"
#include "ui/controls/chateditctrl.h"
#include "ui/controls/tagmgr.h"
#include "ui/uihooks.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr int kTextButtonTipOffsetY = -20;
constexpr const char* kTextButtonNaviOpen = "<NAVIL>";
constexpr const char* kTextButtonNaviClose = "</NAVIL>";
constexpr size_t kCoordinateChars = 4;  // two base-62 numbers of two digits each

}  // namespace

// ---- UITextButton ----

void UITextButton::SetText(const char* text, uint32_t colour, int32_t fontKind, int32_t fontHeight, uint8_t outline,
                           uint8_t underline) {
  const std::string value = text ? text : "";
  m_caption = value;
  m_text = value;
  m_curColour = m_normalColour = m_hoverColour = colour;
  m_fontKind = fontKind;
  m_fontHeight = fontHeight;
  m_outline = outline;
  m_underline = underline;
  const int width = fontHeight * static_cast<int>(value.size()) / 2 + outline * 4 + 12;
  const int height = fontHeight + 2;
  Resize(width, height);
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UITextButton::FitToText(int maxWidth, int height) {
  if (m_caption.empty()) return;
  m_text = m_caption;
  const int width = GetTextWidth(m_caption.c_str(), 0, m_fontKind, m_fontHeight, m_outline) + 2;
  Resize(width, m_fontHeight + 2);
  // Link buttons ask for their label's width + 1: the box is the maximum whenever the natural size
  // exceeds it, and the caption is cut only when the text itself does not fit.
  if (maxWidth < width) {
    const char* cut = EllipsizeText(m_caption.c_str(), maxWidth, m_fontKind, m_fontHeight, m_outline);
    m_text = cut ? cut : m_caption;
    Resize(maxWidth, height);
  }
}

void UITextButton::CreateFittedToText(int maxWidth, int height) {
  m_text = m_caption;
  const int width = GetTextWidth(m_caption.c_str(), 0, m_fontKind, m_fontHeight, m_outline) + 2;
  if (maxWidth < width) {
    const char* cut = EllipsizeText(m_caption.c_str(), maxWidth, m_fontKind, m_fontHeight, m_outline);
    m_text = cut ? cut : m_caption;
    Create(maxWidth, height);
  } else {
    Create(width, m_fontHeight + 2);
  }
}

void UITextButton::SetLinkParams(const std::string& text) {
  if (text.empty()) return;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    if (comma == std::string::npos) {
      m_linkParams.push_back(text.substr(from));
      return;
    }
    m_linkParams.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
}

std::string UITextButton::GetLinkParam(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_linkParams.size()) return {};
  return m_linkParams[static_cast<size_t>(index)];
}

void UITextButton::SetColors(uint32_t colour, uint32_t hoverColour) {
  m_curColour = m_normalColour = colour;
  m_hoverColour = hoverColour;
  Invalidate();
}

void UITextButton::FitToTextInPlace() {
  m_text = m_caption;
  Resize(GetTextWidth(m_caption.c_str(), 0, m_fontKind, m_fontHeight, m_outline) + 2, m_fontHeight + 2);
}

void UITextButton::CenterIn(int w, int h) { Move(m_x + (w - m_w) / 2, m_y + (h - m_h) / 2); }

void UITextButton::OnDraw() {
  ClearDC(kColorKey);
  if (m_parent) m_parent->Invalidate();
  const int top = TextTop();
  if (m_outline) {
    TextOutOutlined(1, top, m_text.c_str(), 0, m_curColour, m_outlineColour, m_fontKind, m_fontHeight, 0);
  } else {
    TextOut(1, top, m_text.c_str(), 0, m_fontKind, m_fontHeight, m_curColour, 0);
  }
  if (m_underline) FillRect(0, m_h - 1, m_w, 1, m_curColour);
}

void UITextButton::OnMouseMove(int x, int y) {
  if (m_disabled) return;
  int32_t state = kStateNormal;
  if (IsInside(x, y)) {
    m_curColour = m_hoverColour;
    state = InstanceUIWindows()->GetCapture() == this ? kStatePressed : kStateHover;
  } else {
    m_curColour = m_normalColour;
  }
  if (state != m_state) SetState(state);
}

void UITextButton::Report(int message) {
  if (m_parent) m_parent->HandleMessage(this, message, m_id, m_textUserValue, 0, 0);
}

void UITextButton::Release(int x, int y, int message) {
  if (EndPress(x, y)) Report(message);
}

void UITextButton::OnLButtonUp(int x, int y) { Release(x, y, kWndMsgTextLeftClick); }

void UITextButton::OnRButtonUp(int x, int y) { Release(x, y, kWndMsgTextRightClick); }

void UITextButton::OnRButtonDown(int, int) {
  if (m_disabled) return;
  Invalidate();
  Report(kWndMsgTextRightClick);
}

void UITextButton::OnMouseHover(int x, int y) {
  if (m_parent) m_parent->OnMouseHover(x + m_x, y + m_y);
  UIButton::OnMouseHover(x, y);
}

void UITextButton::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

// ---- UINaviLinkButton ----

bool UINaviLinkButton::ParseLink(const std::string& link, std::string& mapName, int32_t& x, int32_t& y) {
  const size_t close = link.find(kTextButtonNaviClose);
  // The coordinates must be there in front of the closing tag.
  if (close == std::string::npos || close < kCoordinateChars) return false;
  const size_t at = close - kCoordinateChars;
  x = CTagMgr::Base62Decode(link.substr(at, 2));
  y = CTagMgr::Base62Decode(link.substr(at + 2, 2));
  std::string name = link.substr(0, at);
  if (name.find(kTextButtonNaviOpen) != std::string::npos)
    name = name.substr(std::min(name.size(), std::strlen(kTextButtonNaviOpen)));
  mapName = name;
  return !mapName.empty();
}

void UINaviLinkButton::OnLButtonDown(int, int) {
  std::string mapName;
  int32_t x = 0, y = 0;
  if (!ParseLink(m_naviLink, mapName, x, y)) return;
  GetUIHooks().startNaviToMap(mapName, x, y);
}

// ---- UIItemTagButton ----

void UIItemTagButton::OnLButtonDown(int x, int y) {
  if (m_disabled) return;
  // Shift-clicks put the tag into the focused item-tag edit; they send nothing here.
  if (plat::Window().IsKeyDown(VK_SHIFT)) {
    InsertItemLinkIntoFocus(m_itemLink);
    return;
  }
  const bool inside = IsInside(x, y);
  m_state = inside ? kStateHover : kStateNormal;
  Invalidate();
  // Sent last: the receiver may delete the tag.
  if (inside && m_parent) {
    m_parent->HandleMessage(this, kWndMsgTextLeftClick, m_id, m_textUserValue, reinterpret_cast<intptr_t>(&m_itemLink),
                            0);
  }
}

void UIItemTagButton::OnMouseHover(int x, int y) {
  if (m_disabled) return;
  OnMouseMove(x, y);
  if ("<" + m_toolTip + ">" != m_caption) ShowToolTipBalloon(m_toolTip, 0, kTextButtonTipOffsetY);
}

// ---- UIItemMoveInfo ----

void UIItemMoveInfo::OnMouseHover(int, int) {
  if (UIWindow* window = InstanceUIWindows()->CreateWindowById(kWindowIdRoundBoxTooltip)) {
    window->HandleMessage(this, kWndMsgShowMoveRestrictions, m_itemValue, 0, 0, 0);
  }
}

void UIItemMoveInfo::OnMouseLeave() {
  InstanceUIWindows()->SetShownById(kWindowIdRoundBoxTooltip, 0);
  Invalidate();
}
