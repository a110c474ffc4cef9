#pragma once
// Sums and products of numbers from outside (a server's counts, amounts and hit points, a file's
// values): the result is held to what its type can hold instead of wrapping, which for a signed
// type is undefined. Every count, amount and value from outside that is added, subtracted or
// multiplied goes through these, and every angle from outside is folded by FoldDegrees.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// The value held to the range of To.
template <std::integral To, std::integral From>
constexpr To SaturateCast(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

namespace saturating_detail {

template <class T>
concept Narrow = std::integral<T> && sizeof(T) <= sizeof(int32_t);

// A common wide type that holds both operands and their sum or product exactly.
template <Narrow T, Narrow U>
using Wide = std::conditional_t<std::is_unsigned_v<T> && std::is_unsigned_v<U>, uint64_t, int64_t>;

}  // namespace saturating_detail

// value + amount, held to the range of value's type.
template <saturating_detail::Narrow T, saturating_detail::Narrow U>
constexpr T AddSaturated(T value, U amount) {
  using W = int64_t;
  return SaturateCast<T>(W{value} + W{amount});
}

// value - amount, held to the range of value's type.
template <saturating_detail::Narrow T, saturating_detail::Narrow U>
constexpr T SubtractSaturated(T value, U amount) {
  using W = int64_t;
  return SaturateCast<T>(W{value} - W{amount});
}

// value * factor, held to the range of value's type.
template <saturating_detail::Narrow T, saturating_detail::Narrow U>
constexpr T MultiplySaturated(T value, U factor) {
  using W = saturating_detail::Wide<T, U>;
  return SaturateCast<T>(static_cast<W>(value) * static_cast<W>(factor));
}

// The share of current in maximum, in whole percents held to 0..100 (0 for no maximum).
constexpr int32_t PercentOf(int32_t current, int32_t maximum) {
  if (maximum <= 0 || current <= 0) return 0;
  if (current >= maximum) return 100;
  return static_cast<int32_t>(int64_t{current} * 100 / maximum);
}

// An angle in degrees folded into 0..360 in one step, whatever its size (a loop that takes 360 off
// at a time never ends on a float of 1e10 or more, where 360 is below its precision); an angle that
// is no number is 0.
inline float FoldDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float folded = std::fmod(degrees, 360.0f);
  if (folded < 0.0f) folded += 360.0f;
  // A tiny negative angle plus 360 rounds to 360 itself.
  return folded >= 360.0f ? 0.0f : folded;
}
