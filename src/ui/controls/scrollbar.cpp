#include "ui/controls/scrollbar.h"

#include <algorithm>

#include "core/shell/messagenumbers.h"
#include "core/shell/mode.h"
#include "core/shell/moderunner.h"
#include "resources/bitmapres.h"
#include "resources/resourcecache.h"
#include "ui/controls/controlbitmap.h"
#include "ui/uipath.h"
#include "ui/uiwindows.h"

bool UIScrollBar::IsClickThrough() {
  if (m_range != 0) return false;
  return m_parent ? m_parent->IsClickThrough() : false;
}

int UIScrollBar::GetThumbLength() {
  const int track = GetTrackLength();
  int thumb = m_total != 0 ? static_cast<int>(static_cast<int64_t>(track) * m_page / m_total) : track;
  if (m_minThumb && thumb < kMinThumbLength) thumb = kMinThumbLength;
  return thumb;
}

void UIScrollBar::Create(int x, int y, int orientation, int length) {
  m_orientation = orientation;
  int width = length, height = length;
  if (orientation == kHorizontal) {
    height = m_thickness;
  } else if (orientation == kVertical) {
    width = m_thickness;
  }
  Lay(x, y, width, height);
}

void UIScrollBar::CreateEx(int x, int y, int length, int orientation, int arrowLength, int thickness) {
  m_orientation = orientation;
  m_arrowLength = arrowLength;
  m_thickness = thickness;
  int width = 0, height = 0;
  if (orientation == kHorizontal) {
    width = length;
    height = thickness;
  } else if (orientation == kVertical) {
    width = thickness;
    height = length;
  }
  Lay(x, y, width, height);
}

void UIScrollBar::Lay(int x, int y, int width, int height) {
  UIWindow::Resize(width, height);
  Move(x, y);
  OnCreate(width, height);
  OnAfterCreate(width, height);
}

void UIScrollBar::SetRange(int range, int page, int total) {
  m_range = range;
  m_page = page;
  m_total = total;
  Invalidate();
  if (m_pos > m_range) m_pos = m_range;
}

int UIScrollBar::FitToContent(int position, int page, int total) {
  const int hidden = std::max(0, total - page);
  SetRange(hidden, page, total);
  if (hidden == 0) return 0;
  position = std::clamp(position, 0, hidden);
  SetPos(position);
  return position;
}

int UIScrollBar::GetThumbOffset() {
  // Owners ask only while there is something to scroll; a range of 0 has the thumb at the start.
  if (m_range == 0) return 0;
  return static_cast<int>(static_cast<int64_t>(GetFreeTrack()) * m_pos / m_range);
}

int UIScrollBar::HitTestPart(int x, int y) {
  if (m_range == 0 || x < 0 || y < 0 || x >= m_w || y >= m_h) return kPartNone;
  if (m_orientation != kHorizontal && m_orientation != kVertical) return kPartNone;
  const int p = m_orientation == kVertical ? y : x;
  const int length = m_orientation == kVertical ? m_h : m_w;
  const int offset = GetThumbOffset();
  if (p < m_arrowLength) return kPartFirstArrow;
  if (p < m_arrowLength + offset) return kPartTrackBefore;
  if (p < m_arrowLength + offset + GetThumbLength()) return kPartThumb;
  if (p < length - m_arrowLength) return kPartTrackAfter;
  return kPartSecondArrow;
}

void UIScrollBar_Custom::Load(Bitmap which, const char* name) {
  m_names[which] = name ? name : "";
  CResourceCache* cache = InstanceCResourceCache();
  m_bitmaps[which] = (name && *name && cache) ? dynamic_cast<CBitmapRes*>(cache->GetRes(name)) : nullptr;
}

void UIScrollBar_Custom::SetTrackBitmaps(const char* top, const char* middle, const char* bottom) {
  Load(kTrackTop, top);
  Load(kTrackMiddle, middle);
  Load(kTrackBottom, bottom);
  Invalidate();
}

void UIScrollBar_Custom::SetArrowBitmaps(const char* first, const char* second) {
  Load(kFirstArrow, first);
  Load(kSecondArrow, second);
  Invalidate();
}

void UIScrollBar_Custom::SetThumbBitmaps(const char* top, const char* middle, const char* bottom) {
  Load(kThumbTop, top);
  Load(kThumbMiddle, middle);
  Load(kThumbBottom, bottom);
  Invalidate();
}

// ---- Mouse ----

int32_t UIScrollBar::SendToParent(int message, int32_t amount) {
  if (!m_parent) return 0;
  return static_cast<int32_t>(m_parent->HandleMessage(this, message, amount, 0, 0, 0));
}

void UIScrollBar::Resize(int width, int height) {
  Invalidate();
  if (m_orientation == kHorizontal) height = m_thickness;
  else if (m_orientation == kVertical) width = m_thickness;
  UIWindow::Resize(width, height);
  OnAfterCreate(width, height);
}

void UIScrollBar::OnLButtonDown(int x, int y) {
  if (m_range == 0) {
    if (m_parent) m_parent->OnLButtonDown(x + m_x, y + m_y);
    return;
  }
  const int32_t oldState = m_barState;
  const int part = HitTestPart(x, y);
  m_pressX = x;
  m_pressY = y;
  m_dragSent = 0;
  const bool vertical = m_orientation == kVertical;
  switch (part) {
    case kPartFirstArrow: SendToParent(vertical ? kWndMsgScrollVertical : kWndMsgScrollHorizontal, -1); break;
    case kPartSecondArrow: SendToParent(vertical ? kWndMsgScrollVertical : kWndMsgScrollHorizontal, 1); break;
    case kPartTrackBefore: SendToParent(vertical ? kWndMsgScrollUp : kWndMsgScrollLeft, 0); break;
    case kPartTrackAfter: SendToParent(vertical ? kWndMsgScrollDown : kWndMsgScrollRight, 0); break;
    case kPartThumb:
      InstanceUIWindows()->SetCapture(this);
      m_barState = kStateDragging;
      break;
    default: break;
  }
  if (m_barState != oldState) Invalidate();
}

void UIScrollBar::OnLButtonDblClk(int x, int y) {
  UIScrollBar::OnLButtonDown(x, y);
  if (m_range == 0 && m_parent) m_parent->OnLButtonDblClk(x + m_x, y + m_y);
}

void UIScrollBar::OnMouseMove(int x, int y) {
  if (m_range == 0) {
    if (m_parent) m_parent->OnMouseMove(x + m_x, y + m_y);
    return;
  }
  const int thumb = GetThumbLength();
  // A thumb that fills the track cannot move.
  if (GetTrackLength() == thumb) return;
  int32_t state = kStateNormal;
  switch (HitTestPart(x, y)) {
    case kPartFirstArrow: state = kStateOverFirstArrow; break;
    case kPartThumb: state = kStateOverThumb; break;
    case kPartSecondArrow: state = kStateOverSecondArrow; break;
    default: break;
  }
  if (state != m_barState) {
    m_barState = state;
    Invalidate();
  }
  if (InstanceUIWindows()->GetCapture() != this || !m_parent) return;
  const int freeTrack = GetFreeTrack();
  const bool vertical = m_orientation == kVertical;
  const int travel = vertical ? y - m_pressY : x - m_pressX;
  const int32_t target = static_cast<int32_t>((static_cast<int64_t>(m_range) + 1) * travel / freeTrack);
  if (target == m_dragSent) return;
  // Rows the parent refused are asked for again on the next move.
  m_dragSent += SendToParent(vertical ? kWndMsgScrollVertical : kWndMsgScrollHorizontal, target - m_dragSent);
}

void UIScrollBar::OnSetCursor(int, int) {
  if (CMode* mode = CModeRunner::CurrentMode()) mode->SetCursor(m_range != 0 ? 2 : 0);
}

void UIScrollBar::OnLButtonUp(int x, int y) {
  if (m_range == 0) {
    if (m_parent) m_parent->OnLButtonUp(x + m_x, y + m_y);
    return;
  }
  UIWindows* manager = InstanceUIWindows();
  if (manager->GetCapture() == this) manager->ReleaseCapture();
}

void UIScrollBar::OnRButtonUp(int x, int y) {
  if (m_range == 0 && m_parent) m_parent->OnRButtonUp(x + m_x, y + m_y);
}

void UIScrollBar::OnMouseWheel(int delta) {
  if (m_parent) m_parent->OnMouseWheel(delta);
}

// ---- Drawing ----

namespace {

constexpr int kTrackTile = 13;
constexpr int kThumbStep = 4;

CBitmapRes* UiBitmap(const char* name) { return LoadUIBitmap(std::string(kUIFolder) + name); }
CBitmapRes* BasicBitmap(const char* name) { return LoadUIBitmap(std::string(kUIFolder) + "basic_interface\\" + name); }
using ctrlbitmap::HeightOf;

}  // namespace

bool UIScrollBar::BeginDraw() {
  ClearDC(kColorKey);
  return m_range != 0;
}

void UIScrollBar::OnDraw() {
  if (!BeginDraw()) return;
  const bool vertical = m_orientation == kVertical;
  if (!vertical && m_orientation != kHorizontal) return;
  // Along the bar is y for a vertical bar and x for a horizontal one.
  auto put = [&](int along, CBitmapRes* bitmap, bool keyed) {
    if (vertical) DrawBitmap(0, along, bitmap, keyed);
    else DrawBitmap(along, 0, bitmap, keyed);
  };
  const int length = GetLength(), a = m_arrowLength;
  put(1, UiBitmap(vertical ? "scroll0up.bmp" : "scroll1left.bmp"), false);
  CBitmapRes* tile = UiBitmap(vertical ? "scroll0mid.bmp" : "scroll1mid.bmp");
  const int span = length - a - 14;
  const int tiles = span / kTrackTile + (span % kTrackTile != 0 ? 1 : 0);
  for (int i = 0; i < tiles; ++i) put(a + i * kTrackTile, tile, false);
  put(length - a - kTrackTile, tile, false);
  if (vertical) FillRect(0, length - a, m_w, kTrackTile, kColorKey);
  else FillRect(length - a, 0, kTrackTile, m_h, kColorKey);
  put(length - a - 1, UiBitmap(vertical ? "scroll0down.bmp" : "scroll1right.bmp"), true);
  const int top = a + GetThumbOffset(), thumb = GetThumbLength();
  put(top, UiBitmap(vertical ? "scroll0bar_up.bmp" : "scroll1bar_left.bmp"), true);
  CBitmapRes* middle = UiBitmap(vertical ? "scroll0bar_mid.bmp" : "scroll1bar_mid.bmp");
  for (int at = top + kThumbStep; at < top + thumb - kThumbStep; at += kThumbStep) put(at, middle, true);
  put(top + thumb - kThumbStep, UiBitmap(vertical ? "scroll0bar_down.bmp" : "scroll1bar_right.bmp"), true);
}

void UIScrollBar2::OnDraw() {
  if (!BeginDraw() || m_orientation != kVertical) return;
  const int length = m_h, a = m_arrowLength;
  FillRect(0, 11, 10, length - 21, 0x000000);
  DrawBitmap(0, 0, BasicBitmap("dialscr_up.bmp"), false);
  DrawBitmap(0, length - a - 1, BasicBitmap("dialscr_down.bmp"), false);
  FillRect(0, a + GetThumbOffset() + 1, 10, GetThumbLength() - 1, 0xAFAAA5);
}

void UIScrollBar3::OnDraw() {
  if (!BeginDraw() || m_orientation != kVertical) return;
  const int length = m_h, a = m_arrowLength;
  FillRect(0, 10, 9, length - 20, 0xF1F1F1);
  DrawBitmap(0, 0, BasicBitmap("dialscr_up1.bmp"), false);
  DrawBitmap(0, length - a, BasicBitmap("dialscr_down1.bmp"), false);
  const int thumb = GetThumbLength();
  const int height = thumb > length - 20 ? 0 : thumb - 1;
  FillRect(0, std::max(a + GetThumbOffset(), 9) + 1, 9, height, 0xE9E9E9);
  m_minThumb = 0;
}

void UIScrollBar4::OnDraw() {
  if (!BeginDraw() || m_orientation != kHorizontal) return;
  DrawBitmap(0, 0, BasicBitmap("scrollbar.bmp"), false);
  DrawBitmap(m_arrowLength + GetThumbOffset(), 0, BasicBitmap("scroll_bar.bmp"), true);
}

void UIScrollBar_Custom::OnDraw() {
  if (!BeginDraw() || m_orientation != kVertical) return;
  const int length = m_h, a = m_arrowLength;
  DrawBitmap(0, 0, m_bitmaps[kFirstArrow], true);
  DrawBitmap(0, length - HeightOf(m_bitmaps[kSecondArrow]), m_bitmaps[kSecondArrow], true);
  const int top = a + GetThumbOffset(), thumb = GetThumbLength();
  const int topHeight = HeightOf(m_bitmaps[kThumbTop]), tileHeight = HeightOf(m_bitmaps[kThumbMiddle]);
  DrawBitmap(0, top, m_bitmaps[kThumbTop], true);
  if (tileHeight > 0) {
    const int tiles = (thumb - topHeight) / tileHeight;
    for (int i = 0; i < tiles; ++i) DrawBitmap(0, top + topHeight + i * tileHeight, m_bitmaps[kThumbMiddle], true);
  }
  DrawBitmap(0, top + thumb - HeightOf(m_bitmaps[kThumbBottom]), m_bitmaps[kThumbBottom], true);
}
