#include <string>

#include "ui/controls/controlbitmap.h"
#include "ui/controls/scrollbar.h"
#include "ui/uipath.h"

namespace {

constexpr const char* kNaviFolder = "navigation_interface3\\";

std::string NaviName(const char* name) { return std::string(kUIFolder) + kNaviFolder + name; }

}  // namespace

void UIScrollBar_Navi::OnDraw() {
  if (!BeginDraw()) return;
  if (m_orientation == kVertical) {
    const int a = kCap;
    const int tiles = (m_h - 2 * a + a - 1) / a;
    CBitmapRes* mid = LoadUIBitmap(NaviName("Navi_scroll_mid.bmp"));
    for (int i = 1; i <= tiles; ++i) DrawBitmap(0, a * i, mid, false);
    DrawBitmap(0, 0, LoadUIBitmap(NaviName("Navi_scroll_up.bmp")), false);
    DrawBitmap(0, m_h - a, LoadUIBitmap(NaviName("Navi_scroll_down.bmp")), false);
    // The thumb's pictures are taken by their names as they stand, over the track.
    CBitmapRes* up = LoadControlBitmap(NaviName("Navi_bar_up.bmp"));
    CBitmapRes* body = LoadControlBitmap(NaviName("Navi_bar_down.bmp"));
    CBitmapRes* end = LoadControlBitmap(NaviName("Navi_bar_mid.bmp"));
    const int top = GetThumbOffset() + a, length = GetThumbLength();
    const int upHeight = ctrlbitmap::HeightOf(up), bodyHeight = ctrlbitmap::HeightOf(body);
    DrawBitmap(0, top, up, true);
    const int bottom = top + length + upHeight;
    if (bodyHeight > 0) {
      for (int y = top + upHeight; y < bottom; y += bodyHeight) DrawBitmap(0, y, body, true);
    }
    DrawBitmap(0, bottom, end, true);
  }
  if (m_parent) m_parent->Invalidate();
}
