#pragma once
// A window that shows a content area larger than itself: its content children keep their positions
// in that area, a horizontal bar along the bottom and a vertical bar along the right edge appear
// only when the content does not fit, and the children are moved by the scroll offsets and cut at
// the window's edges when it renders. Scroll messages 7 to 12 and the wheel move the offsets.
#include <map>

#include "ui/uiwindow.h"

class UIScrollBar;

class UIScrollWnd : public UIWindow {
 public:
  static constexpr int kBarThickness = 13;
  struct ContentPos {
    int x = 0;
    int y = 0;
  };

  // Made with its surface and both bars; the render mode is always the surface mode.
  UIScrollWnd(int width, int height, uint8_t renderMode = kSurfaceMode);
  ~UIScrollWnd() override;

  void Resize(int width, int height) override;
  void OnCreate(int width, int height) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  bool Render(bool force) override;
  virtual void RecomputeExtent();

  // A content child, moved to its content position before it is added; the bars stay last.
  void AddChild(UIWindow* child);
  void MoveChild(UIWindow* child, int x, int y);
  void RemoveChild(UIWindow* child, bool deleteChild);
  // Drops every child, the bars included, and both offsets.
  void ClearContent();
  void DeleteScrollBars();

  int GetViewWidth() const { return m_viewWidth; }
  int GetViewHeight() const { return m_viewHeight; }
  int GetContentWidth() const { return m_contentWidth; }
  int GetContentHeight() const { return m_contentHeight; }
  int GetHorizontalOffset() const { return m_hOffset; }
  int GetVerticalOffset() const { return m_vOffset; }
  bool IsHorizontalBarShown() const { return m_hBarShown != 0; }
  bool IsVerticalBarShown() const { return m_vBarShown != 0; }
  UIScrollBar* GetHorizontalBar() const { return m_hBar; }
  UIScrollBar* GetVerticalBar() const { return m_vBar; }
  const std::map<UIWindow*, ContentPos>& GetContentPositions() const { return m_contentPos; }

 protected:
  int32_t m_viewWidth = 0;
  int32_t m_viewHeight = 0;
  int32_t m_contentWidth = 0;
  int32_t m_contentHeight = 0;
  UIScrollBar* m_hBar = nullptr;
  UIScrollBar* m_vBar = nullptr;
  int32_t m_vBarWidth = kBarThickness;
  int32_t m_hBarHeight = kBarThickness;
  int32_t m_hOffset = 0;
  int32_t m_vOffset = 0;
  uint8_t m_hBarShown = 0;
  uint8_t m_vBarShown = 0;
  std::map<UIWindow*, ContentPos> m_contentPos;

 private:
  bool IsBar(const UIWindow* child) const;
  // Renders a content child that lies at least partly inside and copies its inside part opaquely.
  bool RenderContentChild(UIWindow* child, bool force);
};
