#pragma once
// The purchase list (23), the right-hand window of a purchase from an NPC shop: goods dragged from
// the shop's list land here within the purchase limits (30,000 of one item, each equipment item
// once, the money held), the total is shown, and buying asks the game mode to send the purchase.
#include <cstdint>
#include <string>

#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "windows/item/shoplistwnd.h"

class UIEditCtrl;

class UIItemPurchaseWnd : public UIShopListWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemPurchase;
  static constexpr int32_t kCmdBuy = kCmdConfirm;
  static constexpr int32_t kCmdPointsEntered = 254;
  static constexpr uint16_t kRecordBegin = 20700;
  static constexpr uint16_t kRecordEnd = 20701;
  // The most entries one purchase request holds: (2,048 - 4) / 6.
  static constexpr int32_t kMaxEntries = 340;
  static constexpr int32_t kMaxCashEntries = 10;
  static constexpr int kPointsChars = 9;

  UIItemPurchaseWnd();

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  UIStateRecords GetStateRecords() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // Is an item of this type bought once, without an amount?
  static bool IsSingleEquipmentType(int32_t type);
  std::string TotalText() const { return m_total; }
  bool CashMode() const { return m_cashMode != 0; }
  UIEditCtrl* PointsEdit() const { return m_pointsEdit; }

 protected:
  int RowsFor(int height) const override { return BarLengthFor(height) / kCell; }
  int BarLengthFor(int height) const override { return height - kRowsHeightLess; }
  void PlaceAfterResize() override;
  void Rebuild() override;
  void SetCashMode(bool cash);
  void PlaceChildren();
  void TakeDrop();
  void Buy();
  // Cash-point mode: the free points to spend, from the edit, within the balance (and the total
  // when buying), written back to the edit.
  int64_t ClampedPoints(bool withinTotal);
  void BuyWithPoints();
  void DrawPointsRow();
  bool Restore(const uint8_t* bytes, size_t length);
  // The goods window the records bring back beside this list, and the amount window's mode for a
  // stack dropped from it.
  virtual int GoodsWindowId() const { return kWindowIdItemShop; }
  virtual int32_t DropAmountMode() const;
  std::string TotalLine(const std::string& number) const;

  static constexpr int kRowsHeightLess = 58;
  int32_t m_cashMode = 0;
  UIEditCtrl* m_pointsEdit = nullptr;  // child
  std::string m_total;
};
