// Sprite frames fitted into a box of a framed window, and the colours of amounts.
#include <algorithm>
#include <cmath>

#include "3dlib/dc.h"
#include "core/shell/framewake.h"
#include "platform/clock.h"
#include "resources/actres.h"
#include "resources/bitmapres.h"
#include "resources/sprres.h"
#include "ui/colorcodes.h"
#include "ui/uiframewnd.h"

std::pair<int32_t, int32_t> UIFrameWnd::GetNumberColor(int64_t amount) {
  const NumberColors colours = GetNumberColors(amount);
  return {colours.text, colours.second};
}

bool UIFrameWnd::FitSpriteFrame(const CActFrame* frame, const CSprRes* sprite, int boxWidth, int boxHeight,
                                int& offsetX, int& offsetY, float& scale) {
  if (!frame || !sprite) return false;
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const CSpriteLayer& layer : frame->m_layers) {
    if (layer.m_sprIndex == -1) continue;
    const SprImg* image = sprite->GetSprite(layer.m_sprType, layer.m_sprIndex);
    if (!image) continue;
    // Halved images are drawn at their full size.
    const int imageWidth = image->width * (image->isHalfW ? 2 : 1);
    const int imageHeight = image->height * (image->isHalfH ? 2 : 1);
    const int x0 = static_cast<int>(static_cast<float>(layer.m_x) * layer.m_xScale);
    const int y0 = static_cast<int>(static_cast<float>(layer.m_y) * layer.m_yScale);
    const int x1 = x0 + static_cast<int>(static_cast<float>(imageWidth) * layer.m_xScale);
    const int y1 = y0 + static_cast<int>(static_cast<float>(imageHeight) * layer.m_yScale);
    const int l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1), b = std::max(y0, y1);
    left = any ? std::min(left, l) : l;
    right = any ? std::max(right, r) : r;
    top = any ? std::min(top, t) : t;
    bottom = any ? std::max(bottom, b) : b;
    any = true;
  }
  if (!any) return false;
  const int w = right - left, h = bottom - top;
  const bool heightDecides = w < h;
  float s = 1.0f;
  if (heightDecides && boxHeight < h) s = static_cast<float>(boxHeight) / static_cast<float>(h);
  if (!heightDecides && boxWidth < w) s = static_cast<float>(boxWidth) / static_cast<float>(w);
  if (s == 1.0f) {
    offsetX = -left + (boxWidth - w) / 2;
    offsetY = -top + (boxHeight - h) / 2;
  } else if (heightDecides) {
    offsetY = static_cast<int>(static_cast<float>(-top) * s);
    offsetX = static_cast<int>(static_cast<float>(-left) * s) +
              static_cast<int>((static_cast<float>(boxWidth) - static_cast<float>(w) * s) / 2);
  } else {
    offsetX = static_cast<int>(static_cast<float>(-left) * s);
    offsetY = static_cast<int>(static_cast<float>(-top) * s) +
              static_cast<int>((static_cast<float>(boxHeight) - static_cast<float>(h) * s) / 2);
  }
  scale = s;
  return true;
}

int UIFrameWnd::SpriteFrameAt(uint32_t now, int period, int frameCount) {
  if (period <= 0 || frameCount <= 0) return 0;
  const double frame = static_cast<double>(now % static_cast<uint32_t>(period)) * frameCount / period;
  return std::clamp(static_cast<int>(frame), 0, frameCount - 1);
}

void UIFrameWnd::DrawSpriteFrame(const CSprRes* sprite, const CActRes* action, int x, int y, int boxWidth,
                                 int boxHeight, int period, bool scaleFlag, CBitmapRes* background) {
  if (!m_dc || !sprite || !action || boxWidth == 0 || boxHeight == 0) return;
  const std::vector<CActFrame>& frames = action->GetAction(0);
  if (frames.empty()) return;
  int offsetX = 0, offsetY = 0;
  float scale = 1.0f;
  if (!FitSpriteFrame(&frames[0], sprite, boxWidth, boxHeight, offsetX, offsetY, scale)) return;
  if (background) {
    DrawBitmap(x + offsetX - background->GetWidth() / 2, y + offsetY - background->GetHeight() / 2, background, true);
  }
  const uint32_t now = timeGetTime();
  const int frameCount = static_cast<int>(frames.size());
  const int shown = SpriteFrameAt(now, period, frameCount);
  const CActFrame& frame = frames[static_cast<size_t>(shown)];
  if (period > 0 && frameCount > 1) {
    // The next frame starts where the time within the period first reaches its share.
    const auto span = static_cast<uint32_t>(period);
    const uint32_t next =
        static_cast<uint32_t>((static_cast<uint64_t>(shown + 1) * span + static_cast<uint32_t>(frameCount) - 1) /
                              static_cast<uint32_t>(frameCount));
    WakeFrameAt(now - now % span + next);
  }
  // The box, kept inside the surface.
  RECT clip{std::max(x, 0), std::max(y, 0), std::min<LONG>(x + boxWidth, static_cast<LONG>(m_dc->GetWidth())),
            std::min<LONG>(y + boxHeight, static_cast<LONG>(m_dc->GetHeight()))};
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  // The surface places the frame from the clip's corner.
  m_dc->DrawSpriteTextured(&clip, sprite, &frame, x + offsetX - clip.left, y + offsetY - clip.top,
                           scaleFlag ? scale : 1.0f, nullptr);
}
