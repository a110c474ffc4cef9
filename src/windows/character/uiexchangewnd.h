#pragma once
// The trade window (window 31): ten item rows and an amount of money on each side, the player's
// money entry, and OK (lock the own offer), Trade (conclude once both are locked) and Cancel. The
// window sends no packet: each step is a message to the game mode, and the server's answers come
// back as messages 23 (the offers changed), 50 (the partner), 51 and 52 (a side locked).
//
// Items are offered by dragging them from the inventory: a single piece at once, a stack after the
// item count window asked how many; a locked offer or anything but an inventory item only ends the
// drag. The money entry is checked every frame: digits (commas allowed) only, capped at a billion
// after a question.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/itemrecord.h"
#include "ui/uiframewnd.h"
#include "ui/uistaterecords.h"
#include "ui/windowids.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;

class UIExchangeWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdExchange;
  // The OK and Trade buttons' columns and their height above the bottom, shared by the buttons and
  // the disabled pictures drawn in their place.
  static constexpr int kOkButtonX = 3;
  static constexpr int kTradeButtonX = 260;
  static constexpr int kButtonRise = 23;
  static constexpr int32_t kDragInventory = 1;
  // The window's own message: offer the dragged item (the game mode holds the drag).
  static constexpr int kMsgOfferDragged = 38;
  static constexpr int kMsgPartner = 50;        // a1 name, a2 character id, a3 level
  static constexpr int kMsgOwnLocked = 51;      // the server locked the player's offer
  static constexpr int kMsgPartnerLocked = 52;  // and the partner's
  static constexpr int kMsgIgnored = 7;         // what the wheel sends
  // The item count window's purpose: the amount to trade.
  static constexpr int32_t kAmountForTrade = 5;
  static constexpr int32_t kBtnTrade = 213;
  static constexpr int32_t kBtnScreenshot = 196;
  static constexpr int kRows = 10;
  static constexpr int kRowHeight = 30;
  // A button this far below its place stands under the window's lower edge: unseen, unclickable.
  static constexpr int kHiddenOffset = 120;
  static constexpr int64_t kMoneyCap = 1000000000;
  static constexpr int kMsgNotANumber = 602;
  static constexpr int kMsgAboveCap = 2467;
  static constexpr int kMsgScreenshotCaption = 1831;
  static constexpr int kMsgScreenshotLabel = 1832;
  static constexpr int kMsgTitle = 206;
  static constexpr int kMsgOptionsName = 2600;
  static constexpr uint16_t kTagStart = 20600;
  static constexpr uint16_t kTagEnd = 20601;
  static constexpr uint16_t kTagName = 20602;
  static constexpr uint16_t kTagCharId = 20603;
  static constexpr uint16_t kTagLevel = 20604;
  static constexpr uint16_t kTagOwnLocked = 20605;
  static constexpr uint16_t kTagPartnerLocked = 20606;
  static constexpr uint16_t kTagOkPressed = 20607;
  static constexpr uint16_t kTagTradePressed = 20608;
  static constexpr uint16_t kTagCancelPressed = 20609;

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnDrop(int x, int y, const void* item) override;
  void OnMouseHover(int x, int y) override;
  void OnRButtonDown(int x, int y) override;
  void OnMouseWheel(int delta) override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;
  UIStateRecords GetStateRecords() override;

  // The item under a point of the window (the rows as drawn), or null.
  const CItemRecord* ItemAt(int x, int y) const;
  // The rows drawn of a side: its items but the damaged pet eggs, at most ten.
  static std::vector<const CItemRecord*> ShownRows(const std::vector<CItemRecord>& items);
  // Where a button stands below its place: OK, Trade and Cancel by the offer's state.
  int ButtonOffset(int32_t id) const;

  UIBitmapButton* m_okButton = nullptr;
  UIBitmapButton* m_tradeButton = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
  // The player's money entry; gone once the own offer is locked.
  UIEditCtrl* m_moneyEdit = nullptr;
  int32_t m_ownLocked = 0;
  int32_t m_partnerLocked = 0;
  int32_t m_okPressed = 0;
  int32_t m_tradePressed = 0;
  int32_t m_cancelPressed = 0;
  std::vector<CItemRecord> m_ownItems;
  std::vector<CItemRecord> m_partnerItems;
  std::string m_partnerName;
  int32_t m_partnerCharId = 0;
  int16_t m_partnerLevel = 0;
  UICheckBox* m_screenshotBox = nullptr;
  uint8_t m_screenshotOption = 0;
  // The money entry's length at the last check, and the text it accepted then.
  int32_t m_moneyTextLength = 0;
  std::string m_lastValidMoney;

 private:
  void OnCommand(intptr_t id, intptr_t a2);
  void PressOk();
  void PressTrade();
  void RefillItems();
  void LayoutButtons();
  void DropMoneyEdit();
  // The money check of every frame (uiexchangewnd_money.cpp).
  void CheckMoneyEdit();
  // The money text as the OK press reads it: false (after the box) when it is no number.
  bool ReadMoneyText(int64_t& amount);
  void ShowMoney(const std::string& text, int64_t value);
  void DrawSide(const std::vector<CItemRecord>& items, int iconX, int nameX);
  void Restore(std::span<const uint8_t> records);
};
