// Filling, framing and copying bitmaps into a window's surface.
#include <algorithm>
#include <cmath>

#include "3dlib/dc.h"
#include "resources/bitmapres.h"
#include "ui/uiwindow.h"

namespace {

// Fills [left, right) x [top, bottom), kept inside the surface.
void FillClipped(CDCBitmap* dc, int left, int top, int right, int bottom, uint32_t colour) {
  const int width = static_cast<int>(dc->GetWidth()), height = static_cast<int>(dc->GetHeight());
  RECT rect{std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
  if (rect.left >= rect.right || rect.top >= rect.bottom) return;
  dc->Fill(&rect, colour);
}

}  // namespace

void UIWindow::ClearDC(uint32_t colour) {
  if (m_dc) m_dc->Fill(nullptr, colour);
}

void UIWindow::ClearRect(uint32_t colour, const RECT& rect) {
  // Kept inside the surface, wherever the caller put the rectangle.
  if (m_dc) FillClipped(m_dc, rect.left, rect.top, rect.right, rect.bottom, colour);
}

void UIWindow::FillRect(int x, int y, int width, int height, uint32_t colour) {
  if (m_dc) FillClipped(m_dc, x, y, x + width, y + height, colour);
}

void UIWindow::DrawRectFrame(int x, int y, int width, int height, uint32_t colour) {
  if (!m_dc) return;
  FillClipped(m_dc, x, y, x + width, y + 1, colour);
  FillClipped(m_dc, x, y, x + 1, y + height, colour);
  FillClipped(m_dc, x + width - 1, y, x + width, y + height, colour);
  FillClipped(m_dc, x, y + height - 1, x + width, y + height, colour);
}

void UIWindow::DrawRoundedFrame(int x, int y, int width, int height, uint32_t colour) {
  if (!m_dc) return;
  const int right = x + width, bottom = y + height;
  // Top and bottom rows, left and right columns.
  FillClipped(m_dc, x + 3, y, right - 3, y + 1, colour);
  FillClipped(m_dc, x + 3, bottom - 1, right - 3, bottom, colour);
  FillClipped(m_dc, x, y + 3, x + 1, bottom - 3, colour);
  FillClipped(m_dc, right - 1, y + 3, right, bottom - 3, colour);
  // Corner pieces of two pixels, then the corner pixels.
  for (const int row : {y + 1, bottom - 2}) {
    FillClipped(m_dc, x + 1, row, x + 3, row + 1, colour);
    FillClipped(m_dc, right - 3, row, right - 1, row + 1, colour);
  }
  for (const int row : {y + 2, bottom - 3}) {
    FillClipped(m_dc, x + 1, row, x + 2, row + 1, colour);
    FillClipped(m_dc, right - 2, row, right - 1, row + 1, colour);
  }
}

void UIWindow::DrawFrameBox(int x, int y, int width, int height, uint32_t colour) {
  if (!m_dc) return;
  FillClipped(m_dc, x + 1, y + 1, x + width - 1, y + height - 1, colour);
  DrawRoundedFrame(x, y, width, height, colour);
}

void UIWindow::DrawTriangle(POINT a, POINT b, POINT c, uint32_t colour) {
  if (!m_dc) return;
  // Scan lines through the pixel centres; a pixel is filled when its centre lies inside.
  const POINT points[3] = {a, b, c};
  const int top = std::max<int>(std::min({a.y, b.y, c.y}), 0);
  const int bottom = std::min<int>(std::max({a.y, b.y, c.y}), static_cast<int>(m_dc->GetHeight()));
  for (int row = top; row < bottom; ++row) {
    const double centre = row + 0.5;
    double from = 1e18, to = -1e18;
    for (int i = 0; i < 3; ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % 3];
      if ((p.y <= centre) == (q.y <= centre)) continue;
      const double x = p.x + (centre - p.y) * static_cast<double>(q.x - p.x) / static_cast<double>(q.y - p.y);
      from = std::min(from, x);
      to = std::max(to, x);
    }
    if (from > to) continue;
    FillClipped(m_dc, static_cast<int>(std::ceil(from - 0.5)), row, static_cast<int>(std::ceil(to - 0.5)), row + 1,
                colour);
  }
}

void UIWindow::DrawBitmap(int x, int y, CBitmapRes* bitmap, bool colorKey) {
  if (!m_dc || !bitmap || !bitmap->GetData()) return;
  m_dc->m_alphaFlag = bitmap->IsAlpha() ? 1 : 0;
  m_dc->PutPixels(x, y, bitmap->GetWidth(), bitmap->GetHeight(), bitmap->GetData(), colorKey);
}

void UIWindow::DrawBitmapScaled(int x, int y, int width, int height, CBitmapRes* bitmap) {
  if (!m_dc || !bitmap || !bitmap->GetData()) return;
  m_dc->DrawScaled(x, y, bitmap->GetWidth(), bitmap->GetHeight(), width, height, bitmap->GetData(), false);
}

void UIWindow::DrawBitmapAlphaCopy(int alphaMode, int x, int y, CBitmapRes* bitmap, bool colorKey, bool remake) {
  if (!m_dc || !bitmap) return;
  if (remake) bitmap->FreeTintedCopy();
  bitmap->MakeTintedCopy(alphaMode);  // false when the copy exists already: that one is used
  if (const uint32_t* copy = bitmap->GetTintedCopy()) {
    m_dc->PutPixels(x, y, bitmap->GetWidth(), bitmap->GetHeight(), copy, colorKey);
  }
}
