#pragma once
// What the styling shop asks its shop script: the style tables by goods type, their goods and
// sequence numbers, which accessories and hair styles the second race may take, and the prices.
// Every answer is the script's data; a missing function or table answers as "nothing sold".
#include <cstdint>
#include <string>

namespace stylingscript {

// The goods types, one per kind of change, numbered as the purchase request's fields.
inline constexpr int32_t kHairColour = 1;
inline constexpr int32_t kHairStyle = 2;
inline constexpr int32_t kClothesColour = 3;
inline constexpr int32_t kTopAccessory = 4;
inline constexpr int32_t kMidAccessory = 5;
inline constexpr int32_t kBottomAccessory = 6;
inline constexpr int32_t kBodyStyle = 7;
inline constexpr int32_t kTypeCount = 7;

// The table of a goods type; the second race's tables of types 2, 3 and 7 begin with "Doram".
// Empty for a type outside 1 to 7.
std::string GetStyleTableName(int32_t goodsType, bool secondRace);
// Whether the player's display job is of the second race.
bool PlayerIsSecondRace();

int32_t SizeInTable(const std::string& table);
int32_t GoodsAt(const std::string& table, int32_t sequence);
// 0 when the goods is not sold.
int32_t SequenceOfGoods(const std::string& table, int32_t goods);
bool SecondRaceMayWear(const std::string& table, int32_t item);
bool SecondRaceMayDye(int32_t hairStyle);

struct Payment {
  int32_t raru = 0;
  int32_t coupon = 0;     // an item id
  int32_t couponBox = 0;  // an item id
};
// All zero when the script answers nothing.
Payment PaymentOfGoods(const std::string& table, int32_t goods);

}  // namespace stylingscript
