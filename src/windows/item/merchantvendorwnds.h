#pragma once
// Trading with another player's shop: the shop's list (43 for a vending shop, 177 for a buying
// store), the list of what the player picked to buy or sell (44, 178) and the last question before
// a purchase is sent (230).
#include <cstdint>
#include <span>
#include <string>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "windows/item/itembasewnd.h"

class UIStaticText;
class UIWindow;
struct UIRectInfo;

// The Raru limit of a state record's payload: false, the limit kept, for one under four bytes.
bool ReadShopLimitPayload(std::span<const uint8_t> payload, uint32_t& limit);
// The time a shop has left at now: counted from the unsigned time since it was set, so that the
// clock's wrap changes nothing; 0 once the duration has passed.
uint32_t ShopTimeLeft(uint32_t setAt, uint32_t duration, uint32_t now);
// Red in the last minute, black before.
uint32_t ShopTimeColour(uint32_t left);
// Rows of a list that grows with its entries: at least 4, at most what fits the screen's height.
int32_t GrowingListRows(int32_t entries, int32_t extraHeight, int32_t screenHeight);

// The balloons over a vendor's goods (the name, with the count of random options when it has some)
// and over the picked list (name, amount and price).
std::string VendorStockBalloonText(const CItemRecord& record);
std::string VendorPickedBalloonText(const CItemRecord& record);

class UIMerchantItemShopWnd : public UIItemBaseWnd, public IVendingShopView, public IShopTimeView {
 public:
  static constexpr int32_t kModeVending = 0;
  static constexpr int32_t kModeBuyingStore = 1;

  explicit UIMerchantItemShopWnd(int32_t mode);

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  uint32_t ShopOwnerId() const override { return m_vendorId; }
  void SetRemainingTime(uint32_t durationMs) override;
  // The time left now (0 without a duration or after its end).
  uint32_t TimeLeft() const;
  uint32_t RaruLimit() const { return m_raruLimit; }
  int32_t Mode() const { return m_mode; }

 private:
  void Refresh();
  void ResizeFromRect(int width, int height);
  void FinishDrop();
  void Select(int x, int y);

  int32_t m_extraHeight = 0;
  UIRectInfo* m_rectInfo = nullptr;
  int32_t m_selected = -1;
  uint32_t m_vendorId = 0;
  UIStaticText* m_limitText = nullptr;  // child, buying store only
  uint32_t m_raruLimit = 0;
  int32_t m_mode;
  uint32_t m_openTime = 0;
  uint32_t m_duration = 0;
};

class UIMerchantItemPurchaseWnd : public UIItemBaseWnd {
 public:
  static constexpr int32_t kModeBuy = 0;
  static constexpr int32_t kModeSell = 1;
  static constexpr int32_t kCmdTrade = 167;
  static constexpr int32_t kMaxAmount = 30000;

  explicit UIMerchantItemPurchaseWnd(int32_t mode);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  const std::string& TotalText() const;
  int32_t Mode() const { return m_mode; }

 private:
  void Refresh();
  void FinishDrop();
  void Trade();
  void CloseTrade();

  int32_t m_extraHeight = 0;
  UIStaticText* m_totalText = nullptr;  // child
  uint32_t m_vendorId = 0;
  UIRectInfo* m_rectInfo = nullptr;
  int32_t m_selected = -1;
  uint32_t m_shopId = 0;
  int32_t m_mode;
};

class UIMerchantItemPurchaseMSGWnd : public UIFrameWnd {
 public:
  static constexpr int32_t kCmdBuy = 167;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The shop whose purchase list is asked about; its total is shown.
  void SetPurchase(uint32_t vendorId, uint32_t shopId);
  const std::string& TotalText() const;

 private:
  UIStaticText* m_titleStatic = nullptr;  // children
  UIStaticText* m_textLine1 = nullptr;
  UIStaticText* m_textLine3 = nullptr;
  UIStaticText* m_totalLine = nullptr;
  UIBitmapButton* m_buyButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  uint32_t m_vendorId = 0;
  uint32_t m_shopId = 0;
};
