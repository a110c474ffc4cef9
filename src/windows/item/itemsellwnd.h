#pragma once
// The sell list (24), the right-hand window of a sale to an NPC shop: items of the inventory
// dragged from the shop's list in sell mode gather here with the total the shop pays, and selling
// asks the game mode to send the sale. The second kind (161) gathers the items an item-exchange
// shop takes: no total, a confirmation box, and the exchange request.
#include <cstdint>
#include <string>

#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/item/shoplistwnd.h"

class UIItemSellWnd : public UIShopListWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemSell;
  static constexpr uint16_t kRecordBegin = 20750;
  static constexpr uint16_t kRecordEnd = 20751;
  static constexpr uint16_t kExchangeRecordBegin = 20800;
  static constexpr uint16_t kExchangeRecordEnd = 20801;
  static constexpr uint16_t kExchangeKindRecord = 20802;

  explicit UIItemSellWnd(bool exchange = false) : UIShopListWnd(shoplist::kChosenListRect), m_exchange(exchange) {}

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  UIStateRecords GetStateRecords() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  std::string TotalText() const { return m_total; }
  int32_t ExchangeKind() const { return m_exchangeKind; }

 protected:
  int RowsFor(int height) const override { return BarLengthFor(height) / kCell; }
  int BarLengthFor(int height) const override { return height - kFrameHeight; }
  void PlaceAfterResize() override { PlaceTotalAndButtons(!m_exchange); }
  int ShopId() const { return m_exchange ? kWindowIdItemShop2 : kWindowIdItemShop; }
  int OwnId() const { return m_exchange ? kWindowIdItemSell2 : kWindowIdItemSell; }
  void Rebuild() override;
  void TakeDrop();
  void Sell();
  void Exchange();
  void EndShop();
  void Restore(const uint8_t* bytes, size_t length);

  bool m_exchange = false;
  int32_t m_exchangeKind = 0;
  std::string m_total;
};

class UIItemSellWnd2 : public UIItemSellWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemSell2;
  UIItemSellWnd2() : UIItemSellWnd(true) {}
};
