#pragma once
// The store search window (181): the player looks for an item, optionally with a card and a price
// range and for one of two store kinds, in the players' stores, pages through the results ten at a
// time, sees an item's description and marks a store, whose position the server then sends for
// the minimap and whose sign over its owner changes colour. The server opens the window and tells
// how many searches are left; its results live in StoreSearchState.
#include <cstdint>
#include <string>
#include <vector>

#include "context/storesearchstate.h"
#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;

class UISerachStoreInfoWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdSearchStoreInfo;
  static constexpr int kRowHeight = 25;
  static constexpr int kRowsPerPage = 10;
  static constexpr int kListTop = 100;
  // Item and card ids one search may carry.
  static constexpr size_t kMaxSearchIds = 20;
  // Commands (message 6 and 98, a1).
  static constexpr int32_t kCmdPartialName = 196;
  static constexpr int32_t kCmdRadio = 198;
  static constexpr int32_t kCmdPreviousPage = 299;
  static constexpr int32_t kCmdNextPage = 300;
  static constexpr int32_t kCmdFind = 348;
  // Message 60: a1 kRefreshOnly, or kRefreshStatus with a2 a status.
  static constexpr intptr_t kRefreshOnly = 0;
  static constexpr intptr_t kRefreshStatus = 1;
  static constexpr intptr_t kStatusNoResult = 0;
  static constexpr intptr_t kStatusTooMany = 1;
  static constexpr intptr_t kStatusNoSearchesLeft = 2;
  static constexpr intptr_t kStatusBusy = 3;
  static constexpr intptr_t kStatusStoreGone = 4;
  static constexpr intptr_t kStatusFirstPage = 370;
  // The store-name column, where a double click chooses the store.
  static constexpr int kStoreColumnLeft = 51;
  static constexpr int kStoreColumnRight = 159;
  // The price column: from the amount column's right edge, the prices right-aligned to its end.
  static constexpr int kPriceColumnLeft = 360;
  static constexpr int kPriceColumnRight = 435;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  void OnLButtonDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;

  // The item of the result under the pointer (an empty item elsewhere); the row under the pointer
  // follows (-1 off the list).
  CItemRecord ItemAt(int x, int y);
  // The result's index in StoreSearchState.results under the pointer, or -1.
  int ResultIndexAt(int x, int y);

  // The numbers a price text stands for: false unless it is empty (0) or a plain decimal number
  // that prints back as typed.
  static bool ReadPrice(const std::string& text, int32_t& price);
  // Request 0x0835: the kind, the prices, then the item and the card ids.
  static std::vector<uint8_t> SearchPacket(uint8_t kind, int32_t highest, int32_t lowest,
                                           const std::vector<int32_t>& itemIds, const std::vector<int32_t>& cardIds);
  // Request 0x083C for a result.
  static std::vector<uint8_t> ChooseStorePacket(const StoreSearchResult& result);
  // The store name as shown: the part before the first carriage return.
  static std::string ShownStoreName(const std::string& title);

  int32_t Page() const { return m_page; }
  int32_t HoverRow() const { return m_hoverRow; }
  int32_t ChosenKind() const { return m_chosenRadio; }
  bool Searching() const { return m_searching != 0; }
  bool PartialNames() const { return m_partialName != 0; }
  const std::string& StatusText() const { return m_statusText; }
  UIEditCtrl* ItemNameEdit() const { return m_itemNameEdit; }
  UIEditCtrl* CardNameEdit() const { return m_cardNameEdit; }
  UIEditCtrl* LowestPriceEdit() const { return m_lowestEdit; }
  UIEditCtrl* HighestPriceEdit() const { return m_highestEdit; }
  UIBitmapButton* FindButton() const { return m_findButton; }
  UITextButton* PreviousPageButton() const { return m_previousButton; }
  UITextButton* NextPageButton() const { return m_nextButton; }
  UIRadioBtn* KindButton(int kind) const { return m_kindRadios[kind]; }

 private:
  void AddEdits();
  void AddPageButtons(int width, int height);
  void Search();
  // The ids of the name (items, or cards when cards is set); false (and the status text) when the
  // name matches none.
  bool LookUpIds(UIEditCtrl* edit, bool cards, int noneMessage, std::vector<int32_t>& ids);
  void ChooseRadio(UIWindow* sender);
  void OnPageButton(int32_t id);
  void Refresh(intptr_t kind, intptr_t status);
  void UpdatePageButtons();
  void UpdateEnabledState();
  void SetStatus(int message);
  void DrawHeads();
  void DrawRows();
  void DrawRow(const StoreSearchResult& result, int row);
  void ChooseStore(const StoreSearchResult& result);

  UIRadioBtn* m_kindRadios[2] = {};
  UIEditCtrl* m_cardNameEdit = nullptr;
  UIEditCtrl* m_itemNameEdit = nullptr;
  UIEditCtrl* m_lowestEdit = nullptr;
  UIEditCtrl* m_highestEdit = nullptr;
  UIBitmapButton* m_findButton = nullptr;
  UITextButton* m_previousButton = nullptr;
  UITextButton* m_nextButton = nullptr;
  int32_t m_page = 1;
  int32_t m_hoverRow = -1;
  int32_t m_chosenRadio = 0;
  uint8_t m_searching = 0;
  uint8_t m_partialName = 1;
  std::string m_statusText;
};
