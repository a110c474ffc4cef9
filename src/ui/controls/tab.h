#pragma once
// The bitmap tab strip of the basic windows: one picture per selected tab, tabs stacked downwards.
// A press selects the tab under it and tells the parent (message 22); message 13 sets it.
#include <cstdint>
#include <string>

#include "ui/uiwindow.h"

class UITab : public UIWindow {
 public:
  void OnLButtonDown(int x, int y) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The tab at height y: y / (height / tab count), kept in 0 .. tab count - 1; 0 when the strip is
  // lower than its tab count.
  int32_t TabAt(int y) const;
  // The picture of the kind with the selected tab; empty for an unknown kind.
  std::string BitmapName() const;
  int32_t GetSelected() const { return m_state; }

  int32_t m_tabCount = 3;
  int32_t m_kind = 0;
};

// The grip that resizes its parent: a drag reports the new size with message 14 and the parent
// resizes itself; the release clamps the parent to the screen.
class UIResizer : public UIWindow {
 public:
  static constexpr int32_t kEdgeLeft = 0;
  static constexpr int32_t kEdgeRight = 1;
  static constexpr int32_t kEdgeTop = 2;
  static constexpr int32_t kEdgeBottom = 3;
  static constexpr int32_t kEdgeTopLeft = 4;
  static constexpr int32_t kEdgeTopRight = 5;
  static constexpr int32_t kEdgeBottomLeft = 6;
  static constexpr int32_t kEdgeBottomRight = 7;

  void OnLButtonDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  void OnSetCursor(int x, int y) override;
  void OnDraw() override;

  // A bitmap that cannot be loaded makes the grip 0 by 0.
  void SetBitmap(const std::string& name);
  void SetColors(uint32_t lineColor, uint32_t backgroundColor);
  void SetEdge(int32_t edge) { m_edge = edge; }

  std::string m_bitmapName;
  int32_t m_pressX = 0;
  int32_t m_pressY = 0;
  int32_t m_edge = 0;
  int32_t m_pressWidth = 0;
  int32_t m_pressHeight = 0;
  uint32_t m_lineColor = kColorKey;
  uint32_t m_backColor = kColorKey;
};
