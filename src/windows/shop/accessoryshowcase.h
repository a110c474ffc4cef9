#pragma once
// The accessory page's showcase: every headgear the styling script sells for the player, as icon
// buttons on a scrolling grid with a shadow under each; a click puts the accessory on the page's
// preview (or takes it off), a right release shows the item's description.
#include <cstdint>
#include <vector>

#include "ui/controls/uibutton.h"
#include "ui/scrollwnd.h"

class UIStaticBitmap;
class UIAccessoryCusWnd;

// An accessory's icon button: its index (its value, 1-based over all rows), its row (0 top,
// 1 middle, 2 bottom) and its item.
class UIAccBitmapButton : public UIBitmapButton {
 public:
  static constexpr int32_t kId = 172;
  static constexpr int kMsgRightRelease = 101;
  void OnRButtonUp(int x, int y) override;
  int32_t m_row = 0;
  int32_t m_item = 0;
};

class UIAccessoryShowCase : public UIScrollWnd {
 public:
  UIAccessoryShowCase(int width, int height) : UIScrollWnd(width, height) {}
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  // The shadows and buttons of what the script sells for the player, placed on the grid.
  void BuildRows(bool secondRace);
  // The page whose preview the showcase dresses.
  UIAccessoryCusWnd* m_page = nullptr;
  std::vector<UIStaticBitmap*> m_shadows;
  std::vector<UIAccBitmapButton*> m_buttons;

 private:
  void Choose(int32_t index);
  void Describe(int32_t index) const;
  const UIAccBitmapButton* ButtonOfIndex(int32_t index) const;
};
