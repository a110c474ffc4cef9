#pragma once
// A pop-up menu of text items on a translucent black panel (window 291), the item under the pointer
// on a grey band. A click on an enabled item hands its value, as message 48, to the window the menu
// chooses for (SetChoiceTarget); without one the choice is swallowed.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UITransMenuWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdTransMenu;
  static constexpr size_t kMaxNameBytes = 23;
  static constexpr uint32_t kPanelColour = 0x66000000;
  static constexpr int kFontHeight = 12;
  static constexpr int kMargin = 5;

  struct Item {
    std::string name;
    int32_t value = 0;
    bool enabled = true;
  };

  UITransMenuWnd() { m_items.reserve(8); }

  // A name longer than 23 bytes is left out; otherwise the item is appended and the menu resized.
  bool AddItem(const std::string& name, int32_t value, bool enabled);
  // The window (by id) that receives a chosen item's value; kWindowIdNone for none.
  void SetChoiceTarget(int windowId) { m_choiceTarget = windowId; }

  void Move(int x, int y) override;
  void Resize(int width, int height) override;
  void OnCreate(int width, int height) override;
  bool GetBackPanel(UIBackPanel& panel) override;
  void OnDraw() override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonDown(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The row under a point of the window: -1 outside the items (or without items or room for them).
  int32_t HoverRowAt(int y) const;
  int32_t GetHoverRow() const { return m_hoverRow; }
  const std::vector<Item>& GetItems() const { return m_items; }

 private:
  void KeepPanel();
  // The height of a row as the drawing spreads them; 0 without items.
  int RowHeight() const;

  std::vector<Item> m_items;
  UIBackPanel m_panel;
  int32_t m_hoverRow = -1;
  int m_choiceTarget = kWindowIdNone;
};
