#pragma once
// The styling shop's look record and what its cost panel works out from two of them: the lines of
// change (one per goods type, in the order the changes were made, emptied as soon as one is undone),
// their prices from the shop script, which of them the player can pay, and the purchase request.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "windows/shop/stylingshopscript.h"

// The values a preview shows and the player wears.
struct StyleLook {
  int32_t robe = 0;
  int32_t hairStyle = 0;
  int32_t bodyStyle = 0;  // 0 basic, 1 second costume
  int32_t hairColour = 0;
  int32_t clothesColour = 0;
  int32_t topView = 0, midView = 0, bottomView = 0;
  int32_t topItem = 0, midItem = 0, bottomItem = 0;  // the headgears' item ids; 0 none
  int32_t direction = 0;
  int32_t slot = 0;

  // The value of a goods type the look compares: the view for the accessories.
  int32_t ComparedValue(int32_t goodsType) const;
  // The value the script prices: the item id for the accessories.
  int32_t GoodsValue(int32_t goodsType) const;
};

// The script behind the cost list; the tests stand in for it.
struct StyleScript {
  std::function<int32_t(int32_t goodsType, int32_t goods)> sequence;
  std::function<bool(int32_t hairStyle)> mayDye;
  std::function<stylingscript::Payment(int32_t goodsType, int32_t goods)> payment;
  // The shop script of the player's race.
  static StyleScript OfShop(bool secondRace);
};

class StyleCostList {
 public:
  static constexpr int kMsgBankWouldCover = 2820;
  static constexpr int kMsgNotEnoughRaru = 2780;
  static constexpr int kMsgNoCoupon = 2814;
  static constexpr int kMsgOpenCouponBox = 2815;
  static constexpr uint16_t kPacketLength = 16;

  struct Line {
    int32_t type = 0;
    stylingscript::Payment payment;
    bool checked = true;
    bool paid = false;
    bool couponBoxHeld = false;
    int tooltip = 0;  // a message-table text, 0 for none
  };
  // What the player holds to pay with.
  struct Purse {
    int64_t raru = 0;
    int64_t bank = 0;
    std::function<bool(int32_t item)> holds;
  };

  // The lines after the preview changed: emptied when one listed change was undone (or the hair
  // may not be dyed), then every type not yet listed that differs, in type order.
  void Rebuild(const StyleLook& player, const StyleLook& preview, const StyleScript& script, bool secondRace);
  // Prices the lines in order, the raru adding up over the checked lines; allPaid unless a line
  // cannot be paid or there is none.
  void Price(const StyleLook& preview, const StyleScript& script, const Purse& purse);
  // 0x0AFC with the sequence number of each checked line; empty when no line went in.
  std::vector<uint8_t> BuyPacket(const StyleLook& preview, const StyleScript& script) const;

  const std::vector<Line>& Lines() const { return m_lines; }
  std::vector<Line>& Lines() { return m_lines; }
  bool AllPaid() const { return m_allPaid; }
  void Clear();

 private:
  // The purchase request carries 16-bit sequence numbers: a script's answer outside them prices
  // nothing.
  static bool Sellable(int32_t sequence) { return sequence >= 0 && sequence <= 0xFFFF; }
  bool Listed(int32_t type) const { return m_listed[static_cast<size_t>(type)]; }

  std::vector<Line> m_lines;
  std::array<bool, stylingscript::kTypeCount + 1> m_listed{};
  bool m_allPaid = false;
};
