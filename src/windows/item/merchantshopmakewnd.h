#pragma once
// The shop set-up (41 for a vending shop, 174 for a buying store): a list of goods moved in from the
// mirror beside a column of price edits (and, for a buying store, amount edits and the Raru limit),
// the shop title, and OK that checks every entry before the game mode is asked to open the shop. A
// placed shop also lets the player pick the cell where the shop will stand.
#include <array>
#include <cstdint>
#include <list>
#include <string>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"

class UICheckBox;
class UIEditCtrl;
class UIEditCtrlWheel;
class UIScrollBar;
struct UIRectInfo;

// The commission in percent of a unit price: 5 above 10,000,000, nothing below.
int32_t GetCommissionRate(int64_t price);
// The commission on one piece at the price, truncated toward zero.
int64_t CommissionOn(int64_t price);

class UIMerchantShopMakeWnd : public UIFrameWnd, public IShopSetupView {
 public:
  static constexpr int32_t kModeVending = 0;
  static constexpr int32_t kModeBuyingStore = 1;
  static constexpr int kMaxVendingRows = 13;
  static constexpr int kMaxBuyingRows = 5;
  static constexpr int kRowHeight = 42;
  static constexpr int32_t kCmdOk = 167;
  static constexpr int32_t kCmdCancel = 168;
  static constexpr int32_t kCmdPriceCheck = 196;
  static constexpr int32_t kCmdShopInfo = 326;
  static constexpr int32_t kMsgFinishDrop = 38;
  static constexpr int32_t kMaxPlacedAmount = 30000;
  static constexpr int64_t kHighPrice = 1000000000;

  explicit UIMerchantShopMakeWnd(int32_t mode);
  ~UIMerchantShopMakeWnd() override;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnLButtonDown(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  void SaveLayout() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // IShopSetupView.
  void SetBusy(bool busy) override;
  void PreparePlacedShop(int32_t count, const int16_t* indexes) override;
  void SetPlaceCell(int16_t x, int16_t y) override;
  bool PlaceCell(int16_t& x, int16_t& y) const override;
  bool IsBusy() const override { return m_busy != 0; }
  void SubmitPlacedShop() override;
  void PrintSaleList() override;
  void PrintBuyList() override;

  // Answers whether the step may go on: the price of the row left is checked (and confirmed when
  // the price check is on) before the new row takes the focus; -1 takes it from every row.
  bool CommitActivePrice(int32_t newRow);

  // The rows of the window for the server's slot count.
  static int RowsFor(int32_t mode, int32_t slots);
  // A price, amount or limit text: commas dropped, digits only (an empty text is 0); false otherwise.
  static bool ParseAmountText(const std::string& text, int64_t& value);

  int32_t Mode() const { return m_mode; }
  int32_t RowCount() const { return m_rowCount; }
  int32_t ShownRows() const { return m_shownRows; }
  int32_t FirstListRow() const { return m_firstListRow; }
  bool CanScroll() const { return m_listCanScroll != 0; }
  const std::list<CItemRecord>& Goods() const { return m_goods; }
  UIEditCtrl* TitleEdit() const { return m_titleEdit; }
  UIEditCtrlWheel* PriceEdit(int row) const;
  UIEditCtrlWheel* CountEdit(int row) const;
  UIEditCtrlWheel* LimitEdit() const { return m_limitEdit; }

 private:
  int WindowId() const;
  int MirrorId() const;
  void Rebuild(int32_t removedRow);
  void TraceGoods() const;
  void TraceFocus();
  void DrawRowLabels(int y);
  void DrawBuyingFooter(int barHeight);
  void ShiftPricesAfterRemoval(int32_t row);
  void UpdateLayout();
  int64_t ScrollBy(int32_t rows);
  void ApplyScrollRange();
  void ProcessPriceEntry();
  void ResetPriceEdit(UIEditCtrlWheel* edit);
  void ShowNumberIn(UIEditCtrlWheel* edit, int64_t value);
  bool ConfirmSpokenPrice(const CItemRecord& good, int64_t value);
  void Ok();
  bool CheckVendingRows();
  bool CheckBuyingRows();
  void Cancel();
  void FinishDrop();
  // The good under the point in the icon column, or null.
  const CItemRecord* GoodAt(int x, int y) const;
  const CItemRecord* GoodAtRow(int row) const;
  void ChatLine(const std::string& text, uint32_t colour, bool showChat = false);
  void PrintList(bool buying);
  int64_t PriceOfRow(int row) const;
  void Restore(const uint8_t* bytes, size_t length);

  std::string m_titleText;
  UIEditCtrl* m_titleEdit = nullptr;  // children from here on
  int32_t m_activePriceRow = -1;
  UICheckBox* m_priceCheckBox = nullptr;
  std::array<UIEditCtrlWheel*, kMaxVendingRows> m_priceEdits{};
  int32_t m_rowCount = 0;
  std::array<UIEditCtrlWheel*, kMaxBuyingRows> m_countEdits{};
  UIEditCtrlWheel* m_limitEdit = nullptr;
  int32_t m_mode;
  UIScrollBar* m_listScrollBar = nullptr;
  int32_t m_firstListRow = 0;
  int32_t m_listColumns = 1;
  int32_t m_minRows = 4;
  int32_t m_listCanScroll = 0;
  std::list<CItemRecord> m_goods;
  UIRectInfo* m_rectInfo = nullptr;
  int32_t m_createHeight = 0;
  int32_t m_fitRows = 4;
  int32_t m_shownRows = 4;
  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  int32_t m_lastPriceLength = 0;
  std::string m_lastPriceText;
  uint8_t m_placeMode = 0;
  uint8_t m_busy = 0;
  int16_t m_placeX = -1;
  int16_t m_placeY = -1;
  std::string m_tracedFocus;  // the field last told to have the keys
};
