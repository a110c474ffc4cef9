// The boxes' skinned bar: the track tiled between its ends and the thumb of its hot state.
#include <string>

#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/uipath.h"

namespace {

constexpr uint32_t kRiveroBarKey = 0xFFFF00FF;

CBitmapRes* RiveroBarBitmap(const std::string& name) {
  return LoadUIBitmapIfPresent(std::string(kUIFolder) + "rivero\\" + name);
}

// Tiles the middle bitmap down from y over the length.
void TileDown(UIWindow& bar, CBitmapRes* middle, int y, int length) {
  const int step = ctrlbitmap::HeightOf(middle);
  if (step <= 0 || length <= 0) return;
  const int tiles = (length + step - 1) / step;
  for (int i = 0; i < tiles; ++i) bar.DrawBitmap(0, y + i * step, middle, true);
}

}  // namespace

bool UIRiveroScrollBar::ThumbOn(int track, int position, int page, int range, Thumb& out) {
  // The bar divides by its range: without one there is no thumb.
  if (range <= 0 || track <= 0) return false;
  out.offset = static_cast<int>(int64_t{track} * position / range);
  out.length = static_cast<int>(int64_t{track} * page / range);
  return true;
}

void UIRiveroScrollBar::OnDraw() {
  FillRect(0, 0, m_w, m_h, kRiveroBarKey);
  if (m_range <= 0 || m_orientation != kVertical) return;
  CBitmapRes* top = RiveroBarBitmap("scrollbar_bg_top.bmp");
  CBitmapRes* bottom = RiveroBarBitmap("scrollbar_bg_btm.bmp");
  const int topHeight = ctrlbitmap::HeightOf(top), bottomHeight = ctrlbitmap::HeightOf(bottom);
  DrawBitmap(0, 0, top, true);
  TileDown(*this, RiveroBarBitmap("scrollbar_bg_mid.bmp"), topHeight, m_h - topHeight - bottomHeight);
  DrawBitmap(0, m_h - bottomHeight, bottom, true);
  const char* look = m_barState == kStateNormal      ? "out"
                     : m_barState == kStateOverThumb ? "over"
                     : m_barState == kStateDragging  ? "press"
                                                     : nullptr;
  Thumb thumb;
  if (!look || !ThumbOn(m_h - topHeight - bottomHeight, m_pos, m_page, m_range, thumb)) return;
  const std::string stem = std::string("scrollbar_thumb_") + look;
  CBitmapRes* thumbTop = RiveroBarBitmap(stem + "_top.bmp");
  CBitmapRes* thumbBottom = RiveroBarBitmap(stem + "_btm.bmp");
  const int y = topHeight + thumb.offset;
  const int thumbTopHeight = ctrlbitmap::HeightOf(thumbTop);
  DrawBitmap(0, y, thumbTop, true);
  TileDown(*this, RiveroBarBitmap(stem + "_mid.bmp"), y + thumbTopHeight,
           thumb.length - thumbTopHeight - ctrlbitmap::HeightOf(thumbBottom));
  DrawBitmap(0, y + thumb.length - ctrlbitmap::HeightOf(thumbBottom), thumbBottom, true);
  if (m_parent) m_parent->Invalidate();
}
