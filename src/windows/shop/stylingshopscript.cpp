#include "windows/shop/stylingshopscript.h"

#include "context/contextaccess.h"
#include "context/contextlua.h"
#include "context/jobrulesset.h"
#include "context/playerstate.h"
#include "core/lua/luabridge.h"

namespace stylingscript {

namespace {

constexpr const char* kStyleTables[kTypeCount] = {"HeadPalette",  "HeadStyle",       "BodyPalette", "TopAccessory",
                                                  "MidAccessory", "BottomAccessory", "BodyStyle"};

}  // namespace

std::string GetStyleTableName(int32_t goodsType, bool secondRace) {
  if (goodsType < kHairColour || goodsType > kTypeCount) return {};
  const std::string table = kStyleTables[goodsType - 1];
  const bool raced = goodsType == kHairStyle || goodsType == kClothesColour || goodsType == kBodyStyle;
  return secondRace && raced ? "Doram" + table : table;
}

bool PlayerIsSecondRace() {
  const PlayerState* player = ContextPlayer();
  return player && JobRules::IsDoramJob(player->GetPlayerDisplayJob());
}

int32_t SizeInTable(const std::string& table) {
  int32_t size = 0;
  if (!CallLuaFunction(ContextLuaBridge(), "StylingShop_GetSizeInTable", "s>d", table.c_str(), &size)) return 0;
  return size > 0 ? size : 0;
}

int32_t GoodsAt(const std::string& table, int32_t sequence) {
  int32_t goods = 0;
  CallLuaFunction(ContextLuaBridge(), "StylingShop_GetGoods", "sd>d", table.c_str(), sequence, &goods);
  return goods;
}

int32_t SequenceOfGoods(const std::string& table, int32_t goods) {
  int32_t sequence = 0;
  CallLuaFunction(ContextLuaBridge(), "StylingShop_GetSeqnumber_by_goods", "sd>d", table.c_str(), goods, &sequence);
  return sequence;
}

bool SecondRaceMayWear(const std::string& table, int32_t item) {
  bool may = false;
  CallLuaFunction(ContextLuaBridge(), "StylingShop_GetIsDoram_by_goods", "sd>b", table.c_str(), item, &may);
  return may;
}

bool SecondRaceMayDye(int32_t hairStyle) {
  bool may = false;
  CallLuaFunction(ContextLuaBridge(), "StylingShop_GetIsColoring_by_goods", "d>b", hairStyle, &may);
  return may;
}

Payment PaymentOfGoods(const std::string& table, int32_t goods) {
  Payment payment;
  if (!CallLuaFunction(ContextLuaBridge(), "StylingShop_GetPayment_by_goods", "sd>ddd", table.c_str(), goods,
                       &payment.raru, &payment.coupon, &payment.couponBox)) {
    return {};
  }
  return payment;
}

}  // namespace stylingscript
