#pragma once
// What the packet handlers read or set in windows whose classes keep it: the basic window's two
// experience bars and the owner of the vending stall a shop window shows. A window class takes the
// view it serves; a handler that finds the window without it changes nothing there.
#include <cstdint>

class UIINT64BarGraph;

class IExperienceBars {
 public:
  // Null where the window has no such bar.
  virtual UIINT64BarGraph* BaseExperienceBar() = 0;
  virtual UIINT64BarGraph* JobExperienceBar() = 0;

 protected:
  ~IExperienceBars() = default;
};

class IVendingShopView {
 public:
  // The account id of the player whose stall the window shows.
  virtual uint32_t ShopOwnerId() const = 0;

 protected:
  ~IVendingShopView() = default;
};
