#pragma once
// The rounded tooltip (window 276) that shows beside the pointer where an item may not go: one line
// per move restriction of the item, in a coloured text viewer inside a double, rounded frame.
#include <cstdint>

#include "ui/uiframewnd.h"

class UIColoringTextViewer;

class UIRoundBoxTooltipWnd : public UIFrameWnd {
 public:
  static constexpr uint32_t kOuterFrameColor = 0xEFB8B8;
  static constexpr uint32_t kInnerFrameColor = 0xEFE7E7;
  static constexpr uint32_t kTextColor = 0x803B1A;
  static constexpr int kViewerInset = 4;
  static constexpr int kPointerGapX = 26;

  UIRoundBoxTooltipWnd() : UIFrameWnd(kSurfaceMode) {}

  // Makes the viewer once.
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 147 (a1 an item number) lists its restrictions; 6 with 184 closes the tooltip.
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  UIColoringTextViewer* GetViewer() const { return m_viewer; }

 private:
  // False when the item has no restriction: the tooltip is hidden.
  bool ShowRestrictions(int32_t itemNumber);
  UIColoringTextViewer* m_viewer = nullptr;  // child
};
