#pragma once
// The shop's item list, the left-hand window of a trade with an NPC shop: in buy mode the goods the
// shop offers with their prices, in sell mode the player's items it takes with the amounts held.
// Items move into the purchase (23) or sell (24) list by dragging, or by a double click while the
// skip-amount box is checked, and come back the same way. The second kind (160) is the item-exchange
// shop's: always selling, no prices, paired with its own sell list (161).
#include <cstdint>

#include "ui/windowids.h"
#include "windows/item/shoplistwnd.h"

class UICheckBox;
class UIStaticText;
struct UIDraggedItem;

class UIItemShopWnd : public UIShopListWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemShop;
  static constexpr int32_t kCmdSkipAmount = 196;
  static constexpr int kNameWidth = 100;

  explicit UIItemShopWnd(bool secondKind = false);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  bool SellMode() const { return m_sellMode != 0; }
  bool CashMode() const { return m_cashMode != 0; }
  // The balloon over the entry (empty without one) as the hover shows it.
  std::string BalloonTextAt(int x, int y) const;

 protected:
  bool IsSecondKind() const { return m_secondKind; }
  int RowsFor(int height) const override { return BarLengthFor(height) / kCell; }
  int BarLengthFor(int height) const override { return height - m_balanceHeight - m_footerHeight - kTitleHeight; }
  void PlaceAfterResize() override;
  void SetMode(bool sell, bool cash);
  void Rebuild() override;
  void TakeBack(int source);
  void DragSelected();
  // The list window this one sends to in sell mode (24, or 161 for the second kind).
  int SellListId() const { return m_secondKind ? kWindowIdItemSell2 : kWindowIdItemSell; }

  UIStaticText* m_caption = nullptr;        // child
  UICheckBox* m_skipAmountCheck = nullptr;  // child
  int32_t m_sellMode = 0;
  int32_t m_footerHeight = 29;
  int32_t m_balanceHeight = 0;
  int32_t m_cashMode = 0;
  bool m_secondKind = false;
};

class UIItemShopWnd2 : public UIItemShopWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemShop2;
  UIItemShopWnd2() : UIItemShopWnd(true) {}
};
