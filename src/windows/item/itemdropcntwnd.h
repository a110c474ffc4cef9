#pragma once
// The amount window (15): the player types how many pieces of a dragged stack move. A window that
// accepts a drop of a stack shows it with a mode naming the destination; confirming reads the
// amount, checks it against the list the item comes from, stores it in the drag, tells the
// destination (message 38), ends the drag and hides. Each mode is a row of data: where it goes,
// where its amount comes from, how a low amount and a missing entry end, its limit and what the
// destination is told.
#include <cstdint>
#include <string>

#include "ui/uiframewnd.h"
#include "ui/windowids.h"

class UIEditCtrl;
class UIStaticText;
struct UIDraggedItem;

// Where a mode takes the most it may move from.
enum class AmountSource : uint8_t {
  kNone,                // no limit of a list
  kDragCount,           // the amount being dragged
  kShopStockByIndex,    // the list offered for sale, by the drag's index
  kPurchaseByNumber,    // the purchase list, by the item number
  kSellByIndex,         // the sell list, by the drag's index
  kHeldInventory,       // the inventory must hold the entry
  kIntoInventory,       // from storage (kind 6), the cart (kind 9) or the mail (kind 15)
  kIntoStorage,         // from the cart (kind 9) or the inventory (kind 1)
  kIntoCart,            // from the inventory (kind 1) or storage (kind 6)
  kMirrorOfKind11,      // the vending mirror list
  kSetupOfKind10,       // the vending set-up list
  kVendorByNumberOf13,  // the vendor's purchase list by item number
  kMirrorOfKind22,      // the buying store's mirror list
  kVendorOfKind21,      // the vendor's purchase list by index
  kBarterCart,          // the barter cart by number and currency
  kBarterMarket,        // the barter market by number and currency
};

// What the destination's message 38 carries as a1.
enum class AmountTold : uint8_t { kZero, kOne, kTyped };

struct AmountModeRow {
  int32_t mode;
  int32_t destination;  // kWindowIdNone: nobody is told
  AmountSource source;
  bool missingCancels;  // no entry (m = 0) ends the drag before anyone is told
  bool lowAsOne;        // an amount below 1 moves one piece; otherwise it cancels
  int32_t limit;        // the most one confirmation moves (0: none)
  AmountTold told;
};

class UIItemDropCntWnd : public UIFrameWnd {
 public:
  static constexpr int kWindowId = kWindowIdItemDropCount;
  static constexpr int32_t kCmdConfirm = 167;
  static constexpr int32_t kRecordedAmount = 100;  // the second value of a recorded confirmation
  static constexpr int kModeCount = 25;
  static constexpr int kAmountChars = 6;
  static constexpr int32_t kMsgAmountDropped = 38;  // to the destination
  static constexpr int32_t kMsgTakeChatFocus = 54;  // to the chat window
  // The modes other windows name.
  static constexpr int32_t kModeGround = 0;
  static constexpr int32_t kModePurchase = 1;
  static constexpr int32_t kModeSell = 2;
  static constexpr int32_t kModeShopFromPurchase = 3;
  static constexpr int32_t kModeShopFromSell = 4;
  static constexpr int32_t kModeTrade = 5;
  static constexpr int32_t kModeInventory = 6;
  static constexpr int32_t kModeStorage = 7;
  static constexpr int32_t kModeNothing = 14;
  static constexpr int32_t kModeShop2FromSell = 15;
  static constexpr int32_t kModeSell2 = 16;
  static constexpr int32_t kModeCashShopCart = 19;
  static constexpr int32_t kModeCashShopCount = 20;
  static constexpr int32_t kModeBarterMarket = 23;
  static constexpr int32_t kModeBarterPurchase = 24;

  UIItemDropCntWnd() = default;

  void SetShow(int visible) override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  int64_t HandleMessage(UIWindow* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override;

  // The row of a mode, or null outside 0 .. 24.
  static const AmountModeRow* FindAmountMode(int32_t mode);
  // The text's leading decimal number read in 64 bits and held to the 32-bit field (0 without one).
  static int32_t ParseAmount(const std::string& text);
  // Moves the amount v by the mode's row, as a confirmation does before the drag ends.
  void Confirm(int32_t v, int32_t mode);

  int32_t Mode() const { return m_mode; }
  UIEditCtrl* AmountEdit() const { return m_amountEdit; }
  std::string NameText() const { return m_name; }

 private:
  void ResetFromDrag();
  void MoveByRow(const AmountModeRow& row, int32_t v, UIDraggedItem& drag);
  void MoveToCashShop(int32_t mode, int32_t v, UIDraggedItem& drag);
  void MoveToBarterPurchase(int32_t v, UIDraggedItem& drag);

  UIEditCtrl* m_amountEdit = nullptr;  // child
  UIStaticText* m_nameText = nullptr;  // child
  std::string m_name;
  int32_t m_mode = 0;
};
