#include "windows/content/ksdexeditctrl.h"

#include <algorithm>

#include "windows/content/ksdexpictures.h"

void UIKsdexScrollBar::OnDraw() {
  if (!BeginDraw() || m_orientation != kVertical) return;
  FillRect(0, 0, kSize, m_h, kStripColour);
  if (CBitmapRes* up = ksdexpictures::Picture("scrollbar_arrow_upper.bmp")) DrawBitmap(0, 0, up, true);
  const int thumb = GetThumbLength();
  // A bar too short for its thumb and both arrows shows a one-pixel thumb.
  const int length = m_h < thumb + 2 * kSize ? 1 : thumb;
  FillRect(0, std::max(kSize, GetThumbOffset() + kSize), kSize, length, kThumbColour);
  if (CBitmapRes* down = ksdexpictures::Picture("scrollbar_arrow_down.bmp")) DrawBitmap(0, m_h - kSize, down, true);
}

UIKsdexEditCtrl3* AddLetterBody(UIWindow& window, int32_t id, int maxBytes) {
  auto* body = new UIKsdexEditCtrl3();
  body->Create(267, 192);
  body->Move(15, 81);
  body->SetId(id);
  body->m_maxLength = maxBytes;
  body->SetBackColor(189, 206, 247);
  body->SetTextColor(49, 49, 49, 0);
  window.AddChild(body);
  return body;
}

void UIKsdexEditCtrl3::OnCreate(int width, int height) {
  UIEditCtrl3::OnCreate(width, height);
  // The mail's own bar takes the place of the house bar the field made.
  if (m_scrollBar) RemoveChild(m_scrollBar, true);
  m_barOffset = UIKsdexScrollBar::kSize;
  m_scrollBar = new UIKsdexScrollBar();
  m_scrollBar->CreateEx(width - m_barOffset, 0, height, UIScrollBar::kVertical, UIKsdexScrollBar::kSize,
                        UIKsdexScrollBar::kSize);
  AddChild(m_scrollBar);
}
