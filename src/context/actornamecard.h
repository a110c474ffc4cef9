#pragma once
// An actor's name card as the server sends it: six texts (text 1 is the name) and a value. Name
// balloons show the texts; the monster mark is drawn only when the value is 0.
#include <array>
#include <cstdint>
#include <string>

struct CActorNameCard {
  static constexpr int kTextCount = 6;
  // Text n (1 to 6); an empty text for any other n.
  const std::string& Text(int n) const {
    static const std::string kNone;
    return n >= 1 && n <= kTextCount ? m_texts[static_cast<size_t>(n - 1)] : kNone;
  }
  std::array<std::string, kTextCount> m_texts;
  int32_t m_value = 0;
};
