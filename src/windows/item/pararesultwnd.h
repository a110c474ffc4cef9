#pragma once
// The limited-stock shop's result (256): what a purchase bought, one row per entry with its
// amount and price and the total below; OK closes the shop. Filled by the result packets (0x0B4E,
// 0x0AAB), which also size it to the rows.
#include <cstdint>
#include <string>

#include "data/itemrecord.h"
#include "ui/windowids.h"
#include "windows/item/shoplistwnd.h"

class UIParaResultWnd : public UIShopListWnd {
 public:
  static constexpr int kWindowId = kWindowIdParaResult;
  static constexpr int kMsgResultTitle = 2530;
  static constexpr int32_t kCmdOk = kCmdConfirm;

  UIParaResultWnd() { m_showCounts = 0; }
  ~UIParaResultWnd() override;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // Nothing is dropped here or taken out.
  void OnDrop(int, int, const void*) override {}
  void OnLButtonDblClk(int, int) override {}
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // A bought entry as the server sent it.
  void AddItem(const CItemRecord& record);
  // An entry of the short result: the amount bought, never refined or damaged.
  void AddResultItem(const CItemRecord& entry, int32_t amount);
  const std::string& TotalText() const { return m_total; }

 protected:
  int RowsFor(int height) const override { return BarLengthFor(height) / kCell; }
  int BarLengthFor(int height) const override { return height - m_balanceHeight - m_footerHeight - kTitleHeight; }
  void PlaceAfterResize() override;
  void Rebuild() override;

  int32_t m_footerHeight = 29;
  int32_t m_balanceHeight = 0;
  std::string m_total;
};
