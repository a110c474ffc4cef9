#pragma once
// The limited-stock shop's goods (254) and purchase list (255): the shop's list and purchase list
// with a stock left per goods entry and a unit weight (its first list value), paid in Raru. Goods with an index are
// matched by it, the others by their item number. The purchase list refuses amounts above the
// stock and purchases the character could not carry.
#include <cstdint>

#include "ui/windowids.h"
#include "windows/item/itempurchasewnd.h"
#include "windows/item/itemshopwnd.h"

class CItemRecord;
struct ItemListState;

namespace parashop {

// Is the record a goods entry matched by its index (its stock entry, or the purchase entry when
// the stock ran out, says so)?
bool IsMatchedByIndex(const ItemListState& lists, const CItemRecord& record);
// The weight the purchase list would carry, in 64 bits (each entry keeps its goods' unit weight).
int64_t PurchaseLoad(const ItemListState& lists);
// Tells the server that the shop ended (game-mode message 290), unless it was told since the
// purchase list opened.
void EndShopOnce();

}  // namespace parashop

class UIParaItemShopWnd : public UIItemShopWnd {
 public:
  static constexpr int kWindowId = kWindowIdParaItemShop;
  static constexpr int32_t kSellModeValue = 1;

  void OnDrop(int x, int y, const void* item) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 private:
  void TakeBackFromPurchase();
};

class UIParaItemPurchaseWnd : public UIItemPurchaseWnd {
 public:
  static constexpr int kWindowId = kWindowIdParaItemPurchase;
  static constexpr int32_t kAmountModeIntoPurchase = 21;

  void OnCreate(int width, int height) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

 protected:
  int GoodsWindowId() const override { return kWindowIdParaItemShop; }
  int32_t DropAmountMode() const override { return kAmountModeIntoPurchase; }

 private:
  void TakeParaDrop();
  void BuyPara();
};
