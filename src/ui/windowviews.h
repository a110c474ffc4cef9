#pragma once
// What the packet handlers read or set in windows whose classes keep it: the basic window's two
// experience bars and the owner of the vending stall a shop window shows. A window class takes the
// view it serves; a handler that finds the window without it changes nothing there.
#include <cstdint>
#include <string>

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

// The shop set-up window as the placed-shop packets and the game's cell pick see it.
class IShopSetupView {
 public:
  // Hidden with its mirror while the player picks the cell; shown again with no cell chosen.
  virtual void SetBusy(bool busy) = 0;
  virtual bool IsBusy() const = 0;
  // The server prepared the list: the mirror is built from these inventory indexes.
  virtual void PreparePlacedShop(int32_t count, const int16_t* indexes) = 0;
  virtual void SetPlaceCell(int16_t x, int16_t y) = 0;
  // False while no cell is chosen.
  virtual bool PlaceCell(int16_t& x, int16_t& y) const = 0;
  virtual void SubmitPlacedShop() = 0;
  // The chat summaries of an opened vending shop and buying store.
  virtual void PrintSaleList() = 0;
  virtual void PrintBuyList() = 0;

 protected:
  ~IShopSetupView() = default;
};

// A shop window that shows the time the shop has left.
class IShopTimeView {
 public:
  // From now on the shop lasts durationMs more; 0 shows no time.
  virtual void SetRemainingTime(uint32_t durationMs) = 0;

 protected:
  ~IShopTimeView() = default;
};

// The own shop window once the server reports the shop as already open.
class IOwnShopView {
 public:
  virtual void ShowCloseShopButton() = 0;

 protected:
  ~IOwnShopView() = default;
};

// The storage window as the storage lists see it: the name the server gives it, and the end of
// the list, after which its notice panel gives way to the items.
class IStorageView {
 public:
  virtual void SetTitle(const std::string& text) = 0;
  virtual void SetItemsReceived() = 0;

 protected:
  ~IStorageView() = default;
};
