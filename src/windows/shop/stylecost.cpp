#include "windows/shop/stylecost.h"

#include "core/lebytes.h"
#include "network/packetids.h"

namespace {

using namespace stylingscript;

bool IsAccessory(int32_t type) { return type >= kTopAccessory && type <= kBottomAccessory; }

}  // namespace

int32_t StyleLook::ComparedValue(int32_t goodsType) const {
  switch (goodsType) {
    case kHairColour: return hairColour;
    case kHairStyle: return hairStyle;
    case kClothesColour: return clothesColour;
    case kTopAccessory: return topView;
    case kMidAccessory: return midView;
    case kBottomAccessory: return bottomView;
    case kBodyStyle: return bodyStyle;
    default: return 0;
  }
}

int32_t StyleLook::GoodsValue(int32_t goodsType) const {
  switch (goodsType) {
    case kTopAccessory: return topItem;
    case kMidAccessory: return midItem;
    case kBottomAccessory: return bottomItem;
    default: return ComparedValue(goodsType);
  }
}

StyleScript StyleScript::OfShop(bool secondRace) {
  StyleScript script;
  script.sequence = [secondRace](int32_t type, int32_t goods) {
    return SequenceOfGoods(GetStyleTableName(type, secondRace), goods);
  };
  script.mayDye = [secondRace](int32_t hairStyle) { return !secondRace || SecondRaceMayDye(hairStyle); };
  script.payment = [secondRace](int32_t type, int32_t goods) {
    return PaymentOfGoods(GetStyleTableName(type, secondRace), goods);
  };
  return script;
}

void StyleCostList::Clear() {
  m_lines.clear();
  m_listed.fill(false);
}

void StyleCostList::Rebuild(const StyleLook& player, const StyleLook& preview, const StyleScript& script,
                            bool secondRace) {
  const bool colourable = !secondRace || !script.mayDye || script.mayDye(preview.hairStyle);
  auto differs = [&](int32_t type) {
    const int32_t value = preview.ComparedValue(type);
    return value != player.ComparedValue(type) && (!IsAccessory(type) || value != 0);
  };
  bool keep = colourable;
  for (const Line& line : m_lines) keep = keep && differs(line.type);
  if (!keep) Clear();
  for (int32_t type = kHairColour; type <= kTypeCount; ++type) {
    if (Listed(type) || !differs(type)) continue;
    if (type == kHairColour && !colourable) continue;
    const int32_t sequence = script.sequence ? script.sequence(type, preview.GoodsValue(type)) : 0;
    if (!Sellable(sequence) || (IsAccessory(type) && sequence == 0)) continue;
    Line line;
    line.type = type;
    m_lines.push_back(line);
    m_listed[static_cast<size_t>(type)] = true;
  }
}

void StyleCostList::Price(const StyleLook& preview, const StyleScript& script, const Purse& purse) {
  m_allPaid = !m_lines.empty();
  int64_t total = 0;
  for (Line& line : m_lines) {
    line.payment = script.payment ? script.payment(line.type, preview.GoodsValue(line.type)) : Payment{};
    line.tooltip = 0;
    line.couponBoxHeld = false;
    const Payment& pay = line.payment;
    const auto holds = [&](int32_t item) { return item != 0 && purse.holds && purse.holds(item); };
    if (pay.raru != 0) {
      const int64_t need = static_cast<int64_t>(pay.raru) + total;
      line.paid = purse.raru >= need;
      if (!line.paid) line.tooltip = purse.raru + purse.bank < need ? kMsgNotEnoughRaru : kMsgBankWouldCover;
    } else if (pay.coupon != 0 && holds(pay.coupon)) {
      line.paid = true;
    } else if (pay.couponBox != 0 && holds(pay.couponBox)) {
      // The box must be opened first: it shows as held, yet the purchase waits for the coupon.
      line.paid = false;
      line.couponBoxHeld = true;
      line.tooltip = kMsgOpenCouponBox;
    } else {
      line.paid = false;
      if (pay.coupon != 0) line.tooltip = kMsgNoCoupon;
    }
    if (line.paid) {
      if (line.checked) total += pay.raru;
      line.checked = true;
    } else {
      m_allPaid = false;
      line.checked = false;
    }
  }
}

std::vector<uint8_t> StyleCostList::BuyPacket(const StyleLook& preview, const StyleScript& script) const {
  uint16_t fields[kTypeCount] = {};
  bool any = false;
  for (const Line& line : m_lines) {
    if (!line.checked) continue;
    const int32_t sequence = script.sequence ? script.sequence(line.type, preview.GoodsValue(line.type)) : 0;
    if (!Sellable(sequence)) continue;
    fields[line.type - 1] = static_cast<uint16_t>(sequence);
    any = true;
  }
  if (!any) return {};
  std::vector<uint8_t> packet;
  LEWriter out(packet);
  out.U16(kPacket0AFC);
  for (uint16_t field : fields) out.U16(field);
  return packet;
}
