#pragma once
// The scroll bar child of lists, viewers, tree views and scroll windows. It scrolls nothing itself:
// it shows a thumb for a position within a range and turns arrow and track presses, thumb drags and
// wheel turns into scroll messages to its parent (7 or 8 by an amount, 9 to 12 a page), which
// answers how far it really moved and writes the numbers back. A bar with nothing to scroll (range
// 0) draws nothing and hands every mouse event to its parent. The variants change only the look
// and a few sizes; data, geometry, hit testing and the mouse are the base's.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"

class CBitmapRes;

class UIScrollBar : public UIWindow {
 public:
  // States.
  static constexpr int32_t kStateNormal = 0;
  static constexpr int32_t kStateOverFirstArrow = 1;
  static constexpr int32_t kStateOverSecondArrow = 2;
  static constexpr int32_t kStateOverThumb = 3;
  static constexpr int32_t kStateDragging = 6;
  // Orientations.
  static constexpr int32_t kHorizontal = 0;
  static constexpr int32_t kVertical = 1;
  // Parts of HitTestPart.
  static constexpr int kPartNone = -1;
  static constexpr int kPartFirstArrow = 0;
  static constexpr int kPartTrackBefore = 1;
  static constexpr int kPartThumb = 2;
  static constexpr int kPartTrackAfter = 3;
  static constexpr int kPartSecondArrow = 4;
  // The shortest thumb while the minimum-thumb flag is set.
  static constexpr int kMinThumbLength = 8;

  UIScrollBar() = default;

  // Keeps the thickness across the bar and takes the other dimension from the arguments.
  void Resize(int width, int height) override;
  // A bar with nothing to scroll lets clicks through as its parent does.
  bool IsClickThrough() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnRButtonUp(int x, int y) override;
  void OnMouseWheel(int delta) override;
  virtual int GetThumbLength();

  // Size (length, thickness) for 0, (thickness, length) for 1, (length, length) otherwise.
  void Create(int x, int y, int orientation, int length);
  // As Create with the sizes given, and 0 x 0 for an orientation other than 0 and 1.
  void CreateEx(int x, int y, int length, int orientation, int arrowLength, int thickness);

  // Stores the three numbers, repaints and lowers the position to the range.
  void SetRange(int range, int page, int total);
  // Stored as given.
  void SetPos(int position) { m_pos = position; }
  // Fits the bar to a content of total rows (or pixels) of which page show at once: the range is
  // what is left out (0 when all shows) and the position, kept within it, is set. Gives the position
  // back (0 when all shows).
  int FitToContent(int position, int page, int total);

  int GetThumbOffset();
  int GetFreeTrack() { return GetTrackLength() - GetThumbLength(); }
  int GetTrackLength() const { return (m_orientation == kVertical ? m_h : m_w) - 2 * m_arrowLength; }
  // The part under a point in the bar's coordinates.
  int HitTestPart(int x, int y);

  int GetRange() const { return m_range; }
  int GetPos() const { return m_pos; }
  int GetOrientation() const { return m_orientation; }
  int GetTotal() const { return m_total; }
  int GetPage() const { return m_page; }
  int GetArrowLength() const { return m_arrowLength; }
  int GetThickness() const { return m_thickness; }
  int GetLength() const { return m_orientation == kVertical ? m_h : m_w; }

  int32_t m_barState = kStateNormal;
  int32_t m_range = 0;
  int32_t m_pos = 0;
  int32_t m_orientation = kVertical;
  int32_t m_pressX = 0;
  int32_t m_pressY = 0;
  int32_t m_dragSent = 0;
  int32_t m_total = 0;
  int32_t m_page = 0;
  int32_t m_arrowLength = 13;
  int32_t m_thickness = 13;
  int32_t m_minThumb = 1;

 protected:
  // Clears to the colour key; false when there is nothing more to draw (range 0).
  bool BeginDraw();
  // Sends a scroll message to the parent; its answer (0 without a parent).
  int32_t SendToParent(int message, int32_t amount);

 private:
  // The bar's size, place and parts, as both creations end.
  void Lay(int x, int y, int width, int height);
};

// Dialog look: a 10-pixel arrow.
class UIScrollBar2 : public UIScrollBar {
 public:
  UIScrollBar2() { m_arrowLength = 10; }
  void OnDraw() override;
};

// Dialog look with the second set of arrows: 9 pixels.
// Its thumb may be shorter than 8 pixels from its first drawing on.
class UIScrollBar3 : public UIScrollBar {
 public:
  UIScrollBar3() { m_arrowLength = 9; }
  void OnDraw() override;
};

// The flat horizontal bar: no arrows, 6 pixels thick, a thumb of 12 pixels.
class UIScrollBar4 : public UIScrollBar {
 public:
  static constexpr int kThumbLength = 12;
  UIScrollBar4() {
    m_arrowLength = 0;
    m_thickness = 6;
  }
  int GetThumbLength() override { return kThumbLength; }
  void OnDraw() override;
};

// A vertical bar drawn from the bitmaps its owner names; a bitmap never set stays absent. The
// track shows what lies under the bar.
class UIScrollBar_Custom : public UIScrollBar {
 public:
  void OnDraw() override;
  enum Bitmap {
    kTrackTop,
    kTrackMiddle,
    kTrackBottom,
    kFirstArrow,
    kSecondArrow,
    kThumbTop,
    kThumbMiddle,
    kThumbBottom,
    kBitmapCount
  };
  void SetTrackBitmaps(const char* top, const char* middle, const char* bottom);
  void SetArrowBitmaps(const char* first, const char* second);
  void SetThumbBitmaps(const char* top, const char* middle, const char* bottom);
  CBitmapRes* GetBitmap(Bitmap which) const { return m_bitmaps[which]; }
  const std::string& GetBitmapName(Bitmap which) const { return m_names[which]; }

 private:
  void Load(Bitmap which, const char* name);
  CBitmapRes* m_bitmaps[kBitmapCount] = {};
  std::string m_names[kBitmapCount];
};

// The navigation lists' bar: 7-pixel caps, a tiled skinned track and a thumb of three pictures;
// the base's data and mouse.
class UIScrollBar_Navi : public UIScrollBar {
 public:
  static constexpr int kCap = 7;
  UIScrollBar_Navi() { m_arrowLength = kCap; }
  void OnDraw() override;
};

// The boxes' 9-pixel skinned bar: a tiled track and a thumb of three parts by its hot state.
class UIRiveroScrollBar : public UIScrollBar {
 public:
  struct Thumb {
    int offset = 0;
    int length = 0;
  };
  UIRiveroScrollBar() {
    m_arrowLength = 0;
    m_thickness = 9;
  }
  void OnDraw() override;
  // The thumb's offset and length on a track; false (no thumb) while the range is 0 or less.
  static bool ThumbOn(int track, int position, int page, int range, Thumb& out);
};
