#pragma once
// The player's own open shop (45 for a vending shop, 176 for a buying store): what is still on offer
// and how long the shop has left; closing it closes the shop on the server and shows its log (257,
// 258) at the same place, one line per trade with the partner, the value and the time.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/uistaterecords.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "windows/item/itembasewnd.h"
#include "windows/item/merchantitemlogwnd.h"
#include "windows/item/merchantitemwnd.h"

class UICheckBox;
class UIStaticText;

class UIMerchantItemMyShopWnd : public UIMerchantGridBase, public IShopTimeView, public IOwnShopView {
 public:
  static constexpr int32_t kCmdSaleSound = 196;
  static constexpr int32_t kCmdEndShop = 489;

  explicit UIMerchantItemMyShopWnd(int32_t mode) : m_mode(mode) {}

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  void SetRemainingTime(uint32_t durationMs) override;
  void ShowCloseShopButton() override;
  uint32_t TimeLeft() const;
  bool IsClosedShop() const { return m_closed != 0; }
  uint32_t RaruLimit() const { return m_raruLimit; }
  const std::string& TitleText() const;

 private:
  int WindowId() const { return m_mode == kModeBuyingStore ? kWindowIdBuyingStoreMyShop : kWindowIdMerchantItemMyShop; }
  void Close();
  void EndShop();
  void SetLimit(uint32_t raru);
  void PlaceBottomChildren();

  uint32_t m_raruLimit = 0;
  UIStaticText* m_titleStatic = nullptr;  // children
  UIStaticText* m_limitText = nullptr;
  int32_t m_mode;
  UICheckBox* m_soundCheckBox = nullptr;
  uint8_t m_closed = 0;
  uint32_t m_ownerId = 0;
  uint32_t m_openTime = 0;
  uint32_t m_duration = 0;
};
