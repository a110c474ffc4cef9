#include "ui/controls/scrollbar.h"

#include "resources/bitmapres.h"
#include "resources/resourcecache.h"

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
  UIWindow::Resize(width, height);
  Move(x, y);
  OnCreate(width, height);
  OnAfterCreate(width, height);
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
